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

struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    std::vector<Point> points;
    Rgb pen = palette::black;
    int penWidth = 1;  // 0: no outline
    Brush brush = Brush::Solid;
    Rgb fill = palette::white;
    std::string text;  // Text shapes
    int textPixelSize = 13;

    bool operator==(const Shape&) const = default;
};

using Shapes = std::vector<Shape>;

// Builders for the usual cases.
inline Shape rectangle(int left, int top, int right, int bottom, Rgb fill = palette::white,
                       Rgb pen = palette::black, int penWidth = 1) {
    return {ShapeKind::Rectangle,
            {{left, top}, {right, bottom}},
            pen,
            penWidth,
            Brush::Solid,
            fill,
            {},
            13};
}
inline Shape outlineRectangle(int left, int top, int right, int bottom, Rgb pen = palette::black,
                              int penWidth = 1) {
    return {ShapeKind::Rectangle,
            {{left, top}, {right, bottom}},
            pen,
            penWidth,
            Brush::None,
            palette::white,
            {},
            13};
}
inline Shape ellipse(int left, int top, int right, int bottom, Rgb fill = palette::white,
                     Rgb pen = palette::black, int penWidth = 1) {
    return {ShapeKind::Ellipse,
            {{left, top}, {right, bottom}},
            pen,
            penWidth,
            Brush::Solid,
            fill,
            {},
            13};
}
inline Shape line(int x1, int y1, int x2, int y2, int penWidth = 1, Rgb pen = palette::black) {
    return {ShapeKind::Line, {{x1, y1}, {x2, y2}}, pen, penWidth,
            Brush::None,     palette::white,       {},  13};
}
inline Shape polyline(std::vector<Point> points, int penWidth = 1, Rgb pen = palette::black) {
    return {ShapeKind::Polyline, std::move(points), pen, penWidth,
            Brush::None,         palette::white,    {},  13};
}
inline Shape polygon(std::vector<Point> points, Rgb fill, Rgb pen = palette::black,
                     int penWidth = 1) {
    return {ShapeKind::Polygon, std::move(points), pen, penWidth, Brush::Solid, fill, {}, 13};
}
inline Shape text(int x, int y, std::string caption, Rgb colour = palette::black,
                  int pixelSize = 13) {
    return {ShapeKind::Text, {{x, y}},           colour,   1, Brush::None,
            palette::white,  std::move(caption), pixelSize};
}

}  // namespace zaryanka::drawing
