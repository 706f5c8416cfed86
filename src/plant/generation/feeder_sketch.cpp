#include "plant/generation/feeder_sketch.h"

namespace zaryanka {

using drawing::ellipse;
using drawing::line;
using drawing::rectangle;

const drawing::Shapes& turbineFeederSketch() {
    static const drawing::Shapes shapes{
        rectangle(580, 124, 660, 136, palette::yellow),  // the 0.4 kV wind bus
        // the wind wheel's two blades, the shaft, the gearbox and the generator
        ellipse(600, 17, 618, 23), ellipse(618, 17, 636, 23), line(618, 21, 618, 27),
        rectangle(613, 27, 623, 37), line(613, 27, 623, 37), line(613, 36, 623, 27),
        line(618, 37, 618, 40), ellipse(611, 40, 625, 54), ellipse(613, 42, 623, 52),
        // knife switch P1
        line(618, 54, 618, 58), line(624, 58, 618, 68, 2), line(618, 68, 618, 74),
        // fuse ПП1
        rectangle(614, 74, 623, 92),
        // starter КМ1, down to the bus
        line(618, 74, 618, 98), line(624, 98, 618, 108, 2), line(618, 108, 618, 127),
        ellipse(615, 127, 621, 133),  // connection dot on the bus
    };
    return shapes;
}

const drawing::Shapes& dieselFeederSketch() {
    static const drawing::Shapes shapes{
        rectangle(600, 20, 680, 32, palette::fuchsia),  // the diesel bus
        ellipse(637, 23, 643, 29),                      // connection dot on the bus
        // knife switch P3
        line(640, 29, 640, 50),
        line(646, 50, 640, 60, 2),
        line(640, 60, 640, 70),
        // fuse ПП3
        rectangle(636, 70, 645, 88),
        // starter КМ3
        line(640, 70, 640, 105),
        line(646, 105, 640, 115, 2),
        line(640, 115, 640, 125),
        // generator and its diesel
        ellipse(633, 125, 647, 139),
        ellipse(635, 127, 645, 137),
        line(640, 139, 640, 151),
        rectangle(634, 151, 646, 171),
    };
    return shapes;
}

}  // namespace zaryanka
