/*
 * Turns a report and two ready pictures into painted pages on a paged device. The page size is
 * fixed first, and a text document is tied to that device so that lines are measured with its
 * resolution. The writer then appends blocks strictly from top to bottom: the title page, then the
 * sections with their text, pictures, tables and calculations. Formulas go in as single
 * placeholder characters that carry an index, which the handler registered on the layout resolves
 * when it measures and draws them. Only when the document is complete is it cut into pages and
 * painted.
 */
#include "analysis/report_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QUrl>

#include <vector>

#include "common/formula_widget.h"
#include "common/ui_helpers.h"

namespace zaryanka {

namespace {

// The first values Qt leaves free for an application's own object types and format properties. The
// object type leads the layout to the registered handler, the property tells that handler which
// stored formula to use.
constexpr int kFormulaObject = QTextFormat::UserObject + 1;
constexpr int kFormulaIndex = QTextFormat::UserProperty + 1;
constexpr qreal kBodyPoints = 9;

QFont reportFont(qreal points, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The formulas of the report as inline objects of the text: the layout asks their size on the
// device it lays out for and has them drawn with the page's painter, so a PDF keeps their text.
class FormulaObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit FormulaObjects(QObject* parent) : QObject(parent) {}

    // The returned index is the formula's only handle: the first one added gets 0, the next 1.
    // Nodes are never removed or reordered, so an index written into the text stays valid as long
    // as the document.
    int add(formula::Node node) {
        nodes_.push_back(std::move(node));
        return static_cast<int>(nodes_.size()) - 1;
    }

    // Measures with the same font and paint device as drawObject; if the two differed, the formula
    // would not fit the space reserved for it in the line.
    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        const FormulaMetrics m =
            measureFormula(nodeOf(format), font_, doc->documentLayout()->paintDevice());
        return {m.width, m.height()};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                    const QTextFormat& format) override {
        const FormulaMetrics m =
            measureFormula(nodeOf(format), font_, doc->documentLayout()->paintDevice());
        painter->setPen(Qt::black);
        // The formula is placed by its baseline, while the layout gives the top left corner of its
        // box, so the ascent is added to the top.
        paintFormula(*painter, nodeOf(format), font_, QPointF(rect.left(), rect.top() + m.ascent));
    }

private:
    const formula::Node& nodeOf(const QTextFormat& format) const {
        return nodes_.at(static_cast<std::size_t>(format.property(kFormulaIndex).toInt()));
    }
    std::vector<formula::Node> nodes_;
    QFont font_ = reportFont(10);
};

class Writer {
public:
    // The layout scales the spaces between blocks and the pictures' sizes from screen pixels
    // to the device itself; pageWidth is in those screen pixels too.
    Writer(QTextDocument& doc, FormulaObjects& formulas, qreal pageWidth)
        : doc_(doc), cursor_(&doc), formulas_(formulas), pageWidth_(pageWidth) {}

    // The character format is set on the block as well as on the text, so a block with empty text
    // still takes its height from the given font.
    void block(const std::string& text, const QFont& font, Qt::Alignment align = Qt::AlignLeft,
               qreal spaceAbove = 0, const QColor& colour = Qt::black) {
        QTextBlockFormat b;
        b.setAlignment(align);
        b.setTopMargin(spaceAbove);
        QTextCharFormat c;
        c.setFont(font);
        c.setForeground(colour);
        next(b, c);
        cursor_.insertText(qs(text), c);
    }
    void heading(const std::string& text, bool newPage) {
        block(text, reportFont(13, true), Qt::AlignLeft, 14);
        if (newPage) {
            // Starts from the block's current format, because setBlockFormat replaces the whole of
            // it and would otherwise drop the margin and alignment just set.
            QTextBlockFormat b = cursor_.blockFormat();
            b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor_.setBlockFormat(b);
        }
    }
    void paragraph(const std::string& text) { block(text, reportFont(kBodyPoints)); }

    // The whole formula is one object replacement character in a block of its own. It carries the
    // object type and the index from add(), and has no size until the layout asks the handler.
    void formula(const formula::Node& node, qreal indent = 16) {
        QTextBlockFormat b;
        b.setLeftMargin(indent);
        b.setTopMargin(2);
        b.setBottomMargin(2);
        next(b, QTextCharFormat());
        QTextCharFormat f;
        f.setObjectType(kFormulaObject);
        f.setProperty(kFormulaIndex, formulas_.add(node));
        cursor_.insertText(QString(QChar::ObjectReplacementCharacter), f);
    }

    void table(const report::Table& t) {
        if (!t.caption.empty()) block(t.caption, reportFont(kBodyPoints, true), Qt::AlignLeft, 6);
        next(QTextBlockFormat(), QTextCharFormat());
        cursor_.insertHtml(tableHtml(t));
        // Back to the very end of the document, so that the next block follows the table.
        cursor_.movePosition(QTextCursor::End);
    }

    // The name must match the one the image was registered under as a resource. The share is a
    // part of the text width and the height keeps the proportions: at a width of 680 and a share
    // of 0.85, an image of 1000 by 500 becomes 578 by 289. A null image adds nothing, and leaving
    // early also avoids dividing by its zero width.
    void picture(const char* name, const QImage& image, qreal share) {
        if (image.isNull()) return;
        QTextBlockFormat b;
        b.setAlignment(Qt::AlignHCenter);
        b.setTopMargin(6);
        next(b, QTextCharFormat());
        QTextImageFormat f;
        f.setName(QString::fromLatin1(name));
        f.setWidth(pageWidth_ * share);
        f.setHeight(pageWidth_ * share * image.height() / image.width());
        cursor_.insertImage(f);
    }

    // Puts the break on the block written last, so whatever block comes next opens a new page.
    void breakPage() {
        QTextBlockFormat b = cursor_.blockFormat();
        b.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
        cursor_.setBlockFormat(b);
    }

    // Each step shows its rule, then the same rule with the numbers put in, then the comparison if
    // there is one.
    void calculation(const explain::Explanation& e) {
        block(e.title, reportFont(11, true), Qt::AlignLeft, 10);
        if (!e.given.empty()) {
            block("Исходные данные:", reportFont(kBodyPoints, false, true));
            for (const std::string& g : e.given) block("  " + g, reportFont(kBodyPoints));
        }
        for (const explain::Step& s : e.steps) {
            block(s.title, reportFont(kBodyPoints + 0.5, true), Qt::AlignLeft, 5);
            formula(s.rule);
            formula(s.substituted);
            if (!s.comparison.empty()) {
                // A comparison with no recorded result counts as met and is printed green; only an
                // explicit false gives red.
                const bool met = s.met.value_or(true);
                block("  " + s.comparison + "  →  «" + s.verdict() + "»",
                      reportFont(kBodyPoints, true), Qt::AlignLeft, 0,
                      met ? QColor(0, 110, 0) : QColor(190, 0, 0));
            }
            for (const std::string& n : s.notes) {
                block("  " + n, reportFont(kBodyPoints - 0.5), Qt::AlignLeft, 0,
                      QColor(70, 70, 70));
            }
        }
        for (const std::string& c : e.conclusions) {
            block("Вывод: " + c, reportFont(kBodyPoints, true), Qt::AlignLeft, 4);
        }
    }

private:
    static QFont reportFont(qreal points, bool bold, bool italic) {
        QFont f = zaryanka::reportFont(points, bold);
        f.setItalic(italic);
        return f;
    }
    // The three-argument overload hides the namespace's function inside this class, so this one
    // restores the short call. The qualified name in its body matters: without it the function
    // would call itself without end.
    static QFont reportFont(qreal points, bool bold = false) {
        return zaryanka::reportFont(points, bold);
    }

    // The first block is the document's own; every later one is inserted.
    void next(const QTextBlockFormat& b, const QTextCharFormat& c) {
        if (first_) {
            cursor_.setBlockFormat(b);
            cursor_.setBlockCharFormat(c);
            first_ = false;
        } else {
            cursor_.insertBlock(b, c);
        }
    }

    // Escaping keeps signs such as "<" in the text from being read as tags. Both values go into
    // one arg() call, so a "%1" inside the text is not taken for a placeholder.
    static QString cell(const std::string& text, const char* tag) {
        return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), qs(text).toHtmlEscaped());
    }
    static QString tableHtml(const report::Table& t) {
        QString html = t.compact ? QStringLiteral(
                                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\" "
                                       "width=\"100%\" style=\"font-size:6pt\"><tr>")
                                 : QStringLiteral(
                                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                       "width=\"100%\" style=\"font-size:8pt\"><tr>");
        for (const std::string& h : t.header) html += cell(h, "th");
        html += QStringLiteral("</tr>");
        for (const auto& row : t.rows) {
            html += QStringLiteral("<tr>");
            for (const std::string& c : row) html += cell(c, "td");
            html += QStringLiteral("</tr>");
        }
        return html + QStringLiteral("</table>");
    }

    QTextDocument& doc_;
    QTextCursor cursor_;
    FormulaObjects& formulas_;
    qreal pageWidth_;
    // Turns false at the first block and stays so; a writer therefore has to start on an empty
    // document.
    bool first_ = true;
};

std::string orBlank(const std::string& text, const char* blank = "______________________") {
    return text.empty() ? blank : text;
}

// Large top margins place the title, the names and the date down the page. With the variant line
// they add up to 720 screen pixels, while A4 less its margins and the number strip is about 980
// high, which leaves some 260 for the lines themselves. Larger margins would push the date onto a
// second page.
void titlePage(Writer& w, const report::Document& d) {
    const report::TitlePage& t = d.titlePage;
    w.block(orBlank(t.institution, "____________________________________________"), reportFont(12),
            Qt::AlignHCenter);
    w.block(orBlank(t.course, "____________________________________________"), reportFont(11),
            Qt::AlignHCenter, 6);
    w.block("ОТЧЁТ", reportFont(20, true), Qt::AlignHCenter, 220);
    w.block("по лабораторной работе", reportFont(13), Qt::AlignHCenter, 6);
    w.block("«" + t.labTitle + "»", reportFont(14, true), Qt::AlignHCenter, 10);
    w.block(d.title, reportFont(10), Qt::AlignHCenter, 10);
    w.block("Выполнил(а): " + orBlank(t.student), reportFont(12), Qt::AlignRight, 190);
    w.block("Группа: " + orBlank(t.group), reportFont(12), Qt::AlignRight, 6);
    if (t.fromTask) w.block("Вариант: " + orBlank(t.variant), reportFont(12), Qt::AlignRight, 6);
    w.block("Проверил(а): ______________________", reportFont(12), Qt::AlignRight, 6);
    w.block(d.date, reportFont(12), Qt::AlignHCenter, 260);
    w.breakPage();
}

}  // namespace

void printReport(const report::Document& d, const QImage& plan, const QImage& chart,
                 QPagedPaintDevice& device) {
    // Comes before the paint rectangle is read below, since the rectangle depends on the paper and
    // its margins.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    const int dpi = device.logicalDpiX();
    const QRectF paper = device.pageLayout().paintRectPixels(dpi);
    // A strip at the foot of every page for its number.
    const qreal footer = dpi * 0.3;
    const QSizeF page(paper.width(), paper.height() - footer);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(page);
    // The device's own 15 mm margins already frame the page; the document's default margin would
    // narrow the text further.
    document.setDocumentMargin(0);
    document.setDefaultFont(reportFont(kBodyPoints));
    // The document owns the handler, so it lives as long as the layout that calls it.
    auto* formulas = new FormulaObjects(&document);
    document.documentLayout()->registerHandler(kFormulaObject, formulas);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("plan")), plan);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart")), chart);

    // Device pixels to 96 per inch: the 180 mm between the margins are about 8504 pixels at 1200
    // dpi, and 8504 * 96 / 1200 gives about 680. The result is the same at other resolutions.
    Writer w(document, *formulas, page.width() * 96.0 / dpi);
    titlePage(w, d);
    for (const report::Section& s : d.sections) {
        // The layout does not move a picture that crosses the foot of a page: a section with
        // one starts on a page of its own, as do the long calculations.
        w.heading(s.heading, s.picture != report::Picture::None || s.pageOfItsOwn);
        for (const std::string& p : s.paragraphs) w.paragraph(p);
        if (s.picture == report::Picture::Plan) w.picture("plan", plan, 0.85);
        if (s.picture == report::Picture::Chart) w.picture("chart", chart, 1.0);
        for (const report::Table& t : s.tables) w.table(t);
        for (const explain::Explanation& e : s.calculations) w.calculation(e);
    }

    // Page by page: the layout draws what falls on a page, the number goes under it (none on
    // the title page).
    QPainter painter(&device);
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        // The painter opens the first page itself, so a new one is asked for only from the second
        // on.
        if (i > 0) device.newPage();
        painter.save();
        // The document is one tall strip, moved up by the pages before this one. With a page
        // height of 1000, the third page (i = 2) shifts by -2000 and draws the band from 2000 to
        // 3000.
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, i * page.height(), page.width(), page.height());
        // Text with no colour of its own, as in the tables, would otherwise take the application's
        // palette, which may be light on white paper.
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (i > 0) {
            // Drawn after restore(), in the page's own coordinates, in the strip the document's
            // page height left out. The title page counts, so the first number printed is 2.
            painter.setFont(QFont(reportFont(8), &device));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, page.height(), page.width(), footer), Qt::AlignCenter,
                             QString::number(i + 1));
        }
    }
}

}  // namespace zaryanka

#include "report_printer.moc"
