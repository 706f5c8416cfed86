// The distribution device window as the student sees it: the diagram's pixels at the
// coordinates of its geometry for a plant fed by the wind, through the rectifier-inverters
// and by the diesel; the readouts and marks; switch symbols that follow the state; the
// colouring kept across repaints; the captions that open their windows; one calculation per
// closed window while it is shown, and the schematic leaving it the working view.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include "app/window_set.h"
#include "common/form_window.h"
#include "common/shape_canvas.h"
#include "plant/control_mode.h"
#include "plant/switchgear/distribution_diagram.h"
#include "schematic/schematic_window.h"
#include "support/colours.h"
#include "support/sample_plant.h"
#include "support/test_app.h"
#include "support/window_checks.h"
#include "switchgear/distribution_window.h"

using namespace zaryanka;
using namespace zaryanka::testing::colours;
using zaryanka::testing::background;
using zaryanka::testing::expectPixels;
using zaryanka::testing::Pixel;
using zaryanka::testing::TestApp;

namespace {

// Handling one event can post another, so a single pass may leave a repaint waiting. The fixed
// number of passes also ends when events keep posting new ones. It does not wait for time to pass,
// so tests that depend on a timer use qWait instead.
void settle() {
    for (int i = 0; i < 8; ++i) QCoreApplication::processEvents();
}

// Saves what the window shows, for a look by eye, when ZARYANKA_SNAPSHOTS names a folder.
void snapshot(QWidget* w, const char* name) {
    const QString folder = qEnvironmentVariable("ZARYANKA_SNAPSHOTS");
    // A variable that is unset and one that is empty both end here, so ordinary runs write no
    // files.
    if (folder.isEmpty()) return;
    w->grab().save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Shows the device window as the schematic's "РУ" does and lets its first repaint run.
TForm15* showDevice(TestApp& t) {
    t.windows().Form1->showNonModal();
    TForm15* w = t.windows().Form15;
    w->showModal();
    settle();
    return w;
}

// Moves the device window's slider to a position (the first run sets the range).
void slideTo(TForm15* w, int position) {
    // The slider starts with a maximum of 0, and QSlider clamps setValue to its range, so 120
    // would end up as 0. Running the handler once first sets the range from the plant.
    if (w->TrackBar1->maximum() < position) w->TrackBar1Change();
    // Setting the position the slider already has emits no valueChanged, so a repeated call starts
    // no calculation.
    w->TrackBar1->setValue(position);
    settle();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data only
// supplies rows for its namesake. Every test builds its own TestApp, so none depends on the state
// another left.
class DistributionWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startShowsZeroReadoutsNotChosenMarksAndThePlainDiagram();
    void windAtTwelveMetresFeedsLineOneThroughTheRectifierInverterInRed();
    void windDirectGroupsAndTheChargingStationShowYellow();
    void dieselAtSixMetresFillsItsBusFuseAndGeneratorFuchsia();
    void stepOfThisSliderMovesTheMainSliderAndBothWindSpeeds();
    void diagramOfARunIsBuiltOnceForTheNextPaintOrEvent();
    void knifeSwitchOpenedInItsCellIsDrawnOpenWithItsMark();
    void colouringSurvivesARepaintAndACoveringWindow();
    void marksFollowTheTurbinesLinesFusesAndControlModes();
    void captionsOpenTheirWindowsAsTransientChildren_data();
    void captionsOpenTheirWindowsAsTransientChildren();
    void closingAFlaggedWindowWhileShownMakesOneCalculationAndKeepsTheView_data();
    void closingAFlaggedWindowWhileShownMakesOneCalculationAndKeepsTheView();
    void realTimeTimerRunsOnlyWhileThisIsTheWorkingView();
    void closeButtonHandsTheViewBackToTheSchematic();
};

void DistributionWindowTest::startShowsZeroReadoutsNotChosenMarksAndThePlainDiagram() {
    TestApp t;
    // The window is never shown in this test. Everything below has to hold from construction
    // alone, before any calculation.
    TForm15* w = t.windows().Form15;
    QCOMPARE(w->windowTitle(), QStringLiteral("РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО."));
    QCOMPARE(w->TrackBar1->maximum(), 0);
    for (const char* name : {"Label10", "Label11", "Label12", "Label15", "Label16", "Label17",
                             "Label18", "Label155", "Label156", "Label19"}) {
        QVERIFY2(w->label(name)->text() == QStringLiteral("0 кВт"), name);
    }
    QCOMPARE(w->label("Label14")->text(), QStringLiteral("0 м/сек"));
    for (const char* name :
         {"Label104", "Label105", "Label106", "Label102", "Label103", "Label152"}) {
        // isHidden tells whether the label itself was hidden. isVisible would be false for every
        // label here, because their window is not on screen.
        QVERIFY2(!w->label(name)->isHidden(), name);
        QCOMPARE(w->label(name)->text(), QStringLiteral("НЕ ВЫБ."));
    }
    // Every knife switch closed, so every "Отк." hidden; the generators' fuse marks hidden.
    for (const char* name : {"Label88", "Label79", "Label80", "Label87", "Label96", "Label150",
                             "Label114", "Label117"}) {
        QVERIFY2(w->label(name)->isHidden(), name);
    }
    QVERIFY(!w->label("Label107")->isHidden());
    QCOMPARE(w->label("Label107")->text(), QStringLiteral("Не выб."));
    QCOMPARE(w->label("Label71")->text(), QStringLiteral("авт.упр."));
    QCOMPARE(background(w->label("Label121")), kRed);

    // grab renders the widget even when it has not been shown.
    const QImage image = w->grab().toImage();
    // An open switch needs two probes, one where the closed form would be and one on the slant.
    // KM1 stands at (208, 88): open, it runs from (214, 88) to (208, 98), so halfway down, at y =
    // 93, the line passes x = 211, while (208, 89) keeps the background.
    expectPixels(image, {
                            {"background", 5, 520, kTeal},
                            {"wind bus", 400, 120, kWhite},
                            {"diesel bus", 400, 136, kWhite},
                            {"wind bus outline", 400, 114, kBlack},
                            {"P1 closed", 208, 53, kBlack},
                            {"KM1 open, beside the closed form", 208, 89, kTeal},
                            {"KM1 open, slanted", 211, 93, kBlack},
                            {"P4 closed", 127, 165, kBlack},
                            {"KM4 open", 127, 276, kTeal},
                            {"fuse PP4", 125, 190, kWhite},
                            {"diesel engine", 47, 270, kFuchsia},
                            {"input switch P12 closed", 120, 465, kBlack},
                            {"tap of P5 on the wind bus", 181, 120, kWhite},
                            {"tap line of P5 across the diesel bus", 180, 136, kBlack},
                        });
    snapshot(w, "distribution_start");
}

void DistributionWindowTest::windAtTwelveMetresFeedsLineOneThroughTheRectifierInverterInRed() {
    TestApp t;
    // The plant has to be set up before the window is shown, since showing it already runs a
    // calculation.
    testing::configureExamplePlant(t.state());
    TForm15* w = showDevice(t);
    // The slider counts tenths of a metre per second, so 120 is the 12 м/сек read back below.
    slideTo(w, 120);

    QVERIFY(w->label("Label15")->text().endsWith(QStringLiteral(" кВТ")));
    // The one exact load in these window tests. It depends on the example plant, so a change to
    // that plant's figures moves it.
    QCOMPARE(w->label("Label15")->text(), QStringLiteral("70,53 кВТ"));
    QCOMPARE(background(w->label("Label15")), kRed);
    // The two sliders are kept in step: moving this one has to carry the schematic's along.
    QCOMPARE(t.windows().Form1->TrackBar1->value(), 120);
    QCOMPARE(w->label("Label14")->text(), QStringLiteral("12 м/сек"));
    const QImage image = w->grab().toImage();
    // The probes follow the feed: yellow from the generator through PP1, the wind bus, PP5 and the
    // upper half of the converter, red from the lower half on. The diesel side must stay white,
    // which shows that colouring one feed does not spill over to the other.
    expectPixels(image, {
                            {"wind bus", 400, 120, kYellow},
                            {"turbine 1 generator", 204, 37, kYellow},
                            {"fuse PP1", 206, 72, kYellow},
                            {"fuse PP5", 177, 190, kYellow},
                            {"upper converter of V-I1", 184, 228, kYellow},
                            {"lower converter of V-I1", 184, 253, kRed},
                            {"fuse PP4", 125, 190, kWhite},
                            {"KM5 closed", 180, 280, kBlack},
                            {"diesel bus", 400, 136, kWhite},
                            {"fuse PP3", 48, 190, kWhite},
                        });
    snapshot(w, "distribution_wind");
}

void DistributionWindowTest::windDirectGroupsAndTheChargingStationShowYellow() {
    TestApp t;
    testing::configureExamplePlant(t.state());
    TForm15* w = showDevice(t);
    slideTo(w, 120);

    // Yellow stands for wind taken directly and red for wind through a converter; at this one wind
    // speed the window has to show both.
    QCOMPARE(background(w->label("Label16")), kYellow);
    QVERIFY(w->label("Label16")->text().endsWith(QStringLiteral(" кВТ")));
    QCOMPARE(background(w->label("Label18")), kYellow);
    QVERIFY(w->label("Label18")->text().endsWith(QStringLiteral(" кВт")));
    QCOMPARE(background(w->label("Label17")), kRed);
    QCOMPARE(background(w->label("Label19")), kYellow);
    const QString charging = w->label("Label19")->text();
    // Nine characters are the five kept of the number and the four of " кВт", as in "12,34 кВт".
    // The figure itself is left open.
    QVERIFY2(charging.endsWith(QStringLiteral(" кВт")) && charging.size() <= 9,
             qPrintable(charging));
    // PP6 and PP7 are the diesel and wind fuses of one group, so only the second may be coloured.
    // PP21 is yellow while the converter beside it is half red, since each group is filled by its
    // own feed mode.
    expectPixels(w->grab().toImage(), {
                                          {"fuse PP7", 277, 190, kYellow},
                                          {"fuse PP6", 225, 190, kWhite},
                                          {"fuse PP10", 424, 190, kYellow},
                                          {"fuse PP11", 697, 190, kYellow},
                                          {"upper converter of V-I3", 540, 228, kYellow},
                                          {"lower converter of V-I3", 540, 253, kRed},
                                          {"fuse PP21", 633, 190, kYellow},
                                      });
}

void DistributionWindowTest::dieselAtSixMetresFillsItsBusFuseAndGeneratorFuchsia() {
    TestApp t;
    testing::configureExamplePlant(t.state());
    TForm15* w = showDevice(t);
    slideTo(w, 60);

    QCOMPARE(t.state().art1per1State.dieselTookLoad, 1);
    QCOMPARE(background(w->label("Label15")), kFuchsia);
    QVERIFY(w->label("Label15")->text().endsWith(QStringLiteral(" кВТ")));
    // Only that the readout has left its starting zero is checked, not a figure.
    QVERIFY(w->label("Label12")->text() != QStringLiteral("0 кВт"));
    expectPixels(w->grab().toImage(), {
                                          {"diesel bus", 400, 136, kFuchsia},
                                          {"fuse PP3", 48, 190, kFuchsia},
                                          {"diesel generator", 46, 242, kFuchsia},
                                          {"fuse PP4", 125, 190, kFuchsia},
                                          {"fuse PP5", 177, 190, kWhite},
                                          {"upper converter of V-I1", 184, 228, kWhite},
                                          {"lower converter of V-I1", 184, 253, kWhite},
                                          {"KM3 closed", 50, 220, kBlack},
                                          {"KM4 closed", 127, 280, kBlack},
                                      });
    snapshot(w, "distribution_diesel");
}

void DistributionWindowTest::diagramOfARunIsBuiltOnceForTheNextPaintOrEvent() {
    TestApp t;
    testing::configureExamplePlant(t.state());
    TForm15* w = showDevice(t);
    slideTo(w, 120);
    // The run changes the fills at each group's end; a grab with no event in between still
    // paints the diesel's colours, and the diagram after the next event is the run's last.
    w->TrackBar1->setValue(60);
    // No events were processed since the slider moved, so the calculation must have run inside
    // setValue itself.
    QCOMPARE(t.state().art1per1State.dieselTookLoad, 1);
    // The grab has to bring the waiting diagram up to date by itself. If the rebuild relied on an
    // event alone, the colours of the run at 120 would still be painted here.
    expectPixels(w->grab().toImage(), {
                                          {"diesel bus", 400, 136, kFuchsia},
                                          {"fuse PP3", 48, 190, kFuchsia},
                                          {"upper converter of V-I1", 184, 228, kWhite},
                                      });
    w->TrackBar1->setValue(120);
    settle();
    // Compares what the canvas holds with a diagram built now from the same state and fills, so an
    // outdated or half-finished set of shapes fails here even where no pixel is probed.
    QVERIFY(w->diagram()->shapes() == distribution::diagramShapes(t.state(), w->display().fills()));
    // The diesel's fuchsia from the run in between must be gone again.
    expectPixels(w->grab().toImage(), {
                                          {"diesel bus", 400, 136, kWhite},
                                          {"lower converter of V-I1", 184, 253, kRed},
                                      });
}

void DistributionWindowTest::stepOfThisSliderMovesTheMainSliderAndBothWindSpeeds() {
    TestApp t;
    testing::configureExamplePlant(t.state());
    TForm15* w = showDevice(t);
    slideTo(w, 120);
    // The main slider follows with one move, whose handler runs the schematic's calculation;
    // keeping it in step with the model moves nothing more.
    int mainMoves = 0;
    // Connected only after the slider stands at 120, so the move that got it there is not counted.
    QObject::connect(t.windows().Form1->TrackBar1, &QSlider::valueChanged, w,
                     [&mainMoves] { ++mainMoves; });
    slideTo(w, 121);
    // Each move of the main slider runs a calculation. A second one here would mean the two
    // sliders were answering each other.
    QCOMPARE(mainMoves, 1);
    QCOMPARE(t.app->model().mainSliderPosition(), 121);
    QCOMPARE(t.windows().Form1->TrackBar1->value(), 121);
    // 121 tenths give 12.1. The schematic and the device window keep separate wind speeds, and one
    // step here has to write both.
    QCOMPARE(t.state().art1per1State.windSpeed, 12.1);
    QCOMPARE(t.state().Unit15State.windSpeed, 12.1);
    QCOMPARE(t.state().Unit15State.sliderPosition, 121);
    // The slider range follows the faster turbine: Round(25 + 2) * 10.
    QCOMPARE(w->TrackBar1->maximum(), 270);
    // Both sliders need the same range, or the main one would clamp a position that this one can
    // reach.
    QCOMPARE(t.windows().Form1->TrackBar1->maximum(), 270);
}

void DistributionWindowTest::knifeSwitchOpenedInItsCellIsDrawnOpenWithItsMark() {
    TestApp t;
    TForm15* w = showDevice(t);
    // As the cell window writes it; no calculation in between.
    t.state().Unit10State.dieselSwitchOn = false;
    t.state().HorjchState.varInputOn = false;
    // The state was written directly, so nothing has told the window yet. This call brings in
    // symbols and marks without a calculation.
    w->refreshFromState();
    settle();
    const QImage image = w->grab().toImage();
    // Open, P4 runs from (133, 160) to (127, 170). At y = 165 that is x = 130, while (127, 163)
    // lies only on the closed form. P5 is probed as well, to show that opening one switch of the
    // cell leaves the other as it was.
    expectPixels(image, {
                            {"P4 open: nothing where the closed form stands", 127, 163, kTeal},
                            {"P4 open: the slanted form", 130, 165, kBlack},
                            {"P5 still closed", 180, 165, kBlack},
                            {"P25 open", 636, 463, kTeal},
                        });
    QVERIFY(!w->label("Label80")->isHidden());
    QCOMPARE(w->label("Label80")->text(), QStringLiteral("Отк."));
    QVERIFY(!w->label("Label150")->isHidden());
    QVERIFY(w->label("Label81")->isHidden());
    // Closing the switch again checks the way back: the upright form returns and the mark goes.
    t.state().Unit10State.dieselSwitchOn = true;
    w->refreshFromState();
    settle();
    expectPixels(w->grab().toImage(), {{"P4 closed again", 127, 163, kBlack}});
    QVERIFY(w->label("Label80")->isHidden());
}

void DistributionWindowTest::colouringSurvivesARepaintAndACoveringWindow() {
    TestApp t;
    testing::configureExamplePlant(t.state());
    TForm15* w = showDevice(t);
    slideTo(w, 120);
    // Taken after the slide, so that any calculation from here on shows up as a difference.
    const int runs = w->calculationsShown();

    // A window over the device window, then gone again: the repaint runs no calculation.
    FormWindow* cover = t.windows().byReference("Form4");
    // The same geometry covers the whole device window, so all of it has to be painted again once
    // the cover goes.
    cover->setGeometry(w->geometry());
    cover->showNonModal();
    settle();
    cover->hide();
    w->repaint();
    settle();
    QCOMPARE(w->calculationsShown(), runs);
    // The fills have to be kept between paints. If a repaint began from the plain diagram, the bus
    // and the converter would be white here.
    expectPixels(w->grab().toImage(), {
                                          {"wind bus", 400, 120, kYellow},
                                          {"fuse PP5", 177, 190, kYellow},
                                          {"lower converter of V-I1", 184, 253, kRed},
                                      });
    QCOMPARE(background(w->label("Label15")), kRed);
}

void DistributionWindowTest::marksFollowTheTurbinesLinesFusesAndControlModes() {
    TestApp t;
    TForm15* w = showDevice(t);
    // A reference to the live state, so the writes below stand for what other windows do while
    // this one is open.
    ProjectState& s = t.state();
    s.Unit12State.notSelected = false;
    s.liniay2State.lineMark = LineMark::Overloaded;
    s.liniay3State.lineMark = LineMark::Hidden;
    s.Pred8i9State.fuseMark = FuseMark::Fault;
    s.Pred10State.fuseMark = FuseMark::None;
    setControlMode(s, 5, true);
    setControlMode(s, 9, false);
    // The light timer brings what other windows wrote within its interval.
    QTest::qWait(250);
    QVERIFY(w->label("Label104")->isHidden());
    // Only the first turbine was chosen, so the second must keep its mark.
    QVERIFY(!w->label("Label105")->isHidden());
    QCOMPARE(w->label("Label103")->text(), QStringLiteral("ПЕРЕГ."));
    QVERIFY(w->label("Label152")->isHidden());
    QCOMPARE(w->label("Label111")->text(), QStringLiteral("Авар."));
    // Label111 and Label112 belong to the two fuses of one set, and the single fuseMark written
    // above has to reach both.
    QCOMPARE(w->label("Label112")->text(), QStringLiteral("Авар."));
    QVERIFY(w->label("Label113")->isHidden());
    QCOMPARE(w->label("Label75")->text(), QStringLiteral("руч.упр"));
    QCOMPARE(background(w->label("Label75")), kLime);
    QCOMPARE(w->label("Label119")->text(), QStringLiteral("авт.упр"));
    QCOMPARE(background(w->label("Label119")), kRed);
    // Untouched cells keep the starting caption with its final dot, while cell 9, set to automatic
    // explicitly, shows it without.
    QCOMPARE(w->label("Label74")->text(), QStringLiteral("авт.упр."));
}

void DistributionWindowTest::captionsOpenTheirWindowsAsTransientChildren_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("opens");  // empty: nothing
    // The first value is the label's name on the device window, the second the name byReference
    // looks up. The rows take one or more captions of each kind: switches, starters, fuses, lines,
    // a turbine, the charging station and a cell's own caption.
    QTest::newRow("P4 opens cell 4") << "Label23"
                                     << "jch4";
    QTest::newRow("KM21 opens cell 10") << "Label139"
                                        << "jch10";
    QTest::newRow("P11 opens cell 8") << "Label57"
                                      << "jch8";
    QTest::newRow("P13 opens the workshop input cell") << "Label93"
                                                       << "JchSex";
    QTest::newRow("P24 opens the livestock input cell") << "Label144"
                                                        << "jchHor";
    QTest::newRow("PP19 opens its fuse window") << "Label127"
                                                << "Pr18i19";
    QTest::newRow("PP10 opens its fuse window") << "Label61"
                                                << "Pr10";
    QTest::newRow("line 2 opens its line window") << "Label6"
                                                  << "Ln2";
    QTest::newRow("VEU 2 opens turbine 2") << "Label9"
                                           << "Form13";
    QTest::newRow("Zaryadnaya opens the charging station") << "Label31"
                                                           << "Form11";
    QTest::newRow("cell 3's caption opens cell 3") << "Label65"
                                                   << "jch3";
    QTest::newRow("PP1 opens nothing") << "Label39"
                                       << "";
    QTest::newRow("V-I2 opens nothing") << "Label56"
                                        << "";
}

void DistributionWindowTest::captionsOpenTheirWindowsAsTransientChildren() {
    QFETCH(QString, caption);
    QFETCH(QString, opens);
    TestApp t;
    TForm15* w = showDevice(t);
    QLabel* l = w->label(caption.toStdString());
    // Checked before the click, so a wrong name in the table fails with that name instead of
    // crashing on a null pointer.
    QVERIFY2(l != nullptr, qPrintable(caption));
    // The schematic and the device window are already visible. Noting them before the click leaves
    // only the windows it opened in the comparison below.
    std::vector<FormWindow*> shownBefore;
    for (FormWindow* f : t.windows().all()) {
        if (f->isVisible()) shownBefore.push_back(f);
    }
    QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(3, 3));
    settle();
    std::vector<FormWindow*> opened;
    for (FormWindow* f : t.windows().all()) {
        if (f->isVisible() &&
            std::find(shownBefore.begin(), shownBefore.end(), f) == shownBefore.end()) {
            opened.push_back(f);
        }
    }
    if (opens.isEmpty()) {
        QVERIFY2(opened.empty(), qPrintable(caption + QStringLiteral(" opened a window")));
        // A caption that opens nothing must not look clickable either, so it keeps the ordinary
        // arrow.
        QCOMPARE(l->cursor().shape(), Qt::ArrowCursor);
        return;
    }
    FormWindow* target = t.windows().byReference(opens.toStdString());
    QVERIFY(target->isVisible());
    QCOMPARE(target->windowModality(), Qt::NonModal);
    // windowHandle is null until a widget has its native window, so visibility is checked first.
    // As a transient child, the opened window is tied to the device window and not to the
    // schematic.
    QVERIFY2(target->windowHandle()->transientParent() == w->windowHandle(),
             qPrintable(opens + QStringLiteral(" is not a transient child of the device window")));
}

void DistributionWindowTest::
    closingAFlaggedWindowWhileShownMakesOneCalculationAndKeepsTheView_data() {
    // One row for each kind of window that asks for a calculation when it closes: ordinary cells,
    // a consumer's input cell and the diesel set.
    QTest::addColumn<QString>("window");
    QTest::newRow("cell 4") << "jch4";
    QTest::newRow("cell 8") << "jch8";
    QTest::newRow("workshop input cell") << "JchSex";
    QTest::newRow("diesel set") << "Form14";
}

void DistributionWindowTest::closingAFlaggedWindowWhileShownMakesOneCalculationAndKeepsTheView() {
    QFETCH(QString, window);
    TestApp t;
    testing::configureExamplePlant(t.state());
    TForm15* w = showDevice(t);
    slideTo(w, 120);
    FormWindow* other = t.windows().byReference(window.toStdString());
    other->showNonModal();
    settle();
    // The main calculation writes the schematic's wind speed, this window's never does.
    t.state().art1per1State.windSpeed = -1;
    // Counted after the other window has opened, so only the effect of closing it is measured.
    const int runs = w->calculationsShown();
    other->close();
    // Gives the schematic the chance to take the request first. It must leave it to the device
    // window while that one is the working view.
    t.windows().Form1->repaint();
    settle();
    // Leaves time for a late second calculation to show up, so the check below means exactly one,
    // not at least one.
    QTest::qWait(50);
    QCOMPARE(w->calculationsShown(), runs + 1);
    QCOMPARE(t.state().art1per1State.windSpeed, -1.0);
    // The closing window must not hand the view to the schematic: the device window stays active
    // and the schematic inactive.
    QCOMPARE(t.state().art1per1State.distributionViewActive, 1);
    QCOMPARE(t.state().art1per1State.mainViewActive, 0);
    // The device window's own flag stays up throughout; the schematic takes it only after the
    // device window has closed.
    QCOMPARE(t.state().Unit15State.recalcPending, 1);
}

void DistributionWindowTest::realTimeTimerRunsOnlyWhileThisIsTheWorkingView() {
    TestApp t;
    TForm15* w = showDevice(t);
    // Showing the window has already run a calculation, so the checks compare with this count and
    // not with zero.
    const int runs = w->calculationsShown();
    QCOMPARE(w->Timer1->interval(), 5000);
    // The timer runs even outside real-time mode; the handler decides on each tick whether to
    // calculate. The test calls the handler directly and so does not wait out the five seconds.
    QVERIFY(w->Timer1->isActive());
    w->Timer1Timer();
    QCOMPARE(w->calculationsShown(), runs);
    t.state().art1per1State.realMode = 1;
    w->Timer1Timer();
    QCOMPARE(w->calculationsShown(), runs + 1);
    // Real-time mode is still on here, so it is the lost working view alone that stops the
    // calculation.
    t.state().art1per1State.distributionViewActive = 0;
    w->Timer1Timer();
    QCOMPARE(w->calculationsShown(), runs + 1);
}

void DistributionWindowTest::closeButtonHandsTheViewBackToTheSchematic() {
    TestApp t;
    TForm15* w = showDevice(t);
    QCOMPARE(w->calculationsShown(), 1);  // showing runs one calculation
    // The flag is already up while the window is open, so it does not depend on how the window is
    // closed.
    QCOMPARE(t.state().Unit15State.recalcPending, 1);
    QCOMPARE(t.state().art1per1State.distributionViewActive, 1);
    QTest::mouseClick(w->Button1, Qt::LeftButton);
    settle();
    QVERIFY(!w->isVisible());
    // The two view flags have to change over together, otherwise both windows, or neither, would
    // count as the working view.
    QCOMPARE(t.state().art1per1State.distributionViewActive, 0);
    QCOMPARE(t.state().art1per1State.mainViewActive, 1);
    // The schematic's next repaint took the flag the close left.
    t.windows().Form1->repaint();
    settle();
    QCOMPARE(t.state().Unit15State.recalcPending, 0);
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(DistributionWindowTest)
#include "distribution_window_test.moc"
