// Which closed windows make the schematic and the distribution device window recompute.
#include <gtest/gtest.h>

#include "plant/pending_recalcs.h"

namespace zaryanka {
namespace {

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
    EXPECT_EQ(runs, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(s.Unit4State.recalcPending, 0);
    EXPECT_EQ(s.Unit15State.recalcPending, 0);
    EXPECT_EQ(s.Unit12State.recalcPending, 2);
    EXPECT_EQ(s.liniay2State.windowState, WindowState::Idle);
    EXPECT_FALSE(hasMainPending(s));
}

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
    s.Unit15State.recalcPending = 0;  // just shown
    s.Unit7State.recalcPending = 1;
    s.aboutState.recalcPending = 1;
    s.Unit3State.recalcPending = 1;
    s.sexjchState.recalcPending = 1;
    s.Pred20i21State.windowState = WindowState::ClosedPendingRecalc;
    int runs = 0;
    consumeDistributionPending(s, [&] { ++runs; });
    EXPECT_EQ(runs, 3);  // residential, its own first run, the workshop input cell
    EXPECT_EQ(s.Unit15State.recalcPending, 1);
    EXPECT_EQ(s.Unit7State.recalcPending, 1);
    EXPECT_EQ(s.aboutState.recalcPending, 1);
    EXPECT_EQ(s.Pred20i21State.windowState, WindowState::ClosedPendingRecalc);
    EXPECT_FALSE(hasDistributionPending(s));
}

}  // namespace
}  // namespace zaryanka
