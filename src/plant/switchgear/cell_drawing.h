// The cubicle drawings of the switchgear cells and input cells as shapes: the meters, the
// knife switch with its handle and fuses, the starter panel, and the drawings of each
// switching state over them. dx shifts a feeder to the right (230 for the second one).
#pragma once

#include <array>
#include <optional>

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

// The switching states a cell's picture shows: per feeder (the left one, then the one 230
// pixels to the right) its knife switch closed or open and its starter closed or open, or
// none where the cell has no such part.
struct SwitchingState {
    Layout layout = Layout::Single;
    std::array<std::optional<bool>, 2> knifeSwitchClosed;
    std::array<std::optional<bool>, 2> starterClosed;
    bool operator==(const SwitchingState&) const = default;
};
// The whole picture of a switching state: the static parts, the knife switches, the starters.
drawing::Shapes picture(const SwitchingState& state);

// The system button-face colour the window background and the handle parts are drawn in.
inline constexpr Rgb kFace{240, 240, 240};

}  // namespace zaryanka::cell_drawing
