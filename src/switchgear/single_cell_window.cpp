#include "switchgear/single_cell_window.h"
#include "common/dialogs.h"
#include "common/window_host.h"
#include "plant/project_state.h"

namespace zaryanka {

SingleCellWindow::SingleCellWindow(const FormDescription& description, WindowHost& app,
                                   CellState& block)
    : FormWindow(description, app), block_(block) {}

// The turbine cells mark themselves as shown; their own power rule runs while they are.
void SingleCellWindow::formShow() {
    if (&block_ == &state().Unit20State || &block_ == &state().Unit21State)
        block_.recalcPending = 2;
}

void SingleCellWindow::formClose() {
    block_.recalcPending = 1;
}

Tjch1::Tjch1(WindowHost& app)
    : SingleCellWindow({"Tjch1", "Unit20", "Ячейка №1", 422, 514, FrameKind::Tool}, app,
                       app.state().Unit20State) {}

Tjch2::Tjch2(WindowHost& app)
    : SingleCellWindow({"Tjch2", "Unit21", "Ячейка №2", 422, 514, FrameKind::Tool}, app,
                       app.state().Unit21State) {}

Tjch3::Tjch3(WindowHost& app)
    : SingleCellWindow({"Tjch3", "Unit22", "Ячейка №3", 422, 514, FrameKind::Tool}, app,
                       app.state().Unit22State) {}

Tjch7::Tjch7(WindowHost& app)
    : SingleCellWindow({"Tjch7", "Unit19", "Ячейка №7", 422, 514, FrameKind::Tool}, app,
                       app.state().Unit19State) {}

Tjch8::Tjch8(WindowHost& app)
    : SingleCellWindow({"Tjch8", "Unit23", "Ячейка №8", 422, 514, FrameKind::Tool}, app,
                       app.state().Unit23State) {}

}  // namespace zaryanka
