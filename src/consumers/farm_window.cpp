#include "consumers/farm_window.h"

namespace zaryanka {

FarmWindow::FarmWindow(const FormSpec& spec, Application& app) : FormWindow(spec, app) {}

TForm7::TForm7(Application& app)
    : FarmWindow({"TForm7", "Unit7", "ПТИЧНИК.", 740, 541, FrameKind::Sizeable}, app) {}

TForm8::TForm8(Application& app)
    : FarmWindow({"TForm8", "Unit8", "ЖИВОТНОВОДЧЕСКИЙ КОМПЛЕКС.", 740, 541, FrameKind::Sizeable}, app) {}

}  // namespace zaryanka
