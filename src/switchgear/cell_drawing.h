// The cubicle drawings of the switchgear cells and input cells as shapes: the meters, the
// knife switch with its handle and fuses, the starter panel, and the drawings of each
// switching state over them. dx shifts a feeder to the right (230 for the second one).
#pragma once

#include "common/shapes.h"

namespace zaryanka::cell_drawing {

enum class Layout {
    Single,  // one feeder with its starter
    Dual,    // diesel and wind feeders, each with its starter
    Input,   // two input switches and four meters, no starters
};

// What does not change: meters, cubicles, fuses, starter panels.
drawing::Shapes staticPicture(Layout layout);
// A knife switch closed (handle up, red upper knob, blades in) or open.
void addKnifeSwitch(drawing::Shapes& shapes, int dx, bool closed);
// A starter closed (moving bar down on the fixed contacts) or open.
void addStarter(drawing::Shapes& shapes, int dx, bool closed);

// The system button-face colour the window background and the handle parts are drawn in.
inline constexpr Rgb kFace{240, 240, 240};

}  // namespace zaryanka::cell_drawing
