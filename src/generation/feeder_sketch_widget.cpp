/*
 * Paints a feeder sketch from a shared list of shapes onto a canvas behind the window's controls,
 * redrawing the list in full on a paint event.
 */
#include "generation/feeder_sketch_widget.h"

#include <QPainter>

#include "common/ui_helpers.h"

namespace zaryanka {

namespace {
QColor fillColour(SketchFill fill) {
    switch (fill) {
        case SketchFill::Yellow:
            return colours::yellow;
        case SketchFill::Fuchsia:
            return colours::fuchsia;
        case SketchFill::White:
            break;
    }
    return colours::white;
}
}  // namespace

// Only a reference to the list is kept, so the list must outlive the widget; the sketch functions
// qualify, as they return function-local statics. The window must already have its size, which is
// copied once.
FeederSketchWidget::FeederSketchWidget(const std::vector<SketchShape>& shapes, QWidget* window)
    : QWidget(window), shapes_(shapes) {
    setObjectName(QStringLiteral("feederSketch"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, window->width(), window->height());
    lower();
}

void FeederSketchWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Order matters because shapes are filled: the generator's outer ring comes before the inner
    // one, which it would otherwise cover.
    for (const SketchShape& shape : shapes_) {
        painter.setPen(QPen(colours::black, shape.penWidth));
        painter.setBrush(fillColour(shape.fill));
        // The corners' right and bottom edges are exclusive: the outline covers x1 … x2 − 1.
        const QRect box(shape.x1, shape.y1, shape.x2 - shape.x1 - 1, shape.y2 - shape.y1 - 1);
        switch (shape.kind) {
            case SketchShapeKind::Line:
                // A line uses both end points as given, without the box's minus 1.
                painter.drawLine(shape.x1, shape.y1, shape.x2, shape.y2);
                break;
            case SketchShapeKind::Rectangle:
                painter.drawRect(box);
                break;
            case SketchShapeKind::Ellipse:
                painter.drawEllipse(box);
                break;
        }
    }
}

}  // namespace zaryanka
