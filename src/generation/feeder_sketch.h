// The small feeder sketches of the generator windows: the generator or the bus, the knife
// switch, the fuse and the starter of its switchgear cell, as a list of shapes in the
// window's client pixels. The window paints them; tests read the colours back.
#pragma once

#include <vector>

namespace zaryanka {

enum class SketchShapeKind { Line, Rectangle, Ellipse };
enum class SketchFill { White, Yellow, Fuchsia };

// Rectangles and ellipses are given by two corners, the right and bottom ones exclusive;
// a line runs from the first point to the second.
struct SketchShape {
    SketchShapeKind kind;
    int x1, y1, x2, y2;
    SketchFill fill = SketchFill::White;
    int penWidth = 1;
};

// The feeder of a wind turbine: generator, knife switch, fuse and starter down to the
// 0.4 kV wind bus.
const std::vector<SketchShape>& turbineFeederSketch();
// The feeder of the diesel set: from the diesel bus down through the knife switch, the fuse
// and the starter to the generator.
const std::vector<SketchShape>& dieselFeederSketch();

}  // namespace zaryanka
