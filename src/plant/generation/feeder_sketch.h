// The small feeder sketches of the generator windows: the generator or the bus, the knife
// switch, the fuse and the starter of its switchgear cell, as a list of shapes in the
// window's client pixels. The window paints them; tests read the colours back.
#pragma once

#include "common/shapes.h"

namespace zaryanka {

// The feeder of a wind turbine: generator, knife switch, fuse and starter down to the
// 0.4 kV wind bus.
const drawing::Shapes& turbineFeederSketch();
// The feeder of the diesel set: from the diesel bus down through the knife switch, the fuse
// and the starter to the generator.
const drawing::Shapes& dieselFeederSketch();

}  // namespace zaryanka
