/*
 * Typesets a formula tree with two recursions over the same node kinds: measure returns a node's
 * width and its reach above and below the baseline, and draw places the parts by measuring them
 * again. Both use the same font scales, shifts and gaps, so a change to the geometry of one must
 * be made in the other, or the ink leaves the measured box. FormulaLabel keeps a tree, takes its
 * size from measure and paints through paintFormula with the same metrics.
 */
#include "common/formula_widget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zaryanka {

namespace {

using formula::Node;

// The scales multiply with depth: an index of an index is drawn at 0.72 * 0.72, about 0.52 of the
// outer size.
constexpr qreal kIndexScale = 0.72;
constexpr qreal kFractionScale = 0.92;

// A QFont sized in pixels reports a point size of -1, so the unit the font was set in is the one
// scaled.
QFont scaled(const QFont& font, qreal factor) {
    QFont f = font;
    if (font.pointSizeF() > 0) {
        f.setPointSizeF(font.pointSizeF() * factor);
    } else {
        // Whole pixels, held at 6 or more: a 20 px font gives 14 for an index, while a 7 px font
        // gives 5 and is raised to 6.
        f.setPixelSize(std::max(6, static_cast<int>(std::lround(font.pixelSize() * factor))));
    }
    return f;
}

// The metrics of a font on the device the formula goes to; a null device is the screen.
QFontMetricsF metricsOf(const QFont& font, const QPaintDevice* device) {
    return device != nullptr ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

// The height of the fraction bar over the baseline: the middle of a minus sign.
qreal axisOf(const QFontMetricsF& fm) {
    return fm.xHeight() / 2;
}

// Measures shared by fractions and roots: the stroke's thickness, the clearance between stroke and
// content, and the room at the sides.
struct Gaps {
    qreal line, gap, pad;
};
Gaps gapsOf(const QFontMetricsF& fm) {
    // The stroke and the clearance never fall below one unit, so a tiny font still shows a bar
    // apart from its text.
    const qreal line = std::max<qreal>(1, fm.lineWidth());
    return {line, std::max<qreal>(1, fm.height() * 0.12), fm.height() * 0.12};
}

// Sub, Sup and Fraction need two children and Root one; the builders in formula.h supply them, and
// nothing is checked here.
FormulaMetrics measure(const Node& node, const QFont& font, const QPaintDevice* device) {
    const QFontMetricsF fm = metricsOf(font, device);
    switch (node.kind) {
        case Node::Kind::Text:
            return {fm.horizontalAdvance(QString::fromUtf8(node.text)), fm.ascent(), fm.descent()};
        case Node::Kind::Row: {
            // Starting from the font's own extents gives an empty row the height of a text line.
            FormulaMetrics m{0, fm.ascent(), fm.descent()};
            for (const Node& part : node.children) {
                const FormulaMetrics p = measure(part, font, device);
                m.width += p.width;
                m.ascent = std::max(m.ascent, p.ascent);
                m.descent = std::max(m.descent, p.descent);
            }
            return m;
        }
        case Node::Kind::Sub:
        case Node::Kind::Sup: {
            const FormulaMetrics b = measure(node.children[0], font, device);
            const FormulaMetrics i = measure(node.children[1], scaled(font, kIndexScale), device);
            const bool down = node.kind == Node::Kind::Sub;
            // With an ascent of 10 an index drops by 2.8 and a power rises by 4.2. The shift comes
            // from the outer font, not the reduced one.
            const qreal shift = down ? fm.ascent() * 0.28 : fm.ascent() * 0.42;
            FormulaMetrics m{b.width + i.width + 1, b.ascent, b.descent};
            if (down) {
                // Lowering takes the shift from the index's ascent and adds it to its descent. A
                // base of 10 over 3 with an index of 7.2 over 2.2 and a shift of 2.8 gives 10 over
                // 5.
                m.ascent = std::max(b.ascent, i.ascent - shift);
                m.descent = std::max(b.descent, i.descent + shift);
            } else {
                m.ascent = std::max(b.ascent, i.ascent + shift);
                m.descent = std::max(b.descent, i.descent - shift);
            }
            return m;
        }
        case Node::Kind::Fraction: {
            const QFont part = scaled(font, kFractionScale);
            const FormulaMetrics n = measure(node.children[0], part, device);
            const FormulaMetrics d = measure(node.children[1], part, device);
            const Gaps g = gapsOf(fm);
            const qreal axis = axisOf(fm);
            return {std::max(n.width, d.width) + 2 * g.pad, axis + g.line / 2 + g.gap + n.height(),
                    std::max<qreal>(0, d.height() + g.gap + g.line / 2 - axis)};
        }
        case Node::Kind::Root: {
            const FormulaMetrics r = measure(node.children[0], font, device);
            const Gaps g = gapsOf(fm);
            const qreal sign = fm.height() * 0.55;
            return {sign + r.width + g.pad, r.ascent + g.gap + g.line, r.descent};
        }
    }
    return {};
}

// The point is the left end of the baseline, not a corner, and y grows downwards. Text leaves its
// font set on the painter; paintFormula restores it.
void draw(QPainter& p, const Node& node, const QFont& font, QPointF at) {
    const QPaintDevice* device = p.device();
    const QFontMetricsF fm = metricsOf(font, device);
    switch (node.kind) {
        case Node::Kind::Text:
            p.setFont(font);
            p.drawText(at, QString::fromUtf8(node.text));
            return;
        case Node::Kind::Row:
            for (const Node& part : node.children) {
                draw(p, part, font, at);
                // The point is this call's own copy, so moving it along the row does not affect
                // the caller.
                at.rx() += measure(part, font, device).width;
            }
            return;
        case Node::Kind::Sub:
        case Node::Kind::Sup: {
            const FormulaMetrics b = measure(node.children[0], font, device);
            draw(p, node.children[0], font, at);
            const bool down = node.kind == Node::Kind::Sub;
            // Negative for a power, because up is the smaller y; measure keeps both shifts
            // positive.
            const qreal shift = down ? fm.ascent() * 0.28 : -fm.ascent() * 0.42;
            draw(p, node.children[1], scaled(font, kIndexScale),
                 QPointF(at.x() + b.width + 1, at.y() + shift));
            return;
        }
        case Node::Kind::Fraction: {
            const QFont part = scaled(font, kFractionScale);
            const FormulaMetrics n = measure(node.children[0], part, device);
            const FormulaMetrics d = measure(node.children[1], part, device);
            const Gaps g = gapsOf(fm);
            const qreal width = std::max(n.width, d.width) + 2 * g.pad;
            const qreal bar = at.y() - axisOf(fm);
            // The bar is inset by half a pad at each end, which keeps neighbouring fractions in a
            // row from joining into one line.
            p.fillRect(QRectF(at.x() + g.pad / 2, bar - g.line / 2, width - g.pad, g.line),
                       p.pen().color());
            // The narrower part is centred: a width of 40 and a numerator of 20 leave 10 on each
            // side. The baseline is lifted by the numerator's descent so that its lowest point
            // clears the bar by the gap.
            draw(p, node.children[0], part,
                 QPointF(at.x() + (width - n.width) / 2, bar - g.line / 2 - g.gap - n.descent));
            draw(p, node.children[1], part,
                 QPointF(at.x() + (width - d.width) / 2, bar + g.line / 2 + g.gap + d.ascent));
            return;
        }
        case Node::Kind::Root: {
            const FormulaMetrics r = measure(node.children[0], font, device);
            const Gaps g = gapsOf(fm);
            const qreal sign = fm.height() * 0.55;
            // The middle of the overline: half the stroke lies above it, which brings the ink to
            // the ascent that measure returns.
            const qreal top = at.y() - r.ascent - g.gap - g.line / 2;
            const qreal bottom = at.y() + r.descent;
            QPainterPath path;
            path.moveTo(at.x() + sign * 0.05, at.y() - r.ascent * 0.35);
            path.lineTo(at.x() + sign * 0.3, at.y() - r.ascent * 0.45);
            path.lineTo(at.x() + sign * 0.55, bottom);
            path.lineTo(at.x() + sign * 0.95, top);
            path.lineTo(at.x() + sign + r.width + g.pad / 2, top);
            QPen pen = p.pen();
            pen.setWidthF(g.line);
            // The stroke width and brush are confined to the sign, so the radicand is drawn with
            // the caller's pen.
            p.save();
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            p.restore();
            draw(p, node.children[0], font, QPointF(at.x() + sign, at.y()));
            return;
        }
    }
}

}  // namespace

FormulaMetrics measureFormula(const formula::Node& node, const QFont& font,
                              const QPaintDevice* device) {
    return measure(node, font, device);
}

void paintFormula(QPainter& painter, const formula::Node& node, const QFont& font,
                  QPointF baselineLeft) {
    // Keeps the font and the antialiasing hint from leaking into the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, node, font, baselineLeft);
    painter.restore();
}

FormulaLabel::FormulaLabel(QWidget* parent) : QLabel(parent) {}

void FormulaLabel::setFormula(formula::Node node) {
    node_ = std::move(node);
    setText(QString::fromUtf8(formula::plainText(node_)));
    // Different trees can read the same on one line, such as an index and a plain run, so the new
    // size and repaint are requested here whether or not the text changed.
    updateGeometry();
    update();
}

QSize FormulaLabel::sizeHint() const {
    const FormulaMetrics m = measure(node_, font(), this);
    // Rounded up, plus the 2 pixels that paintEvent leaves on each side: a width of 30.2 becomes
    // 35.
    return QSize(static_cast<int>(std::ceil(m.width)) + 4,
                 static_cast<int>(std::ceil(m.height())) + 4);
}

QSize FormulaLabel::minimumSizeHint() const {
    // Equal to the preferred size, so a layout that respects it does not squeeze the formula and
    // clip it.
    return sizeHint();
}

void FormulaLabel::paintEvent(QPaintEvent*) {
    // QLabel's own painting is not called, or the one-line text would appear under the typeset
    // formula.
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const FormulaMetrics m = measure(node_, font(), this);
    // The baseline lies one ascent below the top margin, so the tallest part starts at y = 2.
    paintFormula(p, node_, font(), QPointF(2, 2 + m.ascent));
}

}  // namespace zaryanka
