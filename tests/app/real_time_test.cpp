/*
 * Checks the real-time mode, in which each tick draws four load divisors and reports whether the
 * power balance should run. The mode flag, the active view and the divisors live in the shared
 * Art1per1State, while the position in the drawn sequence belongs to the RealTimeMode object.
 * Toggling flips the flag and returns the button caption with a request to run the balance. The
 * last case follows that request through PowerBalance to the resulting loads.
 */
#include "plant/schematic/real_time.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "plant/power_balance.h"
#include "support/simulated_controls.h"

namespace zaryanka {
namespace {

constexpr int kRange = 4;  // the hidden window's client height

// Records the divisors after each tick and ignores its result; the caller must set realMode first,
// or nothing new is drawn.
std::vector<std::array<double, 4>> drawTicks(RealTimeMode& mode, Art1per1State& a, int ticks) {
    std::vector<std::array<double, 4>> drawn;
    for (int i = 0; i < ticks; ++i) {
        mode.tick(a, kRange);
        drawn.push_back({a.loadDivisor1, a.loadDivisor2, a.loadDivisor3, a.loadDivisor4});
    }
    return drawn;
}

TEST(RealTimeDivisors, SameSequenceAtEveryStartWithEveryValueFromOneToFour) {
    Art1per1State first, second;
    first.realMode = second.realMode = 1;
    RealTimeMode startA, startB;
    const auto a = drawTicks(startA, first, 50);
    const auto b = drawTicks(startB, second, 50);
    EXPECT_EQ(a, b);
    std::set<double> seen;
    // Pools all 200 draws, 50 ticks of four divisors, so a value missing from a single divisor
    // goes unnoticed.
    for (const auto& tick : a) seen.insert(tick.begin(), tick.end());
    EXPECT_EQ(seen, (std::set<double>{1, 2, 3, 4}));
}

TEST(RealTimeDivisors, NothingIsDrawnOutsideTheMode) {
    Art1per1State idle = ProjectState().art1per1State;  // divisors 1.0 from start-up
    RealTimeMode mode;
    EXPECT_FALSE(mode.tick(idle, kRange));
    EXPECT_EQ(idle.loadDivisor1, 1.0);
    EXPECT_EQ(idle.loadDivisor4, 1.0);
    // The ticks outside the mode leave the sequence where it was.
    Art1per1State running, fresh;
    running.realMode = fresh.realMode = 1;
    RealTimeMode unused;
    // One object has already ticked while idle and the other never has, so equal draws prove that
    // the idle tick used up no values.
    EXPECT_EQ(drawTicks(mode, running, 5), drawTicks(unused, fresh, 5));
}

TEST(RealTimeDivisors, DrawnButNotRunWhileAnotherWindowIsTheWorkingView) {
    Art1per1State a;
    a.realMode = 1;
    RealTimeMode mode;
    a.mainViewActive = 0;
    a.distributionViewActive = 1;
    EXPECT_FALSE(mode.tick(a, kRange));
    EXPECT_GE(a.loadDivisor1, 1.0);
    a.mainViewActive = 1;
    EXPECT_TRUE(mode.tick(a, kRange));
}

TEST(RealTimeToggle, StartWaitsForTheTickAndStopRunsAtOnce) {
    Art1per1State a;
    const auto start = RealTimeMode::toggle(a);
    EXPECT_EQ(start.caption, "Stop");
    EXPECT_FALSE(start.runBalance);
    EXPECT_EQ(a.realMode, 1);
    const auto stop = RealTimeMode::toggle(a);
    EXPECT_EQ(stop.caption, "Real");
    EXPECT_TRUE(stop.runBalance);
    EXPECT_EQ(a.realMode, 0);
}

TEST(RealTimeToggle, StoppingWithAllDivisorsFourRestoresTheFullLoads) {
    ProjectState state;
    RecordingDialogs dialogs;
    SimulatedControls controls;
    // Built before the loads are set below, so the balance has to read the state when it runs.
    PowerBalance balance(state, controls.sliders, dialogs, controls, ',');
    BalanceView nothing;
    state.Unit4State.constLoad = 10;
    state.Unit7State.varLoad = 6;
    state.Unit3State.houseCount = 2;
    state.Unit3State.houseVarLoad = 3;
    Art1per1State& a = state.art1per1State;
    a.realMode = 1;
    a.loadDivisor1 = a.loadDivisor2 = a.loadDivisor3 = a.loadDivisor4 = 4;
    balance.run(BalanceVariant::Main, nothing);
    // Each load is divided by 4: 10 / 4 = 2.5, 6 / 4 = 1.5, and two houses at 3 give 6 / 4 = 1.5.
    EXPECT_DOUBLE_EQ(a.workshopConstLoad, 2.5);
    EXPECT_DOUBLE_EQ(a.poultryVarLoad, 1.5);
    EXPECT_DOUBLE_EQ(a.residentialVarLoad, 1.5);

    // Clears realMode, and from then on the balance ignores the divisors although they still hold
    // 4.
    ASSERT_TRUE(RealTimeMode::toggle(a).runBalance);
    balance.run(BalanceVariant::Main, nothing);
    EXPECT_DOUBLE_EQ(a.workshopConstLoad, 10);
    EXPECT_DOUBLE_EQ(a.poultryVarLoad, 6);
    EXPECT_DOUBLE_EQ(a.residentialVarLoad, 6);
    EXPECT_EQ(a.loadDivisor1, 4);  // the divisors keep their last values
}

}  // namespace
}  // namespace zaryanka
