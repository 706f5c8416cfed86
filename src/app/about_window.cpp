#include "app/about_window.h"

#include "app/application.h"

namespace zaryanka {

TForm16::TForm16(Application& app)
    : FormWindow({"TForm16", "about", "About", 400, 299, FrameKind::Fixed}, app) {}

void TForm16::formClose() { state().aboutState.recalcPending = 1; }

}  // namespace zaryanka
