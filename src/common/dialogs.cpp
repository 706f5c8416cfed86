/*
 * Supplies the caption for each kind of message box and turns the line breaks of a message into
 * single line feeds.
 */
#include "common/dialogs.h"

namespace zaryanka {

const char* messageCaption(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information:
            return "Information";
        case MessageKind::Warning:
            return "Warning";
        case MessageKind::Error:
            return "Error";
    }
    return "";
}

std::string displayText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            out.push_back('\n');
            // The second half of a pair is skipped: "a\n\rb" becomes "a\nb", while "\n\n" remains
            // two breaks.
            if (i + 1 < text.size() && text[i + 1] == '\r') ++i;
        } else if (c == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace zaryanka
