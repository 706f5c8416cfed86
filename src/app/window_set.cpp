/*
 * Creates the program's windows, owns them and finds them by reference name. The constructor makes
 * Form1, createNext makes Form9, and the rest come from the onDemand table when makeOnDemand is
 * asked for them. create enters a window in the ordered list and the name list, while createApart
 * only takes ownership and leaves the table entry to fill the member. byReference covers both
 * kinds, and makeOnDemand relies on it before and after creating. The plain pointers handed out
 * stay valid as long as owned_ holds the window.
 */
#include "app/window_set.h"

#include "app/application.h"

#include <iterator>
#include <span>

#include "analysis/analysis_window.h"
#include "app/about_window.h"
#include "app/calculation_window.h"
#include "app/task_window.h"
#include "consumers/charging_window.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/industrial_window.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/hidden_window.h"
#include "schematic/schematic_window.h"
#include "switchgear/distribution_window.h"
#include "switchgear/dual_cell_window.h"
#include "switchgear/input_cell_window.h"
#include "switchgear/single_cell_window.h"

namespace zaryanka {

// The slot is filled once the window's constructor has returned and before showDesign runs, so
// code called from there can already use the member. byReference finds the window only after its
// name is entered below.
template <class W>
W* WindowSet::create(W*& slot, const char* referenceName, Application& app) {
    auto window = std::make_unique<W>(app);
    slot = window.get();
    window->nameControlsForScreenReaders();
    // Made after the design was changed, opened or replaced, it shows the design as it is.
    window->showDesign();
    // order_ and names_ must grow together: byReference finds a name at position i and returns the
    // window at the same position. The name is kept as a pointer and not copied, so it has to
    // outlive the set, as a string literal does.
    order_.push_back(window.get());
    names_.push_back(referenceName);
    owned_.push_back(std::move(window));
    return slot;
}

// Enters nothing in order_ or names_, so all() leaves such a window out and byReference needs a
// test of its own for it. The member stays null until the caller assigns the result.
template <class W>
W* WindowSet::createApart(Application& app) {
    auto window = std::make_unique<W>(app);
    window->nameControlsForScreenReaders();
    window->showDesign();
    // Taken before the move, which leaves the unique_ptr empty.
    W* made = window.get();
    owned_.push_back(std::move(window));
    return made;
}

// The schematic is made first and at once; the rest when asked for.
WindowSet::WindowSet(Application& app) {
    create(Form1, "Form1", app);
}

bool WindowSet::createNext(Application& app) {
    using Creation = void (*)(WindowSet&, Application&);
    // Lambdas without captures convert to plain function pointers, and being written inside a
    // member function they may call the private create.
    static constexpr Creation kOrder[] = {
        [](WindowSet& s, Application& a) { s.create(s.Form9, "Form9", a); },
    };
    // next_ advances only after the creation is finished, so a nested call would make the same
    // window again; it gets false instead. False therefore means either that nothing is left or
    // that a creation is under way.
    if (complete_ || creating_) return false;
    // A window's creation handler may look others up; those not yet created are not there.
    creating_ = true;
    kOrder[next_](*this, app);
    creating_ = false;
    ++next_;
    // With the single entry in kOrder, the first call moves next_ from 0 to 1, which equals the
    // table's size, so the set is complete and the call returns false.
    complete_ = next_ == std::size(kOrder);
    return !complete_;
}

// The work is done in the loop's condition. Called while createNext is creating a window, it ends
// at once and creates nothing.
void WindowSet::createRest(Application& app) {
    while (createNext(app)) {
    }
}

// Every window but the schematic shows nothing but the state and the model, which go on
// without it: each is made the first time something asks for it, in the order the table gives
// when all are asked for at once.
std::span<const WindowSet::OnDemand> WindowSet::onDemand() {
    // Static, so the span returned below stays valid after the call. An entry's name must match
    // the one passed to create, or, for the windows made apart, one tested in byReference;
    // otherwise makeOnDemand would create the window and still return nullptr.
    static const OnDemand kOnDemand[] = {
        {"Form3", [](WindowSet& s, Application& a) { s.create(s.Form3, "Form3", a); }},
        {"Form4", [](WindowSet& s, Application& a) { s.create(s.Form4, "Form4", a); }},
        {"Form5", [](WindowSet& s, Application& a) { s.create(s.Form5, "Form5", a); }},
        {"Form6", [](WindowSet& s, Application& a) { s.create(s.Form6, "Form6", a); }},
        {"Form12", [](WindowSet& s, Application& a) { s.create(s.Form12, "Form12", a); }},
        {"Form13", [](WindowSet& s, Application& a) { s.create(s.Form13, "Form13", a); }},
        {"Form14", [](WindowSet& s, Application& a) { s.create(s.Form14, "Form14", a); }},
        {"Form15", [](WindowSet& s, Application& a) { s.create(s.Form15, "Form15", a); }},
        {"Ln1", [](WindowSet& s, Application& a) { s.create(s.Ln1, "Ln1", a); }},
        {"Ln2", [](WindowSet& s, Application& a) { s.create(s.Ln2, "Ln2", a); }},
        {"Pr4i5", [](WindowSet& s, Application& a) { s.create(s.Pr4i5, "Pr4i5", a); }},
        {"Pr6i7", [](WindowSet& s, Application& a) { s.create(s.Pr6i7, "Pr6i7", a); }},
        {"Pr8i9", [](WindowSet& s, Application& a) { s.create(s.Pr8i9, "Pr8i9", a); }},
        {"Pr10", [](WindowSet& s, Application& a) { s.create(s.Pr10, "Pr10", a); }},
        {"Ln3", [](WindowSet& s, Application& a) { s.create(s.Ln3, "Ln3", a); }},
        {"Pr18i19", [](WindowSet& s, Application& a) { s.create(s.Pr18i19, "Pr18i19", a); }},
        {"Pr20i21", [](WindowSet& s, Application& a) { s.create(s.Pr20i21, "Pr20i21", a); }},
        {"Form7", [](WindowSet& s, Application& a) { s.create(s.Form7, "Form7", a); }},
        {"Form8", [](WindowSet& s, Application& a) { s.create(s.Form8, "Form8", a); }},
        // The analysis, the lab task's "ЗАДАНИЕ" and "РАСЧЁТ" are none of the fixed set: they
        // keep no place in its order.
        {"Analysis",
         [](WindowSet& s, Application& a) { s.Analysis = s.createApart<AnalysisWindow>(a); }},
        {"Task", [](WindowSet& s, Application& a) { s.Task = s.createApart<TaskWindow>(a); }},
        {"Calculation",
         [](WindowSet& s, Application& a) { s.Calculation = s.createApart<CalculationWindow>(a); }},
        {"Form2", [](WindowSet& s, Application& a) { s.create(s.Form2, "Form2", a); }},
        {"Form11", [](WindowSet& s, Application& a) { s.create(s.Form11, "Form11", a); }},
        {"Form16", [](WindowSet& s, Application& a) { s.create(s.Form16, "Form16", a); }},
        {"jch4", [](WindowSet& s, Application& a) { s.create(s.jch4, "jch4", a); }},
        {"jch6", [](WindowSet& s, Application& a) { s.create(s.jch6, "jch6", a); }},
        {"jch5", [](WindowSet& s, Application& a) { s.create(s.jch5, "jch5", a); }},
        {"jch7", [](WindowSet& s, Application& a) { s.create(s.jch7, "jch7", a); }},
        {"jch1", [](WindowSet& s, Application& a) { s.create(s.jch1, "jch1", a); }},
        {"jch2", [](WindowSet& s, Application& a) { s.create(s.jch2, "jch2", a); }},
        {"jch3", [](WindowSet& s, Application& a) { s.create(s.jch3, "jch3", a); }},
        {"jch8", [](WindowSet& s, Application& a) { s.create(s.jch8, "jch8", a); }},
        {"JchSex", [](WindowSet& s, Application& a) { s.create(s.JchSex, "JchSex", a); }},
        {"jchGar", [](WindowSet& s, Application& a) { s.create(s.jchGar, "jchGar", a); }},
        {"jchTep", [](WindowSet& s, Application& a) { s.create(s.jchTep, "jchTep", a); }},
        {"jch9", [](WindowSet& s, Application& a) { s.create(s.jch9, "jch9", a); }},
        {"jch10", [](WindowSet& s, Application& a) { s.create(s.jch10, "jch10", a); }},
        {"JchPti", [](WindowSet& s, Application& a) { s.create(s.JchPti, "JchPti", a); }},
        {"jchHor", [](WindowSet& s, Application& a) { s.create(s.jchHor, "jchHor", a); }},
    };
    return kOnDemand;
}

// Returns the existing window if there is one, so asking twice for "Task" creates it once. Form9
// is not in the table: before createNext has made it the answer is nullptr, as it is for an
// unknown name.
FormWindow* WindowSet::makeOnDemand(std::string_view referenceName, Application& app) {
    if (FormWindow* made = byReference(referenceName)) return made;
    for (const OnDemand& d : onDemand()) {
        if (referenceName != d.name) continue;
        d.create(*this, app);
        // The table's functions return nothing, so the new window is fetched by name.
        return byReference(referenceName);
    }
    return nullptr;
}

// Windows already made are left as they are; the missing ones follow in table order.
void WindowSet::makeEveryOnDemand(Application& app) {
    for (const OnDemand& d : onDemand()) makeOnDemand(d.name, app);
}

// The order in which a vector destroys its elements is not something to rely on, so they are
// popped one at a time, the last added first.
WindowSet::~WindowSet() {
    // Later windows may refer to earlier ones while they go: destroy in reverse order.
    while (!owned_.empty()) owned_.pop_back();
}

FormWindow* WindowSet::byReference(std::string_view referenceName) const {
    // These three have no entry in names_; their members are null until the window is made, which
    // makeOnDemand reads as "not made yet".
    if (referenceName == "Analysis") return Analysis;
    if (referenceName == "Task") return Task;
    if (referenceName == "Calculation") return Calculation;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (referenceName == names_[i]) return order_[i];
    }
    return nullptr;
}

}  // namespace zaryanka
