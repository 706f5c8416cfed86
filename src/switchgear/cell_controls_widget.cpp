/*
 * Builds the pieces a cell window is put together from: a round button that paints itself, and
 * functions that create labels, meters and mode buttons at fixed pixel positions inside a given
 * window. A left click and a key press on the button end in the same pressed signal, so a listener
 * handles both alike. Its focus handlers note how the focus arrived, and painting reads that note
 * to decide on the frame. The placing functions run once while a window is being built;
 * showPosition and setTextIfChanged then change the finished labels.
 */
#include "switchgear/cell_controls_widget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <string>

#include "common/form_window.h"
#include "common/shape_canvas.h"
#include "common/ui_helpers.h"
#include "plant/switchgear/cell_drawing.h"
#include "plant/switchgear/cell_rules.h"

namespace zaryanka {

CircleButton::CircleButton(QWidget* parent, const char* objectName, int x, int y, int width,
                           int height, Rgb fill)
    : QWidget(parent), fill_(fill) {
    setObjectName(QString::fromLatin1(objectName));
    setGeometry(x, y, width, height);
    setCursor(Qt::PointingHandCursor);
    // Tab only: a click presses the button without giving it the focus.
    setFocusPolicy(Qt::TabFocus);
    setProperty(kNoFirstFocus, true);
}

void CircleButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours::black, 1));
    painter.setBrush(toQColor(fill_));
    // The 1 pixel pen is centred on the path, so the half pixel inset keeps the outline inside the
    // widget: at width 33 the path runs from 0.5 to 32.5 and the stroke covers 0 to 33.
    painter.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
    if (keyboardFocus_ && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CircleButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
    // Accepted for every mouse button, so a right click too ends here and does not go on to the
    // parent window.
    event->accept();
}

void CircleButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A held key presses once: its repeats go to the base class with all other keys.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        !event->isAutoRepeat()) {
        event->accept();
        emit pressed();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CircleButton::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    // Other reasons, such as the window becoming active again, leave the frame hidden until Tab
    // brings the focus anew.
    keyboardFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    QWidget::focusInEvent(event);
    update();
}

void CircleButton::focusOutEvent(QFocusEvent* event) {
    keyboardFocus_ = false;
    QWidget::focusOutEvent(event);
    update();
}

QLabel* placePositionLabel(QWidget* parent, const char* objectName, const char* text, int x, int y,
                           Rgb colour) {
    QLabel* label = placeLabel(parent, objectName, QString::fromUtf8(text), x, y,
                               sansFont(16, true), toQColor(colour));
    QPalette palette = label->palette();
    // Only the disabled group changes, so the label keeps its own colour while enabled and
    // showPosition needs to switch nothing but the enabled state.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    label->setPalette(palette);
    return label;
}

void showPosition(QLabel* onLabel, QLabel* offLabel, bool on) {
    onLabel->setEnabled(on);
    offLabel->setEnabled(!on);
}

QLabel* placeMeterName(QWidget* parent, const char* objectName, const char* text, int x, int y) {
    QLabel* label =
        placeLabel(parent, objectName, QString::fromUtf8(text), x, y, sansFont(16, true));
    setLabelBackground(label, colours::white);
    return label;
}

QLabel* placeMeterReading(QWidget* parent, const char* objectName, int x, int y) {
    QLabel* label = placeLabel(parent, objectName, QStringLiteral("0 "), x, y, sansFont(16, true));
    setLabelBackground(label, colours::white);
    return label;
}

void setTextIfChanged(QLabel* label, const std::string& text) {
    const QString q = qs(text);
    if (label->text() != q) setLabelText(label, q);
}

ShapeCanvas* placeCellFace(QWidget* window) {
    QPalette face = window->palette();
    face.setColor(QPalette::Window, toQColor(cell_drawing::kFace));
    window->setPalette(face);
    window->setAutoFillBackground(true);
    auto* canvas = new ShapeCanvas(window);
    canvas->setObjectName(QStringLiteral("Picture"));
    // Takes the window's size as it is now, so the window must have its final size before this
    // call.
    canvas->setGeometry(0, 0, window->width(), window->height());
    // Qt reports moves without a held button only to widgets that track the mouse. The canvas
    // covers the window, so both need tracking.
    canvas->setMouseTracking(true);
    window->setMouseTracking(true);
    return canvas;
}

Meters placeMeters(QWidget* window, int dx, const char* voltName, const char* ampName,
                   const char* voltReading, const char* ampReading) {
    // With dx 230 the name "V" moves from x 34 to 264 and its reading from 47 to 277; the heights
    // stay.
    placeMeterName(window, voltName, "V", 34 + dx, 55);
    placeMeterName(window, ampName, "A", 33 + dx, 160);
    return {placeMeterReading(window, voltReading, 47 + dx, 75),
            placeMeterReading(window, ampReading, 47 + dx, 182)};
}

ModeButtons placeModeButtons(QWidget* window) {
    auto caption = [window](const char* name, const char* text, int x, int y) {
        auto* label = new QLabel(QString::fromUtf8(text), window);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(sansFont(13));
        label->setWordWrap(true);
        // A fixed box in which long text wraps. The upper caption ends at 339 + 48 = 387, clear of
        // the lower button, which starts at 400.
        label->setGeometry(x, y, 112, 48);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    };
    ModeButtons b;
    b.toAutomatic = new CircleButton(window, "Shape7", 47, 298, 33, 27, palette::red);
    b.toManual = new CircleButton(window, "Shape8", 47, 400, 33, 27, palette::lime);
    // The circles carry no text of their own, so a screen reader needs these names.
    b.toAutomatic->setAccessibleName(QStringLiteral("Автоматическое управление"));
    b.toManual->setAccessibleName(QStringLiteral("Ручное управление"));
    b.toAutomaticCaption = caption("Label18", cells::texts::kToAutomaticCaption, 13, 339);
    b.toManualCaption = caption("Label19", cells::texts::kToManualCaption, 13, 433);
    return b;
}

}  // namespace zaryanka
