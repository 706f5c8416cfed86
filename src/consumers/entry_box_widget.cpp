#include "consumers/entry_box_widget.h"

#include <algorithm>

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>

#include "common/dialogs.h"
#include "common/ui_helpers.h"

namespace zaryanka {

QFont consumerFont() {
    return sansFont(11);
}

QLabel* placeWrappedLabel(QWidget* parent, const char* objectName, const char* utf8Text, int x,
                          int y, int width, int height) {
    QLabel* label =
        placeLabel(parent, objectName, QString::fromUtf8(utf8Text), x, y, consumerFont());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(x, y, width, height);
    return label;
}

namespace {

// A limit on what is typed, not on what the program writes: QLineEdit's maxLength would cut
// a longer text that the program sets (the example project's figures) as well. An edit by the
// user (a key, an input method, a paste or a drop) that makes the text longer than the limit,
// and longer than it was, is taken back; a written text already longer stays whole and can
// be shortened. The text before an edit is taken when the event that makes it arrives, since
// by the time the edit is reported the box already holds the new text.
class TypedLengthLimit : public QObject {
public:
    TypedLengthLimit(QLineEdit* box, int maxLength) : QObject(box), box_(box), max_(maxLength) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (text.size() <= max_ || text.size() <= before_.size()) return;
            const QString restored = before_;
            box_->setText(restored);
            box_->setCursorPosition(static_cast<int>(std::min(cursorBefore_, restored.size())));
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return QObject::eventFilter(watched, event);
        switch (event->type()) {
            case QEvent::KeyPress: {
                // A typed character or a paste that would pass the limit is refused before
                // the box takes it, so the entry rule never sees the longer text.
                auto* key = static_cast<QKeyEvent*>(event);
                QString inserted = key->text();
                if (key->matches(QKeySequence::Paste)) {
                    inserted = QGuiApplication::clipboard()->text();
                } else if (inserted.isEmpty() || !inserted.at(0).isPrint()) {
                    inserted.clear();
                }
                if (!inserted.isEmpty() && wouldPassLimit(inserted.size())) return true;
                remember();
                break;
            }
            case QEvent::InputMethod: {
                const auto* im = static_cast<QInputMethodEvent*>(event);
                if (wouldPassLimit(im->commitString().size())) return true;
                remember();
                break;
            }
            case QEvent::ContextMenu:  // the menu's paste: taken back after the edit
            case QEvent::Drop:
                remember();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool wouldPassLimit(qsizetype insertedLength) const {
        const qsizetype now = box_->text().size();
        const qsizetype after = now - box_->selectedText().size() + insertedLength;
        return after > max_ && after > now;
    }
    void remember() {
        before_ = box_->text();
        cursorBefore_ = box_->cursorPosition();
    }

    QLineEdit* box_;
    int max_;
    QString before_;
    qsizetype cursorBefore_ = 0;
};

QLineEdit* placeBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                    int height) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setFont(consumerFont());
    box->setGeometry(x, y, width, height);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}
}  // namespace

QLineEdit* placeEntryBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                         int height, int maxLength) {
    QLineEdit* box = placeBox(parent, objectName, x, y, width, height);
    new TypedLengthLimit(box, maxLength);
    return box;
}

QLineEdit* placeReadoutBox(QWidget* parent, const QString& objectName, int x, int y, int width,
                           int height) {
    QLineEdit* box = placeBox(parent, objectName, x, y, width, height);
    box->setReadOnly(true);
    // Readouts can be clicked into to copy a figure, but Tab and the first focus go to entries.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

void focusOnEnter(QLineEdit* box, QWidget* next) {
    QObject::connect(box, &QLineEdit::returnPressed, next,
                     [next] { next->setFocus(Qt::TabFocusReason); });
}

void setBoxText(QLineEdit* box, const std::string& utf8Text) {
    box->setText(qs(utf8Text));
}

}  // namespace zaryanka
