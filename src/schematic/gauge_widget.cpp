#include "schematic/gauge_widget.h"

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
    if (position_ >= maximum_) return inner;
    // In doubles: in integers, position × height overflows from a position of about 10^17 kW,
    // which a typed rated power reaches easily. The result lies in 0 … inner.
    const double filled = static_cast<double>(position_) * inner / static_cast<double>(maximum_);
    return std::min(inner, static_cast<int>(filled));
}

void GaugeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), Qt::white);
    const int filled = filledHeight();
    if (filled > 0) painter.fillRect(1, height() - 1 - filled, width() - 2, filled, fill_);
}

}  // namespace zaryanka
