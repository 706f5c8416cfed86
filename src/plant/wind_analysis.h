// The plant over the whole wind range and over a year. The sweep runs the one balance engine,
// silent variant, at every slider step on a copy of the project, so the open project is never
// touched and no box appears: what a box would have said is kept as a trip at its speed. The
// year weights each step by the Weibull probability of its speed band.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plant/project_state.h"
#include "plant/wiring.h"

namespace zaryanka {

inline constexpr int kGroupCount = 6;
inline constexpr double kHoursPerYear = 8760;

// The balance at one slider step.
struct SweepPoint {
    int position = 0;          // tenths of m/s
    double windSpeed = 0;      // m/s
    double turbine1Power = 0;  // kW, after the overload protection
    double turbine2Power = 0;
    double windPower = 0;      // both turbines, before any group takes its share
    double dieselLoad = 0;     // kW, in the order the groups took it
    double chargingPower = 0;  // kW
    bool chargingFed = false;
    std::array<FeedMode, kGroupCount> source{};  // index = group number - 1
    std::array<double, kGroupCount> groupLoad{};
};

// A protection trip met on the way up the wind range, at the first speed it happens.
struct SweepTrip {
    double windSpeed = 0;
    int starter = 0;   // КМ number
    std::string text;  // one line: "КМ1: перегрузка ВЭУ 1"
};

struct WindSweep {
    int maximumPosition = 0;
    std::vector<SweepPoint> points;  // positions 0 … maximumPosition
    std::vector<SweepTrip> trips;
};

// A group's load as the last run formed it.
double groupLoad(const Art1per1State& a, Group g);
// The diesel's load as the last run left it: the loads of the groups it feeds, added in the
// order the groups took it (what the schematic's diesel readout shows after a run).
double dieselLoad(const ProjectState& state);

// The sweep of the project as it is now, from 0 to the slider's maximum, under the control
// modes the project has: automatic control switches the starters as the background run would,
// a starter under manual control that trips stays off for the higher speeds.
WindSweep sweepWindRange(const ProjectState& project, int sliderMaximum);

// Weibull distribution of the wind speed at the hub: mean speed and shape k.
struct WeibullWind {
    double meanSpeed = 6.0;
    double shape = 2.0;
    double scale() const;                         // c = v̄ / Γ(1 + 1/k)
    double probabilityBelow(double speed) const;  // F(v) = 1 − exp(−(v/c)^k)
};
inline constexpr double kMinimumShape = 1.0;
inline constexpr double kMaximumShape = 4.0;

// The probability of each slider step: F between the band's edges, half a step either side;
// the first band starts at 0, the last one takes every speed above it too (above the slider's
// maximum the plant stays as at the maximum). The weights sum to 1.
std::vector<double> stepWeights(const WeibullWind& wind, int maximumPosition);

// Groups and sources in the order the figures list them.
inline constexpr std::array<FeedMode, 4> kSourceOrder{FeedMode::WindDirect, FeedMode::WindConverted,
                                                      FeedMode::Diesel, FeedMode::NotFed};
int sourceIndex(FeedMode mode);  // into kSourceOrder; Unset counts as not fed

struct YearFigures {
    // Hours a year each group is fed from each source (kSourceOrder).
    std::array<std::array<double, 4>, kGroupCount> groupHours{};
    double turbine1Energy = 0, turbine2Energy = 0, windEnergy = 0;  // kWh
    double dieselEnergy = 0, chargingEnergy = 0;
    double demandEnergy = 0;          // the connected group loads
    double unsuppliedEnergy = 0;      // of groups not fed
    double windSuppliedEnergy = 0;    // of groups fed from the wind, either way
    double dieselHours = 0;           // hours with a diesel load
    std::optional<double> windShare;  // of the demand; none without demand
    std::optional<double> fuel;       // kg, upper estimate; none without a catalog figure
};

// fuelPerHour: the diesel set's catalog consumption (kg/h), none for a set entered by hand.
YearFigures yearFigures(const WindSweep& sweep, const WeibullWind& wind,
                        std::optional<double> fuelPerHour);

// What the analysis depends on, as numbers: a change of any entry, choice, switch or control
// mode changes it; a new wind speed or a starter that the automatic control switches does not.
std::vector<double> analysisInputs(const ProjectState& project);

}  // namespace zaryanka
