// What the plan and the distribution device diagram show for the same fact, decided once.
#pragma once

#include <optional>
#include <string>

#include "common/palette.h"
#include "plant/project_state.h"

namespace zaryanka {

// Colour of a group fed in this mode; Unset (before any run) shows as not fed.
Rgb feedColour(FeedMode mode);

// A line's mark, or nothing when the line is in order.
std::optional<std::string> lineMarkText(LineMark mark);

}  // namespace zaryanka
