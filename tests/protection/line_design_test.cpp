// The line windows' decisions: readouts, status and mark on a table of loads, lengths and
// wires for both loss divisors; the automatic wire choice up and down; entries; what opening
// and closing do; and the faults that used to take a circuit down or lose its wire.
#include <gtest/gtest.h>

#include <cmath>

#include "common/dialogs.h"
#include "plant/protection/line_design.h"
#include "plant/protection/protection_messages.h"
#include "plant/protection/wire_table.h"
#include "support/recording_dialogs.h"

using namespace zaryanka;

namespace {

constexpr CircuitKind kConst = CircuitKind::Const;
constexpr CircuitKind kVar = CircuitKind::Var;

struct LineFixture : ::testing::Test {
    ProjectState state;
    RecordingDialogs dialogs;

    LineDesign make(int line) { return LineDesign(state, lineInstance(line), dialogs, ','); }

    // The design load of a circuit: all of it on the first consumer of the line.
    void setLoad(int line, CircuitKind kind, double kw) {
        if (line == 1)
            (kind == kConst ? state.Unit4State.constLoad : state.Unit4State.varLoad) = kw;
        if (line == 2)
            (kind == kConst ? state.Unit3State.adminBuildingLoad
                            : state.Unit3State.streetLightingLoad) = kw;
        if (line == 3)
            (kind == kConst ? state.Unit7State.constLoad : state.Unit7State.varLoad) = kw;
    }

    // Length, then both wires, as a student fills the circuit in.
    static void fill(LineDesign& d, CircuitKind kind, const char* length, int phase, int neutral) {
        ASSERT_TRUE(d.enterLength(kind, length));
        d.pickPhase(kind, phase);
        d.pickNeutral(kind, neutral);
    }
};

struct ReadoutCase {
    int line;
    double loadKw;
    const char* length;
    int wire;
    const char* designText;
    const char* lossText;
    bool currentMet;
    bool lossMet;
    CircuitStatus status;
};

class LineReadouts : public LineFixture, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(LineReadouts, DesignCurrentLossStatusAndMark) {
    const ReadoutCase& c = GetParam();
    setLoad(c.line, kConst, c.loadKw);
    LineDesign d = make(c.line);
    fill(d, kConst, c.length, c.wire, c.wire);
    const CircuitDisplay& shown = d.display(kConst);
    EXPECT_EQ(shown.designCurrentText, c.designText);
    EXPECT_EQ(shown.lossText, c.lossText);
    EXPECT_EQ(shown.currentVerdict.met, c.currentMet);
    EXPECT_EQ(shown.lossVerdict.met, c.lossMet);
    EXPECT_EQ(d.circuit(kConst).circuitStatus, c.status);
    if (c.status == CircuitStatus::Overloaded) {
        EXPECT_EQ(d.line().lineMark, LineMark::Overloaded);
        EXPECT_EQ(shown.statusText, "перегружена");
        EXPECT_EQ(shown.statusColour, palette::red);
    } else {
        EXPECT_EQ(shown.statusText, "включена");
        // The other circuit is not selected yet, so the line stays marked.
        EXPECT_EQ(d.line().lineMark, LineMark::NotSelected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineReadouts,
    ::testing::Values(
        // 20 kW, 500 m, А16: the loss is over 5 % with D = 380, half of it with D = 760.
        ReadoutCase{1, 20, "500", 1, "30,38 A", "7,79 %", true, false, CircuitStatus::Overloaded},
        ReadoutCase{2, 20, "500", 1, "30,38 A", "3,89 %", true, true, CircuitStatus::On},
        ReadoutCase{3, 20, "500", 2, "30,38 A", "4,99 %", true, true, CircuitStatus::On},
        // 80 kW on А16: 121,5 A is above the wire's 105 A although the loss is small.
        ReadoutCase{1, 80, "50", 1, "121,5 A", "3,11 %", false, true, CircuitStatus::Overloaded},
        ReadoutCase{2, 80, "50", 1, "121,5 A", "1,55 %", false, true, CircuitStatus::Overloaded},
        ReadoutCase{3, 80, "1000", 6, "121,5 A", "10,5 %", true, false,
                    CircuitStatus::Overloaded}));

TEST_F(LineFixture, BothCircuitsOnHideTheMarkAndRemovalMarksDemont) {
    setLoad(1, kConst, 10);
    setLoad(1, kVar, 10);
    LineDesign d = make(1);
    fill(d, kConst, "100", 1, 1);
    fill(d, kVar, "100", 1, 1);
    EXPECT_EQ(d.line().lineMark, LineMark::Hidden);
    d.pickNeutral(kVar, wires::kRemoveEntry);
    EXPECT_EQ(d.circuit(kVar).circuitStatus, CircuitStatus::Removed);
    EXPECT_EQ(d.line().lineMark, LineMark::Removed);
    EXPECT_EQ(d.display(kVar).statusText, "демонтирована");
    EXPECT_EQ(d.display(kVar).designCurrentText, "0 A");
    EXPECT_FALSE(d.display(kVar).sectionShown);
    EXPECT_EQ(d.phaseIndex(kVar), wires::kRemoveEntry);
    // The checks stay off until a phase wire is chosen again.
    d.enterPressed(kVar);
    EXPECT_EQ(d.circuit(kVar).circuitStatus, CircuitStatus::Removed);
}

TEST_F(LineFixture, CosPhiEntries) {
    LineDesign d = make(1);
    bool clear = false;
    EXPECT_TRUE(d.enterCosPhi(kConst, "0,8", clear));
    EXPECT_FALSE(clear);
    EXPECT_DOUBLE_EQ(d.circuit(kConst).cosPhi, 0.8);
    EXPECT_TRUE(d.enterCosPhi(kConst, "1,2", clear));
    EXPECT_TRUE(clear);
    EXPECT_EQ(d.circuit(kConst).cosPhi, 0);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(d.enterCosPhi(kConst, "0.8", clear));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, messages::kCosPhiEntry);
    EXPECT_FALSE(d.enterLength(kConst, "1,5"));
    EXPECT_EQ(dialogs.messages.back().text, "Неправильный ввод данных");
    EXPECT_EQ(d.circuit(kConst).lineLength, 0);
    // A cos φ of 0 leaves the circuit not selected at the next check.
    d.enterPressed(kConst);
    EXPECT_EQ(d.circuit(kConst).circuitStatus, CircuitStatus::NotSelected);
}

TEST_F(LineFixture, AutomaticChoiceEndsOnTheFirstWireUnderFivePercent) {
    setLoad(1, kConst, 20);
    LineDesign d = make(1);
    d.opened();
    ASSERT_TRUE(d.enterLength(kConst, "500"));
    d.setAutoSelect(kConst, true);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(d.circuit(kConst).phaseSection, 25);  // E25: 4,99 %
    EXPECT_EQ(d.circuit(kConst).circuitStatus, CircuitStatus::On);
    EXPECT_EQ(d.neutralIndex(kConst), 1);
}

TEST_F(LineFixture, AutomaticChoiceStepsDownAndUpToTheLimit) {
    setLoad(1, kConst, 20);
    LineDesign d = make(1);
    d.opened();
    fill(d, kConst, "500", 6, 6);  // А95, far more than needed
    d.setAutoSelect(kConst, true);
    EXPECT_EQ(d.circuit(kConst).phaseSection, 25);
    EXPECT_EQ(d.neutralIndex(kConst), 1);

    setLoad(1, kConst, 400);  // more than any wire carries
    d.enterPressed(kConst);
    EXPECT_EQ(d.circuit(kConst).phaseSection, 95);
    EXPECT_EQ(d.circuit(kConst).circuitStatus, CircuitStatus::Overloaded);
    EXPECT_EQ(d.neutralIndex(kConst), 4);
}

TEST_F(LineFixture, AutomaticChoicePromptsForLengthAndCosPhiFirst) {
    setLoad(1, kConst, 20);
    LineDesign d = make(1);
    d.opened();
    d.setAutoSelect(kConst, true);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, messages::kEnterLength);
    CircuitKind kind = kVar;
    EXPECT_EQ(d.takeFocus(kind), LineFocus::Length);
    EXPECT_EQ(kind, kConst);
    EXPECT_EQ(d.circuit(kConst).phaseSection, 0);

    ASSERT_TRUE(d.enterLength(kConst, "500"));
    bool clear = false;
    ASSERT_TRUE(d.enterCosPhi(kConst, "", clear));
    d.enterPressed(kConst);
    EXPECT_EQ(dialogs.messages.back().text, messages::kEnterCosPhi);
}

// Stepping from the blank last entry (or from no selection) used to land on entry 0,
// "Убрать линию ", and take the circuit down.
TEST_F(LineFixture, AutomaticStepFromTheBlankEntryKeepsTheLine) {
    setLoad(1, kConst, 20);
    LineDesign d = make(1);
    d.opened();
    fill(d, kConst, "500", 1, 1);
    d.pickPhase(kConst, wires::kBlankEntry);  // А16 stays in effect
    EXPECT_EQ(d.circuit(kConst).phaseSection, 16);
    d.setAutoSelect(kConst, true);
    EXPECT_NE(d.circuit(kConst).circuitStatus, CircuitStatus::Removed);
    EXPECT_EQ(d.circuit(kConst).phaseSection, 25);
    EXPECT_EQ(d.phaseIndex(kConst), 2);
}

// After "Убрать линию " a new phase wire left the neutral list on "Провод убран ", and the
// close applied it and removed the circuit again.
TEST_F(LineFixture, ANewPhaseWireAfterRemovalSurvivesTheClose) {
    setLoad(1, kConst, 20);
    LineDesign d = make(1);
    d.opened();
    fill(d, kConst, "500", 1, 1);
    d.pickPhase(kConst, wires::kRemoveEntry);
    EXPECT_EQ(d.neutralIndex(kConst), wires::kRemoveEntry);
    d.pickPhase(kConst, 3);
    EXPECT_EQ(d.circuit(kConst).circuitStatus, CircuitStatus::NotSelected);
    d.closed();
    EXPECT_EQ(d.circuit(kConst).circuitStatus, CircuitStatus::NotSelected);
    EXPECT_EQ(d.circuit(kConst).phaseSection, 35);
    EXPECT_EQ(d.line().lineMark, LineMark::NotSelected);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, messages::kLineNotSelected);
}

TEST_F(LineFixture, ARemovedCircuitStaysRemovedOverTheClose) {
    LineDesign d = make(1);
    d.opened();
    d.pickNeutral(kConst, wires::kRemoveEntry);
    fill(d, kVar, "100", 1, 1);
    d.closed();
    EXPECT_EQ(d.circuit(kConst).circuitStatus, CircuitStatus::Removed);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A load typed as a huge number overflows the formulas: readouts and charts stay finite.
TEST_F(LineFixture, HugeLoadsAndCurrentsGiveNoInfinity) {
    setLoad(1, kConst, 1e306);
    LineDesign d = make(1);
    fill(d, kConst, "2147483647", 1, 1);
    EXPECT_TRUE(std::isfinite(d.circuit(kConst).designCurrent));
    EXPECT_TRUE(std::isfinite(d.circuit(kConst).voltageLossPercent));
    EXPECT_EQ(d.display(kConst).designCurrentText.find("inf"), std::string::npos);
    d.circuit(kConst).liveCurrent = HUGE_VAL;
    d.circuit(kConst).curveColour = FeedMode::Diesel;
    d.chartStep();
    EXPECT_TRUE(std::isfinite(d.circuit(kConst).axisLimit));
    EXPECT_TRUE(std::isfinite(d.circuit(kConst).liveVoltageLossPercent));
    for (double y : d.series(kConst).current) EXPECT_TRUE(std::isfinite(y));
}

TEST_F(LineFixture, ChartStepAdvancesPhaseAndColoursByCurveCode) {
    LineDesign d = make(1);
    fill(d, kConst, "500", 1, 1);
    d.circuit(kConst).liveCurrent = 120;
    d.circuit(kConst).curveColour = FeedMode::WindConverted;
    d.circuit(kVar).curveColour = FeedMode::WindDirect;
    d.chartStep();
    d.chartStep();
    EXPECT_DOUBLE_EQ(d.circuit(kConst).curvePhase, 1.2);
    EXPECT_DOUBLE_EQ(d.circuit(kVar).curvePhase, 1.2);
    EXPECT_DOUBLE_EQ(d.circuit(kConst).axisLimit, 170);  // live 120 > Iдл.доп 105
    EXPECT_EQ(d.display(kConst).liveCurrentText, "120 A");
    EXPECT_TRUE(d.display(kConst).liveLossRed);  // 120 × 1,95 × 0,5 × 100 / 380 = 30,7 %
    const ChartSeries s = d.series(kConst);
    EXPECT_EQ(s.current.size(), 21u);
    EXPECT_EQ(s.currentColour, palette::red);
    EXPECT_EQ(d.series(kVar).currentColour, palette::yellow);
    EXPECT_DOUBLE_EQ(s.current[0], std::sin(1.2) * 120);
    d.circuit(kConst).curveColour = FeedMode::Unset;
    EXPECT_TRUE(d.series(kConst).current.empty());
    EXPECT_DOUBLE_EQ(d.series(kConst).axisLimit, 170);
}

TEST_F(LineFixture, SilentRefreshRecomputesWithoutMessagesAndNamesTheChangedFuseWindows) {
    setLoad(1, kConst, 20);
    LineDesign d = make(1);
    d.opened();
    fill(d, kConst, "500", 1, 1);
    d.closed();  // the f=var circuit is incomplete: one message
    dialogs.clear();

    setLoad(1, kConst, 30);  // a consumer window changed the load
    EXPECT_TRUE(d.refresh().request(false));
    d.opened();
    EXPECT_EQ(d.circuit(kConst).designCurrent, 30 * 1000 / (std::sqrt(3.0) * 380));
    EXPECT_TRUE(d.refresh().tick());
    const auto refreshed = d.closed();
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0], wiring::group(Group::Line1Const).fuseWindow);
    EXPECT_EQ(d.line().windowState, WindowState::ClosedPendingRecalc);
}

TEST(WireTable, ListItemsAreWrittenExactly) {
    const auto phase = wires::phaseItems(kConst);
    ASSERT_EQ(phase.size(), 8u);
    EXPECT_EQ(phase[0], "Убрать линию ");
    EXPECT_EQ(phase[2], "Провод марки E25   (Iд.доп=135 А)");
    EXPECT_EQ(phase[2].substr(24, 1), "E");  // Latin E
    EXPECT_EQ(phase[7], std::string(76, ' ') + ".");
    EXPECT_EQ(wires::phaseItems(kVar)[7], std::string(71, ' ') + ".");
    const auto neutral = wires::neutralItems();
    EXPECT_EQ(neutral[0], "Провод убран ");
    EXPECT_EQ(neutral[6], "Провод марки А95    ");
}

// The wires as the wire sheet gives them, written out again here: what a pick of each phase
// and neutral entry puts into the circuit.
TEST_F(LineFixture, EveryWireOfTheSheetSetsItsFigures) {
    const struct {
        int index;
        const char* phaseItem;
        int section;
        int permissible;
        double r0, x0;
        const char* sectionText;
    } sheet[] = {
        {1, "Провод марки А16   (Iд.доп=105 А)", 16, 105, 1.95, 0.354, "S=16"},
        {2, "Провод марки E25   (Iд.доп=135 А)", 25, 135, 1.25, 0.339, "S=25"},
        {3, "Провод марки А35   (Iд.доп=170 А)", 35, 170, 0.89, 0.33, "S=35"},
        {4, "Провод марки А50   (Iд.доп=215 А)", 50, 215, 0.625, 0.317, "S=50"},
        {5, "Провод марки А70   (Iд.доп=265 А)", 70, 265, 0.447, 0.307, "S=70"},
        {6, "Провод марки А95   (Iд.доп=320 А)", 95, 320, 0.329, 0.297, "S=95"},
    };
    LineDesign d = make(1);
    for (const auto& w : sheet) {
        SCOPED_TRACE(w.phaseItem);
        EXPECT_EQ(wires::phaseItems(kConst)[static_cast<std::size_t>(w.index)], w.phaseItem);
        d.pickPhase(kConst, w.index);
        d.pickNeutral(kConst, w.index);
        const LineCircuitState& c = d.circuit(kConst);
        EXPECT_EQ(c.phaseSection, w.section);
        EXPECT_EQ(c.permissibleCurrent, w.permissible);
        EXPECT_EQ(c.phaseR0, w.r0);
        EXPECT_EQ(c.phaseX0, w.x0);
        EXPECT_EQ(c.neutralSection, w.section);
        EXPECT_EQ(c.neutralR0, w.r0);
        EXPECT_EQ(c.neutralX0, w.x0);
        EXPECT_EQ(d.display(kConst).sectionText, w.sectionText);
        EXPECT_EQ(d.display(kConst).permissibleText, std::to_string(w.permissible) + " A");
    }
}

// "не более": a design current equal to the wire's permissible current, and a loss of exactly
// 5 %, pass; the next step beyond either fails. The loads are the ones that give exactly
// 135 A on E25 and exactly 5 % on 200 m of А16 (asserted before the verdicts).
TEST_F(LineFixture, ConditionsExactlyOnTheirLimitsAreMet) {
    const struct {
        const char* what;
        double loadKw;
        const char* length;
        int wire;
        double designCurrent;  // 0: not pinned
        double loss;           // 0: not pinned
        bool currentMet, lossMet;
    } cases[] = {
        {"current on the limit", 88.85420642828339, "10", 2, 135, 0, true, true},
        {"current just above", 88.86, "10", 2, 0, 0, false, true},
        {"loss on the limit", 32.065145719608445, "200", 1, 0, 5, true, true},
        {"loss just above", 32.065145719608445, "201", 1, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectState fresh;
        state = fresh;
        setLoad(1, kConst, c.loadKw);
        LineDesign d = make(1);
        fill(d, kConst, c.length, c.wire, c.wire);
        const LineCircuitState& circuit = d.circuit(kConst);
        if (c.designCurrent != 0) {
            ASSERT_EQ(circuit.designCurrent, c.designCurrent);
        }
        if (c.loss != 0) {
            ASSERT_EQ(circuit.voltageLossPercent, c.loss);
        }
        EXPECT_EQ(d.display(kConst).currentVerdict.met, c.currentMet);
        EXPECT_EQ(d.display(kConst).lossVerdict.met, c.lossMet);
        EXPECT_EQ(circuit.circuitStatus,
                  c.currentMet && c.lossMet ? CircuitStatus::On : CircuitStatus::Overloaded);
    }
}

// A length below zero would give a negative loss that passes both rows: it is refused with
// the message of a text that is no number. An empty length is still "no length yet".
TEST_F(LineFixture, NegativeLengthIsAnEntryErrorAndAnEmptyOneIsNoLengthYet) {
    setLoad(1, kConst, 20);
    LineDesign d = make(1);
    fill(d, kConst, "500", 1, 1);
    EXPECT_FALSE(d.enterLength(kConst, "-500"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, messages::kWholeNumberEntry);
    EXPECT_EQ(d.circuit(kConst).lineLength, 0);
    d.enterPressed(kConst);
    EXPECT_EQ(d.circuit(kConst).circuitStatus, CircuitStatus::NotSelected);
    EXPECT_EQ(d.display(kConst).lossText, "0 %");

    dialogs.clear();
    EXPECT_TRUE(d.enterLength(kConst, ""));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(d.circuit(kConst).lineLength, 0);
    EXPECT_TRUE(d.enterLength(kConst, "-0"));  // no sign of its own: zero
    EXPECT_TRUE(dialogs.messages.empty());
}

// A cos φ below zero is no power factor: like one above 1 the box is emptied without a
// message and the value is 0, so no negative current is shown.
TEST_F(LineFixture, NegativeCosPhiIsEmptiedLikeOneAboveOne) {
    setLoad(1, kConst, 20);
    LineDesign d = make(1);
    fill(d, kConst, "500", 1, 1);
    for (const char* text : {"-1", "-0,5", "1,0001"}) {
        SCOPED_TRACE(text);
        bool clear = false;
        EXPECT_TRUE(d.enterCosPhi(kConst, text, clear));
        EXPECT_TRUE(clear);
        EXPECT_EQ(d.circuit(kConst).cosPhi, 0);
        d.enterPressed(kConst);
        EXPECT_EQ(d.display(kConst).designCurrentText, "0 A");
    }
    EXPECT_TRUE(dialogs.messages.empty());
    bool clear = true;
    EXPECT_TRUE(d.enterCosPhi(kConst, "0", clear));
    EXPECT_FALSE(clear);
}

// A tiny cos φ gives a current of 1,07·10⁹ A and a loss of 3,5·10⁷ %: the readouts show every
// digit before the comma instead of a cut "10715 A" and "3524 %".
TEST_F(LineFixture, HugeReadoutsKeepTheirWholeIntegerPart) {
    setLoad(1, kConst, 70.53);
    LineDesign d = make(1);
    bool clear = false;
    ASSERT_TRUE(d.enterCosPhi(kConst, "0,0000001", clear));
    fill(d, kConst, "200", 4, 2);
    EXPECT_EQ(d.display(kConst).designCurrentText, "1071592486 A");
    EXPECT_EQ(d.display(kConst).lossText, "35249752 %");
}

}  // namespace
