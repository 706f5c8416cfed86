/*
 * Draws a vertical bar that fills from the bottom inside a one-pixel black frame. The setters ask
 * for a repaint only when their value changed, and paintEvent works the height out afresh.
 */
#include "app/gauge_widget.h"

#include <QPainter>

#include <algorithm>

namespace zaryanka {

GaugeWidget::GaugeWidget(QWidget* parent, const QColor& fill) : QWidget(parent), fill_(fill) {}

void GaugeWidget::setMaximum(long long maximum) {
    if (maximum == maximum_) return;
    maximum_ = maximum;
    update();
}

void GaugeWidget::setPosition(long long position) {
    if (position == position_) return;
    position_ = position;
    update();
}

int GaugeWidget::filledHeight() const {
    const int inner = height() - 2;
    if (maximum_ <= 0 || position_ <= 0 || inner <= 0) return 0;
    const long long clamped = std::min(position_, maximum_);
    // Multiplying first keeps the fraction: 50 of 200 over 98 inner pixels gives 4900 / 200 = 24.
    return static_cast<int>(clamped * inner / maximum_);
}

void GaugeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    const int filled = filledHeight();
    if (filled > 0) painter.fillRect(1, height() - 1 - filled, width() - 2, filled, fill_);
}

}  // namespace zaryanka
