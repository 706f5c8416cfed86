#include "consumers/industrial_window.h"

namespace zaryanka {

IndustrialWindow::IndustrialWindow(const FormSpec& spec, Application& app) : FormWindow(spec, app) {}

TForm2::TForm2(Application& app)
    : IndustrialWindow({"TForm2", "Unit2", "ПРОМЫШЛЕННЫЙ СЕКТОР", 732, 514, FrameKind::Fixed}, app) {}

}  // namespace zaryanka
