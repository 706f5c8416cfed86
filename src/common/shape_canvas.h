// The one painter of the drawing vocabulary, and a widget that shows a list of shapes.
#pragma once

#include <QRegion>
#include <QWidget>

#include <optional>

#include <span>

#include "common/shapes.h"

class QPainter;
class QRect;

namespace zaryanka {

// Paints the shapes in order.
void paintShapes(QPainter& painter, std::span<const drawing::Shape> shapes);
// The same, skipping the shapes that lie outside clip: a small repaint (a rotor tick) need not
// walk the whole plan through the painter.
void paintShapes(QPainter& painter, std::span<const drawing::Shape> shapes, const QRect& clip);

// The part of a surface whose pixels can differ between painting one list of shapes and
// painting the other, each in order over the same background: the bounds of every shape that
// is not the same at its place in both lists. Nothing when the lists are the same; the whole
// of everything (an empty optional) when a changed shape has no known bounds (text).
std::optional<QRegion> changedArea(std::span<const drawing::Shape> before,
                                   std::span<const drawing::Shape> after);

// A transparent widget that paints its shapes; mouse presses pass to its parent. A new list
// repaints only where it differs from the old one.
class ShapeCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ShapeCanvas(QWidget* parent = nullptr);
    void setShapes(drawing::Shapes shapes);
    const drawing::Shapes& shapes() const { return shapes_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    drawing::Shapes shapes_;
};

// A canvas over the whole client area of window, under its controls, showing shapes (the
// strips and sketches the windows' captions sit on).
ShapeCanvas* placeBackdrop(QWidget* window, const char* objectName, drawing::Shapes shapes);

}  // namespace zaryanka
