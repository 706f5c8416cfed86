// The schematic window as the student sees it: the plan's pixels, the readouts and marks
// after a run, the navigation captions, the repaint's pending runs, the real-time button and
// the rotors.
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/about_window.h"
#include "app/window_set.h"
#include "common/picture_widget.h"
#include "consumers/equipment_window.h"
#include "plant/schematic/rotor.h"
#include "plant/schematic/schematic_plan.h"
#include "schematic/gauge_widget.h"
#include "schematic/schematic_window.h"
#include "support/colours.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"
#include "support/test_app.h"
#include "support/window_checks.h"

using namespace zaryanka;
using namespace zaryanka::testing::colours;
using zaryanka::testing::background;
using zaryanka::testing::expectPixels;
using zaryanka::testing::Pixel;
using zaryanka::testing::TestApp;

namespace {

// Runs the balance with the slider at a position: the first run sets the slider's range.
void runAt(TForm1* w, int position) {
    // Before the first run the slider's maximum is 0, and setValue() would cut the position down
    // to 0.
    w->TrackBar1Change();
    if (w->TrackBar1->value() != position) {
        w->TrackBar1->setValue(position);
    } else {
        // setValue() with the value the slider already has emits no signal, so the run is called
        // directly.
        w->TrackBar1Change();
    }
}

// Lets the pending paint and the runs queued after it happen.
void settle() {
    // A paint can queue a balance run, and that run can ask for another paint. Several passes let
    // such a chain come to its end before a test looks at the result.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

// Qt Test calls the private slots in the order of their declaration. Each test builds its own
// TestApp and so starts with fresh state and windows; nothing is handed from one test to the next.
class SchematicWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpShowsPlaceholdersMarksAndAnImmovableSlider();
    void staticPlanIsDrawnAtTheTableCoordinates();
    void windFeedsEveryGroupInItsColour();
    void dieselFeedsTheGroupsItCanCarry();
    void removedCircuitLineIsNotDrawnWhileItsBuildingsAreWhite();
    void switchedOffInputsArePaintedWhiteWithTheirMarks();
    void readoutsShowTheirPowersAndBackgrounds();
    void unfedChargingStationIsWhite();
    void colouringSurvivesCoveringTheWindow();
    // Not a test of its own: Qt Test pairs it by the "_data" ending with the slot below and runs
    // that slot once per row.
    void closingAWindowRunsTheBalanceOnceOnTheNextRepaint_data();
    void closingAWindowRunsTheBalanceOnceOnTheNextRepaint();
    void navigationCaptionsOpenTheirWindows();
    void marksFollowTheStateOnRepaint();
    void realButtonTogglesTheModeAndStopRecomputes();
    void realTimeTickDividesTheLoadsOnlyWhileTheSchematicIsTheWorkingView();
    void rotorsTurnWithTheWindAndRestWithoutPower();
    void rotorFramesShowTheSamePixelsAsTheDrawnRotors();
    void sliderStepRepaintsOnlyWhatChanged();
    void timersSleepWhileTheirTicksWouldChangeNothing();
    void turningRotorsLeaveTheWorkingViewAndThePendingRuns();
    void aboutWindowLoadsItsPicturesAndClosingAsksForARun();
};

// No plant is set up and no balance is run here, so the labels still hold their placeholder texts
// and the turbines and lines count as not chosen.
void SchematicWindowTest::startUpShowsPlaceholdersMarksAndAnImmovableSlider() {
    TestApp t;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    const struct {
        const char* label;
        const char* text;
    } placeholders[] = {
        {"Label1", "gr1"},   {"Label36", "gr1v"}, {"Label25", "gr1"},  {"Label38", "gr1v"},
        {"Label26", "gr1"},  {"Label37", "gr1v"}, {"Label2", "gr2"},   {"Label3", "gr3"},
        {"Label29", "gr2"},  {"Label35", "gr7c"}, {"Label58", "gr7v"}, {"Label28", "gr8c"},
        {"Label63", "gr8v"}, {"Label5", "gr5"},   {"Label31", ""},
    };
    for (const auto& p : placeholders) {
        QLabel* l = w->label(p.label);
        QVERIFY2(l != nullptr, p.label);
        QCOMPARE(l->text(), QString::fromUtf8(p.text));
        // Silver means that no feed has coloured the readout yet; a run replaces it with red,
        // yellow, fuchsia or white.
        QVERIFY2(background(l) == kSilver, p.label);
    }
    QCOMPARE(w->label("Label6")->text(), QStringLiteral("0 м/сек"));
    QCOMPARE(w->label("Label7")->text(), QStringLiteral("0 кВт"));
    QCOMPARE(w->label("Label8")->text(), QStringLiteral("0 кВт"));
    for (const char* mark : {"Label21", "Label49", "Label50", "Label53", "Label55", "Label59"}) {
        QVERIFY2(w->label(mark)->isVisible(), mark);
        QCOMPARE(w->label(mark)->text(), QStringLiteral("НЕ ВЫБ."));
    }
    // These marks stand for switched-off devices and inputs, and they stay hidden as long as the
    // switches have their initial positions.
    for (const char* mark : {"Label46", "Label47", "Label48", "Label22", "Label44", "Label45"}) {
        QVERIFY2(!w->label(mark)->isVisible(), mark);
    }
    QCOMPARE(w->Gauge1->position(), 0);
    QCOMPARE(w->Gauge2->position(), 0);
    QCOMPARE(w->Button4->text(), QStringLiteral("Пр. проекта"));
    QCOMPARE(w->Button3->text(), QStringLiteral("Real"));
    QCOMPARE(w->Button2->text(), QStringLiteral("About"));
    // The range is 0 to 0 until the first run sets it, so the arrow key below has nowhere to move
    // the slider.
    QCOMPARE(w->TrackBar1->maximum(), 0);
    QTest::keyClick(w->TrackBar1, Qt::Key_Right);
    QCOMPARE(w->TrackBar1->value(), 0);
    QCOMPARE(w->TrackBar1->geometry(), QRect(56, 540, 657, 20));
    QCOMPARE(w->TrackBar1->tickPosition(), QSlider::NoTicks);
}

void SchematicWindowTest::staticPlanIsDrawnAtTheTableCoordinates() {
    TestApp t;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    // Pixels on both sides of an edge fix the drawing to the exact column: the main road still
    // covers 302, while 303 already shows the background. The last row lies on group 1's line,
    // which shows the background too, because the colouring comes only with a run.
    expectPixels(w, {
                        {"background", 20, 300, kTeal},
                        {"main road", 296, 300, kDarkGrey},
                        {"main road's last column", 302, 300, kDarkGrey},
                        {"beside the main road (second corner exclusive)", 303, 300, kTeal},
                        {"road to line 3", 500, 128, kDarkGrey},
                        {"road past the workshop", 150, 386, kDarkGrey},
                        {"workshop ground", 40, 390, kSilver},
                        {"garage ground", 100, 505, kSilver},
                        {"greenhouse ground", 600, 400, kSilver},
                        {"poultry house ground", 708, 195, kSilver},
                        {"livestock complex ground", 500, 520, kSilver},
                        {"administrative building ground", 210, 372, kSilver},
                        {"house fill", 320, 100, kSilver},
                        {"house outline", 310, 95, kBlack},
                        {"house outline, last column", 349, 95, kBlack},
                        {"distribution device box", 195, 155, kSilver},
                        {"distribution device outline", 180, 150, kBlack},
                        {"charging station ground", 270, 240, kSilver},
                        {"turbine 1 nacelle", 85, 80, kSilver},
                        {"turbine 2 nacelle", 85, 160, kSilver},
                        {"diesel housing", 100, 285, kSilver},
                        {"line 1 f=const, not drawn before the first run", 193, 300, kTeal},
                    });
}

void SchematicWindowTest::windFeedsEveryGroupInItsColour() {
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    // The loads add up to 257.06 kW (197.06 for groups 1 to 5 and 60 for group 6). Two turbines at
    // 12 m/s give 282.6 kW, so the wind carries every group and 25.54 kW remain for the charging
    // station.
    runAt(w, 120);
    // Confirms that the diesel stayed out, which the white engine and feeder below depend on.
    QCOMPARE(t.state().art1per1State.dieselTookLoad, 0);
    // With wind alone, groups 1, 3 and 5 are red and groups 2, 4 and 6 yellow. Buildings with both
    // kinds of load, such as the workshop and the house, therefore show both colours side by side.
    expectPixels(w, {
                        {"turbine 1 feeder", 95, 60, kYellow},
                        {"turbine 2 feeder", 140, 155, kYellow},
                        {"group 1 line", 193, 300, kRed},
                        {"group 1 workshop f=const part", 60, 380, kRed},
                        {"group 1 greenhouse part", 400, 350, kRed},
                        {"group 2 line", 197, 300, kYellow},
                        {"group 2 workshop f=var part", 150, 440, kYellow},
                        {"group 3 line through В-И", 203, 250, kRed},
                        {"group 3 poultry part", 715, 190, kRed},
                        {"group 3 livestock part", 700, 515, kRed},
                        {"group 4 line", 207, 250, kYellow},
                        {"group 4 poultry part", 712, 100, kYellow},
                        {"group 5 line", 282, 200, kRed},
                        {"group 5 house f=const half", 320, 100, kRed},
                        {"group 5 administrative building", 215, 350, kRed},
                        {"group 6 line", 286, 200, kYellow},
                        {"group 6 house f=var half", 340, 100, kYellow},
                        {"group 6 street lighting", 215, 366, kYellow},
                        {"diesel engine", 85, 265, kWhite},
                        {"diesel feeder", 150, 267, kWhite},
                        {"charging station box", 260, 230, kYellow},
                        {"charging station feeder", 230, 164, kYellow},
                    });
}

void SchematicWindowTest::dieselFeedsTheGroupsItCanCarry() {
    // Without wind the diesel reserve of 200 kW carries groups 1 to 5 (197.06 kW); group 6
    // can only be fed from the wind.
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    // Taking out both turbines removes the wind power although the slider still stands at 12 m/s.
    t.state().Unit12State.notSelected = true;
    t.state().Unit13State.notSelected = true;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    runAt(w, 120);
    QCOMPARE(t.state().art1per1State.dieselTookLoad, 1);
    // Fuchsia marks what the diesel feeds, f=const and f=var groups alike; the turbine's feeder,
    // group 6 and the charging station are left white.
    expectPixels(w, {
                        {"turbine 1 feeder", 95, 60, kWhite},
                        {"group 1 line", 193, 300, kFuchsia},
                        {"group 1 workshop f=const part", 60, 380, kFuchsia},
                        {"group 2 workshop f=var part", 150, 440, kFuchsia},
                        {"group 3 line", 203, 250, kFuchsia},
                        {"group 5 house f=const half", 320, 100, kFuchsia},
                        {"group 6 line", 286, 200, kWhite},
                        {"group 6 house f=var half", 340, 100, kWhite},
                        {"diesel engine", 85, 265, kFuchsia},
                        {"diesel generator", 113, 267, kFuchsia},
                        {"diesel feeder", 165, 200, kFuchsia},
                        {"charging station box", 260, 230, kWhite},
                    });
    QCOMPARE(w->label("Label8")->text(), QStringLiteral("197,06 кВт"));
    // The gauge's end is the diesel reserve of 200 kW, and its position is 197.06 brought to a
    // whole number.
    QCOMPARE(w->Gauge2->maximum(), 200);
    QCOMPARE(w->Gauge2->position(), 197);
    QVERIFY(background(w->label("Label1")) == kFuchsia);
    // Label3 belongs to group 6, which gets nothing from the diesel.
    QVERIFY(background(w->label("Label3")) == kWhite);
}

void SchematicWindowTest::removedCircuitLineIsNotDrawnWhileItsBuildingsAreWhite() {
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    // A removed circuit differs from one without power: its line vanishes and the background shows
    // through, whereas an unfed line is still drawn, in white.
    t.state().liniay3State.constCircuit.circuitStatus = CircuitStatus::Removed;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    runAt(w, 120);
    expectPixels(w, {
                        {"removed group 3 line", 203, 250, kTeal},
                        {"removed group 3 line along the farms", 720, 350, kTeal},
                        {"group 3 poultry part", 715, 190, kWhite},
                        {"group 3 livestock part", 700, 515, kWhite},
                        {"group 4 line beside it", 207, 250, kYellow},
                    });
    // The readout of the livestock complex's f=const load follows its building, not the missing
    // line.
    QVERIFY(background(w->label("Label28")) == kWhite);
}

void SchematicWindowTest::switchedOffInputsArePaintedWhiteWithTheirMarks() {
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    // The switches sit at different depths. An input cuts off one building's part and leaves the
    // group's line coloured, while the two switches of Unit18 take the feed from the whole of
    // group 5, line and buildings together.
    t.state().sexjchState.constInputOn = false;    // workshop f=const
    t.state().HorjchState.varInputOn = false;      // livestock complex f=var
    t.state().Unit18State.dieselSwitchOn = false;  // Р8 and Р9 open
    t.state().Unit18State.windSwitchOn = false;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    runAt(w, 120);
    expectPixels(w, {
                        {"workshop f=const part", 60, 380, kWhite},
                        {"garage f=const part, still fed", 60, 500, kRed},
                        {"group 1 line, still fed", 193, 300, kRed},
                        {"livestock f=var part", 450, 515, kWhite},
                        {"group 5 line", 282, 200, kWhite},
                        {"house f=const half", 320, 100, kWhite},
                        {"administrative building", 215, 350, kWhite},
                        {"house f=var half, still fed", 340, 100, kYellow},
                    });
    // The opened inputs show their marks. The loop after this one checks that inputs left closed
    // keep theirs hidden, so a mark tied to the wrong field would be noticed.
    for (const char* mark : {"Label22", "Label62", "Label44"}) {
        QVERIFY2(w->label(mark)->isVisible(), mark);
        QCOMPARE(w->label(mark)->text(), QStringLiteral("Отк."));
    }
    for (const char* mark : {"Label39", "Label41", "Label57", "Label45"}) {
        QVERIFY2(!w->label(mark)->isVisible(), mark);
    }
    QVERIFY(background(w->label("Label1")) == kWhite);
    QVERIFY(background(w->label("Label63")) == kWhite);
    // The garage hangs on the same line as the workshop, whose input is open, and must keep its
    // feed.
    QVERIFY(background(w->label("Label25")) == kRed);
}

void SchematicWindowTest::readoutsShowTheirPowersAndBackgrounds() {
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    runAt(w, 120);
    // The expected texts are the sample plant's loads. Group 1 is 17.28 + 24.05 + 29.2 = 70.53 kW,
    // for example, and the charging station shows the 25.54 kW left over, cut to "25,5 ".
    const struct {
        const char* label;
        const char* text;
        QColor background;
    } readouts[] = {
        {"Label1", "17,28 кВт", kRed},  {"Label36", "12,34 кВт", kYellow},
        {"Label25", "24,05 кВт", kRed}, {"Label38", "9,29 кВт", kYellow},
        {"Label26", "29,2 кВт", kRed},  {"Label37", "10,9 кВт", kYellow},
        {"Label35", "5\n кВт", kRed},   {"Label58", "8\n кВт", kYellow},
        {"Label28", "7 кВт", kRed},     {"Label63", "10 кВт", kYellow},
        {"Label2", "54 кВт", kRed},     {"Label29", "10 кВт", kRed},
        {"Label3", "60 кВт", kYellow},  {"Label5", "25,5 ", kYellow},
        {"Label31", " кВт", kYellow},
    };
    for (const auto& r : readouts) {
        QLabel* l = w->label(r.label);
        // The display writes "\r" before the unit of a two-line readout; on the QLabel it has to
        // arrive as "\n", as Label35 and Label58 show.
        QCOMPARE(l->text(), QString::fromUtf8(r.text));
        QVERIFY2(background(l) == r.background, r.label);
    }
    // Two turbines of 141.3 kW each.
    QCOMPARE(w->label("Label7")->text(), QStringLiteral("282,6 кВт"));
    QCOMPARE(w->label("Label6")->text(), QStringLiteral("12 м/сек"));
    QCOMPARE(w->label("Label8")->text(), QStringLiteral("0 кВт"));
    QCOMPARE(w->Gauge1->maximum(), 300);
    // 282.6 is rounded to the nearest whole number and not cut, so the gauge stands at 283.
    QCOMPARE(w->Gauge1->position(), 283);
    // The range counts tenths of m/s, so the slider now ends at 27 m/s.
    QCOMPARE(w->TrackBar1->maximum(), 270);
    QCOMPARE(w->TrackBar1->property("selectionEnd").toInt(), 120);
    // The poultry house readouts stand on two lines.
    QVERIFY(w->label("Label35")->height() > w->label("Label28")->height());
}

void SchematicWindowTest::unfedChargingStationIsWhite() {
    // No wind: nothing is left for the station.
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.state().Unit12State.notSelected = true;
    t.state().Unit13State.notSelected = true;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    runAt(w, 120);
    // The diesel carries 197.06 of its 200 kW here, but the 2.94 kW left do not go to the station:
    // it is charged only with what remains of the wind power.
    QCOMPARE(t.state().art1per1State.chargingPower, 0.0);
    // The four spaces after the zero belong to the text that stands for an unfed station.
    QCOMPARE(w->label("Label5")->text(), QStringLiteral("0    "));
    QVERIFY(background(w->label("Label5")) == kWhite);
    QVERIFY(background(w->label("Label31")) == kWhite);
    expectPixels(w, {{"charging station box", 260, 230, kWhite},
                     {"charging station feeder", 246, 175, kWhite}});
}

void SchematicWindowTest::colouringSurvivesCoveringTheWindow() {
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    runAt(w, 120);
    // Another window over the plan, closed again: the repaint keeps the colouring.
    t.windows().Form4->showNonModal();
    settle();
    // hide() sends no close event, unlike close(). The colours checked below thus have to come
    // from the kept colouring and not from a run that closing the window asked for.
    t.windows().Form4->hide();
    // Paints at once; the settle() after it handles whatever that paint has queued.
    w->repaint();
    settle();
    expectPixels(w, {{"group 1 line", 193, 300, kRed}, {"group 6 house half", 340, 100, kYellow}});
}

// Each row names a window by its reference and gives the number of runs that the next repaint of
// the schematic has to make after that window is closed.
void SchematicWindowTest::closingAWindowRunsTheBalanceOnceOnTheNextRepaint_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("runs");
    QTest::newRow("About") << "Form16" << 1;
    QTest::newRow("charging station") << "Form11" << 1;
    QTest::newRow("industrial sector") << "Form2" << 1;
    QTest::newRow("residential sector") << "Form3" << 1;
    QTest::newRow("workshop") << "Form4" << 1;
    QTest::newRow("livestock complex") << "Form8" << 1;
    QTest::newRow("cell 8") << "jch8" << 1;
    QTest::newRow("cell 10") << "jch10" << 1;
    QTest::newRow("greenhouse input cell") << "jchTep" << 1;
    QTest::newRow("line 1") << "Ln1" << 1;
    QTest::newRow("line 1 f=const fuses") << "Pr4i5" << 1;
    QTest::newRow("line 3 f=const fuses") << "Pr18i19" << 0;
    QTest::newRow("line 3 f=var fuses") << "Pr20i21" << 0;
}

// Counts balance runs from outside: the plant is set up so that a run leaves exactly one warning
// box behind, and the boxes recorded after the close are counted.
void SchematicWindowTest::closingAWindowRunsTheBalanceOnceOnTheNextRepaint() {
    QFETCH(QString, window);
    QFETCH(int, runs);
    TestApp t;
    ProjectState& s = t.state();
    zaryanka::testing::configureExamplePlant(s);
    // Every run trips turbine 1 under manual control and says so in a box: the boxes count
    // the runs.
    s.Unit12State.ratedPower = 0;
    s.Unit20State.manualControl = true;
    s.Unit20State.autoControl = false;
    s.Unit20State.starterOn = true;
    // Closes the starter again as soon as a box appears. Without this the turbine would stay
    // tripped after the first run, and later runs would go by without a box.
    t.dialogs.onShow = [&s](const RecordedMessage&) { s.Unit20State.starterOn = true; };
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    runAt(w, 120);
    // Setting up makes several runs of its own. They have to finish before the boxes are cleared,
    // or they would be counted for the closed window.
    settle();
    t.dialogs.clear();

    FormWindow* closed = t.windows().byReference(window.toStdString());
    // A row with a misspelt reference ends here and not in a null pointer.
    QVERIFY(closed != nullptr);
    closed->showNonModal();
    settle();
    // The close only sets a flag; the run itself waits for the schematic's next repaint, which is
    // forced on the following line.
    closed->close();
    w->repaint();
    settle();
    // The trip warnings count the runs; a close may also tell what is left unchosen.
    const auto warnings = [&t] {
        return static_cast<int>(std::count_if(
            t.dialogs.messages.begin(), t.dialogs.messages.end(),
            [](const RecordedMessage& m) { return m.kind != MessageKind::Information; }));
    };
    QCOMPARE(warnings(), runs);
    // The flag is consumed: a second repaint runs nothing.
    w->repaint();
    settle();
    QCOMPARE(warnings(), runs);
}

void SchematicWindowTest::navigationCaptionsOpenTheirWindows() {
    TestApp t;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    // Walks the same table the window builds its captions from, so a caption added there is
    // checked here without a change to the test.
    for (const schematic::NavigationSpec& n : schematic::navigation()) {
        // The table holds string views, which need not end in a zero, so the length is passed
        // along with the pointer.
        const QString name = QString::fromUtf8(n.label.name.data(), n.label.name.size());
        QLabel* caption = w->label(n.label.name);
        QVERIFY2(caption != nullptr, qPrintable(name));
        QCOMPARE(caption->text(),
                 QString::fromUtf8(n.label.caption.data(), n.label.caption.size()));
        QCOMPARE(caption->pos(), QPoint(n.label.x, n.label.y));
        QCOMPARE(caption->cursor().shape(), Qt::PointingHandCursor);
        FormWindow* target = t.windows().byReference(n.window);
        // Without this check a window left open by an earlier caption would make the click look
        // successful.
        QVERIFY(!target->isVisible());
        // The click returns while the opened window is still on screen, a modal one included, so
        // the test can look at the window and close it itself.
        QTest::mouseClick(caption, Qt::LeftButton);
        QVERIFY2(target->isVisible(), qPrintable(name + " did not open " + target->objectName()));
        const bool modal = n.showing == schematic::Showing::Modal;
        // Compares both ways: a window meant to be modal has to block the others, and one meant to
        // be non-modal must not.
        QVERIFY2((target->windowModality() == Qt::ApplicationModal) == modal, qPrintable(name));
        // An application-modal window left open would block the input for the schematic, and the
        // next caption could not be clicked.
        target->close();
        QVERIFY(!target->isVisible());
    }
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    QVERIFY(t.windows().Form16->isVisible());
    QCOMPARE(t.windows().Form16->windowModality(), Qt::ApplicationModal);
}

void SchematicWindowTest::marksFollowTheStateOnRepaint() {
    TestApp t;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    ProjectState& s = t.state();
    // Other windows set these fields and close; the close repaints the schematic.
    s.Unit12State.notSelected = false;
    s.Unit14State.notSelected = false;
    s.liniay1State.lineMark = LineMark::Removed;
    s.liniay2State.lineMark = LineMark::Hidden;
    s.liniay3State.lineMark = LineMark::Overloaded;
    s.Unit21State.switchOn = false;
    // No run is made; the repaint alone has to bring the marks in line with the state.
    w->repaint();
    settle();
    QVERIFY(!w->label("Label21")->isVisible());
    QVERIFY(w->label("Label49")->isVisible());
    QVERIFY(!w->label("Label50")->isVisible());
    QCOMPARE(w->label("Label53")->text(), QStringLiteral("ДЕМОНТ."));
    QVERIFY(w->label("Label53")->isVisible());
    QVERIFY(!w->label("Label55")->isVisible());
    QCOMPARE(w->label("Label59")->text(), QStringLiteral("ПЕРЕГ."));
    QVERIFY(!w->label("Label46")->isVisible());
    QVERIFY(w->label("Label47")->isVisible());
    QCOMPARE(w->label("Label47")->text(), QStringLiteral("Отк."));
}

void SchematicWindowTest::realButtonTogglesTheModeAndStopRecomputes() {
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    Art1per1State& a = t.state().art1per1State;

    QTest::mouseClick(w->Button3, Qt::LeftButton);
    QCOMPARE(w->Button3->text(), QStringLiteral("Stop"));
    QCOMPARE(a.realMode, 1);
    // The focus goes back to the slider, so the arrow keys go on changing the wind speed after a
    // click on the button.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->TrackBar1));
    // Starting computes nothing until the next tick.
    QCOMPARE(w->label("Label1")->text(), QStringLiteral("gr1"));

    // Divisors as a real-time tick could have left them. If the run on "Stop" still used them,
    // Label1 would show 17.28 / 4 = 4.32 and not the full load.
    a.loadDivisor1 = a.loadDivisor2 = a.loadDivisor3 = a.loadDivisor4 = 4;
    QTest::mouseClick(w->Button3, Qt::LeftButton);
    QCOMPARE(w->Button3->text(), QStringLiteral("Real"));
    QCOMPARE(a.realMode, 0);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(w->TrackBar1));
    // Stopping recomputes at once, with the loads undivided.
    QCOMPARE(w->label("Label1")->text(), QStringLiteral("17,28 кВт"));
    // Starting the mode made no run, so the one made by stopping is the first to set the slider's
    // range.
    QCOMPARE(w->TrackBar1->maximum(), 270);
}

void SchematicWindowTest::realTimeTickDividesTheLoadsOnlyWhileTheSchematicIsTheWorkingView() {
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    Art1per1State& a = t.state().art1per1State;
    QTest::mouseClick(w->Button3, Qt::LeftButton);

    // The distribution device window is the working view: divisors drawn, no run.
    a.mainViewActive = 0;
    a.distributionViewActive = 1;
    // Calls the tick's handler directly, without waiting for the 5 s timer.
    w->Timer3Timer();
    // The divisors change from tick to tick, so only their range of 1 to 4 can be checked.
    QVERIFY(a.loadDivisor1 >= 1 && a.loadDivisor1 <= 4);
    QCOMPARE(w->label("Label1")->text(), QStringLiteral("gr1"));

    a.mainViewActive = 1;
    a.distributionViewActive = 0;
    w->Timer3Timer();
    // The expected value goes through the same steps in the same order, because doubles do not hit
    // the decimals exactly: 17.28 / 3 is 5.76, but times 100 it may fall just below 576 and then
    // be cut to 575.
    QCOMPARE(a.workshopConstLoad,
             std::trunc(17.28 / a.loadDivisor1 * 100) / 100);  // divided and cut to two decimals
    // The figure depends on the divisor, so only the unit is compared; it is enough to show that
    // the placeholder has been replaced by a run.
    QVERIFY(w->label("Label1")->text().endsWith(QStringLiteral(" кВт")));
}

void SchematicWindowTest::rotorsTurnWithTheWindAndRestWithoutPower() {
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    Art1per1State& a = t.state().art1per1State;
    // At rest both rotors show a blade straight up (turbine 2 turned by 45°).
    expectPixels(
        w, {{"rotor 1 blade up", 95, 15, kWhite}, {"rotor 2 blade at 45°", 105, 100, kWhite}});

    // The limit is 1.5 × 150 = 225 kW per turbine.
    runAt(w, 141);  // 14.1 m/s: beyond 1.5 × 150 kW, both turbines trip
    QCOMPARE(a.turbine1Tripped, 1);
    // With the turbine tripped the tick leaves the rotor at rest and falls back to the slow
    // interval of 900 ms.
    w->Timer1Timer();
    QCOMPARE(w->rotorInterval(1), 900);
    QCOMPARE(a.rotor1Angle, 0);

    runAt(w, 111);  // 11.1 m/s = m + 7.1: step 4 at 20 ms
    // Four ticks of 4 counts take the angle from 0 to 16.
    for (int tick = 0; tick < 4; ++tick) w->Timer1Timer();
    QCOMPARE(w->rotorInterval(1), 20);
    QCOMPARE(a.rotor1Angle, 16);
    // A quarter turn is 15 counts, so one count is 6°. The angle is written directly because steps
    // of 4 from 0 would not land on 15 in the first turn.
    a.rotor1Angle = 15;  // a quarter turn: the first blade points right
    w->update();
    expectPixels(
        w, {{"rotor 1 blade right", 110, 30, kWhite}, {"rotor 1 up, now empty", 95, 15, kTeal}});

    // 3 m/s gives no power, so a single tick sets the angle to 0 wherever the rotor stood, without
    // letting it run out.
    runAt(w, 30);  // below the minimum: no power, the rotor goes to rest
    w->Timer1Timer();
    QCOMPARE(a.rotor1Angle, 0);
    QCOMPARE(w->rotorInterval(1), 20);  // the interval stays as it was
}

void SchematicWindowTest::rotorFramesShowTheSamePixelsAsTheDrawnRotors() {
    // A rotor frame copies kept pictures of the blades' squares; a full repaint draws the
    // rotors' lines. At every angle of both rotors the screen must show the same pixels.
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    Art1per1State& a = t.state().art1per1State;
    runAt(w, 111);  // both turbines step 4 a tick
    settle();
    // The squares are 43 pixels wide and centred on the hubs: 74 + 21 = 95 across, and 9 + 21 = 30
    // or 89 + 21 = 110 down.
    const QRect squares[] = {QRect(74, 9, 43, 43), QRect(74, 89, 43, 43)};
    for (int angle = 0; angle < rotor::kCountsPerTurn; ++angle) {
        // Gives the second rotor another angle than a copy of the first: 0 goes with 3, 1 with 10.
        // With 60 counts to a turn, 7 shares no factor with it, so the second rotor also passes
        // through all its angles.
        const int angle2 = (angle * 7 + 3) % rotor::kCountsPerTurn;
        // Starts 4 counts back, so that the tick's step of 4 ends exactly on the wanted angle.
        // Adding a full turn first keeps the left side of % from going negative: angle 0 starts
        // from 56.
        a.rotor1Angle = (angle + rotor::kCountsPerTurn - 4) % rotor::kCountsPerTurn;
        a.rotor2Angle = (angle2 + rotor::kCountsPerTurn - 4) % rotor::kCountsPerTurn;
        w->Timer1Timer();
        w->Timer2Timer();
        // Confirms that both rotors arrived at the intended angles before their pixels are
        // compared.
        QCOMPARE(a.rotor1Angle, angle);
        QCOMPARE(a.rotor2Angle, angle2);
        settle();  // the frame: the blades' squares only
        // Reads what is really on the screen, while grab() below draws the window afresh. The
        // screen has to be read first, so that the full drawing cannot influence it. Both images
        // get the same format, because images of different formats do not compare as equal.
        const QImage shown =
            w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const QRect& square : squares) {
            QVERIFY2(shown.copy(square) == drawn.copy(square),
                     qPrintable(QStringLiteral("rotor square at %1,%2, angles %3 and %4")
                                    .arg(square.x())
                                    .arg(square.y())
                                    .arg(angle)
                                    .arg(angle2)));
        }
    }
}

void SchematicWindowTest::sliderStepRepaintsOnlyWhatChanged() {
    // A step repaints the readouts and the colouring that changed, not the whole window; the
    // screen must still show at every step exactly what a full repaint draws.
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    runAt(w, 120);
    settle();
    // Adds up the regions of the window's own paint events. The filter returns false, so the
    // events go on to the window and painting is not disturbed.
    struct PaintedArea : QObject {
        QRegion area;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) area += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } painted;
    w->installEventFilter(&painted);
    // (A grab paints the whole window too: the painted area is looked at before it.)
    // 12.0 to 12.1 m/s changes figures, not colours; then to colours of other feeds.
    for (int position : {121, 120, 30, 60, 141, 0, 120}) {
        // Starts empty for each step, or the area would still hold the previous grab, which paints
        // the whole window.
        painted.area = QRegion();
        w->TrackBar1->setValue(position);
        settle();
        // Only this step is checked for untouched places, since the figures change there but the
        // colours do not.
        if (position == 121) {
            // The roads, the houses' roofs and the plan's empty corners are not painted again.
            for (QPoint untouched : {QPoint(296, 300), QPoint(20, 300), QPoint(740, 560)}) {
                QVERIFY2(!painted.area.contains(untouched),
                         qPrintable(QStringLiteral("%1,%2 painted again")
                                        .arg(untouched.x())
                                        .arg(untouched.y())));
            }
        }
        QImage shown =
            w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The rotors' squares left out: the rotors turn on their own clock.
        QPainter blank(&shown);
        // The rotors may have moved on between the two pictures, so their squares are copied from
        // the drawn image into the shown one and can no longer differ.
        for (const QRect& square : {QRect(74, 9, 43, 43), QRect(74, 89, 43, 43)}) {
            blank.drawImage(square.topLeft(), drawn.copy(square));
        }
        // The painter has to finish with the image before it is compared.
        blank.end();
        QVERIFY2(shown == drawn,
                 qPrintable(QStringLiteral("the screen after the step to %1").arg(position)));
    }
    // The filter is a local object that is destroyed before the window, so it is taken off while
    // both still exist.
    w->removeEventFilter(&painted);
}

void SchematicWindowTest::timersSleepWhileTheirTicksWouldChangeNothing() {
    TestApp t;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    // No plant: both rotors rest without power, the real-time mode is off.
    QVERIFY(!w->RotorTimer->isActive());
    QVERIFY(!w->Timer3->isActive());

    zaryanka::testing::configureExamplePlant(t.state());
    runAt(w, 80);  // the turbines give power: the rotors turn
    QVERIFY(w->RotorTimer->isActive());
    // The interval shrinks with the wind: 50 ms here, against 20 ms at 11.1 m/s.
    QCOMPARE(w->rotorInterval(1), 50);  // 8 m/s = m + 4: a tick every 50 ms
    runAt(w, 30);  // below the minimum: one more tick puts them at rest, then the clock stops
    // Keeps handling events until the clock has stopped, because the last tick comes from the
    // timer itself and not from a call in the test.
    QTRY_VERIFY(!w->RotorTimer->isActive());
    QCOMPARE(t.state().art1per1State.rotor1Angle, 0);

    QTest::mouseClick(w->Button3, Qt::LeftButton);  // "Real": the 5 s tick runs in the mode
    QVERIFY(w->Timer3->isActive());
    // At most one 5 s period away; a coarse timer may be up to 5 % late.
    QVERIFY(w->Timer3->remainingTime() <= 5250);
    QTest::mouseClick(w->Button3, Qt::LeftButton);
    QVERIFY(!w->Timer3->isActive());
}

void SchematicWindowTest::turningRotorsLeaveTheWorkingViewAndThePendingRuns() {
    // The rotors turn while the distribution device window is the working view; their
    // repaint is not a repaint of the schematic.
    TestApp t;
    zaryanka::testing::configureExamplePlant(t.state());
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    Art1per1State& a = t.state().art1per1State;
    runAt(w, 111);
    settle();
    a.mainViewActive = 0;
    a.distributionViewActive = 1;
    // Set by hand as if a window had just been closed, so that the test can see whether a rotor's
    // frame uses it up.
    t.state().aboutState.recalcPending = 1;
    const int before = a.rotor1Angle;
    w->Timer1Timer();
    // Without a real turn no frame would be painted, and the checks below would hold for no
    // reason.
    QVERIFY(a.rotor1Angle != before);
    settle();
    // A full repaint would have made the schematic the working view and started the pending run.
    // These three values show that the rotor's frame did neither.
    QCOMPARE(a.mainViewActive, 0);
    QCOMPARE(a.distributionViewActive, 1);
    QCOMPARE(t.state().aboutState.recalcPending, 1);
    // A repaint of the window takes both.
    w->update();
    settle();
    QCOMPARE(a.mainViewActive, 1);
    QCOMPARE(t.state().aboutState.recalcPending, 0);
}

void SchematicWindowTest::aboutWindowLoadsItsPicturesAndClosingAsksForARun() {
    TestApp t;
    TForm16* about = t.windows().Form16;
    // Returns while the window is open, so its contents can be checked. The schematic is not shown
    // in this test.
    about->showModal();
    QCOMPARE(about->size(), QSize(400, 299));
    QCOMPARE(about->Image1->pictureName(), QStringLiteral("zas.jpg"));
    QCOMPARE(about->Image2->pictureName(), QStringLiteral("zas1.jpg"));
    QCOMPARE(about->Image3->pictureName(), QStringLiteral("zas2.jpg"));
    QCOMPARE(about->Image1->geometry(), QRect(5, 5, 171, 287));
    QCOMPARE(about->Label1->text(), QStringLiteral("Проект"));
    QVERIFY(about->Label2->text().contains(QStringLiteral("Зарянка")));
    QCOMPARE(about->Button1->text(), QStringLiteral("OK"));

    QTest::mouseClick(about->Button1, Qt::LeftButton);
    QVERIFY(!about->isVisible());
    // The flag stays at 1 because no repaint of the schematic comes along to use it up.
    QCOMPARE(t.state().aboutState.recalcPending, 1);

    // The pictures are read again at every showing.
    about->Image1->clearPicture();
    about->showModal();
    QCOMPARE(about->Image1->pictureName(), QStringLiteral("zas.jpg"));
    about->close();  // the close box does the same as "OK"
    QVERIFY(!about->isVisible());
}

// Supplies main() with the application object the widgets need. The .moc file has to be included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(SchematicWindowTest)
#include "schematic_window_test.moc"
