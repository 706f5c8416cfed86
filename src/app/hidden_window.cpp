/*
 * Passes a fixed description of TForm9 to the FormWindow base.
 */
#include "app/hidden_window.h"

#include "app/application.h"

namespace zaryanka {

TForm9::TForm9(Application& app)
    : FormWindow({"TForm9", "Unit9", "Form9", 244, 4, FrameKind::NeverShown}, app) {}

}  // namespace zaryanka
