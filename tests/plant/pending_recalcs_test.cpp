// Which closed windows make the schematic and the distribution device window recompute.
#include <gtest/gtest.h>

#include "plant/pending_recalcs.h"

#include <functional>
#include <string>
#include <vector>

namespace zaryanka {
namespace {

// The flags come in two forms, the integer recalcPending and the windowState enum. Four are set
// here, so four runs are expected, and afterwards the integers are back at 0 and the enum at Idle.
TEST(MainPending, EachSetFlagGivesOneRunAndIsCleared) {
    ProjectState s;
    EXPECT_FALSE(hasMainPending(s));
    s.Unit4State.recalcPending = 1;
    s.Unit15State.recalcPending = 1;
    s.Unit12State.recalcPending = 2;  // a shown window is not pending
    s.liniay2State.windowState = WindowState::ClosedPendingRecalc;
    s.Pred10State.windowState = WindowState::ClosedPendingRecalc;
    ASSERT_TRUE(hasMainPending(s));
    std::vector<bool> runs;
    consumeMainPending(s, [&](bool fromDistribution) { runs.push_back(fromDistribution); });
    // The runs come in the order Unit4, Unit15, liniay2, Pred10, so the single true belongs to
    // Unit15, the distribution window.
    EXPECT_EQ(runs, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(s.Unit4State.recalcPending, 0);
    EXPECT_EQ(s.Unit15State.recalcPending, 0);
    EXPECT_EQ(s.Unit12State.recalcPending, 2);
    EXPECT_EQ(s.liniay2State.windowState, WindowState::Idle);
    EXPECT_FALSE(hasMainPending(s));
}

// A set flag on these two windows neither reports as pending nor gives a run, and it must still be
// set afterwards, because consuming it silently would lose the request.
TEST(MainPending, LineThreeFuseWindowsAreLeftOut) {
    ProjectState s;
    s.Pred18i19State.windowState = WindowState::ClosedPendingRecalc;
    s.Pred20i21State.windowState = WindowState::ClosedPendingRecalc;
    EXPECT_FALSE(hasMainPending(s));
    int runs = 0;
    consumeMainPending(s, [&](bool) { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(s.Pred18i19State.windowState, WindowState::ClosedPendingRecalc);
}

TEST(MainPending, EveryWindowWithAFlagCounts) {
    ProjectState s;
    // The blocks have different types, so the test gathers plain pointers to their integer flags.
    // Twelve flags plus liniay3 must give 13 runs.
    int* flags[] = {&s.Unit2State.recalcPending,     &s.Unit3State.recalcPending,
                    &s.Unit7State.recalcPending,     &s.Unit8State.recalcPending,
                    &s.Unit11State.recalcPending,    &s.Unit13State.recalcPending,
                    &s.Unit14State.recalcPending,    &s.aboutState.recalcPending,
                    &s.Unit20State.recalcPending,    &s.Unit23State.recalcPending,
                    &s.Jcheika10State.recalcPending, &s.HorjchState.recalcPending};
    for (int* f : flags) *f = 1;
    s.liniay3State.windowState = WindowState::ClosedPendingRecalc;
    int runs = 0;
    consumeMainPending(s, [&](bool) { ++runs; });
    EXPECT_EQ(runs, static_cast<int>(std::size(flags)) + 1);
}

TEST(DistributionPending, RunsOnceAfterShowingAndLeavesFarmAndAboutFlags) {
    ProjectState s;
    // Here 0 asks for the window's own first run. That run leaves 1, which this window reads as
    // done, while consumeMainPending reads the same 1 as pending.
    s.Unit15State.recalcPending = 0;  // just shown
    s.Unit7State.recalcPending = 1;
    s.aboutState.recalcPending = 1;
    s.Unit3State.recalcPending = 1;
    s.sexjchState.recalcPending = 1;
    s.Pred20i21State.windowState = WindowState::ClosedPendingRecalc;
    int runs = 0;
    consumeDistributionPending(s, [&] { ++runs; });
    // Five other flags are set, but Unit7, about and Pred20i21 are not taken, so two of them and
    // the window's own run make 3.
    EXPECT_EQ(runs, 3);  // residential, its own first run, the workshop input cell
    EXPECT_EQ(s.Unit15State.recalcPending, 1);
    EXPECT_EQ(s.Unit7State.recalcPending, 1);
    EXPECT_EQ(s.aboutState.recalcPending, 1);
    EXPECT_EQ(s.Pred20i21State.windowState, WindowState::ClosedPendingRecalc);
    EXPECT_FALSE(hasDistributionPending(s));
}

// Every flag of the project, named, so the full order of consumption can be read back.
struct Flag {
    const char* name;
    // The two functions hide which form a flag has, so the order tests can treat integer flags and
    // window states alike.
    std::function<bool(const ProjectState&)> pending;
    std::function<void(ProjectState&)> set;
};

// A pointer to member names the block without tying the flag to one project, so the same Flag can
// be applied to whichever ProjectState is passed in.
template <class Block>
Flag recalcFlag(const char* name, Block ProjectState::*block) {
    // The comparison is with exactly 1, not with nonzero, because 2 marks a window that is shown
    // and not pending.
    return {name, [block](const ProjectState& s) { return (s.*block).recalcPending == 1; },
            [block](ProjectState& s) { (s.*block).recalcPending = 1; }};
}
template <class Block>
Flag windowFlag(const char* name, Block ProjectState::*block) {
    return {
        name,
        [block](const ProjectState& s) {
            return (s.*block).windowState == WindowState::ClosedPendingRecalc;
        },
        [block](ProjectState& s) { (s.*block).windowState = WindowState::ClosedPendingRecalc; }};
}

std::vector<Flag> everyFlag() {
    using S = ProjectState;
    // The list has 28 integer flags and 9 window states, 37 in total. A flag missing here would
    // never be set or watched by the order tests.
    return {
        recalcFlag("Unit2", &S::Unit2State),         recalcFlag("Unit3", &S::Unit3State),
        recalcFlag("Unit4", &S::Unit4State),         recalcFlag("Unit5", &S::Unit5State),
        recalcFlag("Unit6", &S::Unit6State),         recalcFlag("Unit7", &S::Unit7State),
        recalcFlag("Unit8", &S::Unit8State),         recalcFlag("Unit11", &S::Unit11State),
        recalcFlag("Unit12", &S::Unit12State),       recalcFlag("Unit13", &S::Unit13State),
        recalcFlag("Unit14", &S::Unit14State),       recalcFlag("Unit15", &S::Unit15State),
        recalcFlag("about", &S::aboutState),         recalcFlag("Unit20", &S::Unit20State),
        recalcFlag("Unit21", &S::Unit21State),       recalcFlag("Unit22", &S::Unit22State),
        recalcFlag("Unit10", &S::Unit10State),       recalcFlag("Unit17", &S::Unit17State),
        recalcFlag("Unit18", &S::Unit18State),       recalcFlag("Unit19", &S::Unit19State),
        recalcFlag("Unit23", &S::Unit23State),       recalcFlag("Jcheika9", &S::Jcheika9State),
        recalcFlag("Jcheika10", &S::Jcheika10State), recalcFlag("sexjch", &S::sexjchState),
        recalcFlag("garjch", &S::garjchState),       recalcFlag("tepjch", &S::tepjchState),
        recalcFlag("Ptijch", &S::PtijchState),       recalcFlag("Horjch", &S::HorjchState),
        windowFlag("liniay1", &S::liniay1State),     windowFlag("liniay2", &S::liniay2State),
        windowFlag("liniay3", &S::liniay3State),     windowFlag("Pred4i5", &S::Pred4i5State),
        windowFlag("Pred6i7", &S::Pred6i7State),     windowFlag("Pred8i9", &S::Pred8i9State),
        windowFlag("Pred10", &S::Pred10State),       windowFlag("Pred18i19", &S::Pred18i19State),
        windowFlag("Pred20i21", &S::Pred20i21State),
    };
}

// Sets every flag, consumes, and reads back which flag each run took, in order.
template <class Consume>
std::vector<std::string> consumptionOrder(ProjectState& s, Consume consume) {
    // The order is found by comparing snapshots. It relies on a flag being cleared before its run
    // is called: cleared later, it would be credited to the next run, and the last one would be
    // lost.
    const std::vector<Flag> flags = everyFlag();
    for (const Flag& f : flags) f.set(s);
    std::vector<bool> before;
    for (const Flag& f : flags) before.push_back(f.pending(s));
    std::vector<std::string> order;
    // The observer is handed to consume, which adapts it to the callback of the function under
    // test, since one passes a bool and the other nothing.
    consume([&] {
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const bool now = flags[i].pending(s);
            // Only a change from pending to not pending is recorded. A run that clears two flags
            // adds two names in list order, and a run that clears none adds nothing.
            if (before[i] && !now) order.push_back(flags[i].name);
            // Without this update a cleared flag would be reported again at each later run.
            before[i] = now;
        }
    });
    return order;
}

TEST(PendingOrder, MainRepaintTakesEveryFlagInItsPlace) {
    ProjectState s;
    const auto order = consumptionOrder(s, [&](const std::function<void()>& seen) {
        consumeMainPending(s, [&](bool) { seen(); });
    });
    // These are 35 of the 37 flags; the two fuse windows of line three are the difference.
    const std::vector<std::string> expected = {
        "Unit2",    "Unit3",     "Unit4",   "Unit5",   "Unit6",   "Unit7",   "Unit8",
        "Unit11",   "Unit12",    "Unit13",  "Unit14",  "Unit15",  "about",   "Unit20",
        "Unit21",   "Unit22",    "Unit10",  "Unit17",  "Unit18",  "Unit19",  "Unit23",
        "Jcheika9", "Jcheika10", "sexjch",  "garjch",  "tepjch",  "Ptijch",  "Horjch",
        "liniay1",  "liniay2",   "liniay3", "Pred4i5", "Pred6i7", "Pred8i9", "Pred10"};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(s.Pred18i19State.windowState, WindowState::ClosedPendingRecalc);
    EXPECT_EQ(s.Pred20i21State.windowState, WindowState::ClosedPendingRecalc);
}

TEST(PendingOrder, DistributionRepaintTakesItsOwnListAndLeavesTheRest) {
    ProjectState s;
    const auto order = consumptionOrder(s, [&](const std::function<void()>& seen) {
        // Its own flag is pending (1) here, so it does not run for itself.
        consumeDistributionPending(s, [&] { seen(); });
    });
    // This list has 31 names: the main order without Unit7, Unit8, about, Unit15 and the two fuse
    // windows.
    const std::vector<std::string> expected = {
        "Unit2",   "Unit3",    "Unit4",     "Unit5",   "Unit6",   "Unit11",  "Unit12", "Unit13",
        "Unit14",  "Unit20",   "Unit21",    "Unit22",  "Unit10",  "Unit17",  "Unit18", "Unit19",
        "Unit23",  "Jcheika9", "Jcheika10", "sexjch",  "garjch",  "tepjch",  "Ptijch", "Horjch",
        "liniay1", "liniay2",  "liniay3",   "Pred4i5", "Pred6i7", "Pred8i9", "Pred10"};
    EXPECT_EQ(order, expected);
    // Comparing both ways catches a flag wrongly taken as well as one wrongly left. Unit15 counts
    // as left because its value stays 1.
    for (const Flag& f : everyFlag()) {
        const std::string name = f.name;
        const bool left = name == "Unit7" || name == "Unit8" || name == "about" ||
                          name == "Unit15" || name == "Pred18i19" || name == "Pred20i21";
        EXPECT_EQ(f.pending(s), left) << name;
    }
}

}  // namespace
}  // namespace zaryanka
