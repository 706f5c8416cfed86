// The consumers' input cells: two knife switches at the building that connect the consumer
// to its line's f=const and f=var circuits. No control mode, no interlock, no message: an
// input switch can always be thrown. The balance counts a load only while its switch is on;
// the consumer window derives its status lines and entry boxes from the same fields.
#pragma once

#include <string>

#include "plant/project_state.h"
#include "plant/switchgear/cell_rules.h"
#include "plant/wiring.h"

namespace zaryanka {

struct InputCellInstance {
    Consumer consumer;
    const char* className;  // TJchSex, ...
    const char* unit;       // sexjch, ...
    const char* caption;    // the window's title
};
const InputCellInstance& inputCellInstance(Consumer consumer);

class InputCell : public cells::CellLogic {
public:
    InputCell(ProjectState& state, Consumer consumer, char decimalSeparator);

    Consumer consumer() const { return wiring_.consumer; }
    InputCellState& block() const { return block_; }
    const wiring::ConsumerInput& input(CircuitKind kind) const;
    bool on(CircuitKind kind) const;
    // The two-starter cell that feeds the consumer's circuit of this kind.
    const wiring::GroupWiring& feedingGroup(CircuitKind kind) const;

    void close() override;
    bool overKnob(int x, int y) const override;
    // FormMouseDown; true when the press was on a knob. The left handle is the f=const switch.
    bool press(int x, int y) override;

    // The side's meters: the consumer's own load current while its switch is on and the
    // feeding cell has a path on.
    cells::Meters meters(CircuitKind kind) const;

private:
    bool& field(CircuitKind kind) const;

    ProjectState& state_;
    const wiring::InputCellWiring& wiring_;
    InputCellState& block_;
    char separator_;
};

}  // namespace zaryanka
