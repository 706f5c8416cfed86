// A message service for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/dialogs.h"

namespace zaryanka {

struct RecordedMessage {
    MessageKind kind;
    std::string text;
    bool operator==(const RecordedMessage&) const = default;
};

// Returns at once and keeps what would have been shown; onShow lets a test act while the
// box would be open (for example look at the readouts at that moment).
class RecordingDialogs : public Dialogs {
public:
    void show(MessageKind kind, const std::string& text) override {
        messages.push_back({kind, text});
        if (onShow) onShow(messages.back());
    }
    std::vector<RecordedMessage> messages;
    std::function<void(const RecordedMessage&)> onShow;
    void clear() { messages.clear(); }
};

}  // namespace zaryanka
