/*
 * Carries out the operator's actions on a two-starter cell and derives its meter readings. The
 * cell keeps no switching state of its own: switches, starters and control mode live in the
 * project's block, which press and starterButton change through references. Automatic control
 * blocks both of them, a starter that is on blocks its own knife switch, and one starter blocks
 * the other.
 */
#include "plant/switchgear/dual_cell.h"

#include "plant/control_mode.h"

namespace zaryanka {

namespace {

const DualCellInstance kInstances[] = {
    {4, "Tjch4", "Unit10", "Ячейка №4"},       {5, "Tjch5", "Unit17", "Ячейка №5"},
    {6, "Tjch6", "Unit18", "Ячейка №6"},       {9, "Tjch9", "Jcheika9", "Ячейка №9"},
    {10, "Tjch10", "Jcheika10", "Ячейка №10"},
};

Side other(Side side) {
    return side == Side::Diesel ? Side::Wind : Side::Diesel;
}

}  // namespace

std::span<const DualCellInstance> dualCellInstances() {
    return kInstances;
}

// An unknown number falls back to the first row, cell 4.
const DualCellInstance& dualCellInstance(int cellNumber) {
    for (const DualCellInstance& i : kInstances) {
        if (i.cell == cellNumber) return i;
    }
    return kInstances[0];
}

// The cell number must belong to a two-starter cell: the block pointer is dereferenced at once,
// without the fallback dualCellInstance has.
DualCell::DualCell(ProjectState& state, Dialogs& dialogs, int cellNumber, char decimalSeparator)
    : state_(state),
      dialogs_(dialogs),
      wiring_(wiring::cell(cellNumber)),
      block_(*wiring::dualCellByNumber(state, cellNumber)),
      separator_(decimalSeparator) {}

const wiring::Feeder& DualCell::feeder(Side side) const {
    return side == Side::Diesel ? *wiring_.dieselSide : wiring_.mainSide;
}

// Const although it hands out a writable field: block_ is a reference, so writes go straight to
// the project state.
bool& DualCell::switchField(Side side) const {
    return side == Side::Diesel ? block_.dieselSwitchOn : block_.windSwitchOn;
}

bool& DualCell::starterField(Side side) const {
    return side == Side::Diesel ? block_.dieselStarterOn : block_.windStarterOn;
}

bool DualCell::switchOn(Side side) const {
    return switchField(side);
}

bool DualCell::starterOn(Side side) const {
    return starterField(side);
}

void DualCell::close() {
    block_.recalcPending = 1;
}

bool DualCell::overKnob(int x, int y) const {
    return cells::knobAt(x, y, 2).knob != cells::Knob::None;
}

// The result tells whether a knob was hit, not whether the switch moved; a refused press returns
// true as well.
bool DualCell::press(int x, int y) {
    const cells::KnobHit hit = cells::knobAt(x, y, 2);
    if (hit.knob == cells::Knob::None) return false;
    const Side side = hit.side == 0 ? Side::Diesel : Side::Wind;
    if (block_.autoControl) {
        dialogs_.information(cells::texts::kSwitchToManualFirst);
    } else if (starterOn(side)) {
        // A knife switch is interlocked with its own starter only.
        dialogs_.warning(cells::texts::starterFirst(feeder(side).starter));
    } else {
        // The lower knob closes the switch and the other opens it, so pressing the same knob twice
        // changes nothing.
        switchField(side) = hit.knob == cells::Knob::Lower;
    }
    return true;
}

void DualCell::starterButton(Side side, bool on) {
    if (block_.autoControl) {
        dialogs_.information(cells::texts::kSwitchToManualFirst);
        return;
    }
    // Only switching on is checked against the other side. With the diesel starter on, a request
    // for wind on raises the error naming the diesel starter and changes nothing; wind off goes
    // through.
    if (on && starterOn(other(side))) {
        // Both on would join the diesel bus and the wind bus.
        dialogs_.error(cells::texts::shortCircuit(feeder(other(side)).starter));
        return;
    }
    starterField(side) = on;
}

void DualCell::modeButton(bool manual) {
    setControlMode(state_, number(), manual);
}

cells::Meters DualCell::meters() const {
    if (!cells::pathOn(block_)) return cells::noReading();
    const Group group = *wiring_.group;
    if (group == Group::Line2Const) {
        return {cells::kVolts,
                cells::currentFromPower(state_.art1per1State.line2ConstLoad, separator_)};
    }
    // At zero current the voltage shows no reading even though the path is on, while the current
    // is still written out.
    const double current = wiring::circuit(state_, group).liveCurrent;
    return {current != 0 ? cells::kVolts : cells::kNoReading,
            cells::cutToFive(current, separator_)};
}

std::string DualCell::modeLine() const {
    return block_.manualControl ? "Включено ручное управление"
                                : "Включено автоматическое управление";
}

}  // namespace zaryanka
