// The switchgear symbols of the single-line diagrams, as shapes for a position and a state:
// the distribution device diagram and the cell drawings build their pictures from these, so
// a knife switch, a fuse or a starter looks the same wherever it is drawn. Coordinates are
// client pixels; rectangles are left, top - right, bottom with the second corner exclusive.
#pragma once

#include "common/shapes.h"

namespace zaryanka::symbols {

// A knife switch whose upper contact is at (x, y): closed, a vertical segment of pen width 3
// down to y + 10; open, a slanted segment of pen width 2 from (x + 6, y) to (x, y + 10).
drawing::Shapes knifeSwitch(int x, int y, bool closed);

// A magnetic starter's contact in the same two forms as a knife switch.
drawing::Shapes starter(int x, int y, bool on);

// A fuse set on a vertical feeder at x: its box from x - 4 to x + 5 between top and bottom,
// filled, with the feeder's line drawn through it.
drawing::Shapes fuse(int x, int top, int bottom, Rgb fill);

// A bus bar: a filled rectangle.
drawing::Shapes bus(int left, int top, int right, int bottom, Rgb fill);

// A tap on a bus whose top edge is at busTop: a 6 x 6 circle at x - 3, busTop + 3 and a
// line of pen width 1 from it down to downTo.
drawing::Shapes tap(int x, int busTop, int downTo, Rgb fill = palette::white);

// A converter: a 16 x 16 box with its left edge at x - 8 and the given top, and a diagonal
// from its lower left to its upper right corner.
drawing::Shapes converter(int x, int top, Rgb fill);

// A rectifier-inverter (В-И): two converters on one feeder, the rectifier above the inverter.
drawing::Shapes rectifierInverter(int x, int upperTop, int lowerTop, Rgb upperFill, Rgb lowerFill);

// A generator: two concentric circles, the outer 14 px across with its top at top.
drawing::Shapes generator(int x, int top, Rgb fill);

// An outgoing arrow whose tip is at (x, tipY): two short strokes to (x - 2, tipY - 10) and
// (x + 3, tipY - 10).
drawing::Shapes arrow(int x, int tipY);

}  // namespace zaryanka::symbols
