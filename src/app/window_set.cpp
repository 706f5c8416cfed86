#include "app/window_set.h"

#include "app/application.h"

#include "app/about_window.h"
#include "app/analysis_window.h"
#include "app/hidden_window.h"
#include "app/schematic_window.h"
#include "consumers/charging_window.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/industrial_window.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "switchgear/distribution_window.h"
#include "switchgear/dual_cell_window.h"
#include "switchgear/input_cell_window.h"
#include "switchgear/single_cell_window.h"

namespace zaryanka {

template <class W>
W* WindowSet::create(W*& slot, const char* referenceName, Application& app) {
    auto window = std::make_unique<W>(app);
    slot = window.get();
    order_.push_back(window.get());
    names_.push_back(referenceName);
    owned_.push_back(std::move(window));
    return slot;
}

// The creation order is fixed: it is also the order in which the creation handlers set their
// blocks' start values.
WindowSet::WindowSet(Application& app) {
    create(Form1, "Form1", app);
}

void WindowSet::createRest(Application& app) {
    if (complete_) return;
    complete_ = true;  // before the windows: their creation handlers may look others up
    create(Form2, "Form2", app);
    create(Form3, "Form3", app);
    create(Form4, "Form4", app);
    create(Form5, "Form5", app);
    create(Form6, "Form6", app);
    create(Form11, "Form11", app);
    create(Form12, "Form12", app);
    create(Form13, "Form13", app);
    create(Form14, "Form14", app);
    create(Form15, "Form15", app);
    create(Form16, "Form16", app);
    create(Form9, "Form9", app);
    create(jch4, "jch4", app);
    create(jch6, "jch6", app);
    create(jch5, "jch5", app);
    create(jch7, "jch7", app);
    create(jch1, "jch1", app);
    create(jch2, "jch2", app);
    create(jch3, "jch3", app);
    create(jch8, "jch8", app);
    create(JchSex, "JchSex", app);
    create(jchGar, "jchGar", app);
    create(jchTep, "jchTep", app);
    create(Ln1, "Ln1", app);
    create(Ln2, "Ln2", app);
    create(Pr4i5, "Pr4i5", app);
    create(Pr6i7, "Pr6i7", app);
    create(Pr8i9, "Pr8i9", app);
    create(Pr10, "Pr10", app);
    create(jch9, "jch9", app);
    create(jch10, "jch10", app);
    create(JchPti, "JchPti", app);
    create(jchHor, "jchHor", app);
    create(Ln3, "Ln3", app);
    create(Pr18i19, "Pr18i19", app);
    create(Pr20i21, "Pr20i21", app);
    create(Form7, "Form7", app);
    create(Form8, "Form8", app);
    auto analysis = std::make_unique<AnalysisWindow>(app);
    Analysis = analysis.get();
    owned_.push_back(std::move(analysis));
}

WindowSet::~WindowSet() {
    // Later windows may refer to earlier ones while they go: destroy in reverse order.
    while (!owned_.empty()) owned_.pop_back();
}

FormWindow* WindowSet::byReference(std::string_view referenceName) const {
    if (referenceName == "Analysis") return Analysis;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (referenceName == names_[i]) return order_[i];
    }
    return nullptr;
}

}  // namespace zaryanka
