// Undo and redo of every change the student makes to the design: after each action that can
// commit one (a click, a key that commits an entry or moves a control, a window closed) the
// design is read from the windows and kept as a step when it differs from the last. Undo types
// the step before back into the windows, as opening a file does, with the boxes silenced: what
// they announced was shown when the change was made. Ctrl+Z undoes, Ctrl+Shift+Z and Ctrl+Y
// redo, from any window; inside an entry box they stay the box's own text undo.
#pragma once

#include <QObject>

#include <optional>
#include <vector>

#include "app/project_files.h"
#include "project/design_history.h"

namespace zaryanka {

class Application;

class DesignUndo : public QObject {
    Q_OBJECT
public:
    explicit DesignUndo(Application& app);
    ~DesignUndo() override;

    // The history starts from the design as it is now (every window exists).
    void start();
    // Reads the design from the windows and keeps it as a step if it changed.
    void checkpoint();
    void undo();
    void redo();

    bool canUndo() const { return history_ && history_->canUndo(); }
    bool canRedo() const { return history_ && history_->canRedo(); }
    const DesignHistory* history() const { return history_ ? &*history_ : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleCheckpoint();
    void restore(const project_file::Project& design);

    Application& app_;
    std::optional<DesignHistory> history_;
    // The file each step's design belongs to, one per step of the history.
    std::vector<ProjectFiles::Document> documents_;
    bool scheduled_ = false;
    bool restoring_ = false;
};

}  // namespace zaryanka
