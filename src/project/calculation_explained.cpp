/*
 * Rebuilds the plant's calculations as readable steps: for a line circuit, a fuse set and the
 * power balance it gives the rule, the rule with numbers, the result and, for a check, the
 * verdict. The figures come largely from the project state as last calculated, which is read and
 * not changed. lineCircuit and fuseSet fill an Explanation, with adviseFuse searching the catalog
 * for fuseSet. designConclusions condenses both by testing how many steps and conclusions they
 * returned, so those counts are part of the contract between them. plainText flattens an
 * Explanation to lines.
 */
#include "project/calculation_explained.h"

#include <algorithm>
#include <cmath>

#include "common/number_text.h"
#include "plant/display_rules.h"
#include "plant/power_balance.h"
#include "plant/protection/fuse_catalog.h"
#include "plant/protection/fuse_selection.h"
#include "plant/protection/line_design.h"
#include "plant/protection/protection_messages.h"
#include "plant/protection/wire_table.h"
#include "plant/wind_analysis.h"
#include "project/analysis_texts.h"

namespace zaryanka::explain {

namespace {

using formula::fraction;
using formula::Node;
using formula::root;
using formula::row;
using formula::sub;
using formula::sup;
using formula::text;

// The symbols as the rules write them.
Node designI() {
    return sub("I", "расч");
}
Node permissibleI() {
    return sub("I", "дл.доп");
}
Node ratedI() {
    return sub("I", "ном.пред");
}
Node linkI() {
    return sub("I", "пл.вст");
}
Node shortCircuitI() {
    return sub("I", "кз");
}

// A number of the model as every window writes one: the general format.
std::string number(double value, char sep) {
    return formatGeneral(value, sep);
}
// An intermediate figure of a calculation, cut as the fuse and line readouts are; no window
// shows it, so a separator the cut left at the end goes ("1343" rather than "1343,").
std::string cut(double value, char sep) {
    std::string text = formatCutWhole(value, 5, sep);
    if (!text.empty() && text.back() == sep) text.pop_back();
    return text;
}
// The figure of a readout "30,38 A" without its unit.
std::string figureOf(const std::string& readout) {
    // The search runs from the end, so just the unit after the last blank is dropped; a text
    // without a blank comes back whole.
    const std::size_t blank = readout.rfind(' ');
    return blank == std::string::npos ? readout : readout.substr(0, blank);
}

const char* relation(bool met, const char* whenMet, const char* whenNot) {
    return met ? whenMet : whenNot;
}

// "А16" out of "Провод марки А16   (Iд.доп=105 А)".
std::string wireName(int section) {
    // A section that the wire table does not know gives "нет" instead of an empty name.
    const auto index = wires::indexOfSection(section);
    if (!index) return "нет";
    const std::string item = wires::wireAt(*index)->phaseItem;
    const std::string mark = "марки ";
    const std::size_t from = item.find(mark);
    if (from == std::string::npos) return item;
    const std::size_t start = from + mark.size();
    // With no blank after the mark find returns npos; npos - start still exceeds the rest of the
    // text, so substr takes everything to the end.
    return item.substr(start, item.find(' ', start) - start);
}

// The smallest wire with which both rows of a circuit pass, at its design current and length.
const wires::Wire* passingWire(const LineCircuitState& c, double divisor) {
    // The first match is returned, so it is the smallest wire just as long as the table runs from
    // thin to thick. The loss is recomputed with the candidate's r0, while current and length stay
    // those of the circuit. A loss exactly at the limit passes, as the rule's ≤ says.
    for (const wires::Wire& w : wires::table()) {
        if (w.permissibleCurrent >= c.designCurrent &&
            !(voltageLossOf(c.designCurrent, w.r0, c.lineLength, divisor) > kVoltageLossLimit)) {
            return &w;
        }
    }
    return nullptr;
}

std::string joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : between) + p;
    return out;
}

}  // namespace

std::string Step::verdict() const {
    if (!met) return {};
    return *met ? messages::kConditionMet : messages::kConditionNotMet;
}

// ------------------------------------------------------------------ lines

Explanation lineCircuit(const ProjectState& s, int line, CircuitKind kind, char sep) {
    const wiring::GroupWiring& g = groupOf(line, kind);
    const LineCircuitState& c = wiring::circuit(s, g.group);
    const LineInstance& instance = lineInstance(line);
    const double load = instance.designLoad(s, kind);
    const std::string divisor = number(instance.lossDivisor, sep);

    Explanation e;
    e.title = analysis::groupName(g.group);
    // A removed circuit returns with neither steps nor conclusions; designConclusions counts the
    // steps before it reads them and so stays silent about it.
    if (c.circuitStatus == CircuitStatus::Removed) {
        e.given.push_back("Цепь демонтирована: проверки не выполняются.");
        return e;
    }
    e.given = {
        "Расчётная нагрузка P = " + powerText(load, sep),
        "cos φ = " + number(c.cosPhi, sep),
        "Длина линии L = " + std::to_string(c.lineLength) + " м",
        "Провод фазы: " + wireName(c.phaseSection) + ", r₀ = " + number(c.phaseR0, sep) +
            " Ом/км, Iдл.доп = " + std::to_string(c.permissibleCurrent) + " A",
        "Провод нуля: " + wireName(c.neutralSection),
    };

    const std::string designText = designCurrentText(c.designCurrent, sep);
    const std::string designFigure = figureOf(designText);
    {
        Step st;
        st.title = "Расчётный ток линии";
        const Node denominator = row({root(text("3")), text(" · cos φ · 380")});
        st.rule = row({designI(), text(" = "), fraction(text("P · 1000"), denominator)});
        // The load and cos φ are printed in the formula, but the result is the stored
        // designCurrent and is not recomputed here. They agree as long as the circuit was
        // calculated after the last change of either. For 50 кВт and cos φ 0,9 the rule gives
        // 50000 / (1,732 · 0,9 · 380), about 84,4 A.
        st.substituted =
            row({text("= "),
                 fraction(text(number(load, sep) + " · 1000"),
                          row({root(text("3")), text(" · " + number(c.cosPhi, sep) + " · 380")})),
                 text(" = " + designText)});
        st.operands = {{"P", number(load, sep)}, {"cos φ", number(c.cosPhi, sep)}};
        st.result = designText;
        if (c.cosPhi == 0) st.notes.push_back("При cos φ = 0 ток принимается равным 0.");
        e.steps.push_back(std::move(st));
    }
    // The outcome comes from the check function and is taken once, for the sign, the verdict and
    // the conclusion alike. Comparing the printed figures instead could go wrong where cutting
    // hides the difference.
    const bool currentMet = currentConditionMet(c);
    const std::string permissibleText = std::to_string(c.permissibleCurrent) + " A";
    {
        Step st;
        st.title = "Проверка по длительно допустимому току";
        st.rule = row({designI(), text(" ≤ "), permissibleI()});
        st.comparison = designText + relation(currentMet, " ≤ ", " > ") + permissibleText;
        st.substituted =
            row({designI(), text(" = " + designText + relation(currentMet, " ≤ ", " > ")),
                 permissibleI(), text(" = " + permissibleText)});
        st.limit = permissibleText;
        st.met = currentMet;
        st.notes.push_back("Iдл.доп провода " + wireName(c.phaseSection) + " по таблице проводов.");
        e.steps.push_back(std::move(st));
    }
    const std::string lossText = voltageLossText(c.voltageLossPercent, sep);
    const bool lossMet = lossConditionMet(c);
    {
        Step st;
        st.title = "Проверка по потере напряжения";
        st.rule =
            row({text("ΔU = "),
                 fraction(row({designI(), text(" · "), sub("r", "0"), text(" · L")}), text("1000")),
                 text(" · "), fraction(text("100"), text(divisor)), text(" ≤ 5 %")});
        // I · r0 · L / 1000 is the drop in volts, with r0 in ohms per km and L in metres; 100 / D
        // turns it into percent. With 30 A, 1 Ом/км, 200 м and a divisor of 380 that is 6 V, or
        // about 1,58 %.
        st.substituted =
            row({text("ΔU = "),
                 fraction(text(designFigure + " · " + number(c.phaseR0, sep) + " · " +
                               std::to_string(c.lineLength)),
                          text("1000")),
                 text(" · "), fraction(text("100"), text(divisor)), text(" = " + lossText)});
        st.operands = {{"Iрасч", designFigure},
                       {"r0", number(c.phaseR0, sep)},
                       {"L", std::to_string(c.lineLength)},
                       {"D", divisor}};
        st.result = lossText;
        st.comparison = lossText + relation(lossMet, " ≤ ", " > ") + "5 %";
        st.limit = "5 %";
        st.met = lossMet;
        st.notes.push_back("В потерю входит только сопротивление провода фазы.");
        if (line == 2) {
            st.notes.push_back("На линии 2 делитель " + divisor + ", на линиях 1 и 3 — 380.");
        }
        e.steps.push_back(std::move(st));
    }

    // Asked before the checks, because a circuit not yet filled in may hold zeros that pass them,
    // 0 A ≤ 0 A for instance, and would then be reported as fulfilling both.
    if (c.circuitStatus == CircuitStatus::NotSelected || c.circuitStatus == CircuitStatus::Unset) {
        e.conclusions.push_back(
            "Цепь не выбрана: задайте длину, cos φ, провод фазы и провод нуля.");
    } else if (!currentMet || !lossMet) {
        std::vector<std::string> failed;
        if (!currentMet) failed.push_back("по току (" + designText + " > " + permissibleText + ")");
        if (!lossMet) failed.push_back("по потере напряжения (" + lossText + " > 5 %)");
        std::string advice = "Не выполняется проверка " + joined(failed, " и ") + ". ";
        if (const wires::Wire* w = passingWire(c, instance.lossDivisor)) {
            advice += "Обе проверки проходит провод " + wireName(w->section) +
                      " (Iдл.доп = " + std::to_string(w->permissibleCurrent) + " A, ΔU = " +
                      voltageLossText(
                          voltageLossOf(c.designCurrent, w->r0, c.lineLength, instance.lossDivisor),
                          sep) +
                      ").";
        } else {
            advice +=
                "Ни один провод таблицы не проходит обе проверки: сократите длину линии "
                "или нагрузку.";
        }
        e.conclusions.push_back(advice);
    } else {
        e.conclusions.push_back("Обе проверки выполняются.");
    }
    return e;
}

// ------------------------------------------------------------------ fuses

FuseAdvice adviseFuse(const LineCircuitState& c) {
    FuseAdvice a;
    // Works from the circuit alone, without the fuse now selected, so the advice does not depend
    // on the selection. The caller gets either a choice or at least one conflict; fuseSet and
    // designConclusions depend on that.
    const FuseFigures f = fuseFigures(c);
    // Conditions 2, 3 and 4 hold the link between two limits. With a design current of 30 A, a
    // permissible 105 A and a short circuit of 600 A that is at least 60 A and at most min(315,
    // 200) = 200 A.
    a.lowestLink = kStartCheckFactor * c.designCurrent;
    const double overloadTop = kOverloadFactor * c.permissibleCurrent;
    const double shortCircuitTop = f.shortCircuit / kShortCircuitDivisor;
    a.highestLink = std::min(overloadTop, shortCircuitTop);

    const std::vector<std::string> items = fuses::typeItems();
    // The search ends at the first fuse type, in catalog order, that has a fitting link, and takes
    // that type's first fitting link; !a.choice stops the outer loop after the break. items is
    // indexed by the same type number.
    for (int index = fuses::kFirstType; index <= fuses::kLastType && !a.choice; ++index) {
        const fuses::FuseType& t = *fuses::typeAt(index);
        for (int link : t.links) {
            // A zero is not a link. For a circuit with no design current it could meet the
            // conditions, 0 ≥ 2 · 0 among them, and be offered as a choice.
            if (link == 0) continue;
            const auto met = fuseConditionsMet(t.ratedCurrent, link, c.designCurrent,
                                               c.permissibleCurrent, f.shortCircuit);
            if (std::all_of(met.begin(), met.end(), [](bool m) { return m; })) {
                std::string item = items[static_cast<std::size_t>(index)];
                while (!item.empty() && item.back() == ' ') item.pop_back();
                a.choice = FuseChoice{index, item, t.ratedCurrent, link};
                break;
            }
        }
    }
    if (a.choice) return a;

    // Zero limits are dealt with first and return at once. Otherwise a design current of 30 A
    // would also report 60 > 0 as a contradiction between conditions, although the cause is the
    // missing wire or length.
    if (c.permissibleCurrent == 0 || f.loopImpedance == 0) {
        a.conflicts.push_back(
            {FuseConflictKind::NoLine,
             {3, 4},
             "У цепи нет провода или длины: Iдл.доп и Iкз равны 0, и ни одна вставка не "
             "удовлетворяет условиям 3 и 4. Выберите провода и введите длину линии."});
        return a;
    }
    // The two contradictions are tested separately, and both can be reported. Here a design
    // current of 120 A asks for at least 240 A, while a wire of 75 A allows at most 225 A.
    if (a.lowestLink > overloadTop) {
        a.conflicts.push_back(
            {FuseConflictKind::StartVsOverload,
             {2, 3},
             "Условия 2 и 3 противоречат друг другу: вставка должна быть не меньше 2·Iрасч, "
             "но не больше 3·Iдл.доп, а 2·Iрасч больше 3·Iдл.доп. Выберите провод фазы "
             "большего сечения (больше Iдл.доп)."});
    }
    if (a.lowestLink > shortCircuitTop) {
        a.conflicts.push_back(
            {FuseConflictKind::StartVsShortCircuit,
             {2, 4},
             "Условия 2 и 4 противоречат друг другу: вставка должна быть не меньше 2·Iрасч, "
             "но не больше Iкз/3, а 2·Iрасч больше Iкз/3. Уменьшите сопротивление петли "
             "фаза–нуль: провода большего сечения (фазы и нуля) или более короткая линия."});
    }
    // The limits leave room, yet no catalog fuse has both a link inside them and a sufficient
    // rated current. This entry also keeps the promise that a result without a choice has a
    // reason.
    if (a.conflicts.empty()) {
        a.conflicts.push_back(
            {FuseConflictKind::NoCatalogLink,
             {1, 2, 3, 4},
             "Условия совместимы, но в каталоге нет предохранителя с Iном.пред ≥ Iрасч и "
             "вставкой в допустимом промежутке."});
    }
    return a;
}

Explanation fuseSet(const ProjectState& s, std::string_view fuseWindow, char sep) {
    const wiring::GroupWiring& g = groupOfFuseWindow(fuseWindow);
    const LineCircuitState& c = wiring::circuit(s, g.group);
    const FuseSetState& fs = wiring::fuseSet(s, g.group);
    const FuseInstance& instance = fuseInstance(fuseWindow);
    // f is worked out afresh from the circuit, while fs holds the impedance and short-circuit
    // current stored with the fuse set. The steps below draw on both, so they fit together only
    // when the set was recalculated after the circuit's last change.
    const FuseFigures f = fuseFigures(c);
    const double design = c.designCurrent;

    Explanation e;
    std::string title = instance.title;
    while (!title.empty() && title.back() == ' ') title.pop_back();
    e.title = title;

    const std::string designText = fuseCurrentText(design, sep);
    const std::string ratedText = std::to_string(fs.ratedCurrent) + " A";
    const std::string linkText = std::to_string(fs.linkCurrent) + " A";
    const std::string permissibleText = std::to_string(c.permissibleCurrent) + " A";
    e.given = {
        "Iрасч = " + designText + " (расчётный ток защищаемой линии)",
        "Iдл.доп = " + permissibleText + " (провод фазы " + wireName(c.phaseSection) + ")",
        "Длина линии L = " + std::to_string(c.lineLength) + " м",
        "Провод фазы: r₀ф = " + number(c.phaseR0, sep) + " Ом/км, x₀ф = " + number(c.phaseX0, sep) +
            " Ом/км; провод нуля: r₀н = " + number(c.neutralR0, sep) +
            " Ом/км, x₀н = " + number(c.neutralX0, sep) + " Ом/км",
        "Iном.пред = " + ratedText + ", Iпл.вст = " + linkText,
    };

    // Each figure is cut to text once, and the same text serves as a result in one step and as an
    // operand in a later one. The checks do not use these cut values.
    const std::string r = cut(f.loopResistance, sep);
    const std::string x = cut(f.loopReactance, sep);
    const std::string z = cut(fs.loopImpedance, sep);
    const std::string shortCircuit = cut(fs.shortCircuitCurrent, sep);
    const std::string length = std::to_string(c.lineLength);
    const std::string phaseR0 = number(c.phaseR0, sep), neutralR0 = number(c.neutralR0, sep);
    const std::string phaseX0 = number(c.phaseX0, sep), neutralX0 = number(c.neutralX0, sep);
    // r and x of the loop: both wires of the circuit over its length.
    const auto loopPart = [&](const char* title, const char* symbol, const std::string& phase,
                              const std::string& neutral, const std::string& result) {
        Step st;
        st.title = title;
        st.rule = row({text(std::string(symbol) + " = "),
                       fraction(row({text("("), sub(symbol, "0ф"), text(" + "), sub(symbol, "0н"),
                                     text(") · L")}),
                                text("1000"))});
        // Ohms per km times metres, hence the 1000. With 1,1 and 1,9 Ом/км over 100 м the loop has
        // 3 · 100 / 1000 = 0,3 Ом. The fault current goes out by the phase wire and returns by the
        // neutral, so both resistances count.
        st.substituted =
            row({text(std::string(symbol) + " = "),
                 fraction(text("(" + phase + " + " + neutral + ") · " + length), text("1000")),
                 text(" = " + result + " Ом")});
        st.operands = {{std::string(symbol) + "0ф", phase},
                       {std::string(symbol) + "0н", neutral},
                       {"L", length}};
        st.result = result + " Ом";
        return st;
    };
    e.steps.push_back(
        loopPart("Активное сопротивление петли фаза–нуль", "r", phaseR0, neutralR0, r));
    e.steps.push_back(
        loopPart("Индуктивное сопротивление петли фаза–нуль", "x", phaseX0, neutralX0, x));
    {
        Step st;
        st.title = "Полное сопротивление петли фаза–нуль";
        st.rule =
            row({sub("Z", "п"), text(" = "),
                 root(row({sup(text("r"), text("2")), text(" + "), sup(text("x"), text("2"))}))});
        // With r = 0,3 and x = 0,4 the impedance is √(0,09 + 0,16) = 0,5 Ом, which gives 220 / 0,5
        // = 440 A in the next step.
        st.substituted =
            row({sub("Z", "п"), text(" = "),
                 root(row({sup(text(r), text("2")), text(" + "), sup(text(x), text("2"))})),
                 text(" = " + z + " Ом")});
        st.operands = {{"r", r}, {"x", x}};
        st.result = z + " Ом";
        e.steps.push_back(std::move(st));
    }
    {
        Step st;
        st.title = "Ток короткого замыкания";
        st.rule = row({shortCircuitI(), text(" = "), fraction(text("220"), sub("Z", "п"))});
        st.substituted = row({shortCircuitI(), text(" = "), fraction(text("220"), text(z)),
                              text(" = " + shortCircuit + " A")});
        st.operands = {{"Zп", z}};
        st.result = shortCircuit + " A";
        if (fs.loopImpedance == 0) {
            st.notes.push_back("Без провода или длины петли нет: Iкз принимается равным 0.");
        }
        st.notes.push_back("220 В — фазное напряжение сети 380/220 В.");
        e.steps.push_back(std::move(st));
    }

    // Entry i answers condition i + 1, in the order of the four steps below; the numbers in the
    // conclusion rely on the same order.
    const auto met = fuseConditionsMet(fs.ratedCurrent, fs.linkCurrent, design,
                                       c.permissibleCurrent, fs.shortCircuitCurrent);
    {
        Step st;
        st.title = "Условие 1: предохранитель не сгорит в рабочем режиме";
        st.rule = row({ratedI(), text(" ≥ "), designI()});
        st.comparison = ratedText + relation(met[0], " ≥ ", " < ") + designText;
        st.substituted = row({ratedI(), text(" = " + ratedText + relation(met[0], " ≥ ", " < ")),
                              designI(), text(" = " + designText)});
        st.limit = designText;
        st.met = met[0];
        e.steps.push_back(std::move(st));
    }
    // Two figures are needed, since the fuse window's caption quotes 1,3 times the design current
    // and the check uses 2 times. At 30 A that is 39 A against 60 A: a 50 A link clears the
    // caption's figure and still fails condition 2.
    const std::string startCheck = fuseCurrentText(kStartCheckFactor * design, sep);
    const std::string startCaption = fuseCurrentText(kStartCaptionFactor * design, sep);
    {
        Step st;
        st.title = "Условие 2: плавкая вставка не сгорит при пуске";
        st.rule = row({linkI(), text(" ≥ 2 · "), designI()});
        st.substituted = row(
            {text("2 · "), designI(), text(" = 2 · " + figureOf(designText) + " = " + startCheck)});
        st.operands = {{"Iрасч", figureOf(designText)}};
        st.result = startCheck;
        st.comparison = linkText + relation(met[1], " ≥ ", " < ") + startCheck;
        st.limit = startCheck;
        st.met = met[1];
        const std::string caption = instance.secondCondition;
        st.notes.push_back(
            "Строка окна показывает «" + caption + " " + startCaption +
            "» (1,3·Iрасч), а проверка сравнивает вставку с 2·Iрасч = " + startCheck + ".");
        e.steps.push_back(std::move(st));
    }
    const std::string overload = fuseCurrentText(kOverloadFactor * c.permissibleCurrent, sep);
    {
        Step st;
        st.title = "Условие 3: предохранитель отключит линию при большой перегрузке";
        st.rule = row({linkI(), text(" ≤ 3 · "), permissibleI()});
        st.substituted =
            row({text("3 · "), permissibleI(),
                 text(" = 3 · " + std::to_string(c.permissibleCurrent) + " = " + overload)});
        st.operands = {{"Iдл.доп", std::to_string(c.permissibleCurrent)}};
        st.result = overload;
        st.comparison = linkText + relation(met[2], " ≤ ", " > ") + overload;
        st.limit = overload;
        st.met = met[2];
        e.steps.push_back(std::move(st));
    }
    // Divides the full stored value; dividing the cut figure shown in the formula could change the
    // last digit. 440 A gives about 146,7 A, so a link of 160 A fails and one of 125 A passes.
    const std::string third = fuseCurrentText(fs.shortCircuitCurrent / kShortCircuitDivisor, sep);
    {
        Step st;
        st.title = "Условие 4: предохранитель отключит ток короткого замыкания";
        st.rule = row({linkI(), text(" ≤ "), fraction(shortCircuitI(), text("3"))});
        st.substituted = row({fraction(shortCircuitI(), text("3")), text(" = "),
                              fraction(text(shortCircuit), text("3")), text(" = " + third)});
        st.operands = {{"Iкз", shortCircuit}};
        st.result = third;
        st.comparison = linkText + relation(met[3], " ≤ ", " > ") + third;
        st.limit = third;
        st.met = met[3];
        e.steps.push_back(std::move(st));
    }

    const FuseAdvice advice = adviseFuse(c);
    {
        Step st;
        st.title = "Подбор по каталогу";
        st.rule =
            row({text("2 · "), designI(), text(" ≤ "), linkI(), text(" ≤ min(3 · "), permissibleI(),
                 text("; "), fraction(shortCircuitI(), text("3")), text(")")});
        // With contradictory conditions the lower figure exceeds the upper, for example 240 A ≤ …
        // ≤ 225 A. It is printed as it is, and the conflict notes that follow explain it.
        st.substituted = text(fuseCurrentText(advice.lowestLink, sep) + " ≤ Iпл.вст ≤ " +
                              fuseCurrentText(advice.highestLink, sep));
        if (advice.choice) {
            st.notes.push_back("Все четыре условия выполняет " + advice.choice->typeItem +
                               " со вставкой " + std::to_string(advice.choice->linkCurrent) +
                               " A.");
        }
        for (const FuseConflict& conflict : advice.conflicts) st.notes.push_back(conflict.why);
        e.steps.push_back(std::move(st));
    }

    // Either part missing means no set. This outranks the failed list, since a zero link lies
    // under the upper limits of conditions 3 and 4 without standing for a fuse.
    const bool selected = fs.ratedCurrent != 0 && fs.linkCurrent != 0;
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < met.size(); ++i) {
        if (!met[i]) failed.push_back(std::to_string(i + 1));
    }
    if (!selected) {
        e.conclusions.push_back("Предохранитель или вставка не выбраны.");
    } else if (failed.empty()) {
        e.conclusions.push_back("Все четыре условия выполняются.");
    } else {
        e.conclusions.push_back(
            (failed.size() == 1 ? "Не выполняется условие " : "Не выполняются условия ") +
            joined(failed, ", ") + " (на схеме РУ: «Авар.»).");
    }
    // A selected set that passes keeps exactly one conclusion. Otherwise advice is added, and as
    // adviseFuse gives a choice or a conflict, the count is then at least two; designConclusions
    // tells the cases apart by that.
    if (!selected || !failed.empty()) {
        if (advice.choice) {
            e.conclusions.push_back("Выберите " + advice.choice->typeItem + " со вставкой " +
                                    std::to_string(advice.choice->linkCurrent) + " A.");
        } else {
            for (const FuseConflict& conflict : advice.conflicts) {
                e.conclusions.push_back(conflict.why);
            }
        }
    }
    return e;
}

// ------------------------------------------------------------------ balance

Explanation balance(const ProjectState& s, char sep) {
    // Explains how the last balance run came out and decides nothing itself: the source of a group
    // is read from the stored state, and the comparisons are rebuilt around it to give the reason.
    // The state must therefore come from a run made after the last change of loads and switches.
    const Art1per1State& a = s.art1per1State;
    const double v = a.windSpeed;
    Explanation e;
    e.title = "Баланс мощности при скорости ветра " + number(v, sep) + " м/сек";
    e.given.push_back("Скорость ветра v = " + number(v, sep) + " м/сек");

    const WindTurbineState* turbines[] = {&s.Unit12State, &s.Unit13State};
    const double inService[] = {a.turbine1Power, a.turbine2Power};
    for (int i = 0; i < 2; ++i) {
        const WindTurbineState& t = *turbines[i];
        const TurbineFormula f = turbineFormula(t, v);
        Step st;
        st.title = "ВЭУ " + std::to_string(i + 1) + ": мощность по кривой";
        st.rule = row({sub("P", "ВЭУ"), text(" = "),
                       fraction(row({text("1,1 · "), sub("C", "p"), text(" · A · ("),
                                     sup(text("v"), text("3")), text(" − "),
                                     sup(sub("v", "нач"), text("3")), text(")")}),
                                text("2 · 1000"))});
        const std::string cp = number(t.powerCoefficient, sep);
        const std::string area = number(t.sweptArea, sep);
        const std::string start = number(t.minWindSpeed, sep);
        // With Cp 0,4, an area of 100, 10 м/сек and a start at 3 м/сек the rule gives 1,1 · 0,4 ·
        // 100 · (1000 − 27) / 2000 = 21,406, cut to 21,4 кВт. Below the start speed the bracket
        // turns negative, and the result is held at 0.
        st.substituted = row({text("= "),
                              fraction(row({text("1,1 · " + cp + " · " + area + " · ("),
                                            sup(text(number(v, sep)), text("3")), text(" − "),
                                            sup(text(start), text("3")), text(")")}),
                                       text("2 · 1000")),
                              text(" = " + powerText(f.power, sep))});
        st.operands = {{"Cp", cp}, {"A", area}, {"v", number(v, sep)}, {"vнач", start}};
        st.result = powerText(f.power, sep);
        st.notes.push_back("Мощность отсекается до 0,1 кВт и не бывает меньше 0.");
        // notSelected is asked first because an unselected turbine can differ from its curve as
        // well, for another reason. The != is exact, so it relies on the balance taking the
        // curve's power unchanged while the turbine is in service.
        if (t.notSelected) {
            st.notes.push_back("ВЭУ не выбрана: в баланс входит 0 кВт.");
        } else if (inService[i] != f.power) {
            st.notes.push_back("В работе " + powerText(inService[i], sep) +
                               ": рубильник или пускатель ВЭУ разомкнут, либо сработала защита "
                               "от перегрузки (более 1,5·Pном).");
        }
        e.steps.push_back(std::move(st));
    }

    // From here on wind is the power still free: it starts as the sum in service and shrinks in
    // the loop below with each group the wind feeds.
    double wind = a.turbine1Power + a.turbine2Power;
    {
        Step st;
        st.title = "Мощность ветроустановок";
        st.rule =
            row({sub("P", "В"), text(" = "), sub("P", "ВЭУ1"), text(" + "), sub("P", "ВЭУ2")});
        st.substituted = text("= " + number(a.turbine1Power, sep) + " + " +
                              number(a.turbine2Power, sep) + " = " + powerText(wind, sep));
        st.operands = {{"P1", number(a.turbine1Power, sep)}, {"P2", number(a.turbine2Power, sep)}};
        st.result = powerText(wind, sep);
        e.steps.push_back(std::move(st));
    }
    const CellState& cell3 = s.Unit22State;
    // Without cell 3's knife switch there is no reserve. Under manual control the starter has to
    // be on as well; in automatic control its state is not asked.
    double reserve = cell3.switchOn ? s.Unit14State.ratedPower : 0;
    if (cell3.manualControl && !cell3.starterOn) reserve = 0;
    e.given.push_back("Резерв ДЭГ в начале расчёта: " + powerText(reserve, sep) +
                      (cell3.switchOn ? "" : " (рубильник Р3 разомкнут)"));

    // This is the feeding order and must stay so, since each fed group lowers what the next ones
    // find. With 30 кВт of wind and loads of 20 and 15 the first takes the wind and leaves 10, and
    // the second has to ask the diesel.
    for (Group group : {Group::Line1Const, Group::Line1Var, Group::Line3Const, Group::Line3Var,
                        Group::Line2Const, Group::Line2Var}) {
        const double load = groupLoad(a, group);
        const FeedMode mode = wiring::circuit(s, group).curveColour;
        const bool windBusOnly = group == Group::Line2Var;
        // Equality separates the cases: 15 кВт free for a load of 15 is enough for groups 1 to 5
        // and not enough for group 6.
        const bool windEnough = windBusOnly ? wind > load : !(wind < load);
        Step st;
        st.title = analysis::groupName(group) + ": нагрузка " + powerText(load, sep);
        // Group 6 hangs on the wind bus alone: it needs strictly more than its load.
        st.rule =
            windBusOnly
                ? row({sub("P", "своб"), text(" > "), sub("P", "гр"),
                       text(" → ВЭУ;  иначе не питается")})
                : row({sub("P", "своб"), text(" ≥ "), sub("P", "гр"), text(" → ВЭУ;  иначе  "),
                       sub("P", "рез.ДЭГ"), text(" ≥ "), sub("P", "гр"), text(" → ДЭГ")});
        const std::string windText = powerText(wind, sep);
        const std::string loadText = powerText(load, sep);
        const std::string reserveText = powerText(reserve, sep);
        // Pсвоб = 25,8 кВт < Pгр = 70,53 кВт, and the diesel's reserve beside it when asked.
        const auto compared = [&](const char* windSign, const char* reserveSign) {
            // A null reserveSign leaves the diesel half out, for cases where the reserve was not
            // asked or the group has no diesel side.
            std::vector<Node> parts{sub("P", "своб"), text(" = " + windText + windSign),
                                    sub("P", "гр"), text(" = " + loadText)};
            if (reserveSign != nullptr) {
                parts.push_back(text(";  "));
                parts.push_back(sub("P", "рез.ДЭГ"));
                parts.push_back(text(" = " + reserveText + reserveSign + loadText));
            }
            return row(std::move(parts));
        };
        std::string decided;
        // Zero load goes first: free wind would count as enough for it, and an open switch would
        // be blamed for a group that needs nothing.
        if (load == 0) {
            decided = "Нагрузки нет: группа не питается.";
            st.substituted = row({sub("P", "гр"), text(" = 0 кВт")});
        } else if (mode == FeedMode::WindDirect || mode == FeedMode::WindConverted) {
            st.substituted = compared(windBusOnly ? " > " : " ≥ ", nullptr);
            decided = "Ветра достаточно: группа питается от " + analysis::sourceText(mode) +
                      "; свободная мощность ВЭУ уменьшается на " + loadText + ".";
            wind -= load;
        } else if (mode == FeedMode::Diesel) {
            // Diesel feed despite enough wind means the user closed that path by hand, so the sign
            // must show ≥ there and not a shortage. The reserve shrinks in both cases.
            st.substituted = compared(windEnough ? " ≥ " : " < ", " ≥ ");
            decided = windEnough ? "Ручное управление: пользователь замкнул путь ДЭГ, группа "
                                   "питается от ДЭГ."
                                 : "Ветра не хватает, резерва ДЭГ достаточно: группа питается от "
                                   "ДЭГ; резерв уменьшается на " +
                                       loadText + ".";
            reserve -= load;
        } else {
            // A group left without a source has one of three reasons: wind enough but its path
            // open, reserve enough but the diesel path open, or neither enough. For group 6 the
            // reserve does not count, as it has no diesel side. Nothing is subtracted here.
            const bool reserveEnough = reserve >= load;
            st.substituted =
                windBusOnly ? compared(windEnough ? " > " : " ≤ ", nullptr)
                            : compared(windEnough ? " ≥ " : " < ", reserveEnough ? " ≥ " : " < ");
            if (windEnough) {
                decided =
                    "Ветра достаточно, но путь от ВЭУ разомкнут (рубильник или ручное "
                    "управление): группа не питается.";
            } else if (reserveEnough && !windBusOnly) {
                decided =
                    "Ветра не хватает; резерва ДЭГ достаточно, но путь от ДЭГ разомкнут "
                    "(рубильник или ручное управление): группа не питается.";
            } else {
                decided = windBusOnly ? "Ветра не хватает, а от ДЭГ эта группа не питается."
                                      : "Не хватает ни ветра, ни резерва ДЭГ: группа не "
                                        "питается.";
            }
        }
        // A group without load is shown as not fed even if its circuit still carries a source.
        st.result = analysis::sourceText(load == 0 ? FeedMode::NotFed : mode);
        st.notes.push_back("Источник: " + st.result + ". " + decided);
        e.steps.push_back(std::move(st));
    }
    {
        Step st;
        st.title = "Зарядная станция";
        st.rule = row({sub("P", "ЗРС"), text(" = "), sub("P", "своб")});
        // Taken from the balance, not from the wind left over by the loop; a negative value is
        // shown as 0.
        const double charging = a.chargingPower > 0 ? a.chargingPower : 0;
        st.substituted = text("= " + powerText(charging, sep));
        st.result = powerText(charging, sep);
        st.notes.push_back("Зарядная станция берёт мощность ВЭУ, оставшуюся после всех групп.");
        e.steps.push_back(std::move(st));
    }
    return e;
}

std::string plainText(const Explanation& e) {
    std::string out = e.title + "\n";
    for (const std::string& g : e.given) out += g + "\n";
    for (const Step& s : e.steps) {
        out += s.title + "\n" + formula::plainText(s.rule) + "\n" +
               formula::plainText(s.substituted) + "\n";
        if (!s.comparison.empty()) out += s.comparison + " → " + s.verdict() + "\n";
        for (const std::string& n : s.notes) out += n + "\n";
    }
    for (const std::string& c : e.conclusions) out += c + "\n";
    return out;
}

// ------------------------------------------------------------------ conclusions

std::vector<std::string> designConclusions(const ProjectState& s, char sep) {
    std::vector<std::string> out;
    std::vector<std::string> passing;
    for (int line = 1; line <= 3; ++line) {
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            const Explanation e = lineCircuit(s, line, kind, sep);
            // The size test protects the two dereferences, as a removed circuit has no steps.
            // Index 1 is the current check and index 2 the loss check, so the order of steps in
            // lineCircuit must not change without this line. A circuit that passes both but is not
            // On goes to the individual lines.
            const bool met =
                e.steps.size() == 3 && *e.steps[1].met && *e.steps[2].met &&
                wiring::circuit(s, groupOf(line, kind).group).circuitStatus == CircuitStatus::On;
            if (met) {
                passing.push_back(e.title);
            } else {
                for (const std::string& c : e.conclusions) out.push_back(e.title + ": " + c);
            }
        }
    }
    if (!passing.empty()) {
        out.push_back("Проверки по длительно допустимому току и по потере напряжения выполняют: " +
                      joined(passing, "; ") + ".");
    }
    passing.clear();
    for (const char* window : {"Pr4i5", "Pr6i7", "Pr8i9", "Pr10", "Pr18i19", "Pr20i21"}) {
        const Explanation e = fuseSet(s, window, sep);
        const FuseSetState& fs = wiring::fuseSet(s, groupOfFuseWindow(window).group);
        // One conclusion is fuseSet's sign that a selected set meets the four conditions; the
        // set's own mark must be clear as well.
        if (fs.fuseMark == FuseMark::None && fs.ratedCurrent != 0 && fs.linkCurrent != 0 &&
            e.conclusions.size() == 1) {
            passing.push_back(e.title);
            continue;
        }
        out.push_back(e.title + ": " + joined(e.conclusions, " "));
    }
    if (!passing.empty()) {
        out.push_back("Все четыре условия выбора выполняют: " + joined(passing, "; ") + ".");
    }
    return out;
}

}  // namespace zaryanka::explain
