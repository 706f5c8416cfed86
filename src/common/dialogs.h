// The message service: modal boxes with one OK button, the project files' questions (one with
// three answers, one with two) and their file dialog. File names pass as the system's bytes. The
// texts are the program's own, passed exactly as written (a line feed followed by a carriage return
// is one line break).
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
    // A modal question with "Да" and "Нет" only; closing the box is "Нет", and so is the
    // answer of a service that shows nothing.
    virtual Answer yesNoQuestion(const std::string& /*text*/) { return Answer::No; }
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
// Boxes nobody reads: the command-line check's (the file was typed by a student who saw them)
// and those of the copies the analysis runs.
class NoDialogs : public Dialogs {
public:
    void show(MessageKind, const std::string&) override {}
    Answer question(const std::string&) override { return Answer::Cancel; }
    std::string chooseProjectFile(FileDialogKind, const std::string&) override { return {}; }
};

// A service in front of another that can be silenced for a while: restoring a design from the
// undo history replays it through the windows, and what it announced was shown when the
// student made it.
class GatedDialogs : public Dialogs {
public:
    explicit GatedDialogs(Dialogs& inner) : inner_(inner) {}
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    void show(MessageKind kind, const std::string& text) override {
        if (!muted_) inner_.show(kind, text);
    }
    Answer question(const std::string& text) override {
        return muted_ ? Answer::Cancel : inner_.question(text);
    }
    Answer yesNoQuestion(const std::string& text) override {
        return muted_ ? Answer::No : inner_.yesNoQuestion(text);
    }
    Answer questionWithCaption(const std::string& caption, const std::string& text) override {
        return muted_ ? Answer::Cancel : inner_.questionWithCaption(caption, text);
    }
    int chooseRecentProject(const std::vector<std::string>& entries, const std::string& other,
                            int x, int y) override {
        return muted_ ? kNoChoice : inner_.chooseRecentProject(entries, other, x, y);
    }
    std::string chooseProjectFile(FileDialogKind kind, const std::string& suggested) override {
        return muted_ ? std::string() : inner_.chooseProjectFile(kind, suggested);
    }

private:
    Dialogs& inner_;
    bool muted_ = false;
};

const char* messageCaption(MessageKind kind);

// The text as the box displays it: the line-feed–carriage-return pair, and a carriage return
// standing alone, become one line break.
std::string displayText(const std::string& text);

}  // namespace zaryanka
