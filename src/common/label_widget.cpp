#include "common/label_widget.h"

#include "common/form_window.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextDocument>

namespace zaryanka {

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {
    setProperty(kNoFirstFocus, true);
}

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setProperty(kNoFirstFocus, true);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

void ClickLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    keyboardFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                     reason == Qt::ShortcutFocusReason;
    QLabel::focusInEvent(event);
    update();
}

void ClickLabel::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    QLabel::focusOutEvent(event);
    update();
}

void ClickLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!keyboardFocus_ || !hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

StillTextLabel::StillTextLabel(QWidget* parent) : QLabel(parent) {}

StillTextLabel::Shown StillTextLabel::shownNow() const {
    // The font compares as a value (a shared handle): no text of its description is built.
    return {text(), size(),      devicePixelRatioF(), palette().cacheKey(),
            font(), isEnabled(), alignment()};
}

void StillTextLabel::paintEvent(QPaintEvent* event) {
    // Only plain text with no frame, margin or indent is drawn here; anything else the label
    // draws itself.
    const bool rich = textFormat() == Qt::RichText ||
                      (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (rich || frameWidth() != 0 || margin() != 0 || indent() > 0 || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    Shown now = shownNow();
    if (picture_.isNull() || now != pictured_) {
        picture_ = QImage(size() * now.ratio, QImage::Format_ARGB32_Premultiplied);
        picture_.setDevicePixelRatio(now.ratio);
        picture_.fill(Qt::transparent);
        // The text as the label itself draws it (no frame, no margin), without a background:
        // whatever lies behind it still shows through where there is no text.
        QPainter picturePainter(&picture_);
        picturePainter.setFont(font());
        const int flags =
            QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextForceLeftToRight;
        style()->drawItemText(&picturePainter, contentsRect(), flags, palette(), isEnabled(),
                              text(), foregroundRole());
        pictured_ = std::move(now);
    }
    QPainter painter(this);
    painter.setClipRegion(event->region());
    painter.drawImage(QPoint(0, 0), picture_);
}

}  // namespace zaryanka
