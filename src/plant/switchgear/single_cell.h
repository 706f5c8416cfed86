// The single-starter switchgear cells 1, 2, 3, 7 and 8: one feeder of knife switch, fuse set
// and magnetic starter, under automatic or manual control. What a press does, what the
// meters read and what the cell shows, decided on the cell's block; the window only draws it.
#pragma once

#include <string>

#include "common/dialogs.h"
#include "plant/project_state.h"
#include "plant/switchgear/cell_rules.h"
#include "plant/wiring.h"

namespace zaryanka {

// What differs between the five windows besides their wiring.
struct SingleCellInstance {
    int cell;
    const char* className;  // Tjch1, ...
    const char* unit;       // Unit20, ...
    const char* caption;    // "Ячейка №1", the window's title and Label1
};
const SingleCellInstance& singleCellInstance(int cellNumber);

class SingleCell : public cells::ControlledCell {
public:
    SingleCell(ProjectState& state, Dialogs& dialogs, int cellNumber, char decimalSeparator);

    int number() const { return wiring_.number; }
    const wiring::CellWiring& wiring() const { return wiring_; }
    CellState& block() const { return block_; }
    int knifeSwitch() const { return wiring_.mainSide.knifeSwitch; }
    int starter() const { return wiring_.mainSide.starter; }
    // Cell 8 shows its switches but none of its controls acts; the distribution device
    // calculation and the example project alone switch it.
    bool inert() const { return wiring_.role == wiring::CellRole::Charging; }
    bool runsTurbineRule() const;

    // FormShow: the turbine cells mark themselves shown (their power rule runs while they
    // are), then the rule runs once.
    void show() override;
    // FormClose.
    void close() override;
    // Every 100 ms, on the program's tick: the turbine rule while the window is open.
    void tick() override;

    // The hand cursor over a knob.
    bool overKnob(int x, int y) const override;
    // FormMouseDown; true when the press was on a knob.
    bool press(int x, int y) override;
    // Shape3 (on) and Shape4 (off).
    void starterButton(bool on);
    // Shape7 (automatic) and Shape8 (manual).
    void modeButton(bool manual) override;

    cells::Meters meters() const;
    std::string modeLine() const override;

private:
    void turbineRule();

    ProjectState& state_;
    Dialogs& dialogs_;
    const wiring::CellWiring& wiring_;
    CellState& block_;
    char separator_;
};

}  // namespace zaryanka
