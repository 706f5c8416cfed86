// The calculation behind the verdicts: every substituted formula, evaluated here from the
// numbers it shows, gives the figure the window shows, and its verdict is the window's; each
// kind of fuse conflict is named, and a suggested link passes all four conditions.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "common/formula.h"
#include "common/number_text.h"
#include "plant/protection/fuse_selection.h"
#include "plant/protection/wire_table.h"
#include "project/calculation_explained.h"
#include "project/project_check.h"
#include "project/project_file.h"
#include "support/recording_dialogs.h"

namespace zaryanka {
namespace {

const std::string kData = ZARYANKA_TEST_DATA;
constexpr char kSep = ',';

check::CheckedProject checked(const std::string& file) {
    std::ifstream in(kData + "/" + file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const project_file::ReadResult read = project_file::read(bytes.str());
    EXPECT_TRUE(read.project) << file << ": " << read.problem;
    return check::checkProjectWithStates(*read.project, {6, 12}, kSep);
}

double value(const std::string& text) {
    const auto v = parseReal(text, kSep);
    EXPECT_TRUE(v) << "not a number: «" << text << "»";
    return v.value_or(NAN);
}

// "30,38 A" -> "30,38"
std::string figure(const std::string& readout) {
    return readout.substr(0, readout.rfind(' '));
}

// One unit of the last digit a text shows: "7,79" -> 0,01, "105" -> 1.
double lastDigit(const std::string& text) {
    const std::size_t comma = text.find(kSep);
    return comma == std::string::npos
               ? 1.0
               : std::pow(10.0, -static_cast<double>(text.size() - comma - 1));
}

std::map<std::string, std::string> operands(const explain::Step& step) {
    std::map<std::string, std::string> m;
    for (const explain::Operand& o : step.operands) m[o.symbol] = o.text;
    return m;
}

// The figures are cut, not rounded, and the operands are shown cut as well: a value worked out
// from the shown operands lies within one unit of the result's last digit, widened by the
// operands' own last digits.
void expectAgrees(double computed, const std::string& shown, const explain::Step& step) {
    double slack = lastDigit(shown);
    for (const explain::Operand& o : step.operands) {
        // An intermediate figure never ends in a bare separator ("1343," reads as a typo).
        EXPECT_NE(o.text.back(), kSep) << step.title << ": " << o.symbol << " = " << o.text;
        const double v = value(o.text);
        if (v != 0) slack += std::abs(computed) * lastDigit(o.text) / std::abs(v);
    }
    EXPECT_NEAR(computed, value(shown), slack + 1e-9)
        << step.title << ": " << formula::plainText(step.substituted);
}

// The window's fuse readouts for the set as the state holds it: the same check run again on a
// copy (the automatic choice off, so nothing moves).
FuseDisplay fuseWindowTexts(ProjectState state, const wiring::GroupWiring& g) {
    wiring::fuseSet(state, g.group).autoSelect = false;
    RecordingDialogs dialogs;
    FuseSelection selection(state, fuseInstance(g.fuseWindow), dialogs, kSep);
    selection.check();
    return selection.display();
}

class CalculationOfDesign : public ::testing::TestWithParam<const char*> {};

TEST_P(CalculationOfDesign, LineFormulasGiveTheWindowsFiguresAndVerdicts) {
    const check::CheckedProject p = checked(GetParam());
    ASSERT_EQ(p.report.circuits.size(), 6u);
    std::size_t i = 0;
    for (int line = 1; line <= 3; ++line) {
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            const check::CircuitReport& shown = p.report.circuits[i++];
            SCOPED_TRACE(shown.name);
            const explain::Explanation e = explain::lineCircuit(p.state, line, kind, kSep);
            ASSERT_EQ(e.steps.size(), 3u);

            const explain::Step& current = e.steps[0];
            auto o = operands(current);
            const double cosPhi = value(o["cos φ"]);
            expectAgrees(cosPhi == 0 ? 0 : value(o["P"]) * 1000 / (std::sqrt(3.0) * cosPhi * 380),
                         figure(current.result), current);
            EXPECT_EQ(current.result, shown.designCurrent);

            const explain::Step& permissible = e.steps[1];
            EXPECT_EQ(permissible.verdict(), shown.currentVerdict);
            EXPECT_EQ(permissible.comparison.find(shown.designCurrent), 0u);
            EXPECT_NE(permissible.comparison.find(shown.permissibleCurrent), std::string::npos);
            EXPECT_EQ(value(figure(shown.designCurrent)) <= value(figure(shown.permissibleCurrent)),
                      *permissible.met);

            const explain::Step& loss = e.steps[2];
            o = operands(loss);
            EXPECT_EQ(o["D"], line == 2 ? "760" : "380");
            EXPECT_EQ(o["Iрасч"], figure(shown.designCurrent));
            expectAgrees(
                value(o["Iрасч"]) * value(o["r0"]) * value(o["L"]) / 1000 * 100 / value(o["D"]),
                figure(loss.result), loss);
            EXPECT_EQ(loss.result, shown.voltageLoss);
            EXPECT_EQ(loss.verdict(), shown.lossVerdict);
            EXPECT_NE(formula::plainText(loss.substituted).find(o["D"]), std::string::npos);
        }
    }
}

TEST_P(CalculationOfDesign, FuseFormulasGiveTheWindowsFiguresAndVerdicts) {
    const check::CheckedProject p = checked(GetParam());
    // The check lists the sets in the order of their windows.
    const char* windows[] = {"Pr4i5", "Pr6i7", "Pr8i9", "Pr10", "Pr18i19", "Pr20i21"};
    ASSERT_EQ(p.report.fuses.size(), std::size(windows));
    for (std::size_t i = 0; i < std::size(windows); ++i) {
        const wiring::GroupWiring& g = groupOfFuseWindow(windows[i]);
        const check::FuseReport& shown = p.report.fuses[i];
        SCOPED_TRACE(shown.name);
        const FuseDisplay window = fuseWindowTexts(p.state, g);
        const explain::Explanation e = explain::fuseSet(p.state, g.fuseWindow, kSep);
        // r, x, Zп, Iкз, the four conditions, the choice by the catalog.
        ASSERT_EQ(e.steps.size(), 9u);
        EXPECT_EQ(e.title, shown.name);

        for (const char* part : {"r", "x"}) {
            const explain::Step& s = e.steps[part[0] == 'r' ? 0 : 1];
            auto o = operands(s);
            const std::string p = part;
            expectAgrees((value(o[p + "0ф"]) + value(o[p + "0н"])) * value(o["L"]) / 1000,
                         figure(s.result), s);
        }
        const explain::Step& loop = e.steps[2];
        auto o = operands(loop);
        const double r = value(o["r"]), x = value(o["x"]);
        expectAgrees(std::sqrt(r * r + x * x), figure(loop.result), loop);
        const explain::Step& shortCircuitCurrent = e.steps[3];
        const double z = value(operands(shortCircuitCurrent)["Zп"]);
        expectAgrees(z == 0 ? 0 : 220 / z, figure(shortCircuitCurrent.result), shortCircuitCurrent);

        for (std::size_t c = 0; c < 4; ++c) {
            EXPECT_EQ(e.steps[c + 4].verdict(), shown.verdicts[c]) << "condition " << c + 1;
        }
        const explain::Step& start = e.steps[5];
        expectAgrees(2 * value(operands(start)["Iрасч"]), figure(start.result), start);
        EXPECT_EQ(operands(start)["Iрасч"], figure(window.designText));
        // The caption's 1,3·Iрасч as the window shows it, beside the 2·Iрасч the check uses.
        ASSERT_FALSE(start.notes.empty());
        EXPECT_NE(start.notes[0].find(window.startText), std::string::npos) << start.notes[0];
        EXPECT_NE(start.notes[0].find(start.result), std::string::npos) << start.notes[0];

        const explain::Step& overload = e.steps[6];
        expectAgrees(3 * value(operands(overload)["Iдл.доп"]), figure(overload.result), overload);
        EXPECT_EQ(overload.result, window.overloadText);

        const explain::Step& shortCircuit = e.steps[7];
        expectAgrees(value(operands(shortCircuit)["Iкз"]) / 3, figure(shortCircuit.result),
                     shortCircuit);
        EXPECT_EQ(shortCircuit.result, window.shortCircuitText);
        EXPECT_EQ(e.steps[4].limit, window.designText);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, CalculationOfDesign,
                         ::testing::Values("example.zaryanka", "passing.zaryanka"));

TEST(CalculationOfLine, WorkedExamplesFirstCircuitReadsAsTheRulesWriteIt) {
    const check::CheckedProject p = checked("example.zaryanka");
    const explain::Explanation e = explain::lineCircuit(p.state, 1, CircuitKind::Const, kSep);
    EXPECT_EQ(formula::plainText(e.steps[2].rule),
              "ΔU = (Iрасч · r0 · L) / 1000 · 100 / 380 ≤ 5 %");
}

TEST(CalculationOfLine, LimitsHoldExactlyOnTheirBoundaries) {
    // ΔU of exactly 5 % and Iрасч exactly Iдл.доп both pass ("не более").
    ProjectState s;
    LineCircuitState& c = s.liniay1State.constCircuit;
    c.circuitStatus = CircuitStatus::On;
    c.permissibleCurrent = 105;
    c.designCurrent = 105;
    c.voltageLossPercent = 5;
    const explain::Explanation e = explain::lineCircuit(s, 1, CircuitKind::Const, kSep);
    EXPECT_EQ(e.steps[1].comparison, "105 A ≤ 105 A");
    EXPECT_TRUE(*e.steps[1].met);
    EXPECT_EQ(e.steps[2].comparison, "5 % ≤ 5 %");
    EXPECT_TRUE(*e.steps[2].met);
    c.voltageLossPercent = 5.0001;
    EXPECT_EQ(explain::lineCircuit(s, 1, CircuitKind::Const, kSep).steps[2].verdict(),
              "Не выполняется");
}

TEST(CalculationOfFuse, LinkExactlyOnEachLimitMeetsItsCondition) {
    // 2·Iрасч = 60 A ≤ Iпл.вст = 60 A ≤ 3·Iдл.доп = 60 A, and Iкз/3 = 60 A.
    ProjectState s;
    const wiring::GroupWiring& g = groupOfFuseWindow("Pr4i5");
    LineCircuitState& c = wiring::circuit(s, g.group);
    c.designCurrent = 30;
    c.permissibleCurrent = 20;
    FuseSetState& f = wiring::fuseSet(s, g.group);
    f.ratedCurrent = 30;
    f.linkCurrent = 60;
    f.shortCircuitCurrent = 180;
    f.loopImpedance = 220.0 / 180;
    const explain::Explanation e = explain::fuseSet(s, "Pr4i5", kSep);
    const char* comparisons[] = {"30 A ≥ 30 A", "60 A ≥ 60 A", "60 A ≤ 60 A", "60 A ≤ 60 A"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(e.steps[4 + i].comparison, comparisons[i]) << "condition " << i + 1;
        EXPECT_TRUE(*e.steps[4 + i].met) << "condition " << i + 1;
    }
}

// ------------------------------------------------------------------ fuse conflicts

LineCircuitState circuitOf(double designCurrent, int wireIndex, int length) {
    LineCircuitState c;
    c.designCurrent = designCurrent;
    c.lineLength = length;
    if (const wires::Wire* w = wires::wireAt(wireIndex)) {
        c.permissibleCurrent = w->permissibleCurrent;
        c.phaseR0 = c.neutralR0 = w->r0;
        c.phaseX0 = c.neutralX0 = w->x0;
        c.phaseSection = c.neutralSection = w->section;
    }
    return c;
}

struct ConflictCase {
    const char* name;
    LineCircuitState circuit;
    std::vector<explain::FuseConflictKind> kinds;
    std::vector<std::vector<int>> conditions;
};

TEST(FuseAdvice, EachConflictNamesTheConditionsThatCannotBeMetTogether) {
    using K = explain::FuseConflictKind;
    const ConflictCase cases[] = {
        {"no wire, no length", circuitOf(10, 0, 0), {K::NoLine}, {{3, 4}}},
        // 2·200 A = 400 A above 3·105 A; the loop of 10 m allows far more than 400 A.
        {"start above overload", circuitOf(200, 1, 10), {K::StartVsOverload}, {{2, 3}}},
        // 1000 m of A16 both ways: Iкз/3 ≈ 18,6 A below 2·30 A, while 3·105 A is plenty.
        {"start above short circuit", circuitOf(30, 1, 1000), {K::StartVsShortCircuit}, {{2, 4}}},
        {"both",
         circuitOf(200, 1, 1000),
         {K::StartVsOverload, K::StartVsShortCircuit},
         {{2, 3}, {2, 4}}},
        // 7,2 A ≤ link ≤ about 8,9 A: the catalog jumps from 6 A to 10 A.
        {"no link in the catalog", circuitOf(3.6, 1, 2090), {K::NoCatalogLink}, {{1, 2, 3, 4}}},
    };
    for (const ConflictCase& c : cases) {
        SCOPED_TRACE(c.name);
        const explain::FuseAdvice advice = explain::adviseFuse(c.circuit);
        EXPECT_FALSE(advice.choice);
        ASSERT_EQ(advice.conflicts.size(), c.kinds.size());
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            EXPECT_EQ(advice.conflicts[i].kind, c.kinds[i]);
            EXPECT_EQ(advice.conflicts[i].conditions, c.conditions[i]);
            for (int n : c.conditions[i]) {
                if (c.conditions[i].size() < 4) {
                    EXPECT_NE(advice.conflicts[i].why.find(std::to_string(n)), std::string::npos)
                        << advice.conflicts[i].why;
                }
            }
        }
    }
}

TEST(FuseAdvice, SuggestedLinkPassesAllFourConditions) {
    // Design currents from a fraction of an ampere to the catalog's top, on every wire.
    for (double current : {0.4, 3.0, 12.5, 30.38, 61.0, 140.0}) {
        for (int wire = wires::kFirstWire; wire <= wires::kLastWire; ++wire) {
            const LineCircuitState c = circuitOf(current, wire, 200);
            const explain::FuseAdvice advice = explain::adviseFuse(c);
            if (!advice.choice) {
                EXPECT_FALSE(advice.conflicts.empty());
                continue;
            }
            EXPECT_TRUE(advice.conflicts.empty());
            const FuseFigures f = fuseFigures(c);
            const auto met =
                fuseConditionsMet(advice.choice->ratedCurrent, advice.choice->linkCurrent,
                                  c.designCurrent, c.permissibleCurrent, f.shortCircuit);
            for (std::size_t i = 0; i < met.size(); ++i) {
                EXPECT_TRUE(met[i])
                    << current << " A, wire " << wire << ", condition " << i + 1 << ": "
                    << advice.choice->typeItem << " " << advice.choice->linkCurrent << " A";
            }
        }
    }
}

TEST(FuseAdvice, FuseSetConclusionNamesTheFailingConditionsAndTheRemedy) {
    const check::CheckedProject p = checked("example.zaryanka");
    // The worked example's sets end "Авар.": the conclusion says which conditions and what next.
    const explain::Explanation e = explain::fuseSet(p.state, "Pr4i5", kSep);
    ASSERT_GE(e.conclusions.size(), 2u);
    EXPECT_NE(e.conclusions[0].find("Не выполняется условие 4"), std::string::npos)
        << e.conclusions[0];
}

// ------------------------------------------------------------------ balance

TEST(CalculationOfBalance, TurbinePowersComeFromTheirCurvesAndEveryGroupGetsItsSource) {
    const check::CheckedProject p = checked("example.zaryanka");
    ASSERT_EQ(p.atWinds.size(), 2u);
    for (std::size_t w = 0; w < p.atWinds.size(); ++w) {
        const ProjectState& s = p.atWinds[w];
        const explain::Explanation e = explain::balance(s, kSep);
        SCOPED_TRACE(e.title);
        // Two turbines, the wind power, six groups, the charging station.
        ASSERT_EQ(e.steps.size(), 10u);
        for (std::size_t t = 0; t < 2; ++t) {
            const explain::Step& turbine = e.steps[t];
            auto o = operands(turbine);
            const double v = value(o["v"]), start = value(o["vнач"]);
            const double power =
                1.1 * value(o["Cp"]) * value(o["A"]) * (v * v * v - start * start * start) / 2000;
            // Cut to a tenth, never below zero.
            EXPECT_NEAR(std::max(0.0, power), value(figure(turbine.result)), 0.1 + 1e-9)
                << formula::plainText(turbine.substituted);
        }
        // Each group's source is the one the check reports at that speed (same texts).
        std::map<std::string, std::string> reported;
        for (const check::GroupFeed& f : p.report.winds[w].groups) reported[f.group] = f.source;
        for (std::size_t g = 0; g < 6; ++g) {
            const explain::Step& group = e.steps[3 + g];
            std::string name = group.title.substr(0, group.title.find(':'));
            name.erase(name.find(','), 1);  // "Линия 1, f=const" is "Линия 1 f=const" there
            EXPECT_EQ(group.result, reported[name]) << group.title;
            EXPECT_FALSE(group.notes.empty()) << group.title;
        }
    }
}

// ------------------------------------------------------------------ formulas on one line

TEST(FormulaText, IndicesPowersFractionsAndRootsReadOnOneLine) {
    using namespace formula;
    const struct {
        Node node;
        const char* text;
    } cases[] = {
        {sub("I", "дл.доп"), "Iдл.доп"},
        {sup(text("U"), text("2")), "U²"},
        {sup(text("v"), text("n")), "v^n"},
        {fraction(text("220"), sub("Z", "п")), "220 / Zп"},
        {fraction(text("a + b"), text("2")), "(a + b) / 2"},
        {root(row({sup(text("r"), text("2")), text(" + "), sup(text("x"), text("2"))})),
         "√(r² + x²)"},
    };
    for (const auto& c : cases) EXPECT_EQ(plainText(c.node), c.text);
}

}  // namespace
}  // namespace zaryanka
