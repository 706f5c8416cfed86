#include "switchgear/input_cell_window.h"
#include "common/dialogs.h"
#include "common/window_host.h"
#include "plant/project_state.h"

namespace zaryanka {

InputCellWindow::InputCellWindow(const FormDescription& description, WindowHost& app,
                                 InputCellState& block)
    : FormWindow(description, app), block_(block) {}

void InputCellWindow::formClose() {
    block_.recalcPending = 1;
}

TJchSex::TJchSex(WindowHost& app)
    : InputCellWindow({"TJchSex", "sexjch", "Ячейка ввода в цеху", 732, 441, FrameKind::Tool}, app,
                      app.state().sexjchState) {}

TjchGar::TjchGar(WindowHost& app)
    : InputCellWindow({"TjchGar", "garjch", "Ячейка ввода в гараже", 732, 441, FrameKind::Tool},
                      app, app.state().garjchState) {}

TjchTep::TjchTep(WindowHost& app)
    : InputCellWindow(
          {"TjchTep", "tepjch", "Ячейка ввода в тепличный комплекс", 732, 441, FrameKind::Tool},
          app, app.state().tepjchState) {}

TJchPti::TJchPti(WindowHost& app)
    : InputCellWindow({"TJchPti", "Ptijch", "Ячейка ввода в птичнике", 732, 441, FrameKind::Tool},
                      app, app.state().PtijchState) {}

TjchHor::TjchHor(WindowHost& app)
    : InputCellWindow({"TjchHor", "Horjch", "Ячейка ввода в животноводческом комплексе", 732, 441,
                       FrameKind::Tool},
                      app, app.state().HorjchState) {}

}  // namespace zaryanka
