// A message service for tests.
#pragma once

#include <functional>
#include <string>
#include <utility>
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
    Answer question(const std::string& text) override {
        questions.push_back(text);
        return answer;
    }
    // Kept with the others; "Отмена" is not among its answers, so it reads as "Нет".
    Answer yesNoQuestion(const std::string& text) override {
        questions.push_back(text);
        return answer == Answer::Yes ? Answer::Yes : Answer::No;
    }
    std::string chooseProjectFile(FileDialogKind kind, const std::string& suggested) override {
        fileDialogs.push_back({kind, suggested});
        return chosenFile;
    }
    int chooseRecentProject(const std::vector<std::string>& entries, const std::string& other,
                            int /*x*/, int /*y*/) override {
        recentMenus.push_back(entries);
        recentMenus.back().push_back(other);
        return recentChoice;
    }
    std::vector<RecordedMessage> messages;
    std::function<void(const RecordedMessage&)> onShow;
    void clear() { messages.clear(); }

    // The questions asked, and the answer each gets.
    std::vector<std::string> questions;
    Answer answer = Answer::No;
    // The file dialogs opened (which kind, starting where), and what each returns.
    std::vector<std::pair<FileDialogKind, std::string>> fileDialogs;
    std::string chosenFile;
    // The recent projects' menus shown (their entries, the last one the file dialog's), and
    // what each returns.
    std::vector<std::vector<std::string>> recentMenus;
    int recentChoice = Dialogs::kOtherFile;
};

}  // namespace zaryanka
