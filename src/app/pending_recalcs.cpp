/*
 * Turns the marks left in the project state into balance runs for two readers, the main balance
 * and the distribution. Each has a query that changes nothing and a consuming function that clears
 * one mark at a time and calls runBalance for it, so three marks mean three runs. The readers
 * share most marks, and whichever consumes first takes them from the other.
 */
#include "app/pending_recalcs.h"

#include <vector>

namespace zaryanka {

namespace {

// The order here is the order of the runs in consumeMainPending. The pointers lead into s, which
// must outlive the list.
std::vector<int*> mainFlags(ProjectState& s) {
    return {&s.Unit2State.recalcPending,     &s.Unit3State.recalcPending,
            &s.Unit4State.recalcPending,     &s.Unit5State.recalcPending,
            &s.Unit6State.recalcPending,     &s.Unit7State.recalcPending,
            &s.Unit8State.recalcPending,     &s.Unit11State.recalcPending,
            &s.Unit12State.recalcPending,    &s.Unit13State.recalcPending,
            &s.Unit14State.recalcPending,    &s.Unit15State.recalcPending,
            &s.aboutState.recalcPending,     &s.Unit20State.recalcPending,
            &s.Unit21State.recalcPending,    &s.Unit22State.recalcPending,
            &s.Unit10State.recalcPending,    &s.Unit17State.recalcPending,
            &s.Unit18State.recalcPending,    &s.Unit19State.recalcPending,
            &s.Unit23State.recalcPending,    &s.Jcheika9State.recalcPending,
            &s.Jcheika10State.recalcPending, &s.sexjchState.recalcPending,
            &s.garjchState.recalcPending,    &s.tepjchState.recalcPending,
            &s.PtijchState.recalcPending,    &s.HorjchState.recalcPending};
}

// Line and fuse windows signal with their window state. The fuse windows of line 3 are in
// neither list: their closing changes nothing the balance reads.
std::vector<WindowState*> mainWindowStates(ProjectState& s) {
    return {&s.liniay1State.windowState, &s.liniay2State.windowState, &s.liniay3State.windowState,
            &s.Pred4i5State.windowState, &s.Pred6i7State.windowState, &s.Pred8i9State.windowState,
            &s.Pred10State.windowState};
}

// This list and the next together hold the main flags without those of Unit7State, Unit8State and
// aboutState; Unit15State's is handled between the two.
std::vector<int*> distributionFlagsBefore(ProjectState& s) {
    return {
        &s.Unit2State.recalcPending,  &s.Unit3State.recalcPending,  &s.Unit4State.recalcPending,
        &s.Unit5State.recalcPending,  &s.Unit6State.recalcPending,  &s.Unit11State.recalcPending,
        &s.Unit12State.recalcPending, &s.Unit13State.recalcPending, &s.Unit14State.recalcPending};
}

std::vector<int*> distributionFlagsAfter(ProjectState& s) {
    return {&s.Unit20State.recalcPending,   &s.Unit21State.recalcPending,
            &s.Unit22State.recalcPending,   &s.Unit10State.recalcPending,
            &s.Unit17State.recalcPending,   &s.Unit18State.recalcPending,
            &s.Unit19State.recalcPending,   &s.Unit23State.recalcPending,
            &s.Jcheika9State.recalcPending, &s.Jcheika10State.recalcPending,
            &s.sexjchState.recalcPending,   &s.garjchState.recalcPending,
            &s.tepjchState.recalcPending,   &s.PtijchState.recalcPending,
            &s.HorjchState.recalcPending};
}

}  // namespace

bool hasMainPending(const ProjectState& state) {
    // The list builders hand out writable pointers for the consuming functions; the cast holds
    // good as long as this function just reads through them.
    auto& s = const_cast<ProjectState&>(state);
    for (int* flag : mainFlags(s)) {
        if (*flag == 1) return true;
    }
    for (WindowState* ws : mainWindowStates(s)) {
        if (*ws == WindowState::ClosedPendingRecalc) return true;
    }
    return false;
}

void consumeMainPending(ProjectState& state,
                        const std::function<void(bool fromDistribution)>& runBalance) {
    int* const distributionFlag = &state.Unit15State.recalcPending;
    // Each flag is cleared before its run: a run that waits on a warning box lets the event
    // loop repaint again, and that repaint must not take the same flag a second time.
    for (int* flag : mainFlags(state)) {
        // Read when its turn comes, so a flag raised during an earlier run is still taken in this
        // pass if it stands later in the list.
        if (*flag != 1) continue;
        *flag = 0;
        // The address picks out Unit15State's flag, the single one whose run is told that it came
        // from the distribution.
        runBalance(flag == distributionFlag);
    }
    for (WindowState* ws : mainWindowStates(state)) {
        if (*ws != WindowState::ClosedPendingRecalc) continue;
        *ws = WindowState::Idle;
        runBalance(false);
    }
}

bool hasDistributionPending(const ProjectState& state) {
    auto& s = const_cast<ProjectState&>(state);
    for (int* flag : distributionFlagsBefore(s)) {
        if (*flag == 1) return true;
    }
    // This flag has the opposite sense here: 0 is pending. At 1 it belongs to consumeMainPending,
    // which leaves 0 and so raises it for this side.
    if (s.Unit15State.recalcPending == 0) return true;
    for (int* flag : distributionFlagsAfter(s)) {
        if (*flag == 1) return true;
    }
    for (WindowState* ws : mainWindowStates(s)) {
        if (*ws == WindowState::ClosedPendingRecalc) return true;
    }
    return false;
}

void consumeDistributionPending(ProjectState& state, const std::function<void()>& runBalance) {
    for (int* flag : distributionFlagsBefore(state)) {
        if (*flag != 1) continue;
        *flag = 0;
        runBalance();
    }
    if (state.Unit15State.recalcPending == 0) {
        // Writing 1 settles the flag for the distribution and makes it pending for the main
        // balance. As with the other flags, it changes before the run.
        state.Unit15State.recalcPending = 1;
        runBalance();
    }
    for (int* flag : distributionFlagsAfter(state)) {
        if (*flag != 1) continue;
        *flag = 0;
        runBalance();
    }
    for (WindowState* ws : mainWindowStates(state)) {
        if (*ws != WindowState::ClosedPendingRecalc) continue;
        *ws = WindowState::Idle;
        runBalance();
    }
}

}  // namespace zaryanka
