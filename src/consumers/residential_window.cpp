#include "consumers/residential_window.h"

namespace zaryanka {

ResidentialWindow::ResidentialWindow(const FormSpec& spec, Application& app) : FormWindow(spec, app) {}

TForm3::TForm3(Application& app)
    : ResidentialWindow({"TForm3", "Unit3", "ЖИЛОЙ СЕКТОР", 732, 514, FrameKind::Tool}, app) {}

}  // namespace zaryanka
