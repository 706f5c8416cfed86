// Typesets a formula (common/formula.h) with QPainter: indices and powers raised or lowered in
// a smaller face, fractions over a bar, roots under a radical sign. The same drawing goes onto
// a window and onto a PDF page, where its text stays text.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPointF>

#include "common/formula.h"

class QPainter;
class QPaintDevice;

namespace zaryanka {

struct FormulaMetrics {
    qreal width = 0;
    qreal ascent = 0;   // above the baseline
    qreal descent = 0;  // below it
    qreal height() const { return ascent + descent; }
};

// The size of the formula in the font on the device (the widget, the PDF writer).
FormulaMetrics measureFormula(const formula::Node& node, const QFont& font,
                              const QPaintDevice* device);
// Draws it with its baseline starting at baselineLeft, in the painter's pen.
void paintFormula(QPainter& painter, const formula::Node& node, const QFont& font,
                  QPointF baselineLeft);

// A formula on a window: a real QLabel whose text is the formula on one line (for screen
// readers and tests), drawn typeset.
class FormulaLabel : public QLabel {
    Q_OBJECT
public:
    explicit FormulaLabel(QWidget* parent = nullptr);
    void setFormula(formula::Node node);
    const formula::Node& formula() const { return node_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    formula::Node node_;
};

}  // namespace zaryanka
