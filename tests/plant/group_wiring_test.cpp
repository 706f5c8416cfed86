// The six groups through the engine, one table: which starters feed each group from the
// diesel and from the wind, which knife switch leaves it unfed, which input switch removes
// which consumer, which starter a manual overload names, and which groups show the transient
// zero readouts. The expected facts are written here from the plant's schematic, not read
// from the wiring table, so a slip in that table (two groups' starters swapped, a consumer on
// the wrong input cell) fails here.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plant/power_balance.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"
#include "support/simulated_controls.h"

namespace zaryanka {
namespace {

// Runs the balance engine once per group and checks which starters close, which circuit carries
// current and which messages appear. A table row reaches its cells, loads and switches through
// functions that take the project and return pointers or references into it, so the same test
// bodies serve two-source cells, the wind-only cell and different kinds of consumer. The fixture
// owns the project and the engine working on it. A test changes loads, sources or switches, calls
// run(), and only then looks at the results, since nothing is recalculated in between.
struct Side {
    bool* knifeSwitch;
    bool* starter;
};

// One consumer of a group: its load written into its block, and its input switch.
struct ConsumerCase {
    // The load is given in kW.
    std::function<void(ProjectState&, double)> setLoad;
    std::function<bool&(ProjectState&)> inputSwitch;  // nullptr: no input cell
};

// One row describes one group as the tests expect it. The functions are stored instead of pointers
// because the rows are built before any ProjectState exists.
struct GroupCase {
    const char* name;
    Group group;
    int dieselStarter;  // 0: none
    int windStarter;
    // The curve colour expected when the wind feeds: WindConverted in the f=const rows, WindDirect
    // in the f=var rows.
    FeedMode windFeed;
    // Must return the project's own circuit, because expectOnlyCircuitFed recognises it by
    // address.
    std::function<LineCircuitState&(ProjectState&)> circuit;
    // The cell's switching, dual or single.
    std::function<Side(ProjectState&)> dieselSide;  // nullptr for group 6
    std::function<Side(ProjectState&)> windSide;
    // Turns automatic control off and manual control on, so that a starter closed by a test is
    // treated as closed by hand.
    std::function<void(ProjectState&)> manual;
    std::vector<ConsumerCase> consumers;
    bool showsZero;  // groups 1 to 4 show 0 while the wind is short
};

// The result points into the cell, so writing through it switches the project and the cell must
// outlive it.
Side dieselOf(DualCellState& c) {
    return {&c.dieselSwitchOn, &c.dieselStarterOn};
}
Side windOf(DualCellState& c) {
    return {&c.windSwitchOn, &c.windStarterOn};
}

// The helpers turn a pointer to a member of ProjectState into a function that works on any
// project. constKind picks the f=const or the f=var half of the same block, so the two rows of a
// line differ mainly in that flag and the cell.
std::vector<GroupCase> groupCases() {
    using S = ProjectState;
    auto equipment = [](EquipmentLoadState S::*block, bool constKind) {
        return [block, constKind](S& s, double kw) {
            (constKind ? (s.*block).constLoad : (s.*block).varLoad) = kw;
        };
    };
    auto farm = [](FarmLoadState S::*block, bool constKind) {
        return [block, constKind](S& s, double kw) {
            (constKind ? (s.*block).constLoad : (s.*block).varLoad) = kw;
        };
    };
    auto input = [](InputCellState S::*cell, bool constKind) {
        // The explicit bool& is needed: a deduced return type would be a plain bool, a copy
        // through which no switch could be opened.
        return [cell, constKind](S& s) -> bool& {
            return constKind ? (s.*cell).constInputOn : (s.*cell).varInputOn;
        };
    };
    auto circuit = [](LineState S::*line, bool constKind) {
        return [line, constKind](S& s) -> LineCircuitState& {
            return constKind ? (s.*line).constCircuit : (s.*line).varCircuit;
        };
    };
    auto dual = [](DualCellState S::*cell, bool diesel) {
        return [cell, diesel](S& s) { return diesel ? dieselOf(s.*cell) : windOf(s.*cell); };
    };
    auto manualDual = [](DualCellState S::*cell) {
        return [cell](S& s) {
            (s.*cell).autoControl = false;
            (s.*cell).manualControl = true;
        };
    };
    return {
        {"line 1 f=const",
         Group::Line1Const,
         4,
         5,
         FeedMode::WindConverted,
         circuit(&S::liniay1State, true),
         dual(&S::Unit10State, true),
         dual(&S::Unit10State, false),
         manualDual(&S::Unit10State),
         {{equipment(&S::Unit4State, true), input(&S::sexjchState, true)},
          {equipment(&S::Unit5State, true), input(&S::garjchState, true)},
          {equipment(&S::Unit6State, true), input(&S::tepjchState, true)}},
         true},
        {"line 1 f=var",
         Group::Line1Var,
         6,
         7,
         FeedMode::WindDirect,
         circuit(&S::liniay1State, false),
         dual(&S::Unit17State, true),
         dual(&S::Unit17State, false),
         manualDual(&S::Unit17State),
         {{equipment(&S::Unit4State, false), input(&S::sexjchState, false)},
          {equipment(&S::Unit5State, false), input(&S::garjchState, false)},
          {equipment(&S::Unit6State, false), input(&S::tepjchState, false)}},
         true},
        {"line 3 f=const",
         Group::Line3Const,
         18,
         19,
         FeedMode::WindConverted,
         circuit(&S::liniay3State, true),
         dual(&S::Jcheika9State, true),
         dual(&S::Jcheika9State, false),
         manualDual(&S::Jcheika9State),
         {{farm(&S::Unit7State, true), input(&S::PtijchState, true)},
          {farm(&S::Unit8State, true), input(&S::HorjchState, true)}},
         true},
        {"line 3 f=var",
         Group::Line3Var,
         20,
         21,
         FeedMode::WindDirect,
         circuit(&S::liniay3State, false),
         dual(&S::Jcheika10State, true),
         dual(&S::Jcheika10State, false),
         manualDual(&S::Jcheika10State),
         {{farm(&S::Unit7State, false), input(&S::PtijchState, false)},
          {farm(&S::Unit8State, false), input(&S::HorjchState, false)}},
         true},
        {"line 2 f=const",
         Group::Line2Const,
         8,
         9,
         FeedMode::WindConverted,
         circuit(&S::liniay2State, true),
         dual(&S::Unit18State, true),
         dual(&S::Unit18State, false),
         manualDual(&S::Unit18State),
         {{[](S& s, double kw) { s.Unit3State.adminBuildingLoad = kw; }, nullptr}},
         false},
        {"line 2 f=var",
         Group::Line2Var,
         0,
         10,
         FeedMode::WindDirect,
         circuit(&S::liniay2State, false),
         nullptr,
         [](S& s) {
             // This cell has one knife switch and one starter, so it stands as the wind side. The
             // empty diesel side above makes the tests skip their diesel steps for this group.
             return Side{&s.Unit19State.switchOn, &s.Unit19State.starterOn};
         },
         [](S& s) {
             s.Unit19State.autoControl = false;
             s.Unit19State.manualControl = true;
         },
         {{[](S& s, double kw) { s.Unit3State.streetLightingLoad = kw; }, nullptr}},
         false},
    };
}

// Keeps each zero readout in the order it was asked for, repeats included.
class ZeroWatcher : public BalanceView {
public:
    void showGroupZero(Group g) override { zeroed.push_back(g); }
    std::vector<Group> zeroed;
};

class GroupWiring : public ::testing::TestWithParam<GroupCase> {
protected:
    // Switches on all six circuits with a power factor of 1, so that a circuit without current
    // points to its feed or its load and not to its own setting. The engine is declared last
    // because it takes references to the other members.
    GroupWiring() : balance(s, controls.sliders, dialogs, controls, ',') {
        for (LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) {
            l->constCircuit.circuitStatus = CircuitStatus::On;
            l->varCircuit.circuitStatus = CircuitStatus::On;
            l->constCircuit.cosPhi = l->varCircuit.cosPhi = 1;
        }
    }
    // A turbine that gives 141.3 kW at 12 m/s.
    void wind() { zaryanka::testing::exampleTurbine(s.Unit12State); }
    // Sets the rating and also clears notSelected, so the diesel counts as chosen.
    void diesel(int kw) {
        s.Unit14State.ratedPower = kw;
        s.Unit14State.notSelected = false;
    }
    // Places the slider before the calculation; position 0 means no wind.
    void run(int position = 0) {
        controls.placeMain(position);
        balance.run(BalanceVariant::Main, view);
    }
    // Every starter of the two-source and wind-only cells, by КМ number.
    std::vector<std::pair<int, bool>> starters() {
        // Copies of the current states, so call it again after each run. КМ3 is not among them;
        // the automatic case checks it separately.
        return {{4, s.Unit10State.dieselStarterOn},  {5, s.Unit10State.windStarterOn},
                {6, s.Unit17State.dieselStarterOn},  {7, s.Unit17State.windStarterOn},
                {8, s.Unit18State.dieselStarterOn},  {9, s.Unit18State.windStarterOn},
                {10, s.Unit19State.starterOn},       {18, s.Jcheika9State.dieselStarterOn},
                {19, s.Jcheika9State.windStarterOn}, {20, s.Jcheika10State.dieselStarterOn},
                {21, s.Jcheika10State.windStarterOn}};
    }
    // Checks the other starters as well, so a row with swapped numbers fails twice. A number
    // outside the list, such as -1, means that none may be closed.
    void expectOnlyStarterOn(int starter, const char* when) {
        for (const auto& [number, on] : starters()) {
            EXPECT_EQ(on, number == starter) << GetParam().name << ", " << when << ": КМ" << number;
        }
    }
    // Every circuit carries current only if it is the group's.
    void expectOnlyCircuitFed(bool fed, const char* when) {
        LineCircuitState& own = GetParam().circuit(s);
        for (LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) {
            for (LineCircuitState* c : {&l->constCircuit, &l->varCircuit}) {
                // Compared by address, since two circuits could hold equal values.
                const bool expected = fed && c == &own;
                EXPECT_EQ(c->liveCurrent > 0, expected) << GetParam().name << ", " << when;
            }
        }
    }
    void loadEveryConsumer(double kw) {
        for (const ConsumerCase& c : GetParam().consumers) c.setLoad(s, kw);
    }

    ProjectState s;
    RecordingDialogs dialogs;
    SimulatedControls controls;
    ZeroWatcher view;
    PowerBalance balance;
};

// Offers the diesel first and then the turbine as well. The second half therefore also checks the
// change-over: once the wind can carry the group, its diesel starter must have opened again.
TEST_P(GroupWiring, AutomaticControlFeedsFromTheRightStarters) {
    const GroupCase& g = GetParam();
    loadEveryConsumer(5);
    diesel(100);
    run(0);  // no wind
    if (g.dieselStarter != 0) {
        expectOnlyStarterOn(g.dieselStarter, "diesel");
        expectOnlyCircuitFed(true, "diesel");
        EXPECT_EQ(g.circuit(s).curveColour, FeedMode::Diesel);
        EXPECT_TRUE(s.Unit22State.starterOn) << g.name << ": КМ3 with the diesel feeding";
    } else {
        // A group without a diesel starter stays unfed here although the diesel is there; -1
        // matches no starter.
        expectOnlyStarterOn(-1, "no wind");
        expectOnlyCircuitFed(false, "no wind");
    }
    wind();
    run(120);
    expectOnlyStarterOn(g.windStarter, "wind");
    expectOnlyCircuitFed(true, "wind");
    EXPECT_EQ(g.circuit(s).curveColour, g.windFeed) << g.name;
}

// The first step has only the turbine as a source, so opening the wind-side switch leaves nothing
// to fall back on.
TEST_P(GroupWiring, OpeningItsKnifeSwitchLeavesOnlyItUnfed) {
    const GroupCase& g = GetParam();
    loadEveryConsumer(5);
    wind();
    *g.windSide(s).knifeSwitch = false;
    run(120);
    expectOnlyCircuitFed(false, "wind-side knife switch open");
    if (g.dieselSide) {
        // With the wind short the diesel takes it, until its own knife switch opens too.
        *g.windSide(s).knifeSwitch = true;
        // The wind-side switch is closed again and the turbine taken away instead. The diesel-side
        // switch is then the only open one when the last check expects no current.
        diesel(100);
        s.Unit12State.notSelected = true;
        run(120);
        expectOnlyCircuitFed(true, "diesel");
        *g.dieselSide(s).knifeSwitch = false;
        run(120);
        expectOnlyCircuitFed(false, "diesel-side knife switch open");
    }
}

TEST_P(GroupWiring, EachInputSwitchRemovesItsConsumer) {
    const GroupCase& g = GetParam();
    wind();
    for (std::size_t i = 0; i < g.consumers.size(); ++i) {
        if (!g.consumers[i].inputSwitch) continue;
        ProjectState fresh;
        // Replaces the project's contents to clear the previous consumer's load and open switch.
        // The object stays the same, so the engine's references remain good, but the circuits and
        // the turbine have to be set up again.
        s = fresh;
        for (LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) {
            l->constCircuit.circuitStatus = l->varCircuit.circuitStatus = CircuitStatus::On;
        }
        wind();
        // Only this consumer is loaded, so the current must vanish entirely when its switch opens.
        g.consumers[i].setLoad(s, 7);
        run(120);
        expectOnlyCircuitFed(true, "one consumer loaded");
        g.consumers[i].inputSwitch(s) = false;
        run(120);
        expectOnlyCircuitFed(false, "its input switch open");
    }
}

// At 60 kW per consumer the smallest group asks for 60 kW, well above the 10 kW diesel. Each
// overload must give one message with the group's own starter number and open that starter.
TEST_P(GroupWiring, ManualOverloadNamesItsOwnStarter) {
    const GroupCase& g = GetParam();
    loadEveryConsumer(60);
    g.manual(s);
    if (g.dieselSide) {
        // The diesel path closed by hand, the diesel too small: its starter trips.
        diesel(10);
        *g.dieselSide(s).starter = true;
        run(0);
        ASSERT_EQ(dialogs.messages.size(), 1u) << g.name;
        EXPECT_EQ(dialogs.messages[0].text,
                  balance_messages::dieselBusUndervoltage(g.dieselStarter))
            << g.name;
        EXPECT_FALSE(*g.dieselSide(s).starter) << g.name;
        // Emptied so that the wind step can again expect exactly one message.
        dialogs.messages.clear();
    }
    // The wind path closed by hand, the wind short: the wind-side starter trips.
    *g.windSide(s).starter = true;
    run(0);
    ASSERT_EQ(dialogs.messages.size(), 1u) << g.name;
    EXPECT_EQ(dialogs.messages[0].text, balance_messages::windBusUndervoltage(g.windStarter))
        << g.name;
    // The space ends the number, so a longer number beginning with the same digits does not match.
    EXPECT_NE(dialogs.messages[0].text.find("КМ" + std::to_string(g.windStarter) + " "),
              std::string::npos);
    EXPECT_FALSE(*g.windSide(s).starter) << g.name;
}

// The diesel can carry the load, yet with the wind short the engine asks the view for a zero in
// the groups marked showsZero. The search covers the whole run, as other groups may be zeroed too.
TEST_P(GroupWiring, TransientZeroReadoutsOnlyForLinesOneAndThree) {
    const GroupCase& g = GetParam();
    loadEveryConsumer(5);
    diesel(100);
    run(0);
    const bool zeroed =
        std::find(view.zeroed.begin(), view.zeroed.end(), g.group) != view.zeroed.end();
    EXPECT_EQ(zeroed, g.showsZero) << g.name;
}

INSTANTIATE_TEST_SUITE_P(SixGroups, GroupWiring, ::testing::ValuesIn(groupCases()),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                             return "group" + std::to_string(static_cast<int>(info.param.group));
                         });

// The engine finds the generators' and the charging station's cells through the table: each
// role names the block the cell windows switch.
TEST(CellRoles, EachGeneratorRoleIsTheBlockOfItsCell) {
    // The blocks are compared by address: in a fresh project several cells may hold equal values,
    // and equal contents would not show that a role leads to the right one.
    ProjectState state;
    const struct {
        wiring::CellRole role;
        int number;
        const CellState* block;
    } cases[] = {
        {wiring::CellRole::Turbine1, 1, &state.Unit20State},
        {wiring::CellRole::Turbine2, 2, &state.Unit21State},
        {wiring::CellRole::Diesel, 3, &state.Unit22State},
        {wiring::CellRole::Charging, 8, &state.Unit23State},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wiring::cellOf(c.role).number, c.number);
        EXPECT_EQ(&wiring::roleCell(state, c.role), c.block) << "cell " << c.number;
    }
}

}  // namespace
}  // namespace zaryanka
