#include "switchgear/single_cell_window.h"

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
}  // namespace

SingleCellWindow::SingleCellWindow(const SingleCellInstance& instance, WindowHost& host)
    : FormWindow({instance.className, instance.unit, instance.caption, 422, 514, FrameKind::Tool},
                 host),
      instance_(instance),
      cell_(host.state(), host.dialogs(), instance.cell, host.decimalSeparator()) {
    using namespace cells::texts;
    canvas = placeCellFace(this);

    Label1 = placeLabel(this, "Label1", QString::fromUtf8(instance.caption), 7, 5, sansFont(19),
                        colours::green);
    Label6 = placeLabel(this, "Label6", qs(knifeSwitchName(cell_.knifeSwitch())), 190, 11,
                        sansFont(16, true));
    Label12 =
        placeLabel(this, "Label12", qs(starterName(cell_.starter())), 190, 275, sansFont(16, true));
    const Meters meters = placeMeters(this, 0, "Label2", "Label3", "Label10", "Label11");
    Label10 = meters.voltmeter;
    Label11 = meters.ammeter;
    Label4 = placePositionLabel(this, "Label4", kOn, 311, 55, palette::red);
    Label5 = placePositionLabel(this, "Label5", kOff, 311, 160, palette::lime);
    Label14 = placePositionLabel(this, "Label14", kOn, 306, 326, palette::red);
    Label15 = placePositionLabel(this, "Label15", kOff, 306, 348, palette::lime);

    Shape3 = new CircleButton(this, "Shape3", 275, 326, 14, 20, palette::red);
    Shape4 = new CircleButton(this, "Shape4", 275, 345, 14, 20, palette::white);
    const ModeButtons mode = placeModeButtons(this);
    Shape7 = mode.toAutomatic;
    Shape8 = mode.toManual;
    Label18 = mode.toAutomaticCaption;
    Label19 = mode.toManualCaption;
    Label20 =
        placeLabel(this, "Label20", qs(cell_.modeLine()), 133, 458, sansFont(19), colours::green);
    Label7 = placeLabel(this, "Label7", QStringLiteral("управление "), 137, 481, sansFont(19),
                        colours::green);

    Button7 = new QPushButton(QString::fromUtf8(kClose), this);
    Button7->setObjectName(QStringLiteral("Button7"));
    Button7->setGeometry(348, 480, 72, 32);

    // Cell 8's controls have no action: it is switched from the distribution device only,
    // and its window closes through its frame.
    if (cell_.inert()) {
        for (CircleButton* s : {Shape3, Shape4, Shape7, Shape8}) s->setCursor(Qt::ArrowCursor);
    } else {
        connect(Shape3, &CircleButton::pressed, this, [this] {
            cell_.starterButton(true);
            refresh();
        });
        connect(Shape4, &CircleButton::pressed, this, [this] {
            cell_.starterButton(false);
            refresh();
        });
        connect(Shape7, &CircleButton::pressed, this, [this] {
            cell_.modeButton(false);
            refresh();
        });
        connect(Shape8, &CircleButton::pressed, this, [this] {
            cell_.modeButton(true);
            refresh();
        });
        connect(Button7, &QPushButton::clicked, this, &QWidget::close);
    }

    refresh();

    // The cell's 100 ms refresh runs from start-up to the end, shown or not, on the program's
    // one tick, right after that tick's background run.
    connect(&host.sharedTick(), &QTimer::timeout, this, &SingleCellWindow::Timer1Timer);
}

void SingleCellWindow::Timer1Timer() {
    const cells::Meters m = cell_.meters();
    setTextIfChanged(Label10, m.voltmeter);
    setTextIfChanged(Label11, m.ammeter);
    cell_.tick();
    refresh();
}

void SingleCellWindow::refresh() {
    Button1Click();
    Button3Click();
    Button4Click();
    setTextIfChanged(Label20, cell_.modeLine());
    redraw();
}

void SingleCellWindow::Button1Click() {
    if (cell_.inert()) return;
    showPosition(Label4, Label5, block().switchOn);
    applyMarks(app(), kSchematic, marks::cellPlanMarks(state(), cell_.number()));
    applyMarks(app(), kDistribution, marks::cellDistributionMarks(state(), cell_.number()));
    if (instance_.residentialLabel != nullptr) {
        enableLabelOf(app(), kResidential, instance_.residentialLabel,
                      cell_.residentialLabelEnabled());
    }
}

void SingleCellWindow::Button3Click() {
    if (cell_.inert() || !block().starterOn) return;
    showPosition(Label14, Label15, true);
}

void SingleCellWindow::Button4Click() {
    if (cell_.inert() || block().starterOn) return;
    showPosition(Label14, Label15, false);
}

void SingleCellWindow::redraw() {
    // Cell 8 shows its start positions and nothing more.
    const bool closed = cell_.inert() ? true : block().switchOn;
    const bool starterOn = cell_.inert() ? false : block().starterOn;
    // The picture depends on these two states only: it is built again when one changes,
    // not on every tick.
    const unsigned drawn = (closed ? 1u : 0u) | (starterOn ? 2u : 0u);
    if (drawn == drawnState_) return;
    drawnState_ = drawn;
    drawing::Shapes shapes = cell_drawing::staticPicture(cell_drawing::Layout::Single);
    cell_drawing::addKnifeSwitch(shapes, 0, closed);
    cell_drawing::addStarter(shapes, 0, starterOn);
    if (shapes != canvas->shapes()) canvas->setShapes(std::move(shapes));
}

void SingleCellWindow::formShow() {
    cell_.show();
    refresh();
}

void SingleCellWindow::formClose() {
    cell_.close();
}

void SingleCellWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    setCursor(cell_.overKnob(p.x(), p.y()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SingleCellWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && cell_.press(p.x(), p.y())) refresh();
}

Tjch1::Tjch1(WindowHost& host) : SingleCellWindow(singleCellInstance(1), host) {}
Tjch2::Tjch2(WindowHost& host) : SingleCellWindow(singleCellInstance(2), host) {}
Tjch3::Tjch3(WindowHost& host) : SingleCellWindow(singleCellInstance(3), host) {}
Tjch7::Tjch7(WindowHost& host) : SingleCellWindow(singleCellInstance(7), host) {}
Tjch8::Tjch8(WindowHost& host) : SingleCellWindow(singleCellInstance(8), host) {}

}  // namespace zaryanka
