/*
 * Works out how much of a consumer's load its input switches let through, and passes a changed
 * load on to the feeding line when a consumer window closes. feedingLine gathers references into
 * the project state and closeConsumerWindow writes through them, so its by-value parameter still
 * changes the real fuse sets and line.
 */
#include "plant/consumers/consumer_load.h"

#include "common/finite.h"
#include "plant/wiring.h"

#include "common/number_text.h"
#include "plant/consumers/consumer_messages.h"

namespace zaryanka {

double switchedOnTotal(double constLoad, double varLoad, bool constInputOn, bool varInputOn) {
    if (constInputOn && varInputOn) return finiteSum(constLoad, varLoad);
    if (constInputOn) return constLoad;
    if (varInputOn) return varLoad;
    return 0;
}

const char* inputStateText(bool on) {
    return on ? messages::kInputOn : messages::kInputOff;
}

bool inputOn(const InputCellState& input, LoadGroup group) {
    return group == LoadGroup::Const ? input.constInputOn : input.varInputOn;
}

FeedingLine feedingLine(ProjectState& state, int lineNumber) {
    return {wiring::fuseSet(state, wiring::groupOf(lineNumber, CircuitKind::Const)),
            wiring::fuseSet(state, wiring::groupOf(lineNumber, CircuitKind::Var)),
            wiring::line(state, lineNumber)};
}

bool closeConsumerWindow(int& recalcPending, GroupLoads now, GroupLoads atShow,
                         FeedingLine feeding) {
    // Set before the comparison, so closing with unchanged loads requests it too.
    recalcPending = recalc::kPending;
    if (now == atShow) return false;
    feeding.constFuses.lastSteppedDownRating = 0;
    feeding.varFuses.lastSteppedDownRating = 0;
    feeding.line.windowState = WindowState::SilentRefresh;
    return true;
}

}  // namespace zaryanka
