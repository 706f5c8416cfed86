/*
 * Turns a report document into HTML and prints that HTML on a paged device. reportHtml builds the
 * body from cell and tableHtml, and printReport hands it to a QTextDocument together with the two
 * pictures. The pictures travel apart from the HTML, which refers to them by name.
 */
#include "app/report_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QTextDocument>
#include <QUrl>

#include "common/ui_helpers.h"

namespace zaryanka {

namespace {

// Escaping keeps characters such as < and & in report texts from being read as markup. Both
// arguments go into one arg call, so a "%1" inside the text is not replaced in a second pass.
QString cell(const std::string& text, const char* tag) {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), qs(text).toHtmlEscaped());
}

QString tableHtml(const report::Table& t) {
    QString html = t.caption.empty() ? QString() : cell(t.caption, "b");
    // A compact table sets its own 6 pt size; the other kind inherits the document's default font
    // size.
    html += t.compact ? QStringLiteral(
                            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" "
                            "width=\"100%\" style=\"font-size:6pt\"><tr>")
                      : QStringLiteral(
                            "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                            "width=\"100%\"><tr>");
    for (const std::string& h : t.header) html += cell(h, "th");
    html += QStringLiteral("</tr>");
    for (const auto& row : t.rows) {
        html += QStringLiteral("<tr>");
        for (const std::string& c : row) html += cell(c, "td");
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table><br/>");
}

}  // namespace

QString reportHtml(const report::Document& d) {
    QString html = QStringLiteral("<html><body style=\"font-family:'Liberation Sans'\">");
    html += cell(d.title, "h2") + cell(d.date, "p");
    for (const report::Section& s : d.sections) {
        html += cell(s.heading, "h3");
        for (const std::string& p : s.paragraphs) html += cell(p, "p");
        if (s.picture == report::Picture::Plan) {
            html += QStringLiteral("<p><img src=\"plan\" width=\"560\"/></p>");
        } else if (s.picture == report::Picture::Chart) {
            // Giving the width alone lets the height follow the picture's proportions.
            html += QStringLiteral("<p><img src=\"chart\" width=\"620\"/></p>");
        }
        for (const report::Table& t : s.tables) html += tableHtml(t);
    }
    return html + QStringLiteral("</body></html>");
}

void printReport(const report::Document& d, const QImage& plan, const QImage& chart,
                 QPagedPaintDevice& device) {
    // The layout has to be set before print starts painting, because pages are broken to fit it.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QTextDocument document;
    QFont font = sansFont(11);
    // Replaces the size asked of sansFont; the body style in reportHtml names just a family, so 8
    // pt is the base size of the text.
    font.setPointSizeF(8);
    document.setDefaultFont(font);
    // These names must match the img sources written by reportHtml, or the pictures are not found.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("plan")), plan);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart")), chart);
    document.setHtml(reportHtml(d));
    document.print(&device);
}

}  // namespace zaryanka
