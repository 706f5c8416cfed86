#include "switchgear/dual_cell_window.h"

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
constexpr const char* kResidential = "Form3";
constexpr int kWindDx = cells::kSecondSideOffset;
}  // namespace

DualCellWindow::DualCellWindow(const DualCellInstance& instance, WindowHost& host)
    : FormWindow({instance.className, instance.unit, instance.caption, 603, 515, FrameKind::Tool},
                 host),
      instance_(instance),
      cell_(host.state(), host.dialogs(), instance.cell, host.decimalSeparator()) {
    using namespace cells::texts;
    canvas = placeCellFace(this);

    const wiring::Feeder& diesel = cell_.feeder(Side::Diesel);
    const wiring::Feeder& wind = cell_.feeder(Side::Wind);
    Label1 = placeLabel(this, "Label1", QString::fromUtf8(instance.caption), 7, 5, sansFont(19),
                        colours::green);
    Label6 = placeLabel(this, "Label6", qs(knifeSwitchName(diesel.knifeSwitch)), 190, 11,
                        sansFont(16, true));
    Label7 = placeLabel(this, "Label7", qs(knifeSwitchName(wind.knifeSwitch)), 409, 11,
                        sansFont(16, true));
    Label12 =
        placeLabel(this, "Label12", qs(starterName(diesel.starter)), 190, 275, sansFont(16, true));
    Label13 =
        placeLabel(this, "Label13", qs(starterName(wind.starter)), 409, 275, sansFont(16, true));
    const Meters meters = placeMeters(this, 0, "Label2", "Label3", "Label10", "Label11");
    Label10 = meters.voltmeter;
    Label11 = meters.ammeter;
    Label4 = placePositionLabel(this, "Label4", kOn, 311, 55, palette::red);
    Label5 = placePositionLabel(this, "Label5", kOff, 311, 160, palette::lime);
    Label8 = placePositionLabel(this, "Label8", kOn, 535, 55, palette::red);
    Label9 = placePositionLabel(this, "Label9", kOff, 535, 160, palette::lime);
    Label14 = placePositionLabel(this, "Label14", kOn, 306, 326, palette::red);
    Label15 = placePositionLabel(this, "Label15", kOff, 306, 348, palette::lime);
    Label16 = placePositionLabel(this, "Label16", kOn, 540, 326, palette::red);
    Label17 = placePositionLabel(this, "Label17", kOff, 540, 348, palette::lime);

    Shape3 = new CircleButton(this, "Shape3", 275, 326, 14, 20, palette::red);
    Shape4 = new CircleButton(this, "Shape4", 275, 345, 14, 20, palette::white);
    Shape5 = new CircleButton(this, "Shape5", 506, 326, 14, 20, palette::red);
    Shape6 = new CircleButton(this, "Shape6", 506, 345, 14, 20, palette::white);
    const ModeButtons mode = placeModeButtons(this);
    Shape7 = mode.toAutomatic;
    Shape8 = mode.toManual;
    Label18 = mode.toAutomaticCaption;
    Label19 = mode.toManualCaption;
    Label20 =
        placeLabel(this, "Label20", qs(cell_.modeLine()), 143, 466, sansFont(19), colours::green);

    Button7 = new QPushButton(QString::fromUtf8(kClose), this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setGeometry(529, 480, 72, 32);
    connect(Button7, &QPushButton::clicked, this, &QWidget::close);

    auto starter = [this](CircleButton* shape, Side side, bool on) {
        connect(shape, &CircleButton::pressed, this, [this, side, on] {
            cell_.starterButton(side, on);
            refresh();
        });
    };
    starter(Shape3, Side::Diesel, true);
    starter(Shape4, Side::Diesel, false);
    starter(Shape5, Side::Wind, true);
    starter(Shape6, Side::Wind, false);
    connect(Shape7, &CircleButton::pressed, this, [this] {
        cell_.modeButton(false);
        refresh();
    });
    connect(Shape8, &CircleButton::pressed, this, [this] {
        cell_.modeButton(true);
        refresh();
    });

    refresh();

    // The cell's 100 ms refresh runs from start-up to the end, shown or not, on the program's
    // one tick, right after that tick's background run.
    connect(&host.sharedTick(), &QTimer::timeout, this, &DualCellWindow::Timer1Timer);
}

void DualCellWindow::Timer1Timer() {
    const cells::Meters m = cell_.meters();
    setTextIfChanged(Label10, m.voltmeter);
    setTextIfChanged(Label11, m.ammeter);
    refresh();
}

void DualCellWindow::refresh() {
    Button1Click();
    Button2Click();
    Button3Click();
    Button4Click();
    Button5Click();
    Button6Click();
    setTextIfChanged(Label20, cell_.modeLine());
    redraw();
}

// Both knife switches decide the consumers' marks together, so either refresh writes all
// of the cell's marks by the one rule.
void DualCellWindow::knifeSwitchRefresh() {
    applyMarks(app(), kSchematic, marks::cellPlanMarks(state(), cell_.number()));
    applyMarks(app(), kDistribution, marks::cellDistributionMarks(state(), cell_.number()));
    if (instance_.residentialLabel != nullptr) {
        enableLabelOf(app(), kResidential, instance_.residentialLabel,
                      cell_.residentialLabelEnabled());
    }
}

void DualCellWindow::Button1Click() {
    showPosition(Label4, Label5, block().dieselSwitchOn);
    knifeSwitchRefresh();
}

void DualCellWindow::Button2Click() {
    showPosition(Label8, Label9, block().windSwitchOn);
    knifeSwitchRefresh();
}

void DualCellWindow::Button3Click() {
    if (block().dieselStarterOn) showPosition(Label14, Label15, true);
}

void DualCellWindow::Button4Click() {
    if (!block().dieselStarterOn) showPosition(Label14, Label15, false);
}

void DualCellWindow::Button5Click() {
    if (block().windStarterOn) showPosition(Label16, Label17, true);
}

void DualCellWindow::Button6Click() {
    if (!block().windStarterOn) showPosition(Label16, Label17, false);
}

void DualCellWindow::redraw() {
    // The picture depends on four switching states only: it is built again when one changes,
    // not on every tick.
    const unsigned drawn = (block().dieselSwitchOn ? 1u : 0u) | (block().windSwitchOn ? 2u : 0u) |
                           (block().dieselStarterOn ? 4u : 0u) | (block().windStarterOn ? 8u : 0u);
    if (drawn == drawnState_) return;
    drawnState_ = drawn;
    drawing::Shapes shapes = cell_drawing::staticPicture(cell_drawing::Layout::Dual);
    cell_drawing::addKnifeSwitch(shapes, 0, block().dieselSwitchOn);
    cell_drawing::addKnifeSwitch(shapes, kWindDx, block().windSwitchOn);
    cell_drawing::addStarter(shapes, 0, block().dieselStarterOn);
    cell_drawing::addStarter(shapes, kWindDx, block().windStarterOn);
    if (shapes != canvas->shapes()) canvas->setShapes(std::move(shapes));
}

void DualCellWindow::formShow() {
    refresh();
}

void DualCellWindow::formClose() {
    cell_.close();
}

void DualCellWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    setCursor(cell_.overKnob(p.x(), p.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void DualCellWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && cell_.press(p.x(), p.y())) refresh();
}

Tjch4::Tjch4(WindowHost& host) : DualCellWindow(dualCellInstance(4), host) {}

void Tjch4::Obnov() {
    app().runSilentBalance();
}

Tjch5::Tjch5(WindowHost& host) : DualCellWindow(dualCellInstance(5), host) {}
Tjch6::Tjch6(WindowHost& host) : DualCellWindow(dualCellInstance(6), host) {}
Tjch9::Tjch9(WindowHost& host) : DualCellWindow(dualCellInstance(9), host) {}
Tjch10::Tjch10(WindowHost& host) : DualCellWindow(dualCellInstance(10), host) {}

}  // namespace zaryanka
