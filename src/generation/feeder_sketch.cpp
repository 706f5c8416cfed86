#include "generation/feeder_sketch.h"

namespace zaryanka {

namespace {
using K = SketchShapeKind;
using F = SketchFill;
}  // namespace

const std::vector<SketchShape>& turbineFeederSketch() {
    static const std::vector<SketchShape> shapes{
        {K::Rectangle, 580, 124, 660, 136, F::Yellow},  // the 0.4 kV wind bus
        // the wind wheel's two blades, the shaft, the gearbox and the generator
        {K::Ellipse, 600, 17, 618, 23},
        {K::Ellipse, 618, 17, 636, 23},
        {K::Line, 618, 21, 618, 27},
        {K::Rectangle, 613, 27, 623, 37},
        {K::Line, 613, 27, 623, 37},
        {K::Line, 613, 36, 623, 27},
        {K::Line, 618, 37, 618, 40},
        {K::Ellipse, 611, 40, 625, 54},
        {K::Ellipse, 613, 42, 623, 52},
        // knife switch P1
        {K::Line, 618, 54, 618, 58},
        {K::Line, 624, 58, 618, 68, F::White, 2},
        {K::Line, 618, 68, 618, 74},
        // fuse ПП1
        {K::Rectangle, 614, 74, 623, 92},
        // starter КМ1, down to the bus
        {K::Line, 618, 74, 618, 98},
        {K::Line, 624, 98, 618, 108, F::White, 2},
        {K::Line, 618, 108, 618, 127},
        {K::Ellipse, 615, 127, 621, 133},  // connection dot on the bus
    };
    return shapes;
}

const std::vector<SketchShape>& dieselFeederSketch() {
    static const std::vector<SketchShape> shapes{
        {K::Rectangle, 600, 20, 680, 32, F::Fuchsia},  // the diesel bus
        {K::Ellipse, 637, 23, 643, 29},                // connection dot on the bus
        // knife switch P3
        {K::Line, 640, 29, 640, 50},
        {K::Line, 646, 50, 640, 60, F::White, 2},
        {K::Line, 640, 60, 640, 70},
        // fuse ПП3
        {K::Rectangle, 636, 70, 645, 88},
        // starter КМ3
        {K::Line, 640, 70, 640, 105},
        {K::Line, 646, 105, 640, 115, F::White, 2},
        {K::Line, 640, 115, 640, 125},
        // generator and its diesel
        {K::Ellipse, 633, 125, 647, 139},
        {K::Ellipse, 635, 127, 645, 137},
        {K::Line, 640, 139, 640, 151},
        {K::Rectangle, 634, 151, 646, 171},
    };
    return shapes;
}

}  // namespace zaryanka
