/*
 * Fills the windows with the worked example or clears it again, both through run, whose loaded
 * flag picks the example's values or the reset ones at each step. Texts go in through setText, so
 * the boxes' own change handling works on them, while the blocks are written directly and the
 * lists are only set to an entry. The order in run is switchgear, consumers, turbines, diesel,
 * lines and fuses, then the repaint request and the balance over the finished state.
 */
#include "app/example_loader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/application.h"
#include "app/window_set.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "project/example_project.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"

namespace zaryanka {

namespace {

using namespace example;

// Setting a box's text raises its change handling, exactly as typing would.
void type(QLineEdit* box, const char* text, char separator) {
    // Localised first, so that a decimal in the example's text carries the separator in force in
    // the program.
    box->setText(QString::fromStdString(localised(text, separator)));
}

QLineEdit* residentialBox(ResidentialWindow& w, ResidentialEntry entry) {
    switch (entry) {
        case ResidentialEntry::HouseConst:
            return w.Edit1;
        case ResidentialEntry::HouseCount:
            return w.Edit3;
        case ResidentialEntry::AdminBuilding:
            return w.Edit7;
        case ResidentialEntry::HouseVar:
            return w.Edit5;
        case ResidentialEntry::StreetLighting:
            return w.Edit8;
    }
    // Stands after the switch because each path must return a box: an entry with no case above
    // gets Edit1.
    return w.Edit1;
}

EquipmentWindow& equipmentWindow(WindowSet& w, Consumer consumer) {
    switch (consumer) {
        case Consumer::Garage:
            return *w.Form5;
        case Consumer::Greenhouse:
            return *w.Form6;
        // Whatever is neither the garage nor the greenhouse lands on Form4, so another consumer in
        // equipmentTexts would need its own case here.
        default:
            return *w.Form4;
    }
}

FarmWindow& farmWindow(WindowSet& w, Consumer consumer) {
    if (consumer == Consumer::Livestock) return *w.Form8;
    return *w.Form7;
}

LineWindow& lineWindow(WindowSet& w, int line) {
    // Numbers other than 2 and 3 give Ln1; nothing here refuses a line that does not exist.
    if (line == 2) return *w.Ln2;
    if (line == 3) return *w.Ln3;
    return *w.Ln1;
}

FuseWindow& fuseWindow(Application& app, std::string_view reference) {
    // The cast is unchecked and the pointer is used at once, so reference must name an existing
    // window that really is a FuseWindow.
    return static_cast<FuseWindow&>(*app.window(reference));
}

// The consumers' entries: the example's texts, or "0" in every box the example writes.
void typeConsumers(Application& app, bool loaded) {
    WindowSet& w = app.windows();
    const char sep = app.decimalSeparator();
    for (const ResidentialText& t : residentialTexts()) {
        type(residentialBox(*w.Form3, t.entry), loaded ? t.text : "0", sep);
    }
    for (const EquipmentTexts& e : equipmentTexts()) {
        EquipmentWindow& window = equipmentWindow(w, e.consumer);
        for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
            const auto rows = group == LoadGroup::Const ? e.constRows : e.varRows;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                type(window.ratedPowerBox(group, i), loaded ? rows[i].ratedPower : "0", sep);
                type(window.countBox(group, i), loaded ? rows[i].count : "0", sep);
            }
        }
    }
    for (const FarmTexts& f : farmTexts()) {
        FarmWindow& window = farmWindow(w, f.consumer);
        type(window.Edit2, loaded ? f.constLoad : "0", sep);
        type(window.Edit3, loaded ? f.varLoad : "0", sep);
    }
}

void writeTurbineWindow(Application& app, TurbineWindow& window, bool loaded) {
    ProjectState& state = app.state();
    const int turbine = window.instance().turbine;
    // The block is written first; the texts typed below then pass through the boxes' handlers on
    // top of it.
    writeTurbine(state, turbine, loaded);
    // Shown without running the selection: the program's own setting of the list raises
    // no activation.
    window.ComboBox1->setCurrentIndex(loaded ? kTurbineManualEntry : kTurbineBlankEntry);
    if (loaded) {
        for (const TurbineText& t : turbineTexts()) {
            type(window.field(t.field), t.text, app.decimalSeparator());
        }
        // The rated power straight into the block too, as the other figures follow their
        // boxes.
        window.form().block().ratedPower = kTurbineRatedPower;
    } else if (window.CheckBox2 != nullptr) {
        // Clearing the box runs its handler if it was ticked.
        window.CheckBox2->setChecked(false);
    }
}

void writeLines(Application& app, bool loaded) {
    ProjectState& state = app.state();
    const char sep = app.decimalSeparator();
    for (const CircuitRow& row : circuits()) {
        LineWindow& window = lineWindow(app.windows(), row.line);
        const LineWindow::CircuitControls& c = window.controls(row.kind);
        type(c.length, loaded ? row.lengthText : row.resetLengthText, sep);
        type(c.cosPhi, loaded ? row.cosPhiText : "1", sep);
        writeCircuit(state, row, loaded);
        // The checks run whether or not the box changes: a box already ticked (or already
        // cleared) must not leave the status of the circuit's old wires.
        window.setAutoSelect(row.kind, loaded);
        window.showLists(row.kind, loaded ? row.phaseEntry : kBlankWireEntry,
                         loaded ? row.neutralEntry : kBlankWireEntry);
    }
}

void writeFuses(Application& app, bool loaded) {
    ProjectState& state = app.state();
    // A load skips this step and goes straight to the loop impedances; both paths then forget the
    // steps before touching a window.
    if (!loaded) writeDesignCurrents(state);
    writeLoopImpedances(state);
    forgetSteps(state);
    for (const FuseRow& row : example::fuses()) {
        FuseWindow& window = fuseWindow(app, row.window);
        writeFuse(state, row, loaded);
        if (loaded) {
            window.showLists(row.typeEntry, linkEntry(row));
            window.setAutoSelect(true);
        } else {
            window.showLists(kEmptyTypeEntry, kBlankLinkEntry);
            window.setAutoSelect(false);
            // Called after the lists and the tick, so that what those two display does not stand
            // over it.
            window.showUnchosen();
        }
    }
}

void run(Application& app, bool loaded) {
    ProjectState& state = app.state();
    // Set on a reset as well as on a load, before the other steps.
    state.art1per1State.leftStart = true;
    WindowSet& w = app.windows();
    writeSwitchgear(state);
    typeConsumers(app, loaded);
    writeTurbineWindow(app, *w.Form12, loaded);
    writeTurbineWindow(app, *w.Form13, loaded);
    writeDiesel(state, loaded);
    // Nothing is typed for the diesel: its figures go into the state through writeDiesel, and the
    // window gets just the list entry.
    w.Form14->ComboBox1->setCurrentIndex(loaded ? kDieselEntry : kDieselBlankEntry);
    writeLines(app, loaded);
    writeFuses(app, loaded);
    // The mode labels, marks and line statuses of every shown window follow the state.
    app.requestRepaint();
    // Comes last so that the balance reads the complete set of values and not a half-loaded
    // design.
    app.runMainBalance();
}

}  // namespace

void loadExampleProject(Application& app) {
    run(app, true);
}

void resetProject(Application& app) {
    run(app, false);
}

}  // namespace zaryanka
