/*
 * Builds and refreshes the window of a consumer's input cell, which has two circuits, f=const and
 * f=var, each with its own input switch and pair of meters. The constructor looks the cell up in
 * the model by consumer, places the labels and passes the cell to start(). The show methods then
 * copy readings and switch positions from the cell into those labels. There are no starters here,
 * and this code connects no switching buttons.
 */
#include "switchgear/input_cell_window.h"

#include <QLabel>

#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/project_model.h"
#include "switchgear/cell_controls_widget.h"

namespace zaryanka {

namespace {
using W = InputCellWindow;
// The input switches' designations, f=const first.
constexpr LabelPlace<W> kDesignations[] = {
    {&W::Label6, "Label6", 190, 11},
    {&W::Label7, "Label7", 409, 11},
};
// Each switch has an "on" label, flagged true, and an "off" label 105 px below it, at y 55 and
// 160.
constexpr PositionPlace<W> kPositions[] = {
    {&W::Label4, "Label4", true, 311, 55},
    {&W::Label5, "Label5", false, 311, 160},
    {&W::Label8, "Label8", true, 535, 55},
    {&W::Label9, "Label9", false, 535, 160},
};
}  // namespace

InputCellWindow::InputCellWindow(const InputCellInstance& instance, WindowHost& host)
    : CellWindow({instance.className, instance.unit, instance.caption, 732, 441, FrameKind::Tool},
                 host),
      cell_(host.model().switchgear().inputCell(instance.consumer)) {
    using namespace cells::texts;
    Label1 = placeLabel(this, "Label1", QStringLiteral("f = const"), 55, 5, sansFont(21),
                        colours::green);
    Label16 = placeLabel(this, "Label16", QStringLiteral("f = var"), 589, 5, sansFont(21),
                         colours::green);
    // Same order as kDesignations: the f=const name goes to Label6, the f=var name to Label7.
    const std::string designations[] = {
        knifeSwitchName(cell_.input(CircuitKind::Const).inputSwitch),
        knifeSwitchName(cell_.input(CircuitKind::Var).inputSwitch)};
    placeDesignations<W>(kDesignations, designations);
    const Meters meters = placeMeters(this, 0, "Label2", "Label3", "Label10", "Label11");
    Label10 = meters.voltmeter;
    Label11 = meters.ammeter;
    // The f=var meters' readings stand 8 px further right than their names would put them.
    placeMeterName(this, "Label12", "V", 618, 55);
    placeMeterName(this, "Label13", "A", 617, 160);
    // Only the readings are kept in members, since showMeters() needs them again; the V and A
    // names are placed and not stored.
    Label14 = placeMeterReading(this, "Label14", 639, 75);
    Label15 = placeMeterReading(this, "Label15", 639, 182);
    placePositions<W>(kPositions);
    placeCloseButton({656, 407, 73, 32}, true);

    // Must follow the placing of all labels, as showMeters() and showSwitching() pass these
    // pointers on.
    start(cell_);
}

void InputCellWindow::showMeters() {
    showReadings(cell_.meters(CircuitKind::Const), Label10, Label11);
    showReadings(cell_.meters(CircuitKind::Var), Label14, Label15);
}

// The "on" label is passed first; swapping the two would show the switch in the opposite position.
void InputCellWindow::showSwitching() {
    showPosition(Label4, Label5, block().constInputOn);
    showPosition(Label8, Label9, block().varInputOn);
}

// The last pair stays empty because an input cell has no starters to draw; the first holds
// f=const, then f=var.
cell_drawing::SwitchingState InputCellWindow::switchingState() const {
    const InputCellState& b = cell_.block();
    return {cell_drawing::Layout::Input, {b.constInputOn, b.varInputOn}, {}};
}

// These classes differ only in the consumer they pass, which selects both the window's texts and
// the model's cell.
TJchSex::TJchSex(WindowHost& host) : InputCellWindow(inputCellInstance(Consumer::Workshop), host) {}
TjchGar::TjchGar(WindowHost& host) : InputCellWindow(inputCellInstance(Consumer::Garage), host) {}
TjchTep::TjchTep(WindowHost& host)
    : InputCellWindow(inputCellInstance(Consumer::Greenhouse), host) {}
TJchPti::TJchPti(WindowHost& host) : InputCellWindow(inputCellInstance(Consumer::Poultry), host) {}
TjchHor::TjchHor(WindowHost& host)
    : InputCellWindow(inputCellInstance(Consumer::Livestock), host) {}

}  // namespace zaryanka
