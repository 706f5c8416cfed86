// The shell: the 39 windows, their order, captions, sizes and frames; the close rules.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string_view>
#include <vector>

#include "app/about_window.h"
#include "app/application.h"
#include "common/form_window.h"
#include "consumers/charging_window.h"
#include "consumers/equipment_window.h"
#include "plant/display_rules.h"
#include "plant/switchgear/switchgear.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"
#include "support/test_app.h"
#include "switchgear/distribution_window.h"
#include "switchgear/dual_cell_window.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

class WindowSetTest : public QObject {
    Q_OBJECT
private slots:
    void createsTheWindowsInTheirOrderWithCaptionAndSize();
    void windowsAreReachableByReferenceName();
    void onlyTheMainWindowIsShownAtStart();
    void startCreatesTheOtherWindowsBetweenEventsAfterTheFirstPaint();
    void askingForAWindowBeforeItExistsCreatesItAtOnce();
    void windowsMadeAfterARunShowItsSlidersAndChargingPower();
    void windowsFirstMadeLateShowWhatTheyWouldHaveShownAllAlong();
    void closingAWindowHidesItAndSetsItsFlag();
    void closingSwitchgearWindowsSetsTheirFlags();
    void closingTheMainWindowEndsTheRunWhileOthersAreOpen();
    void silentRefreshClosesTheLineWindowByItself();
    void silentRefreshOfAnOpenWindowOnlyClosesIt();
};

namespace {
struct Expected {
    const char* className;
    const char* caption;
    int width, height;  // client size
};
// Sizeable windows are given by their outer size; their client area is 732 × 563.
const Expected kWindows[] = {
    {"TForm1", "Зарянка", 752, 573},
    {"TForm9", "Form9", 244, 4},
};
// The windows made when first asked for (all at once by createWindows, in this order).
const Expected kOnDemand[] = {
    {"TForm3", "ЖИЛОЙ СЕКТОР", 732, 514},
    {"TForm4", "ЦЕХ.", 732, 514},
    {"TForm5", "ГАРАЖ.", 732, 514},
    {"TForm6", "ТЕПЛИЧНЫЙ КОМПЛЕКС", 732, 514},
    {"TForm12", "ВЭУ  1", 692, 474},
    {"TForm13", "ВЭУ  2", 692, 474},
    {"TForm14", "ДЭГ", 692, 474},
    {"TForm15", "РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО.", 752, 573},
    {"TLn1", "Линия 1", 732, 563},
    {"TLn2", "Линия 2", 732, 563},
    {"TPr4i5", "Предохранители", 732, 564},
    {"TPr6i7", "Предохранители", 732, 564},
    {"TPr8i9", "Предохранители", 732, 564},
    {"TPr10", "Предохранители", 732, 564},
    {"TLn3", "Линия 3", 732, 563},
    {"TPr18i19", "Предохранители", 732, 563},
    {"TPr20i21", "Предохранители", 732, 563},
    {"TForm7", "ПТИЧНИК.", 732, 514},
    {"TForm8", "ЖИВОТНОВОДЧЕСКИЙ КОМПЛЕКС.", 732, 514},
    {"TForm2", "ПРОМЫШЛЕННЫЙ СЕКТОР", 732, 514},
    {"TForm11", "ЗАРЯДНАЯ СТАНЦИЯ", 732, 514},
    {"TForm16", "About", 400, 299},
    {"Tjch4", "Ячейка №4", 603, 515},
    {"Tjch6", "Ячейка №6", 603, 515},
    {"Tjch5", "Ячейка №5", 603, 515},
    {"Tjch7", "Ячейка №7", 422, 514},
    {"Tjch1", "Ячейка №1", 422, 514},
    {"Tjch2", "Ячейка №2", 422, 514},
    {"Tjch3", "Ячейка №3", 422, 514},
    {"Tjch8", "Ячейка №8", 422, 514},
    {"TJchSex", "Ячейка ввода в цеху", 732, 441},
    {"TjchGar", "Ячейка ввода в гараже", 732, 441},
    {"TjchTep", "Ячейка ввода в тепличный комплекс", 732, 441},
    {"Tjch9", "Ячейка №9", 603, 515},
    {"Tjch10", "Ячейка №10", 603, 515},
    {"TJchPti", "Ячейка ввода в птичнике", 732, 441},
    {"TjchHor", "Ячейка ввода в животноводческом комплексе", 732, 441},
};
}  // namespace

void WindowSetTest::createsTheWindowsInTheirOrderWithCaptionAndSize() {
    TestApp t;
    const auto& all = t.windows().all();
    QCOMPARE(all.size(), std::size(kWindows) + std::size(kOnDemand));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Expected& e =
            i < std::size(kWindows) ? kWindows[i] : kOnDemand[i - std::size(kWindows)];
        FormWindow* w = all[i];
        QVERIFY2(w->objectName() == QLatin1String(e.className), e.className);
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()),
                 QStringLiteral("zaryanka::") + QLatin1String(e.className));
        QCOMPARE(w->windowTitle(), QString::fromUtf8(e.caption));
        QVERIFY2(w->size() == QSize(e.width, e.height), e.className);
    }
}

void WindowSetTest::windowsAreReachableByReferenceName() {
    TestApp t;
    WindowSet& w = t.windows();
    QCOMPARE(w.byReference("Form1"), static_cast<FormWindow*>(w.Form1));
    QCOMPARE(w.byReference("jch4"), static_cast<FormWindow*>(w.jch4));
    QCOMPARE(w.byReference("Pr20i21"), static_cast<FormWindow*>(w.Pr20i21));
    QCOMPARE(w.byReference("jchHor")->objectName(), QStringLiteral("TjchHor"));
    QVERIFY(w.byReference("Form10") == nullptr);
}

void WindowSetTest::onlyTheMainWindowIsShownAtStart() {
    TestApp t;
    t.app->showMainWindow();
    for (FormWindow* w : t.windows().all()) {
        QCOMPARE(w->isVisible(), w == t.windows().Form1);
    }
    QCOMPARE(t.windows().Form1->TrackBar1->maximum(), 0);
    QCOMPARE(t.windows().Form11->Label7->text(), QStringLiteral("0 кВт"));
}

void WindowSetTest::startCreatesTheOtherWindowsBetweenEventsAfterTheFirstPaint() {
    Application app(std::make_unique<RecordingDialogs>(), ',');
    app.createAndShowMainWindowFirst();
    QVERIFY(!app.allWindowsCreated());  // only the schematic before its first paint
    // Events that come after the first paint are answered while windows are still missing.
    int answered = 0;
    std::function<void()> event = [&] {
        ++answered;
        if (answered < 5) QTimer::singleShot(0, &app, event);
    };
    QTimer::singleShot(0, &app, event);
    QTRY_VERIFY(app.allWindowsCreated());
    // Created in slices, the windows still give the baseline of the unsaved changes: a change
    // after that is one, so closing asks.
    QVERIFY(!app.projectFiles().hasUnsavedChanges());
    // A run gives the slider its range (2 m/s with no turbine chosen); a move within it is a
    // change.
    app.runMainBalance();
    QVERIFY(!app.projectFiles().hasUnsavedChanges());
    QSlider* slider = app.windows().Form1->TrackBar1;
    QCOMPARE(slider->maximum(), 20);
    slider->setValue(12);
    QVERIFY2(app.projectFiles().hasUnsavedChanges(), "a slider move after the slices");
    QCOMPARE(answered, 5);
    // What the slices make is the one window never shown; the others wait to be asked for.
    const auto& all = app.windows().all();
    QCOMPARE(all.size(), std::size(kWindows));
    for (std::size_t i = 0; i < all.size(); ++i) {
        QVERIFY2(all[i]->objectName() == QLatin1String(kWindows[i].className),
                 kWindows[i].className);
    }
    QVERIFY(app.sharedTick().isActive());  // the 100 ms tick starts once all exist
    // A cell's window comes when it is first asked for, and only then.
    QVERIFY(app.windows().jch7 == nullptr);
    FormWindow* cell = app.window("jch7");
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->objectName(), QStringLiteral("Tjch7"));
    QCOMPARE(app.window("jch7"), cell);
    QCOMPARE(app.windows().all().size(), std::size(kWindows) + 1);
}

void WindowSetTest::askingForAWindowBeforeItExistsCreatesItAtOnce() {
    Application app(std::make_unique<RecordingDialogs>(), ',');
    app.createAndShowMainWindowFirst();
    QCoreApplication::processEvents();  // the first paint and the first slices
    FormWindow* last = app.window("Form8");
    QVERIFY(last != nullptr);
    QVERIFY(app.allWindowsCreated());
    QVERIFY(app.sharedTick().isActive());
    // The slices still queued create nothing more.
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    QCOMPARE(app.windows().all().size(), std::size(kWindows) + 1);
    QCOMPARE(app.window("Form8"), last);
}

namespace {

// A design changed through the model alone, with none of the windows made on demand open: the
// example, a wind, cells put under manual control and operated, an input switch opened.
void changeTheDesign(Application& app) {
    app.windows().Form1->Button4Click();
    app.windows().Form1->TrackBar1->setValue(120);
    Switchgear& gear = app.model().switchgear();
    gear.singleCell(1).modeButton(true);
    gear.singleCell(1).starterButton(false);
    gear.dualCell(4).modeButton(true);
    gear.dualCell(4).starterButton(Side::Wind, false);
    app.state().garjchState.varInputOn = false;
    // The line charts' curves move on with every tick: stopped, a picture of them does not
    // depend on how many ticks fell between the change and the grab.
    for (LineState* l :
         {&app.state().liniay1State, &app.state().liniay2State, &app.state().liniay3State}) {
        l->chartRunning = false;
    }
    gear.noticeSwitching();
    app.runMainBalance();
    QTest::qWait(250);  // the model's tick
}

// Each window made on demand shown, two ticks given, grabbed and hidden again.
std::vector<QImage> onDemandPictures(Application& app) {
    std::vector<QImage> out;
    for (const Expected& e : kOnDemand) {
        // "Tjch4" is reached as "jch4".
        FormWindow* w = app.window(std::string_view(e.className).substr(1));
        if (w == nullptr) qFatal("no window %s", e.className);
        w->showNonModal();
        // A line or fuse window shown by the student checks once after a moment (200 ms),
        // which a loaded machine may delay past the two ticks.
        const ProjectState& s = app.state();
        const auto checked = [&s] {
            for (const LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) {
                if (l->checkPending) return false;
            }
            for (const FuseSetState* f : {&s.Pred4i5State, &s.Pred6i7State, &s.Pred8i9State,
                                          &s.Pred10State, &s.Pred18i19State, &s.Pred20i21State}) {
                if (f->checkPending) return false;
            }
            return true;
        };
        if (!QTest::qWaitFor(checked, 5000)) qFatal("%s never ran its first check", e.className);
        QTest::qWait(250);
        out.push_back(w->grab().toImage());
        w->close();
        QCoreApplication::processEvents();
    }
    return out;
}

}  // namespace

void WindowSetTest::windowsFirstMadeLateShowWhatTheyWouldHaveShownAllAlong() {
    std::vector<QImage> late;
    {
        Application app(std::make_unique<RecordingDialogs>(), ',');
        app.createAndShowMainWindowFirst();
        QTRY_VERIFY(app.allWindowsCreated());
        changeTheDesign(app);
        QVERIFY(app.windows().jch1 == nullptr && app.windows().Form11 == nullptr);
        late = onDemandPictures(app);
    }
    TestApp always;  // every window made at the start
    always.app->showMainWindow();
    changeTheDesign(*always.app);
    const std::vector<QImage> allAlong = onDemandPictures(*always.app);
    QCOMPARE(late.size(), allAlong.size());
    for (std::size_t i = 0; i < late.size(); ++i) {
        QVERIFY2(late[i] == allAlong[i], kOnDemand[i].className);
    }
}

void WindowSetTest::windowsMadeAfterARunShowItsSlidersAndChargingPower() {
    Application app(std::make_unique<RecordingDialogs>(), ',');
    app.createAndShowMainWindowFirst();
    testing::configureExamplePlant(app.state());
    QSlider* slider = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("TForm1")) {
            slider = w->findChild<QSlider*>(QStringLiteral("TrackBar1"));
        }
    }
    QVERIFY(slider != nullptr);
    app.runMainBalance();  // the range of the example's turbines
    QCOMPARE(slider->maximum(), 270);
    slider->setValue(120);
    QVERIFY2(!app.allWindowsCreated(), "a run makes no window");
    const double power = app.state().art1per1State.chargingPower;
    QVERIFY(power > 0);
    // Made now, the windows show what they would have shown had they been there all along.
    auto* ru = static_cast<TForm15*>(app.window("Form15"));
    QCOMPARE(ru->TrackBar1->maximum(), 270);
    QCOMPARE(ru->TrackBar1->value(), app.model().distributionSliderPosition());
    auto* station = static_cast<TForm11*>(app.window("Form11"));
    QCOMPARE(station->Label7->text(), QString::fromStdString(chargingStationText(power, ',')));
}

void WindowSetTest::closingAWindowHidesItAndSetsItsFlag() {
    TestApp t;
    FormWindow* about = t.windows().Form16;
    about->showModal();
    QVERIFY(about->isVisible());
    about->close();
    QVERIFY(!about->isVisible());
    QCOMPARE(t.state().aboutState.recalcPending, 1);
    // Hidden, not destroyed: it can be shown again.
    about->showNonModal();
    QVERIFY(about->isVisible());
}

void WindowSetTest::closingSwitchgearWindowsSetsTheirFlags() {
    TestApp t;
    ProjectState& s = t.state();
    const std::pair<const char*, int*> windows[] = {
        {"jch1", &s.Unit20State.recalcPending},   {"jch3", &s.Unit22State.recalcPending},
        {"jch7", &s.Unit19State.recalcPending},   {"jch8", &s.Unit23State.recalcPending},
        {"jch4", &s.Unit10State.recalcPending},   {"jch10", &s.Jcheika10State.recalcPending},
        {"JchSex", &s.sexjchState.recalcPending}, {"jchHor", &s.HorjchState.recalcPending},
    };
    for (const auto& [name, flag] : windows) {
        FormWindow* w = t.windows().byReference(name);
        w->showNonModal();
        w->close();
        QVERIFY2(!w->isVisible(), name);
        QVERIFY2(*flag == 1, name);
    }
    t.windows().byReference("jch2")->showNonModal();
    QCOMPARE(s.Unit21State.recalcPending, 2);  // a turbine cell marks itself as shown
}

void WindowSetTest::closingTheMainWindowEndsTheRunWhileOthersAreOpen() {
    TestApp t;
    QApplication::setQuitOnLastWindowClosed(false);
    t.app->showMainWindow();
    bool othersOpen = false;
    QTimer::singleShot(0, [&] {
        t.windows().Form4->showNonModal();
        t.windows().jch4->showNonModal();
        othersOpen = t.windows().Form4->isVisible() && t.windows().jch4->isVisible();
        t.windows().Form1->close();
    });
    QTimer::singleShot(5000, [] { QApplication::exit(99); });  // would mean it kept running
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(othersOpen);
}

void WindowSetTest::silentRefreshClosesTheLineWindowByItself() {
    TestApp t;
    TLn1* line = t.windows().Ln1;
    line->refreshSilently();
    QVERIFY(line->isVisible());
    QCOMPARE(t.state().liniay1State.windowState, WindowState::SilentRefresh);
    QTRY_VERIFY_WITH_TIMEOUT(!line->isVisible(), 1000);
    QCOMPARE(t.state().liniay1State.windowState, WindowState::ClosedPendingRecalc);
}

void WindowSetTest::silentRefreshOfAnOpenWindowOnlyClosesIt() {
    TestApp t;
    TPr4i5* fuses = t.windows().Pr4i5;
    fuses->showNonModal();
    QCOMPARE(t.state().Pred4i5State.windowState, WindowState::OpenByUser);
    fuses->refreshSilently();
    QTRY_VERIFY_WITH_TIMEOUT(!fuses->isVisible(), 1000);
    QCOMPARE(t.state().Pred4i5State.windowState, WindowState::ClosedPendingRecalc);
}

QTEST_MAIN(WindowSetTest)
#include "window_set_test.moc"
