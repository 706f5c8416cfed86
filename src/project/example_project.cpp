/*
 * Holds the worked example as constant tables and writes it, or its reset, straight into the
 * project state. The accessors hand out spans over static data, while the write functions find
 * their cells, circuits and fuse sets through the wiring tables. Order matters in one chain:
 * writeCircuit stores a design current taken from the group loads, so the consumer blocks must be
 * filled before it, and writeLoopImpedances needs the lengths and wire figures that writeCircuit
 * leaves. The functions keep no state of their own, so a call can be repeated.
 */
#include "project/example_project.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "plant/control_mode.h"
#include "plant/protection/fuse_catalog.h"
#include "plant/protection/fuse_selection.h"
#include "plant/protection/line_design.h"
#include "plant/protection/wire_table.h"

namespace zaryanka::example {

// Every comma is replaced, not just a decimal one, so this suits number texts: "0,265" with a
// point becomes "0.265". Cyrillic text passes unharmed, since a comma byte never occurs inside a
// multi-byte UTF-8 character.
std::string localised(std::string_view text, char decimalSeparator) {
    std::string out(text);
    std::replace(out.begin(), out.end(), ',', decimalSeparator);
    return out;
}

namespace {

constexpr ResidentialText kResidential[] = {
    {ResidentialEntry::HouseConst, "2"},     {ResidentialEntry::HouseCount, "27"},
    {ResidentialEntry::AdminBuilding, "10"}, {ResidentialEntry::HouseVar, "2"},
    {ResidentialEntry::StreetLighting, "6"},
};

constexpr RowText kWorkshopConst[] = {{"1,01", "2"}, {"0,6", "2"}, {"0,32", "1"},
                                      {"0,42", "1"}, {"6,3", "1"}, {"3,51", "2"}};
constexpr RowText kWorkshopVar[] = {{"2,57", "4"}, {"2,06", "1"}};
constexpr RowText kGarageConst[] = {
    {"1,38", "2"}, {"0,63", "2"}, {"3,00", "1"}, {"8,2", "1"}, {"8,83", "1"}};
constexpr RowText kGarageVar[] = {{"2,58", "3"}, {"1,55", "1"}};
constexpr RowText kGreenhouseConst[] = {{"0,36", "60"}, {"1,4", "4"}, {"1,2", "1"}, {"0,4", "2"}};
constexpr RowText kGreenhouseVar[] = {{"8,5", "1"}, {"0,12", "20"}};

const EquipmentTexts kEquipment[] = {
    {Consumer::Workshop, kWorkshopConst, kWorkshopVar},
    {Consumer::Garage, kGarageConst, kGarageVar},
    {Consumer::Greenhouse, kGreenhouseConst, kGreenhouseVar},
};

constexpr FarmTexts kFarms[] = {{Consumer::Poultry, "5", "8"}, {Consumer::Livestock, "7", "10"}};

using C = TurbineControl;
constexpr TurbineText kTurbine[] = {
    {C::Edit2, "150"},       {C::Edit3, "27"},    {C::Edit4, "3"},      {C::Edit5, "36"},
    {C::Edit6, ""},          {C::Edit7, "4"},     {C::Edit8, "12"},     {C::Edit9, "25"},
    {C::Edit10, "400"},      {C::Edit11, "50"},   {C::Edit12, "583"},   {C::Edit13, "30"},
    {C::Edit14, "синхрон."}, {C::Edit15, "есть"}, {C::Edit17, "0,265"},
};

// Both wire entries must be valid in the wire table, because writeCircuit dereferences what wireAt
// returns.
constexpr CircuitRow kCircuits[] = {
    {1, CircuitKind::Const, "200", "1", 4, 2, ""}, {1, CircuitKind::Var, "200", "1", 2, 1, ""},
    {2, CircuitKind::Const, "300", "1", 2, 1, ""}, {2, CircuitKind::Var, "300", "1", 2, 1, "0"},
    {3, CircuitKind::Const, "400", "1", 1, 1, ""}, {3, CircuitKind::Var, "400", "1", 2, 1, "0"},
};

// Each link current has to be among the links of the type at typeEntry, or linkEntry answers -1
// for the row.
constexpr FuseRow kFuses[] = {
    {"Pr4i5", 250, 200, 7}, {"Pr6i7", 100, 80, 6},  {"Pr8i9", 250, 200, 7},
    {"Pr10", 250, 200, 7},  {"Pr18i19", 60, 45, 5}, {"Pr20i21", 60, 60, 5},
};

}  // namespace

// The flag is flipped first and the answer read from its new value. From 0 it becomes 1, so the
// example is to be loaded and the caption offers the reset; any other value goes to 0.
Toggle toggle(Art1per1State& a) {
    a.exampleLoaded = a.exampleLoaded == 0 ? 1 : 0;
    return a.exampleLoaded == 1 ? Toggle{true, "Обнуление"} : Toggle{false, "Пр.проекта"};
}

std::span<const ResidentialText> residentialTexts() {
    return kResidential;
}
std::span<const EquipmentTexts> equipmentTexts() {
    return kEquipment;
}
std::span<const FarmTexts> farmTexts() {
    return kFarms;
}
std::span<const TurbineText> turbineTexts() {
    return kTurbine;
}
std::span<const CircuitRow> circuits() {
    return kCircuits;
}
std::span<const FuseRow> fuses() {
    return kFuses;
}

// Gives the position in the type's own list, counted from 0. The answer -1 covers both an unknown
// type and a link current the type does not have.
int linkEntry(const FuseRow& row) {
    const fuses::FuseType* type = fuses::typeAt(row.typeEntry);
    if (type == nullptr) return -1;
    const auto& links = type->links;
    const auto it = std::find(links.begin(), links.end(), row.linkCurrent);
    return it == links.end() ? -1 : static_cast<int>(it - links.begin());
}

void writeSwitchgear(ProjectState& state) {
    for (const wiring::CellWiring& cell : wiring::cells()) {
        // The mode is set before the switches and starters, so the values written below stand
        // whatever the mode change does to them.
        setControlMode(state, cell.number, false);
        if (CellState* single = wiring::singleCell(state, cell.number)) {
            single->switchOn = true;
            single->starterOn = false;
        } else if (DualCellState* dual = wiring::dualCellByNumber(state, cell.number)) {
            dual->dieselSwitchOn = dual->windSwitchOn = true;
            dual->dieselStarterOn = dual->windStarterOn = false;
        }
    }
    for (const wiring::InputCellWiring& input : wiring::inputCells()) {
        InputCellState& s = wiring::inputCellState(state, input.consumer);
        s.constInputOn = s.varInputOn = true;
    }
}

// Any turbine number other than 1 means the second one. The switch positions do not depend on
// loaded; just the selection and the rated power do.
void writeTurbine(ProjectState& state, int turbine, bool loaded) {
    // The casts give both branches of the conditional the same type, so one reference can serve
    // either turbine.
    WindTurbineState& t = turbine == 1 ? static_cast<WindTurbineState&>(state.Unit12State)
                                       : static_cast<WindTurbineState&>(state.Unit13State);
    t.notSelected = !loaded;
    t.ratedPower = loaded ? kTurbineRatedPower : 0;
    for (const wiring::CellWiring& cell : wiring::cells()) {
        const wiring::CellRole role =
            turbine == 1 ? wiring::CellRole::Turbine1 : wiring::CellRole::Turbine2;
        if (cell.role != role) continue;
        // Relies on a cell with a turbine role being a single cell, as the pointer is used
        // directly.
        CellState* c = wiring::singleCell(state, cell.number);
        c->switchOn = true;
        c->starterOn = false;
    }
}

void writeDiesel(ProjectState& state, bool loaded) {
    state.Unit14State.notSelected = !loaded;
    state.Unit14State.ratedPower = loaded ? kDieselRatedPower : 0;
    for (const wiring::CellWiring& cell : wiring::cells()) {
        if (cell.role != wiring::CellRole::Diesel) continue;
        CellState* c = wiring::singleCell(state, cell.number);
        c->switchOn = true;
        c->starterOn = false;
    }
}

// I = P·1000 / (√3·cosφ·380), with the load in kW: 100 kW at cosφ = 1 gives about 151,9 A. A zero
// cosφ answers 0 instead of dividing by zero.
double designCurrent(const ProjectState& state, Group group) {
    const wiring::GroupWiring& g = wiring::group(group);
    const LineCircuitState& c = wiring::circuit(state, group);
    if (c.cosPhi == 0) return 0;
    const double load = lineInstance(g.line).designLoad(state, g.kind);
    return load * 1000 / (std::numbers::sqrt3 * c.cosPhi * 380);
}

void writeCircuit(ProjectState& state, const CircuitRow& row, bool loaded) {
    const Group group = wiring::groupOf(row.line, row.kind);
    LineCircuitState& c = wiring::circuit(state, group);
    // Set before either branch, since designCurrent at the end divides by it. It agrees with
    // cosPhiText, which is "1" in each row.
    c.cosPhi = 1.0;
    // The reset leaves the reactances, neutralR0 and designCurrent as they were. The loop
    // impedance still comes out as 0, because the length is 0; the design current is renewed by
    // writeDesignCurrents.
    if (!loaded) {
        c.lineLength = 0;
        c.phaseSection = c.neutralSection = c.permissibleCurrent = 0;
        c.phaseR0 = 0;
        // A circuit the student had removed is not selected either after the reset.
        c.circuitStatus = CircuitStatus::NotSelected;
        return;
    }
    c.circuitStatus = CircuitStatus::On;
    c.lineLength = std::atoi(row.lengthText);
    const wires::Wire* phase = wires::wireAt(row.phaseEntry);
    const wires::Wire* neutral = wires::wireAt(row.neutralEntry);
    c.phaseSection = phase->section;
    c.permissibleCurrent = phase->permissibleCurrent;
    c.phaseR0 = phase->r0;
    c.phaseX0 = phase->x0;
    c.neutralSection = neutral->section;
    c.neutralR0 = neutral->r0;
    c.neutralX0 = neutral->x0;
    c.designCurrent = designCurrent(state, group);
}

// Needed again whenever group loads change after the circuits were written, since the stored
// currents do not follow the loads.
void writeDesignCurrents(ProjectState& state) {
    for (const wiring::GroupWiring& g : wiring::groups()) {
        wiring::circuit(state, g.group).designCurrent = designCurrent(state, g.group);
    }
}

// The fault loop runs out through the phase wire and back through the neutral, so their figures
// per kilometre add up. With sums of 1,5 and 2,0 Ohm/km, 200 m gives r = 0,3 and x = 0,4, hence
// 0,5 Ohm.
double loopImpedance(const LineCircuitState& c) {
    const double length = c.lineLength / 1000.0;
    const double r = (c.phaseR0 + c.neutralR0) * length;
    const double x = (c.phaseX0 + c.neutralX0) * length;
    return std::sqrt(r * r + x * x);
}

FuseSetState& fuseSetOf(ProjectState& state, std::string_view window) {
    return wiring::fuseSet(state, groupOfFuseWindow(window).group);
}

// Call it after the circuits are written: a circuit whose length is still 0 gets an impedance of
// 0.
void writeLoopImpedances(ProjectState& state) {
    for (const FuseRow& row : kFuses) {
        fuseSetOf(state, row.window).loopImpedance =
            loopImpedance(wiring::circuit(state, groupOfFuseWindow(row.window).group));
    }
}

// The chosen currents and the loop impedance stay untouched.
void forgetSteps(ProjectState& state) {
    for (const FuseRow& row : kFuses) {
        FuseSetState& f = fuseSetOf(state, row.window);
        f.linksExhausted = false;
        f.lastSteppedDownRating = f.lastSteppedDownLink = 0;
    }
}

// Loading writes the two currents and leaves selected and linkValues alone; the reset clears those
// too.
void writeFuse(ProjectState& state, const FuseRow& row, bool loaded) {
    FuseSetState& f = fuseSetOf(state, row.window);
    f.ratedCurrent = loaded ? row.ratedCurrent : 0;
    f.linkCurrent = loaded ? row.linkCurrent : 0;
    if (!loaded) {
        f.selected = false;
        f.linkValues = {};
    }
}

}  // namespace zaryanka::example
