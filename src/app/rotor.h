// The two drawn wind-turbine rotors: how fast each turns for the wind above its turbine's
// minimum working wind speed, and the geometry of its tower and blades.
#pragma once

#include <optional>
#include <vector>

#include "plant/project_state.h"
#include "app/schematic_plan.h"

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

// The client area a rotor with its tower can cover (turbine 1 or 2), for a cheap repaint of
// just that part.
schematic::Rect rotorArea(int turbine);

}  // namespace zaryanka::rotor
