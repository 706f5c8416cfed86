// The message service: modal boxes with one OK button. The texts are the program's own,
// passed exactly as written (a line feed followed by a carriage return is one line break).
#pragma once

#include <string>

namespace zaryanka {

enum class MessageKind { Information, Warning, Error };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Each call returns when the user has closed the box.
    virtual void show(MessageKind kind, const std::string& text) = 0;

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
