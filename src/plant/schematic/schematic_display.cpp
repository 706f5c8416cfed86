/*
 * Shows the results of a power balance run as label texts, backgrounds, gauges and a list of
 * coloured shapes. showGeneration() has to come first because it empties that list; the group
 * calls then set readouts and append shapes, and showChargingStation() adds the last ones and
 * refreshes the marks. Shapes are kept in the order they are added, and the colouring relies on
 * later ones covering earlier ones. Readout values come from the shared project state, so the
 * state must be up to date before a group is shown.
 */
#include "plant/schematic/schematic_display.h"

#include "common/finite.h"
#include "common/number_text.h"
#include "plant/switch_marks.h"

namespace zaryanka::schematic {

std::string twoLinePowerText(double kilowatts, char decimalSeparator) {
    return formatGeneral(kilowatts, decimalSeparator) + "\r кВт";
}

// The slider counts tenths of a metre per second: position 75 reads 7.5, written with the given
// separator. Dividing by 10.0 instead of 10 keeps the fraction.
std::string windSpeedText(int sliderPosition, char decimalSeparator) {
    return formatGeneral(sliderPosition / 10.0, decimalSeparator) + " м/сек";
}

// The background chosen here also colours the station's feeder and box in showChargingStation(),
// so the labels and the drawing agree.
ChargingReadout chargingReadout(bool fed, double chargingPower, char decimalSeparator) {
    if (fed) return {formatCut(chargingPower, 4, decimalSeparator) + " ", " кВт", palette::yellow};
    return {"0    ", " кВт", palette::white};
}

// No colour means that nothing is added and the symbol stays as earlier shapes of the run left it.
// The order of the tests matters: a group on the diesel draws fuchsia whatever dieselTookLoad
// says.
std::optional<Rgb> dieselSymbolColour(Group group, FeedMode mode, int dieselTookLoad) {
    if (group == Group::Line2Var) return std::nullopt;  // group 6 never uses the diesel
    if (mode == FeedMode::Diesel) return palette::fuchsia;
    // With the flag set, a group not on the diesel adds no white symbol, which would cover a
    // fuchsia one drawn by an earlier group.
    if (dieselTookLoad == 1) return std::nullopt;
    // Group 5 fed through В-И leaves the symbol as the earlier groups drew it.
    if (group == Group::Line2Const && mode != FeedMode::NotFed) return std::nullopt;
    return palette::white;
}

// Pairs each plan label with its load from the state, whether or not the group is fed or the input
// is on. showGroupZero() uses the same list only for the labels and their layout and ignores the
// values.
std::vector<GroupReadout> groupReadouts(const ProjectState& state, Group group) {
    const Art1per1State& a = state.art1per1State;
    const wiring::GroupWiring& w = wiring::group(group);
    std::vector<GroupReadout> readouts;
    for (const wiring::ConsumerInput& input : w.consumers) {
        readouts.push_back({input.planReadout, wiring::consumerLoad(a, input.consumer, w.kind),
                            input.twoLineReadout});
    }
    // The residential sector has no input cells: its readouts are the plan's own.
    if (group == Group::Line2Const) {
        // The administrative building has its own label, so its load is taken out of the
        // residential figure: loads of 50 and 8 show as 42 and 8.
        readouts.push_back(
            {"Label2", finiteSum(a.residentialConstLoad, -a.adminBuildingLoad), false});
        readouts.push_back({"Label29", a.adminBuildingLoad, false});
    } else if (group == Group::Line2Var) {
        readouts.push_back({"Label3", a.residentialVarLoad, false});
    }
    return readouts;
}

SchematicDisplay::SchematicDisplay(const ProjectState& state, SchematicControls& controls,
                                   char decimalSeparator)
    : state_(state), controls_(controls), separator_(decimalSeparator) {}

void SchematicDisplay::addLine(const Polyline& line, Rgb colour) {
    colouring_.push_back(drawing::polyline(line.points, line.width, colour));
}

void SchematicDisplay::addPart(const Rect& part, Rgb colour) {
    colouring_.push_back(
        drawing::rectangle(part.left, part.top, part.right, part.bottom, colour, palette::black));
}

void SchematicDisplay::addDieselSymbol(Rgb colour) {
    addPart(kDieselEngine, colour);
    const Rect& g = kDieselGenerator;
    colouring_.push_back(drawing::ellipse(g.left, g.top, g.right, g.bottom, colour));
    for (const Polyline& line : dieselFeeder()) addLine(line, colour);
}

void SchematicDisplay::showGeneration(const GenerationReadout& r) {
    // A run redraws the whole colouring: what the previous run drew is dropped here.
    colouring_.clear();
    addLine(turbineFeeder(1), r.turbine1Power > 0 ? palette::yellow : palette::white);
    addLine(turbineFeeder(2), r.turbine2Power > 0 ? palette::yellow : palette::white);
    // Each gauge gets its maximum before its position, so a new position is never set against the
    // previous run's range.
    controls_.setGaugeMaximum("Gauge1", r.windGaugeMaximum);
    controls_.setText("Label7", powerText(r.windPower, separator_));
    controls_.setGaugePosition("Gauge1", r.windGaugePosition);
    controls_.setGaugeMaximum("Gauge2", r.dieselGaugeMaximum);
    // The diesel starts every run at zero; showDieselLoad() overwrites this readout and the gauge
    // when it is called later in the run.
    controls_.setText("Label8", "0 кВт");
    controls_.setGaugePosition("Gauge2", 0);
    controls_.setText("Label6", windSpeedText(r.sliderPosition, separator_));
    controls_.setSliderSelection(0, r.sliderPosition);
    controls_.planChanged();
}

void SchematicDisplay::showDieselLoad(double dieselLoad) {
    controls_.setText("Label8", powerText(dieselLoad, separator_));
    controls_.setGaugePosition("Gauge2", roundToInt(dieselLoad));
}

// Gives all the group's labels the feed colour, including those of switched-off inputs. endGroup()
// turns the latter white, so it has to run after this.
void SchematicDisplay::showGroupReadouts(Group group, FeedMode mode, double) {
    const Rgb colour = feedColour(mode);
    for (const GroupReadout& r : groupReadouts(state_, group)) {
        controls_.setText(r.label, r.twoLines ? twoLinePowerText(r.value, separator_)
                                              : powerText(r.value, separator_));
        controls_.setBackground(r.label, colour);
    }
}

void SchematicDisplay::showGroupZero(Group group) {
    for (const GroupReadout& r : groupReadouts(state_, group)) {
        controls_.setText(r.label,
                          r.twoLines ? twoLinePowerText(0, separator_) : powerText(0, separator_));
        controls_.setBackground(r.label, palette::white);
    }
}

// Finishes a group once its readouts are set: marks and white backgrounds for inputs that are off,
// then the diesel symbol, the line and the buildings, appended to the colouring in that order.
void SchematicDisplay::endGroup(Group group, FeedMode mode, double) {
    const int number = static_cast<int>(group);
    const GroupDrawing& drawing = groupDrawing(number);

    // The "Отк." marks of the switched-off inputs.
    const wiring::GroupWiring& w = wiring::group(group);
    for (const wiring::ConsumerInput& input : w.consumers) {
        if (!wiring::inputOn(state_, input.consumer, w.kind)) {
            // Only the background changes; the text stays as the readout calls left it.
            controls_.setBackground(input.planReadout, palette::white);
        }
        // The cells' refresh shows the same mark by the same rule.
        controls_.setVisible(input.planMark,
                             marks::consumerPlanMark(state_, input.consumer, w.kind));
    }
    // A group without such a mark has an empty name here and is passed over. Otherwise the mark
    // shows only while none of the group's knife switches is on.
    if (!w.planSwitchMark.empty())
        controls_.setVisible(w.planSwitchMark, !wiring::anyKnifeSwitchOn(state_, group));

    if (auto colour = dieselSymbolColour(group, mode, state_.art1per1State.dieselTookLoad)) {
        addDieselSymbol(*colour);
    }

    // The line, unless it is removed; the buildings always; then white over the consumers
    // whose input is off.
    const Rgb colour = feedColour(mode);
    // A removed line needs no erasing, because showGeneration() has already dropped the shapes of
    // the previous run.
    if (wiring::circuit(state_, group).circuitStatus != CircuitStatus::Removed) {
        for (const Polyline& line : drawing.line) addLine(line, colour);
    }
    for (const ConsumerDrawing& c : drawing.consumers) {
        for (const Rect& part : c.parts) addPart(part, colour);
    }
    for (const Rect& part : drawing.otherParts) addPart(part, colour);
    // A separate pass, so that the white parts come after everything the group draws in the feed
    // colour, otherParts included.
    for (const ConsumerDrawing& c : drawing.consumers) {
        if (wiring::inputOn(state_, c.consumer, w.kind)) continue;
        for (const Rect& part : c.parts) addPart(part, palette::white);
    }
    controls_.planChanged();
}

void SchematicDisplay::showChargingStation(bool fed, double chargingPower) {
    const ChargingReadout r = chargingReadout(fed, chargingPower, separator_);
    controls_.setText("Label5", r.power);
    controls_.setBackground("Label5", r.background);
    controls_.setText("Label31", r.unit);
    controls_.setBackground("Label31", r.background);
    addLine(chargingFeeder(), r.background);
    addPart(kChargingBox, r.background);
    // The end of the run: the marks other windows decide come with its last picture.
    refreshMarks();
    controls_.planChanged();
}

// Sets only label texts and visibility and leaves the colouring alone, so the marks can be brought
// up to date without a new balance run.
void SchematicDisplay::refreshMarks() {
    controls_.setVisible("Label21", state_.Unit12State.notSelected);
    controls_.setVisible("Label49", state_.Unit13State.notSelected);
    controls_.setVisible("Label50", state_.Unit14State.notSelected);
    for (int line = 1; line <= 3; ++line) {
        const std::string_view label = wiring::planLineMark(line);
        const auto text = lineMarkText(wiring::line(state_, line).lineMark);
        // Without a text the label is just hidden and keeps its old words; a mark that returns
        // gets its new text before it is shown.
        if (text) controls_.setText(label, *text);
        controls_.setVisible(label, text.has_value());
    }
    refreshSwitchMarks();
}

// Every mark in the list is set either way, so one that no longer applies is hidden as well.
void SchematicDisplay::refreshSwitchMarks() {
    for (const marks::Mark& m : marks::allPlanMarks(state_)) controls_.setVisible(m.label, m.shown);
}

}  // namespace zaryanka::schematic
