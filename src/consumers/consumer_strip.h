// The schematic strip of a consumer window: the switchgear cells that feed its line, drawn
// as fixed shapes, and the captions beside them, most of which open a window. Plain data, so
// that what is drawn and what a caption opens can be checked without a display.
#pragma once

#include <vector>

#include "common/shapes.h"

namespace zaryanka {

// A caption of the strip. opens is the reference name of the window a click shows
// non-modally ("jch4", "Pr4i5", "JchSex"), or nullptr for a caption that only names a thing.
// The fuse captions open their window without the hand cursor.
struct StripLabel {
    const char* name;
    const char* caption;
    int x, y;
    const char* opens = nullptr;
    bool handCursor = true;
};

// Workshop, garage, greenhouse complex: cells 4 and 5 feeding line 1 with its three drops
// (x = 31, 71, 111 on the left); the consumer's own drop (0, 1 or 2) carries its input switch.
drawing::Shapes lineOneStrip(int consumerDrop);

// Poultry house, livestock complex: cells 9 and 10 feeding line 3 with two drops.
drawing::Shapes lineThreeStrip(int consumerDrop);

// Residential sector: cell 6 (f=const, through В-И2) above cell 7 (f=var) on the right.
drawing::Shapes lineTwoStrip();

}  // namespace zaryanka
