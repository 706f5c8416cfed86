/*
 * Turns wind speed into a step and a timer interval, advances each turbine's angle counter by them
 * and computes the polylines that show it. RotorClock holds a due time per rotor: advance() runs
 * the due ticks through rotorTick(), wakeIn() tells when to call again, and resume() sets new due
 * times after a rest. The counters live in the shared state and stay within 0 to 59, while
 * bladePicture() compares finished drawings to find the counts that can share one picture.
 */
#include "plant/schematic/rotor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/number_text.h"

namespace zaryanka::rotor {

namespace {
constexpr int kBladeLength = 20;
constexpr int kBladeRoot = 3;  // the blade's widest point, at 30° either side of its axis
constexpr int kTowerHeight = 40;
}  // namespace

// The bounds are strict and the last row that matches wins: with m = 3 and v = 7 the rows up to m
// + 3 match, which leaves step 3 every 50 ms. At v = m or below, an untripped turbine gets step 0
// and no interval. The trip row has to stay last to override the wind.
RotorSpeed rotorSpeed(double v, double m, bool tripped) {
    // Each later row overrides the earlier ones.
    RotorSpeed s;
    if (v > m) s = {1, 200};
    if (v > m + 1) s = {2, 170};
    if (v > m + 2) s = {3, 150};
    if (v > m + 3) s = {3, 50};
    if (v > m + 5) s = {3, 20};
    if (v > m + 7) s = {4, 20};
    if (v > m + 10) s = {5, 20};
    if (tripped) s = {1, 900};
    return s;
}

std::optional<int> rotorTick(Art1per1State& a, int turbine, double minWindSpeed) {
    const bool first = turbine == 1;
    const RotorSpeed s =
        rotorSpeed(a.windSpeed, minWindSpeed, (first ? a.turbine1Tripped : a.turbine2Tripped) == 1);
    // Both turbines write this one field, so it holds the step of whichever rotor ticked last.
    a.rotorStep = s.step;
    int& angle = first ? a.rotor1Angle : a.rotor2Angle;
    // Kept within one turn: the picture is the same and the counter never overflows.
    angle = (angle + a.rotorStep) % kCountsPerTurn;
    // Comes after the advance, so a turbine without power ends its tick at exactly 0, the value
    // atRest() looks for. The interval is still returned and the ticks go on.
    if ((first ? a.turbine1Power : a.turbine2Power) == 0) angle = 0;
    return s.intervalMs;
}

bool RotorClock::tick(Art1per1State& a, int turbine, double minWindSpeed) {
    const int before = turbine == 1 ? a.rotor1Angle : a.rotor2Angle;
    if (const auto interval = rotorTick(a, turbine, minWindSpeed))
        rotor(turbine).intervalMs = *interval;
    return (turbine == 1 ? a.rotor1Angle : a.rotor2Angle) != before;
}

bool RotorClock::advance(Art1per1State& a, double minWind1, double minWind2, std::int64_t nowMs) {
    lastWakeMs_ = nowMs;
    // A rotor more than 1000 ms late is made due now and so ticks just once for the whole delay.
    // One exactly 1000 ms late is still caught up, which at a 20 ms interval takes 51 ticks.
    for (Rotor& r : rotors_) {
        if (r.dueMs < nowMs - 1000) r.dueMs = nowMs;
    }
    bool moved = false;
    for (;;) {
        const int turbine = rotors_[1].dueMs < rotors_[0].dueMs ? 2 : 1;
        Rotor& r = rotor(turbine);
        // The rotor picked is the earlier of the two, so when it is not yet due the other is not
        // either.
        if (r.dueMs > nowMs) break;
        // tick() stands left of the || so that it runs even when moved is already true; the other
        // way round, ticks after the first movement would be skipped.
        moved = tick(a, turbine, turbine == 1 ? minWind1 : minWind2) || moved;
        // A timer given a new interval starts it from its tick.
        r.dueMs += r.intervalMs;
    }
    return moved;
}

// With the last wake-up at 1000, the next tick due at 1020 and nowMs at 1005, the frame limit of
// 1040 wins and the result is 35. A moment already past gives 0, not a negative wait.
int RotorClock::wakeIn(std::int64_t nowMs) const {
    const std::int64_t due =
        std::max(std::min(rotors_[0].dueMs, rotors_[1].dueMs), lastWakeMs_ + kFrameMs);
    return static_cast<int>(std::max<std::int64_t>(0, due - nowMs));
}

// Zero power alone is not enough: a rotor that has just lost power needs one more tick to bring
// its counter to 0, and stopping the clock before that would leave the blades where they were.
bool RotorClock::atRest(const Art1per1State& a) {
    return a.turbine1Power == 0 && a.turbine2Power == 0 && a.rotor1Angle == 0 && a.rotor2Angle == 0;
}

void RotorClock::resume(const Art1per1State& a, double minWind1, double minWind2,
                        std::int64_t nowMs) {
    for (int turbine = 1; turbine <= 2; ++turbine) {
        const bool tripped = (turbine == 1 ? a.turbine1Tripped : a.turbine2Tripped) == 1;
        const RotorSpeed s = rotorSpeed(a.windSpeed, turbine == 1 ? minWind1 : minWind2, tripped);
        Rotor& r = rotor(turbine);
        // At or below the minimum wind an untripped turbine has no interval in the table, and the
        // rotor keeps its previous one.
        if (s.intervalMs) r.intervalMs = *s.intervalMs;
        r.dueMs = nowMs + r.intervalMs;
    }
}

RotorPlacement placement(int turbine) {
    if (turbine == 2) return {{95, 110}, std::numbers::pi / 4};
    return {{95, 30}, 0.0};
}

RotorDrawing drawRotor(schematic::Point c, int angleCount, double angleOffset) {
    using schematic::Point;
    // Polar to screen coordinates, with the angle measured clockwise from straight up. Screen y
    // grows downwards, hence the minus: at(20, 0) is 20 px above the centre.
    auto at = [c](double r, double a) {
        return Point{c.x + static_cast<int>(roundToInt(r * std::sin(a))),
                     c.y - static_cast<int>(roundToInt(r * std::cos(a)))};
    };
    RotorDrawing d;
    d.tower = {{c.x - 3, c.y + kTowerHeight},
               {c.x, c.y - 2},
               {c.x + 3, c.y + kTowerHeight},
               {c.x - 3, c.y + kTowerHeight}};
    // The cast keeps the division from truncating to 0 for every count below a full turn; count 15
    // gives a quarter turn, π/2.
    const double phi =
        angleCount / static_cast<double>(kCountsPerTurn) * 2 * std::numbers::pi + angleOffset;
    for (int blade = 0; blade < 3; ++blade) {
        const double theta = phi + blade * 2 * std::numbers::pi / 3;
        const Point tip = at(kBladeLength, theta);
        // A blade is two polylines that share the line from centre to tip: a closed triangle on
        // one side, and on the other an open line from the tip over the second root point back to
        // the centre.
        d.blades.push_back({c, tip, at(kBladeRoot, theta - std::numbers::pi / 6), c});
        d.blades.push_back({tip, at(kBladeRoot, theta + std::numbers::pi / 6), c});
    }
    return d;
}

namespace {
// The blade lines in a fixed order, so that two drawings compare by the lines they draw.
std::vector<std::vector<schematic::Point>> sortedBlades(int turbine, int angleCount) {
    const RotorPlacement p = placement(turbine);
    auto blades = drawRotor(p.centre, angleCount, p.angleOffset).blades;
    auto before = [](const std::vector<schematic::Point>& a,
                     const std::vector<schematic::Point>& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](schematic::Point u, schematic::Point v) {
                                                return u.x != v.x ? u.x < v.x : u.y < v.y;
                                            });
    };
    std::sort(blades.begin(), blades.end(), before);
    return blades;
}

std::array<int, kCountsPerTurn> pictureTable(int turbine) {
    std::array<int, kCountsPerTurn> table{};
    constexpr int third = kCountsPerTurn / 3;
    for (int angle = 0; angle < kCountsPerTurn; ++angle) {
        table[static_cast<std::size_t>(angle)] = angle;
        const auto lines = sortedBlades(turbine, angle);
        // Only counts a third of a turn apart can match: 45 is compared with 5, then 25, while
        // counts below 20 have no candidate and keep their own entry. Taking the earliest match
        // means an entry always names a count that stands for itself.
        for (int earlier = angle % third; earlier < angle; earlier += third) {
            if (sortedBlades(turbine, earlier) == lines) {
                table[static_cast<std::size_t>(angle)] = earlier;
                break;
            }
        }
    }
    return table;
}
}  // namespace

int bladePicture(int turbine, int angleCount) {
    // Both tables are built once, on the first call for either turbine.
    static const std::array<std::array<int, kCountsPerTurn>, 2> tables{pictureTable(1),
                                                                       pictureTable(2)};
    // The second remainder brings negative counts into range: -5 becomes 55.
    const int count = ((angleCount % kCountsPerTurn) + kCountsPerTurn) % kCountsPerTurn;
    return tables[turbine == 2 ? 1 : 0][static_cast<std::size_t>(count)];
}

schematic::Rect rotorArea(int turbine) {
    // Blades reach 20 px around the centre, the tower 40 px below it; one pixel of margin
    // for the pen.
    const schematic::Point c = placement(turbine).centre;
    return {c.x - kBladeLength - 1, c.y - kBladeLength - 1, c.x + kBladeLength + 2,
            c.y + kTowerHeight + 2};
}

schematic::Rect bladeArea(int turbine) {
    const schematic::Point c = placement(turbine).centre;
    return {c.x - kBladeLength - 1, c.y - kBladeLength - 1, c.x + kBladeLength + 2,
            c.y + kBladeLength + 2};
}

}  // namespace zaryanka::rotor
