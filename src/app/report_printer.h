// Lays the design report out on pages: A4, the toolkit's own text layout, the plan and the
// chart as pictures. The same layout goes to a PDF file and to a printer.
#pragma once

#include <QImage>
#include <QString>

#include "project/design_report.h"

class QPagedPaintDevice;

namespace zaryanka {

// The report as one rich-text document (its HTML), the pictures named "plan" and "chart".
QString reportHtml(const report::Document& document);
void printReport(const report::Document& document, const QImage& plan, const QImage& chart,
                 QPagedPaintDevice& device);

}  // namespace zaryanka
