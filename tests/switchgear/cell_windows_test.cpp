// The cell windows on screen: a knob click draws the knob and shows the marks on the
// schematic, the position pairs follow the switches, and an input switch reaches the
// consumer window and the schematic within one tick.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/schematic_window.h"
#include "app/window_set.h"
#include "consumers/equipment_window.h"
#include "support/test_app.h"
#include "switchgear/cell_controls_widget.h"
#include "switchgear/dual_cell_window.h"
#include "switchgear/input_cell_window.h"
#include "switchgear/single_cell_window.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

class CellWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void knobClickDrawsTheKnobAndShowsTheMarks();
    void positionPairsFollowTheStarters();
    void interlockErrorLeavesTheDieselStarterOff();
    void workshopInputSwitchReachesItsWindowAndTheSchematicWithinOneTick();
    void screenshots();
};

namespace {

QLabel* labelOf(QWidget* window, const char* name) {
    return window->findChild<QLabel*>(QString::fromLatin1(name));
}

void press(QWidget* shape) {
    QTest::mousePress(shape, Qt::LeftButton, {}, QPoint(shape->width() / 2, shape->height() / 2));
}

QColor pixel(QWidget* window, int x, int y) {
    return window->grab().toImage().pixelColor(x, y);
}

}  // namespace

void CellWindowsTest::knobClickDrawsTheKnobAndShowsTheMarks() {
    TestApp t;
    t.app->showMainWindow();
    Tjch1* cell = t.windows().jch1;
    cell->showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(cell));
    QCOMPARE(pixel(cell, 289, 59), QColor(Qt::red));
    QVERIFY(labelOf(cell, "Label4")->isEnabled());
    QVERIFY(!labelOf(cell, "Label5")->isEnabled());

    press(cell->Shape8);
    QCOMPARE(cell->Label20->text(), QStringLiteral("Включено ручное"));
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(289, 59));
    QVERIFY(!t.state().Unit20State.switchOn);
    QVERIFY(t.dialogs.messages.empty());
    QVERIFY2(pixel(cell, 289, 165) == QColor(Qt::red), "the red knob moves down");
    QVERIFY2(pixel(cell, 289, 59) != QColor(Qt::red), "the upper knob is cleared");
    QVERIFY(!labelOf(cell, "Label4")->isEnabled());
    QVERIFY(labelOf(cell, "Label5")->isEnabled());
    QLabel* mark = labelOf(t.windows().Form1, "Label46");
    QVERIFY2(mark->isVisible(), "the schematic's Р1 mark");
    QCOMPARE(mark->text(), QStringLiteral("Отк."));

    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(289, 165));
    QVERIFY(t.state().Unit20State.switchOn);
    QVERIFY(!mark->isVisible());
}

void CellWindowsTest::positionPairsFollowTheStarters() {
    TestApp t;
    Tjch4* cell = t.windows().jch4;
    cell->showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(cell));
    QVERIFY(!cell->Label16->isEnabled());
    QVERIFY(cell->Label17->isEnabled());
    press(cell->Shape5);  // automatic control: the box only
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QVERIFY(!t.state().Unit10State.windStarterOn);
    press(cell->Shape8);
    press(cell->Shape5);
    QVERIFY(t.state().Unit10State.windStarterOn);
    QVERIFY(cell->Label16->isEnabled());
    QVERIFY(!cell->Label17->isEnabled());
    QVERIFY(!cell->Label14->isEnabled());
    QVERIFY(cell->Label15->isEnabled());
    // The balance switching a starter off shows within one tick.
    t.state().Unit10State.windStarterOn = false;
    QTRY_VERIFY_WITH_TIMEOUT(cell->Label17->isEnabled(), 300);
}

void CellWindowsTest::interlockErrorLeavesTheDieselStarterOff() {
    TestApp t;
    for (DualCellWindow* cell : std::initializer_list<DualCellWindow*>{
             t.windows().jch4, t.windows().jch5, t.windows().jch6, t.windows().jch9,
             t.windows().jch10}) {
        cell->showNonModal();
        press(cell->Shape8);
        press(cell->Shape5);
        t.dialogs.clear();
        press(cell->Shape3);
        QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
        QCOMPARE(t.dialogs.messages[0].kind, MessageKind::Error);
        const QString wind = cell->Label13->text();
        QVERIFY2(QString::fromStdString(t.dialogs.messages[0].text).contains(wind + ","),
                 qPrintable(cell->objectName()));
        QVERIFY(!cell->block().dieselStarterOn);
        QVERIFY(!cell->Label14->isEnabled());
        cell->close();
    }
}

void CellWindowsTest::workshopInputSwitchReachesItsWindowAndTheSchematicWithinOneTick() {
    TestApp t;
    t.app->showMainWindow();
    TForm4* workshop = t.windows().Form4;
    workshop->showNonModal();
    TJchSex* input = t.windows().JchSex;
    input->showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(input));
    QLabel* status = labelOf(workshop, "Label38");
    QCOMPARE(status->text(), QStringLiteral("Включено"));
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(289, 59));
    QVERIFY(!t.state().sexjchState.constInputOn);
    QVERIFY(!input->Label4->isEnabled());
    QVERIFY(labelOf(t.windows().Form1, "Label22")->isVisible());
    QTest::qWait(120);  // one tick of the consumer window's refresh
    QCOMPARE(status->text(), QStringLiteral("Отключено"));
    QVERIFY(!workshop->findChild<QLineEdit*>(QStringLiteral("Edit2"))->isEnabled());
    QCOMPARE(labelOf(workshop, "Label39")->text(), QStringLiteral("Включено"));
}

// Pictures to compare by eye with the layouts: saved outside the repository.
void CellWindowsTest::screenshots() {
    TestApp t;
    t.state().Unit22State.switchOn = false;
    t.state().Unit17State.windStarterOn = true;
    t.state().Unit17State.dieselSwitchOn = false;
    t.state().garjchState.varInputOn = false;
    for (FormWindow* w : std::initializer_list<FormWindow*>{t.windows().jch3, t.windows().jch5,
                                                            t.windows().jchGar}) {
        w->showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(150);
        w->grab().save(QStringLiteral("/tmp/cells_%1.png").arg(w->objectName()));
    }
}

QTEST_MAIN(CellWindowsTest)
#include "cell_windows_test.moc"
