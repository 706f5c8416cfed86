#include "app/project_loader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "app/application.h"
#include "app/example_loader.h"
#include "app/project_files.h"
#include "app/schematic_window.h"
#include "app/window_set.h"
#include "common/number_text.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "plant/control_mode.h"
#include "plant/wiring.h"
#include "project/example_project.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"

namespace zaryanka {

namespace {

using namespace project_file;

std::array<EquipmentWindow*, 3> equipmentWindows(WindowSet& w) {
    return {w.Form4, w.Form5, w.Form6};
}
std::array<FarmWindow*, 2> farmWindows(WindowSet& w) {
    return {w.Form7, w.Form8};
}
std::array<TurbineWindow*, 2> turbineWindows(WindowSet& w) {
    return {w.Form12, w.Form13};
}
std::array<LineWindow*, 3> lineWindows(WindowSet& w) {
    return {w.Ln1, w.Ln2, w.Ln3};
}
FuseWindow& fuseWindow(Application& app, std::string_view reference) {
    return static_cast<FuseWindow&>(*app.window(reference));
}

// ------------------------------------------------------------------ typing back

void type(QLineEdit* box, const Entry& entry, char separator) {
    box->setText(QString::fromStdString(entryText(entry, separator)));
}

// A list choice as the student makes it: the list moves, then its selection runs. A list
// that already shows the entry is left alone: the example shows some entries without running
// their selection, and running it now would show more than the student saw.
void pick(QComboBox* list, int index) {
    if (index < 0 || list->currentIndex() == index) return;
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void replayConsumers(Application& app, const Project& p) {
    WindowSet& w = app.windows();
    const char sep = app.decimalSeparator();
    const ResidentialEntries& r = p.residential;
    type(w.Form3->Edit1, r.houseConst, sep);
    type(w.Form3->Edit3, r.houseCount, sep);
    type(w.Form3->Edit7, r.adminBuilding, sep);
    type(w.Form3->Edit5, r.houseVar, sep);
    type(w.Form3->Edit8, r.streetLighting, sep);
    const auto equipment = equipmentWindows(w);
    for (std::size_t i = 0; i < equipment.size(); ++i) {
        for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
            const auto& rows =
                group == LoadGroup::Const ? p.equipment[i].constRows : p.equipment[i].varRows;
            for (std::size_t row = 0; row < equipment[i]->rowCount(group); ++row) {
                const RowEntries entries = row < rows.size() ? rows[row] : RowEntries{};
                type(equipment[i]->ratedPowerBox(group, row), entries.ratedPower, sep);
                type(equipment[i]->countBox(group, row), entries.count, sep);
            }
        }
    }
    const auto farms = farmWindows(w);
    for (std::size_t i = 0; i < farms.size(); ++i) {
        type(farms[i]->Edit2, p.farms[i].constLoad, sep);
        type(farms[i]->Edit3, p.farms[i].varLoad, sep);
    }
}

void replayGeneration(Application& app, const Project& p) {
    WindowSet& w = app.windows();
    const auto turbines = turbineWindows(w);
    for (std::size_t i = 0; i < turbines.size(); ++i) {
        TurbineWindow& window = *turbines[i];
        const TurbineChoice& t = p.turbines[i];
        // What the window shows is the model's: its list's entry and its fields' texts.
        const TurbineFields& shown = app.model().turbineFields(i);
        if (t.model >= 0 && shown.listIndex() != t.model) {
            window.ComboBox1->setCurrentIndex(t.model);
            window.ComboBox1Click();
        }
        for (const TurbineField& f : t.fields) {
            for (const auto& [name, control] : kTurbineFields) {
                if (f.name != name) continue;
                // The reset puts the block's rated power to 0 behind a box that keeps its
                // text: typed again, the same text still runs the box's handling, as it does
                // when the student types it over.
                const std::string text = entryText(f.value, app.decimalSeparator());
                if (shown.text(control) == text && TurbineForm::isParsedField(control)) {
                    window.form().fieldChanged(control, text);
                } else {
                    window.field(control)->setText(QString::fromStdString(text));
                }
            }
        }
        if (window.CheckBox2 != nullptr) window.CheckBox2->setChecked(t.sameAsTurbine1);
        // Whether the window was closed with complete data, as the example writes it.
        window.form().block().notSelected = !t.chosen;
    }
    DieselWindow& diesel = *w.Form14;
    if (p.diesel.model >= 0 && app.model().dieselFields().listIndex() != p.diesel.model) {
        diesel.ComboBox1->setCurrentIndex(p.diesel.model);
        diesel.ComboBox1Click();
    }
    if (p.diesel.model == diesel_set_catalog::kManualEntry) {
        type(diesel.Edit1, p.diesel.power, app.decimalSeparator());
    }
    app.state().Unit14State.notSelected = !p.diesel.chosen;
}

void replayLines(Application& app, const Project& p) {
    const auto lines = lineWindows(app.windows());
    for (const example::CircuitRow& row : example::circuits()) {
        LineWindow& window = *lines[static_cast<std::size_t>(row.line - 1)];
        const LineChoice& line = p.lines[static_cast<std::size_t>(row.line - 1)];
        const CircuitChoice& c =
            row.kind == CircuitKind::Const ? line.constCircuit : line.varCircuit;
        const LineWindow::CircuitControls& controls = window.controls(row.kind);
        type(controls.length, c.length, app.decimalSeparator());
        type(controls.cosPhi, c.cosPhi, app.decimalSeparator());
        // The automatic choice steps the wires from what the lists show: it is cleared before
        // the wires are chosen, and ticked after them, as the student left it.
        const bool ticked = window.design().circuit(row.kind).autoSelect;
        if (ticked && !c.autoSelect) window.setAutoSelect(row.kind, false);
        pick(controls.phase, c.phase);
        pick(controls.neutral, c.neutral);
        if (!ticked && c.autoSelect) window.setAutoSelect(row.kind, true);
    }
    // A list already on its entry ran nothing, and the loads typed above reach a line only
    // through its refresh when a consumer window closes: every circuit is checked again here,
    // so a line shows the design of the file and not the one before it.
    for (LineWindow* window : lines) window->recheck();
}

void replayFuses(Application& app, const Project& p) {
    example::writeLoopImpedances(app.state());
    for (std::size_t i = 0; i < kFuseWindows.size(); ++i) {
        FuseWindow& window = fuseWindow(app, kFuseWindows[i]);
        const FuseChoice& f = p.fuses[i];
        const bool ticked = window.fuses().autoSelect;
        if (ticked && !f.autoSelect) window.setAutoSelect(false);
        pick(window.ComboBox1, f.type);
        if (f.type == fuses::kManualType) {
            type(window.Edit1, f.rated, app.decimalSeparator());
            type(window.Edit3, f.linkRated, app.decimalSeparator());
        } else {
            pick(window.ComboBox3, f.link);
        }
        if (!ticked && f.autoSelect) window.setAutoSelect(true);
    }
    // Likewise the fuse sets: a type and link already shown ran no check, and the circuit
    // under them may have changed since (its current, its wires, its length).
    for (std::string_view reference : kFuseWindows) fuseWindow(app, reference).recheck();
}

}  // namespace

Project captureProject(Application& app, TurbineFieldsKept kept) {
    Project p = app.model().inputs();
    // A catalog model writes its own fields, so a file keeps them only for the manual entry.
    if (kept == TurbineFieldsKept::ManualEntry) {
        for (TurbineChoice& t : p.turbines) {
            if (t.model != wind_turbine_catalog::kManualEntry) t.fields.clear();
        }
    }
    return p;
}

void replayProject(Application& app, const Project& p, bool asStarted) {
    WindowSet& w = app.windows();
    ProjectState& state = app.state();
    // The wind the project before left on the slider is not this project's: the runs of the
    // open go as in a program just started (a run at a speed where the turbines trip would
    // leave its trips in the opened project), and the slider then goes to the file's position.
    app.model().setMainSliderPosition(0);
    w.Form1->showWindSlider();
    // A project made from the example starts from the example as the button loads it, so
    // what the example shows without a selection (the lists it sets) stays as it was.
    if (!asStarted) resetProject(app);
    if (p.exampleLoaded) loadExampleProject(app);
    state.art1per1State.exampleLoaded = p.exampleLoaded ? 1 : 0;
    w.Form1->showExampleLoaded(p.exampleLoaded);
    applySwitching(state, p);
    replayConsumers(app, p);
    replayGeneration(app, p);
    replayLines(app, p);
    replayFuses(app, p);
    app.requestRepaint();
    app.runMainBalance();
    // The slider's range follows the turbines chosen above; its move runs the balance again.
    w.Form1->TrackBar1->setValue(p.sliderPosition);
}

}  // namespace zaryanka
