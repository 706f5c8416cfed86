// Lays the lab report out on pages: A4, a title page, the toolkit's own text layout for the
// sections and tables, the formulas typeset inline (their text stays text in the PDF), the
// plan and the chart as pictures, page numbers. The same layout goes to a PDF file and to a
// printer.
#pragma once

#include <QImage>

#include "project/design_report.h"

class QPagedPaintDevice;

namespace zaryanka {

void printReport(const report::Document& document, const QImage& plan, const QImage& chart,
                 QPagedPaintDevice& device);

}  // namespace zaryanka
