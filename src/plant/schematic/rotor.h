// The two drawn wind-turbine rotors: how fast each turns for the wind above its turbine's
// minimum working wind speed, and the geometry of its tower and blades.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "plant/project_state.h"
#include "plant/schematic/schematic_plan.h"

namespace zaryanka::rotor {

// The angle step per tick and the timer interval; no interval means the timer keeps its own.
struct RotorSpeed {
    int step = 0;
    std::optional<int> intervalMs;
    bool operator==(const RotorSpeed&) const = default;
};

// v: wind speed, m: the turbine's minimum working wind speed. A tripped turbine creeps at the
// slowest step whatever the wind.
RotorSpeed rotorSpeed(double windSpeed, double minWindSpeed, bool tripped);

// Counts of one full turn of the angle counter.
inline constexpr int kCountsPerTurn = 60;

// One tick of a rotor's timer (turbine 1 or 2): sets rotorStep, advances the turbine's angle
// counter, or puts it at rest when the turbine gives no power. Returns the timer's new
// interval, if it changes.
std::optional<int> rotorTick(Art1per1State& a, int turbine, double minWindSpeed);

// Both rotors on one clock. Each rotor keeps the interval its own timer would have (the speed
// table's) and the time its next tick is due; the window wakes once for every tick that has
// come due, no more often than once a frame, and repaints the rotors once. A 40 ms frame
// (25 pictures a second) is smooth to the eye and divides the fastest tick, 20 ms, so every
// picture shows the angles the rotors have at that moment.
class RotorClock {
public:
    static constexpr int kFrameMs = 40;

    // The rotor's tick interval (turbine 1 or 2).
    int interval(int turbine) const { return rotor(turbine).intervalMs; }

    // One tick of one rotor (the Timer1Timer / Timer2Timer step), keeping its new interval.
    // Returns whether its angle changed.
    bool tick(Art1per1State& a, int turbine, double minWindSpeed);

    // Runs, in time order, every tick due by nowMs (turbine 1 first at the same moment) and
    // returns whether an angle changed. A clock held up for more than a second does not
    // catch up: the rotors go on from now.
    bool advance(Art1per1State& a, double minWind1, double minWind2, std::int64_t nowMs);

    // Milliseconds from nowMs to the next wake-up: the earliest due tick, but not within a
    // frame of the last wake-up.
    int wakeIn(std::int64_t nowMs) const;

    // Both rotors at rest with no power: a tick would change nothing on the screen, so the
    // clock need not run.
    static bool atRest(const Art1per1State& a);

    // Starts the clock again after a rest: the intervals become those the skipped ticks would
    // have set, the next ticks are due one interval from nowMs.
    void resume(const Art1per1State& a, double minWind1, double minWind2, std::int64_t nowMs);

private:
    struct Rotor {
        int intervalMs;
        std::int64_t dueMs;
    };
    Rotor& rotor(int turbine) { return rotors_[turbine == 2 ? 1 : 0]; }
    const Rotor& rotor(int turbine) const { return rotors_[turbine == 2 ? 1 : 0]; }

    std::array<Rotor, 2> rotors_{{{200, 200}, {1000, 1000}}};  // the timers' first intervals
    std::int64_t lastWakeMs_ = -kFrameMs;
};

// Where a rotor is drawn and how far its blades are turned from straight up.
struct RotorPlacement {
    schematic::Point centre;
    double angleOffset;  // radians added to the counter's angle
};
RotorPlacement placement(int turbine);

// The drawing of one rotor: the tower outline (black) and the blade lines (the blade colour),
// each a polyline.
struct RotorDrawing {
    std::vector<schematic::Point> tower;
    std::vector<std::vector<schematic::Point>> blades;
};
RotorDrawing drawRotor(schematic::Point centre, int angleCount, double angleOffset);

// The three blades look the same again after a third of a turn, so a picture of a rotor's blades
// kept for one angle count serves the counts a third and two thirds of a turn on. Which count's
// picture shows the blades at an angle count (turbine 1 or 2): the first of those counts whose
// blade lines are the same. Rounding to whole pixels at exactly half a pixel makes a few
// angles differ from their thirds; they keep a picture of their own.
int bladePicture(int turbine, int angleCount);

// The client area a rotor with its tower can cover (turbine 1 or 2), for a cheap repaint of
// just that part.
schematic::Rect rotorArea(int turbine);
// The part of it the blades sweep: all that changes when the rotor turns (the tower stands
// still), and all a turn repaints, clear of the readouts just below the rotors.
schematic::Rect bladeArea(int turbine);

}  // namespace zaryanka::rotor
