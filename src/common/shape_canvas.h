// The one painter of the drawing vocabulary, and a widget that shows a list of shapes.
#pragma once

#include <QWidget>

#include <span>

#include "common/shapes.h"

class QPainter;

namespace zaryanka {

// Paints the shapes in order.
void paintShapes(QPainter& painter, std::span<const drawing::Shape> shapes);

// A transparent widget that paints its shapes; mouse presses pass to its parent.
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

}  // namespace zaryanka
