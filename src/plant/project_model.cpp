/*
 * Builds the rule objects of every design family over one shared project state, drives them on
 * each timer tick and gathers their entries into one plain snapshot. The constructor hands each
 * rule object references into that state and into the fields the model owns, so a result written
 * by one family can be read by another without copying. The tick then advances the switchgear, the
 * running charts and the load totals in a fixed order. The snapshot goes the other way: it reads
 * typed text, list choices and switch positions back, parses them and changes nothing in the
 * model.
 */
#include "plant/project_model.h"

#include <functional>

#include "plant/generation/diesel_catalog.h"
#include "plant/protection/fuse_catalog.h"
#include "plant/wiring.h"

namespace zaryanka {

// Members are built in the order the header declares them, not in the order of this list. state_
// comes first there, so residential_ and switchgear_ can take references into it, and it is
// destroyed last, after the objects that use it.
ProjectModel::ProjectModel(Dialogs& dialogs, char decimalSeparator)
    : separator_(decimalSeparator),
      residential_(state_.Unit3State, decimalSeparator),
      switchgear_(state_, dialogs, decimalSeparator) {
    EquipmentLoadState* equipmentBlocks[] = {&state_.Unit4State, &state_.Unit5State,
                                             &state_.Unit6State};
    // Paired by index with the state blocks above: entry 1 joins Unit5State to the garage's input
    // cell. Reordering one array alone would attach a load to another consumer's switches.
    const Consumer equipmentConsumers[] = {Consumer::Workshop, Consumer::Garage,
                                           Consumer::Greenhouse};
    for (std::size_t i = 0; i < equipment_.size(); ++i) {
        equipment_[i] = std::make_unique<EquipmentLoad>(
            *equipmentBlocks[i], wiring::inputCellState(state_, equipmentConsumers[i]),
            decimalSeparator);
    }
    FarmLoadState* farmBlocks[] = {&state_.Unit7State, &state_.Unit8State};
    const Consumer farmConsumers[] = {Consumer::Poultry, Consumer::Livestock};
    for (std::size_t i = 0; i < farms_.size(); ++i) {
        farms_[i] = std::make_unique<FarmLoad>(
            *farmBlocks[i], wiring::inputCellState(state_, farmConsumers[i]), decimalSeparator);
    }
    for (int line = 1; line <= 3; ++line) {
        lines_[static_cast<std::size_t>(line - 1)] =
            std::make_unique<LineDesign>(state_, lineInstance(line), dialogs, decimalSeparator);
    }
    // Each set keeps the index its window has in design::kFuseWindows, which is what lets
    // fuseWindowIndex find it by name later.
    for (std::size_t i = 0; i < fuses_.size(); ++i) {
        fuses_[i] = std::make_unique<FuseSelection>(state_, fuseInstance(design::kFuseWindows[i]),
                                                    dialogs, decimalSeparator);
    }
    for (int t = 1; t <= 2; ++t) {
        const auto i = static_cast<std::size_t>(t - 1);
        // Turbine 2 follows turbine 1's fields while "ВЭУ 2 аналогична ВЭУ1" is ticked.
        std::function<const TurbineFormView*()> leader;
        // The lambda holds this and yields a pointer into turbineFields_; both stay valid because
        // the model can be neither copied nor moved. Turbine 1 gets an empty function, so it has
        // no leader.
        if (t == 2) leader = [this]() -> const TurbineFormView* { return &turbineFields_[0]; };
        turbines_[i] = std::make_unique<TurbineForm>(t, state_, dialogs, decimalSeparator,
                                                     turbineFields_[i], std::move(leader));
        // Fields and form refer to each other: the form takes the fields when it is made, and only
        // then can the fields be given the form.
        turbineFields_[i].attachForm(*turbines_[i]);
    }
    diesel_ = std::make_unique<DieselForm>(state_.Unit14State, dialogs, dieselFields_);
    dieselFields_.attachForm(*diesel_);
}

void ProjectModel::tick() {
    switchgear_.tick();
    // The charts' state moves on whether a line's window is shown, or made, or not.
    for (const auto& line : lines_) {
        if (line->line().chartRunning) line->moveCharts();
    }
    for (const auto& e : equipment_) e->refreshTotal();
    for (const auto& f : farms_) f->refreshTotal();
    // Comes last, so that views told about a switch find the charts and totals of this tick
    // already brought up to date.
    switchgear_.noticeSwitching();
}

// Line windows are tried first, and only a line can return further windows to refresh. A fuse
// window returns an empty list, and a name that matches neither does nothing.
std::vector<std::string_view> ProjectModel::refreshSilently(std::string_view window) {
    for (int line = 1; line <= 3; ++line) {
        if (wiring::lineWindow(line) == window)
            return lines_[static_cast<std::size_t>(line - 1)]->refreshSilently();
    }
    const std::size_t i = design::fuseWindowIndex(window);
    if (i < fuses_.size()) fuses_[i]->refreshSilently();
    return {};
}

FuseSelection& ProjectModel::fuse(std::string_view window) {
    const std::size_t i = design::fuseWindowIndex(window);
    // An index at or past the end means the name is no fuse window; the first set is returned
    // then, since a reference has to refer to something.
    return *fuses_[i < fuses_.size() ? i : 0];
}

design::Inputs ProjectModel::inputs() const {
    design::Inputs p;
    const auto real = [this](const std::string& text) {
        return design::realEntry(text, separator_);
    };
    p.residential = {real(residential_.text(ResidentialField::HouseConstLoad)),
                     design::wholeEntry(residential_.houseCountText()),
                     real(residential_.text(ResidentialField::AdminBuildingLoad)),
                     real(residential_.text(ResidentialField::HouseVarLoad)),
                     real(residential_.text(ResidentialField::StreetLightingLoad))};
    for (std::size_t i = 0; i < equipment_.size(); ++i) {
        const EquipmentLoad& load = *equipment_[i];
        for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
            auto& rows =
                group == LoadGroup::Const ? p.equipment[i].constRows : p.equipment[i].varRows;
            // Rows are added in the load's own order, so the position in the list identifies the
            // row when two snapshots are compared.
            for (std::size_t row = 0; row < load.rowCount(group); ++row) {
                rows.push_back({real(load.text(group, row, EquipmentField::RatedPower)),
                                real(load.text(group, row, EquipmentField::Count))});
            }
        }
    }
    for (std::size_t i = 0; i < farms_.size(); ++i) {
        p.farms[i] = {real(farms_[i]->text(LoadGroup::Const)),
                      real(farms_[i]->text(LoadGroup::Var))};
    }
    p.exampleLoaded = state_.art1per1State.exampleLoaded == 1;
    // Only the schematic's slider belongs to the design; the distribution window's position is
    // left out.
    p.sliderPosition = sliders_.main.position();
    p.assignment = assignment_;
    // The state stores the opposite flag, so it is negated here.
    p.turbines[0].chosen = !state_.Unit12State.notSelected;
    p.turbines[1].chosen = !state_.Unit13State.notSelected;
    p.turbines[1].sameAsTurbine1 = state_.Unit13State.sameAsTurbine1;
    for (std::size_t t = 0; t < p.turbines.size(); ++t) {
        const TurbineFields& fields = turbineFields_[t];
        p.turbines[t].model = fields.listIndex();
        for (const design::TurbineFieldRule& rule : design::kTurbineFields) {
            p.turbines[t].fields.push_back(
                {rule.name,
                 design::turbineEntry(rule.control, fields.text(rule.control), separator_)});
        }
    }
    p.diesel.model = dieselFields_.listIndex();
    // Read for any list choice, then reset to an empty entry further down unless the manual entry
    // is chosen.
    p.diesel.power = design::wholeEntry(dieselFields_.entryText());
    p.diesel.chosen = !state_.Unit14State.notSelected;
    for (int line = 1; line <= 3; ++line) {
        // This local shares its name with the namespace. design::LineChoice still resolves,
        // because a name before :: is looked up only among namespaces and types, while
        // design.phaseIndex means the object.
        const LineDesign& design = *lines_[static_cast<std::size_t>(line - 1)];
        design::LineChoice& out = p.lines[static_cast<std::size_t>(line - 1)];
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            design::CircuitChoice& c =
                kind == CircuitKind::Const ? out.constCircuit : out.varCircuit;
            c.phase = design.phaseIndex(kind);
            c.neutral = design.neutralIndex(kind);
            c.autoSelect = design.circuit(kind).autoSelect;
            c.length = design::wholeEntry(design.lengthText(kind));
            c.cosPhi = real(design.cosPhiText(kind));
        }
    }
    for (std::size_t i = 0; i < fuses_.size(); ++i) {
        const FuseSelection& selection = *fuses_[i];
        design::FuseChoice& f = p.fuses[i];
        f.type = selection.typeIndex();
        f.link = selection.linkIndex();
        f.autoSelect = selection.fuses().autoSelect;
        // The manual entries count only while the manual type is chosen.
        if (f.type == fuses::kManualType) {
            // For other types both entries keep their initial value, so text left from an earlier
            // manual choice cannot make two equal designs differ.
            f.rated = design::wholeEntry(selection.ratedText());
            f.linkRated = design::wholeEntry(selection.linkText());
        }
    }
    // Likewise the diesel set's power entry, which only the manual entry shows.
    if (p.diesel.model != diesel_set_catalog::kManualEntry) p.diesel.power = design::Entry{};
    const design::Switching switching = design::switchingOf(state_);
    p.cells = switching.cells;
    p.inputs = switching.inputs;
    return p;
}

}  // namespace zaryanka
