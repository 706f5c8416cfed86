// The life of a line or fuse window: a user opening, a silent refresh of a closed window and
// of an open one, and what every close leaves behind.
#include <gtest/gtest.h>

#include "plant/protection/silent_refresh.h"

using namespace zaryanka;

TEST(SilentRefresh, UserOpeningIsOpenByUserAndCloseLeavesPendingRecalc) {
    WindowState state = WindowState::Idle;
    SilentRefresh life(state);
    EXPECT_EQ(life.opened(), SilentRefresh::Opening::ByUser);
    EXPECT_EQ(state, WindowState::OpenByUser);
    EXPECT_FALSE(life.tick());
    EXPECT_FALSE(life.closing());
    life.closed();
    EXPECT_EQ(state, WindowState::ClosedPendingRecalc);
}

TEST(SilentRefresh, RefreshOfAClosedWindowShowsItSilentlyAndTheTickClosesIt) {
    WindowState state = WindowState::ClosedPendingRecalc;
    SilentRefresh life(state);
    EXPECT_TRUE(life.request(false));
    EXPECT_TRUE(life.selfClosing());
    EXPECT_EQ(life.opened(), SilentRefresh::Opening::Silent);
    EXPECT_EQ(state, WindowState::SilentRefresh);
    EXPECT_TRUE(life.tick());
    EXPECT_TRUE(life.closing());
    life.closed();
    EXPECT_EQ(state, WindowState::ClosedPendingRecalc);
    EXPECT_FALSE(life.selfClosing());
}

TEST(SilentRefresh, RefreshOfAnOpenWindowDoesNotOpenItAgainButClosesIt) {
    WindowState state = WindowState::Idle;
    SilentRefresh life(state);
    life.opened();
    EXPECT_FALSE(life.request(true));
    EXPECT_TRUE(life.tick());
    EXPECT_TRUE(life.closing());
    life.closed();
    EXPECT_EQ(state, WindowState::ClosedPendingRecalc);
}

TEST(SilentRefresh, TickStopsItselfOnceTheWindowLeftTheRefresh) {
    WindowState state = WindowState::Idle;
    SilentRefresh life(state);
    life.request(false);
    state = WindowState::OpenByUser;  // another opening took over before the tick
    EXPECT_FALSE(life.tick());
    EXPECT_FALSE(life.selfClosing());
}
