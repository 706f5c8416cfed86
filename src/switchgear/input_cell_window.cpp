#include "switchgear/input_cell_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "common/shape_canvas.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "switchgear/cell_controls_widget.h"
#include "switchgear/cell_drawing.h"

namespace zaryanka {

namespace {
constexpr const char* kSchematic = "Form1";
constexpr const char* kDistribution = "Form15";
}  // namespace

InputCellWindow::InputCellWindow(const InputCellInstance& instance, WindowHost& host)
    : FormWindow({instance.className, instance.unit, instance.caption, 732, 441, FrameKind::Tool},
                 host),
      cell_(host.state(), instance.consumer, host.decimalSeparator()) {
    using namespace cells::texts;
    canvas = placeCellFace(this);

    Label1 = placeLabel(this, "Label1", QStringLiteral("f = const"), 55, 5, sansFont(21),
                        colours::green);
    Label16 = placeLabel(this, "Label16", QStringLiteral("f = var"), 589, 5, sansFont(21),
                         colours::green);
    Label6 =
        placeLabel(this, "Label6", qs(knifeSwitchName(cell_.input(CircuitKind::Const).inputSwitch)),
                   190, 11, sansFont(16, true));
    Label7 =
        placeLabel(this, "Label7", qs(knifeSwitchName(cell_.input(CircuitKind::Var).inputSwitch)),
                   409, 11, sansFont(16, true));
    const Meters meters = placeMeters(this, 0, "Label2", "Label3", "Label10", "Label11");
    Label10 = meters.voltmeter;
    Label11 = meters.ammeter;
    // The f=var meters' readings stand 8 px further right than their names would put them.
    placeMeterName(this, "Label12", "V", 618, 55);
    placeMeterName(this, "Label13", "A", 617, 160);
    Label14 = placeMeterReading(this, "Label14", 639, 75);
    Label15 = placeMeterReading(this, "Label15", 639, 182);
    Label4 = placePositionLabel(this, "Label4", kOn, 311, 55, palette::red);
    Label5 = placePositionLabel(this, "Label5", kOff, 311, 160, palette::lime);
    Label8 = placePositionLabel(this, "Label8", kOn, 535, 55, palette::red);
    Label9 = placePositionLabel(this, "Label9", kOff, 535, 160, palette::lime);

    Button7 = new QPushButton(QString::fromUtf8(kClose), this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setGeometry(656, 407, 73, 32);
    connect(Button7, &QPushButton::clicked, this, &QWidget::close);

    refresh();

    // The cell's 100 ms refresh runs from start-up to the end, shown or not, on the program's
    // one tick, right after that tick's background run.
    connect(&host.sharedTick(), &QTimer::timeout, this, &InputCellWindow::Timer1Timer);
}

void InputCellWindow::Timer1Timer() {
    const cells::Meters constSide = cell_.meters(CircuitKind::Const);
    const cells::Meters varSide = cell_.meters(CircuitKind::Var);
    setTextIfChanged(Label10, constSide.voltmeter);
    setTextIfChanged(Label11, constSide.ammeter);
    setTextIfChanged(Label14, varSide.voltmeter);
    setTextIfChanged(Label15, varSide.ammeter);
    refresh();
}

void InputCellWindow::refresh() {
    Button1Click();
    Button2Click();
    redraw();
}

// Each side's refresh writes both of the consumer's marks: a mark depends on the feeding
// cell as well, and the one rule decides them together.
void InputCellWindow::Button1Click() {
    showPosition(Label4, Label5, block().constInputOn);
    applyMarks(app(), kSchematic, marks::inputCellPlanMarks(state(), cell_.consumer()));
    applyMarks(app(), kDistribution, marks::inputCellDistributionMarks(state(), cell_.consumer()));
}

void InputCellWindow::Button2Click() {
    showPosition(Label8, Label9, block().varInputOn);
}

void InputCellWindow::redraw() {
    // The picture depends on the two input switches only: it is built again when one
    // changes, not on every tick.
    const unsigned drawn = (block().constInputOn ? 1u : 0u) | (block().varInputOn ? 2u : 0u);
    if (drawn == drawnState_) return;
    drawnState_ = drawn;
    drawing::Shapes shapes = cell_drawing::staticPicture(cell_drawing::Layout::Input);
    cell_drawing::addKnifeSwitch(shapes, 0, block().constInputOn);
    cell_drawing::addKnifeSwitch(shapes, cells::kSecondSideOffset, block().varInputOn);
    if (shapes != canvas->shapes()) canvas->setShapes(std::move(shapes));
}

void InputCellWindow::formShow() {
    refresh();
}

void InputCellWindow::formClose() {
    cell_.close();
}

void InputCellWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    setCursor(cell_.overKnob(p.x(), p.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void InputCellWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && cell_.press(p.x(), p.y())) refresh();
}

TJchSex::TJchSex(WindowHost& host) : InputCellWindow(inputCellInstance(Consumer::Workshop), host) {}
TjchGar::TjchGar(WindowHost& host) : InputCellWindow(inputCellInstance(Consumer::Garage), host) {}
TjchTep::TjchTep(WindowHost& host)
    : InputCellWindow(inputCellInstance(Consumer::Greenhouse), host) {}
TJchPti::TJchPti(WindowHost& host) : InputCellWindow(inputCellInstance(Consumer::Poultry), host) {}
TjchHor::TjchHor(WindowHost& host)
    : InputCellWindow(inputCellInstance(Consumer::Livestock), host) {}

}  // namespace zaryanka
