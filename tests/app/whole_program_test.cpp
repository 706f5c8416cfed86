// The student's path through the program: generation and loads entered in their windows, the
// windows closed, the slider moved; the schematic then shows what feeds what.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "schematic/schematic_window.h"
#include "support/sample_plant.h"
#include "support/test_app.h"
#include "support/window_checks.h"

using namespace zaryanka;
using zaryanka::testing::background;
using zaryanka::testing::TestApp;

namespace {

// Catalog entries of the generation windows.
constexpr int kHwp60 = 2;
constexpr int kBonus100 = 3;
constexpr int kU36n = 4;

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

void choose(FormWindow* window, QComboBox* list, int index) {
    window->showNonModal();
    list->setCurrentIndex(index);
    emit list->activated(index);
    window->close();
}

void type(QLineEdit* box, const char* text) {
    QTest::keyClicks(box, QString::fromUtf8(text));
}

QLabel* label(TForm1* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    if (l == nullptr) qFatal("no label %s on the schematic", name);
    return l;
}

}  // namespace

class WholeProgramTest : public QObject {
    Q_OBJECT
private slots:
    void chosenTurbinesDriveTheSchematicReadouts();
    void loadsTypedInTheirWindowsAreFedOnTheSchematic();

private:
    static void chooseGeneration(TestApp& t);
};

void WholeProgramTest::chooseGeneration(TestApp& t) {
    WindowSet& w = t.windows();
    choose(w.Form12, w.Form12->ComboBox1, kBonus100);
    choose(w.Form13, w.Form13->ComboBox1, kHwp60);
    choose(w.Form14, w.Form14->ComboBox1, kU36n);
}

void WholeProgramTest::chosenTurbinesDriveTheSchematicReadouts() {
    TestApp t;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    QCOMPARE(w->TrackBar1->maximum(), 0);
    chooseGeneration(t);
    w->repaint();
    settle();  // the closes' pending runs set the slider's range
    QVERIFY(t.dialogs.messages.empty());
    QCOMPARE(w->TrackBar1->maximum(), 300);
    QVERIFY(label(w, "Label21")->isHidden());
    QVERIFY(label(w, "Label49")->isHidden());
    QVERIFY(label(w, "Label50")->isHidden());

    w->TrackBar1->setValue(120);
    // Bonus-100: 1.1 × 0.3 × 292 × (12³ − 4³) / 2 / 1000 = 80.17…, cut to 80.1;
    // HWP-60: 1.1 × 0.3 × 215 × (12³ − 3.7³) / 2 / 1000 = 59.50…, cut to 59.5.
    QCOMPARE(label(w, "Label6")->text(), QStringLiteral("12 м/сек"));
    QCOMPARE(label(w, "Label7")->text(), QStringLiteral("139,6 кВт"));
    QCOMPARE(label(w, "Label5")->text(), QStringLiteral("139, "));  // all of it to the station
    QCOMPARE(label(w, "Label8")->text(), QStringLiteral("0 кВт"));
}

void WholeProgramTest::loadsTypedInTheirWindowsAreFedOnTheSchematic() {
    TestApp t;
    // The lines are built first: a line window that recomputes a circuit without wires takes
    // it out of service.
    zaryanka::testing::designLines(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    chooseGeneration(t);

    TForm4* workshop = t.windows().Form4;
    workshop->showNonModal();
    type(workshop->ratedPowerBox(LoadGroup::Const, 0), "1,01");
    type(workshop->countBox(LoadGroup::Const, 0), "2");
    type(workshop->ratedPowerBox(LoadGroup::Var, 0), "2,57");
    type(workshop->countBox(LoadGroup::Var, 0), "4");
    workshop->close();

    TForm3* homes = t.windows().Form3;
    homes->showNonModal();
    type(homes->Edit1, "2");
    type(homes->Edit3, "27");
    type(homes->Edit7, "10");
    type(homes->Edit5, "2");
    type(homes->Edit8, "6");
    homes->close();

    TForm7* poultry = t.windows().Form7;
    poultry->showNonModal();
    type(poultry->Edit2, "5");
    type(poultry->Edit3, "8");
    poultry->close();
    settle();
    QVERIFY2(t.dialogs.messages.empty(), "no entry was refused");

    w->repaint();
    settle();
    w->TrackBar1->setValue(120);  // 139.6 kW of wind
    // Group by group: 2.02, 10.28, 5, 8 and 64 kW from the wind, leaving 50.3 kW, which is
    // not more than the 60 kW of group 6: the street and the houses' f=var halves are unfed.
    const struct {
        const char* label;
        const char* text;
        QColor colour;
    } readouts[] = {
        {"Label1", "2,02 кВт", QColor(255, 0, 0)},   {"Label36", "10,28 кВт", QColor(255, 255, 0)},
        {"Label35", "5\n кВт", QColor(255, 0, 0)},   {"Label58", "8\n кВт", QColor(255, 255, 0)},
        {"Label2", "54 кВт", QColor(255, 0, 0)},     {"Label29", "10 кВт", QColor(255, 0, 0)},
        {"Label3", "60 кВт", QColor(255, 255, 255)},
    };
    for (const auto& r : readouts) {
        QLabel* l = label(w, r.label);
        QVERIFY2(l->text() == QString::fromUtf8(r.text),
                 qPrintable(QStringLiteral("%1 shows \"%2\"").arg(r.label, l->text())));
        QVERIFY2(background(l) == r.colour, r.label);
    }
    const Art1per1State& a = t.state().art1per1State;
    QVERIFY(qAbs(a.chargingPower - 50.3) < 1e-9);
    QCOMPARE(a.dieselTookLoad, 0);

    const QImage plan = w->grab().toImage();
    QCOMPARE(plan.pixelColor(50, 400), QColor(255, 0, 0));       // workshop f=const part
    QCOMPARE(plan.pixelColor(150, 430), QColor(255, 255, 0));    // workshop f=var part
    QCOMPARE(plan.pixelColor(340, 100), QColor(255, 255, 255));  // a house's f=var half
}

QTEST_MAIN(WholeProgramTest)
#include "whole_program_test.moc"
