// The message service: modal boxes with one OK button, the one question with three answers
// and the project files' file dialog. The texts are the program's own,
// passed exactly as written (a line feed followed by a carriage return is one line break).
#pragma once

#include <string>
#include <vector>

namespace zaryanka {

enum class MessageKind { Information, Warning, Error };

// The answers of a question with the buttons "Да", "Нет" and "Отмена".
enum class Answer { Yes, No, Cancel };

// Which file a file dialog asks for: one to open, or the name to save under.
enum class FileDialogKind { Open, Save };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Each call returns when the user has closed the box.
    virtual void show(MessageKind kind, const std::string& text) = 0;
    // A modal question with "Да", "Нет" and "Отмена"; closing the box is "Отмена".
    // A service that shows nothing (a silent run, a recorder) answers "Отмена".
    virtual Answer question(const std::string& /*text*/) { return Answer::Cancel; }
    // The same question under a caption of its own (the question above is about saving).
    virtual Answer questionWithCaption(const std::string& /*caption*/, const std::string& text) {
        return question(text);
    }
    // A menu of the recent projects at a screen point, with `other` as its last entry: the
    // index of the project chosen, kOtherFile for `other` (the file dialog), kNoChoice when
    // the menu is closed. A service that shows nothing goes on to the file dialog.
    static constexpr int kOtherFile = -1;
    static constexpr int kNoChoice = -2;
    virtual int chooseRecentProject(const std::vector<std::string>& /*entries*/,
                                    const std::string& /*other*/, int /*x*/, int /*y*/) {
        return kOtherFile;
    }
    // A modal file dialog for project files, starting at `suggested`; returns the chosen
    // path, or an empty text when the user cancels.
    virtual std::string chooseProjectFile(FileDialogKind /*kind*/,
                                          const std::string& /*suggested*/) {
        return {};
    }

    void information(const std::string& text) { show(MessageKind::Information, text); }
    void warning(const std::string& text) { show(MessageKind::Warning, text); }
    void error(const std::string& text) { show(MessageKind::Error, text); }
};

// The caption a box of this kind carries.
const char* messageCaption(MessageKind kind);

// The text as the box displays it: the line-feed–carriage-return pair, and a carriage return
// standing alone, become one line break.
std::string displayText(const std::string& text);

}  // namespace zaryanka
