// The two-starter switchgear cells 4, 5, 6, 9 and 10: one line circuit fed from the diesel
// bus or from the wind bus. Each starter goes on only while the other is off, so the two buses
// are never joined; switching off is never refused.
#pragma once

#include <span>
#include <string>

#include "common/dialogs.h"
#include "plant/project_state.h"
#include "plant/switchgear/cell_rules.h"
#include "plant/wiring.h"

namespace zaryanka {

enum class Side { Diesel, Wind };

struct DualCellInstance {
    int cell;
    const char* className;  // Tjch4, ...
    const char* unit;       // Unit10, ...
    const char* caption;    // "Ячейка №4", the window's title and Label1
};
std::span<const DualCellInstance> dualCellInstances();
const DualCellInstance& dualCellInstance(int cellNumber);

class DualCell : public cells::ControlledCell {
public:
    DualCell(ProjectState& state, Dialogs& dialogs, int cellNumber, char decimalSeparator);

    int number() const { return wiring_.number; }
    const wiring::CellWiring& wiring() const { return wiring_; }
    DualCellState& block() const { return block_; }
    const wiring::Feeder& feeder(Side side) const;
    bool switchOn(Side side) const;
    bool starterOn(Side side) const;

    void close() override;

    bool overKnob(int x, int y) const override;
    // FormMouseDown; true when the press was on one of the four knobs.
    bool press(int x, int y) override;
    // Shape3/Shape4 (diesel side), Shape5/Shape6 (wind side).
    void starterButton(Side side, bool on);
    void modeButton(bool manual) override;

    cells::Meters meters() const;
    std::string modeLine() const override;

private:
    bool& switchField(Side side) const;
    bool& starterField(Side side) const;

    ProjectState& state_;
    Dialogs& dialogs_;
    const wiring::CellWiring& wiring_;
    DualCellState& block_;
    char separator_;
};

}  // namespace zaryanka
