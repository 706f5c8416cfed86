/*
 * Gathers the recalculation flags scattered over the window states into ordered lists of pointers
 * and turns each raised flag into one call of the caller's balance function. The two has…
 * functions only read the state, while the two consume… functions walk the same lists, lower a
 * flag and then run. Most flags are shared by both repaints, so whichever pass comes first takes
 * the flag and the other no longer sees it. The flag of Unit15State is the exception: the two
 * passes hand it back and forth, each acting on the value the other leaves.
 */
#include "plant/pending_recalcs.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace zaryanka {

namespace {

// With a const State the list holds pointers to const int, so the queries and the consumers share
// one list. The order of entries is the order of the runs.
template <class State, class Flag = std::conditional_t<std::is_const_v<State>, const int, int>>
std::vector<Flag*> mainFlags(State& s) {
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

// Line and fuse windows signal with their window state. The two fuse windows of line 3 are
// left out of both repaints: closing them asks for no recalculation.
template <class State,
          class Ws = std::conditional_t<std::is_const_v<State>, const WindowState, WindowState>>
std::vector<Ws*> mainWindowStates(State& s) {
    // The pointers lead into the caller's state, so the list must not outlive it.
    return {&s.liniay1State.windowState, &s.liniay2State.windowState, &s.liniay3State.windowState,
            &s.Pred4i5State.windowState, &s.Pred6i7State.windowState, &s.Pred8i9State.windowState,
            &s.Pred10State.windowState};
}

// The entries up to Unit14State; Unit15State follows them in the schematic's order but is tested
// for the opposite value, so it is handled between this list and the next.
template <class State, class Flag = std::conditional_t<std::is_const_v<State>, const int, int>>
std::vector<Flag*> distributionFlagsBefore(State& s) {
    return {
        &s.Unit2State.recalcPending,  &s.Unit3State.recalcPending,  &s.Unit4State.recalcPending,
        &s.Unit5State.recalcPending,  &s.Unit6State.recalcPending,  &s.Unit11State.recalcPending,
        &s.Unit12State.recalcPending, &s.Unit13State.recalcPending, &s.Unit14State.recalcPending};
}

template <class State, class Flag = std::conditional_t<std::is_const_v<State>, const int, int>>
std::vector<Flag*> distributionFlagsAfter(State& s) {
    return {&s.Unit20State.recalcPending,   &s.Unit21State.recalcPending,
            &s.Unit22State.recalcPending,   &s.Unit10State.recalcPending,
            &s.Unit17State.recalcPending,   &s.Unit18State.recalcPending,
            &s.Unit19State.recalcPending,   &s.Unit23State.recalcPending,
            &s.Jcheika9State.recalcPending, &s.Jcheika10State.recalcPending,
            &s.sexjchState.recalcPending,   &s.garjchState.recalcPending,
            &s.tepjchState.recalcPending,   &s.PtijchState.recalcPending,
            &s.HorjchState.recalcPending};
}

// The flags only the schematic consumes: the distribution device window leaves them.
template <class State, class Flag = std::conditional_t<std::is_const_v<State>, const int, int>>
std::vector<Flag*> mainOnlyFlags(State& s) {
    // Each entry must also stand in mainFlags: consumeMainPending walks that list and uses this
    // one only as a filter, so a flag found only here would be reported as pending and never
    // cleared.
    return {&s.Unit7State.recalcPending, &s.Unit8State.recalcPending, &s.aboutState.recalcPending};
}

// Compares addresses, not flag values: two flags holding the same number stay distinct.
template <class Flag>
bool inList(const std::vector<Flag*>& list, Flag* flag) {
    return std::find(list.begin(), list.end(), flag) != list.end();
}

}  // namespace

bool hasMainPending(const ProjectState& state, MainPendingScope scope) {
    const bool all = scope == MainPendingScope::All;
    for (const int* flag : all ? mainFlags(state) : mainOnlyFlags(state)) {
        if (*flag == recalc::kPending) return true;
    }
    // The line and fuse window states are also on the distribution window's list, so the narrower
    // scope leaves them to it.
    if (!all) return false;
    for (const WindowState* ws : mainWindowStates(state)) {
        if (*ws == WindowState::ClosedPendingRecalc) return true;
    }
    return false;
}

void consumeMainPending(ProjectState& state,
                        const std::function<void(bool fromDistribution)>& runBalance,
                        MainPendingScope scope) {
    const bool all = scope == MainPendingScope::All;
    int* const distributionFlag = &state.Unit15State.recalcPending;
    const std::vector<int*> mainOnly = mainOnlyFlags(state);
    // Each flag is cleared before its run: a run that waits on a warning box lets the event
    // loop repaint again, and that repaint must not take the same flag a second time.
    for (int* flag : mainFlags(state)) {
        // The value is read when the loop reaches the flag, so one already taken by a nested
        // repaint is skipped. With Unit4State and Unit7State both pending under LeaveDistribution,
        // only Unit7State runs and Unit4State stays pending.
        if (*flag != recalc::kPending || (!all && !inList(mainOnly, flag))) continue;
        *flag = recalc::kConsumed;
        runBalance(flag == distributionFlag);
    }
    if (!all) return;
    for (WindowState* ws : mainWindowStates(state)) {
        if (*ws != WindowState::ClosedPendingRecalc) continue;
        *ws = WindowState::Idle;
        runBalance(false);
    }
}

bool hasDistributionPending(const ProjectState& state) {
    for (const int* flag : distributionFlagsBefore(state)) {
        if (*flag == recalc::kPending) return true;
    }
    // Here kConsumed is the value that asks for a run, the reverse of the other flags.
    if (state.Unit15State.recalcPending == recalc::kConsumed) return true;
    for (const int* flag : distributionFlagsAfter(state)) {
        if (*flag == recalc::kPending) return true;
    }
    for (const WindowState* ws : mainWindowStates(state)) {
        if (*ws == WindowState::ClosedPendingRecalc) return true;
    }
    return false;
}

void consumeDistributionPending(ProjectState& state, const std::function<void()>& runBalance) {
    for (int* flag : distributionFlagsBefore(state)) {
        if (*flag != recalc::kPending) continue;
        *flag = recalc::kConsumed;
        runBalance();
    }
    if (state.Unit15State.recalcPending == recalc::kConsumed) {
        // Raised before the run, so a nested repaint does not start this one again. The raised
        // flag then counts as pending for the schematic's full pass, which sets it back to
        // kConsumed and so makes this window due once more.
        state.Unit15State.recalcPending = recalc::kPending;
        runBalance();
    }
    for (int* flag : distributionFlagsAfter(state)) {
        if (*flag != recalc::kPending) continue;
        *flag = recalc::kConsumed;
        runBalance();
    }
    // Same list as in the schematic's full pass; setting Idle first keeps either pass from
    // repeating the run for one closing.
    for (WindowState* ws : mainWindowStates(state)) {
        if (*ws != WindowState::ClosedPendingRecalc) continue;
        *ws = WindowState::Idle;
        runBalance();
    }
}

}  // namespace zaryanka
