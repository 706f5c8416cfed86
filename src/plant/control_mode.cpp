/*
 * Reads and writes the control mode of a cell given by number, whichever of the two cell types it
 * has. Each lookup tries the single-starter cells first and then the dual ones. A number that fits
 * neither is ignored on writing and reads as automatic.
 */
#include "plant/control_mode.h"

#include "plant/wiring.h"

namespace zaryanka {

namespace {

// The two cell types are reached through different lookups, so the callback gets references to the
// three flags and one body serves both.
template <class F>
void withCell(ProjectState& state, int cellNumber, F&& f) {
    if (CellState* c = wiring::singleCell(state, cellNumber)) {
        f(c->autoControl, c->manualControl, c->modeSwitched);
    } else if (DualCellState* d = wiring::dualCellByNumber(state, cellNumber)) {
        f(d->autoControl, d->manualControl, d->modeSwitched);
    }
}

}  // namespace

void setControlMode(ProjectState& state, int cellNumber, bool manual) {
    withCell(state, cellNumber, [manual](bool& autoControl, bool& manualControl, bool& switched) {
        autoControl = !manual;
        manualControl = manual;
        // Set even when the mode stays the same, and never cleared here. Callers that want to keep
        // the start caption must skip a call that changes nothing.
        switched = true;
    });
}

bool isManual(const ProjectState& state, int cellNumber) {
    if (const CellState* c = wiring::singleCell(state, cellNumber)) return c->manualControl;
    if (const DualCellState* d = wiring::dualCellByNumber(state, cellNumber)) {
        return d->manualControl;
    }
    return false;
}

ModeMark modeMark(const ProjectState& state, int cellNumber) {
    bool switched = false;
    if (const CellState* c = wiring::singleCell(state, cellNumber)) switched = c->modeSwitched;
    if (const DualCellState* d = wiring::dualCellByNumber(state, cellNumber)) {
        switched = d->modeSwitched;
    }
    // Manual control wins whatever the switched flag says. The flag matters only for the automatic
    // caption: a cell set to manual and back shows "авт.упр" without the final dot.
    if (isManual(state, cellNumber)) return {"руч.упр", palette::lime};
    return {switched ? "авт.упр" : "авт.упр.", palette::red};
}

}  // namespace zaryanka
