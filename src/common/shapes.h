// The one drawing vocabulary of the program: plans, strips, sketches, the distribution device
// diagram and the cells' drawings are lists of these shapes, decided in logic and painted by
// one widget (shape_canvas.h). Coordinates are client pixels.
#pragma once

#include <string>
#include <vector>

#include "common/palette.h"

namespace zaryanka::drawing {

struct Point {
    int x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

enum class ShapeKind {
    Rectangle,  // points[0] top-left, points[1] bottom-right (exclusive)
    Ellipse,    // in the box of the two corners, as a rectangle
    Line,       // from points[0] to points[1], square cap
    Polyline,   // open line through the points, round caps and joins
    Polygon,    // closed, filled
    Text,       // text with its top-left corner at points[0]
};

enum class Brush {
    None,     // outline only
    Solid,    // filled with fill
    Hatched,  // diagonal cross hatch in fill
};

// The text size of the plans' captions, unless a shape says otherwise.
inline constexpr int kTextPixelSize = 13;

struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    std::vector<Point> points{};
    Rgb pen = palette::black;
    int penWidth = 1;  // 0: no outline
    Brush brush = Brush::Solid;
    Rgb fill = palette::white;
    std::string text{};  // Text shapes
    int textPixelSize = kTextPixelSize;

    bool operator==(const Shape&) const = default;
};

using Shapes = std::vector<Shape>;

// Builders for the usual cases; what they leave out keeps the defaults above.
inline Shape rectangle(int left, int top, int right, int bottom, Rgb fill = palette::white,
                       Rgb pen = palette::black, int penWidth = 1) {
    return {.kind = ShapeKind::Rectangle,
            .points = {{left, top}, {right, bottom}},
            .pen = pen,
            .penWidth = penWidth,
            .fill = fill};
}
inline Shape ellipse(int left, int top, int right, int bottom, Rgb fill = palette::white,
                     Rgb pen = palette::black, int penWidth = 1) {
    return {.kind = ShapeKind::Ellipse,
            .points = {{left, top}, {right, bottom}},
            .pen = pen,
            .penWidth = penWidth,
            .fill = fill};
}
inline Shape line(int x1, int y1, int x2, int y2, int penWidth = 1, Rgb pen = palette::black) {
    return {.kind = ShapeKind::Line,
            .points = {{x1, y1}, {x2, y2}},
            .pen = pen,
            .penWidth = penWidth,
            .brush = Brush::None};
}
inline Shape polyline(std::vector<Point> points, int penWidth = 1, Rgb pen = palette::black) {
    return {.kind = ShapeKind::Polyline,
            .points = std::move(points),
            .pen = pen,
            .penWidth = penWidth,
            .brush = Brush::None};
}
inline Shape polygon(std::vector<Point> points, Rgb fill, Rgb pen = palette::black,
                     int penWidth = 1) {
    return {.kind = ShapeKind::Polygon,
            .points = std::move(points),
            .pen = pen,
            .penWidth = penWidth,
            .fill = fill};
}
inline Shape text(int x, int y, std::string caption, Rgb colour = palette::black,
                  int pixelSize = kTextPixelSize) {
    return {.kind = ShapeKind::Text,
            .points = {{x, y}},
            .pen = colour,
            .brush = Brush::None,
            .text = std::move(caption),
            .textPixelSize = pixelSize};
}

}  // namespace zaryanka::drawing
