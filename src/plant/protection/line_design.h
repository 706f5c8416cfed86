// The overhead line windows' decisions: for each of a line's two circuits the wire, length
// and cos φ entries, the design current and voltage loss checked against the wire's
// permissible current and the 5 % limit, the status and the line's mark, the automatic
// choice of the phase wire, the live current chart, and what opening and closing do.
// The window shows what is decided here; the list indices live here because the decisions
// move them (removing a circuit moves the neutral list, the automatic choice the phase list).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/palette.h"
#include "plant/project_state.h"
#include "plant/protection/silent_refresh.h"
#include "plant/wiring.h"

namespace zaryanka {

class Dialogs;

// What tells the three line windows apart.
struct LineInstance {
    int line;             // 1 ... 3
    const char* title;    // Label8 / Label22 over the picture
    const char* picture;  // Image1
    double lossDivisor;   // D of the voltage loss: 380, or 760 on line 2
    // The design load (kW) a circuit carries: the consumers' loads as their windows hold them.
    double (*designLoad)(const ProjectState& state, CircuitKind kind);
};

const LineInstance& lineInstance(int line);

// The group (and so the circuit, its fuse set and its fuse window) a line's circuit serves.
const wiring::GroupWiring& groupOf(int line, CircuitKind kind);

inline constexpr double kVoltageLossLimit = 5;  // %
inline constexpr int kChartPoints = 21;
inline constexpr double kChartCeiling = 1e12;  // A

// A verdict row: "Выполняется" in lime or "Не выполняется" in red.
struct Verdict {
    bool met = true;
    const char* text() const;
    Rgb colour() const;
};

// The rules and readouts of a circuit's two rows, written once: the window's checks and the
// calculation shown beside them use the same figures with the same cut.
// Iрасч = P·1000 / (√3·cos φ·380) A; 0 when cos φ is 0.
double designCurrentOf(double loadKw, double cosPhi);
// ΔU = Iрасч·r0·(L/1000)·100 / D %, D of the instance (380, or 760 on line 2).
double voltageLossOf(double designCurrent, double phaseR0, double lengthMetres, double divisor);
bool currentConditionMet(const LineCircuitState& circuit);             // Iдл.доп ≥ Iрасч
bool lossConditionMet(const LineCircuitState& circuit);                // ΔU ≤ 5 %
std::string designCurrentText(double amperes, char decimalSeparator);  // "30,38 A"
std::string voltageLossText(double percent, char decimalSeparator);    // "7,79 %"

// What the window shows of one circuit.
struct CircuitDisplay {
    std::string statusText = "не выбрана";
    Rgb statusColour = palette::white;
    Rgb titleColour = palette::green;
    bool sectionShown = true;
    std::string sectionText = "S=";
    std::string designCurrentText = "0 A";
    std::string permissibleText = "0 A";
    std::string lossText = "0 %";
    Verdict currentVerdict, lossVerdict;
    std::string liveCurrentText = "0 A";
    std::string liveLossText = "0 %";
    bool liveLossRed = false;
};

// One chart step of a circuit: its five series (emptied and refilled).
struct ChartSeries {
    std::vector<double> current;  // "Iлинии": 21 points, or none for an unknown curve code
    Rgb currentColour = palette::black;
    double permissible = 0;  // "Iдл.доп": +/- this
    double axisLimit = 0;    // silver limit lines: +/- this
};

// Where the window puts the focus after a message.
enum class LineFocus { None, Length, CosPhi };

class LineDesign {
public:
    LineDesign(ProjectState& state, const LineInstance& instance, Dialogs& dialogs,
               char decimalSeparator);

    // --- the user's controls of one circuit
    // A list pick by the user (ComboBox1Click ... ComboBox4Click): forgets the last step down,
    // then the change follows.
    void pickPhase(CircuitKind kind, int listIndex);
    void pickNeutral(CircuitKind kind, int listIndex);
    // The lists' change handlers with the index as it now is.
    void phaseChanged(CircuitKind kind, int listIndex);
    void neutralChanged(CircuitKind kind, int listIndex);

    // Entries; false when the text was rejected (the message is shown, the value is 0 and
    // the window empties the box and gives it the focus). A cos φ above 1 is taken as 0 and
    // the box is emptied without a message: clearEntry says so.
    bool enterLength(CircuitKind kind, std::string_view text);
    bool enterCosPhi(CircuitKind kind, std::string_view text, bool& clearEntry);
    // Enter in a length or cos φ box.
    void enterPressed(CircuitKind kind);
    // The "Автоматический выбор сечения" box.
    void setAutoSelect(CircuitKind kind, bool ticked);
    // Puts the lists on these entries without running their selection (the example project
    // and its reset write the wires into the block themselves).
    void showLists(CircuitKind kind, int phaseIndex, int neutralIndex);

    // --- the charts
    // One 100 ms step of both charts (only while the charts run): live voltage loss, axis
    // limit, readouts, and both curve phases move on by 0.6.
    void chartStep();
    // The two halves of a step: what the step changes in the state (loss, axis limit, curve
    // phases), and the live readouts' texts from it, which a hidden window leaves for later.
    void moveCharts();
    void formatLiveTexts();
    // Whether the charts moved since the live texts were last formatted.
    bool liveTextsStale() const { return liveTextsStale_; }
    ChartSeries series(CircuitKind kind) const;
    // The s key.
    void toggleChart();

    // --- life
    // What a silent refresh works out, with no window shown: both circuits' checks again from
    // the loads, wires and entries as they now are, so the figures follow a change made
    // elsewhere (a project typed into the consumer windows).
    void recheck();
    void opened();          // FormShow
    void firstCheckTick();  // the 200 ms timer
    // FormClose; returns the fuse windows (reference names) to refresh silently.
    std::vector<std::string_view> closed();
    // A silent refresh while no window shows the line: what showing it for a moment and its
    // closing itself work out. Returns the fuse windows to refresh silently in turn.
    std::vector<std::string_view> refreshSilently();
    SilentRefresh& refresh() { return refresh_; }

    // --- what the window shows
    const CircuitDisplay& display(CircuitKind kind) const { return display_[slot(kind)]; }
    int phaseIndex(CircuitKind kind) const { return phaseIndex_[slot(kind)]; }
    // What the length and cos φ boxes hold as last entered, refused or not (cos φ starts at
    // "1").
    const std::string& lengthText(CircuitKind kind) const { return lengthText_[slot(kind)]; }
    const std::string& cosPhiText(CircuitKind kind) const { return cosPhiText_[slot(kind)]; }
    int neutralIndex(CircuitKind kind) const { return neutralIndex_[slot(kind)]; }
    LineFocus takeFocus(CircuitKind& kind);
    LineCircuitState& circuit(CircuitKind kind);
    const LineCircuitState& circuit(CircuitKind kind) const;
    LineState& line() { return line_; }
    const LineInstance& instance() const { return instance_; }

private:
    static int slot(CircuitKind kind) { return kind == CircuitKind::Const ? 0 : 1; }
    void applyPhase(CircuitKind kind);
    void applyNeutral(CircuitKind kind, bool closing);
    void runChecks(CircuitKind kind);
    void autoChoice(CircuitKind kind);
    void stepSection(CircuitKind kind, int delta);
    void markNotSelected(CircuitKind kind);
    void setStatus(CircuitKind kind, CircuitStatus status);
    int wireInEffect(CircuitKind kind) const;
    bool complete(CircuitKind kind) const;
    void requestFocus(CircuitKind kind, LineFocus focus);

    ProjectState& state_;
    LineState& line_;
    const LineInstance& instance_;
    Dialogs& dialogs_;
    char separator_;
    SilentRefresh refresh_;
    std::array<int, 2> phaseIndex_{-1, -1};
    std::array<int, 2> neutralIndex_{-1, -1};
    std::array<CircuitDisplay, 2> display_;
    std::array<std::string, 2> lengthText_, cosPhiText_{"1", "1"};
    std::array<double, 2> chartCurrent_{};  // the live current of the last chart step
    bool liveTextsStale_ = false;
    LineFocus focus_ = LineFocus::None;
    CircuitKind focusKind_ = CircuitKind::Const;
    int nesting_ = 0;
};

}  // namespace zaryanka
