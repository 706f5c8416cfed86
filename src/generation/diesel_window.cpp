#include "generation/diesel_window.h"

namespace zaryanka {

DieselWindow::DieselWindow(const FormSpec& spec, Application& app) : FormWindow(spec, app) {}

TForm14::TForm14(Application& app)
    : DieselWindow({"TForm14", "Unit14", "ДЭГ", 692, 474, FrameKind::Fixed}, app) {}

}  // namespace zaryanka
