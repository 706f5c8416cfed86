/*
 * Works out from the switch state which marks of the plan and of the distribution device are to be
 * shown, pairing each label name from the wiring tables with a flag that is true when the mark
 * applies. Nothing is stored here: each call reads the project state afresh. The per-cell
 * functions give the marks belonging to one cell, and the functions for all marks join them in
 * table order. The switch positions can also be packed into one bit set.
 */
#include "plant/switch_marks.h"

namespace zaryanka::marks {

namespace {

// The group one of the consumer's circuits belongs to.
const wiring::GroupWiring& groupOf(Consumer consumer, CircuitKind kind) {
    for (const wiring::GroupWiring& g : wiring::groups()) {
        if (g.kind != kind) continue;
        for (const wiring::ConsumerInput& input : g.consumers) {
            if (input.consumer == consumer) return g;
        }
    }
    return wiring::groups().front();  // every consumer has both circuits; not reached
}

const wiring::ConsumerInput& inputOf(Consumer consumer, CircuitKind kind) {
    const wiring::InputCellWiring& c = wiring::inputCell(consumer);
    // Dereferenced unchecked, so the wiring must give every input cell both a const and a var
    // input.
    return kind == CircuitKind::Const ? *c.constInput : *c.varInput;
}

}  // namespace

// A consumer counts as cut off if either its own input is off or its group has no knife switch on.
// With the input on, a single closed knife switch is enough to clear the mark.
bool consumerPlanMark(const ProjectState& state, Consumer consumer, CircuitKind kind) {
    return !wiring::inputOn(state, consumer, kind) ||
           !wiring::anyKnifeSwitchOn(state, groupOf(consumer, kind).group);
}

std::vector<Mark> cellPlanMarks(const ProjectState& state, int cellNumber) {
    const wiring::CellWiring& c = wiring::cell(cellNumber);
    std::vector<Mark> marks;
    if (!c.planSwitchMark.empty()) {
        const CellState* block = wiring::singleCell(state, cellNumber);
        // A cell without a single-cell state gets its mark with the flag false, so the mark is
        // cleared rather than left out.
        marks.push_back({c.planSwitchMark, block != nullptr && !block->switchOn});
    }
    // A knife switch affects the whole group, so the group's mark and those of all its consumers
    // are returned along with the cell's own.
    if (c.group) {
        const wiring::GroupWiring& g = wiring::group(*c.group);
        if (!g.planSwitchMark.empty()) {
            marks.push_back({g.planSwitchMark, !wiring::anyKnifeSwitchOn(state, g.group)});
        }
        for (const wiring::ConsumerInput& input : g.consumers) {
            marks.push_back({input.planMark, consumerPlanMark(state, input.consumer, g.kind)});
        }
    }
    return marks;
}

std::vector<Mark> cellDistributionMarks(const ProjectState& state, int cellNumber) {
    const wiring::CellWiring& c = wiring::cell(cellNumber);
    if (c.role == wiring::CellRole::Charging) return {};
    if (const DualCellState* d = wiring::dualCellByNumber(state, cellNumber)) {
        return {{c.dieselSide->distributionSwitchMark, !d->dieselSwitchOn},
                {c.mainSide.distributionSwitchMark, !d->windSwitchOn}};
    }
    // Past the charging and dual cells, every remaining cell must have a single-cell state, as the
    // pointer is used unchecked.
    const CellState* s = wiring::singleCell(state, cellNumber);
    return {{c.mainSide.distributionSwitchMark, !s->switchOn}};
}

std::vector<Mark> inputCellPlanMarks(const ProjectState& state, Consumer consumer) {
    std::vector<Mark> marks;
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        marks.push_back(
            {inputOf(consumer, kind).planMark, consumerPlanMark(state, consumer, kind)});
    }
    return marks;
}

std::vector<Mark> inputCellDistributionMarks(const ProjectState& state, Consumer consumer) {
    std::vector<Mark> marks;
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        // Only the input switch counts here: with the input on and the group's knife switches all
        // off, this mark is hidden while the plan's mark shows.
        marks.push_back(
            {inputOf(consumer, kind).distributionMark, !wiring::inputOn(state, consumer, kind)});
    }
    return marks;
}

std::vector<Mark> allPlanMarks(const ProjectState& state) {
    std::vector<Mark> marks;
    // Cells that share a group repeat its marks, with equal flags since all are read from the same
    // state.
    for (const wiring::CellWiring& c : wiring::cells()) {
        for (const Mark& m : cellPlanMarks(state, c.number)) marks.push_back(m);
    }
    return marks;
}

std::vector<Mark> allDistributionSwitchMarks(const ProjectState& state) {
    std::vector<Mark> marks;
    for (const wiring::CellWiring& c : wiring::cells()) {
        for (const Mark& m : cellDistributionMarks(state, c.number)) marks.push_back(m);
    }
    for (const wiring::InputCellWiring& c : wiring::inputCells()) {
        for (const Mark& m : inputCellDistributionMarks(state, c.consumer)) marks.push_back(m);
    }
    return marks;
}

bool groupCaptionLit(const ProjectState& state, Group group) {
    return wiring::anyKnifeSwitchOn(state, group);
}

SwitchPositions switchPositions(const ProjectState& state) {
    SwitchPositions p;
    int bit = 0;
    const auto add = [&](bool on) {
        // The one is widened to 64 bits before the shift, so positions above 31 work; the tables
        // must not yield more than 64 switches.
        if (on) p.bits |= std::uint64_t{1} << bit;
        // Counted for switches that are off too, which ties each switch to a fixed bit: on, off,
        // on gives 1 + 4 = 5.
        ++bit;
    };
    for (const wiring::CellWiring& c : wiring::cells()) {
        if (const DualCellState* d = wiring::dualCellByNumber(state, c.number)) {
            add(d->dieselSwitchOn);
            add(d->windSwitchOn);
        } else if (const CellState* s = wiring::singleCell(state, c.number)) {
            add(s->switchOn);
        }
    }
    for (const wiring::InputCellWiring& c : wiring::inputCells()) {
        add(wiring::inputOn(state, c.consumer, CircuitKind::Const));
        add(wiring::inputOn(state, c.consumer, CircuitKind::Var));
    }
    return p;
}

}  // namespace zaryanka::marks
