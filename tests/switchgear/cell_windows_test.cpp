// The cell windows on screen: a knob click draws the knob and shows the marks on the
// schematic, the position pairs follow the switches, an input switch reaches the consumer
// window and the schematic within one tick, a switching made with every cell window hidden
// shows its marks within one tick, and a hidden window does nothing on the tick.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <functional>
#include <set>
#include <string>

#include "app/window_set.h"
#include "common/shape_canvas.h"
#include "common/shown_tick.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/residential_window.h"
#include "plant/project_model.h"
#include "plant/switch_marks.h"
#include "plant/switchgear/cell_drawing.h"
#include "schematic/schematic_window.h"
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
    void switchingWithEveryCellWindowHiddenShowsItsMarksWithinOneTick();
    void hiddenCellAndConsumerWindowsDoNoWorkOnTheTick();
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

namespace {

// Waits for the next tick of the program's clock; the spy is told after the model and every
// shown window have had it.
void nextTick(TestApp& t) {
    QSignalSpy tick(&t.app->sharedTick(), &QTimer::timeout);
    QVERIFY(tick.wait(2000));
}

// The "Отк." marks of the plan and of the diagram that show, by name.
std::set<std::string> shownPlanMarks(TestApp& t) {
    std::set<std::string> shown;
    for (const marks::Mark& m : marks::allPlanMarks(t.state())) {
        if (!t.windows().Form1->label(m.label)->isHidden()) shown.insert(std::string(m.label));
    }
    return shown;
}

std::set<std::string> shownDiagramMarks(TestApp& t) {
    std::set<std::string> shown;
    for (const marks::Mark& m : marks::allDistributionSwitchMarks(t.state())) {
        if (!t.windows().Form15->label(m.label)->isHidden()) shown.insert(std::string(m.label));
    }
    return shown;
}

QString listed(const std::set<std::string>& names) {
    QStringList out;
    for (const std::string& n : names) out << QString::fromStdString(n);
    return out.join(QLatin1Char(' '));
}

}  // namespace

// A switching made while every cell window is hidden, through the model's cells or straight
// into the state (as the example, an opened file or undo write it): nothing shows before the
// next tick, and on it the schematic, the distribution device window and the residential
// window show exactly the marks the wiring gives for the switches, as the cells' own refresh
// did on every tick.
void CellWindowsTest::switchingWithEveryCellWindowHiddenShowsItsMarksWithinOneTick() {
    // A press on the knob where the handle stands (the upper one while closed) opens it.
    using cells::kHandleX;
    using cells::kSecondSideOffset;
    using cells::kUpperKnobY;
    struct Case {
        const char* what;
        std::function<void(ProjectModel&)> operate;
        std::set<std::string> plan;       // the plan's "Отк." marks then shown
        std::set<std::string> diagram;    // the diagram's
        bool line2ConstLit, line2VarLit;  // the residential window's group loads
    };
    const Case cases[] = {
        {"Р1 opened in cell 1",
         [](ProjectModel& m) {
             SingleCell& c = m.switchgear().singleCell(1);
             c.modeButton(true);
             c.press(kHandleX, kUpperKnobY);
         },
         {"Label46"},
         {"Label88"},
         true,
         true},
        {"Р5 alone opened in cell 4",
         [](ProjectModel& m) {
             DualCell& c = m.switchgear().dualCell(4);
             c.modeButton(true);
             c.press(kHandleX + kSecondSideOffset, kUpperKnobY);
         },
         {},
         {"Label81"},
         true,
         true},
        {"Р4 and Р5 opened in cell 4",
         [](ProjectModel& m) {
             DualCell& c = m.switchgear().dualCell(4);
             c.modeButton(true);
             c.press(kHandleX, kUpperKnobY);
             c.press(kHandleX + kSecondSideOffset, kUpperKnobY);
         },
         {"Label22", "Label39", "Label40"},
         {"Label80", "Label81"},
         true,
         true},
        {"the workshop's f=var input opened",
         [](ProjectModel& m) {
             m.switchgear()
                 .inputCell(Consumer::Workshop)
                 .press(kHandleX + kSecondSideOffset, kUpperKnobY);
         },
         {"Label41"},
         {"Label99"},
         true,
         true},
        {"Р10 of cell 7 written open",
         [](ProjectModel& m) { m.state().Unit19State.switchOn = false; },
         {"Label45"},
         {"Label86"},
         true,
         false},
        {"Р8 and Р9 of cell 6 written open",
         [](ProjectModel& m) {
             m.state().Unit18State.dieselSwitchOn = false;
             m.state().Unit18State.windSwitchOn = false;
         },
         {"Label44"},
         {"Label84", "Label85"},
         false,
         true},
    };
    for (const Case& c : cases) {
        TestApp t;
        t.app->showMainWindow();
        TForm15* diagram = t.windows().Form15;
        TForm3* residential = t.windows().Form3;
        diagram->showNonModal();
        residential->showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(residential));
        nextTick(t);
        QVERIFY(shownPlanMarks(t).empty());
        QVERIFY(shownDiagramMarks(t).empty());

        c.operate(t.app->model());
        QVERIFY2(shownPlanMarks(t).empty() && shownDiagramMarks(t).empty(),
                 qPrintable(QStringLiteral("%1: a mark shows before the tick").arg(c.what)));
        nextTick(t);
        QVERIFY2(
            shownPlanMarks(t) == c.plan,
            qPrintable(
                QStringLiteral("%1: the plan shows [%2]").arg(c.what, listed(shownPlanMarks(t)))));
        QVERIFY2(shownDiagramMarks(t) == c.diagram,
                 qPrintable(QStringLiteral("%1: the diagram shows [%2]")
                                .arg(c.what, listed(shownDiagramMarks(t)))));
        QVERIFY2(residential->Label12->isEnabled() == c.line2ConstLit &&
                     residential->Label13->isEnabled() == c.line2VarLit,
                 qPrintable(QStringLiteral("%1: group 2 %2, group 3 %3")
                                .arg(c.what, residential->Label12->isEnabled() ? "lit" : "greyed",
                                     residential->Label13->isEnabled() ? "lit" : "greyed")));
    }
}

// A hidden cell window and the hidden consumer windows are not on the tick at all: none of
// their refreshes runs, and what they show stays as it was until they are shown. Shown, a
// window takes its share of the tick; hidden again, it gives it back.
void CellWindowsTest::hiddenCellAndConsumerWindowsDoNoWorkOnTheTick() {
    TestApp t;
    WindowSet& set = t.windows();
    std::vector<FormWindow*> windows = {
        set.jch1,   set.jch2,  set.jch3,  set.jch4,   set.jch5,   set.jch6,   set.jch7,
        set.jch8,   set.jch9,  set.jch10, set.JchSex, set.jchGar, set.jchTep, set.JchPti,
        set.jchHor, set.Form4, set.Form5, set.Form6,  set.Form7,  set.Form8,  set.Form15};
    const auto share = [](FormWindow* w) {
        return w->findChild<TickWhileShown*>(QString(), Qt::FindDirectChildrenOnly);
    };
    // What a tick would change in two of them: cell 3's ammeter and the workshop's state.
    t.state().Unit22State.starterOn = true;
    t.state().art1per1State.dieselCurrent = 123.456;
    t.state().sexjchState.constInputOn = false;
    for (int i = 0; i < 3; ++i) nextTick(t);
    for (FormWindow* w : windows) {
        QVERIFY2(share(w) != nullptr, qPrintable(w->objectName()));
        QVERIFY2(!share(w)->connected() && share(w)->ticksHandled() == 0,
                 qPrintable(w->objectName() + ": on the tick while hidden"));
    }
    QCOMPARE(set.jch3->Label11->text(), QStringLiteral("0 "));
    QCOMPARE(set.Form4->findChild<QLabel*>(QStringLiteral("Label38"))->text(),
             QStringLiteral("Включено"));

    // Shown, they show the state at once, before any event is handled.
    set.jch3->showNonModal();
    set.Form4->showNonModal();
    QCOMPARE(set.jch3->Label11->text(), QStringLiteral("123,4"));
    QCOMPARE(set.Form4->findChild<QLabel*>(QStringLiteral("Label38"))->text(),
             QStringLiteral("Отключено"));
    for (FormWindow* w : windows) w->showNonModal();
    nextTick(t);
    for (FormWindow* w : windows) {
        QVERIFY2(share(w)->connected() && share(w)->ticksHandled() >= 1,
                 qPrintable(w->objectName() + ": not on the tick while shown"));
    }

    std::vector<int> handled;
    for (FormWindow* w : windows) {
        w->hide();
        handled.push_back(share(w)->ticksHandled());
    }
    nextTick(t);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QVERIFY2(!share(windows[i])->connected() && share(windows[i])->ticksHandled() == handled[i],
                 qPrintable(windows[i]->objectName() + ": still on the tick once hidden"));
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
