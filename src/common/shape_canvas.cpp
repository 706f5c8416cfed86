#include "common/shape_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <optional>

#include "common/ui_helpers.h"

namespace zaryanka {

namespace {

QRect boxOf(const drawing::Shape& s) {
    // The second corner is exclusive: a 1 px outline of QRect(x, y, w, h) covers x … x + w,
    // so the width handed to Qt is one less than the span of the corners.
    const drawing::Point a = s.points[0], b = s.points[1];
    return QRect(a.x, a.y, b.x - a.x - 1, b.y - a.y - 1);
}

// The pixels a rectangle covers, outline included.
QRect pixelsOf(const drawing::Shape& s) {
    const drawing::Point a = s.points[0], b = s.points[1];
    return QRect(a.x, a.y, b.x - a.x, b.y - a.y);
}

QPolygon polygonOf(const drawing::Shape& s) {
    QPolygon p;
    p.reserve(static_cast<qsizetype>(s.points.size()));
    for (const drawing::Point& pt : s.points) p << QPoint(pt.x, pt.y);
    return p;
}

// The pixels a shape can touch, with room for its pen; nothing for texts, which are never
// skipped.
std::optional<QRect> boundsOf(const drawing::Shape& s) {
    using drawing::ShapeKind;
    if (s.kind == ShapeKind::Text) return std::nullopt;
    if ((s.kind == ShapeKind::Rectangle || s.kind == ShapeKind::Ellipse) && s.points.size() >= 2) {
        return pixelsOf(s);
    }
    int left = s.points.front().x, right = left, top = s.points.front().y, bottom = top;
    for (const drawing::Point& p : s.points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const int pen = s.penWidth;
    return QRect(QPoint(left - pen, top - pen), QPoint(right + pen, bottom + pen));
}

QBrush brushOf(const drawing::Shape& s) {
    switch (s.brush) {
        case drawing::Brush::None:
            break;
        case drawing::Brush::Solid:
            return toQColor(s.fill);
        case drawing::Brush::Hatched:
            return QBrush(toQColor(s.fill), Qt::DiagCrossPattern);
    }
    return Qt::NoBrush;
}

void paintShape(QPainter& painter, const drawing::Shape& s) {
    using drawing::ShapeKind;
    if (s.kind == ShapeKind::Rectangle && s.points.size() >= 2 && s.penWidth == 1 &&
        s.brush == drawing::Brush::Solid) {
        // Filled exactly on its pixels: the outline colour over the whole box, the fill inside.
        const QRect box = pixelsOf(s);
        painter.fillRect(box, toQColor(s.pen));
        if (box.width() > 2 && box.height() > 2) {
            painter.fillRect(box.adjusted(1, 1, -1, -1), toQColor(s.fill));
        }
        return;
    }
    if (s.penWidth > 0) {
        // Polylines are the plan's wires: round ends and bends, so that the joints of a wire
        // drawn in pieces close up. Single lines keep Qt's square cap.
        const bool wire = s.kind == ShapeKind::Polyline;
        painter.setPen(QPen(toQColor(s.pen), s.penWidth, Qt::SolidLine,
                            wire ? Qt::RoundCap : Qt::SquareCap,
                            wire ? Qt::RoundJoin : Qt::BevelJoin));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(brushOf(s));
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
            painter.setBrush(Qt::NoBrush);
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

}  // namespace

void paintShapes(QPainter& painter, std::span<const drawing::Shape> shapes) {
    for (const drawing::Shape& s : shapes) {
        if (!s.points.empty()) paintShape(painter, s);
    }
}

void paintShapes(QPainter& painter, std::span<const drawing::Shape> shapes, const QRect& clip) {
    for (const drawing::Shape& s : shapes) {
        if (s.points.empty()) continue;
        const std::optional<QRect> bounds = boundsOf(s);
        if (!bounds || clip.intersects(*bounds)) paintShape(painter, s);
    }
}

ShapeCanvas::ShapeCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::optional<QRegion> changedArea(std::span<const drawing::Shape> before,
                                   std::span<const drawing::Shape> after) {
    // A pixel outside every changed shape is covered by the same shapes in the same order in
    // both paintings, so it comes out the same.
    QRegion area;
    const std::size_t longer = std::max(before.size(), after.size());
    for (std::size_t i = 0; i < longer; ++i) {
        const drawing::Shape* was = i < before.size() ? &before[i] : nullptr;
        const drawing::Shape* is = i < after.size() ? &after[i] : nullptr;
        if (was != nullptr && is != nullptr && *was == *is) continue;
        for (const drawing::Shape* s : {was, is}) {
            if (s == nullptr || s->points.empty()) continue;
            const std::optional<QRect> bounds = boundsOf(*s);
            if (!bounds) return std::nullopt;
            // The pen's width more on every side, for wide pens and their rounding.
            const int margin = s->penWidth + 1;
            area += bounds->adjusted(-margin, -margin, margin, margin);
        }
    }
    return area;
}

void ShapeCanvas::setShapes(drawing::Shapes shapes) {
    if (shapes == shapes_) return;
    const std::optional<QRegion> area = changedArea(shapes_, shapes);
    shapes_ = std::move(shapes);
    if (area) {
        update(*area);
    } else {
        update();
    }
}

void ShapeCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintShapes(painter, shapes_, event->rect());
}

ShapeCanvas* placeBackdrop(QWidget* window, const char* objectName, drawing::Shapes shapes) {
    auto* canvas = new ShapeCanvas(window);
    canvas->setObjectName(QString::fromUtf8(objectName));
    canvas->setGeometry(0, 0, window->width(), window->height());
    canvas->lower();
    canvas->setShapes(std::move(shapes));
    return canvas;
}

}  // namespace zaryanka
