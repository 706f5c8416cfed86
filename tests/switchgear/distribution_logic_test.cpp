// The distribution device window's decisions without a window: each group's readout and
// fills for every feed mode, the marks from the state, the switch symbols, and the flags the
// schematic leaves to the device window while that one is shown.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/switch_symbols.h"
#include "plant/control_mode.h"
#include "plant/pending_recalcs.h"
#include "plant/switchgear/distribution_diagram.h"
#include "plant/switchgear/distribution_display.h"

using namespace zaryanka;
using namespace zaryanka::distribution;

namespace {

constexpr Rgb W = palette::white, Y = palette::yellow, R = palette::red, F = palette::fuchsia;

// ---------------------------------------------------------------- group readouts and fills

struct GroupCase {
    const char* name;
    Group group;
    FeedMode mode;
    // Passed on to fillGroupEnd. With 1 and a mode other than Diesel, an earlier group's colour on
    // the diesel set must stay; with 0 the set is cleared to white.
    int dieselTookLoad;
    const char* text;  // for a load of 12.5
    Rgb label;
    int dieselFuse, windFuse;
    Rgb dieselFuseFill, windFuseFill;
    // False for the f=var groups, which take the wind directly. Their upper and lower are then
    // only fillers and are not compared.
    bool converters;
    Rgb upper, lower;
    Rgb dieselSet;  // ПП3, the generator and the diesel bus; black: left as it was
};

const GroupCase kGroupCases[] = {
    {"line 1 const through В-И", Group::Line1Const, FeedMode::WindConverted, 0, "12,5 кВТ", R, 4, 5,
     W, Y, true, Y, R, W},
    {"line 1 const from the diesel", Group::Line1Const, FeedMode::Diesel, 1, "12,5 кВТ", F, 4, 5, F,
     W, true, W, W, F},
    {"line 1 const not fed", Group::Line1Const, FeedMode::NotFed, 0, "12,5 кВт", W, 4, 5, W, W,
     true, W, W, W},
    {"line 1 var from the wind", Group::Line1Var, FeedMode::WindDirect, 0, "12,5 кВТ", Y, 6, 7, W,
     Y, false, W, W, W},
    {"line 1 var wind after another took diesel", Group::Line1Var, FeedMode::WindDirect, 1,
     "12,5 кВТ", Y, 6, 7, W, Y, false, W, W, palette::black},
    {"line 3 const through В-И", Group::Line3Const, FeedMode::WindConverted, 0, "12,5 кВт", R, 18,
     19, W, Y, true, Y, R, W},
    {"line 3 var from the diesel", Group::Line3Var, FeedMode::Diesel, 1, "12,5 кВт", F, 20, 21, F,
     W, false, W, W, F},
    {"line 2 const not fed after the diesel took load", Group::Line2Const, FeedMode::NotFed, 1,
     "12,5 кВт", W, 8, 9, W, W, true, W, W, palette::black},
    {"line 2 const through В-И", Group::Line2Const, FeedMode::WindConverted, 0, "12,5 кВт", R, 8, 9,
     W, Y, true, Y, R, W},
};

TEST(DistributionDisplay, GroupReadoutAndFillsForEveryFeedMode) {
    for (const GroupCase& c : kGroupCases) {
        // The checks below are shared by the whole table, so a failure tells its row only through
        // this trace.
        SCOPED_TRACE(c.name);
        const GroupReadout r = groupReadout(c.group, c.mode, 12.5, ',');
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.background, c.label);

        DiagramFills fills;
        // Something to overwrite or to keep: the diesel set as an earlier group left it.
        fills.dieselBus = fills.fuses[3] = fills.generators[2] = palette::black;
        // Black is no expected colour for these two fuses, so a white result proves that the call
        // wrote it. The "not fed" rows depend on this: both fuses must go from black to white.
        fills.fuses[c.dieselFuse] = fills.fuses[c.windFuse] = palette::black;
        fillGroupEnd(fills, c.group, c.mode, c.dieselTookLoad);
        EXPECT_EQ(fills.fuses[c.dieselFuse], c.dieselFuseFill);
        EXPECT_EQ(fills.fuses[c.windFuse], c.windFuseFill);
        // Through В-И the upper half is yellow, the wind's colour, and the lower half red, the
        // colour of the converted feed. From the diesel both halves must be white.
        if (c.converters) {
            EXPECT_EQ(fills.upperConverters[c.windFuse], c.upper);
            EXPECT_EQ(fills.lowerConverters[c.windFuse], c.lower);
        }
        // The bus, ПП3 and the generator are filled as one set, so a single expected colour serves
        // for the three.
        EXPECT_EQ(fills.dieselBus, c.dieselSet);
        EXPECT_EQ(fills.fuses[3], c.dieselSet);
        EXPECT_EQ(fills.generators[2], c.dieselSet);
    }
}

TEST(DistributionDisplay, WindOnlyGroupFillsItsFuseAndLeavesTheDieselAlone) {
    DiagramFills fills;
    fills.dieselBus = F;
    fillGroupEnd(fills, Group::Line2Var, FeedMode::WindDirect, 0);
    EXPECT_EQ(fills.fuses[10], Y);
    EXPECT_EQ(fills.dieselBus, F);
    // The same fills go in again, so the yellow of the first call has to be taken back, not merely
    // left unset.
    fillGroupEnd(fills, Group::Line2Var, FeedMode::NotFed, 0);
    EXPECT_EQ(fills.fuses[10], W);
    // A whole number is written without a separator or trailing zeros: 60 gives "60", not "60,0".
    EXPECT_EQ(groupReadout(Group::Line2Var, FeedMode::WindDirect, 60, ',').text, "60 кВт");
}

TEST(DistributionDisplay, TransientZeroAndChargingStation) {
    EXPECT_EQ(groupZeroReadout().text, "0 кВт");
    EXPECT_EQ(groupZeroReadout().background, W);
    // 12.3456 kW is rounded to 12.346 by the calculation; the readout keeps five characters.
    EXPECT_EQ(chargingReadout(true, 12.346, ',').text, "12,34 кВт");
    EXPECT_EQ(chargingReadout(true, 12.346, '.').text, "12.34 кВт");
    EXPECT_EQ(chargingReadout(true, 12.346, ',').background, Y);
    EXPECT_EQ(chargingReadout(false, 0, ',').text, "0 кВт");
    EXPECT_EQ(chargingReadout(false, 0, ',').background, W);
    DiagramFills fills;
    fillChargingStation(fills, true);
    EXPECT_EQ(fills.fuses[11], Y);
    // The first output is zero and leaves its generator white; the second, 3.5, lights fuse 2. One
    // working turbine is enough to colour the wind bus.
    fillGeneration(fills, 0, 3.5);
    EXPECT_EQ(fills.generators[0], W);
    EXPECT_EQ(fills.fuses[2], Y);
    EXPECT_EQ(fills.windBus, Y);
    // With both outputs at zero the bus must return to white, although the same fills still hold
    // the yellow of the call before.
    fillGeneration(fills, 0, 0);
    EXPECT_EQ(fills.windBus, W);
}

// ---------------------------------------------------------------- marks

const Mark& markOf(const std::vector<Mark>& marks, std::string_view label) {
    const auto it =
        std::find_if(marks.begin(), marks.end(), [&](const Mark& m) { return m.label == label; });
    // Throwing ends the test with the missing name in the message, instead of reading past the end
    // of the vector.
    if (it == marks.end()) throw std::runtime_error(std::string(label) + " has no mark");
    return *it;
}

struct MarkCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture; each works only on the
    // state it is handed.
    void (*change)(ProjectState&);
    const char* label;
    // Caption and background are compared for a hidden mark too, which is why rows with false here
    // still carry both.
    bool visible;
    const char* caption;
    Rgb background;
};

// Rows with an empty change pin the marks of a newly built state. Captions are exact: turbines and
// lines use capitals, fuse sets do not, and a cell's "авт.упр." loses its final dot once
// setControlMode has written the mode. Two rows guard against a mark that follows too much: Р18
// must stay unmarked when its neighbour Р19 opens, and Р11 stays hidden even with its own switch
// open.
const MarkCase kMarkCases[] = {
    {"turbine 1 not chosen at start", [](ProjectState&) {}, "Label104", true, "НЕ ВЫБ.", W},
    {"turbine 2 chosen", [](ProjectState& s) { s.Unit13State.notSelected = false; }, "Label105",
     false, "НЕ ВЫБ.", W},
    {"diesel set chosen", [](ProjectState& s) { s.Unit14State.notSelected = false; }, "Label106",
     false, "НЕ ВЫБ.", W},
    {"line 1 removed", [](ProjectState& s) { s.liniay1State.lineMark = LineMark::Removed; },
     "Label102", true, "ДЕМОНТ.", W},
    {"line 3 in order", [](ProjectState& s) { s.liniay3State.lineMark = LineMark::Hidden; },
     "Label152", false, "НЕ ВЫБ.", W},
    {"fuse set ПП4/ПП5 not chosen at start", [](ProjectState&) {}, "Label108", true, "Не выб.", W},
    {"fuse set ПП20/ПП21 failed",
     [](ProjectState& s) { s.Pred20i21State.fuseMark = FuseMark::Fault; }, "Label142", true,
     "Авар.", W},
    {"fuse set ПП18/ПП19 chosen",
     [](ProjectState& s) { s.Pred18i19State.fuseMark = FuseMark::None; }, "Label132", false,
     "Не выб.", W},
    {"ПП1 has no mark", [](ProjectState&) {}, "Label114", false, "Не выб.", W},
    {"Р2 open", [](ProjectState& s) { s.Unit21State.switchOn = false; }, "Label89", true, "Отк.",
     W},
    {"Р19 open", [](ProjectState& s) { s.Jcheika9State.windSwitchOn = false; }, "Label130", true,
     "Отк.", W},
    {"Р18 closed while Р19 is open", [](ProjectState& s) { s.Jcheika9State.windSwitchOn = false; },
     "Label129", false, "Отк.", W},
    {"Р11 never shown", [](ProjectState& s) { s.Unit23State.switchOn = false; }, "Label87", false,
     "Отк.", W},
    {"workshop f=var input off", [](ProjectState& s) { s.sexjchState.varInputOn = false; },
     "Label99", true, "Отк.", W},
    {"poultry f=const input off", [](ProjectState& s) { s.PtijchState.constInputOn = false; },
     "Label145", true, "Отк.", W},
    {"cell 7 at start", [](ProjectState&) {}, "Label77", true, "авт.упр.", R},
    {"cell 7 manual", [](ProjectState& s) { setControlMode(s, 7, true); }, "Label77", true,
     "руч.упр", palette::lime},
    {"cell 10 back to automatic", [](ProjectState& s) { setControlMode(s, 10, false); }, "Label121",
     true, "авт.упр", R},
};

TEST(DistributionMarks, EveryMarkFollowsTheState) {
    for (const MarkCase& c : kMarkCases) {
        SCOPED_TRACE(c.name);
        // A new state for each row keeps one row's change from reaching the next.
        ProjectState s;
        c.change(s);
        const std::vector<Mark> marks = diagramMarks(s);
        const Mark& m = markOf(marks, c.label);
        EXPECT_EQ(m.visible, c.visible);
        EXPECT_EQ(m.caption, c.caption);
        EXPECT_EQ(m.background, c.background);
    }
}

// A mark is tied to its label only by name, so a misspelt name would otherwise go unnoticed until
// the mark failed to appear on the window.
TEST(DistributionMarks, EveryMarkHasALabelOnTheWindow) {
    const std::vector<DiagramLabel>& labels = diagramLabels();
    for (const Mark& m : diagramMarks(ProjectState{})) {
        const bool placed = std::any_of(labels.begin(), labels.end(),
                                        [&](const DiagramLabel& l) { return l.name == m.label; });
        EXPECT_TRUE(placed) << m.label;
    }
    // No two controls share a system name.
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a label with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            EXPECT_NE(labels[i].name, labels[j].name);
        }
    }
}

// ---------------------------------------------------------------- symbols and the diagram

bool hasLine(const drawing::Shapes& shapes, drawing::Point a, drawing::Point b, int width) {
    return std::any_of(shapes.begin(), shapes.end(), [&](const drawing::Shape& s) {
        return s.kind == drawing::ShapeKind::Line && s.points.size() == 2 && s.points[0] == a &&
               s.points[1] == b && s.penWidth == width;
    });
}

TEST(SwitchSymbols, ClosedAndOpenForms) {
    EXPECT_TRUE(hasLine(symbols::knifeSwitch(127, 160, true), {127, 160}, {127, 170}, 3));
    // The open form shifts only the upper end, 6 to the right: 127 + 6 = 133. The lower end stays
    // on the wire at (127, 170).
    EXPECT_TRUE(hasLine(symbols::knifeSwitch(127, 160, false), {133, 160}, {127, 170}, 2));
    EXPECT_TRUE(hasLine(symbols::starter(208, 88, false), {214, 88}, {208, 98}, 2));
    // The tip is the given point. The strokes run 10 up from it, 2 to the left and 3 to the right,
    // so the arrow is not symmetrical.
    const drawing::Shapes arrow = symbols::arrow(355, 490);
    EXPECT_TRUE(hasLine(arrow, {355, 490}, {353, 480}, 1));
    EXPECT_TRUE(hasLine(arrow, {355, 490}, {358, 480}, 1));
}

TEST(DistributionDiagram, SwitchesAndStartersAreDrawnByTheirState) {
    ProjectState s;
    // A new state has these knife switches closed and the starter open, so each symbol checked
    // here is later checked in its opposite form.
    drawing::Shapes shapes = diagramShapes(s, DiagramFills{});
    EXPECT_TRUE(hasLine(shapes, {536, 160}, {536, 170}, 3));  // Р19 closed
    EXPECT_TRUE(hasLine(shapes, {542, 275}, {536, 285}, 2));  // КМ19 open
    EXPECT_TRUE(hasLine(shapes, {586, 460}, {586, 470}, 3));  // Р23 closed
    s.Jcheika9State.windSwitchOn = false;
    s.Jcheika9State.windStarterOn = true;
    s.PtijchState.varInputOn = false;
    s.Unit22State.starterOn = true;
    // The shapes are a picture of the state at the time of the call, so they have to be built
    // again after the changes.
    shapes = diagramShapes(s, DiagramFills{});
    EXPECT_TRUE(hasLine(shapes, {542, 160}, {536, 170}, 2));
    EXPECT_TRUE(hasLine(shapes, {536, 275}, {536, 285}, 3));
    EXPECT_TRUE(hasLine(shapes, {592, 460}, {586, 470}, 2));
    EXPECT_TRUE(hasLine(shapes, {50, 215}, {50, 225}, 3));  // КМ3
}

// ---------------------------------------------------------------- pending flags

TEST(PendingWhileDistributionShown, SchematicTakesOnlyTheFlagsNoOtherWindowConsumes) {
    ProjectState s;
    s.Unit15State.recalcPending = 1;
    s.Unit20State.recalcPending = 1;
    s.sexjchState.recalcPending = 1;
    // A line window reports its pending calculation through its window state, not through a
    // recalcPending flag, and both kinds have to be left alone by this scope.
    s.liniay2State.windowState = WindowState::ClosedPendingRecalc;
    EXPECT_FALSE(hasMainPending(s, MainPendingScope::LeaveDistribution));
    EXPECT_TRUE(hasMainPending(s));

    // These two flags are taken even in the narrower scope. The calculation runs once for each,
    // which gives the 2 below.
    s.Unit8State.recalcPending = 1;
    s.aboutState.recalcPending = 1;
    EXPECT_TRUE(hasMainPending(s, MainPendingScope::LeaveDistribution));
    int runs = 0;
    consumeMainPending(
        s,
        [&](bool fromDistribution) {
            // Must hold even though the flag in Unit15State is standing during both runs.
            EXPECT_FALSE(fromDistribution);
            ++runs;
        },
        MainPendingScope::LeaveDistribution);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(s.Unit8State.recalcPending, 0);
    EXPECT_EQ(s.aboutState.recalcPending, 0);
    // Left to the device window's repaint.
    EXPECT_EQ(s.Unit15State.recalcPending, 1);
    EXPECT_EQ(s.Unit20State.recalcPending, 1);
    EXPECT_EQ(s.sexjchState.recalcPending, 1);
    EXPECT_EQ(s.liniay2State.windowState, WindowState::ClosedPendingRecalc);
    runs = 0;
    // Four requests still stand, but only three runs are expected. The one in Unit15State is not
    // among them: it stays up while the device window works and is taken by the schematic after
    // the close.
    consumeDistributionPending(s, [&] { ++runs; });
    EXPECT_EQ(runs, 3);
}

}  // namespace
