/*
 * Turns the results of a calculation run into label texts, marks, gauge positions and coloured
 * shapes for the schematic. The free functions choose colours, texts and state fields;
 * SchematicDisplay passes them to controls_ and appends shapes to colouring_. showGeneration
 * empties that list, so it must come before the other drawing calls of a run. Within a group,
 * endGroup must follow the readouts, because it whitens those whose input is off. Loads, switches
 * and marks are read from state_, which must be up to date by then.
 */
#include "app/schematic_display.h"

#include "common/finite.h"
#include "common/number_text.h"

namespace zaryanka::schematic {

// NotFed and Unset both give white, the same colour that marks switched-off consumers and idle
// turbines.
Rgb feedColour(FeedMode mode) {
    switch (mode) {
        case FeedMode::Diesel:
            return palette::fuchsia;
        case FeedMode::WindConverted:
            return palette::red;
        case FeedMode::WindDirect:
            return palette::yellow;
        case FeedMode::NotFed:
        case FeedMode::Unset:
            break;
    }
    return palette::white;
}

std::string powerText(double kilowatts, char decimalSeparator) {
    return formatGeneral(kilowatts, decimalSeparator) + " кВт";
}

std::string twoLinePowerText(double kilowatts, char decimalSeparator) {
    return formatGeneral(kilowatts, decimalSeparator) + "\r кВт";
}

// The slider counts tenths of a metre per second: position 85 means 8.5. Dividing by 10.0 rather
// than 10 keeps the fraction.
std::string windSpeedText(int sliderPosition, char decimalSeparator) {
    return formatGeneral(sliderPosition / 10.0, decimalSeparator) + " м/сек";
}

// Number and unit are returned apart because showChargingStation puts them in two labels; the
// shared background makes them look like one field.
ChargingReadout chargingReadout(bool fed, double chargingPower, char decimalSeparator) {
    if (fed) return {formatCut(chargingPower, 4, decimalSeparator) + " ", " кВт", palette::yellow};
    return {"0    ", " кВт", palette::white};
}

// Nothing is returned for Hidden, which refreshMarks takes as the order to hide the label.
std::optional<std::string> lineMarkText(LineMark mark) {
    switch (mark) {
        case LineMark::Hidden:
            break;
        case LineMark::NotSelected:
            return "НЕ ВЫБ.";
        case LineMark::Removed:
            return "ДЕМОНТ.";
        case LineMark::Overloaded:
            return "ПЕРЕГ.";
    }
    return std::nullopt;
}

// Nothing returned means the symbol stays as it was last drawn, not that it is erased. Example: a
// first group on Diesel paints it fuchsia; if dieselTookLoad is 1 when a later group on
// WindConverted ends, the result is empty and the fuchsia remains. With dieselTookLoad at 0 that
// later group would paint it white.
std::optional<Rgb> dieselSymbolColour(Group group, FeedMode mode, int dieselTookLoad) {
    if (group == Group::Line2Var) return std::nullopt;  // group 6 never uses the diesel
    if (mode == FeedMode::Diesel) return palette::fuchsia;
    if (dieselTookLoad == 1) return std::nullopt;
    // Group 5 fed through В-И leaves the symbol as the earlier groups drew it.
    if (group == Group::Line2Const && mode != FeedMode::NotFed) return std::nullopt;
    return palette::white;
}

std::vector<GroupReadout> groupReadouts(const ProjectState& state, Group group) {
    const Art1per1State& a = state.art1per1State;
    switch (group) {
        case Group::Line1Const:
            return {{"Label1", a.workshopConstLoad, false},
                    {"Label25", a.garageConstLoad, false},
                    {"Label26", a.greenhouseConstLoad, false}};
        case Group::Line1Var:
            return {{"Label36", a.workshopVarLoad, false},
                    {"Label38", a.garageVarLoad, false},
                    {"Label37", a.greenhouseVarLoad, false}};
        case Group::Line3Const:
            return {{"Label35", a.poultryConstLoad, true},
                    {"Label28", a.livestockConstLoad, false}};
        case Group::Line3Var:
            return {{"Label58", a.poultryVarLoad, true}, {"Label63", a.livestockVarLoad, false}};
        case Group::Line2Const:
            // The residential load includes the administrative building, which has a label of its
            // own, so its share is taken out here: loads of 50 and 10 are shown as 40 and 10.
            return {{"Label2", finiteSum(a.residentialConstLoad, -a.adminBuildingLoad), false},
                    {"Label29", a.adminBuildingLoad, false}};
        case Group::Line2Var:
            return {{"Label3", a.residentialVarLoad, false}};
    }
    return {};
}

bool inputOn(const ProjectState& state, Consumer consumer, Group group) {
    // The switch must cover each Consumer value, since the pointer is dereferenced after it
    // without a test. A new consumer needs a case here.
    const InputCellState* cell = nullptr;
    switch (consumer) {
        case Consumer::Workshop:
            cell = &state.sexjchState;
            break;
        case Consumer::Garage:
            cell = &state.garjchState;
            break;
        case Consumer::Greenhouse:
            cell = &state.tepjchState;
            break;
        case Consumer::Poultry:
            cell = &state.PtijchState;
            break;
        case Consumer::Livestock:
            cell = &state.HorjchState;
            break;
    }
    // A consumer's cell holds two inputs, one for constant and one for variable load; the group
    // decides which of them counts.
    const bool constKind =
        group == Group::Line1Const || group == Group::Line3Const || group == Group::Line2Const;
    return constKind ? cell->constInputOn : cell->varInputOn;
}

const LineCircuitState& groupCircuit(const ProjectState& state, Group group) {
    switch (group) {
        case Group::Line1Const:
            return state.liniay1State.constCircuit;
        case Group::Line1Var:
            return state.liniay1State.varCircuit;
        case Group::Line3Const:
            return state.liniay3State.constCircuit;
        case Group::Line3Var:
            return state.liniay3State.varCircuit;
        case Group::Line2Const:
            return state.liniay2State.constCircuit;
        case Group::Line2Var:
            // Line2Var leaves the switch and takes the return below, which also gives the function
            // a result on its last path.
            break;
    }
    return state.liniay2State.varCircuit;
}

SchematicDisplay::SchematicDisplay(const ProjectState& state, SchematicControls& controls,
                                   char decimalSeparator)
    : state_(state), controls_(controls), separator_(decimalSeparator) {}

// The colour goes to the pen and the width comes from the polyline; addPart instead keeps a black
// outline and puts the colour in the fill.
void SchematicDisplay::addLine(const Polyline& line, Rgb colour) {
    Shape s;
    s.kind = ShapeKind::Polyline;
    s.points = line.points;
    s.pen = colour;
    s.penWidth = line.width;
    colouring_.push_back(s);
}

void SchematicDisplay::addPart(const Rect& part, Rgb colour) {
    Shape s;
    s.kind = ShapeKind::Rect;
    s.box = part;
    s.pen = palette::black;
    s.fill = colour;
    colouring_.push_back(s);
}

// Engine, generator and feeder share one colour. A repeated call in the same run appends a new set
// of shapes after the old one, so the order of calls decides which colour ends up on top.
void SchematicDisplay::addDieselSymbol(Rgb colour) {
    addPart(kDieselEngine, colour);
    Shape generator;
    generator.kind = ShapeKind::Ellipse;
    generator.box = kDieselGenerator;
    generator.pen = palette::black;
    generator.fill = colour;
    colouring_.push_back(generator);
    for (const Polyline& line : dieselFeeder()) addLine(line, colour);
}

void SchematicDisplay::showGeneration(const GenerationReadout& r) {
    // A run redraws the whole colouring: what the previous run drew is dropped here.
    colouring_.clear();
    addLine(turbineFeeder(1), r.turbine1Power > 0 ? palette::yellow : palette::white);
    addLine(turbineFeeder(2), r.turbine2Power > 0 ? palette::yellow : palette::white);
    // The maximum is set before the position, so that the position is applied to the new range.
    controls_.setGaugeMaximum("Gauge1", r.windGaugeMaximum);
    controls_.setText("Label7", powerText(r.windPower, separator_));
    controls_.setGaugePosition("Gauge1", r.windGaugePosition);
    controls_.setGaugeMaximum("Gauge2", r.dieselGaugeMaximum);
    // The diesel readout starts a run at zero; showDieselLoad replaces it, and without that call
    // no figure from an earlier run is left standing.
    controls_.setText("Label8", "0 кВт");
    controls_.setGaugePosition("Gauge2", 0);
    controls_.setText("Label6", windSpeedText(r.sliderPosition, separator_));
    controls_.setSliderSelection(0, r.sliderPosition);
}

void SchematicDisplay::showDieselLoad(double dieselLoad) {
    controls_.setText("Label8", powerText(dieselLoad, separator_));
    // The gauge takes a whole number, while the label is formatted from the unrounded load.
    controls_.setGaugePosition("Gauge2", roundToInt(dieselLoad));
}

void SchematicDisplay::showGroupReadouts(Group group, FeedMode mode, double) {
    const Rgb colour = feedColour(mode);
    for (const GroupReadout& r : groupReadouts(state_, group)) {
        controls_.setText(r.label, r.twoLines ? twoLinePowerText(r.value, separator_)
                                              : powerText(r.value, separator_));
        controls_.setBackground(r.label, colour);
    }
}

// Shows zeros on white whatever loads the state holds; groupReadouts serves here just for the
// label names and the one-line or two-line form.
void SchematicDisplay::showGroupZero(Group group) {
    for (const GroupReadout& r : groupReadouts(state_, group)) {
        controls_.setText(r.label,
                          r.twoLines ? twoLinePowerText(0, separator_) : powerText(0, separator_));
        controls_.setBackground(r.label, palette::white);
    }
}

void SchematicDisplay::endGroup(Group group, FeedMode mode, double) {
    // The enum's numeric values double as drawing numbers, so reordering Group would pair groups
    // with the wrong drawings.
    const int number = static_cast<int>(group);
    const GroupDrawing& drawing = groupDrawing(number);

    // The "Отк." marks of the switched-off inputs.
    for (const ConsumerDrawing& c : drawing.consumers) {
        const bool off = !inputOn(state_, c.consumer, group);
        // Overrides the feed colour that showGroupReadouts gave this label, so the order of the
        // two calls matters. The text is left as it is.
        if (off) controls_.setBackground(c.readout, palette::white);
        controls_.setVisible(c.mark, off);
    }
    if (group == Group::Line2Const) {
        const DualCellState& cell6 = state_.Unit18State;
        // This cell has two switches, and the mark appears when both are off; either one being on
        // hides it.
        controls_.setVisible("Label44", !cell6.dieselSwitchOn && !cell6.windSwitchOn);
    } else if (group == Group::Line2Var) {
        controls_.setVisible("Label45", !state_.Unit19State.switchOn);
    }

    // dieselTookLoad is read at this moment, so it must already reflect the group that is ending.
    if (auto colour = dieselSymbolColour(group, mode, state_.art1per1State.dieselTookLoad)) {
        addDieselSymbol(*colour);
    }

    // The line, unless it is removed; the buildings always; then white over the consumers
    // whose input is off.
    const Rgb colour = feedColour(mode);
    if (groupCircuit(state_, group).circuitStatus != CircuitStatus::Removed) {
        for (const Polyline& line : drawing.line) addLine(line, colour);
    }
    for (const ConsumerDrawing& c : drawing.consumers) {
        for (const Rect& part : c.parts) addPart(part, colour);
    }
    // These parts have no input of their own, so they keep the group's colour even when the
    // consumers are whitened below.
    for (const Rect& part : drawing.otherParts) addPart(part, colour);
    // A separate pass after all the coloured parts puts the white shapes later in the list, where
    // no part of this group is added over them.
    for (const ConsumerDrawing& c : drawing.consumers) {
        if (inputOn(state_, c.consumer, group)) continue;
        for (const Rect& part : c.parts) addPart(part, palette::white);
    }
}

void SchematicDisplay::showChargingStation(bool fed, double chargingPower) {
    const ChargingReadout r = chargingReadout(fed, chargingPower, separator_);
    controls_.setText("Label5", r.power);
    controls_.setBackground("Label5", r.background);
    controls_.setText("Label31", r.unit);
    controls_.setBackground("Label31", r.background);
    // The feeder and box are appended to the same list as the groups' shapes, so this call also
    // belongs after showGeneration.
    addLine(chargingFeeder(), r.background);
    addPart(kChargingBox, r.background);
}

// Sets labels alone and leaves colouring_ untouched, so it can run without a new calculation.
void SchematicDisplay::refreshMarks() {
    controls_.setVisible("Label21", state_.Unit12State.notSelected);
    controls_.setVisible("Label49", state_.Unit13State.notSelected);
    controls_.setVisible("Label50", state_.Unit14State.notSelected);
    const struct {
        std::string_view label;
        LineMark mark;
    } lines[] = {{"Label53", state_.liniay1State.lineMark},
                 {"Label55", state_.liniay2State.lineMark},
                 {"Label59", state_.liniay3State.lineMark}};
    for (const auto& l : lines) {
        const auto text = lineMarkText(l.mark);
        // A hidden label keeps its old text; the text is set before the label is shown, so a stale
        // mark does not appear.
        if (text) controls_.setText(l.label, *text);
        controls_.setVisible(l.label, text.has_value());
    }
    // These three marks show that a switch is off, hence the negation, unlike the notSelected
    // flags above, which are passed on as they are.
    controls_.setVisible("Label46", !state_.Unit20State.switchOn);
    controls_.setVisible("Label47", !state_.Unit21State.switchOn);
    controls_.setVisible("Label48", !state_.Unit22State.switchOn);
}

}  // namespace zaryanka::schematic
