#include "switchgear/single_cell_window.h"

namespace zaryanka {

SingleCellWindow::SingleCellWindow(const FormSpec& spec, Application& app) : FormWindow(spec, app) {}

Tjch1::Tjch1(Application& app)
    : SingleCellWindow({"Tjch1", "Unit20", "Ячейка №1", 422, 514, FrameKind::Tool}, app) {}

Tjch2::Tjch2(Application& app)
    : SingleCellWindow({"Tjch2", "Unit21", "Ячейка №2", 422, 514, FrameKind::Tool}, app) {}

Tjch3::Tjch3(Application& app)
    : SingleCellWindow({"Tjch3", "Unit22", "Ячейка №3", 422, 514, FrameKind::Tool}, app) {}

Tjch7::Tjch7(Application& app)
    : SingleCellWindow({"Tjch7", "Unit19", "Ячейка №7", 422, 514, FrameKind::Tool}, app) {}

Tjch8::Tjch8(Application& app)
    : SingleCellWindow({"Tjch8", "Unit23", "Ячейка №8", 422, 514, FrameKind::Tool}, app) {}

}  // namespace zaryanka
