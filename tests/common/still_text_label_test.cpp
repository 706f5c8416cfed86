// The label that keeps its drawn text must show, at every step, exactly what a plain QLabel
// with the same settings shows over the same background, and draw again when any of them
// changes; a stale picture is the fault this catches.
#include <QTest>
#include <QWidget>

#include <functional>

#include "common/label_widget.h"
#include "common/ui_helpers.h"

using namespace zaryanka;

namespace {

// Both labels on one teal window, each over a white bar that shows through around the text.
struct Pair {
    QWidget window;
    QLabel* plain;
    StillTextLabel* still;

    Pair() {
        window.setFixedSize(240, 140);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, colours::teal);
        window.setPalette(p);
        window.setAutoFillBackground(true);
        for (int y : {5, 75}) {
            auto* bar = new QWidget(&window);
            bar->setGeometry(0, y + 6, 240, 4);
            bar->setAutoFillBackground(true);
            QPalette bp = bar->palette();
            bp.setColor(QPalette::Window, Qt::white);
            bar->setPalette(bp);
        }
        plain = placeLabel(&window, "plain", QStringLiteral("0 кВт"), 7, 5, displayFont(19),
                           colours::yellow);
        still = placeStillTextLabel(&window, "still", QStringLiteral("0 кВт"), 7, 75,
                                    displayFont(19), colours::yellow);
    }

    void apply(const std::function<void(QLabel*)>& change) {
        change(plain);
        change(still);
    }

    void expectSame(const char* step) {
        const QImage all = window.grab().toImage();
        QCOMPARE(still->geometry().size(), plain->geometry().size());
        const QRect area(0, 0, 240, 70);
        const QImage top = all.copy(area);
        const QImage bottom = all.copy(area.translated(0, 70));
        QVERIFY2(top == bottom, step);
    }
};

using Change = std::function<void(QLabel*)>;

}  // namespace

class StillTextLabelTest : public QObject {
    Q_OBJECT
private slots:
    void showsWhatAPlainLabelShows_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("as placed") << Change([](QLabel*) {});
        QTest::newRow("new text") << Change(
            [](QLabel* l) { setLabelText(l, QStringLiteral("215,2 кВт")); });
        // Digits are all of one width: the size stays and only the text tells the change.
        QTest::newRow("new text, same size")
            << Change([](QLabel* l) { setLabelText(l, QStringLiteral("8 кВт")); });
        QTest::newRow("new colour")
            << Change([](QLabel* l) { setLabelTextColour(l, colours::fuchsia); });
        QTest::newRow("background")
            << Change([](QLabel* l) { setLabelBackground(l, colours::red); });
        QTest::newRow("disabled") << Change([](QLabel* l) { l->setEnabled(false); });
        QTest::newRow("new font") << Change([](QLabel* l) {
            l->setFont(sansFont(11, true));
            l->adjustSize();
        });
        QTest::newRow("wider, right aligned") << Change([](QLabel* l) {
            l->resize(150, l->height());
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        });
        QTest::newRow("two lines")
            << Change([](QLabel* l) { setLabelText(l, QStringLiteral("12,5\nкВт")); });
        QTest::newRow("rich text")
            << Change([](QLabel* l) { setLabelText(l, QStringLiteral("<b>12</b> кВт")); });
    }

    // Each row is applied after a first paint, so the label has a picture to throw away.
    void showsWhatAPlainLabelShows() {
        QFETCH(Change, change);
        Pair pair;
        pair.expectSame("before the change");
        pair.apply(change);
        pair.expectSame("after the change");
        // And back to a text seen before: the picture of now, not of then.
        pair.apply([](QLabel* l) { setLabelText(l, QStringLiteral("0 кВт")); });
        pair.expectSame("after the text came back");
    }
};

QTEST_MAIN(StillTextLabelTest)
#include "still_text_label_test.moc"
