/*
 * Joins a cell's logic to its window in both directions. A click on a drawn knob, a key on an
 * unseen knob widget or a round button changes the logic first; refresh() then has the switchgear
 * notice the switching and shows the new state. The shared tick takes a shorter way, reading
 * meters and state without that notice. A derived constructor places its controls first and calls
 * start() last, because start() already shows the state through the derived class's virtual
 * methods. The mouse handlers, formShow and formClose all work on the logic that start() stores.
 */
#include "switchgear/cell_window.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <functional>

#include "common/shape_canvas.h"
#include "common/shown_tick.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/project_model.h"
#include "switchgear/cell_controls_widget.h"

namespace zaryanka {

CellWindow::CellWindow(const FormDescription& description, WindowHost& host)
    : FormWindow(description, host) {
    // Made before any other control: Qt stacks later children above earlier ones, so labels and
    // buttons lie over the picture.
    canvas = placeCellFace(this);
}

QLabel* CellWindow::placeDesignation(const char* name, const std::string& text, int x, int y) {
    return placeLabel(this, name, qs(text), x, y, sansFont(16, true));
}

QLabel* CellWindow::placePosition(const char* name, bool on, int x, int y) {
    using namespace cells::texts;
    return placePositionLabel(this, name, on ? kOn : kOff, x, y, on ? palette::red : palette::lime);
}

void CellWindow::placeModeControls(cells::ControlledCell& cell, QPoint modeLineAt, bool acting) {
    // Set together with Label20. In a window that never calls this method both stay null, and
    // showOwn() skips the mode line.
    controlled_ = &cell;
    const ModeButtons mode = placeModeButtons(this);
    Shape7 = mode.toAutomatic;
    Shape8 = mode.toManual;
    Label18 = mode.toAutomaticCaption;
    Label19 = mode.toManualCaption;
    Label20 = placeLabel(this, "Label20", qs(cell.modeLine()), modeLineAt.x(), modeLineAt.y(),
                         sansFont(19), colours::green);
    if (acting) {
        // The lambdas hold the cell by reference, so it must outlive the window. The button to
        // automatic passes false, the one to manual true.
        onPress(Shape7, [&cell] { cell.modeButton(false); });
        onPress(Shape8, [&cell] { cell.modeButton(true); });
    } else {
        // Nothing is connected here, so a press has no effect; the arrow replaces the hand cursor
        // that the CircleButton constructor sets.
        for (CircleButton* s : {Shape7, Shape8}) s->setCursor(Qt::ArrowCursor);
    }
}

void CellWindow::placeCloseButton(QRect geometry, bool closes) {
    Button7 = new QPushButton(QString::fromUtf8(cells::texts::kClose), this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setGeometry(geometry);
    if (closes) connect(Button7, &QPushButton::clicked, this, &QWidget::close);
}

void CellWindow::onPress(CircleButton* button, std::function<void()> action) {
    // The action runs first so that refresh() shows its result. With this as the context object,
    // Qt drops the connection when the window is destroyed.
    connect(button, &CircleButton::pressed, this, [this, action = std::move(action)] {
        action();
        refresh();
    });
}

namespace {
// A knob of a knife switch handle for the keyboard: an unseen square over the drawn knob that
// Tab reaches; Enter or Space presses the knob as a click on its centre does. The mouse goes
// through it to the window, as before.
class KnobKey : public QWidget {
public:
    KnobKey(QWidget* window, QPoint centre, const QString& name, std::function<void()> press)
        : QWidget(window), press_(std::move(press)) {
        constexpr int kSide = 18;
        // Centred on the knob: for a centre at x 100 the square starts at 91 and is 18 wide.
        setGeometry(centre.x() - kSide / 2, centre.y() - kSide / 2, kSide, kSide);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::TabFocus);
        setProperty(kNoFirstFocus, true);
        setAccessibleName(name);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        // Key repeats are left out, so holding the key down does not work the knob again and
        // again.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            !event->isAutoRepeat()) {
            event->accept();
            press_();
            return;
        }
        QWidget::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        const Qt::FocusReason reason = event->reason();
        keyboardFocus_ = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        QWidget::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        keyboardFocus_ = false;
        QWidget::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent*) override {
        // Nothing of its own shows but the focus frame, and that only when Tab brought it.
        if (!keyboardFocus_ || !hasFocus()) return;
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }

private:
    std::function<void()> press_;
    bool keyboardFocus_ = false;
};
}  // namespace

// Needs logic_ set, since the logic itself says whether a knob lies on the second side. The
// keyboard thus gets its second handle by the same test that gives the mouse its hand cursor.
void CellWindow::placeKnobKeys() {
    // Two handles where the second side's knobs are knobs of this cell, else one.
    const bool twoHandles =
        logic_->overKnob(cells::kHandleX + cells::kSecondSideOffset, cells::kUpperKnobY);
    // One handle gives two keys, two handles give four. Qt's Tab order follows creation: upper
    // knob, lower knob, then the second side.
    for (int side = 0; side < (twoHandles ? 2 : 1); ++side) {
        const int x = cells::kHandleX + side * cells::kSecondSideOffset;
        const QString handle = !twoHandles ? QStringLiteral("Рукоятка рубильника")
                               : side == 0 ? QStringLiteral("Левая рукоятка рубильника")
                                           : QStringLiteral("Правая рукоятка рубильника");
        for (const auto& [y, what] : {std::pair{cells::kUpperKnobY, "вверх, включить"},
                                      std::pair{cells::kLowerKnobY, "вниз, отключить"}}) {
            new KnobKey(this, QPoint(x, y), handle + QStringLiteral(": ") + QString::fromUtf8(what),
                        [this, x, y] {
                            // Same coordinates and same call as a mouse press on the knob's
                            // centre; a press the logic answers with false refreshes nothing.
                            if (logic_->press(x, y)) refresh();
                        });
        }
    }
}

void CellWindow::start(cells::CellLogic& logic) {
    // Must come before placeKnobKeys(), which asks the logic for its knobs.
    logic_ = &logic;
    placeKnobKeys();
    // Calls pure virtuals of this class, which works because the derived constructor's body is
    // already running. The labels they write must exist by now; the meters wait for formShow() or
    // a tick.
    showOwn();
    new TickWhileShown(this, app().sharedTick(), [this] { Timer1Timer(); });
}

Switchgear& CellWindow::switchgear() const {
    return app().model().switchgear();
}

// What this window shows waits while it is hidden and is done when it is shown (formShow,
// before its first paint); the cell's rule runs on the model's tick, before this one.
void CellWindow::Timer1Timer() {
    showMeters();
    showOwn();
}

void CellWindow::refresh() {
    switchgear().noticeSwitching();
    showOwn();
}

void CellWindow::showOwn() {
    showSwitching();
    if (controlled_ != nullptr) setTextIfChanged(Label20, controlled_->modeLine());
    redraw();
}

void CellWindow::showReadings(const cells::Meters& meters, QLabel* voltmeter, QLabel* ammeter) {
    setTextIfChanged(voltmeter, meters.voltmeter);
    setTextIfChanged(ammeter, meters.ammeter);
}

void CellWindow::redraw() {
    const cell_drawing::SwitchingState now = switchingState();
    // An empty drawn_ equals no state, so the first call always builds the picture. Later ticks
    // with an unchanged state stop here, before any shapes are made.
    if (drawn_ == now) return;
    drawn_ = now;
    drawing::Shapes shapes = cell_drawing::picture(now);
    // Two different states may give equal shapes; the canvas is then left alone.
    if (shapes != canvas->shapes()) canvas->setShapes(std::move(shapes));
}

void CellWindow::formShow() {
    // The logic learns of the showing before anything is read from it. showMeters() is called
    // separately because refresh() leaves the meters out.
    logic_->show();
    showMeters();
    refresh();
}

void CellWindow::formClose() {
    logic_->close();
}

void CellWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The canvas starts at the window's corner, so window positions are the ones the logic tests.
    // The round buttons keep their own cursor.
    setCursor(logic_->overKnob(p.x(), p.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void CellWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // The button is tested first, so a right click never reaches the logic.
    if (event->button() == Qt::LeftButton && logic_->press(p.x(), p.y())) refresh();
}

}  // namespace zaryanka
