#include "app/design_undo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "app/application.h"
#include "app/project_loader.h"

namespace zaryanka {

namespace {

// Keys that commit an entry or move a list, a check box, a slider or the focus.
bool commitsSomething(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Space:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Escape:
            return true;
        default:
            // Typing into a box commits nothing until Enter or the focus leaves it.
            return qobject_cast<QLineEdit*>(QApplication::focusWidget()) == nullptr;
    }
}

bool isRedo(const QKeyEvent& key) {
    return key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

// A box is up: what the windows hold may be half way through the step that raised it.
bool boxIsUp() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
}

}  // namespace

DesignUndo::DesignUndo(Application& app) : app_(app) {}

DesignUndo::~DesignUndo() {
    if (qApp) qApp->removeEventFilter(this);
}

void DesignUndo::start() {
    if (history_) return;
    history_.emplace(captureProject(app_, TurbineFieldsKept::Always));
    documents_ = {app_.projectFiles().document()};
    qApp->installEventFilter(this);
}

void DesignUndo::scheduleCheckpoint() {
    if (scheduled_ || restoring_ || !history_) return;
    scheduled_ = true;
    // After the event has had its effect on the windows.
    QTimer::singleShot(0, this, [this] {
        scheduled_ = false;
        checkpoint();
    });
}

void DesignUndo::checkpoint() {
    if (!history_ || restoring_) return;
    if (boxIsUp()) {
        // Closing the box is a click or a key as well, and records the step then.
        return;
    }
    const ProjectFiles::Document document = app_.projectFiles().document();
    if (history_->record(captureProject(app_, TurbineFieldsKept::Always))) {
        documents_.resize(history_->position());
        documents_.push_back(document);
    }
    // A save (or an open) changes what the file holds: every step of that file compares with
    // the new contents from now on.
    documents_[history_->position()] = document;
    for (ProjectFiles::Document& d : documents_) {
        if (d.path == document.path) {
            d.baseline = document.baseline;
            d.onDisk = document.onDisk;
        }
    }
}

void DesignUndo::undo() {
    if (!history_ || restoring_) return;
    checkpoint();
    if (!history_->canUndo()) return;
    restore(history_->undo());
}

void DesignUndo::redo() {
    if (!history_ || restoring_) return;
    checkpoint();
    if (!history_->canRedo()) return;
    restore(history_->redo());
}

void DesignUndo::restore(const project_file::Project& design) {
    restoring_ = true;
    const project_file::Project target = design;
    app_.setBoxesMuted(true);
    replayProject(app_, target, false);
    app_.setBoxesMuted(false);
    app_.projectFiles().restoreDocument(documents_[history_->position()]);
    history_->replaceCurrent(captureProject(app_, TurbineFieldsKept::Always));
    restoring_ = false;
    // The title's mark and the recovery file follow the design restored.
    app_.documentChanged();
}

bool DesignUndo::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            const bool undoKey = key.matches(QKeySequence::Undo);
            const bool redoKey = !undoKey && isRedo(key);
            if (!undoKey && !redoKey) break;
            // An entry box keeps its own text undo; a box up answers nothing else.
            if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) || boxIsUp()) break;
            if (!watched->isWidgetType()) break;
            if (undoKey) {
                undo();
            } else {
                redo();
            }
            return true;
        }
        case QEvent::KeyRelease:
            if (watched->isWidgetType() && commitsSomething(*static_cast<QKeyEvent*>(event))) {
                scheduleCheckpoint();
            }
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::Close:
            if (watched->isWidgetType()) scheduleCheckpoint();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zaryanka
