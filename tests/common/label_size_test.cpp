// Labels placed and relabelled through the helpers take their sizes from sizes kept per text
// and font; each must be exactly the size Qt itself gives a label of that text and font, for
// a text seen before in another font, for rich and two-line texts, and for labels whose size
// is not their text's alone.
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <functional>

#include "common/ui_helpers.h"

using namespace zaryanka;

namespace {

QSize qtSize(const QString& text, const QFont& font, const std::function<void(QLabel*)>& extra) {
    QWidget window;
    QLabel label(&window);
    label.setFont(font);
    if (extra) extra(&label);
    label.setText(text);
    label.adjustSize();
    return label.size();
}

}  // namespace

class LabelSizeTest : public QObject {
    Q_OBJECT
private slots:
    void labelsTakeTheSizeQtGivesTheirTextAndFont();
};

void LabelSizeTest::labelsTakeTheSizeQtGivesTheirTextAndFont() {
    const struct {
        const char* text;
        QFont font;
    } cases[] = {
        {"0 кВт", displayFont(19)},
        {"0 кВт", sansFont(13)},  // the same text in another font: a size of its own
        {"0 кВт", sansFont(13, true)},
        {"Введите длину линии, м................", sansFont(12)},
        {"12,5\nкВт", sansFont(13)},      // two lines
        {"<b>12</b> кВт", sansFont(13)},  // shown as rich text
        {"", serifFont(9)},
    };
    QWidget window;
    for (int round = 0; round < 2; ++round) {  // the second round finds every size kept
        for (const auto& c : cases) {
            const QString text = QString::fromUtf8(c.text);
            QLabel* placed = placeLabel(&window, "placed", text, 3, 4, c.font);
            QCOMPARE(placed->size(), qtSize(text, c.font, {}));
            QCOMPARE(placed->pos(), QPoint(3, 4));
            // Relabelled from another text to this one.
            QLabel* relabelled =
                placeLabel(&window, "relabelled", QStringLiteral("x"), 0, 0, c.font);
            setLabelText(relabelled, text);
            QCOMPARE(relabelled->size(), qtSize(text, c.font, {}));
        }
    }
    // A margin or a frame adds to the text's size: such a label is sized by Qt.
    QLabel* framed = placeLabel(&window, "framed", QStringLiteral("0 кВт"), 0, 0, sansFont(13));
    framed->setMargin(3);
    framed->setFrameShape(QFrame::Box);
    setLabelText(framed, QStringLiteral("15 кВт"));
    QCOMPARE(framed->size(), qtSize(QStringLiteral("15 кВт"), sansFont(13), [](QLabel* l) {
                 l->setMargin(3);
                 l->setFrameShape(QFrame::Box);
             }));
}

QTEST_MAIN(LabelSizeTest)
#include "label_size_test.moc"
