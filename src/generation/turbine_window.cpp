#include "generation/turbine_window.h"

namespace zaryanka {

TurbineWindow::TurbineWindow(const FormSpec& spec, Application& app) : FormWindow(spec, app) {}

TForm12::TForm12(Application& app)
    : TurbineWindow({"TForm12", "Unit12", "ВЭУ  1", 692, 474, FrameKind::Fixed}, app) {}

TForm13::TForm13(Application& app)
    : TurbineWindow({"TForm13", "Unit13", "ВЭУ  2", 692, 474, FrameKind::Fixed}, app) {}

}  // namespace zaryanka
