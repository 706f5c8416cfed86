#include "switchgear/dual_cell_window.h"
#include "common/dialogs.h"
#include "common/window_host.h"
#include "plant/project_state.h"

namespace zaryanka {

DualCellWindow::DualCellWindow(const FormDescription& description, WindowHost& app,
                               DualCellState& block)
    : FormWindow(description, app), block_(block) {}

void DualCellWindow::formClose() {
    block_.recalcPending = 1;
}

Tjch4::Tjch4(WindowHost& app)
    : DualCellWindow({"Tjch4", "Unit10", "Ячейка №4", 603, 515, FrameKind::Tool}, app,
                     app.state().Unit10State) {}

Tjch5::Tjch5(WindowHost& app)
    : DualCellWindow({"Tjch5", "Unit17", "Ячейка №5", 603, 515, FrameKind::Tool}, app,
                     app.state().Unit17State) {}

Tjch6::Tjch6(WindowHost& app)
    : DualCellWindow({"Tjch6", "Unit18", "Ячейка №6", 603, 515, FrameKind::Tool}, app,
                     app.state().Unit18State) {}

Tjch9::Tjch9(WindowHost& app)
    : DualCellWindow({"Tjch9", "Jcheika9", "Ячейка №9", 603, 515, FrameKind::Tool}, app,
                     app.state().Jcheika9State) {}

Tjch10::Tjch10(WindowHost& app)
    : DualCellWindow({"Tjch10", "Jcheika10", "Ячейка №10", 603, 515, FrameKind::Tool}, app,
                     app.state().Jcheika10State) {}

}  // namespace zaryanka
