/*
 * Turns the results of a calculation and the project state into the texts, colours and marks of
 * the diagram. The calculation drives DistributionDisplay: showGeneration opens a run, the group
 * and charging calls follow, and the methods that alter the kept fills end with diagramChanged so
 * that the window repaints. The fills are adjusted in place and not rebuilt, so what one group
 * leaves there is the starting point of the next. diagramMarks is a separate path: it reads the
 * state alone and returns a list, touching neither the fills nor the controls.
 */
#include "plant/switchgear/distribution_display.h"

#include "plant/switch_marks.h"

#include "common/number_text.h"
#include "plant/control_mode.h"
#include "plant/wiring.h"

namespace zaryanka::distribution {

namespace {

std::string lineMarkCaption(LineMark mark) {
    // A hidden mark keeps the caption it starts with.
    return lineMarkText(mark).value_or("НЕ ВЫБ.");
}

// The first entry with this label decides. A label missing from the list counts as hidden, so a
// switch for which the rule yields no mark needs no special case in the callers.
bool shownIn(const std::vector<marks::Mark>& list, std::string_view label) {
    for (const marks::Mark& m : list) {
        if (m.label == label) return m.shown;
    }
    return false;
}

bool switchMarkShown(const ProjectState& state, int cellNumber, const wiring::Feeder& f) {
    return shownIn(marks::cellDistributionMarks(state, cellNumber), f.distributionSwitchMark);
}

// FuseMark::None also gets "Не выб.": the caption is filled in even when the mark is going to be
// invisible.
std::string fuseMarkCaption(FuseMark mark) {
    return mark == FuseMark::Fault ? "Авар." : "Не выб.";
}

}  // namespace

GroupReadout groupReadout(Group group, FeedMode mode, double load, char decimalSeparator) {
    // NotFed and Unset both count as not fed. The background comes from the mode and not from the
    // load, so a fed group with a load of 0 still shows its feed colour.
    const bool fed = mode != FeedMode::NotFed && mode != FeedMode::Unset;
    // Line 1's two readouts write the unit with a capital Т while their group is fed.
    const bool capital = fed && (group == Group::Line1Const || group == Group::Line1Var);
    return {formatGeneral(load, decimalSeparator) + (capital ? " кВТ" : " кВт"), feedColour(mode)};
}

GroupReadout groupZeroReadout() {
    return {"0 кВт", palette::white};
}

GroupReadout chargingReadout(bool fed, double chargingPower, char decimalSeparator) {
    if (!fed) return {"0 кВт", palette::white};
    return {formatCut(chargingPower, 5, decimalSeparator) + " кВт", palette::yellow};
}

// The generators array counts from 0 while fuses is indexed by fuse number, hence the offset of
// one. With turbine powers 0 and 40, generators[0] and fuses[1] turn white, generators[1] and
// fuses[2] yellow, and the bus is yellow because one producing turbine is enough.
void fillGeneration(DiagramFills& fills, double turbine1Power, double turbine2Power) {
    const Rgb t1 = turbine1Power > 0 ? palette::yellow : palette::white;
    const Rgb t2 = turbine2Power > 0 ? palette::yellow : palette::white;
    fills.generators[0] = t1;
    fills.fuses[1] = t1;
    fills.generators[1] = t2;
    fills.fuses[2] = t2;
    fills.windBus = turbine1Power > 0 || turbine2Power > 0 ? palette::yellow : palette::white;
}

// The result depends on the groups that ended before. If one group ends on Diesel and the next on
// WindDirect with dieselTookLoad at 1, the second call paints its own fuses but leaves the diesel
// set and bus fuchsia. In a run where dieselTookLoad is still 0, the first wind-fed group with a
// diesel side turns them white again.
void fillGroupEnd(DiagramFills& fills, Group group, FeedMode mode, int dieselTookLoad) {
    const wiring::GroupWiring& w = wiring::group(group);
    const int wind = w.windSide.fuse;
    if (group == Group::Line2Var) {
        // The wind-only group: its one fuse set follows whether the wind carries it.
        fills.fuses[wind] = mode == FeedMode::WindDirect ? palette::yellow : palette::white;
        // Leaving here keeps this group away from the dereference of dieselSide below and leaves
        // the diesel set's fills as they were.
        return;
    }
    const int diesel = w.dieselSide->fuse;
    const bool converted = w.windFeed == FeedMode::WindConverted;
    // Both converter fills are indexed by the wind feeder's number. For a group whose wind feed is
    // not converted the call does nothing, so the branches below can call it without checking.
    auto converters = [&](Rgb upper, Rgb lower) {
        if (!converted) return;
        fills.upperConverters[wind] = upper;
        fills.lowerConverters[wind] = lower;
    };
    if (mode == FeedMode::Diesel) {
        fills.dieselBus = palette::fuchsia;
        fills.fuses[3] = palette::fuchsia;
        fills.generators[2] = palette::fuchsia;
        fills.fuses[diesel] = palette::fuchsia;
        fills.fuses[wind] = palette::white;
        converters(palette::white, palette::white);
        // The return skips the clearing below, which would otherwise wipe the diesel fills just
        // painted whenever dieselTookLoad is 0.
        return;
    }
    if (dieselTookLoad == 0) {
        fills.fuses[3] = palette::white;
        fills.generators[2] = palette::white;
        fills.dieselBus = palette::white;
    }
    switch (mode) {
        case FeedMode::WindConverted:
            fills.fuses[wind] = palette::yellow;
            converters(palette::yellow, palette::red);
            fills.fuses[diesel] = palette::white;
            break;
        case FeedMode::WindDirect:
            fills.fuses[wind] = palette::yellow;
            fills.fuses[diesel] = palette::white;
            break;
        // NotFed and Unset end here: neither side carries the group, so both fuse sets and the
        // converters go white.
        default:
            fills.fuses[wind] = palette::white;
            fills.fuses[diesel] = palette::white;
            converters(palette::white, palette::white);
            break;
    }
}

void fillChargingStation(DiagramFills& fills, bool fed) {
    fills.fuses[wiring::cell(8).mainSide.fuse] = fed ? palette::yellow : palette::white;
}

// Hidden marks are listed too, with visible set to false. The labels and their order depend on the
// wiring alone, so two lists taken at different states can be compared entry by entry.
std::vector<Mark> diagramMarks(const ProjectState& state) {
    std::vector<Mark> marks;
    auto notChosen = [&](std::string_view label, bool notSelected) {
        marks.push_back({label, notSelected, "НЕ ВЫБ.", palette::white});
    };
    notChosen("Label104", state.Unit12State.notSelected);
    notChosen("Label105", state.Unit13State.notSelected);
    notChosen("Label106", state.Unit14State.notSelected);
    for (int line = 1; line <= 3; ++line) {
        const LineMark mark = wiring::line(state, line).lineMark;
        marks.push_back({wiring::distributionLineMark(line), mark != LineMark::Hidden,
                         lineMarkCaption(mark), palette::white});
    }
    for (const wiring::CellWiring& cell : wiring::cells()) {
        std::vector<wiring::Feeder> feeders;
        // The diesel side goes first where the cell has one; a single-starter cell contributes its
        // main side only.
        if (cell.dieselSide) feeders.push_back(*cell.dieselSide);
        feeders.push_back(cell.mainSide);
        for (const wiring::Feeder& f : feeders) {
            // The one rule of the switch marks decides; Р11 of the charging station cannot be
            // opened, so the rule gives its mark none and it stays hidden.
            marks.push_back({f.distributionSwitchMark, switchMarkShown(state, cell.number, f),
                             "Отк.", palette::white});
            // Only the fuse sets of the lines have a fuse window that writes a mark.
            if (cell.group) {
                // The fuse mark belongs to the group and not to the feeder, so in a cell with two
                // feeders both fuse labels show the same mark.
                const FuseMark mark = wiring::fuseSet(state, *cell.group).fuseMark;
                marks.push_back({f.distributionFuseMark, mark != FuseMark::None,
                                 fuseMarkCaption(mark), palette::white});
            } else {
                marks.push_back({f.distributionFuseMark, false, "Не выб.", palette::white});
            }
        }
        const ModeMark mode = modeMark(state, cell.number);
        marks.push_back({cell.distributionModeMark, true, mode.caption, mode.background});
    }
    for (const wiring::InputCellWiring& input : wiring::inputCells()) {
        // Both inputs are dereferenced, so the wiring must give every consumer an f=const and an
        // f=var input.
        for (const auto& [side, kind] : {std::pair{input.constInput, CircuitKind::Const},
                                         std::pair{input.varInput, CircuitKind::Var}}) {
            marks.push_back({side->distributionMark,
                             shownIn(marks::inputCellDistributionMarks(state, input.consumer),
                                     side->distributionMark),
                             "Отк.", palette::white});
        }
    }
    return marks;
}

// The state and the controls are held by reference and must outlive the display.
DistributionDisplay::DistributionDisplay(const ProjectState& state, DistributionControls& controls,
                                         char decimalSeparator)
    : state_(state), controls_(controls), separator_(decimalSeparator) {}

void DistributionDisplay::show(std::string_view label, const GroupReadout& readout) {
    controls_.setText(label, readout.text);
    controls_.setBackground(label, readout.background);
}

void DistributionDisplay::showGeneration(const GenerationReadout& r) {
    ++calculationsShown_;
    fillGeneration(fills_, r.turbine1Power, r.turbine2Power);
    controls_.setText("Label10", powerText(r.turbine1Power, separator_));
    controls_.setText("Label11", powerText(r.turbine2Power, separator_));
    controls_.setText("Label12", "0 кВт");
    controls_.setText("Label14", formatGeneral(r.sliderPosition / 10.0, separator_) + " м/сек");
    controls_.setSliderSelection(0, r.sliderPosition);
    controls_.diagramChanged();
}

void DistributionDisplay::showDieselLoad(double dieselLoad) {
    controls_.setText("Label12", powerText(dieselLoad, separator_));
}

// Writes the label only; the group's fills change in endGroup, which is also where the repaint is
// requested.
void DistributionDisplay::showGroupReadouts(Group group, FeedMode mode, double groupLoad) {
    show(wiring::group(group).distributionLoadLabel,
         groupReadout(group, mode, groupLoad, separator_));
}

void DistributionDisplay::showGroupZero(Group group) {
    show(wiring::group(group).distributionLoadLabel, groupZeroReadout());
}

void DistributionDisplay::endGroup(Group group, FeedMode mode, double /*groupLoad*/) {
    // dieselTookLoad is read at the moment of the call, so the fills reflect what the run has
    // recorded up to this group.
    fillGroupEnd(fills_, group, mode, state_.art1per1State.dieselTookLoad);
    controls_.diagramChanged();
}

void DistributionDisplay::showChargingStation(bool fed, double chargingPower) {
    show("Label19", chargingReadout(fed, chargingPower, separator_));
    fillChargingStation(fills_, fed);
    controls_.diagramChanged();
}

}  // namespace zaryanka::distribution
