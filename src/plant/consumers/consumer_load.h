// What every consumer window shares: the two load groups, the switched-on total by the
// input switches, the power texts, and what a close does to the line that feeds it.
#pragma once

#include <string>

#include "plant/display_rules.h"  // powerText
#include "plant/project_state.h"

namespace zaryanka {

// f=const (constant frequency) or f=var (the wind turbines' variable frequency).
enum class LoadGroup { Const, Var };

// The two group loads of a consumer at one moment, compared exactly.
struct GroupLoads {
    double constLoad = 0;
    double varLoad = 0;
    bool operator==(const GroupLoads&) const = default;
};

// The consumer's power that its input switches let through.
double switchedOnTotal(double constLoad, double varLoad, bool constInputOn, bool varInputOn);

// "Включено" or "Отключено" for an input switch.
const char* inputStateText(bool on);

// Whether the group's input switch is on.
bool inputOn(const InputCellState& input, LoadGroup group);

// The equipment-list and farm blocks keep their total and their loads at opening the same way.
template <class Block>
void recomputeSwitchedOnTotal(Block& block, const InputCellState& input) {
    block.totalLoad =
        switchedOnTotal(block.constLoad, block.varLoad, input.constInputOn, input.varInputOn);
}

template <class Block>
void rememberLoadsAtShow(Block& block) {
    block.constLoadAtShow = block.constLoad;
    block.varLoadAtShow = block.varLoad;
}

// The line that feeds a consumer and the two fuse sets that protect its circuits.
struct FeedingLine {
    FuseSetState& constFuses;
    FuseSetState& varFuses;
    LineState& line;
};
// The feeding line of a line number, from the plant's wiring.
FeedingLine feedingLine(ProjectState& state, int lineNumber);

// A consumer window closes: the balance is asked for, and if a group load differs from the
// one at opening the line has to be recomputed with the new loads, so its fuse sets forget
// their automatic step-down and the line is put into its silent refresh. Returns whether
// the line window must now be shown for that refresh.
bool closeConsumerWindow(int& recalcPending, GroupLoads now, GroupLoads atShow,
                         FeedingLine feeding);

}  // namespace zaryanka
