/*
 * Lets the operator throw a consumer's two input switches and works out what the meters beside
 * them show. The switch positions are fields of the project state reached by reference, so a press
 * takes effect there at once. The readings also depend on the cell upstream, which is found
 * through the group whose consumer list holds this input.
 */
#include "plant/switchgear/input_cell.h"

namespace zaryanka {

namespace {

const InputCellInstance kInstances[] = {
    {Consumer::Workshop, "TJchSex", "sexjch", "Ячейка ввода в цеху"},
    {Consumer::Garage, "TjchGar", "garjch", "Ячейка ввода в гараже"},
    {Consumer::Greenhouse, "TjchTep", "tepjch", "Ячейка ввода в тепличный комплекс"},
    {Consumer::Poultry, "TJchPti", "Ptijch", "Ячейка ввода в птичнике"},
    {Consumer::Livestock, "TjchHor", "Horjch", "Ячейка ввода в животноводческом комплексе"},
};

}  // namespace

// The enum value is the row index, so the table must keep the order of Consumer.
const InputCellInstance& inputCellInstance(Consumer consumer) {
    return kInstances[static_cast<int>(consumer)];
}

InputCell::InputCell(ProjectState& state, Consumer consumer, char decimalSeparator)
    : state_(state),
      wiring_(wiring::inputCell(consumer)),
      block_(wiring::inputCellState(state, consumer)),
      separator_(decimalSeparator) {}

const wiring::ConsumerInput& InputCell::input(CircuitKind kind) const {
    return kind == CircuitKind::Const ? *wiring_.constInput : *wiring_.varInput;
}

bool& InputCell::field(CircuitKind kind) const {
    return kind == CircuitKind::Const ? block_.constInputOn : block_.varInputOn;
}

bool InputCell::on(CircuitKind kind) const {
    return field(kind);
}

const wiring::GroupWiring& InputCell::feedingGroup(CircuitKind kind) const {
    for (const wiring::GroupWiring& g : wiring::groups()) {
        if (g.kind != kind) continue;
        for (const wiring::ConsumerInput& c : g.consumers) {
            // Inputs are matched by address and not by content: the input cell's pointers must
            // point into the groups' own consumer lists, and a copied entry would never match.
            if (&c == &input(kind)) return g;
        }
    }
    return wiring::groups().front();  // every input is in a group's list
}

void InputCell::close() {
    block_.recalcPending = 1;
}

bool InputCell::overKnob(int x, int y) const {
    return cells::knobAt(x, y, 2).knob != cells::Knob::None;
}

bool InputCell::press(int x, int y) {
    const cells::KnobHit hit = cells::knobAt(x, y, 2);
    if (hit.knob == cells::Knob::None) return false;
    // The lower knob switches on and the other off, whatever the position was before.
    field(hit.side == 0 ? CircuitKind::Const : CircuitKind::Var) = hit.knob == cells::Knob::Lower;
    return true;
}

cells::Meters InputCell::meters(CircuitKind kind) const {
    const DualCellState* feeding = wiring::dualCell(state_, feedingGroup(kind).group);
    // Three conditions give no reading: the input is off, the feeding group has no two-starter
    // cell, or that cell has no path on. The null test must precede pathOn, which gets the
    // dereferenced block.
    if (!on(kind) || feeding == nullptr || !cells::pathOn(*feeding)) return cells::noReading();
    return {cells::kVolts,
            cells::currentFromPower(wiring::consumerLoad(state_.art1per1State, consumer(), kind),
                                    separator_)};
}

}  // namespace zaryanka
