// The program's one 100 ms tick sleeps while a tick would change nothing and wakes on the
// student's input: whatever the input changed still reaches the background run, so a tick
// that sleeps never leaves a stale result behind.
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/application.h"
#include "common/form_window.h"
#include "consumers/farm_window.h"
#include "plant/project_state.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/sample_plant.h"
#include "support/test_app.h"
#include "switchgear/distribution_window.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

using Input = std::function<void(TestApp&)>;
Q_DECLARE_METATYPE(Input)

namespace {

// The state with the rotors' angles left out (they turn on their own clock) and the curves of
// the lines' charts (they move on with each tick, and no window shows them here: a showing
// starts them from 0 again).
ProjectState withoutRotors(ProjectState s) {
    s.art1per1State.rotorStep = s.art1per1State.rotor1Angle = s.art1per1State.rotor2Angle = 0;
    for (LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) {
        l->constCircuit.curvePhase = l->varCircuit.curvePhase = 0;
    }
    return s;
}

// The worked example's plant at a wind, the background run on, left until the tick sleeps.
void plantAtRest(TestApp& t, int wind) {
    testing::configureExamplePlant(t.state());
    TForm1* plan = t.windows().Form1;
    plan->showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(plan));
    t.app->runMainBalance();  // the slider's range from the chosen turbines
    plan->TrackBar1->setValue(wind);
    t.app->setBackgroundRuns(true);
    QTRY_VERIFY_WITH_TIMEOUT(t.app->tickAsleep(), 3000);
}

void press(QWidget* shape) {
    QTest::mousePress(shape, Qt::LeftButton, {}, QPoint(shape->width() / 2, shape->height() / 2));
}

}  // namespace

class SharedTickTest : public QObject {
    Q_OBJECT
private slots:
    void theTickSleepsWhenNothingChangesAtRestAndWithTheRotorsTurning_data();
    void theTickSleepsWhenNothingChangesAtRestAndWithTheRotorsTurning();
    void anInputWakesTheTickAndItsResultReachesTheBackgroundRun_data();
    void anInputWakesTheTickAndItsResultReachesTheBackgroundRun();
    void aShownLineWindowsChartKeepsTheTickAwake();
    void theDistributionDevicesOwnTimerRunsOnlyWhileItIsShown();
};

void SharedTickTest::theTickSleepsWhenNothingChangesAtRestAndWithTheRotorsTurning_data() {
    QTest::addColumn<int>("wind");
    QTest::newRow("0 m/s") << 0;
    QTest::newRow("11 m/s") << 110;
}

void SharedTickTest::theTickSleepsWhenNothingChangesAtRestAndWithTheRotorsTurning() {
    QFETCH(int, wind);
    TestApp t;
    plantAtRest(t, wind);
    QVERIFY(!t.app->sharedTick().isActive());
    // The rotors' frames go on without waking it.
    QCOMPARE(t.windows().Form1->RotorTimer->isActive(), wind > 0);
    QTest::qWait(250);
    QVERIFY2(t.app->tickAsleep(), "a rotor frame or a paint woke the tick");
}

void SharedTickTest::anInputWakesTheTickAndItsResultReachesTheBackgroundRun_data() {
    QTest::addColumn<Input>("input");
    QTest::newRow("a load typed into the poultry house's window") << Input([](TestApp& t) {
        QLineEdit* load = t.windows().Form7->Edit2;
        load->selectAll();
        QTest::keyClicks(load, QStringLiteral("9"));
    });
    QTest::newRow("cell 1 put under manual control by its button") << Input([](TestApp& t) {
        FormWindow* cell = t.app->window("jch1");
        cell->showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(cell));
        press(cell->findChild<QWidget*>(QStringLiteral("Shape8")));
    });
    QTest::newRow("cell 4 put under manual control by its button") << Input([](TestApp& t) {
        FormWindow* cell = t.app->window("jch4");
        cell->showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(cell));
        press(cell->findChild<QWidget*>(QStringLiteral("Shape8")));
    });
    QTest::newRow("the schematic's slider moved by a key")
        << Input([](TestApp& t) { QTest::keyClick(t.windows().Form1->TrackBar1, Qt::Key_PageUp); });
}

void SharedTickTest::anInputWakesTheTickAndItsResultReachesTheBackgroundRun() {
    QFETCH(Input, input);
    TestApp t;
    plantAtRest(t, 120);
    const ProjectState before = withoutRotors(t.state());
    input(t);
    QTRY_VERIFY_WITH_TIMEOUT(!t.app->tickAsleep(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(t.app->tickAsleep(), 3000);
    const ProjectState asleep = withoutRotors(t.state());
    QVERIFY2(!(asleep == before), "the input changed nothing");
    // Asleep, the tick has nothing left to do: one more background run and model tick find
    // everything as they would leave it.
    t.app->runSilentBalance();
    t.app->model().tick();
    QVERIFY2(withoutRotors(t.state()) == asleep, "the tick slept on a stale result");
}

void SharedTickTest::aShownLineWindowsChartKeepsTheTickAwake() {
    TestApp t;
    plantAtRest(t, 120);
    TLn1* line = t.windows().Ln1;
    line->showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(line));
    const double phase = t.state().liniay1State.constCircuit.curvePhase;
    QTest::qWait(350);
    QVERIFY(!t.app->tickAsleep());
    QVERIFY(t.state().liniay1State.constCircuit.curvePhase > phase);
    // Hidden, its chart is nobody's to see: the tick sleeps again.
    line->close();
    QTRY_VERIFY_WITH_TIMEOUT(t.app->tickAsleep(), 3000);
}

void SharedTickTest::theDistributionDevicesOwnTimerRunsOnlyWhileItIsShown() {
    TestApp t;
    TForm15* device = t.windows().Form15;
    QVERIFY(!device->Timer1->isActive());
    device->show();
    QVERIFY(device->Timer1->isActive());
    QCOMPARE(device->Timer1->interval(), 5000);
    device->close();
    QVERIFY(!device->Timer1->isActive());
}

QTEST_MAIN(SharedTickTest)
#include "shared_tick_test.moc"
