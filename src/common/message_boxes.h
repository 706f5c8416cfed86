// The production message service: a QMessageBox per message, modal, one OK button.
#pragma once

#include "common/dialogs.h"

class QWidget;

namespace zaryanka {

class MessageBoxes : public Dialogs {
public:
    void show(MessageKind kind, const std::string& text) override;
    Answer question(const std::string& text) override;
    Answer yesNoQuestion(const std::string& text) override;
    Answer questionWithCaption(const std::string& caption, const std::string& text) override;
    int chooseRecentProject(const std::vector<std::string>& entries, const std::string& other,
                            int x, int y) override;
    std::string chooseProjectFile(FileDialogKind kind, const std::string& suggested) override;
};

}  // namespace zaryanka
