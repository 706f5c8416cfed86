// The wind sweep and the year: the sweep is the engine run at every slider step, the open
// project stays as it was, the Weibull weights are the distribution's, and the year's figures
// are the weighted sums a hand computation gives.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plant/wind_analysis.h"
#include "support/example_balance.h"
#include "support/sample_plant.h"

namespace zaryanka {
namespace {

using testing::ExampleBalance;

// What one main run showed: the running diesel load, each group's end, the charging station.
class ShownBalance : public BalanceView {
public:
    // Each call overwrites the one before, so after a run the field holds the last load reported,
    // which is the final value of the running sum.
    void showDieselLoad(double load) override { dieselLoad = load; }
    void endGroup(Group g, FeedMode mode, double load) override {
        // Groups are numbered from 1 and the arrays from 0, so group 1 is kept in slot 0.
        source[static_cast<std::size_t>(g) - 1] = mode;
        groupLoad[static_cast<std::size_t>(g) - 1] = load;
    }
    void showChargingStation(bool fed, double power) override {
        chargingFed = fed;
        chargingPower = power;
    }
    // These initial values remain wherever a run makes no matching call, so a silent run reads as
    // no diesel load and an unfed station.
    double dieselLoad = 0;
    std::array<FeedMode, kGroupCount> source{};
    std::array<double, kGroupCount> groupLoad{};
    bool chargingFed = false;
    double chargingPower = 0;
};

// A new ExampleBalance is built for each position, so no starter or trip carries over from another
// speed.
ShownBalance mainRunAt(int position) {
    ExampleBalance e(position);
    ShownBalance shown;
    e.balance.run(BalanceVariant::Main, shown);
    return shown;
}

// This is the last slider position, not the number of steps: positions 0 to 270 give 271 points,
// from 0 to 27.0 m/s.
constexpr int kExampleMaximum = 270;  // 25 m/s + 2, in tenths

// The doubles are compared exactly, which holds as long as the sweep and a single run do the same
// arithmetic in the same order. Summing the loads differently on one side could break equality in
// the last bit.
TEST(WindSweep, EveryStepIsWhatTheSliderRunShowsThere) {
    ProjectState project;
    testing::configureExamplePlant(project);
    const WindSweep sweep = sweepWindRange(project, kExampleMaximum);
    // The loop below indexes up to the maximum itself, so a shorter vector has to stop the test
    // here.
    ASSERT_EQ(sweep.points.size(), kExampleMaximum + 1u);
    for (int position = 0; position <= kExampleMaximum; ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        const SweepPoint& p = sweep.points[static_cast<std::size_t>(position)];
        const ShownBalance shown = mainRunAt(position);
        // The speed must come from dividing the position by ten. Adding 0.1 step after step would
        // collect rounding errors and miss exact equality.
        EXPECT_EQ(p.windSpeed, position / 10.0);
        EXPECT_EQ(p.dieselLoad, shown.dieselLoad);
        EXPECT_EQ(p.chargingFed, shown.chargingFed);
        // The power is compared only for a fed station; for an unfed one the flag alone has to
        // agree.
        if (shown.chargingFed) {
            EXPECT_EQ(p.chargingPower, shown.chargingPower);
        }
        EXPECT_EQ(p.source, shown.source);
        EXPECT_EQ(p.groupLoad, shown.groupLoad);
    }
}

// The sources in each row run from group 1 to group 6. At 6.0 m/s only group 3 has moved to the
// wind, and the diesel load falls by its 12 kW, from 197.06 to 185.06. Group 6 is never put on the
// diesel: it is unfed until the wind can carry it.
TEST(WindSweep, TheExampleAtItsTellingSpeeds) {
    ProjectState project;
    testing::configureExamplePlant(project);
    const WindSweep sweep = sweepWindRange(project, kExampleMaximum);
    constexpr FeedMode D = FeedMode::Diesel, R = FeedMode::WindConverted, Y = FeedMode::WindDirect;
    struct Row {
        int position;
        double diesel, charging;
        std::array<FeedMode, kGroupCount> source;
    } rows[] = {
        {0, 197.06, 0, {D, D, D, D, D, FeedMode::NotFed}},
        {60, 185.06, 13.8, {D, D, R, D, D, FeedMode::NotFed}},
        {120, 0, 25.54, {R, Y, R, Y, R, Y}},
        // Both turbines trip above 150 % of 150 kW between 13,9 and 14 m/s.
        {139, 0, 188.34, {R, Y, R, Y, R, Y}},
        {140, 197.06, 0, {D, D, D, D, D, FeedMode::NotFed}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("position " + std::to_string(r.position));
        const SweepPoint& p = sweep.points[static_cast<std::size_t>(r.position)];
        // Literals such as 197.06 have no exact binary form, so a small tolerance is used here.
        EXPECT_NEAR(p.dieselLoad, r.diesel, 1e-9);
        EXPECT_NEAR(p.chargingPower, r.charging, 1e-9);
        EXPECT_EQ(p.source, r.source);
    }
    // Exactly two entries for the whole sweep means that an overload is listed at the step where
    // it trips, not again at each higher speed. The assertion also guards the indexing below.
    ASSERT_EQ(sweep.trips.size(), 2u);
    EXPECT_EQ(sweep.trips[0].windSpeed, 14.0);
    EXPECT_EQ(sweep.trips[0].text, "КМ1: перегрузка ВЭУ 1");
    EXPECT_EQ(sweep.trips[1].text, "КМ2: перегрузка ВЭУ 2");
}

TEST(WindSweep, LeavesTheOpenProjectAsItWas) {
    ProjectState project;
    testing::configureExamplePlant(project);
    // Manual control where the sweep trips: turbine 1's starter and cell 4's wind side.
    project.Unit20State.autoControl = false;
    project.Unit20State.manualControl = true;
    project.Unit20State.starterOn = true;
    project.Unit10State.autoControl = false;
    project.Unit10State.manualControl = true;
    project.Unit10State.windStarterOn = true;
    // The speed lies strictly inside the range, so a sweep that left its first or last position in
    // the project would be seen as a difference.
    project.art1per1State.windSpeed = 7.5;
    // The copy is taken after all the manual settings, so the comparison covers these as well.
    const ProjectState before = project;
    const WindSweep sweep = sweepWindRange(project, kExampleMaximum);
    EXPECT_TRUE(project == before);

    // A manual trip is kept at its speed, and the starter stays off above it.
    std::vector<std::string> texts;
    for (const SweepTrip& t : sweep.trips) {
        // Speeds are turned back into whole tenths, 14.0 becoming "140". Rounding matters because
        // a plain cast would cut a value lying just under a whole number to the one below.
        texts.push_back(std::to_string(std::lround(t.windSpeed * 10)) + " " + t.text);
    }
    // Trips are listed in order of speed. КМ5 is closed by hand with no wind to hold the voltage,
    // so it drops at the very first step.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"0 КМ5: снижение напряжения на шинах ВЭУ",
                                        "140 КМ1: перегрузка ВЭУ 1", "140 КМ2: перегрузка ВЭУ 2"}));
    // Point 200 is 20.0 m/s, above the trip at 14.0, and point 130 is 13.0 m/s, below it. The zero
    // shows that a starter under manual control is not closed again by later steps.
    EXPECT_EQ(sweep.points[200].turbine1Power, 0);
    EXPECT_GT(sweep.points[130].turbine1Power, 0);
    // Under automatic control the wind carries group 1 at 12.0 m/s; here the early trip leaves it
    // without a source even at 13.0 m/s.
    EXPECT_EQ(sweep.points[130].source[0], FeedMode::NotFed);  // КМ5 tripped at 0 m/s
}

TEST(Weibull, WeightsSumToOneAndTheLastTakesTheTail) {
    for (double mean : {3.0, 6.0, 11.5}) {
        for (double k : {1.0, 1.6, 2.0, 4.0}) {
            // The first member is the mean speed, not the Weibull scale parameter; the second is
            // the shape.
            const WeibullWind wind{mean, k};
            const std::vector<double> w = stepWeights(wind, kExampleMaximum);
            double sum = 0;
            for (double x : w) sum += x;
            // Each step ends where the next begins, so the inner probabilities cancel in the sum
            // and only the two ends of the distribution remain.
            EXPECT_NEAR(sum, 1.0, 1e-12) << mean << " " << k;
            // The last step starts at 26.95 m/s, halfway between 26.9 and 27.0, and has no upper
            // end. This matters for strong winds: with mean 11.5 and k = 1, about 9.6 % of the
            // time lies above that edge and would otherwise be lost.
            EXPECT_NEAR(w.back(), 1 - wind.probabilityBelow(26.95), 1e-15);
        }
    }
}

TEST(Weibull, ShapeTwoIsRayleigh) {
    // k = 2: F(v) = 1 − exp(−π/4 · (v/v̄)²).
    constexpr double mean = 6.0;
    // This is the chance of exceeding v. For k = 2 the scale is 2/√π times the mean, which turns
    // (v/scale)² into π/4 · (v/mean)².
    auto rayleighAbove = [](double v) {
        return std::exp(-std::numbers::pi / 4 * (v / mean) * (v / mean));
    };
    const std::vector<double> w = stepWeights({mean, 2.0}, kExampleMaximum);
    for (int position : {0, 1, 5, 40, 60, 61, 120, 200, 269}) {
        // A step reaches half a tenth to either side, so position 60 covers 5.95 to 6.05 m/s.
        // Position 0 covers only 0 to 0.05, since speeds are not negative.
        const double low = position == 0 ? 0 : (position - 0.5) / 10;
        const double high = (position + 0.5) / 10;
        EXPECT_NEAR(w[static_cast<std::size_t>(position)], rayleighAbove(low) - rayleighAbove(high),
                    1e-14)
            << position;
    }
    EXPECT_NEAR(w[kExampleMaximum], rayleighAbove(26.95), 1e-15);
}

// One group, one turbine of 1,1 · v³ kW (Cp 0,5, 2000 m² … as the formula has it, from 0 m/s),
// speeds up to 2 m/s, an exponential wind (k = 1) of mean 1 m/s: the year by hand.
TEST(YearFigures, OneGroupOneTurbineByHand) {
    ProjectState s;
    WindTurbineState& t = s.Unit12State;
    t.notSelected = false;
    // The rating is far above the 8.8 kW reached at 2 m/s, so no overload trip disturbs the sums.
    t.ratedPower = 100;
    t.powerCoefficient = 0.5;
    t.sweptArea = 4000;
    s.Unit14State.notSelected = false;
    s.Unit14State.ratedPower = 100;
    s.Unit4State.constLoad = 1;
    // Only this one circuit is switched on, which leaves group 1 as the sole consumer.
    s.liniay1State.constCircuit.circuitStatus = CircuitStatus::On;
    const WindSweep sweep = sweepWindRange(s, 20);

    // Cut to one decimal: 1,1 · v³ at 0,0 … 2,0 m/s.
    const double power[21] = {0,   0,   0,   0,   0,   0.1, 0.2, 0.3, 0.5, 0.8, 1.1,
                              1.4, 1.9, 2.4, 3.0, 3.7, 4.5, 5.4, 6.4, 7.5, 8.8};
    double turbine = 0, charging = 0;
    for (int i = 0; i <= 20; ++i) {
        // The cut drops digits without rounding: at 0.8 m/s the formula gives 0.5632, which
        // becomes 0.5 and not 0.6.
        EXPECT_EQ(sweep.points[static_cast<std::size_t>(i)].turbine1Power, power[i]) << i;
        const double low = i == 0 ? 0 : (i - 0.5) / 10;
        // With mean 1 and k = 1 the chance of exceeding v is exp(−v), so a share is the difference
        // at the step's edges. The last step subtracts nothing and so keeps the whole tail.
        const double share = std::exp(-low) - (i == 20 ? 0 : std::exp(-(i + 0.5) / 10));
        turbine += share * power[i];
        // Wind that cannot carry the full 1 kW goes entirely to charging: 0.8 kW at 0.9 m/s. Above
        // that only the surplus does: 1.4 − 1 = 0.4 kW at 1.1 m/s.
        charging += share * (power[i] >= 1 ? power[i] - 1 : power[i]);
    }
    // From 1,0 m/s (1,1 kW) the wind carries the 1 kW, below that the diesel.
    const double windHours = 8760 * std::exp(-0.95);
    // The changeover lies at 0.95 m/s, the lower edge of the step for 1.0, and not at 1.0 itself.
    // That gives about 3388 hours on wind and 5372 on diesel.
    const double dieselHours = 8760 - windHours;

    const YearFigures y = yearFigures(sweep, {1.0, 1.0}, 5.0);
    const auto& g1 = y.groupHours[0];
    EXPECT_NEAR(g1[static_cast<std::size_t>(sourceIndex(FeedMode::WindConverted))], windHours,
                1e-9);
    EXPECT_NEAR(g1[static_cast<std::size_t>(sourceIndex(FeedMode::Diesel))], dieselHours, 1e-9);
    EXPECT_NEAR(g1[static_cast<std::size_t>(sourceIndex(FeedMode::NotFed))], 0, 1e-9);
    EXPECT_NEAR(y.groupHours[5][static_cast<std::size_t>(sourceIndex(FeedMode::NotFed))], 8760,
                1e-9);
    EXPECT_NEAR(y.turbine1Energy, 8760 * turbine, 1e-9);
    EXPECT_NEAR(y.turbine2Energy, 0, 1e-12);
    EXPECT_NEAR(y.windEnergy, 8760 * turbine, 1e-9);
    EXPECT_NEAR(y.chargingEnergy, 8760 * charging, 1e-9);
    EXPECT_NEAR(y.dieselEnergy, dieselHours * 1, 1e-9);
    EXPECT_NEAR(y.dieselHours, dieselHours, 1e-9);
    EXPECT_NEAR(y.demandEnergy, 8760, 1e-9);
    // Group 6 is unfed all year, yet nothing counts as unsupplied, because a group without load
    // demands no energy.
    EXPECT_NEAR(y.unsuppliedEnergy, 0, 1e-9);
    // The share is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(y.windShare);
    EXPECT_NEAR(*y.windShare, std::exp(-0.95), 1e-12);
    ASSERT_TRUE(y.fuel);
    // Fuel is the hourly rate times the hours the diesel runs, whatever its load.
    EXPECT_NEAR(*y.fuel, 5 * dieselHours, 1e-9);
    // Without a rate the fuel figure is absent, not zero.
    EXPECT_FALSE(yearFigures(sweep, {1.0, 1.0}, std::nullopt).fuel);
}

// The example at 6 m/s and k = 2, against sums of the slider's own runs weighted by the
// Rayleigh closed form.
TEST(YearFigures, TheExampleAgainstTheSliderRunsWeightedByHand) {
    ProjectState project;
    testing::configureExamplePlant(project);
    const YearFigures y = yearFigures(sweepWindRange(project, kExampleMaximum), {6.0, 2.0}, 55.0);

    auto above = [](double v) { return std::exp(-std::numbers::pi / 4 * (v / 6) * (v / 6)); };
    double diesel = 0, charging = 0, dieselHours = 0, wind = 0, windGroups = 0, demand = 0;
    double groupDiesel[kGroupCount] = {};
    for (int position = 0; position <= kExampleMaximum; ++position) {
        const double low = position == 0 ? 0 : (position - 0.5) / 10;
        const double high = (position + 0.5) / 10;
        const double hours = 8760 * (above(low) - (position == kExampleMaximum ? 0 : above(high)));
        // The balance is built here instead of through mainRunAt because the turbine powers are
        // read from its state after the run.
        ExampleBalance e(position);
        ShownBalance shown;
        e.balance.run(BalanceVariant::Main, shown);
        diesel += hours * shown.dieselLoad;
        // An hour counts in full as soon as the diesel carries any load at all.
        if (shown.dieselLoad > 0) dieselHours += hours;
        if (shown.chargingFed) charging += hours * shown.chargingPower;
        wind += hours * (e.state.art1per1State.turbine1Power + e.state.art1per1State.turbine2Power);
        for (std::size_t g = 0; g < kGroupCount; ++g) {
            // Demand includes the load of unfed groups, so the shortfall stays visible in the
            // balance below.
            demand += hours * shown.groupLoad[g];
            if (shown.source[g] == FeedMode::Diesel) groupDiesel[g] += hours;
            if (shown.source[g] == FeedMode::WindDirect ||
                shown.source[g] == FeedMode::WindConverted) {
                windGroups += hours * shown.groupLoad[g];
            }
        }
    }
    EXPECT_NEAR(y.dieselEnergy, diesel, 1e-6);
    EXPECT_NEAR(y.chargingEnergy, charging, 1e-6);
    EXPECT_NEAR(y.dieselHours, dieselHours, 1e-9);
    EXPECT_NEAR(y.windEnergy, wind, 1e-6);
    EXPECT_NEAR(y.demandEnergy, demand, 1e-6);
    // The share is a ratio of energies, not of hours, so large groups weigh more than small ones.
    EXPECT_NEAR(*y.windShare, windGroups / demand, 1e-12);
    EXPECT_NEAR(*y.fuel, 55 * dieselHours, 1e-6);
    // The energy balances: the wind goes to the groups or to the charging station, and the
    // demand is met by the wind, by the diesel, or not at all.
    EXPECT_NEAR(y.windEnergy, y.windSuppliedEnergy + y.chargingEnergy, 1e-6);
    EXPECT_NEAR(y.demandEnergy, y.windSuppliedEnergy + y.dieselEnergy + y.unsuppliedEnergy, 1e-6);
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        EXPECT_NEAR(y.groupHours[g][static_cast<std::size_t>(sourceIndex(FeedMode::Diesel))],
                    groupDiesel[g], 1e-9);
        double all = 0;
        for (double h : y.groupHours[g]) all += h;
        // A group has one source at each step and the weights sum to one, so its hours over all
        // sources fill the year exactly.
        EXPECT_NEAR(all, 8760, 1e-9);
    }
}

// The vector holds what is set on the plant, while the wind speed and the automatic starters are
// driven by the sweep itself. A starter's position is therefore left out under automatic control.
TEST(AnalysisInputs, AnEntryOrASwitchChangesThemTheWindAndTheAutomaticStartersDoNot) {
    ProjectState base;
    testing::configureExamplePlant(base);
    const std::vector<double> inputs = analysisInputs(base);
    struct Case {
        const char* what;
        // Lambdas without captures convert to plain function pointers, so a new case must not
        // capture anything.
        void (*change)(ProjectState&);
        bool changes;
    } cases[] = {
        {"garage load", [](ProjectState& s) { s.Unit5State.constLoad = 1; }, true},
        {"turbine Cp", [](ProjectState& s) { s.Unit13State.powerCoefficient = 0.3; }, true},
        {"input switch", [](ProjectState& s) { s.PtijchState.varInputOn = false; }, true},
        {"knife switch", [](ProjectState& s) { s.Unit18State.windSwitchOn = false; }, true},
        {"control mode",
         [](ProjectState& s) {
             s.Unit19State.autoControl = false;
             s.Unit19State.manualControl = true;
         },
         true},
        {"cos phi", [](ProjectState& s) { s.liniay3State.varCircuit.cosPhi = 0.9; }, true},
        {"fuse link", [](ProjectState& s) { s.Pred10State.linkCurrent = 80; }, true},
        {"wind speed", [](ProjectState& s) { s.art1per1State.windSpeed = 9; }, false},
        {"automatic starter", [](ProjectState& s) { s.Unit10State.windStarterOn = true; }, false},
        {"live current", [](ProjectState& s) { s.liniay1State.constCircuit.liveCurrent = 5; },
         false},
    };
    for (const Case& c : cases) {
        // Each case starts from a new copy of the base, so an earlier change cannot hide the
        // effect of a later one.
        ProjectState s = base;
        c.change(s);
        EXPECT_EQ(analysisInputs(s) != inputs, c.changes) << c.what;
    }
}

}  // namespace
}  // namespace zaryanka
