/*
 * Reads the design back from the windows into a Project and sets it against the one the project
 * model holds. projectFromWidgets takes most entries from the controls, through the same design::
 * readers for text, but the example flag, the assignment, the chosen flags, the wire and fuse
 * indices and the switching come from the state or from the windows' own design objects.
 * modelAgainstWidgets writes both projects out with project_file::write and compares the texts, so
 * two entries count as different only when the file would show it.
 */
#include "support/widget_capture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <sstream>

#include "app/application.h"
#include "app/window_set.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "plant/generation/diesel_catalog.h"
#include "plant/generation/turbine_form.h"
#include "plant/protection/fuse_catalog.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"

namespace zaryanka::testing {

namespace {

using namespace project_file;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// ------------------------------------------------------------------ reading the windows

// A box read by the same rules the model reads its text by.
Entry realEntry(const QLineEdit* box, char separator) {
    return design::realEntry(utf8(box->text()), separator);
}
Entry wholeEntry(const QLineEdit* box) {
    return design::wholeEntry(utf8(box->text()));
}

// The place in the array is the index in the project: Form4 fills p.equipment[0] and Form6 fills
// p.equipment[2]. The farm, turbine and line arrays below work the same way, so reordering one
// would put entries under the wrong window.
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
// The reference must name a fuse window that already exists, since the result is dereferenced and
// cast without a check.
FuseWindow& fuseWindow(Application& app, std::string_view reference) {
    return static_cast<FuseWindow&>(*app.window(reference));
}

// Length and cos φ are read from the boxes; the wire indices and the automatic choice come from
// the window's design object, not from its lists.
CircuitChoice captureCircuit(LineWindow& window, CircuitKind kind, char separator) {
    const LineWindow::CircuitControls& c = window.controls(kind);
    CircuitChoice out;
    out.length = wholeEntry(c.length);
    out.cosPhi = realEntry(c.cosPhi, separator);
    out.phase = window.design().phaseIndex(kind);
    out.neutral = window.design().neutralIndex(kind);
    out.autoSelect = window.design().circuit(kind).autoSelect;
    return out;
}

}  // namespace

Project projectFromWidgets(Application& app) {
    WindowSet& w = app.windows();
    ProjectState& state = app.state();
    const char sep = app.decimalSeparator();
    Project p;
    // Only the value 1 counts as loaded.
    p.exampleLoaded = state.art1per1State.exampleLoaded == 1;
    p.sliderPosition = w.Form1->TrackBar1->value();
    p.assignment = app.projectFiles().assignment();
    // The values are matched to fields by position, which is not the order of the box numbers:
    // Edit7 comes before Edit5.
    p.residential = {realEntry(w.Form3->Edit1, sep), wholeEntry(w.Form3->Edit3),
                     realEntry(w.Form3->Edit7, sep), realEntry(w.Form3->Edit5, sep),
                     realEntry(w.Form3->Edit8, sep)};
    const auto equipment = equipmentWindows(w);
    for (std::size_t i = 0; i < equipment.size(); ++i) {
        for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
            // A reference, so that the rows pushed below land in the project and not in a copy.
            auto& rows =
                group == LoadGroup::Const ? p.equipment[i].constRows : p.equipment[i].varRows;
            for (std::size_t row = 0; row < equipment[i]->rowCount(group); ++row) {
                rows.push_back({realEntry(equipment[i]->ratedPowerBox(group, row), sep),
                                realEntry(equipment[i]->countBox(group, row), sep)});
            }
        }
    }
    const auto farms = farmWindows(w);
    for (std::size_t i = 0; i < farms.size(); ++i) {
        p.farms[i] = {realEntry(farms[i]->Edit2, sep), realEntry(farms[i]->Edit3, sep)};
    }
    const auto turbines = turbineWindows(w);
    for (std::size_t i = 0; i < turbines.size(); ++i) {
        TurbineWindow& window = *turbines[i];
        TurbineChoice& t = p.turbines[i];
        t.model = window.ComboBox1->currentIndex();
        t.chosen = !window.form().block().notSelected;
        // CheckBox2 may be null in a turbine window; that turbine then reads as not the same as
        // turbine 1.
        t.sameAsTurbine1 = window.CheckBox2 != nullptr && window.CheckBox2->isChecked();
        // The control name both finds the box and tells turbineEntry which field it is reading.
        for (const auto& [name, control] : kTurbineFields) {
            t.fields.push_back(
                {name, design::turbineEntry(control, utf8(window.field(control)->text()), sep)});
        }
    }
    p.diesel.model = w.Form14->ComboBox1->currentIndex();
    // The power box counts only with the manual entry chosen; for a catalogue model the entry
    // stays empty, whatever text the box holds.
    p.diesel.power =
        p.diesel.model == diesel_set_catalog::kManualEntry ? wholeEntry(w.Form14->Edit1) : Entry{};
    p.diesel.chosen = !state.Unit14State.notSelected;
    const auto lines = lineWindows(w);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        p.lines[i] = {captureCircuit(*lines[i], CircuitKind::Const, sep),
                      captureCircuit(*lines[i], CircuitKind::Var, sep)};
    }
    for (std::size_t i = 0; i < kFuseWindows.size(); ++i) {
        FuseWindow& window = fuseWindow(app, kFuseWindows[i]);
        FuseChoice& f = p.fuses[i];
        f.type = window.selection().typeIndex();
        f.link = window.selection().linkIndex();
        // As with the diesel set, the typed currents are read only for the manual type and
        // otherwise keep their defaults.
        if (f.type == fuses::kManualType) {
            f.rated = wholeEntry(window.Edit1);
            f.linkRated = wholeEntry(window.Edit3);
        }
        f.autoSelect = window.fuses().autoSelect;
    }
    const Switching switching = switchingOf(state);
    p.cells = switching.cells;
    p.inputs = switching.inputs;
    return p;
}

std::string modelAgainstWidgets(Application& app) {
    const std::string model = project_file::write(app.model().inputs());
    const std::string widgets = project_file::write(projectFromWidgets(app));
    if (model == widgets) return {};
    std::istringstream a(model), b(widgets);
    std::string out, la, lb;
    // Lines are paired by position until both texts are used up. An extra line in one text shifts
    // the pairs after it: A, B, C against A, C first reports B beside C. The first pair reported
    // is therefore the one to look at.
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) break;
        if (la != lb) out += "model:   " + la + "\nwidgets: " + lb + "\n";
        if (!moreA) la.clear();
        if (!moreB) lb.clear();
    }
    return out;
}

}  // namespace zaryanka::testing
