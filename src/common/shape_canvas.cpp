#include "common/shape_canvas.h"

#include <QPainter>
#include <QPolygon>

#include "common/ui_helpers.h"

namespace zaryanka {

namespace {

QRect boxOf(const drawing::Shape& s) {
    // The second corner is exclusive, as for every filled rectangle of the drawings.
    const drawing::Point a = s.points[0], b = s.points[1];
    return QRect(QPoint(a.x, a.y), QPoint(b.x - 1, b.y - 1));
}

QPolygon polygonOf(const drawing::Shape& s) {
    QPolygon p;
    for (const drawing::Point& pt : s.points) p << QPoint(pt.x, pt.y);
    return p;
}

}  // namespace

void paintShapes(QPainter& painter, std::span<const drawing::Shape> shapes) {
    using drawing::ShapeKind;
    for (const drawing::Shape& s : shapes) {
        if (s.points.empty()) continue;
        if (s.penWidth > 0) {
            QPen pen(toQColor(s.pen));
            pen.setWidth(s.penWidth);
            painter.setPen(pen);
        } else {
            painter.setPen(Qt::NoPen);
        }
        switch (s.brush) {
            case drawing::Brush::None:
                painter.setBrush(Qt::NoBrush);
                break;
            case drawing::Brush::Solid:
                painter.setBrush(toQColor(s.fill));
                break;
            case drawing::Brush::Hatched:
                painter.setBrush(QBrush(toQColor(s.fill), Qt::DiagCrossPattern));
                break;
        }
        switch (s.kind) {
            case ShapeKind::Rectangle:
                if (s.points.size() >= 2) painter.drawRect(boxOf(s));
                break;
            case ShapeKind::Ellipse:
                if (s.points.size() >= 2) painter.drawEllipse(boxOf(s));
                break;
            case ShapeKind::Line:
                if (s.points.size() >= 2) {
                    painter.drawLine(s.points[0].x, s.points[0].y, s.points[1].x, s.points[1].y);
                }
                break;
            case ShapeKind::Polyline:
                painter.drawPolyline(polygonOf(s));
                break;
            case ShapeKind::Polygon:
                painter.drawPolygon(polygonOf(s));
                break;
            case ShapeKind::Text: {
                QFont font = painter.font();
                font.setPixelSize(s.textPixelSize);
                painter.setFont(font);
                painter.setPen(toQColor(s.pen));
                painter.drawText(QPoint(s.points[0].x, s.points[0].y + s.textPixelSize),
                                 QString::fromStdString(s.text));
                break;
            }
        }
    }
}

ShapeCanvas::ShapeCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeCanvas::setShapes(drawing::Shapes shapes) {
    if (shapes == shapes_) return;
    shapes_ = std::move(shapes);
    update();
}

void ShapeCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintShapes(painter, shapes_);
}

}  // namespace zaryanka
