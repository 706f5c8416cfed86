/*
 * Checks projects without opening a window: it loads each one into the model the windows use,
 * works out its power balance and reports whether equipment, circuits and fuses meet the
 * conditions. runWithoutDisplay decides whether the command line is handled here at all,
 * runCommandLine reads the options and files, and checkProject does the work for one project
 * through a Plant. Plant ties the model, the balance calculation and a recording view together;
 * its report() collects the design figures and its at() moves the wind slider and reads back what
 * the view recorded. The report is taken straight after opening, because at() leaves the slider
 * and the state where it put them. reportText and reportJson then print the same Report for people
 * and for programs.
 */
#include "project/project_check.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common/dialogs.h"
#include "common/number_text.h"
#include "plant/control_mode.h"
#include "plant/display_rules.h"
#include "plant/generation/diesel_form.h"
#include "plant/generation/turbine_form.h"
#include "plant/power_balance.h"
#include "plant/project_model.h"
#include "plant/protection/fuse_selection.h"
#include "plant/protection/line_design.h"
#include "plant/protection/wire_table.h"
#include "plant/schematic/schematic_display.h"
#include "plant/wiring.h"
#include "project/design_operations.h"
#include "project/example_project.h"

namespace zaryanka::check {

namespace {

using namespace project_file;

// The engine's move of the main slider runs the main calculation, as the slider's change
// handler does.
class Sliders : public BalanceNotice {
public:
    // Both pointers are empty until Plant's constructor body sets them, so a slider move before
    // that is ignored instead of running a calculation on objects not yet built.
    void mainSliderMoved() override {
        if (balance != nullptr && view != nullptr) balance->run(BalanceVariant::Main, *view);
    }

    // Not owned: both point at members of the Plant that holds this object.
    PowerBalance* balance = nullptr;
    BalanceView* view = nullptr;
};

// The schematic's readouts by label name.
class Readouts : public schematic::SchematicControls {
public:
    void setText(std::string_view label, const std::string& text) override {
        // A later text for the same label replaces the earlier one, so after a calculation the map
        // holds the last text of each.
        texts[std::string(label)] = text;
    }
    // Colours, visibility and gauges do not enter the report and are dropped.
    void setBackground(std::string_view, Rgb) override {}
    void setVisible(std::string_view, bool) override {}
    void setGaugeMaximum(std::string_view, long long) override {}
    void setGaugePosition(std::string_view, long long) override {}
    void setSliderSelection(int, int) override {}
    std::map<std::string, std::string> texts;
};

// The schematic's display, with the feed mode each group ended in.
class RecordingView : public BalanceView {
public:
    // The display is given a reference to the readouts of this same object, so what it would write
    // on the schematic lands in the map there.
    RecordingView(const ProjectState& state, char separator)
        : display(state, readouts, separator) {}
    void showGeneration(const GenerationReadout& r) override { display.showGeneration(r); }
    void showDieselLoad(double d) override { display.showDieselLoad(d); }
    void showGroupReadouts(Group g, FeedMode m, double l) override {
        display.showGroupReadouts(g, m, l);
    }
    void showGroupZero(Group g) override { display.showGroupZero(g); }
    void endGroup(Group g, FeedMode m, double l) override {
        // Noted before passing the call on. When the calculation runs again, the new mode replaces
        // the one from the earlier run.
        modes[g] = m;
        display.endGroup(g, m, l);
    }
    void showChargingStation(bool fed, double p) override { display.showChargingStation(fed, p); }

    // Must stay declared before display, whose constructor receives it: members are built in the
    // order of declaration.
    Readouts readouts;
    schematic::SchematicDisplay display;
    std::map<Group, FeedMode> modes;
};

std::string circuitName(int line, CircuitKind kind) {
    return "Линия " + std::to_string(line) + (kind == CircuitKind::Const ? " f=const" : " f=var");
}

const char* sourceName(FeedMode mode) {
    // Lists each mode and has no default, so a compiler can warn when a mode is added without a
    // name. Both modes that break share the text after the switch.
    switch (mode) {
        case FeedMode::Diesel:
            return "ДЭГ";
        case FeedMode::WindConverted:
            return "ВЭУ через В-И";
        case FeedMode::WindDirect:
            return "ВЭУ";
        case FeedMode::NotFed:
        case FeedMode::Unset:
            break;
    }
    return "не питается";
}

const char* fuseMarkText(FuseMark mark) {
    // No mark gives an empty string, which reportText takes as a sign to print nothing for it.
    switch (mark) {
        case FuseMark::NotSelected:
            return "Не выб.";
        case FuseMark::Fault:
            return "Авар.";
        case FuseMark::None:
            break;
    }
    return "";
}

constexpr const char* kNotChecked = "не проверяется";

// Why a circuit is not assembled, empty when it is (in service or overloaded).
std::string incompleteCircuit(const LineCircuitState& c) {
    // An overloaded circuit has its wires and can be checked, so it counts as assembled, although
    // it does not meet the conditions.
    if (c.circuitStatus == CircuitStatus::On || c.circuitStatus == CircuitStatus::Overloaded) {
        return {};
    }
    if (c.circuitStatus == CircuitStatus::Removed) return "провода убраны";
    std::string missing;
    // Appends a reason only when its part is absent, with commas between reasons. Without a length
    // and a phase wire the result is "не задана длина, не выбран фазный провод".
    const auto add = [&](bool absent, const char* what) {
        if (!absent) return;
        if (!missing.empty()) missing += ", ";
        missing += what;
    };
    // Zero is the value of a field not yet set in these four tests.
    add(c.lineLength == 0, "не задана длина");
    add(c.cosPhi == 0, "не задан cos φ");
    add(c.phaseSection == 0, "не выбран фазный провод");
    add(c.neutralSection == 0, "не выбран нулевой провод");
    // Everything is set and the circuit still is not in service, so only the general reason can be
    // given.
    return missing.empty() ? "цепь не собрана" : missing;
}

// Works on its own copy of the text and takes off blanks only.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text;
}

// The program without its windows: the same project model the windows show, opened by the same
// operation as in the program.
class Plant {
public:
    explicit Plant(char separator)
        : sep_(separator),
          model_(dialogs_, separator),
          state_(model_.state()),
          balance_(state_, model_.sliders(), dialogs_, sliders_, separator),
          view_(state_, separator) {
        // Joined here, once both objects exist; from now on a slider move runs the calculation.
        // The addresses are those of this object's members, so a Plant must stay where it was
        // built and not be copied or moved.
        sliders_.balance = &balance_;
        sliders_.view = &view_;
    }

    // The file opened as in the program just started.
    void open(const Project& p) {
        // The callback hands openDesign the main calculation, which writes its results into this
        // plant's view.
        openDesign(model_, p, true, [this] { balance_.run(BalanceVariant::Main, view_); });
    }

    // Moves the plant to a wind speed and reads the results back. The plant stays at that speed
    // afterwards, so the state seen later is that of the last speed within the scale.
    WindReport at(double windSpeed) {
        WindReport r;
        // The slider runs to two m/s past the faster turbine's top speed (to 2 m/s with no
        // turbine chosen); a speed past its end is said to be so, not shown at the end.
        const double position = std::round(windSpeed * 10);
        // The slider counts in tenths of m/s: 7.5 m/s is position 75.
        const WindSlider& slider = model_.sliders().main;
        // With a maximum of 270 the scale ends at 27 m/s, so 30 m/s, position 300, is refused. The
        // return comes before the slider is touched, and the report holds no groups.
        if (position > slider.maximum()) {
            r.windSpeed = formatGeneral(windSpeed, sep_) + " м/сек";
            r.outOfRange = "вне шкалы движка проекта (от 0 до " +
                           formatGeneral(slider.maximum() / 10.0, sep_) + " м/сек)";
            return r;
        }
        // A move runs the calculation, as the slider's handler does; the check runs it again.
        if (model_.sliders().main.setPosition(static_cast<int>(position))) {
            // Only when setPosition tells that the slider moved; at the position it already had,
            // the run below is the only one.
            balance_.run(BalanceVariant::Main, view_);
        }
        balance_.run(BalanceVariant::Main, view_);
        // Read back from the state and not from the argument, so the report shows the speed the
        // calculation really used.
        r.windSpeed = formatGeneral(state_.art1per1State.windSpeed, sep_) + " м/сек";
        for (const wiring::GroupWiring& g : wiring::groups()) {
            // Looked up with find so that a group the calculation has not ended does not enter the
            // map; it is reported as not fed.
            const auto it = view_.modes.find(g.group);
            r.groups.push_back(
                {circuitName(g.line, g.kind),
                 sourceName(it == view_.modes.end() ? FeedMode::Unset : it->second)});
        }
        // Taken as the text the schematic shows, already formatted. If nothing was written to this
        // label, the subscript gives an empty string.
        r.dieselLoad = view_.readouts.texts["Label8"];
        for (const wiring::GroupWiring& g : wiring::groups()) {
            // A sum over all the groups, fed by whatever source. Neither reportText nor reportJson
            // prints it; it is there for callers that use the Report itself.
            r.totalLoad += groupLoad(state_.art1per1State, g.group);
        }
        r.chargingPower = chargingStationText(state_.art1per1State.chargingPower, sep_);
        return r;
    }

    // Reads the design as it stands and does not move the slider. The figures go in twice where
    // needed: as the texts the windows show and as plain numbers for callers that calculate.
    Report report() {
        Report r;
        r.turbine1 = turbineText(0);
        r.turbine2 = turbineText(1);
        r.diesel = state_.Unit14State.notSelected
                       ? "не выбран"
                       : trimmed(model_.dieselFields().title()) + ", " +
                             std::to_string(state_.Unit14State.ratedPower) + " кВт";
        // Starts from whether both turbines and the diesel are chosen. Each circuit and fuse below
        // can only turn it to false, so a single failure decides the whole project.
        bool allMet = !state_.Unit12State.notSelected && !state_.Unit13State.notSelected &&
                      !state_.Unit14State.notSelected;
        for (const example::CircuitRow& row : example::circuits()) {
            const LineDesign& design = model_.line(row.line);
            const CircuitDisplay& d = design.display(row.kind);
            // One entry per row of the circuit table, in its order, including circuits that are
            // not assembled.
            CircuitReport c;
            c.name = circuitName(row.line, row.kind);
            c.status = d.statusText;
            c.designCurrent = d.designCurrentText;
            c.permissibleCurrent = d.permissibleText;
            c.voltageLoss = d.lossText;
            c.currentVerdict = d.currentVerdict.text();
            c.lossVerdict = d.lossVerdict.text();
            const LineCircuitState& state = design.circuit(row.kind);
            c.incomplete = incompleteCircuit(state);
            if (!c.incomplete.empty()) {
                // The window still shows its verdict labels, met for a circuit that carries
                // nothing; the report does not pass what it could not check.
                c.currentVerdict = c.lossVerdict = kNotChecked;
            }
            // Needs the status On, so an overloaded circuit fails here although its separate
            // verdicts are still reported below.
            c.met = state.circuitStatus == CircuitStatus::On && d.currentVerdict.met &&
                    d.lossVerdict.met;
            c.designCurrentAmperes = state.designCurrent;
            c.permissibleCurrentAmperes = state.permissibleCurrent;
            c.voltageLossPercent = state.voltageLossPercent;
            // Each verdict of a circuit that has its wires, whatever the other one says (a
            // failed one marks the circuit overloaded).
            const bool wired = state.circuitStatus == CircuitStatus::On ||
                               state.circuitStatus == CircuitStatus::Overloaded;
            c.wired = wired;
            // If the current is within bounds and the voltage loss is not, currentMet is true,
            // lossMet false and met false, which shows which of the two conditions failed.
            c.currentMet = wired && d.currentVerdict.met;
            c.lossMet = wired && d.lossVerdict.met;
            allMet = allMet && c.met;
            r.circuits.push_back(std::move(c));
        }
        // Paired with the verdicts by index, so the order here must be that of the verdicts in
        // FuseDisplay. Built once and copied into each fuse report.
        static const std::array<std::string, 4> conditions{
            "Iном.пред. ≥ Iрасч.", "Iпл.вст. ≥ 1,3·Iрасч.", "Iпл.вст. ≤ 3·Iдл.доп.",
            "Iпл.вст. ≤ Iкз/3"};
        const std::vector<std::string> typeItems = fuses::typeItems();
        for (std::size_t i = 0; i < kFuseWindows.size(); ++i) {
            FuseSelection* selection = &model_.fuse(i);
            const FuseDisplay& d = selection->display();
            FuseReport f;
            f.name = trimmed(selection->instance().title);
            const int type = selection->typeIndex();
            // The index is checked at both ends, since it may be negative when nothing is chosen.
            // A blank title in the list ends up as "не выбран" as well, through the test that
            // follows.
            f.type = type >= 0 && type < static_cast<int>(typeItems.size())
                         ? trimmed(typeItems[static_cast<std::size_t>(type)])
                         : "";
            if (f.type.empty()) f.type = "не выбран";
            f.ratedCurrent = d.ratedText;
            f.link = d.linkText;
            f.conditions = conditions;
            // Starts from whether a fuse is chosen, so verdicts shown for an empty selection
            // cannot make it pass.
            bool met = selection->fuses().selected;
            // This index hides the outer one: inside the loop i counts conditions, not fuse
            // windows.
            for (std::size_t i = 0; i < d.verdicts.size(); ++i) {
                f.verdicts[i] = d.verdicts[i].text();
                met = met && d.verdicts[i].met;
                f.conditionMet[i] = selection->fuses().selected && d.verdicts[i].met;
            }
            const FuseSetState& set = selection->fuses();
            // r.fuses.size() equals the index of the window being handled, because each pass adds
            // exactly one report at its end. Adding a report earlier in the pass or skipping one
            // would pair fuses with the wrong circuit.
            const LineCircuitState& protectedCircuit =
                wiring::circuit(state_, groupOfFuseWindow(kFuseWindows[r.fuses.size()]).group);
            f.ratedAmperes = set.ratedCurrent;
            f.linkAmperes = set.linkCurrent;
            f.designAmperes = protectedCircuit.designCurrent;
            f.permissibleAmperes = protectedCircuit.permissibleCurrent;
            // As the fuse window computes it, also before a fuse is chosen.
            const double loop = example::loopImpedance(protectedCircuit);
            // Zero impedance means there is no loop to calculate yet, and the current is given as
            // 0 to avoid dividing by it. With 0.5 ohm it is 220 / 0.5 = 440 A, and the last
            // condition then allows a link of up to about 146.7 A.
            f.shortCircuitAmperes = loop == 0 ? 0 : 220 / loop;
            f.mark = fuseMarkText(selection->fuses().fuseMark);
            // A mark of any kind fails the fuse, even with all four conditions met.
            f.met = met && selection->fuses().fuseMark == FuseMark::None;
            allMet = allMet && f.met;
            r.fuses.push_back(std::move(f));
        }
        r.meetsAllRules = allMet;
        // 0 when no diesel is chosen, whatever rating the state still holds.
        r.dieselRatedPower = state_.Unit14State.notSelected ? 0 : state_.Unit14State.ratedPower;
        return r;
    }

    // Sweeps up to the end of this project's own slider, so the project must be opened first: its
    // turbines set how far the scale runs.
    YearFigures year(const WeibullWind& site) const {
        return yearFigures(sweepWindRange(state_, model_.sliders().main.maximum()), site,
                           std::nullopt);
    }
    // Refers to the live state, which the next at() changes. Whoever needs the state at one speed
    // must copy it before asking for another.
    const ProjectState& state() const { return state_; }

private:
    std::string turbineText(int i) const {
        // The cast brings both turbine states to their common base, so that the two branches of
        // the conditional have one type and the code below serves either.
        const WindTurbineState& t =
            i == 0 ? static_cast<const WindTurbineState&>(state_.Unit12State) : state_.Unit13State;
        if (t.notSelected) return "не выбрана";
        return trimmed(model_.turbineFields(static_cast<std::size_t>(i)).title()) + ", " +
               formatGeneral(t.ratedPower, sep_) + " кВт";
    }

    // The members are built in the order they are declared here, whatever the constructor's list
    // says. state_ refers into model_, and balance_ is given state_, dialogs_ and sliders_, so
    // each of these has to come before its user.
    char sep_;
    NoDialogs dialogs_;
    // The same model the program's windows show, without the windows.
    ProjectModel model_;
    ProjectState& state_;
    Sliders sliders_;
    PowerBalance balance_;
    RecordingView view_;
};

// Keys come out in the order they are set. The lists of circuits, fuses and winds come into being
// with their first element, so an empty one leaves its key out.
nlohmann::ordered_json reportJson(const std::string& file, const Report& r) {
    nlohmann::ordered_json out;
    out["file"] = file;
    out["meetsAllRules"] = r.meetsAllRules;
    out["turbine1"] = r.turbine1;
    out["turbine2"] = r.turbine2;
    out["diesel"] = r.diesel;
    for (const CircuitReport& c : r.circuits) {
        out["circuits"].push_back({{"circuit", c.name},
                                   {"status", c.status},
                                   {"incomplete", c.incomplete},
                                   {"designCurrent", c.designCurrent},
                                   {"permissibleCurrent", c.permissibleCurrent},
                                   {"currentVerdict", c.currentVerdict},
                                   {"voltageLoss", c.voltageLoss},
                                   {"lossVerdict", c.lossVerdict},
                                   {"met", c.met}});
    }
    for (const FuseReport& f : r.fuses) {
        // Declared as an array from the start, so that it is printed as [] and not as null if it
        // should stay empty.
        nlohmann::ordered_json conditions = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < f.conditions.size(); ++i) {
            conditions.push_back({{"condition", f.conditions[i]}, {"verdict", f.verdicts[i]}});
        }
        out["fuses"].push_back({{"fuses", f.name},
                                {"type", f.type},
                                {"ratedCurrent", f.ratedCurrent},
                                {"link", f.link},
                                {"conditions", conditions},
                                {"mark", f.mark},
                                {"met", f.met}});
    }
    for (const WindReport& w : r.winds) {
        if (!w.outOfRange.empty()) {
            // A speed past the scale has only these two keys. A reader of the JSON should look for
            // outOfRange before it expects groups or loads.
            out["winds"].push_back({{"windSpeed", w.windSpeed}, {"outOfRange", w.outOfRange}});
            continue;
        }
        nlohmann::ordered_json groups = nlohmann::ordered_json::array();
        for (const GroupFeed& g : w.groups)
            groups.push_back({{"group", g.group}, {"source", g.source}});
        out["winds"].push_back({{"windSpeed", w.windSpeed},
                                {"groups", groups},
                                {"dieselLoad", w.dieselLoad},
                                {"chargingPower", w.chargingPower}});
    }
    return out;
}

// One --wind option's speeds: a speed, or several separated by ';'. The decimal separator is
// a comma or a point, so "7,5" and "7.5" both mean seven and a half; a comma never separates
// speeds, since "6,12" read as a list would silently change its meaning for anyone who meant
// 6,12 m/s. A speed must be one of the slider's positions: tenths of m/s from 0 up.
std::string readWinds(const std::string& list, std::vector<double>& winds) {
    // Speeds are added to winds as they are read, so on an error those before the bad one are
    // already in it; runCommandLine stops then and does not use them.
    std::stringstream in(list);
    std::string item;
    bool any = false;
    while (std::getline(in, item, ';')) {
        // After this only the point separates decimals: "6;7,5" gives 6 and 7.5. "6,12" becomes
        // 6.12, which is 61.2 tenths, and is refused below as lying between two slider positions.
        std::replace(item.begin(), item.end(), ',', '.');
        const auto value = parseReal(item, '.');
        if (!value) return "«" + list + "» — не скорость ветра";
        const double tenths = *value * 10;
        // A decimal such as 7.3 has no exact binary form, and ten times it may miss 73 by a trace,
        // hence the tolerance. It grows with the value and is at least one millionth of a tenth.
        if (*value < 0 || std::abs(tenths - std::round(tenths)) > 1e-6 * std::max(1.0, tenths)) {
            return "скорость ветра " + formatGeneral(*value, ',') +
                   " м/сек не стоит на шкале движка: скорость задаётся от 0 м/сек с шагом 0,1 "
                   "м/сек";
        }
        // Rounded to a whole number of tenths, so the trace of error that the tolerance let
        // through is not carried on.
        winds.push_back(std::round(tenths) / 10);
        // Also guards the test after the loop: for an empty list it is still false, so back() is
        // not called on an empty string.
        any = true;
    }
    // "6;" or ";" leaves an empty speed, which getline does not return as an item.
    if (!any || list.back() == ';') return "«" + list + "» — не скорость ветра";
    return {};
}

// How a path is printed in the text report: as given, but a control character (a line feed
// in a name would start a line of its own), a backslash and a byte that is not UTF-8 (a
// cp1251 name from a USB stick) are written as C escapes, so every report line stays one line
// and two different names never print alike.
std::string shownPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Writes a byte as \x and two digits: 0xE0 gives \xE0.
    const auto hexByte = [](std::string& out, unsigned char b) {
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    };
    // The length of the well-formed UTF-8 sequence at i, 0 when there is none.
    const auto sequence = [&](std::size_t i) -> std::size_t {
        const auto at = [&](std::size_t k) { return static_cast<unsigned char>(path[k]); };
        const unsigned char b = at(i);
        std::size_t length = 0;
        // The general range of a continuation byte. Four lead bytes narrow it below, since the
        // second byte alone tells whether the sequence is a forbidden one.
        unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
        if (b < 0x80) return 1;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            // A second byte below 0xA0 would spell a character that fits into two bytes; after
            // 0xF0 the limit 0x90 does the same for three.
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;  // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) low = 0x90;
            // Anything above 0x8F here would lie past U+10FFFF, the last code point of Unicode.
            if (b == 0xF4) high = 0x8F;
        } else {
            return 0;
        }
        // Must come before the bytes are read, since at() itself does not check the index.
        if (i + length > path.size()) return 0;
        if (at(i + 1) < low || at(i + 1) > high) return 0;
        for (std::size_t k = 2; k < length; ++k) {
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
        }
        return length;
    };
    std::string out;
    for (std::size_t i = 0; i < path.size();) {
        const unsigned char b = static_cast<unsigned char>(path[i]);
        const std::size_t length = sequence(i);
        if (length == 0) {
            // Only the one bad byte is escaped and the scan goes on with the next, so a valid
            // character after it is still shown as it is. The bytes 0xCF 0xF0 come out as
            // \xCF\xF0.
            hexByte(out, b);
            ++i;
            continue;
        }
        const std::string_view character = path.substr(i, length);
        i += length;
        if (b == '\\') {
            // Doubled so that a name with a real backslash followed by n prints as \\n and differs
            // from one with a line feed, which prints as \n.
            out += "\\\\";
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b == '\t') {
            out += "\\t";
        } else if (b < 0x20 || b == 0x7F) {
            hexByte(out, b);
        } else if ((b == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F) ||
                   character == "\u2028" || character == "\u2029") {
            // The C1 controls (a next-line among them) and the Unicode line and paragraph
            // separators break a line in some terminals and editors.
            for (char c : character) hexByte(out, static_cast<unsigned char>(c));
        } else {
            out += character;
        }
    }
    return out;
}

}  // namespace

// Builds a new Plant for each project, so nothing set for one can reach the next. The reports on
// the winds follow in the order asked, with speeds past the scale among them.
Report checkProject(const Project& project, const std::vector<double>& winds,
                    char decimalSeparator) {
    Plant plant(decimalSeparator);
    plant.open(project);
    Report report = plant.report();
    for (double v : winds) report.winds.push_back(plant.at(v));
    return report;
}

Report checkProject(const Project& project, const std::vector<double>& winds, char decimalSeparator,
                    const WeibullWind& site) {
    Plant plant(decimalSeparator);
    plant.open(project);
    Report report = plant.report();
    // Worked out before the first wind speed is set, while the plant is still as the opening left
    // it.
    report.year = plant.year(site);
    for (double v : winds) report.winds.push_back(plant.at(v));
    return report;
}

CheckedProject checkProjectWithStates(const Project& project, const std::vector<double>& winds,
                                      char decimalSeparator) {
    Plant plant(decimalSeparator);
    plant.open(project);
    // The design state is taken here, before a wind speed changes it.
    CheckedProject checked{plant.report(), plant.state(), {}};
    for (double v : winds) {
        checked.report.winds.push_back(plant.at(v));
        // Taken right after at(), so atWinds and the wind reports match by index. For a speed past
        // the scale at() leaves the plant alone, and the entry repeats the state before it.
        checked.atWinds.push_back(plant.state());
    }
    return checked;
}

// The path goes through shownPath, so a line feed in a file name cannot start a report line of its
// own.
std::string reportText(const std::string& path, const Report& r) {
    std::ostringstream out;
    out << "Проект «" << shownPath(path)
        << "»: " << (r.meetsAllRules ? "все условия выполняются" : "не все условия выполняются")
        << "\n";
    out << "  ВЭУ 1: " << r.turbine1 << "\n  ВЭУ 2: " << r.turbine2 << "\n  ДЭГ: " << r.diesel
        << "\n";
    for (const CircuitReport& c : r.circuits) {
        if (!c.incomplete.empty()) {
            // The reason takes the place of the figures and verdicts, which say nothing about a
            // circuit that is not assembled.
            out << "  " << c.name << " (" << c.status << "): " << c.incomplete
                << ", условия не проверяются\n";
            continue;
        }
        out << "  " << c.name << " (" << c.status << "): Iрасч = " << c.designCurrent
            << ", Iдл.доп = " << c.permissibleCurrent << ": " << c.currentVerdict
            << "; ΔU = " << c.voltageLoss << ": " << c.lossVerdict << "\n";
    }
    for (const FuseReport& f : r.fuses) {
        out << "  " << f.name << ": " << f.type << ", Iном.пред. = " << f.ratedCurrent
            << ", Iпл.вст. = " << f.link;
        if (!f.mark.empty()) out << ", " << f.mark;
        out << "\n";
        for (std::size_t i = 0; i < f.conditions.size(); ++i) {
            out << "    " << f.conditions[i] << ": " << f.verdicts[i] << "\n";
        }
    }
    for (const WindReport& w : r.winds) {
        if (!w.outOfRange.empty()) {
            // A speed past the scale has no groups or loads to print, only the reason.
            out << "  Ветер " << w.windSpeed << ": " << w.outOfRange << "\n";
            continue;
        }
        out << "  Ветер " << w.windSpeed << ":";
        for (const GroupFeed& g : w.groups) out << "\n    " << g.group << ": " << g.source;
        out << "\n    нагрузка ДЭГ: " << w.dieselLoad << "\n    ЗРС: " << w.chargingPower << "\n";
    }
    return out.str();
}

std::string usageText() {
    // The options and the default speeds are spelled out here by hand, while runCommandLine takes
    // the defaults from kDefaultWinds and parses the options itself. A change to either has to be
    // repeated in this text.
    return "Использование:\n"
           "  zaryanka [ФАЙЛ]\n"
           "      тренажёр; ФАЙЛ — проект (*.zaryanka), открываемый при запуске\n"
           "  zaryanka --check ФАЙЛ... [--wind СКОРОСТЬ]... [--json]\n"
           "      проверка проектов без экрана: выбранное оборудование, цепи линий,\n"
           "      предохранители и питание групп при каждой скорости ветра\n"
           "  zaryanka --help\n"
           "      эта справка\n"
           "  zaryanka --version\n"
           "      версия программы\n"
           "\n"
           "Ключи проверки:\n"
           "  --wind СКОРОСТЬ  скорость ветра в м/сек, от 0 с шагом 0,1; дробная часть\n"
           "                   через запятую или точку (7,5 и 7.5 — семь с половиной);\n"
           "                   несколько скоростей — несколько ключей (--wind 6 --wind 7,5)\n"
           "                   или список через точку с запятой в кавычках (--wind \"6;7,5\");\n"
           "                   без ключа — 0, 6 и 12 м/сек\n"
           "  --json           отчёт одним документом JSON\n"
           "\n"
           "Код выхода проверки: 0 — все проекты выполняют все условия, 1 — какой-то\n"
           "не выполняет, 2 — файл не читается или командная строка неверна.\n";
}

// Looks through all the arguments before acting, so --help or --version wins over --check even
// when it comes after it. An empty result means the command line asks for nothing handled here and
// the caller goes on; a number is the exit status.
std::optional<int> runWithoutDisplay(int argc, char* argv[], std::string_view version,
                                     std::ostream& out, std::ostream& err) {
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;  // files only from here: one may be named "--help"
        if (arg == "--help" || arg == "-h") {
            out << usageText();
            return 0;
        }
        if (arg == "--version") {
            out << "Зарянка " << version << "\n";
            return 0;
        }
        // Only noted, not acted on at once, because a later argument may still ask for help or the
        // version.
        check = check || arg == "--check";
    }
    if (check) return runCommandLine(argc, argv, out, err);
    return std::nullopt;
}

// Reads all the arguments before it opens a file, so a mistake in the last option stops the run
// without a partial report.
int runCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::vector<double> winds;
    bool asJson = false;
    bool filesOnly = false;  // after "--", which the installed launcher may pass on
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Tested first, so that after "--" even "--json" or a second "--" is taken as a file name.
        if (filesOnly) {
            files.push_back(arg);
        } else if (arg == "--") {
            filesOnly = true;
        } else if (arg == "--check") {
            continue;
        } else if (arg == "--json") {
            asJson = true;
        } else if (arg == "--wind" || arg.starts_with("--wind=")) {
            // Two spellings are accepted: "--wind=6" carries its value after the first equals
            // sign, "--wind 6" in the next argument, which has to exist.
            const bool joined = arg != "--wind";
            if (!joined && i + 1 >= argc) {
                err << "zaryanka: после --wind нужна скорость ветра, например --wind 6 или "
                       "--wind \"6;7,5;12\"\n";
                return 2;
            }
            // The ++i uses up the next argument, which would otherwise be read as a file in the
            // following pass.
            const std::string list = joined ? arg.substr(arg.find('=') + 1) : argv[++i];
            if (const std::string problem = readWinds(list, winds); !problem.empty()) {
                err << "zaryanka: --wind: " << problem
                    << "; несколько скоростей — через точку с запятой (--wind \"6;7,5\") или "
                       "несколькими ключами --wind\n";
                return 2;
            }
        } else if (arg.starts_with("--")) {
            // Only names starting with two dashes are refused; an argument with a single dash is
            // taken for a file.
            err << "zaryanka: неизвестный ключ " << shownPath(arg)
                << "; справка: zaryanka --help\n";
            return 2;
        } else {
            files.push_back(arg);
        }
    }
    // The defaults stand in only when no speed was given; a single --wind replaces them and is not
    // added to them.
    if (winds.empty()) winds = kDefaultWinds;
    if (files.empty()) {
        err << "zaryanka: укажите файлы проектов: zaryanka --check ФАЙЛ... [--wind СКОРОСТЬ]... "
               "[--json]\n";
        return 2;
    }
    // The figures are written as the windows of a Russian desktop show them.
    constexpr char kSeparator = ',';
    int status = 0;
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (const std::string& path : files) {
        // By the path as given: thirty students' "Проект.zaryanka" in their own folders must
        // not print alike.
        const ReadResult result = readFile(path);
        if (!result.project) {
            // A file that cannot be read does not stop the others. It is reported to err only and
            // has no entry in the JSON, so if none can be read the array is empty.
            err << openFailedMessage(shownPath(path), result.problem) << "\n";
            status = 2;
            continue;
        }
        const Report report = checkProject(*result.project, winds, kSeparator);
        // The status only rises: 1 replaces 0, but a 2 from an unreadable file stays, even if a
        // later project fails its conditions.
        if (!report.meetsAllRules && status == 0) status = 1;
        if (asJson) {
            // Collected here and printed after the loop, since the output must be one document;
            // the text reports go out file by file. The path goes in as given, without the escapes
            // of shownPath.
            all.push_back(reportJson(path, report));
        } else {
            out << reportText(path, report);
        }
    }
    // A name that is not UTF-8 cannot be a JSON string: its stray bytes become U+FFFD.
    if (asJson) {
        out << all.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    }
    return status;
}

}  // namespace zaryanka::check
