// The power balance: turbine output and protection, the feeding of the six groups, the manual
// paths with their trips, the charging station, and the three variants of the calculation.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <sstream>

#include "common/number_text.h"
#include "plant/display_rules.h"
#include "plant/power_balance.h"
#include "support/example_balance.h"
#include "support/recording_dialogs.h"
#include "support/simulated_controls.h"

namespace zaryanka {
namespace {

using testing::exampleTurbine;

// Records every display call as one line, so a test can check what was shown and in which
// order, and what was on screen while a warning box was open.
class RecordingView : public BalanceView {
public:
    // The whole readout is kept for tests that check single figures, while the log line records
    // only when it was shown.
    void showGeneration(const GenerationReadout& g) override {
        generation = g;
        log("generation");
    }
    void showDieselLoad(double load) override { log("diesel " + fmt(load)); }
    // The mode is stored as its one-letter code, for example "f 15" for 15 kW on the diesel and "w
    // 20" for an unfed group with a 20 kW load.
    void showGroupReadouts(Group g, FeedMode mode, double load) override {
        readout[index(g)] = std::string(1, codeOf(mode)) + " " + fmt(load);
        log("readouts " + std::to_string(index(g)) + " " + readout[index(g)]);
    }
    void showGroupZero(Group g) override {
        // This overwrites the previous readout, so a test that looks while a box is open sees
        // "zero" and not an older figure.
        readout[index(g)] = "zero";
        log("zero " + std::to_string(index(g)));
    }
    // The last argument is left unnamed because no test here reads it; the final mode is what
    // decides whether a group counts as fed.
    void endGroup(Group g, FeedMode mode, double) override {
        ended[index(g)] = mode;
        log("end " + std::to_string(index(g)) + " " + codeOf(mode));
    }
    void showChargingStation(bool fed, double power) override {
        log(std::string("charging ") + (fed ? "fed " : "not fed ") + fmt(power));
    }

    // Groups are numbered from 1 to 6, which is why the arrays below have seven slots and slot 0
    // stays unused.
    static int index(Group g) { return static_cast<int>(g); }
    // The comma matches the separator given to the balance in the fixture, so logged figures read
    // like the texts on screen, such as 12,3.
    static std::string fmt(double v) { return formatGeneral(v, ','); }
    void log(const std::string& line) { lines.push_back(line); }

    std::vector<std::string> lines;
    std::string readout[7];
    FeedMode ended[7] = {};
    GenerationReadout generation;
};

class Balance : public ::testing::Test {
protected:
    Balance() : balance(s, controls.sliders, dialogs, controls, ',') {
        // A distribution run that moves the main slider brings a nested main run, and the controls
        // need the balance and a view for it. With mainView set to null that nested run still
        // takes place, but its display calls do not reach this log.
        controls.balance = &balance;
        controls.mainView = &view;
    }

    // Cp 0.3, 44 m², from 3 m/s: 12.3 kW at 12 m/s.
    void smallTurbine(WindTurbineState& t, double rated = 20) {
        // At 12 m/s the formula gives 1.1 × 0.3 × 44 × 1728 / 2 = 12545 W. Taking off the 196 W of
        // start power at 3 m/s leaves 12349 W, which is cut to 12.3 kW.
        t.powerCoefficient = 0.3;
        t.sweptArea = 44;
        t.minWindSpeed = 3;
        t.maxWindSpeed = 24;
        t.ratedPower = rated;
        t.notSelected = false;
    }
    void diesel(int kw) {
        // The rating is a whole number of kilowatts. A test that never calls this helper relies on
        // the wind alone.
        s.Unit14State.ratedPower = kw;
        s.Unit14State.notSelected = false;
    }
    // Runs the main calculation at a wind speed in tenths of m/s.
    void runAt(int position, BalanceVariant variant = BalanceVariant::Main) {
        controls.placeMain(position);
        // The log is cleared after the slider is placed, so it holds only what the run itself
        // shows.
        view.lines.clear();
        balance.run(variant, view);
    }
    static void manual(DualCellState& c) {
        // The control mode is held in two flags that are set together. The starters are not
        // touched, so a test that needs a closed path must close it itself.
        c.autoControl = false;
        c.manualControl = true;
    }
    static void manual(CellState& c) {
        c.autoControl = false;
        c.manualControl = true;
    }
    // The charging station window's readout of what the last run left.
    std::string chargingText() const {
        return chargingStationText(s.art1per1State.chargingPower, ',');
    }
    double windowCurrent(double kw, double cosPhi = 1) const {
        // This is three-phase current from power at 380 V. For example, 15 kW at a cos phi of 1
        // gives 15000 / (1.732 × 380), about 22.8 A.
        return kw * 1000 / (std::sqrt(3.0) * cosPhi * 380);
    }

    ProjectState s;
    RecordingDialogs dialogs;
    SimulatedControls controls;
    RecordingView view;
    // Members are built in declaration order, so the balance must stay after the project, dialogs
    // and controls that its constructor receives.
    PowerBalance balance;
};

// ---------------------------------------------------------------- turbines

TEST_F(Balance, TurbineFormulaIsCutToOneDecimal) {
    smallTurbine(s.Unit12State);
    // The cases sit around the start speed of 3 m/s. At 3.1 m/s about 20 W remain and are cut to
    // 0.0 kW; at 4 m/s it is 7.26 × (64 − 27) = 268.6 W, cut to 0.2 where rounding would give 0.3.
    struct Case {
        int position;
        double power;
    } cases[] = {{120, 12.3}, {29, 0}, {30, 0}, {0, 0}, {31, 0.0}, {40, 0.2}};
    for (const Case& c : cases) {
        runAt(c.position);
        EXPECT_DOUBLE_EQ(s.art1per1State.turbine1Power, c.power) << "at " << c.position;
    }
    // The loop ended at 4 m/s, so the checks below need a new run at 12 m/s.
    runAt(120);
    // (1.1 × 0.3 × 44 × 1728 / 2) at the minimum speed is the start power, in W.
    EXPECT_NEAR(s.art1per1State.turbine1StartPower, 1.1 * 0.3 * 44 * 27 / 2, 1e-9);
    EXPECT_EQ(s.art1per1State.windSpeed, 12.0);
    EXPECT_TRUE(s.Unit20State.starterOn);
    EXPECT_EQ(view.generation.windGaugeMaximum, 20);
    // The slider counts tenths of m/s while the gauge shows whole ones, so position 120 becomes
    // 12.
    EXPECT_EQ(view.generation.windGaugePosition, 12);
}

TEST_F(Balance, ExampleTurbineGivesTheWorkedFigures) {
    exampleTurbine(s.Unit12State);
    exampleTurbine(s.Unit13State);
    runAt(120);
    EXPECT_DOUBLE_EQ(s.art1per1State.turbine1Power, 141.3);
    EXPECT_DOUBLE_EQ(s.art1per1State.windPower, 282.6);
    EXPECT_EQ(controls.sliders.main.maximum(), 270);
    // The pair 139 and 140 brackets the protection limit: 222.7 kW is still under 225 kW, and one
    // slider step later the output is above it.
    runAt(139);
    EXPECT_DOUBLE_EQ(s.art1per1State.turbine2Power, 222.7);
    EXPECT_EQ(s.art1per1State.turbine2Tripped, 0);
    runAt(140);  // 227.7 kW > 225 kW: both trip, silently under automatic control
    EXPECT_EQ(s.art1per1State.turbine1Power, 0);
    EXPECT_EQ(s.art1per1State.turbine1Tripped, 1);
    EXPECT_EQ(s.art1per1State.turbine2Tripped, 1);
    EXPECT_FALSE(s.Unit20State.starterOn);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Balance, TurbineGivesNothingWhenNotConnected) {
    // The rows differ in a single change made to a turbine that is otherwise connected, so a zero
    // output can only come from that change. Lambdas without captures convert to the plain
    // function pointer.
    struct Case {
        const char* what;
        void (*setUp)(ProjectState&);
        bool starterAfter;
    } cases[] = {
        {"not selected", [](ProjectState& p) { p.Unit12State.notSelected = true; }, false},
        {"Р1 open", [](ProjectState& p) { p.Unit20State.switchOn = false; }, false},
        {"manual, КМ1 off",
         [](ProjectState& p) {
             p.Unit20State.autoControl = false;
             p.Unit20State.manualControl = true;
         },
         false},
    };
    for (const Case& c : cases) {
        ProjectState fresh;
        // The project is assigned over and not replaced by another object, because the balance
        // works on s. The reset also keeps one row's starter state out of the next.
        s = fresh;
        smallTurbine(s.Unit12State);
        c.setUp(s);
        runAt(120);
        EXPECT_EQ(s.art1per1State.turbine1Power, 0) << c.what;
        EXPECT_EQ(s.Unit20State.starterOn, c.starterAfter) << c.what;
    }
}

TEST_F(Balance, OverloadTripsAboveOneAndAHalfTimesTheRatedPower) {
    // The limit itself does not trip, only an output above it. For turbine 2 the limit is 1.5 ×
    // 94.1 = 141.15 kW, just under the 141.3 kW produced.
    exampleTurbine(s.Unit12State, 94.2);  // 1.5 × 94.2 = 141.3 exactly: no trip
    exampleTurbine(s.Unit13State, 94.1);
    runAt(120);
    EXPECT_DOUBLE_EQ(s.art1per1State.turbine1Power, 141.3);
    EXPECT_EQ(s.art1per1State.turbine1Tripped, 0);
    EXPECT_EQ(s.art1per1State.turbine2Power, 0);
    EXPECT_EQ(s.art1per1State.turbine2Tripped, 1);
    EXPECT_FALSE(s.Unit21State.starterOn);
    EXPECT_TRUE(dialogs.messages.empty()) << "automatic control trips silently";
}

TEST_F(Balance, OverloadUnderManualControlShowsTheTurbineText) {
    // A rating of 10 kW puts the limit at 15 kW, far below the 141.3 kW at 12 m/s, so both
    // turbines are sure to trip.
    exampleTurbine(s.Unit12State, 10);
    exampleTurbine(s.Unit13State, 10);
    manual(s.Unit20State);
    manual(s.Unit21State);
    // Under manual control the run does not close a starter. Left off, the turbines would give no
    // power, and there would be no overload to report.
    s.Unit20State.starterOn = s.Unit21State.starterOn = true;
    runAt(120);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
    // The КМ1 text has a space before its line break and the КМ2 text below has none. The
    // comparison is exact, so the two cannot share one string unchanged.
    EXPECT_EQ(dialogs.messages[0].text,
              "Магнитный пускатель КМ1 отключился защитой от перегрузки ВЭУ \n\r"
              "(вырабатываемая мощность составляет более 150% от номинальной).");
    EXPECT_EQ(dialogs.messages[1].text,
              "Магнитный пускатель КМ2 отключился защитой от перегрузки ВЭУ\n\r"
              "(вырабатываемая мощность составляет более 150% от номинальной).");
    EXPECT_FALSE(s.Unit20State.starterOn);
    // The tripped starter stays off: the next run has no power and no box.
    dialogs.clear();
    runAt(120);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.art1per1State.turbine1Power, 0);
}

TEST_F(Balance, SliderMaximumFollowsTheLargerMaximumWindSpeed) {
    runAt(0);
    EXPECT_EQ(controls.sliders.main.maximum(), 20);
    EXPECT_EQ(controls.sliders.distribution.maximum(), 20);
    // The larger maximum decides whichever turbine has it: (24 + 2) × 10 = 260 positions.
    // Following turbine 1 with its 12 m/s would give 140.
    s.Unit13State.maxWindSpeed = 24;
    s.Unit12State.maxWindSpeed = 12;
    runAt(0);
    EXPECT_EQ(controls.sliders.main.maximum(), 260);
    // Rounding halves up would give 27 and a maximum of 270, so this value tells the two rules
    // apart.
    s.Unit12State.maxWindSpeed = 24.5;  // Round(26.5) = 26, halves to even
    runAt(0);
    EXPECT_EQ(controls.sliders.main.maximum(), 260);
}

// ---------------------------------------------------------------- groups

TEST_F(Balance, WindFirstInGroupOrderThenTheReducedDieselReserve) {
    smallTurbine(s.Unit12State);  // 12.3 kW at 12 m/s
    diesel(20);
    s.Unit4State.constLoad = 15;  // group 1: wind short, diesel 20 → 5 left
    s.Unit4State.varLoad = 10;    // group 2: wind 12.3 → 2.3 left
    s.Unit7State.constLoad = 6;   // group 3: neither wind 2.3 nor diesel 5
    s.Unit7State.varLoad = 4;     // group 4: diesel 5 → 1 left
    runAt(120);
    const Art1per1State& a = s.art1per1State;
    // Group 1 needs 15 kW against 12.3 kW of wind, so it goes to the diesel and leaves the wind
    // whole for group 2. A group that finds neither source large enough is passed over, and the
    // later ones are still tried.
    EXPECT_EQ(view.ended[1], FeedMode::Diesel);
    EXPECT_EQ(view.ended[2], FeedMode::WindDirect);
    EXPECT_EQ(view.ended[3], FeedMode::NotFed);
    EXPECT_EQ(view.ended[4], FeedMode::Diesel);
    EXPECT_EQ(view.ended[5], FeedMode::NotFed);
    EXPECT_EQ(view.ended[6], FeedMode::NotFed);
    // The set's 20 kW less 15 for group 1 and 4 for group 4 leaves 1. Group 3 was refused and took
    // nothing.
    EXPECT_DOUBLE_EQ(a.dieselReserve, 1);
    EXPECT_EQ(a.dieselTookLoad, 1);
    // The current follows the 19 kW taken and not the rating: 19 / (1.732 × 0.38) is about 28.9 A.
    EXPECT_NEAR(a.dieselCurrent, 19 / (std::sqrt(3.0) * 0.38), 1e-9);
    // The 12.3 kW of wind less the 10 kW of group 2 goes to the charging station.
    EXPECT_DOUBLE_EQ(a.chargingPower, 2.3);
    EXPECT_TRUE(s.Unit22State.starterOn);  // КМ3
    // Automatic control closes one path for a fed group and neither path for an unfed one, as the
    // checks on groups 1 to 3 show.
    EXPECT_TRUE(s.Unit10State.dieselStarterOn);
    EXPECT_FALSE(s.Unit10State.windStarterOn);
    EXPECT_TRUE(s.Unit17State.windStarterOn);
    EXPECT_FALSE(s.Jcheika9State.dieselStarterOn || s.Jcheika9State.windStarterOn);
    EXPECT_EQ(s.liniay1State.constCircuit.curveColour, FeedMode::Diesel);
    EXPECT_NEAR(s.liniay1State.constCircuit.liveCurrent, windowCurrent(15), 1e-9);
    // The load of 6 kW is still there, but an unfed circuit carries no current.
    EXPECT_EQ(s.liniay3State.constCircuit.liveCurrent, 0);
    EXPECT_EQ(s.liniay3State.constCircuit.curveColour, FeedMode::NotFed);
    // The diesel load readout follows every accepted group.
    const std::vector<std::string> dieselLines = [&] {
        std::vector<std::string> d;
        for (const auto& l : view.lines) {
            if (l.rfind("diesel", 0) == 0) d.push_back(l);
        }
        return d;
    }();
    // The second entry repeats 15 because group 2 was accepted on wind, which refreshes the diesel
    // readout without changing it. Group 3 was refused and adds no entry.
    EXPECT_EQ(dieselLines, (std::vector<std::string>{"diesel 15", "diesel 15", "diesel 19"}));
    EXPECT_EQ(view.generation.dieselGaugeMaximum, 20);
}

TEST_F(Balance, DisplayComesInTheOrderOfTheSteps) {
    smallTurbine(s.Unit12State);
    diesel(20);
    s.Unit4State.constLoad = 15;
    runAt(120);
    // Group 1, the one with a load, is first set to zero, then shows its figures and then the
    // diesel load. The groups without a load go straight to a readout of 0, and the charging
    // station comes last because it gets what is left over.
    const std::vector<std::string> expected = {
        "generation", "zero 1",         "readouts 1 f 15", "diesel 15",
        "end 1 f",    "readouts 2 w 0", "end 2 w",         "readouts 3 w 0",
        "end 3 w",    "readouts 4 w 0", "end 4 w",         "readouts 5 w 0",
        "end 5 w",    "readouts 6 w 0", "end 6 w",         "charging fed 12,3",
    };
    EXPECT_EQ(view.lines, expected);
}

TEST_F(Balance, AutomaticControlWithTheWindSwitchOpenLeavesTheGroupUnfed) {
    smallTurbine(s.Unit12State);
    diesel(100);
    // The 12.3 kW of wind covers this load, so the wind path is the one chosen. With its switch
    // open the group stays unfed and does not fall back on the 100 kW diesel.
    s.Unit4State.constLoad = 5;
    s.Unit10State.windSwitchOn = false;  // Р5
    // The diesel starter begins closed to show that automatic control opens it when the group ends
    // unfed.
    s.Unit10State.dieselStarterOn = true;
    runAt(120);
    EXPECT_EQ(view.ended[1], FeedMode::NotFed);
    EXPECT_FALSE(s.Unit10State.dieselStarterOn);
    EXPECT_FALSE(s.Unit10State.windStarterOn);
    EXPECT_EQ(s.art1per1State.dieselTookLoad, 0);
    EXPECT_FALSE(s.Unit22State.starterOn);
    // An unfed group takes nothing from the wind, so the full output is left for charging.
    EXPECT_DOUBLE_EQ(s.art1per1State.chargingPower, 12.3);
}

TEST_F(Balance, AutomaticControlDoesNotUseAnOpenDieselSwitch) {
    // At slider position 0 there is no wind, which leaves the diesel as the only possible source
    // for the group.
    diesel(100);
    s.Unit4State.constLoad = 5;
    s.Unit10State.dieselSwitchOn = false;  // Р4
    runAt(0);
    EXPECT_EQ(view.ended[1], FeedMode::NotFed);
    s.Unit10State.dieselSwitchOn = true;
    runAt(0);
    EXPECT_EQ(view.ended[1], FeedMode::Diesel);
    // КМ3 joins the diesel to its bus and closes here because a group was accepted on the diesel.
    EXPECT_EQ(s.Unit22State.starterOn, true);
}

TEST_F(Balance, DieselReserveNeedsCellThree) {
    diesel(100);
    s.Unit4State.constLoad = 5;
    s.Unit22State.switchOn = false;  // Р3 open
    runAt(0);
    // With the cell open the reserve is 0 whatever the rating, so the groups need no separate
    // check of cell three.
    EXPECT_EQ(s.art1per1State.dieselReserve, 0);
    EXPECT_EQ(view.ended[1], FeedMode::NotFed);
    s.Unit22State.switchOn = true;
    manual(s.Unit22State);  // manual with КМ3 off
    runAt(0);
    EXPECT_EQ(view.ended[1], FeedMode::NotFed);
    // Manual control leaves КМ3 as it is set, so closing it here is what brings the reserve back:
    // 100 − 5 = 95.
    s.Unit22State.starterOn = true;
    runAt(0);
    EXPECT_EQ(view.ended[1], FeedMode::Diesel);
    EXPECT_DOUBLE_EQ(s.art1per1State.dieselReserve, 95);
}

TEST_F(Balance, GroupSixNeedsStrictlyMoreWindThanItsLoad) {
    smallTurbine(s.Unit12State);             // 12.3 kW
    // The load equals the wind exactly. That is not enough for group 6, while group 1 below is fed
    // on the same figures.
    s.Unit3State.streetLightingLoad = 12.3;  // group 6
    runAt(120);
    EXPECT_EQ(view.ended[6], FeedMode::NotFed);
    EXPECT_FALSE(s.Unit19State.starterOn);

    ProjectState fresh;
    s = fresh;
    smallTurbine(s.Unit12State);
    s.Unit4State.constLoad = 12.3;  // group 1 with the same load is fed
    runAt(120);
    // Group 1 takes the wind converted, whereas group 6 further down takes it directly, so the two
    // tests of enough wind also end in different modes.
    EXPECT_EQ(view.ended[1], FeedMode::WindConverted);
    EXPECT_EQ(s.art1per1State.chargingPower, 0);
    // When the wind is used up the station is still told, with a power of 0, so an older figure
    // does not stay on screen.
    EXPECT_EQ(view.lines.back(), "charging not fed 0");

    s.Unit4State.constLoad = 0;
    // The load is now a tenth of a kilowatt under the 12.3 kW available, which meets the strict
    // comparison.
    s.Unit3State.streetLightingLoad = 12.2;
    runAt(120);
    EXPECT_EQ(view.ended[6], FeedMode::WindDirect);
    EXPECT_TRUE(s.Unit19State.starterOn);
    EXPECT_EQ(s.liniay2State.varCircuit.curveColour, FeedMode::WindDirect);
}

TEST_F(Balance, ZeroCosPhiGivesNoCurrent) {
    smallTurbine(s.Unit12State);
    s.Unit4State.varLoad = 5;
    // The current formula divides by cos phi, so 0 has to be handled apart. The group still counts
    // as fed, and only its current is reported as 0.
    s.liniay1State.varCircuit.cosPhi = 0;
    s.liniay1State.constCircuit.cosPhi = 0.8;
    s.Unit4State.constLoad = 4;
    runAt(120);
    EXPECT_EQ(view.ended[2], FeedMode::WindDirect);
    EXPECT_EQ(s.liniay1State.varCircuit.liveCurrent, 0);
    // The other circuit shows that cos phi raises the current: 4000 / (1.732 × 0.8 × 380) is about
    // 7.6 A, against 6.1 A at 1.
    EXPECT_NEAR(s.liniay1State.constCircuit.liveCurrent, windowCurrent(4, 0.8), 1e-9);
}

TEST_F(Balance, NoLoadLeavesTheWholeWindToTheChargingStation) {
    smallTurbine(s.Unit12State);
    smallTurbine(s.Unit13State);
    runAt(125);  // 2 × 13.7 kW
    // A group with no load ends as not fed even with wind to spare, so NotFed alone does not mean
    // a shortage.
    for (int g = 1; g <= 6; ++g) EXPECT_EQ(view.ended[g], FeedMode::NotFed) << g;
    EXPECT_DOUBLE_EQ(s.art1per1State.chargingPower, s.art1per1State.turbine1Power * 2);
    EXPECT_EQ(chargingText(), formatGeneral(s.art1per1State.chargingPower, ',') + " кВт");
    runAt(0);
    EXPECT_EQ(chargingText(), "0 кВт");
}

TEST_F(Balance, GroupLoadsFollowInputSwitchesAndCircuitStatus) {
    s.Unit4State.constLoad = 1;
    s.Unit5State.constLoad = 2;
    s.Unit6State.constLoad = 4;
    s.Unit4State.varLoad = 8;
    s.Unit7State.constLoad = 16;
    s.Unit8State.constLoad = 32;
    s.Unit3State.houseCount = 27;
    s.Unit3State.houseConstLoad = 2;
    s.Unit3State.adminBuildingLoad = 10;
    s.Unit3State.houseVarLoad = 2;
    s.Unit3State.streetLightingLoad = 6;
    s.garjchState.constInputOn = false;
    s.HorjchState.constInputOn = false;
    runAt(0);
    EXPECT_EQ(s.art1per1State.line1ConstLoad, 5);
    EXPECT_EQ(s.art1per1State.line1VarLoad, 8);
    EXPECT_EQ(s.art1per1State.line3ConstLoad, 16);
    // The houses give 27 × 2 = 54 and the administration building adds 10. The variable side has
    // the same 54 plus 6 for street lighting.
    EXPECT_EQ(s.art1per1State.line2ConstLoad, 64);
    EXPECT_EQ(s.art1per1State.line2VarLoad, 60);
    EXPECT_EQ(s.art1per1State.adminBuildingLoad, 10);

    // A removed or unselected circuit brings its line load to 0, while an overloaded one keeps it.
    s.liniay1State.constCircuit.circuitStatus = CircuitStatus::Removed;
    s.liniay1State.varCircuit.circuitStatus = CircuitStatus::Overloaded;  // keeps its load
    s.liniay3State.constCircuit.circuitStatus = CircuitStatus::NotSelected;
    // A group with two paths loses its load only when both switches are open. Group 6 has a single
    // switch, so opening it is enough.
    s.Unit18State.dieselSwitchOn = false;  // Р8 open, Р9 closed: still loaded
    s.Unit19State.switchOn = false;        // Р10 open
    runAt(0);
    EXPECT_EQ(s.art1per1State.line1ConstLoad, 0);
    EXPECT_EQ(s.art1per1State.line1VarLoad, 8);
    EXPECT_EQ(s.art1per1State.line3ConstLoad, 0);
    EXPECT_EQ(s.art1per1State.line2ConstLoad, 64);
    EXPECT_EQ(s.art1per1State.line2VarLoad, 0);
    s.Unit18State.windSwitchOn = false;  // both open
    runAt(0);
    EXPECT_EQ(s.art1per1State.line2ConstLoad, 0);
    EXPECT_EQ(view.ended[5], FeedMode::NotFed);
}

TEST_F(Balance, RealTimeDivisorsDivideAndCutToTwoDecimals) {
    s.Unit4State.constLoad = 17.28;
    s.Unit4State.varLoad = 12.34;
    s.Unit3State.houseCount = 27;
    s.Unit3State.houseConstLoad = 2;
    s.Unit3State.adminBuildingLoad = 10;
    s.Unit3State.streetLightingLoad = 6;
    Art1per1State& a = s.art1per1State;
    // The divisors are set before the mode is switched on, so the first run can show that they
    // have no effect by themselves.
    a.loadDivisor1 = 3;
    a.loadDivisor2 = 4;
    a.loadDivisor3 = 3;
    a.loadDivisor4 = 4;
    runAt(0);
    EXPECT_EQ(a.workshopConstLoad, 17.28) << "divisors apply only in the real-time mode";
    a.realMode = 1;
    runAt(0);
    EXPECT_DOUBLE_EQ(a.workshopConstLoad, 5.76);
    // The worked figures are 17.28 / 3 = 5.76, 12.34 / 4 = 3.085, 64 / 3 = 21.333 and 6 / 4 = 1.5,
    // cut after the second decimal. The administration building's own 10 is divided as well,
    // giving 3.33.
    EXPECT_DOUBLE_EQ(a.workshopVarLoad, 3.08);  // 3.085 cut
    EXPECT_DOUBLE_EQ(a.residentialConstLoad, 21.33);
    EXPECT_DOUBLE_EQ(a.adminBuildingLoad, 3.33);
    EXPECT_DOUBLE_EQ(a.residentialVarLoad, 1.5);
    // The divisors keep a value of 4 after the stop. Getting exactly 17.28 back shows that the
    // loads are taken afresh from the project and not multiplied back from the cut figures.
    a.loadDivisor1 = a.loadDivisor2 = a.loadDivisor3 = a.loadDivisor4 = 4;
    a.realMode = 0;  // the stop: undivided at once
    runAt(0);
    EXPECT_EQ(a.workshopConstLoad, 17.28);
    EXPECT_EQ(a.residentialConstLoad, 64);
}

// ---------------------------------------------------------------- manual control

TEST_F(Balance, ManualDieselPathFeedsFromTheDieselEvenWithWindEnough) {
    smallTurbine(s.Unit12State);
    diesel(10);
    s.Unit4State.constLoad = 5;
    manual(s.Unit10State);
    // The closed path decides under manual control. The 12.3 kW of wind would cover the load, yet
    // it stays whole for the charging station.
    s.Unit10State.dieselStarterOn = true;
    runAt(120);
    EXPECT_EQ(view.ended[1], FeedMode::Diesel);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_DOUBLE_EQ(s.art1per1State.chargingPower, 12.3);

    s.Unit4State.constLoad = 11;  // more than the diesel reserve: КМ4 trips
    runAt(120);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Магнитный пускатель КМ4 отключился защитой от снижения \n\r"
              "напряжения на шинах(большая нагрузка на шинах ДЭГ).");
    // The trip opens the starter in the project itself, so later runs find the path open until
    // somebody closes it again.
    EXPECT_FALSE(s.Unit10State.dieselStarterOn);
    EXPECT_EQ(view.ended[1], FeedMode::NotFed);
    EXPECT_EQ(s.liniay1State.constCircuit.curveColour, FeedMode::NotFed);
}

TEST_F(Balance, ManualWindPathTripsWhenTheWindIsShort) {
    smallTurbine(s.Unit12State);
    // The large diesel is there to show that a short wind path is not replaced by the other source
    // under manual control.
    diesel(100);
    s.Unit7State.varLoad = 20;  // group 4, wind 12.3
    manual(s.Jcheika10State);
    s.Jcheika10State.windStarterOn = true;
    std::string shownWhileOpen;
    // The handler reads the view at the moment the box is up, which the final log could not show
    // so directly.
    dialogs.onShow = [&](const RecordedMessage&) { shownWhileOpen = view.readout[4]; };
    runAt(120);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Магнитный пускатель КМ21 отключился защитой от снижения \n\r"
              "напряжения на шинах(большая нагрузка на шинах ВЭУ).");
    EXPECT_EQ(shownWhileOpen, "zero") << "the group's readouts are 0 while the box is open";
    EXPECT_FALSE(s.Jcheika10State.windStarterOn);
    EXPECT_EQ(view.ended[4], FeedMode::NotFed) << "the diesel path is not closed";
    // After the box is closed the readout shows the group's load of 20 with the code of an unfed
    // group, so the demand stays visible.
    EXPECT_EQ(view.readout[4], "w 20");
    EXPECT_FALSE(s.Jcheika10State.dieselStarterOn) << "manual control touches no other starter";
}

TEST_F(Balance, ManualWindPathWithWindEnoughFeedsWithoutTouchingStarters) {
    smallTurbine(s.Unit12State);
    s.Unit7State.constLoad = 5;  // group 3
    manual(s.Jcheika9State);
    // The path is closed by hand before the run, and the run leaves it closed because 12.3 kW
    // covers the 5 kW load.
    s.Jcheika9State.windStarterOn = true;
    runAt(120);
    EXPECT_EQ(view.ended[3], FeedMode::WindConverted);
    EXPECT_TRUE(s.Jcheika9State.windStarterOn);
    EXPECT_EQ(s.liniay3State.constCircuit.curveColour, FeedMode::WindConverted);

    s.Jcheika9State.windStarterOn = false;  // no path closed: not fed, nothing switched
    runAt(120);
    EXPECT_EQ(view.ended[3], FeedMode::NotFed);
    EXPECT_FALSE(s.Jcheika9State.dieselStarterOn || s.Jcheika9State.windStarterOn);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Balance, AGroupShowsAtMostTwoBoxesWindSideFirst) {
    smallTurbine(s.Unit12State);
    diesel(10);
    // The load of 50 kW is above both the 12.3 kW of wind and the 10 kW of diesel, so neither
    // closed path can hold.
    s.Unit6State.constLoad = 50;
    manual(s.Unit10State);
    // Both paths closed (only possible by writing the block directly): the wind side trips
    // first, then the diesel side, which cannot carry the load either.
    s.Unit10State.windStarterOn = true;
    s.Unit10State.dieselStarterOn = true;
    runAt(120);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    // The space after the number matters: without it a search for КМ5 would also match a longer
    // number that begins with 5.
    EXPECT_NE(dialogs.messages[0].text.find("КМ5 "), std::string::npos);
    EXPECT_NE(dialogs.messages[1].text.find("КМ4 "), std::string::npos);
    EXPECT_EQ(view.ended[1], FeedMode::NotFed);
}

TEST_F(Balance, ManualGroupSixTripsItsStarterWhenTheWindIsShort) {
    smallTurbine(s.Unit12State);
    s.Unit3State.streetLightingLoad = 13;
    manual(s.Unit19State);
    // Group 6 has one starter and no diesel path, so a shortage of wind leaves only this starter
    // to trip.
    s.Unit19State.starterOn = true;
    runAt(120);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Магнитный пускатель КМ10 отключился защитой от снижения \n\r"
              "напряжения на шинах(большая нагрузка на шинах ВЭУ).");
    EXPECT_FALSE(s.Unit19State.starterOn);
    // The load now fits, but manual control does not close a tripped starter again, so enough wind
    // alone does not bring the group back.
    s.Unit3State.streetLightingLoad = 5;  // wind enough but КМ10 now off: not fed
    dialogs.clear();
    runAt(120);
    EXPECT_EQ(view.ended[6], FeedMode::NotFed);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Every box of a trip has its event: the starter and the cause, in the order of the boxes, and
// the box's text is the event's.
TEST_F(Balance, TripsAreKeptAsEventsInTheOrderOfTheirBoxes) {
    smallTurbine(s.Unit12State);  // 12,3 kW of wind at 12 m/s
    exampleTurbine(s.Unit13State, 10);
    manual(s.Unit21State);
    s.Unit21State.starterOn = true;  // turbine 2 overloaded under manual control: КМ2
    diesel(10);
    s.Unit6State.constLoad = 50;  // group 1, more than the wind and the diesel
    manual(s.Unit10State);
    s.Unit10State.windStarterOn = s.Unit10State.dieselStarterOn = true;
    std::vector<std::size_t> keptWhileOpen;
    // The handler asks for another run while the box is open. That run must refuse and must not
    // clear the events collected so far.
    dialogs.onShow = [&](const RecordedMessage&) {
        EXPECT_FALSE(balance.run(BalanceVariant::Silent, view));
        keptWhileOpen.push_back(balance.lastTrips().size());
    };
    runAt(120);
    // Turbine protection comes before the groups, and within group 1 the wind side comes before
    // the diesel side. The number is the starter's, so 5 and 4 stand for the two paths of the same
    // cell.
    const std::vector<ProtectionTrip> expected{{2, TripCause::TurbineOverload},
                                               {5, TripCause::WindBusUndervoltage},
                                               {4, TripCause::DieselBusUndervoltage}};
    EXPECT_EQ(balance.lastTrips(), expected);
    ASSERT_EQ(dialogs.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(dialogs.messages[i].text, balance_messages::tripText(expected[i])) << i;
    }
    // The sizes 1, 2, 3 show that an event is stored before its box opens, so code called from the
    // box already finds it in lastTrips.
    EXPECT_EQ(keptWhileOpen, (std::vector<std::size_t>{1, 2, 3}))
        << "a run skipped while a box is open leaves the events as they are";

    dialogs.onShow = nullptr;
    dialogs.clear();
    runAt(120);  // the starters stay off: nothing trips again
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(balance.lastTrips().empty()) << "a run keeps only its own trips";
}

TEST_F(Balance, TripTextsNameTheStarterOfTheirCause) {
    // The cause picks the wording and the starter gives the number. The overload texts for КМ1 and
    // КМ2 differ by a space before the line break, so both have a row.
    const struct {
        ProtectionTrip trip;
        const char* text;
    } cases[] = {
        {{1, TripCause::TurbineOverload},
         "Магнитный пускатель КМ1 отключился защитой от перегрузки ВЭУ \n\r"
         "(вырабатываемая мощность составляет более 150% от номинальной)."},
        {{2, TripCause::TurbineOverload},
         "Магнитный пускатель КМ2 отключился защитой от перегрузки ВЭУ\n\r"
         "(вырабатываемая мощность составляет более 150% от номинальной)."},
        {{16, TripCause::DieselBusUndervoltage},
         "Магнитный пускатель КМ16 отключился защитой от снижения \n\r"
         "напряжения на шинах(большая нагрузка на шинах ДЭГ)."},
        {{10, TripCause::WindBusUndervoltage},
         "Магнитный пускатель КМ10 отключился защитой от снижения \n\r"
         "напряжения на шинах(большая нагрузка на шинах ВЭУ)."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(balance_messages::tripText(c.trip), c.text) << "КМ" << c.trip.starter;
    }
}

// ---------------------------------------------------------------- reserve equal to the load

// Ratings and loads are whole kilowatts, so a diesel set exactly as large as a group's load
// (a 30 kW set against a 30 kW group) is what students build. A reserve equal to the load
// carries the group, under automatic control and on a closed manual diesel path alike, and the
// next group is weighed against what is left, again exactly.
struct ReserveCase {
    const char* what;
    bool manualCell4;      // cell 4 manual with its diesel path closed (Р4 and КМ4 on)
    bool windEnough;       // 12,3 kW of wind, more than group 1's load
    int dieselKw;          // the set's rated power
    double workshopKw;     // group 1
    // With 0 here the checks on group 2 are skipped, since a group without a load would end as not
    // fed.
    double workshopVarKw;  // group 2, fed from what group 1 left
};

// GoogleTest finds this function through the namespace of its argument and prints the case's text
// on a failure where it would otherwise dump bytes. It has to stay in the same namespace as the
// struct.
void PrintTo(const ReserveCase& c, std::ostream* os) {
    *os << c.what;
}

// Balance already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ReserveEqualToTheLoad : public Balance, public ::testing::WithParamInterface<ReserveCase> {};

TEST_P(ReserveEqualToTheLoad, FeedsTheGroupFromTheDieselWithoutATrip) {
    const ReserveCase& c = GetParam();
    // The run is always at 12 m/s, so leaving the turbine out is what makes the wind 0 in the
    // other cases.
    if (c.windEnough) smallTurbine(s.Unit12State);
    diesel(c.dieselKw);
    s.Unit4State.constLoad = c.workshopKw;
    s.Unit4State.varLoad = c.workshopVarKw;
    if (c.manualCell4) {
        manual(s.Unit10State);
        // Only the diesel path is closed, so in the case with enough wind the group must still go
        // to the diesel.
        s.Unit10State.dieselStarterOn = true;
    }
    runAt(120);
    EXPECT_TRUE(dialogs.messages.empty()) << "no undervoltage trip";
    EXPECT_EQ(view.ended[1], FeedMode::Diesel);
    EXPECT_TRUE(s.Unit10State.dieselStarterOn) << "КМ4";
    EXPECT_FALSE(s.Unit10State.windStarterOn) << "КМ5";
    EXPECT_EQ(s.liniay1State.constCircuit.curveColour, FeedMode::Diesel);
    EXPECT_NEAR(s.liniay1State.constCircuit.liveCurrent, windowCurrent(c.workshopKw), 1e-9);
    // In the second case group 1 takes 20 of the 30 kW, and group 2 meets the remaining 10 with a
    // load of exactly 10.
    if (c.workshopVarKw > 0) {
        EXPECT_EQ(view.ended[2], FeedMode::Diesel);
        EXPECT_TRUE(s.Unit17State.dieselStarterOn) << "КМ6";
    }
    EXPECT_TRUE(s.Unit22State.starterOn) << "КМ3";
    // Whole kilowatts subtract without a rounding error, so the reserve can be compared with 0
    // exactly.
    EXPECT_EQ(s.art1per1State.dieselReserve, 0) << "the whole set is taken";
    // The charging station gets the full wind output: 12.3 kW in the case with a turbine and 0 in
    // the others.
    EXPECT_EQ(s.art1per1State.chargingPower, s.art1per1State.turbine1Power)
        << "the diesel's groups take no wind";
}

// The rows cover automatic and manual control, the first and the second group, and a manual diesel
// path chosen although the wind would do.
const ReserveCase kReserveCases[] = {
    {"automatic, a 30 kW set against a 30 kW group", false, false, 30, 30, 0},
    {"automatic, the second group on the 10 kW the first left", false, false, 30, 20, 10},
    {"manual diesel path, a 30 kW set against a 30 kW group", true, false, 30, 30, 0},
    {"manual diesel path with the wind enough, a 10 kW set against 10 kW", true, true, 10, 10, 0},
};
INSTANTIATE_TEST_SUITE_P(Balance, ReserveEqualToTheLoad, ::testing::ValuesIn(kReserveCases));

TEST_F(Balance, ARunAskedForWhileABoxIsOpenIsSkipped) {
    exampleTurbine(s.Unit12State, 10);
    manual(s.Unit20State);
    s.Unit20State.starterOn = true;
    // The flag starts as true, so the false expected below can only come from a nested call that
    // was really made and refused.
    bool nestedRan = true;
    dialogs.onShow = [&](const RecordedMessage&) {
        nestedRan = balance.run(BalanceVariant::Silent, view);
    };
    runAt(120);
    EXPECT_FALSE(nestedRan);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // The waiting state must end with the box, or later runs would be refused as well.
    EXPECT_FALSE(balance.waitingOnBox());
}

// ---------------------------------------------------------------- variants

TEST_F(Balance, DistributionRunKeepsItsOwnGroupLoadsAndReserve) {
    smallTurbine(s.Unit12State);
    diesel(50);
    s.Unit4State.constLoad = 20;
    s.Unit7State.varLoad = 3;
    s.Unit3State.streetLightingLoad = 2;
    // A main run first fills the main block with a load of 20, so there are older figures to
    // compare with the distribution window's own.
    runAt(0);
    ASSERT_EQ(s.art1per1State.line1ConstLoad, 20);
    s.art1per1State.line1ConstLoad = 777;  // must stay as it is
    s.art1per1State.dieselReserve = 888;
    s.Unit4State.constLoad = 25;

    // The distribution slider is placed away from the main one, so the run has to move the main
    // slider and bring on a nested main run.
    controls.placeDistribution(120);
    view.lines.clear();
    controls.mainView = nullptr;  // the nested main run is not what this test looks at
    balance.run(BalanceVariant::Distribution, view);
    const DistributionState& ru = s.Unit15State;
    EXPECT_EQ(ru.line1ConstLoad, 25);
    EXPECT_EQ(ru.line3VarLoad, 3);
    // The 50 kW set gives 25 to group 1. Groups 4 and 6 need 3 and 2 kW, which the 12.3 kW of wind
    // covers, so they take nothing from the diesel.
    EXPECT_DOUBLE_EQ(ru.dieselReserve, 25);
    EXPECT_EQ(ru.sliderPosition, 120);
    EXPECT_EQ(ru.windSpeed, 12);
    EXPECT_EQ(s.art1per1State.line2VarLoad, 2) << "line 2 stays in the main block";
    EXPECT_EQ(controls.sliders.main.position(), 120) << "the main slider follows";
    EXPECT_EQ(s.art1per1State.windSpeed, 12) << "written by the nested main run";
    EXPECT_EQ(view.ended[1], FeedMode::Diesel);
    EXPECT_TRUE(s.Unit23State.starterOn) << "КМ11 follows the charging station";
    // The main run after it resets its own loads only.
    EXPECT_EQ(s.art1per1State.line1ConstLoad, 25);
}

// The distribution run moves the main slider in the model to its own position and tells it
// once, before its own figures: the main calculation a move brings comes first, then the rest
// of this run, whose trips add to those of the main run.
TEST_F(Balance, DistributionRunMovesTheMainSliderAndTellsItBeforeGoingOn) {
    smallTurbine(s.Unit12State);
    exampleTurbine(s.Unit13State, 10);
    manual(s.Unit21State);
    s.Unit21State.starterOn = true;
    // The range starts far wider than the turbines need, so the run has one range change to tell
    // in addition to the move.
    controls.setBoth(1000, 0);
    controls.mainView = nullptr;
    std::vector<std::string> order;
    dialogs.onShow = [&](const RecordedMessage&) { order.push_back("box"); };
    view.lines.clear();
    controls.placeDistribution(120);
    // Placing the sliders may already have been counted, so the checks below use the difference
    // from this point.
    const int toldBefore = controls.slidersTold;
    balance.run(BalanceVariant::Distribution, view);
    EXPECT_EQ(controls.mainMovesTold, 1);
    EXPECT_EQ(controls.slidersTold, toldBefore + 1) << "the range came back to the turbines'";
    EXPECT_EQ(controls.sliders.main.position(), 120);
    EXPECT_EQ(controls.sliders.distribution.maximum(), 270);
    EXPECT_EQ(controls.sliders.main.maximum(), 270);
    // The nested main run tripped КМ2 (its box first); the distribution run found it off.
    EXPECT_EQ(order, (std::vector<std::string>{"box"}));
    // The list still has the trip from the nested main run after the outer run has ended, so the
    // outer run adds to the list at that point and does not clear it again.
    EXPECT_EQ(balance.lastTrips(), (std::vector<ProtectionTrip>{{2, TripCause::TurbineOverload}}));

    balance.run(BalanceVariant::Distribution, view);  // no move this time
    EXPECT_EQ(controls.mainMovesTold, 1);
    EXPECT_EQ(controls.slidersTold, toldBefore + 1) << "nothing changed, nothing told";
    // Without a nested run nothing trips, because КМ2 is already off, and the older event is
    // dropped at the start of this run.
    EXPECT_TRUE(balance.lastTrips().empty());
}

TEST_F(Balance, ASliderRangeThatShrinksPullsThePositionBackWithoutAMove) {
    smallTurbine(s.Unit12State);  // up to 26 m/s
    // Both sliders start at 300, beyond the new maximum of (24 + 2) × 10 = 260.
    controls.setBoth(1000, 300);
    controls.mainView = nullptr;
    balance.run(BalanceVariant::Distribution, view);
    EXPECT_EQ(controls.sliders.distribution.position(), 260) << "exactly on the new maximum";
    EXPECT_EQ(controls.sliders.main.position(), 260);
    EXPECT_EQ(controls.mainMovesTold, 0) << "the main slider was pulled back, not moved";
    EXPECT_EQ(s.Unit15State.sliderPosition, 260);
    // The result tells whether the position really changed. A request for 261 is held at 260,
    // where the slider already is, while −1 is held at 0 and counts as a change.
    EXPECT_FALSE(controls.sliders.main.setPosition(261)) << "held at the maximum";
    EXPECT_TRUE(controls.sliders.main.setPosition(-1));
    EXPECT_EQ(controls.sliders.main.position(), 0);
}

TEST_F(Balance, DistributionRunUsesItsOwnWindSpeedAndSwitchesKM11) {
    smallTurbine(s.Unit12State);
    controls.setBoth(1000, 50);  // no move: no nested main run
    // At 3 m/s this turbine gives nothing, so the positive output checked below must come from the
    // distribution slider's 5 m/s.
    s.art1per1State.windSpeed = 3;
    balance.run(BalanceVariant::Distribution, view);
    EXPECT_EQ(s.art1per1State.windSpeed, 3) << "not written by this window's run";
    EXPECT_EQ(s.Unit15State.windSpeed, 5);
    EXPECT_GT(s.art1per1State.turbine1Power, 0);
    EXPECT_TRUE(s.Unit23State.starterOn);
    EXPECT_EQ(controls.chargingTold, 1);
    EXPECT_EQ(chargingText(), formatGeneral(s.art1per1State.chargingPower, ',') + " кВт");

    // Without wind the station gets nothing, so the automatic starter has to open again and the
    // text has to return to 0.
    controls.setBoth(1000, 0);  // already there: no nested main run tells the station
    balance.run(BalanceVariant::Distribution, view);
    EXPECT_FALSE(s.Unit23State.starterOn);
    EXPECT_EQ(controls.chargingTold, 2) << "told when not fed as well";
    EXPECT_EQ(chargingText(), "0 кВт");
    s.Unit23State.autoControl = false;
    s.Unit23State.manualControl = true;
    // There is wind to charge with again at 5 m/s, so only manual control explains why the starter
    // stays off.
    controls.placeDistribution(50);
    balance.run(BalanceVariant::Distribution, view);
    EXPECT_FALSE(s.Unit23State.starterOn) << "manual КМ11 is the user's";
}

TEST_F(Balance, ChargingPowerIsRoundedToThreeDecimals) {
    smallTurbine(s.Unit12State);
    // The remainder is rounded, not cut as the turbine output is: 12.2456 becomes 12.246, where
    // cutting would leave 12.245.
    s.Unit4State.constLoad = 0.0544;  // 12.3 − 0.0544 = 12.2456 left
    controls.setBoth(1000, 120);
    balance.run(BalanceVariant::Distribution, view);
    EXPECT_DOUBLE_EQ(s.art1per1State.chargingPower, 12.246);
    EXPECT_EQ(chargingText(), "12,246 кВт");
    EXPECT_EQ(view.lines.back(), "charging fed 12,246");
}

TEST_F(Balance, SilentRunMovesNoSliderAndShowsNothingButStillSwitches) {
    smallTurbine(s.Unit12State);
    s.Unit4State.constLoad = 5;
    // The silent run takes its wind speed from this stored value and not from a slider, so it has
    // to be set by hand here.
    s.art1per1State.windSpeed = 12;  // left by the last main run
    // The small odd ranges would be replaced by a run that handles the sliders, so finding them
    // unchanged proves that it kept away.
    controls.sliders.main.setMaximum(5);
    controls.sliders.main.setPosition(3);
    controls.sliders.distribution.setMaximum(7);
    balance.run(BalanceVariant::Silent, view);
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(controls.sliders.main.maximum(), 5);
    EXPECT_EQ(controls.sliders.main.position(), 3);
    EXPECT_EQ(controls.sliders.distribution.maximum(), 7);
    EXPECT_EQ(controls.slidersTold, 0);
    EXPECT_EQ(controls.chargingTold, 1) << "the station's window follows every run";
    // The wind of 12.3 kW less the 5 kW of group 1 leaves 7.3.
    EXPECT_EQ(chargingText(), "7,3 кВт");
    EXPECT_EQ(s.Unit15State.sliderPosition, 0);
    EXPECT_DOUBLE_EQ(s.art1per1State.turbine1Power, 12.3);
    EXPECT_TRUE(s.Unit10State.windStarterOn);
    EXPECT_DOUBLE_EQ(s.art1per1State.chargingPower, 7.3);

    // Trips and their boxes still happen.
    s.Unit12State.ratedPower = 1;
    manual(s.Unit20State);
    // The limit is now 1.5 kW against an output of 12.3, and the starter must be closed by hand
    // for the turbine to produce and trip.
    s.Unit20State.starterOn = true;
    balance.run(BalanceVariant::Silent, view);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The space after the number keeps this from matching КМ10 and the numbers after it.
    EXPECT_NE(dialogs.messages[0].text.find("КМ1 "), std::string::npos);
    EXPECT_TRUE(view.lines.empty());
}

// ---------------------------------------------------------------- reuse between runs

// A balance keeps the last figures of its turbines, line currents and diesel current for runs
// on the same inputs. After any one of those inputs changes, its next run must give exactly
// what a balance that never ran gives on the same project.
struct InputChange {
    const char* what;
    // A row changes one thing in the project after the balance has run, so a figure wrongly kept
    // from before shows up under that row's name.
    void (*change)(ProjectState&);
};

void PrintTo(const InputChange& c, std::ostream* os) {
    *os << c.what;
}

class ReuseBetweenRuns : public ::testing::TestWithParam<InputChange> {};

TEST_P(ReuseBetweenRuns, AChangedInputGivesWhatAFreshBalanceGives) {
    testing::ExampleBalance used;
    // The first run fills the kept figures and the second one runs on the same inputs, so reuse
    // has had its chance before the change is made.
    used.run();
    used.run();

    GetParam().change(used.state);
    testing::ExampleBalance fresh;
    // The copy is made after the change, so both balances see the same project and slider
    // positions, and only their memory of earlier runs differs.
    fresh.state = used.state;
    fresh.controls = used.controls;
    used.run();
    fresh.run();

    const ProjectState& s = used.state;
    const ProjectState& copy = fresh.state;
    const Art1per1State& a = s.art1per1State;
    const Art1per1State& b = copy.art1per1State;
    // The comparison is exact, without a tolerance, because a reused figure must equal the
    // calculated one and not merely come close.
    EXPECT_EQ(a.turbine1Power, b.turbine1Power);
    EXPECT_EQ(a.turbine2Power, b.turbine2Power);
    EXPECT_EQ(a.turbine1StartPower, b.turbine1StartPower);
    EXPECT_EQ(a.turbine2StartPower, b.turbine2StartPower);
    EXPECT_EQ(a.dieselCurrent, b.dieselCurrent);
    EXPECT_EQ(a.chargingPower, b.chargingPower);
    // Three lines with two circuits make the six groups, so a stale current in any of them is
    // found.
    for (int n = 1; n <= 3; ++n) {
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            const auto& mine = kind == CircuitKind::Const ? wiring::line(s, n).constCircuit
                                                          : wiring::line(s, n).varCircuit;
            const auto& theirs = kind == CircuitKind::Const ? wiring::line(copy, n).constCircuit
                                                            : wiring::line(copy, n).varCircuit;
            EXPECT_EQ(mine.liveCurrent, theirs.liveCurrent) << "line " << n;
        }
    }
}

// The rows touch inputs of the turbine formula, the line currents and the diesel current. Negative
// zero is included because it compares equal to 0.0 although its sign differs, which a check for
// changed inputs may treat either way.
INSTANTIATE_TEST_SUITE_P(
    Balance, ReuseBetweenRuns,
    ::testing::Values(
        InputChange{"turbine 1 power coefficient",
                    [](ProjectState& s) { s.Unit12State.powerCoefficient = 0.3; }},
        InputChange{"turbine 1 swept area", [](ProjectState& s) { s.Unit12State.sweptArea = 400; }},
        InputChange{"turbine 2 start wind",
                    [](ProjectState& s) { s.Unit13State.minWindSpeed = 5; }},
        InputChange{"line 1 cos phi",
                    [](ProjectState& s) { wiring::line(s, 1).constCircuit.cosPhi = 0.8; }},
        InputChange{"line 2 cos phi, wind-only group",
                    [](ProjectState& s) { wiring::line(s, 2).varCircuit.cosPhi = 0.7; }},
        InputChange{"a consumer's load", [](ProjectState& s) { s.Unit4State.constLoad += 3.5; }},
        InputChange{"the diesel carries a load",
                    [](ProjectState& s) { s.Unit12State.notSelected = true; }},
        InputChange{"negative zero load", [](ProjectState& s) { s.Unit4State.constLoad = -0.0; }}),
    [](const ::testing::TestParamInfo<InputChange>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace zaryanka
