#include "plant/schematic/rotor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>

namespace zaryanka::rotor {
namespace {

struct SpeedCase {
    int sliderPosition;  // tenths of m/s, as the run turns it into the wind speed
    bool tripped;
    RotorSpeed expected;
};

class RotorSpeedTable : public ::testing::TestWithParam<SpeedCase> {};

// The minimum working wind speed is 4 m/s in every row.
TEST_P(RotorSpeedTable, StepAndIntervalFollowTheWindAboveTheMinimum) {
    const SpeedCase c = GetParam();
    EXPECT_EQ(rotorSpeed(c.sliderPosition / 10.0, 4.0, c.tripped), c.expected)
        << "at " << c.sliderPosition / 10.0 << " m/s, tripped " << c.tripped;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RotorSpeedTable,
    ::testing::Values(SpeedCase{30, false, {0, std::nullopt}},  // below the minimum
                      SpeedCase{40, false, {0, std::nullopt}},  // exactly at it: no step
                      SpeedCase{41, false, {1, 200}},           // m + 0.1
                      SpeedCase{50, false, {1, 200}},           // m + 1 is not above m + 1
                      SpeedCase{51, false, {2, 170}},           // m + 1.1
                      SpeedCase{61, false, {3, 150}},           // m + 2.1
                      SpeedCase{71, false, {3, 50}},            // m + 3.1
                      SpeedCase{91, false, {3, 20}},            // m + 5.1
                      SpeedCase{111, false, {4, 20}},           // m + 7.1
                      SpeedCase{141, false, {5, 20}},           // m + 10.1
                      SpeedCase{141, true, {1, 900}},           // tripped overrides all
                      SpeedCase{0, true, {1, 900}}));

TEST(RotorTick, TurnsByTheStepWhileTheTurbineGivesPower) {
    Art1per1State a;
    a.windSpeed = 14.1;
    a.turbine1Power = 50;
    a.rotor1Angle = 58;
    EXPECT_EQ(rotorTick(a, 1, 4.0), 20);
    EXPECT_EQ(a.rotorStep, 5);
    EXPECT_EQ(a.rotor1Angle, 3);  // one full turn is 60 counts
    EXPECT_EQ(a.rotor2Angle, 0);
}

TEST(RotorTick, RestsWithoutPowerWhileTheIntervalStillFollowsTheWind) {
    // A turbine that is not selected gives no power whatever the wind.
    Art1per1State a;
    a.windSpeed = 7.1;
    a.turbine2Power = 0;
    a.rotor2Angle = 17;
    EXPECT_EQ(rotorTick(a, 2, 4.0), 50);
    EXPECT_EQ(a.rotor2Angle, 0);
}

TEST(RotorTick, TrippedTurbineStandsAtRest) {
    Art1per1State a;
    a.windSpeed = 20;
    a.turbine1Tripped = 1;
    a.turbine1Power = 0;  // a trip sets the power to 0
    a.rotor1Angle = 30;
    EXPECT_EQ(rotorTick(a, 1, 4.0), 900);
    EXPECT_EQ(a.rotorStep, 1);
    EXPECT_EQ(a.rotor1Angle, 0);
}

TEST(RotorDrawing, AngleZeroPointsUpAndAQuarterTurnPointsRight) {
    using schematic::Point;
    const Point c{95, 30};
    const RotorDrawing up = drawRotor(c, 0, 0.0);
    ASSERT_EQ(up.blades.size(), 6u);  // two lines per blade
    // Each blade: centre, tip, the root 3 px beside the axis, back to the centre; then from
    // the tip along the other side.
    EXPECT_EQ(up.blades[0].front(), c);
    EXPECT_EQ(up.blades[0][1], (Point{95, 10}));
    EXPECT_EQ(up.blades[0].back(), c);
    EXPECT_EQ(up.blades[1].front(), (Point{95, 10}));
    EXPECT_LT(up.blades[0][2].x, 95);
    EXPECT_GT(up.blades[1][1].x, 95);
    EXPECT_EQ(up.blades[2][1], (Point{112, 40}));  // the second blade, a third of a turn on
    EXPECT_EQ(up.tower, (std::vector<Point>{{92, 70}, {95, 28}, {98, 70}, {92, 70}}));

    const RotorDrawing right = drawRotor(c, 15, 0.0);
    EXPECT_EQ(right.blades[0][1], (Point{115, 30}));
}

TEST(RotorDrawing, SecondRotorIsTurnedAnEighthOfATurn) {
    const RotorPlacement p = placement(2);
    EXPECT_EQ(p.centre, (schematic::Point{95, 110}));
    const RotorDrawing d = drawRotor(p.centre, 0, p.angleOffset);
    EXPECT_EQ(d.blades[0][1], (schematic::Point{109, 96}));  // 20 px at 45°
}

TEST(RotorDrawing, AreaHoldsTheRotorAndItsTowerAtEveryAngle) {
    for (int turbine : {1, 2}) {
        const schematic::Rect area = rotorArea(turbine);
        const RotorPlacement p = placement(turbine);
        for (int angle = 0; angle < kCountsPerTurn; ++angle) {
            const RotorDrawing d = drawRotor(p.centre, angle, p.angleOffset);
            for (const auto& line : d.blades) {
                for (const auto& point : line) {
                    EXPECT_TRUE(area.contains(point));
                    EXPECT_TRUE(bladeArea(turbine).contains(point));
                }
            }
            for (const auto& point : d.tower) EXPECT_TRUE(area.contains(point));
        }
    }
}

// The window keeps one picture of the blades per angle that draws other lines: an angle's
// picture must draw exactly its lines (only the order of the blades may differ), and a third of
// a turn on the picture is mostly the same one.
TEST(RotorDrawing, BladePicturesDrawTheLinesOfTheirAngle) {
    auto lines = [](int turbine, int count) {
        const RotorPlacement p = placement(turbine);
        auto blades = drawRotor(p.centre, count, p.angleOffset).blades;
        std::sort(blades.begin(), blades.end(), [](const auto& a, const auto& b) {
            return std::lexicographical_compare(
                a.begin(), a.end(), b.begin(), b.end(), [](auto u, auto v) {
                    return std::pair{u.x, u.y} < std::pair{v.x, v.y};
                });
        });
        return blades;
    };
    for (int turbine : {1, 2}) {
        std::set<int> pictures;
        for (int angle = 0; angle < kCountsPerTurn; ++angle) {
            const int picture = bladePicture(turbine, angle);
            pictures.insert(picture);
            EXPECT_EQ(lines(turbine, angle), lines(turbine, picture))
                << "turbine " << turbine << " at angle count " << angle << " shows the picture of "
                << picture;
            EXPECT_EQ(bladePicture(turbine, angle + kCountsPerTurn), picture);
        }
        // At half a pixel the rounding differs, so not every third repeats, but most do.
        EXPECT_LE(pictures.size(), 30u) << "turbine " << turbine;
        EXPECT_GE(pictures.size(), 20u) << "turbine " << turbine;
    }
}

// Both turbines powered at 11.1 m/s (m + 7.1: step 4 every 20 ms) for the clock cases.
Art1per1State windyPlant() {
    Art1per1State a;
    a.windSpeed = 11.1;
    a.turbine1Power = 50;
    a.turbine2Power = 50;
    return a;
}

TEST(RotorClock, RunsEveryDueTickOncePerFrameAtTheRotorsOwnRates) {
    Art1per1State a = windyPlant();
    RotorClock clock;
    // The first ticks come at the timers' first intervals: rotor 1 at 200 ms, rotor 2 at 1 s.
    EXPECT_EQ(clock.wakeIn(0), 200);
    EXPECT_TRUE(clock.advance(a, 4.0, 4.0, 200));
    EXPECT_EQ(a.rotor1Angle, 4);
    EXPECT_EQ(a.rotor2Angle, 0);
    EXPECT_EQ(clock.interval(1), 20);
    // Ticks every 20 ms, pictures every 40 ms: two ticks per wake-up, none lost.
    EXPECT_EQ(clock.wakeIn(200), RotorClock::kFrameMs);
    for (std::int64_t now = 240; now <= 1000; now += RotorClock::kFrameMs) {
        clock.advance(a, 4.0, 4.0, now);
    }
    EXPECT_EQ(a.rotor1Angle, (4 + 40 * 4) % kCountsPerTurn);  // 41 ticks by 1 s
    EXPECT_EQ(a.rotor2Angle, 4);
    EXPECT_EQ(clock.interval(2), 20);
}

TEST(RotorClock, SlowTicksWakeAtTheirOwnTimeAndRestNeedsNoClock) {
    Art1per1State a = windyPlant();
    a.windSpeed = 7.1;  // m + 3.1: every 50 ms, slower than the frame
    RotorClock clock;
    clock.resume(a, 4.0, 4.0, 0);
    EXPECT_EQ(clock.interval(1), 50);
    EXPECT_EQ(clock.wakeIn(0), 50);
    clock.advance(a, 4.0, 4.0, 50);
    EXPECT_EQ(clock.wakeIn(50), 50);
    EXPECT_FALSE(RotorClock::atRest(a));

    // No power: the next tick puts the rotors at rest, after which ticks change nothing.
    a.turbine1Power = 0;
    a.turbine2Power = 0;
    EXPECT_FALSE(RotorClock::atRest(a));
    clock.advance(a, 4.0, 4.0, 100);
    EXPECT_EQ(a.rotor1Angle, 0);
    EXPECT_EQ(a.rotor2Angle, 0);
    EXPECT_TRUE(RotorClock::atRest(a));

    // Resumed later, the intervals are those the skipped ticks would have set.
    a.windSpeed = 14.1;
    a.turbine1Tripped = 1;
    clock.resume(a, 4.0, 4.0, 5000);
    EXPECT_EQ(clock.interval(1), 900);
    EXPECT_EQ(clock.interval(2), 20);
    EXPECT_EQ(clock.wakeIn(5000), 20);
}

TEST(RotorClock, AClockHeldUpDoesNotCatchUpInABurst) {
    Art1per1State a = windyPlant();
    RotorClock clock;
    clock.resume(a, 4.0, 4.0, 0);
    clock.advance(a, 4.0, 4.0, 60000);  // a minute without the event loop
    EXPECT_EQ(a.rotor1Angle, 4);        // one tick, not three thousand
}

}  // namespace
}  // namespace zaryanka::rotor
