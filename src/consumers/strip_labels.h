// The captions of a consumer window's schematic strip (consumer_strip.h); the strip itself is
// a backdrop canvas under them (shape_canvas.h).
#pragma once

#include <vector>

#include "plant/consumers/consumer_strip.h"

namespace zaryanka {

class FormWindow;

// Places the strip's captions; a caption that names a window shows it non-modally on a click.
void placeStripLabels(FormWindow* window, const std::vector<StripLabel>& labels);

}  // namespace zaryanka
