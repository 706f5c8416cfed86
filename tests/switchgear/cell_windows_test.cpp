// The cell windows on screen: a knob click draws the knob and shows the marks on the
// schematic, the position pairs follow the switches, and an input switch reaches the
// consumer window and the schematic within one tick.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "app/schematic_window.h"
#include "app/window_set.h"
#include "common/shape_canvas.h"
#include "consumers/equipment_window.h"
#include "plant/switchgear/cell_drawing.h"
#include "support/sample_plant.h"
#include "support/test_app.h"
#include "support/window_checks.h"
#include "switchgear/cell_controls_widget.h"
#include "switchgear/cell_window.h"
#include "switchgear/distribution_window.h"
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
    void cell8ShowsItsKnifeSwitchAndStarterAsTheStateHasThem();
    void cellOpenedAfterTheStateChangedShowsItAtItsFirstPaint();
    void backgroundRunOnTheRealTickSwitchesTheWindStarterAndTheMetersRead380();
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

// The silent run on the program's own 100 ms tick, not called by the test: with loads in the
// blocks, wind and cell 4 under automatic control, the wind-side starter КМ5 goes on by itself
// within a tick or two and the cell's voltmeter reads 380, with no slider move and no run of
// the schematic's calculation.
void CellWindowsTest::backgroundRunOnTheRealTickSwitchesTheWindStarterAndTheMetersRead380() {
    TestApp t;
    testing::configureExamplePlant(t.state());
    t.state().art1per1State.windSpeed = 12;
    Tjch4* cell = t.windows().jch4;
    cell->showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(cell));
    QVERIFY(t.state().Unit10State.autoControl);
    QVERIFY(!t.state().Unit10State.windStarterOn);
    QVERIFY(!cell->Label10->text().startsWith(QStringLiteral("380")));
    t.app->setBackgroundRuns(true);
    QVERIFY(t.app->sharedTick().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(t.state().Unit10State.windStarterOn, 1000);
    QTRY_COMPARE_WITH_TIMEOUT(cell->Label10->text().trimmed(), QStringLiteral("380"), 1000);
    QVERIFY(!t.state().Unit10State.dieselStarterOn);
    QVERIFY(t.dialogs.messages.empty());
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

// Cell 8 has no controls of its own, but the distribution device calculation switches its
// starter: with the example at 12 m/s the charging station is fed and КМ11 is on, at 0 m/s
// it is off.
void CellWindowsTest::cell8ShowsItsKnifeSwitchAndStarterAsTheStateHasThem() {
    for (const int wind : {120, 0}) {
        TestApp t;
        t.app->showMainWindow();
        QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);  // the example
        t.windows().Form1->TrackBar1->setValue(wind);
        t.app->runDistributionBalance();  // sets the device's slider range
        t.windows().Form15->TrackBar1->setValue(wind);
        t.app->runDistributionBalance();
        const CellState& block = t.state().Unit23State;
        QVERIFY(block.switchOn);
        QCOMPARE(block.starterOn, wind > 0);
        Tjch8* cell = t.windows().jch8;
        cell->showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(cell));
        const QString at = QStringLiteral("at %1 m/s").arg(wind / 10);
        QVERIFY2(cell->canvas->shapes() == cell_drawing::picture({cell_drawing::Layout::Single,
                                                                  {true, std::nullopt},
                                                                  {block.starterOn, std::nullopt}}),
                 qPrintable("the picture shows Р11 closed and КМ11 as the state has it " + at));
        QVERIFY2(cell->Label4->isEnabled() && !cell->Label5->isEnabled(),
                 qPrintable("Р11's pair shows \"ВКЛ.\" " + at));
        QVERIFY2(cell->Label14->isEnabled() == block.starterOn &&
                     cell->Label15->isEnabled() == !block.starterOn,
                 qPrintable("КМ11's pair follows the starter " + at));
        // The top edge of the starter's moving bar: 5 pixels lower when closed.
        zaryanka::testing::expectPixels(
            cell, {{"КМ11's bar outline", 160, block.starterOn ? 320 : 315, QColor(Qt::black)}});
    }
}

// A hidden cell window leaves its own readouts and picture alone; whatever changed meanwhile
// is shown when it opens, before its first paint. The example at 12 m/s changes meters,
// switches and modes while every cell is hidden; the grab taken at once on showing (no tick
// in between) must equal the one taken after the window has had its ticks.
void CellWindowsTest::cellOpenedAfterTheStateChangedShowsItAtItsFirstPaint() {
    TestApp t;
    t.app->showMainWindow();
    QTest::qWait(250);                    // the cells have had their ticks while hidden
    t.windows().Form1->Button4->click();  // the example, without a turn of the event loop
    t.windows().Form1->TrackBar1->setValue(120);
    struct Case {
        CellWindow* window;
        QLabel* ammeter;
        const char* changed;  // what the example changed in this cell
    } cases[] = {
        {t.windows().jch4, t.windows().jch4->Label11, "line 1's f=const current"},
        {t.windows().jch1, t.windows().jch1->Label11, "turbine 1's current"},
        {t.windows().jchGar, t.windows().jchGar->Label11, "the garage's f=const current"},
    };
    for (const Case& c : cases) {
        const QString ammeterBefore = c.ammeter->text();
        c.window->showNonModal();
        const QImage first = c.window->grab().toImage();
        const QString ammeterAtShow = c.ammeter->text();
        QTest::qWait(250);
        const QString name = c.window->objectName();
        QVERIFY2(ammeterAtShow != ammeterBefore,
                 qPrintable(QStringLiteral("%1: %2 reads %3 at its first paint, as before")
                                .arg(name, QString::fromUtf8(c.changed), ammeterAtShow)));
        QCOMPARE(ammeterAtShow, c.ammeter->text());
        QVERIFY2(first == c.window->grab().toImage(),
                 qPrintable(name + ": the first paint differs from the picture after its ticks"));
        c.window->close();
    }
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
