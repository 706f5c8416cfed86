#include "switchgear/input_cell_window.h"

namespace zaryanka {

InputCellWindow::InputCellWindow(const FormSpec& spec, Application& app) : FormWindow(spec, app) {}

TJchSex::TJchSex(Application& app)
    : InputCellWindow({"TJchSex", "sexjch", "Ячейка ввода в цеху", 732, 441, FrameKind::Tool}, app) {}

TjchGar::TjchGar(Application& app)
    : InputCellWindow({"TjchGar", "garjch", "Ячейка ввода в гараже", 732, 441, FrameKind::Tool}, app) {}

TjchTep::TjchTep(Application& app)
    : InputCellWindow({"TjchTep", "tepjch", "Ячейка ввода в тепличный комплекс", 732, 441, FrameKind::Tool}, app) {}

TJchPti::TJchPti(Application& app)
    : InputCellWindow({"TJchPti", "Ptijch", "Ячейка ввода в птичнике", 732, 441, FrameKind::Tool}, app) {}

TjchHor::TjchHor(Application& app)
    : InputCellWindow({"TjchHor", "Horjch", "Ячейка ввода в животноводческом комплексе", 732, 441, FrameKind::Tool}, app) {}

}  // namespace zaryanka
