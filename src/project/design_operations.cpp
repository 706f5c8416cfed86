#include "project/design_operations.h"

#include <array>
#include <cstddef>
#include <string>

#include "plant/generation/diesel_catalog.h"
#include "plant/project_model.h"
#include "plant/protection/fuse_catalog.h"
#include "project/example_project.h"

namespace zaryanka {

namespace {

using namespace design;

// A box runs its change handling only when its text changes; a text the rule refuses is
// emptied, and the empty text runs it again.
template <class Enter>
void type(const std::string& shown, const std::string& text, Enter enter) {
    if (shown == text) return;
    if (!enter(text) && !text.empty()) enter(std::string());
}

void typeResidential(ResidentialLoad& homes, example::ResidentialEntry entry,
                     const std::string& text) {
    const auto field = [entry] {
        switch (entry) {
            case example::ResidentialEntry::HouseConst:
                return ResidentialField::HouseConstLoad;
            case example::ResidentialEntry::AdminBuilding:
                return ResidentialField::AdminBuildingLoad;
            case example::ResidentialEntry::HouseVar:
                return ResidentialField::HouseVarLoad;
            default:
                return ResidentialField::StreetLightingLoad;
        }
    }();
    if (entry == example::ResidentialEntry::HouseCount) {
        type(homes.houseCountText(), text,
             [&](const std::string& t) { return homes.enterHouseCount(t); });
    } else {
        type(homes.text(field), text, [&](const std::string& t) { return homes.enter(field, t); });
    }
}

void typeEquipment(EquipmentLoad& load, LoadGroup group, std::size_t row, EquipmentField field,
                   const std::string& text) {
    type(load.text(group, row, field), text,
         [&](const std::string& t) { return load.enter(group, row, field, t); });
}

void typeFarm(FarmLoad& farm, LoadGroup group, const std::string& text) {
    type(farm.text(group), text, [&](const std::string& t) { return farm.enter(group, t); });
}

void typeLength(LineDesign& line, CircuitKind kind, const std::string& text) {
    type(line.lengthText(kind), text,
         [&](const std::string& t) { return line.enterLength(kind, t); });
}

void typeCosPhi(LineDesign& line, CircuitKind kind, const std::string& text) {
    // A cos φ outside 0 … 1 is emptied too, without a message.
    type(line.cosPhiText(kind), text, [&](const std::string& t) {
        bool clear = false;
        return line.enterCosPhi(kind, t, clear) && !clear;
    });
}

std::size_t equipmentIndex(Consumer consumer) {
    return consumer == Consumer::Garage ? 1 : consumer == Consumer::Greenhouse ? 2 : 0;
}

// ------------------------------------------------------------------ the example and the reset

// The consumers' entries: the example's texts, or "0" in every box the example writes.
void consumers(ProjectModel& model, bool loaded) {
    const char sep = model.decimalSeparator();
    const auto text = [&](const char* example) {
        return loaded ? example::localised(example, sep) : std::string("0");
    };
    for (const example::ResidentialText& t : example::residentialTexts()) {
        typeResidential(model.residential(), t.entry, text(t.text));
    }
    for (const example::EquipmentTexts& e : example::equipmentTexts()) {
        EquipmentLoad& load = model.equipment(equipmentIndex(e.consumer));
        for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
            const auto rows = group == LoadGroup::Const ? e.constRows : e.varRows;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                typeEquipment(load, group, i, EquipmentField::RatedPower, text(rows[i].ratedPower));
                typeEquipment(load, group, i, EquipmentField::Count, text(rows[i].count));
            }
        }
    }
    for (const example::FarmTexts& f : example::farmTexts()) {
        FarmLoad& farm = model.farm(f.consumer == Consumer::Livestock ? 1 : 0);
        typeFarm(farm, LoadGroup::Const, text(f.constLoad));
        typeFarm(farm, LoadGroup::Var, text(f.varLoad));
    }
}

void turbine(ProjectModel& model, std::size_t i, bool loaded) {
    ProjectState& state = model.state();
    TurbineFields& fields = model.turbineFields(i);
    TurbineForm& form = model.turbine(i);
    example::writeTurbine(state, static_cast<int>(i) + 1, loaded);
    // The list is put on its entry without running the selection.
    fields.setListIndex(loaded ? example::kTurbineManualEntry : example::kTurbineBlankEntry);
    if (loaded) {
        for (const example::TurbineText& t : example::turbineTexts()) {
            fields.setText(t.field, example::localised(t.text, model.decimalSeparator()));
        }
        // The rated power straight into the block too, as the other figures follow their boxes.
        form.block().ratedPower = example::kTurbineRatedPower;
    } else if (i == 1 && state.Unit13State.sameAsTurbine1) {
        // "ВЭУ 2 аналогична ВЭУ1" is cleared, and its handling runs.
        form.sameAsTurbine1Changed(false);
    }
}

void lines(ProjectModel& model, bool loaded) {
    ProjectState& state = model.state();
    const char sep = model.decimalSeparator();
    for (const example::CircuitRow& row : example::circuits()) {
        LineDesign& line = model.line(row.line);
        typeLength(line, row.kind,
                   example::localised(loaded ? row.lengthText : row.resetLengthText, sep));
        typeCosPhi(line, row.kind, loaded ? example::localised(row.cosPhiText, sep) : "1");
        example::writeCircuit(state, row, loaded);
        // The checks run whether or not the box changes: a box already ticked (or already
        // cleared) must not leave the status of the circuit's old wires.
        line.setAutoSelect(row.kind, loaded);
        line.showLists(row.kind, loaded ? row.phaseEntry : example::kBlankWireEntry,
                       loaded ? row.neutralEntry : example::kBlankWireEntry);
    }
}

void fuseSets(ProjectModel& model, bool loaded) {
    ProjectState& state = model.state();
    if (!loaded) example::writeDesignCurrents(state);
    example::writeLoopImpedances(state);
    example::forgetSteps(state);
    for (const example::FuseRow& row : example::fuses()) {
        FuseSelection& fuse = model.fuse(row.window);
        example::writeFuse(state, row, loaded);
        if (loaded) {
            fuse.showLists(row.typeEntry, example::linkEntry(row));
            fuse.setAutoSelect(true);
        } else {
            fuse.showLists(example::kEmptyTypeEntry, example::kBlankLinkEntry);
            fuse.setAutoSelect(false);
            fuse.showUnchosen();
        }
    }
}

void exampleOrReset(ProjectModel& model, bool loaded, const BalanceRun& runBalance) {
    ProjectState& state = model.state();
    state.art1per1State.leftStart = true;
    example::writeSwitchgear(state);
    consumers(model, loaded);
    turbine(model, 0, loaded);
    turbine(model, 1, loaded);
    example::writeDiesel(state, loaded);
    model.dieselFields().setListIndex(loaded ? example::kDieselEntry : example::kDieselBlankEntry);
    lines(model, loaded);
    fuseSets(model, loaded);
    runBalance();
}

// ------------------------------------------------------------------ a project's entries

void projectConsumers(ProjectModel& model, const Inputs& p) {
    const char sep = model.decimalSeparator();
    const ResidentialEntries& r = p.residential;
    using E = example::ResidentialEntry;
    const std::array<std::pair<E, const Entry*>, 5> residential{
        {{E::HouseConst, &r.houseConst},
         {E::HouseCount, &r.houseCount},
         {E::AdminBuilding, &r.adminBuilding},
         {E::HouseVar, &r.houseVar},
         {E::StreetLighting, &r.streetLighting}}};
    for (const auto& [entry, value] : residential) {
        typeResidential(model.residential(), entry, entryText(*value, sep));
    }
    for (std::size_t i = 0; i < p.equipment.size(); ++i) {
        EquipmentLoad& load = model.equipment(i);
        for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
            const auto& rows =
                group == LoadGroup::Const ? p.equipment[i].constRows : p.equipment[i].varRows;
            for (std::size_t row = 0; row < load.rowCount(group); ++row) {
                const RowEntries e = row < rows.size() ? rows[row] : RowEntries{};
                typeEquipment(load, group, row, EquipmentField::RatedPower,
                              entryText(e.ratedPower, sep));
                typeEquipment(load, group, row, EquipmentField::Count, entryText(e.count, sep));
            }
        }
    }
    for (std::size_t i = 0; i < p.farms.size(); ++i) {
        typeFarm(model.farm(i), LoadGroup::Const, entryText(p.farms[i].constLoad, sep));
        typeFarm(model.farm(i), LoadGroup::Var, entryText(p.farms[i].varLoad, sep));
    }
}

void projectGeneration(ProjectModel& model, const Inputs& p) {
    const char sep = model.decimalSeparator();
    ProjectState& state = model.state();
    for (std::size_t i = 0; i < p.turbines.size(); ++i) {
        const TurbineChoice& t = p.turbines[i];
        TurbineFields& fields = model.turbineFields(i);
        TurbineForm& form = model.turbine(i);
        if (t.model >= 0 && fields.listIndex() != t.model) {
            fields.setListIndex(t.model);
            form.modelSelected();
        }
        for (const TurbineField& f : t.fields) {
            for (const auto& [name, control] : kTurbineFields) {
                if (f.name != name) continue;
                // The reset puts the block's rated power to 0 behind a box that keeps its
                // text: the same text typed again still runs the box's handling, as it does
                // when the student types it over.
                const std::string text = entryText(f.value, sep);
                if (fields.text(control) == text && TurbineForm::isParsedField(control)) {
                    form.fieldChanged(control, text);
                } else {
                    fields.setText(control, text);
                }
            }
        }
        if (i == 1 && t.sameAsTurbine1 != state.Unit13State.sameAsTurbine1) {
            form.sameAsTurbine1Changed(t.sameAsTurbine1);
        }
        // Whether the window was closed with complete data.
        form.block().notSelected = !t.chosen;
    }
    DieselFields& diesel = model.dieselFields();
    if (p.diesel.model >= 0 && diesel.listIndex() != p.diesel.model) {
        diesel.setListIndex(p.diesel.model);
        model.diesel().setSelected();
    }
    if (p.diesel.model == diesel_set_catalog::kManualEntry) {
        diesel.setEntryText(entryText(p.diesel.power, sep));
    }
    state.Unit14State.notSelected = !p.diesel.chosen;
}

void projectLines(ProjectModel& model, const Inputs& p) {
    const char sep = model.decimalSeparator();
    for (const example::CircuitRow& row : example::circuits()) {
        LineDesign& line = model.line(row.line);
        const LineChoice& choice = p.lines[static_cast<std::size_t>(row.line - 1)];
        const CircuitChoice& c =
            row.kind == CircuitKind::Const ? choice.constCircuit : choice.varCircuit;
        typeLength(line, row.kind, entryText(c.length, sep));
        typeCosPhi(line, row.kind, entryText(c.cosPhi, sep));
        // The automatic choice steps the wires from what the lists show: it is cleared before
        // the wires are picked, and ticked after them, as the student left it. A list already
        // on its entry is not picked again, which would forget what the choice remembers.
        const bool ticked = line.circuit(row.kind).autoSelect;
        if (ticked && !c.autoSelect) line.setAutoSelect(row.kind, false);
        if (c.phase >= 0 && line.phaseIndex(row.kind) != c.phase) {
            line.pickPhase(row.kind, c.phase);
        }
        if (c.neutral >= 0 && line.neutralIndex(row.kind) != c.neutral) {
            line.pickNeutral(row.kind, c.neutral);
        }
        if (!ticked && c.autoSelect) line.setAutoSelect(row.kind, true);
    }
    // The loads typed above reach a line only through its refresh when a consumer window
    // closes: every circuit is checked again, so a line shows this design and not the one
    // before it.
    for (int line = 1; line <= 3; ++line) model.line(line).recheck();
}

void projectFuses(ProjectModel& model, const Inputs& p) {
    const char sep = model.decimalSeparator();
    example::writeLoopImpedances(model.state());
    for (std::size_t i = 0; i < kFuseWindows.size(); ++i) {
        FuseSelection& s = model.fuse(i);
        const FuseChoice& f = p.fuses[i];
        // As with the wires: the automatic choice off while the lists are picked.
        const bool ticked = s.fuses().autoSelect;
        if (ticked && !f.autoSelect) s.setAutoSelect(false);
        if (f.type >= 0 && s.typeIndex() != f.type) s.pickType(f.type);
        if (f.type == fuses::kManualType) {
            type(s.ratedText(), entryText(f.rated, sep),
                 [&](const std::string& t) { return s.enterRated(t); });
            type(s.linkText(), entryText(f.linkRated, sep),
                 [&](const std::string& t) { return s.enterLink(t); });
        } else if (f.link >= 0 && s.linkIndex() != f.link) {
            s.pickLink(f.link);
        }
        if (!ticked && f.autoSelect) s.setAutoSelect(true);
    }
    // Likewise the fuse sets: a type and link already shown ran no check, and the circuit
    // under them may have changed since (its current, its wires, its length).
    for (std::size_t i = 0; i < kFuseWindows.size(); ++i) model.fuse(i).check();
}

}  // namespace

void resetDesign(ProjectModel& model, const BalanceRun& runBalance) {
    exampleOrReset(model, false, runBalance);
}

void loadExampleDesign(ProjectModel& model, const BalanceRun& runBalance) {
    exampleOrReset(model, true, runBalance);
}

void openDesign(ProjectModel& model, const Inputs& project, bool asStarted,
                const BalanceRun& runBalance) {
    ProjectState& state = model.state();
    // The wind the project before left on the slider is not this project's: the runs of the
    // open go as in a program just started (a run at a speed where the turbines trip would
    // leave its trips in the opened project), and the slider then goes to the file's position.
    model.setMainSliderPosition(0);
    // A project made from the example starts from the example as the button loads it, so
    // what the example shows without a selection (the lists it sets) stays as it was.
    if (!asStarted) resetDesign(model, runBalance);
    if (project.exampleLoaded) loadExampleDesign(model, runBalance);
    state.art1per1State.exampleLoaded = project.exampleLoaded ? 1 : 0;
    applySwitching(state, project);
    projectConsumers(model, project);
    projectGeneration(model, project);
    projectLines(model, project);
    projectFuses(model, project);
    runBalance();
    // The slider's range follows the turbines chosen above; its move runs the balance again.
    if (model.setMainSliderPosition(project.sliderPosition)) runBalance();
}

}  // namespace zaryanka
