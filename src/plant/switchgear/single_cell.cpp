#include "plant/switchgear/single_cell.h"

#include "plant/control_mode.h"
#include "plant/power_balance.h"

namespace zaryanka {

namespace {

const SingleCellInstance kInstances[] = {
    {1, "Tjch1", "Unit20", "Ячейка №1"}, {2, "Tjch2", "Unit21", "Ячейка №2"},
    {3, "Tjch3", "Unit22", "Ячейка №3"}, {7, "Tjch7", "Unit19", "Ячейка №7"},
    {8, "Tjch8", "Unit23", "Ячейка №8"},
};

constexpr double kOverloadFactor = 1.5;

}  // namespace

const SingleCellInstance& singleCellInstance(int cellNumber) {
    for (const SingleCellInstance& i : kInstances) {
        if (i.cell == cellNumber) return i;
    }
    return kInstances[0];
}

SingleCell::SingleCell(ProjectState& state, Dialogs& dialogs, int cellNumber, char decimalSeparator)
    : state_(state),
      dialogs_(dialogs),
      wiring_(wiring::cell(cellNumber)),
      block_(*wiring::singleCell(state, cellNumber)),
      separator_(decimalSeparator) {}

bool SingleCell::runsTurbineRule() const {
    return wiring_.role == wiring::CellRole::Turbine1 || wiring_.role == wiring::CellRole::Turbine2;
}

void SingleCell::show() {
    if (runsTurbineRule()) block_.recalcPending = 2;
    turbineRule();
}

void SingleCell::close() {
    block_.recalcPending = 1;
}

void SingleCell::tick() {
    turbineRule();
}

// The turbine's output at the wind speed last set by either slider, and its overload
// protection, while the cell is shown and its starter is on. The speed is the one the
// background run uses too: with two different speeds the rule and the run would switch the
// starter off and on again in turn.
void SingleCell::turbineRule() {
    if (!runsTurbineRule() || block_.recalcPending != 2 || !block_.starterOn) return;
    Art1per1State& a = state_.art1per1State;
    const bool first = wiring_.role == wiring::CellRole::Turbine1;
    const WindTurbineState& turbine =
        first ? state_.Unit12State : static_cast<const WindTurbineState&>(state_.Unit13State);
    double& power = first ? a.turbine1Power : a.turbine2Power;
    double& startPower = first ? a.turbine1StartPower : a.turbine2StartPower;
    int& tripped = first ? a.turbine1Tripped : a.turbine2Tripped;
    power = computeTurbineOutput(turbine, block_, a.lastSetWindSpeed, startPower);
    if (kOverloadFactor * turbine.ratedPower >= power) {
        tripped = 0;
        return;
    }
    tripped = 1;
    power = 0;
    // Off before the box: the ticks that come while it is open find the starter off and
    // raise no second box.
    block_.starterOn = false;
    if (block_.manualControl) dialogs_.warning(balance_messages::turbineOverload(number()));
}

bool SingleCell::overKnob(int x, int y) const {
    return !inert() && cells::knobAt(x, y, 1).knob != cells::Knob::None;
}

bool SingleCell::press(int x, int y) {
    if (inert()) return false;
    const cells::KnobHit hit = cells::knobAt(x, y, 1);
    if (hit.knob == cells::Knob::None) return false;
    if (block_.autoControl) {
        dialogs_.information(cells::texts::kSwitchToManualFirst);
    } else if (block_.starterOn) {
        dialogs_.warning(cells::texts::starterFirst(starter()));
    } else {
        block_.switchOn = hit.knob == cells::Knob::Lower;
    }
    return true;
}

void SingleCell::starterButton(bool on) {
    if (inert()) return;
    if (block_.autoControl) {
        dialogs_.information(cells::texts::kSwitchToManualFirst);
        return;
    }
    block_.starterOn = on;
    if (on) turbineRule();
}

void SingleCell::modeButton(bool manual) {
    if (inert()) return;
    setControlMode(state_, number(), manual);
}

cells::Meters SingleCell::meters() const {
    const Art1per1State& a = state_.art1per1State;
    const bool bothOn = block_.switchOn && block_.starterOn;
    if (!bothOn) return cells::noReading();
    switch (wiring_.role) {
        case wiring::CellRole::Turbine1:
        case wiring::CellRole::Turbine2: {
            const double power =
                wiring_.role == wiring::CellRole::Turbine1 ? a.turbine1Power : a.turbine2Power;
            return {power > 0 ? cells::kVolts : cells::kNoReading,
                    cells::currentFromPower(power, separator_)};
        }
        case wiring::CellRole::Diesel:
            if (a.dieselCurrent <= 0) return cells::noReading();
            return {cells::kVolts, cells::cutToFive(a.dieselCurrent, separator_)};
        case wiring::CellRole::Group:
            return {cells::kVolts, cells::currentFromPower(a.line2VarLoad, separator_)};
        case wiring::CellRole::Charging:
            break;
    }
    // Nothing measures the charging station's feeder.
    return cells::noReading();
}

std::string SingleCell::modeLine() const {
    if (block_.manualControl) return "Включено ручное";
    // The start caption ends with a blank; the mode button writes it without.
    return block_.modeSwitched ? "Включено автоматическое" : "Включено автоматическое ";
}

}  // namespace zaryanka
