/*
 * Builds and refreshes the window of a switchgear cell with two feeders, one on the diesel side
 * and one on the wind side. The constructor takes the names of switches and starters from the
 * model's cell, lays out labels and buttons from the tables below, and hands the cell to start()
 * at the end. A starter button changes nothing in the window itself: it calls the cell, and the
 * show methods read the positions back from the cell's block.
 */
#include "switchgear/dual_cell_window.h"

#include <QLabel>

#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/project_model.h"
#include "switchgear/cell_controls_widget.h"

namespace zaryanka {

namespace {
using W = DualCellWindow;
// The designations, the diesel side's first.
constexpr LabelPlace<W> kDesignations[] = {
    {&W::Label6, "Label6", 190, 11},
    {&W::Label7, "Label7", 409, 11},
    {&W::Label12, "Label12", 190, 275},
    {&W::Label13, "Label13", 409, 275},
};
// The flag is true for the "on" label of a pair and false for the "off" one: Label4 and Label5
// together show the diesel knife switch.
constexpr PositionPlace<W> kPositions[] = {
    {&W::Label4, "Label4", true, 311, 55},    {&W::Label5, "Label5", false, 311, 160},
    {&W::Label8, "Label8", true, 535, 55},    {&W::Label9, "Label9", false, 535, 160},
    {&W::Label14, "Label14", true, 306, 326}, {&W::Label15, "Label15", false, 306, 348},
    {&W::Label16, "Label16", true, 540, 326}, {&W::Label17, "Label17", false, 540, 348},
};
// The starter buttons: each side's "on" and "off".
struct StarterButton {
    // A pointer to the member, not to a button: the table is constexpr, while the button exists
    // only once a window's constructor has made it.
    CircleButton* W::*button;
    const char* name;
    Side side;
    bool on;
    int x, y;
    Rgb fill;
};
constexpr StarterButton kStarterButtons[] = {
    {&W::Shape3, "Shape3", Side::Diesel, true, 275, 326, palette::red},
    {&W::Shape4, "Shape4", Side::Diesel, false, 275, 345, palette::white},
    {&W::Shape5, "Shape5", Side::Wind, true, 506, 326, palette::red},
    {&W::Shape6, "Shape6", Side::Wind, false, 506, 345, palette::white},
};
}  // namespace

// The reference cell_ is bound to the model's own cell before the body runs, so the model must
// outlive the window.
DualCellWindow::DualCellWindow(const DualCellInstance& instance, WindowHost& host)
    : CellWindow({instance.className, instance.unit, instance.caption, 603, 515, FrameKind::Tool},
                 host),
      cell_(host.model().switchgear().dualCell(instance.cell)) {
    using namespace cells::texts;
    const wiring::Feeder& diesel = cell_.feeder(Side::Diesel);
    const wiring::Feeder& wind = cell_.feeder(Side::Wind);
    Label1 = placeLabel(this, "Label1", QString::fromUtf8(instance.caption), 7, 5, sansFont(19),
                        colours::green);
    // The order must follow kDesignations, which holds no text: the third name, the diesel
    // starter's, belongs to its third row, Label12.
    const std::string designations[] = {knifeSwitchName(diesel.knifeSwitch),
                                        knifeSwitchName(wind.knifeSwitch),
                                        starterName(diesel.starter), starterName(wind.starter)};
    placeDesignations<W>(kDesignations, designations);
    const Meters meters = placeMeters(this, 0, "Label2", "Label3", "Label10", "Label11");
    Label10 = meters.voltmeter;
    Label11 = meters.ammeter;
    placePositions<W>(kPositions);

    for (const StarterButton& b : kStarterButtons) {
        this->*b.button = new CircleButton(this, b.name, b.x, b.y, 14, 20, b.fill);
        (this->*b.button)
            ->setAccessibleName(QString::fromUtf8(b.side == Side::Diesel ? "Левый пускатель: "
                                                                         : "Правый пускатель: ") +
                                (b.on ? QStringLiteral("пуск") : QStringLiteral("стоп")));
        // The handler keeps its own copy of the row, so a press on Shape6 sends Side::Wind and
        // false long after the loop has ended.
        onPress(this->*b.button, [this, b] { cell_.starterButton(b.side, b.on); });
    }
    placeModeControls(cell_, {143, 466}, true);
    placeCloseButton({529, 480, 72, 32}, true);

    // Comes last because the labels that the show methods use are null until the lines above have
    // placed them.
    start(cell_);
}

void DualCellWindow::showMeters() {
    showReadings(cell_.meters(), Label10, Label11);
}

void DualCellWindow::showSwitching() {
    showPosition(Label4, Label5, block().dieselSwitchOn);
    showPosition(Label8, Label9, block().windSwitchOn);
    showPosition(Label14, Label15, block().dieselStarterOn);
    showPosition(Label16, Label17, block().windStarterOn);
}

// The values are positional: knife switches before starters, and diesel before wind in each pair.
// It reads cell_.block() because the window's own block() is not const.
cell_drawing::SwitchingState DualCellWindow::switchingState() const {
    const DualCellState& b = cell_.block();
    return {cell_drawing::Layout::Dual,
            {b.dieselSwitchOn, b.windSwitchOn},
            {b.dieselStarterOn, b.windStarterOn}};
}

Tjch4::Tjch4(WindowHost& host) : DualCellWindow(dualCellInstance(4), host) {}
Tjch5::Tjch5(WindowHost& host) : DualCellWindow(dualCellInstance(5), host) {}
Tjch6::Tjch6(WindowHost& host) : DualCellWindow(dualCellInstance(6), host) {}
Tjch9::Tjch9(WindowHost& host) : DualCellWindow(dualCellInstance(9), host) {}
Tjch10::Tjch10(WindowHost& host) : DualCellWindow(dualCellInstance(10), host) {}

}  // namespace zaryanka
