/*
 * Hands the base class a fixed description whose height, 4, randomRange() returns.
 */
#include "schematic/hidden_window.h"

#include "common/window_host.h"

namespace zaryanka {

TForm9::TForm9(WindowHost& app)
    : FormWindow({"TForm9", "Unit9", "Form9", 244, 4, FrameKind::NeverShown}, app) {}

}  // namespace zaryanka
