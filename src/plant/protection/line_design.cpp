#include "plant/protection/line_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "common/dialogs.h"
#include "common/number_text.h"
#include "plant/protection/protection_messages.h"
#include "plant/protection/wire_table.h"

namespace zaryanka {

namespace {

double line1Load(const ProjectState& s, CircuitKind kind) {
    return kind == CircuitKind::Const
               ? s.Unit4State.constLoad + s.Unit5State.constLoad + s.Unit6State.constLoad
               : s.Unit4State.varLoad + s.Unit5State.varLoad + s.Unit6State.varLoad;
}

double line2Load(const ProjectState& s, CircuitKind kind) {
    return kind == CircuitKind::Const ? s.Unit3State.constGroupLoad() : s.Unit3State.varGroupLoad();
}

double line3Load(const ProjectState& s, CircuitKind kind) {
    return kind == CircuitKind::Const ? s.Unit7State.constLoad + s.Unit8State.constLoad
                                      : s.Unit7State.varLoad + s.Unit8State.varLoad;
}

const LineInstance kLines[] = {
    {1, "Линия 1 ", "lin4.jpg", 380, line1Load},
    {2, "Линия 2", "lin2.jpg", 760, line2Load},
    {3, "Линия 3", "lin2.jpg", 380, line3Load},
};

// A load typed as a huge number may still overflow in the formulas; the readouts and the
// charts then work with the largest finite value instead of an infinity.
double finite(double value) {
    if (std::isnan(value)) return 0;
    constexpr double top = std::numeric_limits<double>::max();
    return std::clamp(value, -top, top);
}

// The automatic choice nests one run per step; six wires need far fewer than this.
constexpr int kMaxNesting = 32;

constexpr double kPhaseAdvance = 0.6;

}  // namespace

const LineInstance& lineInstance(int line) {
    return kLines[std::clamp(line, 1, 3) - 1];
}

const wiring::GroupWiring& groupOf(int line, CircuitKind kind) {
    for (const wiring::GroupWiring& g : wiring::groups()) {
        if (g.line == line && g.kind == kind) return g;
    }
    return wiring::groups().front();
}

const char* Verdict::text() const {
    return met ? messages::kConditionMet : messages::kConditionNotMet;
}

Rgb Verdict::colour() const {
    return met ? palette::lime : palette::red;
}

double designCurrentOf(double loadKw, double cosPhi) {
    return cosPhi == 0 ? 0 : finite(loadKw * 1000 / (std::numbers::sqrt3 * cosPhi * 380));
}

double voltageLossOf(double designCurrent, double phaseR0, double lengthMetres, double divisor) {
    return finite(designCurrent * phaseR0 * (lengthMetres / 1000.0) * 100 / divisor);
}

bool currentConditionMet(const LineCircuitState& c) {
    return c.permissibleCurrent >= c.designCurrent;
}

bool lossConditionMet(const LineCircuitState& c) {
    return !(c.voltageLossPercent > kVoltageLossLimit);
}

std::string designCurrentText(double amperes, char decimalSeparator) {
    return formatCutWhole(amperes, 5, decimalSeparator) + " A";
}

std::string voltageLossText(double percent, char decimalSeparator) {
    return formatCutWhole(percent, 4, decimalSeparator) + " %";
}

LineDesign::LineDesign(ProjectState& state, const LineInstance& instance, Dialogs& dialogs,
                       char decimalSeparator)
    : state_(state),
      line_(wiring::line(state, instance.line)),
      instance_(instance),
      dialogs_(dialogs),
      separator_(decimalSeparator),
      refresh_(line_.windowState) {
    // FormCreate: the charts run and both cos φ entries read 1.
    line_.chartRunning = true;
    line_.constCircuit.cosPhi = 1;
    line_.varCircuit.cosPhi = 1;
}

LineCircuitState& LineDesign::circuit(CircuitKind kind) {
    return wiring::circuit(state_, groupOf(instance_.line, kind).group);
}

const LineCircuitState& LineDesign::circuit(CircuitKind kind) const {
    return wiring::circuit(state_, groupOf(instance_.line, kind).group);
}

LineFocus LineDesign::takeFocus(CircuitKind& kind) {
    kind = focusKind_;
    return std::exchange(focus_, LineFocus::None);
}

void LineDesign::requestFocus(CircuitKind kind, LineFocus focus) {
    focus_ = focus;
    focusKind_ = kind;
}

// ------------------------------------------------------------------ lists

void LineDesign::pickPhase(CircuitKind kind, int listIndex) {
    circuit(kind).lastSteppedDownSection = 0;
    phaseChanged(kind, listIndex);
}

void LineDesign::pickNeutral(CircuitKind kind, int listIndex) {
    circuit(kind).lastSteppedDownSection = 0;
    neutralChanged(kind, listIndex);
}

void LineDesign::phaseChanged(CircuitKind kind, int listIndex) {
    phaseIndex_[slot(kind)] = listIndex;
    applyPhase(kind);
}

void LineDesign::neutralChanged(CircuitKind kind, int listIndex) {
    neutralIndex_[slot(kind)] = listIndex;
    applyNeutral(kind, false);
}

void LineDesign::setStatus(CircuitKind kind, CircuitStatus status) {
    CircuitDisplay& d = display_[slot(kind)];
    circuit(kind).circuitStatus = status;
    switch (status) {
        case CircuitStatus::On:
            d.statusText = "включена";
            d.statusColour = d.titleColour = palette::green;
            break;
        case CircuitStatus::Overloaded:
            d.statusText = "перегружена";
            d.statusColour = d.titleColour = palette::red;
            line_.lineMark = LineMark::Overloaded;
            break;
        case CircuitStatus::Removed:
            d.statusText = "демонтирована";
            d.statusColour = d.titleColour = palette::lime;
            line_.lineMark = LineMark::Removed;
            break;
        case CircuitStatus::NotSelected:
        case CircuitStatus::Unset:
            d.statusText = "не выбрана";
            d.statusColour = palette::white;
            d.sectionShown = true;
            break;
    }
}

void LineDesign::markNotSelected(CircuitKind kind) {
    setStatus(kind, CircuitStatus::NotSelected);
    line_.lineMark = LineMark::NotSelected;
}

void LineDesign::applyPhase(CircuitKind kind) {
    LineCircuitState& c = circuit(kind);
    CircuitDisplay& d = display_[slot(kind)];
    const int index = phaseIndex_[slot(kind)];
    if (index == wires::kRemoveEntry) {
        setStatus(kind, CircuitStatus::Removed);
        c.phaseSection = 0;
        c.permissibleCurrent = 0;
        c.phaseR0 = c.phaseX0 = 0;
        d.designCurrentText = d.permissibleText = "0 A";
        d.lossText = "0 %";
        d.sectionShown = false;
        neutralIndex_[slot(kind)] = wires::kRemoveEntry;
        c.neutralSection = 0;  // the neutral r0 and x0 stay
    } else {
        setStatus(kind, CircuitStatus::NotSelected);
        if (const wires::Wire* w = wires::wireAt(index)) {
            c.phaseSection = w->section;
            c.permissibleCurrent = w->permissibleCurrent;
            c.phaseR0 = w->r0;
            c.phaseX0 = w->x0;
            d.sectionText = w->sectionText;
        }
    }
    runChecks(kind);
}

void LineDesign::applyNeutral(CircuitKind kind, bool closing) {
    LineCircuitState& c = circuit(kind);
    const int index = neutralIndex_[slot(kind)];
    if (index == wires::kRemoveEntry) {
        // The close applies the lists once more. A neutral list still on "Провод убран "
        // after a new phase wire was chosen must not take the circuit down again: on close
        // the entry only confirms a circuit that is already removed.
        if (!closing || c.circuitStatus == CircuitStatus::Removed) {
            c.neutralSection = 0;
            c.neutralR0 = c.neutralX0 = 0;
            phaseIndex_[slot(kind)] = wires::kRemoveEntry;
            applyPhase(kind);
        }
    } else if (const wires::Wire* w = wires::wireAt(index)) {
        c.neutralSection = w->section;
        c.neutralR0 = w->r0;
        c.neutralX0 = w->x0;
    }
    runChecks(kind);
}

// ------------------------------------------------------------------ entries

bool LineDesign::enterLength(CircuitKind kind, std::string_view text) {
    lengthText_[slot(kind)] = text;
    LineCircuitState& c = circuit(kind);
    if (text.empty()) {
        c.lineLength = 0;
        return true;
    }
    // A length below zero would give a negative loss that passes every check: it is refused
    // like a text that is no number.
    const auto value = parseWholeNumber(text);
    if (!value || *value < 0) {
        c.lineLength = 0;
        dialogs_.error(messages::kWholeNumberEntry);
        return false;
    }
    c.lineLength = *value;
    return true;
}

bool LineDesign::enterCosPhi(CircuitKind kind, std::string_view text, bool& clearEntry) {
    cosPhiText_[slot(kind)] = text;
    LineCircuitState& c = circuit(kind);
    clearEntry = false;
    if (text.empty()) {
        c.cosPhi = 0;
        return true;
    }
    const auto value = parseReal(text, separator_);
    if (!value) {
        c.cosPhi = 0;
        dialogs_.error(messages::kCosPhiEntry);
        return false;
    }
    // Outside 0 ... 1 there is no power factor: the entry is emptied, as for one above 1.
    if (*value > 1 || *value < 0) {
        c.cosPhi = 0;
        clearEntry = true;
        return true;
    }
    c.cosPhi = *value;
    return true;
}

void LineDesign::enterPressed(CircuitKind kind) {
    circuit(kind).lastSteppedDownSection = 0;
    runChecks(kind);
}

void LineDesign::setAutoSelect(CircuitKind kind, bool ticked) {
    circuit(kind).autoSelect = ticked;
    runChecks(kind);
}

void LineDesign::showLists(CircuitKind kind, int phaseIndex, int neutralIndex) {
    phaseIndex_[slot(kind)] = phaseIndex;
    neutralIndex_[slot(kind)] = neutralIndex;
    const wires::Wire* w = wires::wireAt(phaseIndex);
    display_[slot(kind)].sectionText = w != nullptr ? w->sectionText : "S=";
}

// ------------------------------------------------------------------ checks

bool LineDesign::complete(CircuitKind kind) const {
    const LineCircuitState& c = circuit(kind);
    return c.cosPhi != 0 && c.lineLength != 0 && c.phaseSection != 0 && c.neutralSection != 0;
}

void LineDesign::runChecks(CircuitKind kind) {
    LineCircuitState& c = circuit(kind);
    if (c.circuitStatus == CircuitStatus::Removed) return;
    CircuitDisplay& d = display_[slot(kind)];

    if (complete(kind)) {
        setStatus(kind, CircuitStatus::On);
        const CircuitKind other =
            kind == CircuitKind::Const ? CircuitKind::Var : CircuitKind::Const;
        if (circuit(other).circuitStatus == CircuitStatus::On) line_.lineMark = LineMark::Hidden;
    } else {
        markNotSelected(kind);
    }

    d.permissibleText = std::to_string(c.permissibleCurrent) + " A";

    const double load = instance_.designLoad(state_, kind);
    c.designCurrent = designCurrentOf(load, c.cosPhi);
    d.designCurrentText = designCurrentText(c.designCurrent, separator_);
    d.currentVerdict.met = currentConditionMet(c);

    // Only the phase wire's resistance enters the loss.
    c.voltageLossPercent =
        voltageLossOf(c.designCurrent, c.phaseR0, c.lineLength, instance_.lossDivisor);
    d.lossText = voltageLossText(c.voltageLossPercent, separator_);
    d.lossVerdict.met = lossConditionMet(c);

    if ((!d.currentVerdict.met || !d.lossVerdict.met) && c.circuitStatus == CircuitStatus::On) {
        setStatus(kind, CircuitStatus::Overloaded);
    }

    if (c.autoSelect) autoChoice(kind);
}

int LineDesign::wireInEffect(CircuitKind kind) const {
    return wires::indexOfSection(circuit(kind).phaseSection).value_or(0);
}

// The choice steps from the wire actually in effect and stays among the six wires: the lists
// also hold "Убрать линию " at 0 and a blank line at the end, which a step must never land on.
void LineDesign::stepSection(CircuitKind kind, int delta) {
    const int from = wireInEffect(kind);
    const int to = from == 0 ? (delta > 0 ? wires::kFirstWire : 0) : from + delta;
    if (to < wires::kFirstWire || to > wires::kLastWire) return;
    phaseIndex_[slot(kind)] = to;
    applyPhase(kind);
}

void LineDesign::autoChoice(CircuitKind kind) {
    if (nesting_ >= kMaxNesting) return;
    ++nesting_;
    LineCircuitState& c = circuit(kind);
    const auto neutralFollowsPhase = [&] {
        neutralIndex_[slot(kind)] = std::max(1, wireInEffect(kind) - 2);
    };

    if (line_.windowState == WindowState::OpenByUser) {
        if (c.lineLength == 0) {
            dialogs_.information(messages::kEnterLength);
            requestFocus(kind, LineFocus::Length);
        } else if (c.cosPhi == 0) {
            dialogs_.information(messages::kEnterCosPhi);
            requestFocus(kind, LineFocus::CosPhi);
        } else if (c.phaseSection == 0) {
            phaseIndex_[slot(kind)] = wires::kFirstWire;
            applyPhase(kind);
        } else if (c.neutralSection == 0) {
            neutralIndex_[slot(kind)] = wires::kFirstWire;
            applyNeutral(kind, false);
        } else {
            neutralFollowsPhase();
        }
    }

    if (c.circuitStatus == CircuitStatus::On || c.circuitStatus == CircuitStatus::Overloaded) {
        if ((c.permissibleCurrent < c.designCurrent || c.voltageLossPercent > kVoltageLossLimit) &&
            c.phaseSection < wires::table().back().section) {
            stepSection(kind, +1);
        } else if ((c.permissibleCurrent > c.designCurrent ||
                    c.liveVoltageLossPercent < kVoltageLossLimit) &&
                   c.phaseSection > wires::table().front().section &&
                   c.lastSteppedDownSection != c.phaseSection) {
            c.lastSteppedDownSection = c.phaseSection;
            stepSection(kind, -1);
        }
    }
    neutralFollowsPhase();
    --nesting_;
}

// ------------------------------------------------------------------ charts

void LineDesign::chartStep() {
    moveCharts();
    formatLiveTexts();
}

void LineDesign::moveCharts() {
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        LineCircuitState& c = circuit(kind);
        const double live = finite(c.liveCurrent);
        chartCurrent_[slot(kind)] = live;
        c.liveVoltageLossPercent =
            finite(live * c.phaseR0 * (c.lineLength / 1000.0) * 100 / instance_.lossDivisor);
        c.axisLimit = finite((c.permissibleCurrent < live ? live : c.permissibleCurrent) + 50.0);
    }
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        circuit(kind).curvePhase += kPhaseAdvance;
    }
    liveTextsStale_ = true;
}

void LineDesign::formatLiveTexts() {
    liveTextsStale_ = false;
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        const LineCircuitState& c = circuit(kind);
        CircuitDisplay& d = display_[slot(kind)];
        d.liveCurrentText = formatCutWhole(chartCurrent_[slot(kind)], 5, separator_) + " A";
        d.liveLossText = formatCutWhole(c.liveVoltageLossPercent, 4, separator_) + " %";
        d.liveLossRed = c.liveVoltageLossPercent > kVoltageLossLimit;
    }
}

ChartSeries LineDesign::series(CircuitKind kind) const {
    const LineCircuitState& c = circuit(kind);
    // A chart cannot scale an axis over the whole range of a double; beyond this the curve
    // is drawn flat at the ceiling while the readouts still tell the value.
    const auto plotted = [](double v) {
        return std::clamp(finite(v), -kChartCeiling, kChartCeiling);
    };
    ChartSeries s;
    s.permissible = c.permissibleCurrent;
    s.axisLimit = plotted(c.axisLimit);
    bool known = true;
    switch (c.curveColour) {
        case FeedMode::Diesel:
            s.currentColour = palette::fuchsia;
            break;
        case FeedMode::WindConverted:
            s.currentColour = palette::red;
            break;
        case FeedMode::WindDirect:
            s.currentColour = palette::yellow;
            break;
        case FeedMode::NotFed:
            s.currentColour = palette::black;
            break;
        default:
            known = false;
            break;
    }
    if (known) {
        const double live = finite(c.liveCurrent);
        for (int i = 0; i < kChartPoints; ++i) {
            const double x = 0.1 * i;
            s.current.push_back(plotted(std::sin(2 * std::numbers::pi * x + c.curvePhase) * live));
        }
    }
    return s;
}

void LineDesign::toggleChart() {
    line_.chartRunning = !line_.chartRunning;
}

// ------------------------------------------------------------------ life

void LineDesign::opened() {
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        LineCircuitState& c = circuit(kind);
        c.sectionAtShow = c.phaseSection;
        c.neutralAtShow = c.neutralSection;
        c.currentAtShow = c.designCurrent;
        c.lengthAtShow = c.lineLength;
    }
    const SilentRefresh::Opening opening = refresh_.opened();
    if (opening == SilentRefresh::Opening::ByUser) line_.checkPending = true;
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        circuit(kind).curvePhase = 0;
        circuit(kind).lastSteppedDownSection = 0;
    }
    if (opening == SilentRefresh::Opening::Silent) {
        applyPhase(CircuitKind::Const);
        applyPhase(CircuitKind::Var);
    }
}

void LineDesign::recheck() {
    applyPhase(CircuitKind::Const);
    applyPhase(CircuitKind::Var);
}

void LineDesign::firstCheckTick() {
    if (line_.windowState != WindowState::OpenByUser || !line_.checkPending) return;
    line_.checkPending = false;
    applyPhase(CircuitKind::Const);
    applyPhase(CircuitKind::Var);
}

std::vector<std::string_view> LineDesign::refreshSilently() {
    refresh_.request(false);
    opened();
    return closed();
}

std::vector<std::string_view> LineDesign::closed() {
    applyNeutral(CircuitKind::Const, true);
    applyNeutral(CircuitKind::Var, true);
    if (!refresh_.closing()) {
        bool incomplete = false;
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            if (circuit(kind).circuitStatus != CircuitStatus::Removed && !complete(kind)) {
                markNotSelected(kind);
                incomplete = true;
            }
        }
        if (incomplete) dialogs_.information(messages::kLineNotSelected);
    }
    refresh_.closed();
    std::vector<std::string_view> fuseWindows;
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        const LineCircuitState& c = circuit(kind);
        if (c.neutralSection != c.neutralAtShow || c.phaseSection != c.sectionAtShow ||
            c.designCurrent != c.currentAtShow || c.lineLength != c.lengthAtShow) {
            fuseWindows.push_back(groupOf(instance_.line, kind).fuseWindow);
        }
    }
    return fuseWindows;
}

}  // namespace zaryanka
