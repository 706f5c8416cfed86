// The switchgear cells and input cells without windows: presses under both modes, the knob
// hit test, the interlock of the two-starter cells, the meters, the turbine rule (also on the
// model's tick), the input switches' effect on the balance, and who is told of a switch moved.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "common/dialogs.h"
#include "plant/power_balance.h"
#include "plant/project_model.h"
#include "plant/switch_marks.h"
#include "plant/switchgear/dual_cell.h"
#include "plant/switchgear/input_cell.h"
#include "plant/switchgear/single_cell.h"
#include "plant/switchgear/switchgear.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"
#include "support/simulated_controls.h"

namespace zaryanka {
namespace {

// Handed to the cells, the balance and the model as their decimal separator: a meter cut to one
// decimal then reads "123,4".
constexpr char kComma = ',';
// Compared whole with the recorded text, so the "\n\r" order and the four spaces after it count as
// much as the words.
const std::string kManualFirst = "Переключите сначало ячейку на\n\r    режим ручного управления.";

// Built anew for each TEST_F. The tests count on the state's defaults: knife switches and inputs
// closed, starters off, cells under automatic control. Inside one test nothing is reset, so a loop
// over feeders carries its changes from turn to turn.
struct Fixture : ::testing::Test {
    ProjectState state;
    RecordingDialogs dialogs;
};

// One feeder of any cell, seen through its logic class: the same presses for all fifteen
// feeders of the ten cells.
struct FeederUnderTest {
    int cell;
    int side;  // 0 diesel (or only), 1 wind
};

// Built from the wiring table, so a cell added there is covered as well. A two-starter cell gives
// two entries in a row, diesel before wind, and the second entry meets whatever the first one's
// presses left in the shared cell state.
std::vector<FeederUnderTest> allFeeders() {
    std::vector<FeederUnderTest> feeders;
    for (const wiring::CellWiring& c : wiring::cells()) {
        if (c.role == wiring::CellRole::Charging) continue;  // inert, tested apart
        feeders.push_back({c.number, 0});
        if (c.kind == wiring::CellKind::Dual) feeders.push_back({c.number, 1});
    }
    return feeders;
}

// A copy taken at the moment of the call, not a view of the state: it has to be read again after
// every press.
struct FeederState {
    bool switchOn, starterOn;
};

// The single-cell lookup gives null for a two-starter cell, and that null is what selects the
// other lookup. The second pointer is used unchecked, so the number must come from the wiring
// table.
FeederState feederState(const ProjectState& s, FeederUnderTest f) {
    if (const CellState* c = wiring::singleCell(s, f.cell)) return {c->switchOn, c->starterOn};
    const DualCellState* d = wiring::dualCellByNumber(s, f.cell);
    return f.side == 0 ? FeederState{d->dieselSwitchOn, d->dieselStarterOn}
                       : FeederState{d->windSwitchOn, d->windStarterOn};
}

// A single cell has no dieselSide, so its side 0 falls through to mainSide. In a two-starter cell
// mainSide is the wind side: for cell 4, side 1 gives КМ5.
int starterNumber(FeederUnderTest f) {
    const wiring::CellWiring& c = wiring::cell(f.cell);
    return f.side == 0 && c.dieselSide ? c.dieselSide->starter : c.mainSide.starter;
}

// Presses a knob (upper or lower) or a starter button of the feeder.
void pressKnob(ProjectState& s, Dialogs& d, FeederUnderTest f, bool upper) {
    // The handles stand 230 pixels apart, so the knobs of side 0 are at x = 289 and those of side
    // 1 at 519.
    const int x = 289 + 230 * f.side;
    const int y = upper ? 59 : 165;
    if (wiring::singleCell(s, f.cell)) {
        // The logic object lives for this one press. Its effect outlasts it because the switch
        // position is kept in the ProjectState passed in, which is also why feederState can read
        // it there afterwards.
        SingleCell(s, d, f.cell, kComma).press(x, y);
    } else {
        DualCell(s, d, f.cell, kComma).press(x, y);
    }
}
// A single cell's button takes no side, so f.side matters only in the second branch.
void pressStarter(ProjectState& s, Dialogs& d, FeederUnderTest f, bool on) {
    if (wiring::singleCell(s, f.cell)) {
        SingleCell(s, d, f.cell, kComma).starterButton(on);
    } else {
        DualCell(s, d, f.cell, kComma).starterButton(f.side == 0 ? Side::Diesel : Side::Wind, on);
    }
}
// The mode belongs to the whole cell: setting it for one feeder of a two-starter cell sets it for
// the other too.
void setMode(ProjectState& s, Dialogs& d, int cell, bool manual) {
    if (wiring::singleCell(s, cell)) {
        SingleCell(s, d, cell, kComma).modeButton(manual);
    } else {
        DualCell(s, d, cell, kComma).modeButton(manual);
    }
}

TEST_F(Fixture, UnderAutomaticControlEveryKnobAndStarterPressOnlyShowsTheInformationBox) {
    for (FeederUnderTest f : allFeeders()) {
        SCOPED_TRACE("cell " + std::to_string(f.cell) + " side " + std::to_string(f.side));
        dialogs.clear();
        // No mode is set beforehand, because a fresh state is under automatic control. The upper
        // knob would open the switch and the lower one would leave it closed, yet both must be
        // answered with the box.
        pressKnob(state, dialogs, f, true);
        pressKnob(state, dialogs, f, false);
        pressStarter(state, dialogs, f, true);
        pressStarter(state, dialogs, f, false);
        ASSERT_EQ(dialogs.messages.size(), 4u);
        for (const RecordedMessage& m : dialogs.messages) {
            EXPECT_EQ(m, (RecordedMessage{MessageKind::Information, kManualFirst}));
        }
        const FeederState now = feederState(state, f);
        // These are the starting values, so they show that none of the four presses got through to
        // the state.
        EXPECT_TRUE(now.switchOn);
        EXPECT_FALSE(now.starterOn);
    }
}

TEST_F(Fixture, UnderManualControlTheKnifeSwitchMovesOnlyWhileItsOwnStarterIsOff) {
    for (FeederUnderTest f : allFeeders()) {
        SCOPED_TRACE("cell " + std::to_string(f.cell) + " side " + std::to_string(f.side));
        setMode(state, dialogs, f.cell, true);
        dialogs.clear();
        pressKnob(state, dialogs, f, true);  // the knob the handle stands at: opens
        EXPECT_FALSE(feederState(state, f).switchOn);
        // A knob stands for a position and is not a toggle: the upper one asks for open, the lower
        // one for closed. A toggle would close the switch again here.
        pressKnob(state, dialogs, f, true);  // repeats the position
        EXPECT_FALSE(feederState(state, f).switchOn);
        pressKnob(state, dialogs, f, false);
        EXPECT_TRUE(feederState(state, f).switchOn);
        EXPECT_TRUE(dialogs.messages.empty());

        pressStarter(state, dialogs, f, true);
        ASSERT_TRUE(feederState(state, f).starterOn);
        pressKnob(state, dialogs, f, true);
        pressKnob(state, dialogs, f, false);
        // Names the feeder's own starter, for instance КМ5 on the wind side of cell 4, not the
        // other side's as the interlock error does.
        const std::string warning =
            "Предварительно следует отключить\n\r      магнитный "
            "пускатель КМ" +
            std::to_string(starterNumber(f)) + ".";
        // Two boxes for two presses: the lower knob would change nothing, since the switch is
        // already closed, but it is refused too. The starter is therefore looked at before the
        // wanted position is compared with the present one.
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[0], (RecordedMessage{MessageKind::Warning, warning}));
        EXPECT_TRUE(feederState(state, f).switchOn);
        // The loop needs this as well: a diesel starter left on would make the interlock refuse
        // the wind starter of the same cell in the next turn.
        pressStarter(state, dialogs, f, false);  // switching off is never refused
        EXPECT_FALSE(feederState(state, f).starterOn);
        EXPECT_EQ(dialogs.messages.size(), 2u);
    }
}

TEST_F(Fixture, ModeButtonsWriteBothFlagsAndTheModeLineWithoutABox) {
    SingleCell one(state, dialogs, 1, kComma);
    DualCell four(state, dialogs, 4, kComma);
    // The single cell's text ends in a space until a mode button is pressed. Set back to automatic
    // below, it has none, so the two texts must not be merged into one.
    EXPECT_EQ(one.modeLine(), "Включено автоматическое ");
    EXPECT_EQ(four.modeLine(), "Включено автоматическое управление");
    one.modeButton(true);
    four.modeButton(true);
    // The mode is stored as two opposite flags, and a button has to write both, or readers of one
    // flag would disagree with readers of the other.
    EXPECT_TRUE(state.Unit20State.manualControl);
    EXPECT_FALSE(state.Unit20State.autoControl);
    EXPECT_EQ(one.modeLine(), "Включено ручное");
    EXPECT_EQ(four.modeLine(), "Включено ручное управление");
    one.modeButton(false);
    EXPECT_EQ(one.modeLine(), "Включено автоматическое");
    EXPECT_TRUE(dialogs.messages.empty());
}

// Cell 8 is under automatic control like the others, but its presses do not even bring up the
// information box. The false from press() means that no switch moved, and the mode button leaves
// the flag as it was.
TEST_F(Fixture, CellEightIsInert) {
    SingleCell eight(state, dialogs, 8, kComma);
    eight.modeButton(true);
    eight.starterButton(true);
    EXPECT_FALSE(eight.press(289, 59));
    EXPECT_FALSE(eight.overKnob(289, 59));
    EXPECT_TRUE(state.Unit23State.autoControl);
    EXPECT_FALSE(state.Unit23State.starterOn);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(eight.meters(), cells::noReading());
}

// A knob is hit when dx² + dy² is at most 80. (511, 161) lies 8 and 4 pixels from the knob at
// (519, 165), which gives 64 + 16 = 80, a hit on side 1. (289, 173) gives 64, a hit, while (289,
// 174) and (528, 165) give 81 and miss.
TEST(KnobHitTest, SquaredDistanceUpToEighty) {
    struct Case {
        int x, y;
        cells::Knob knob;
        int side;
    } cases[] = {
        {289, 59, cells::Knob::Upper, 0},  {297, 63, cells::Knob::Upper, 0},   // 64 + 16 = 80
        {298, 59, cells::Knob::None, 0},   {289, 168, cells::Knob::Lower, 0},  // 81
        {289, 173, cells::Knob::Lower, 0}, {289, 174, cells::Knob::None, 0},
        {519, 59, cells::Knob::Upper, 1},  {511, 161, cells::Knob::Lower, 1},
        {528, 165, cells::Knob::None, 0},
    };
    for (const Case& c : cases) {
        // The third argument is the number of handles in the cell, so with 2 both columns of knobs
        // are searched.
        const cells::KnobHit hit = cells::knobAt(c.x, c.y, 2);
        EXPECT_EQ(hit.knob, c.knob) << c.x << "," << c.y;
        // The side is compared for hits only; on a miss it carries no meaning.
        if (c.knob != cells::Knob::None) {
            EXPECT_EQ(hit.side, c.side) << c.x << "," << c.y;
        }
    }
    // The same point is the centre of side 1's upper knob in the table above, where two handles
    // were searched.
    EXPECT_EQ(cells::knobAt(519, 59, 1).knob, cells::Knob::None);  // one handle only
}

TEST_F(Fixture, EachTwoStarterCellRefusesTheDieselStarterWhileTheWindStarterIsOn) {
    for (const DualCellInstance& i : dualCellInstances()) {
        DualCell cell(state, dialogs, i.cell, kComma);
        // Manual control comes first, since under automatic control the starter buttons would only
        // bring up the information box and never reach the interlock.
        cell.modeButton(true);
        cell.starterButton(Side::Wind, true);
        dialogs.clear();
        cell.starterButton(Side::Diesel, true);
        // The error names the starter that has to go off first, which is the opposite side's:
        // pressing the diesel button of cell 4 names КМ5.
        const int wind = cell.feeder(Side::Wind).starter;
        const std::string error = "Предварительно следует отключить магнитный пускатель КМ" +
                                  std::to_string(wind) +
                                  ",\n\r      иначе может возникнуть короткое замыкание.";
        ASSERT_EQ(dialogs.messages.size(), 1u) << "cell " << i.cell;
        EXPECT_EQ(dialogs.messages[0], (RecordedMessage{MessageKind::Error, error}));
        EXPECT_FALSE(cell.starterOn(Side::Diesel)) << "cell " << i.cell;
        // The other way round names the diesel starter; after the wind starter is off the
        // diesel starter goes on.
        cell.starterButton(Side::Wind, false);
        cell.starterButton(Side::Diesel, true);
        EXPECT_TRUE(cell.starterOn(Side::Diesel));
        dialogs.clear();
        cell.starterButton(Side::Wind, true);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // The comma after the number makes the match exact: "КМ1," is not found in a text about
        // КМ10.
        EXPECT_NE(dialogs.messages[0].text.find(
                      "КМ" + std::to_string(cell.feeder(Side::Diesel).starter) + ","),
                  std::string::npos);
        EXPECT_FALSE(cell.starterOn(Side::Wind));
    }
}

// No sequence of presses, mode changes, background runs and trips joins the two buses: a
// seeded random walk over the whole plant, checked after every step and while every box is
// open.
TEST(Interlock, NeverBothStartersOnOverRandomSequences) {
    ProjectState state;
    testing::configureExamplePlant(state);
    RecordingDialogs dialogs;
    SimulatedControls controls;
    // Slider positions are tenths of a metre per second: the range ends at 270, which is 27 m/s,
    // and both sliders start at 0. The pick(271) calls below cover the whole of it, 0 to 270.
    controls.setBoth(270, 0);
    // The balance and the controls refer to each other. The controls have to exist first, and the
    // link back is set once the balance is built, before moveMain can need it.
    PowerBalance balance(state, controls.sliders, dialogs, controls, kComma);
    controls.balance = &balance;

    // Gives the number of the first cell with both starters on, or 0 for none, which is no cell's
    // number.
    auto bothOnAnywhere = [&state] {
        for (const DualCellInstance& i : dualCellInstances()) {
            const DualCellState& d = *wiring::dualCellByNumber(state, i.cell);
            if (d.dieselStarterOn && d.windStarterOn) return i.cell;
        }
        return 0;
    };
    int violations = 0;
    // Runs while a box is open, in the middle of a switching, where a check after the step would
    // miss a state that is put right before the step ends. It only counts; the count is tested
    // after the walk.
    dialogs.onShow = [&](const RecordedMessage&) { violations += bothOnAnywhere() != 0; };

    // The fixed seed makes the walk repeat from run to run, so a failing step number can be
    // reached again. A pick added, removed or moved changes every step after it.
    std::mt19937 random(20240611);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto dual = dualCellInstances();
    BalanceView nothing;
    for (int step = 0; step < 4000; ++step) {
        // Cells, sides and actions are drawn at random, but the plant state is never reset, so
        // each step starts from what all earlier ones left. The cell object itself is new each
        // time and brings nothing over.
        const int cellNumber = dual[pick(static_cast<int>(dual.size()))].cell;
        DualCell cell(state, dialogs, cellNumber, kComma);
        const Side side = pick(2) == 0 ? Side::Diesel : Side::Wind;
        switch (pick(8)) {
            case 0:
            case 1:
                // Two of the eight cases land here and two presses in three ask for on, which
                // keeps the walk pushing towards the forbidden pair.
                cell.starterButton(side, pick(3) != 0);
                break;
            case 2:
                cell.modeButton(pick(2) == 0);
                break;
            case 3:
                // One of the four knobs of the cell, drawn evenly.
                cell.press(289 + 230 * pick(2), pick(2) == 0 ? 59 : 165);
                break;
            case 4:
                // Wind and load changes make the balance switch and trip starters.
                controls.moveMain(pick(271));
                break;
            case 5:
                // New loads have no effect on the starters until a balance run has seen them,
                // hence the run in the same case.
                state.Unit4State.constLoad = pick(120);
                state.Unit3State.houseCount = pick(60);
                balance.run(BalanceVariant::Silent, nothing);
                break;
            case 6:
                balance.run(BalanceVariant::Silent, nothing);
                break;
            case 7:
                controls.sliders.distribution.setPosition(pick(271));
                balance.run(BalanceVariant::Distribution, nothing);
                break;
        }
        // Fatal, so the walk stops at the first bad step and the message names it.
        ASSERT_EQ(bothOnAnywhere(), 0) << "after step " << step;
    }
    EXPECT_EQ(violations, 0);
    // The walk did reach the interesting states: trips under manual control happened.
    EXPECT_GT(dialogs.messages.size(), 50u);
}

TEST_F(Fixture, MetersReadTheirFeederWithTheCuts) {
    Art1per1State& a = state.art1per1State;
    SingleCell one(state, dialogs, 1, kComma);
    SingleCell three(state, dialogs, 3, kComma);
    SingleCell seven(state, dialogs, 7, kComma);
    a.turbine1Power = 12.3;
    a.dieselCurrent = 123.4567;
    // With the starters on, the readings below fit I = 1000·P / (√3 × 380): 12.3 kW gives 18.69,
    // cut to 18, and 10 kW gives 15.19, cut to 15. Cell 3 shows a stored current instead, cut to
    // one decimal: 123.4567 reads 123,4, where rounding would give 123,5.
    a.line2VarLoad = 10;
    // Starters off: no path, no reading.
    EXPECT_EQ(one.meters(), cells::noReading());
    EXPECT_EQ(three.meters(), cells::noReading());
    for (CellState* c : {&state.Unit20State, &state.Unit22State, &state.Unit19State}) {
        c->starterOn = true;
    }
    EXPECT_EQ(one.meters(), (cells::Meters{"380", "18"}));
    EXPECT_EQ(three.meters(), (cells::Meters{"380", "123,4"}));
    EXPECT_EQ(seven.meters(), (cells::Meters{"380", "15"}));
    // The path needs both the knife switch and the starter; the starter is still on here.
    state.Unit20State.switchOn = false;
    EXPECT_EQ(one.meters(), cells::noReading());
    // Cell 3 has its switch and starter on, yet a diesel current of zero alone takes its reading
    // away.
    a.dieselCurrent = 0;
    EXPECT_EQ(three.meters(), cells::noReading());

    // Integer readings are truncated in double: a huge load still gives a finite text.
    a.line2VarLoad = 1e300;
    EXPECT_EQ(seven.meters().ammeter, "1,51934281365691E300");
    // The current is 15193428136 A, already beyond a 32-bit integer, so a cut made through int
    // would spoil it.
    a.line2VarLoad = 1e10;
    EXPECT_EQ(seven.meters().ammeter, "15193428136");

    DualCell four(state, dialogs, 4, kComma);
    DualCell six(state, dialogs, 6, kComma);
    state.liniay1State.constCircuit.liveCurrent = 45.678912;
    a.line2ConstLoad = 64;
    EXPECT_EQ(four.meters(), cells::noReading());
    // One side with its switch and starter both on is enough for a reading. The current is cut to
    // two decimals in this cell: 45.678912 reads 45,67, not 45,68.
    state.Unit10State.windStarterOn = true;
    EXPECT_EQ(four.meters(), (cells::Meters{"380", "45,67"}));
    state.liniay1State.constCircuit.liveCurrent = 0;
    EXPECT_EQ(four.meters(), (cells::Meters{"0", "0"}));
    // Cell 6: Р8 closed with КМ8 off, Р9 and КМ9 not both on: no path.
    state.Unit18State.windSwitchOn = false;
    state.Unit18State.windStarterOn = true;
    EXPECT_EQ(six.meters(), cells::noReading());
    // Now switch and starter of the same side are both on. 64 kW gives 64000 / 658.18 = 97.24, cut
    // to 97.
    state.Unit18State.windSwitchOn = true;
    EXPECT_EQ(six.meters(), (cells::Meters{"380", "97"}));
}

TEST_F(Fixture, TurbineRuleRunsWhileShownWithTheLastSetSpeedAndTripsWithOneBox) {
    testing::configureExamplePlant(state);
    SingleCell one(state, dialogs, 1, kComma);
    one.modeButton(true);
    // The rule takes its wind from lastSetWindSpeed. The other speed is set to 0 so that a rule
    // reading that one would give no power.
    state.art1per1State.lastSetWindSpeed = 12;
    state.Unit15State.windSpeed = 0;  // the distribution device window was never opened
    one.starterButton(true);          // not shown: no rule
    EXPECT_EQ(state.art1per1State.turbine1Power, 0);
    // Opening the cell applies the rule at once, without waiting for a tick. In the figures below
    // 1728 is 12³ and 64 is 4³, the cube of the turbine's lowest working speed.
    one.show();
    EXPECT_EQ(state.Unit20State.recalcPending, 2);
    // (1.1 × 0.265 × 583 × (1728 − 64) / 2) / 1000 = 141.39..., cut to 141.3
    EXPECT_DOUBLE_EQ(state.art1per1State.turbine1Power, 141.3);
    EXPECT_TRUE(state.Unit20State.starterOn);
    EXPECT_TRUE(dialogs.messages.empty());

    state.art1per1State.lastSetWindSpeed = 25;  // far above 1.5 × 150 kW
    // By the same formula 25 m/s gives (15625 − 64) in the bracket and about 1322 kW, against a
    // limit of 225. Five ticks must still bring one box only: the first trip switches the starter
    // off, and with it off the later ticks have nothing to trip.
    for (int tick = 0; tick < 5; ++tick) one.tick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(dialogs.messages[0].text, balance_messages::turbineOverload(1));
    EXPECT_FALSE(state.Unit20State.starterOn);
    EXPECT_EQ(state.art1per1State.turbine1Power, 0);
    EXPECT_EQ(state.art1per1State.turbine1Tripped, 1);

    // Closed, the rule stops.
    one.close();
    // At 12 m/s with the starter on, a running rule would give 141.3 again, so the zero below can
    // only mean that closing stopped it.
    state.art1per1State.lastSetWindSpeed = 12;
    one.starterButton(true);
    one.tick();
    EXPECT_EQ(state.art1per1State.turbine1Power, 0);
}

// The model's tick runs the rule of an open turbine cell with no window in the program at all,
// and the consumers' switched-on totals follow the input switches on it.
TEST(ModelTick, RunsTheTurbineRuleAndKeepsTheSwitchedOnTotalsWithoutAnyWindow) {
    RecordingDialogs dialogs;
    ProjectModel model(dialogs, kComma);
    ProjectState& state = model.state();
    testing::configureExamplePlant(state);
    // Taken by reference from the model, so that show() opens the very cell the model's tick goes
    // through.
    SingleCell& one = model.switchgear().singleCell(1);
    one.modeButton(true);
    state.art1per1State.lastSetWindSpeed = 12;
    one.starterButton(true);
    one.show();
    // At 12 m/s the starter stays on after show(), so its going off later is the work of the
    // model's tick.
    ASSERT_TRUE(state.Unit20State.starterOn);
    state.art1per1State.lastSetWindSpeed = 25;  // far above 1.5 × 150 kW
    model.tick();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, balance_messages::turbineOverload(1));
    EXPECT_FALSE(state.Unit20State.starterOn);

    state.Unit4State.constLoad = 3;
    state.Unit4State.varLoad = 4;
    // With the f=var input open the 4 is left out, and the total becomes 3 instead of 7.
    state.sexjchState.varInputOn = false;
    model.tick();
    EXPECT_EQ(state.Unit4State.totalLoad, 3);
}

// Listeners hear of the knife switches and input switches, once per move, and of nothing
// else; a dropped listening hears nothing more.
TEST(SwitchgearListening, ToldOncePerMoveOfAKnifeOrInputSwitchOnly) {
    ProjectState state;
    RecordingDialogs dialogs;
    Switchgear gear(state, dialogs, kComma);
    int told = 0;
    // Held by pointer so that the listening can be ended before the switchgear is destroyed.
    auto listening = std::make_unique<Switchgear::Listening>(gear.listen([&] { ++told; }));
    // The first look has no earlier one to compare with and counts as a change, so the totals in
    // the table start from 1.
    gear.noticeSwitching();
    EXPECT_EQ(told, 1) << "the first look";
    gear.noticeSwitching();
    EXPECT_EQ(told, 1) << "nothing moved";
    struct Move {
        const char* what;
        std::function<void()> move;
        int told;
    };
    // The last number is the running total after the move, not the calls it caused. The moves act
    // on one state in this order, so a row put in or taken out shifts the numbers after it.
    const Move moves[] = {
        {"a starter", [&] { state.Unit10State.windStarterOn = true; }, 1},
        {"a control mode", [&] { state.Unit20State.manualControl = true; }, 1},
        {"Р1", [&] { state.Unit20State.switchOn = false; }, 2},
        {"Р5", [&] { state.Unit10State.windSwitchOn = false; }, 3},
        {"Р11 of the charging station", [&] { state.Unit23State.switchOn = false; }, 4},
        {"the livestock complex's f=var input", [&] { state.HorjchState.varInputOn = false; }, 5},
        {"Р5 closed and opened again between two looks",
         [&] {
             // Positions are compared with those of the previous look, not tracked write by write:
             // Р5 was open then and is open again, so nobody is told.
             state.Unit10State.windSwitchOn = true;
             state.Unit10State.windSwitchOn = false;
         },
         5},
    };
    for (const Move& m : moves) {
        m.move();
        gear.noticeSwitching();
        EXPECT_EQ(told, m.told) << m.what;
    }
    listening.reset();
    // A real move of Р1, which would raise the count to 6 if the listener were still held.
    state.Unit20State.switchOn = true;
    gear.noticeSwitching();
    EXPECT_EQ(told, 5) << "after the listening was dropped";
}

TEST(TurbineRule, AutomaticCellAndBackgroundRunAgreeWhenOnlyTheMainSliderMoved) {
    ProjectState state;
    testing::configureExamplePlant(state);
    RecordingDialogs dialogs;
    SimulatedControls controls;
    controls.setBoth(270, 0);
    PowerBalance balance(state, controls.sliders, dialogs, controls, kComma);
    // Only the main slider goes to 12 m/s; the distribution one stays at 0. If the cell and the
    // silent run took their wind from different sliders, one would switch the starter on and the
    // other off.
    controls.sliders.main.setPosition(120);
    BalanceView nothing;
    balance.run(BalanceVariant::Main, nothing);
    ASSERT_TRUE(state.Unit20State.starterOn);
    SingleCell one(state, dialogs, 1, kComma);
    one.show();
    // Tick and silent run alternate, so each has ten chances to undo what the other left.
    for (int tick = 0; tick < 10; ++tick) {
        one.tick();
        EXPECT_TRUE(state.Unit20State.starterOn) << "tick " << tick;
        balance.run(BalanceVariant::Silent, nothing);
    }
    EXPECT_DOUBLE_EQ(state.art1per1State.turbine1Power, 141.3);
    // The distribution device window's slider sets the speed from then on.
    controls.sliders.distribution.setPosition(30);
    balance.run(BalanceVariant::Distribution, nothing);
    EXPECT_EQ(state.art1per1State.lastSetWindSpeed, 3);
    // Set by hand after the run, so that the cell's own tick is what has to switch it off.
    state.Unit20State.starterOn = true;
    one.tick();
    EXPECT_FALSE(state.Unit20State.starterOn);  // below the turbine's 4 m/s
}

TEST_F(Fixture, InputSwitchLeavesTheLoadOutOfTheNextRunAndDrivesMetersAndMarks) {
    testing::configureExamplePlant(state);
    SimulatedControls controls;
    controls.setBoth(270, 120);
    PowerBalance balance(state, controls.sliders, dialogs, controls, kComma);
    BalanceView nothing;
    balance.run(BalanceVariant::Main, nothing);
    const double withWorkshop = state.art1per1State.line1ConstLoad;
    EXPECT_DOUBLE_EQ(withWorkshop, 17.28 + 24.05 + 29.2);

    InputCell workshop(state, Consumer::Workshop, kComma);
    // Written after the run, which would otherwise replace it. 10 kW gives 15.19 A, shown as 15.
    state.art1per1State.workshopConstLoad = 10;
    // Fed through КМ5 (wind side) after the run: "380" and the consumer's own 10 kW current.
    ASSERT_TRUE(state.Unit10State.windStarterOn);
    EXPECT_EQ(workshop.meters(CircuitKind::Const), (cells::Meters{"380", "15"}));
    EXPECT_FALSE(marks::consumerPlanMark(state, Consumer::Workshop, CircuitKind::Const));

    // An input cell has neither modes nor starters to ask about, so a press acts at once, and true
    // means that a switch moved.
    EXPECT_TRUE(workshop.press(289, 59));  // opens Р12
    EXPECT_FALSE(state.sexjchState.constInputOn);
    EXPECT_TRUE(state.sexjchState.varInputOn);
    EXPECT_EQ(workshop.meters(CircuitKind::Const), cells::noReading());
    EXPECT_TRUE(marks::consumerPlanMark(state, Consumer::Workshop, CircuitKind::Const));
    EXPECT_EQ(marks::inputCellDistributionMarks(state, Consumer::Workshop),
              (std::vector<marks::Mark>{{"Label96", true}, {"Label99", false}}));
    // Meters and marks follow the input switch at once, but the line's load changes only with the
    // next run.
    balance.run(BalanceVariant::Silent, nothing);
    EXPECT_DOUBLE_EQ(state.art1per1State.line1ConstLoad, 24.05 + 29.2);

    EXPECT_TRUE(workshop.press(289, 165));
    EXPECT_TRUE(state.sexjchState.constInputOn);
    // The second handle is the f=var input, so the f=const one closed just above is left alone.
    EXPECT_TRUE(workshop.press(519, 59));
    EXPECT_FALSE(state.sexjchState.varInputOn);
    EXPECT_FALSE(workshop.press(400, 300));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Fixture, ConsumerMarkShownWhileItsInputOrEveryKnifeSwitchOfItsCellIsOpen) {
    using marks::consumerPlanMark;
    DualCellState& four = state.Unit10State;
    // One knife switch of the two is still closed and could feed the line, so no consumer mark
    // shows yet.
    four.dieselSwitchOn = false;
    EXPECT_FALSE(consumerPlanMark(state, Consumer::Garage, CircuitKind::Const));
    four.windSwitchOn = false;
    for (Consumer c : {Consumer::Workshop, Consumer::Garage, Consumer::Greenhouse}) {
        EXPECT_TRUE(consumerPlanMark(state, c, CircuitKind::Const));
        EXPECT_FALSE(consumerPlanMark(state, c, CircuitKind::Var));
    }
    // The diagram has a mark for each knife switch, unlike the consumers' marks on the plan, which
    // need both open.
    EXPECT_EQ(marks::cellDistributionMarks(state, 4),
              (std::vector<marks::Mark>{{"Label80", true}, {"Label81", true}}));
    state.Jcheika10State.dieselSwitchOn = state.Jcheika10State.windSwitchOn = false;
    EXPECT_EQ(marks::cellPlanMarks(state, 10),
              (std::vector<marks::Mark>{{"Label61", true}, {"Label62", true}}));
    // Only one of cell 6's two switches is open, so its mark is listed but not shown.
    state.Unit18State.dieselSwitchOn = false;
    EXPECT_EQ(marks::cellPlanMarks(state, 6), (std::vector<marks::Mark>{{"Label44", false}}));
    state.Unit19State.switchOn = false;
    state.Unit20State.switchOn = false;
    EXPECT_EQ(marks::cellPlanMarks(state, 7), (std::vector<marks::Mark>{{"Label45", true}}));
    EXPECT_EQ(marks::cellPlanMarks(state, 1), (std::vector<marks::Mark>{{"Label46", true}}));
    // Cell 8 gives an empty list here, not a mark that is hidden.
    EXPECT_TRUE(marks::cellDistributionMarks(state, 8).empty());
}

}  // namespace
}  // namespace zaryanka
