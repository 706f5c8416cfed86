// The analysis window on the example project: its chart, bands and table against the live
// program's runs, the marker on the slider, the year's entries, the copy and the CSV, the
// report read back from the PDF, and that the open project is left exactly as it was.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <cmath>

#include "analysis/analysis_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "plant/display_rules.h"
#include "project/analysis_texts.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/test_app.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

namespace {

// The example loaded, the slider at a position (its run done), the analysis window shown.
struct ExampleAnalysis {
    // Owns the program; window points into its set of windows and must not outlive it.
    TestApp t;
    AnalysisWindow* window = nullptr;

    // Positions are tenths of a metre per second, so the default of 120 is 12 m/s. The separator
    // is the one the program uses in numbers, and a text compared with a cell must use the same
    // one.
    explicit ExampleAnalysis(int position = 120, char decimalSeparator = ',')
        : t(decimalSeparator) {
        t.app->setBackgroundRuns(false);
        // The example is loaded before the slider is set: until a balance has run the slider has
        // no range to move in, and QSlider holds a value within its range. The analysis window
        // opens last and so finds the example and the position in place.
        QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
        slider()->setValue(position);
        QTest::mouseClick(t.windows().Form1->AnalysisButton, Qt::LeftButton);
        window = t.windows().Analysis;
    }
    QSlider* slider() { return t.windows().Form1->TrackBar1; }
    QStandardItemModel& model() { return *window->tableModel; }
    // Matches the text as displayed, "6,0" with one decimal and the program's separator, and gives
    // −1 for a speed that has no row.
    int rowAt(const QString& speed) {
        for (int r = 0; r < model().rowCount(); ++r) {
            if (model().item(r, 0)->text() == speed) return r;
        }
        return -1;
    }
    QString cell(int row, int column) { return model().item(row, column)->text(); }
    // The name must be the object name of a label in the window; findChild gives null for an
    // unknown one.
    QString figure(const char* name) {
        return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
};

// Turns each run of spaces and line breaks into one space, so that a text matches however the PDF
// broke its lines.
QString normalised(QString text) {
    return text.simplified();
}

}  // namespace

// Each test builds its own program with the example loaded, so none sees the entries of another;
// the last starts from a program without the example, because that state is part of what it
// compares.
class AnalysisWindowTest : public QObject {
    Q_OBJECT
private slots:
    void buttonOpensTheWindowBesideTheOthers();
    void chartHasEverySeriesOverTheWholeRange();
    void tableReadsTheExamplesFigures();
    void sweepIsWhatTheLiveProgramShowsAtEachSpeed();
    void markerFollowsTheSlider();
    void theOpenProjectStaysAsItWas();
    void recomputesOnAnInputNotOnARun();
    void entriesRejectWhatTheyDoNotTake();
    void oneBoxPerBadEntryTypedWhileTheBoxTakesTheFocus();
    void yearFiguresShowWholeAndTheShareWithOneDecimal();
    void tableCopiesAndSavesAsCsv();
    void reportHoldsEveryVerdictAndMark();
    void labReportHoldsItsSectionsTitlePageAndEveryResult();
    void reportWithoutATaskHasNoVariant();
    void reportAndRangeTakeFromTheModelWhatTheWindowsShow();
};

void AnalysisWindowTest::buttonOpensTheWindowBesideTheOthers() {
    ExampleAnalysis e;
    QVERIFY(e.window->isVisible());
    QVERIFY(!e.window->isModal());
    QCOMPARE(e.window->windowTitle(), QStringLiteral("АНАЛИЗ РЕЖИМОВ"));
    QCOMPARE(e.t.windows().all().size(), std::size_t{39});
    TForm1& plan = *e.t.windows().Form1;
    QCOMPARE(plan.AnalysisButton->geometry(), QRect(436, 7, 48, 18));
    QCOMPARE(plan.AnalysisButton->text(), QStringLiteral("Анализ"));
    // Free space: no other control of the schematic's top row overlaps the button.
    for (QWidget* other : plan.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls are passed over, since one may share the place without covering the
        // button.
        if (other == plan.AnalysisButton || !other->isVisible()) continue;
        QVERIFY2(!other->geometry().intersects(plan.AnalysisButton->geometry()),
                 qPrintable(other->objectName() + QStringLiteral(" overlaps the button")));
    }
    QCoreApplication::processEvents();  // the chart lays its axes out on a posted request
    const QImage grab = e.window->grab().toImage();
    QCOMPARE(grab.pixelColor(3, 300), QColor(0, 153, 153));
    // The two pictures saved here are for looking at; no check reads them back.
    grab.save(QDir::temp().filePath(QStringLiteral("zaryanka_analysis_window.png")));
    plan.grab().save(QDir::temp().filePath(QStringLiteral("zaryanka_analysis_schematic.png")));
}

void AnalysisWindowTest::chartHasEverySeriesOverTheWholeRange() {
    ExampleAnalysis e;
    // The five curves named below and the marker.
    QCOMPARE(e.window->chart->series().size(), 6);
    const QStringList names{"ВЭУ 1", "ВЭУ 2", "ВЭУ всего", "ДЭГ", "ЗРС"};
    QCOMPARE(e.slider()->maximum(), 270);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(e.window->series[static_cast<std::size_t>(i)]->name(), names[i]);
        // One point for each position from 0 to 270, so a point's index is ten times its speed:
        // index 60 is 6,0 m/s.
        QCOMPARE(e.window->series[static_cast<std::size_t>(i)]->count(), 271);
    }
    QCOMPARE(e.window->marker()->count(), 2);
    // ДЭГ at 6 m/s, ЗРС at 12 m/s.
    QCOMPARE(e.window->series[3]->at(60), QPointF(6.0, 185.06));
    QCOMPARE(e.window->series[4]->at(120).y(), 25.54);
    // The bands: each group in its source's colour of the plan.
    const QColor yellow(255, 255, 0), red(255, 0, 0), fuchsia(255, 0, 255);
    QWidget* bands = e.window->findChild<QWidget*>(QStringLiteral("Bands"));
    const QImage b = bands->grab().toImage();
    // The plot runs from 110 to 580 pixels for 0 to 27 m/s. 12 m/s gives 110 + 208,9, cut to 318,
    // and 3 m/s gives 110 + 52,2, cut to 162.
    const int x12 = static_cast<int>(110 + 470 * 12.0 / 27.0);
    const int x3 = static_cast<int>(110 + 470 * 3.0 / 27.0);
    // Each band is 16 pixels high, so 8 is the middle of the first and 16 + 8 the middle of the
    // second.
    QCOMPARE(b.pixelColor(x12, 8), red);          // line 1 f=const through В-И
    QCOMPARE(b.pixelColor(x12, 16 + 8), yellow);  // line 1 f=var straight
    QCOMPARE(b.pixelColor(x3, 8), fuchsia);
    QVERIFY(
        e.window->LabelTrips->text().contains(QStringLiteral("14 м/сек: КМ1: перегрузка ВЭУ 1")));
}

void AnalysisWindowTest::tableReadsTheExamplesFigures() {
    ExampleAnalysis e;
    // Worked out from the sweep the window holds, so it gives the position of each table row in
    // order.
    const std::vector<int> positions = analysis::tablePositions(e.window->sweep());
    QCOMPARE(e.model().rowCount(), static_cast<int>(positions.size()));
    // Every 0,5 m/s is there, and each other row is a speed where some group changes source.
    int halves = 0;
    for (std::size_t r = 0; r < positions.size(); ++r) {
        const int p = positions[r];
        // A position divisible by 5 is a whole or half metre per second. Position 0 is one of
        // them, so the comparison below starts no lower than 1 and p − 1 exists.
        if (p % 5 == 0) {
            ++halves;
            continue;
        }
        const SweepPoint& now = e.window->sweep().points[static_cast<std::size_t>(p)];
        const SweepPoint& before = e.window->sweep().points[static_cast<std::size_t>(p - 1)];
        QVERIFY2(now.source != before.source, qPrintable(QString::number(p)));
    }
    // 0 to 270 in steps of 5 is 270 / 5 + 1 = 55.
    QCOMPARE(halves, 55);
    QVERIFY(positions.size() > 55u);  // the example changes sources between the half steps

    const int six = e.rowAt(QStringLiteral("6,0"));
    QVERIFY(six >= 0);
    // Column 0 is the speed, 1 to 3 the wind power, 4 the diesel, 5 the charging and 6 to 11 the
    // sources of the six groups.
    QCOMPARE(e.cell(six, 4), QStringLiteral("185,06 кВт"));
    QCOMPARE(e.cell(six, 5), QStringLiteral("13,8 кВт"));
    const int twelve = e.rowAt(QStringLiteral("12,0"));
    QCOMPARE(e.cell(twelve, 4), QStringLiteral("0 кВт"));
    QCOMPARE(e.cell(twelve, 5), QStringLiteral("25,54 кВт"));
    for (int g = 0; g < 6; ++g) {
        // At 12 m/s no group is left on the diesel, which agrees with its 0 kW above.
        const QString source = e.cell(twelve, 6 + g);
        QVERIFY2(source == QStringLiteral("ВЭУ") || source == QStringLiteral("ВЭУ через В-И"),
                 qPrintable(source));
    }
}

void AnalysisWindowTest::sweepIsWhatTheLiveProgramShowsAtEachSpeed() {
    ExampleAnalysis e;
    TForm1& plan = *e.t.windows().Form1;
    // 139 and 140 stand on either side of the overload trip at 14 m/s, where the sweep has to
    // change exactly when the live program does.
    for (int position : {0, 60, 120, 139, 140}) {
        e.slider()->setValue(position);
        if (position == 120) plan.TrackBar1Change();  // the slider stood there already
        const SweepPoint& p = e.window->sweep().points[static_cast<std::size_t>(position)];
        const QString at = QStringLiteral(" at %1").arg(position);
        // The speed is added to both sides so that a failure names it; QCOMPARE takes no message.
        QCOMPARE(plan.label("Label8")->text() + at,
                 QString::fromStdString(powerText(p.dieselLoad, ',')) + at);
        const ProjectState& s = e.t.state();
        // The live balance may hold a negative charging power, while the sweep keeps it at 0 or
        // above.
        QCOMPARE(p.chargingPower, std::max(0.0, s.art1per1State.chargingPower));
        for (const wiring::GroupWiring& w : wiring::groups()) {
            // Group numbers start at 1 and the array at 0. Colours are compared by code, the live
            // one being that of the group's curve.
            QCOMPARE(codeOf(p.source[static_cast<std::size_t>(w.group) - 1]),
                     codeOf(wiring::circuit(s, w.group).curveColour));
        }
    }
    const struct {
        int position;
        const char* diesel;
        const char* charging;
    } rows[] = {
        {0, "197,06 кВт", "0 кВт"}, {60, "185,06 кВт", "13,8 кВт"}, {120, "0 кВт", "25,54 кВт"}};
    // Fixed figures beside the comparison above: if the sweep and the live program drifted
    // together, these would still show it.
    for (const auto& r : rows) {
        const SweepPoint& p = e.window->sweep().points[static_cast<std::size_t>(r.position)];
        QCOMPARE(QString::fromStdString(powerText(p.dieselLoad, ',')), QString::fromUtf8(r.diesel));
        QCOMPARE(QString::fromStdString(powerText(p.chargingPower, ',')),
                 QString::fromUtf8(r.charging));
    }
}

void AnalysisWindowTest::markerFollowsTheSlider() {
    ExampleAnalysis e(120);
    // The marker is a line of two points with the same x, hence upright; position 120 puts it at
    // 12,0.
    QCOMPARE(e.window->marker()->at(0).x(), 12.0);
    e.slider()->setValue(83);
    QCOMPARE(e.window->marker()->at(0).x(), 8.3);
    QCOMPARE(e.window->marker()->at(1).x(), 8.3);
}

void AnalysisWindowTest::theOpenProjectStaysAsItWas() {
    ExampleAnalysis e(75);
    // Manual control where the sweep trips, so its copy meets boxes the student must not see.
    e.t.state().Unit20State.autoControl = false;
    e.t.state().Unit20State.manualControl = true;
    e.t.state().Unit20State.starterOn = true;
    // Cleared here so that a box found below can come from the recomputation alone.
    e.t.dialogs.clear();
    // Copied after the switches are set, since they belong to the state that has to survive.
    const ProjectState before = e.t.state();
    e.window->recompute();
    QVERIFY(e.t.state() == before);
    QVERIFY(e.t.dialogs.messages.empty());
    // The trip did happen in the sweep: it is listed there although no box was shown. Without this
    // line the test would also pass if the sweep never reached the trip.
    QCOMPARE(e.window->sweep().trips.front().text, std::string("КМ1: перегрузка ВЭУ 1"));
}

void AnalysisWindowTest::recomputesOnAnInputNotOnARun() {
    ExampleAnalysis e;
    // Opening the window has computed already, so the test counts from here rather than from 0.
    const int shown = e.window->computations();
    QTimer& tick = e.t.app->sharedTick();
    e.slider()->setValue(50);  // a run of the balance, starters switched by it
    // Fires the timer's signal at once instead of waiting for it. The slider's move and the run it
    // causes change the state too, and the window has to tell these from inputs.
    QMetaObject::invokeMethod(&tick, "timeout");
    QCOMPARE(e.window->computations(), shown);
    // Written straight into the state, past the entry box, so the tick is what has to find the
    // change.
    e.t.state().Unit5State.constLoad = 30;  // an entry
    QMetaObject::invokeMethod(&tick, "timeout");
    QCOMPARE(e.window->computations(), shown + 1);
    e.t.state().Jcheika9State.windSwitchOn = false;  // a switch
    QMetaObject::invokeMethod(&tick, "timeout");
    QCOMPARE(e.window->computations(), shown + 2);
    // While the window is closed, the changed entry is left for later: the tick adds nothing and
    // showing the window adds one.
    e.window->close();
    e.t.state().Unit5State.constLoad = 31;
    QMetaObject::invokeMethod(&tick, "timeout");
    QCOMPARE(e.window->computations(), shown + 2);  // hidden: done when shown again
    e.window->showNonModal();
    QCOMPARE(e.window->computations(), shown + 3);
}

void AnalysisWindowTest::entriesRejectWhatTheyDoNotTake() {
    ExampleAnalysis e;
    QCOMPARE(e.window->EditMeanSpeed->text(), QStringLiteral("6,0"));
    QCOMPARE(e.window->EditShape->text(), QStringLiteral("2,0"));
    QVERIFY(e.window->year().has_value());
    // The flag finish tells two kinds of check apart. Text that is no number is refused as soon as
    // it is set; a number out of range is refused once editing ends, since "0" may be the start of
    // "0,1". A shape must lie from 1 to 4 with both ends allowed: 0,99 and 4,01 fail, 1,0 and 4,0
    // pass. "6.5" fails because the program runs with a decimal comma.
    const struct {
        QLineEdit* box;
        const char* text;
        bool finish;
        const char* message;  // nullptr: accepted
    } cases[] = {
        {e.window->EditMeanSpeed, "abc", false, analysis::kMeanSpeedBadEntry},
        {e.window->EditMeanSpeed, "6.5", false, analysis::kMeanSpeedBadEntry},
        {e.window->EditMeanSpeed, "-2", true, analysis::kMeanSpeedNotPositive},
        {e.window->EditMeanSpeed, "0", true, analysis::kMeanSpeedNotPositive},
        {e.window->EditMeanSpeed, "0,1", true, nullptr},
        {e.window->EditMeanSpeed, "7,25", false, nullptr},
        {e.window->EditShape, "k", false, analysis::kShapeBadEntry},
        {e.window->EditShape, "0,99", true, analysis::kShapeOutOfRange},
        {e.window->EditShape, "1,0", true, nullptr},
        {e.window->EditShape, "4,0", true, nullptr},
        {e.window->EditShape, "4,01", true, analysis::kShapeOutOfRange},
    };
    for (const auto& c : cases) {
        e.t.dialogs.clear();
        c.box->setText(QString::fromUtf8(c.text));
        // setText does not emit this by itself; it comes from Return or from leaving the box.
        if (c.finish) emit c.box->editingFinished();
        const QString what = c.box->objectName() + QStringLiteral(" ") + QString::fromUtf8(c.text);
        if (c.message == nullptr) {
            QVERIFY2(e.t.dialogs.messages.empty(), qPrintable(what));
            QCOMPARE(c.box->text(), QString::fromUtf8(c.text));
            QVERIFY2(e.window->year().has_value(), qPrintable(what));
        } else {
            QCOMPARE(e.t.dialogs.messages.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(e.t.dialogs.messages[0].text),
                     QString::fromUtf8(c.message));
            // A refused entry empties its box, and with one of the two entries gone there is no
            // year, so its figures turn to dashes.
            QVERIFY2(c.box->text().isEmpty(), qPrintable(what));
            QVERIFY2(!e.window->year().has_value(), qPrintable(what));
            QCOMPARE(e.figure("LabelDieselHours"), QStringLiteral("—"));
            // Puts a good value back: the year needs both boxes, and a later row for the other box
            // expects one.
            c.box->setText(c.box == e.window->EditShape ? QStringLiteral("2,0")
                                                        : QStringLiteral("6,0"));
        }
    }
}

void AnalysisWindowTest::oneBoxPerBadEntryTypedWhileTheBoxTakesTheFocus() {
    ExampleAnalysis e;
    e.window->activateWindow();
    // Only an active window gives its boxes the keyboard focus, on which the keys and the end of
    // editing depend.
    QVERIFY(QTest::qWaitForWindowActive(e.window));
    // A real box takes the focus from the entry while it is up, and gives it back after.
    e.t.dialogs.onShow = [&](const RecordedMessage&) { e.window->ButtonClose->setFocus(); };
    const struct {
        QLineEdit* box;
        const char* keys;
        Qt::Key last;  // Qt::Key_unknown: none
        // QLineEdit reports the end of editing on Return and again on losing the focus. As the
        // message takes the focus during the first report, a second one can arrive for the same
        // entry, yet one box is expected. "x" is refused at the key itself and needs no Return or
        // Tab.
        std::size_t boxes;
    } cases[] = {
        {e.window->EditShape, "x", Qt::Key_unknown, 1},
        {e.window->EditShape, "5", Qt::Key_Return, 1},
        {e.window->EditShape, "5", Qt::Key_Tab, 1},
        {e.window->EditShape, "1,5", Qt::Key_Tab, 0},
        {e.window->EditMeanSpeed, "x", Qt::Key_unknown, 1},
        {e.window->EditMeanSpeed, "0", Qt::Key_Return, 1},
        {e.window->EditMeanSpeed, "0", Qt::Key_Tab, 1},
        {e.window->EditMeanSpeed, "0,5", Qt::Key_Tab, 0},
    };
    for (const auto& c : cases) {
        c.box->setFocus();
        c.box->selectAll();
        // Comes after setFocus, since leaving the previous box may itself end an edit there.
        e.t.dialogs.clear();
        QTest::keyClicks(c.box, QString::fromUtf8(c.keys));
        if (c.last != Qt::Key_unknown) QTest::keyClick(c.box, c.last);
        const QString what = c.box->objectName() + QStringLiteral(" «") +
                             QString::fromUtf8(c.keys) + QStringLiteral("»");
        QVERIFY2(e.t.dialogs.messages.size() == c.boxes,
                 qPrintable(what + QStringLiteral(": %1 boxes").arg(e.t.dialogs.messages.size())));
        if (c.boxes > 0) QVERIFY2(c.box->text().isEmpty(), qPrintable(what));
    }
}

void AnalysisWindowTest::yearFiguresShowWholeAndTheShareWithOneDecimal() {
    ExampleAnalysis e;
    QVERIFY(e.window->year().has_value());
    // Refers into the window's own result, so nothing here may recompute while it is in use.
    const YearFigures& y = *e.window->year();
    const QRegularExpression whole(QStringLiteral("^\\d+$"));
    // The share's form leaves the decimal optional, as a whole share is written without one.
    const struct {
        const char* label;
        QRegularExpression form;
    } forms[] = {
        {"LabelTurbine1Energy", QRegularExpression(QStringLiteral("^\\d+ кВт·ч$"))},
        {"LabelWindEnergy", QRegularExpression(QStringLiteral("^\\d+ кВт·ч$"))},
        {"LabelDieselEnergy", QRegularExpression(QStringLiteral("^\\d+ кВт·ч$"))},
        {"LabelDieselHours", QRegularExpression(QStringLiteral("^\\d+ ч$"))},
        {"LabelWindShare", QRegularExpression(QStringLiteral("^\\d+(,\\d)? %$"))},
        {"LabelFuel", QRegularExpression(QStringLiteral("^\\d+ кг$"))},
    };
    for (const auto& f : forms) {
        QVERIFY2(f.form.match(e.figure(f.label)).hasMatch(),
                 qPrintable(QString::fromLatin1(f.label) + QStringLiteral(" shows ") +
                            e.figure(f.label)));
    }
    // Every figure and every hour cell is the text the report prints too.
    for (const analysis::FigureLine& l : analysis::yearLines(y, ',')) {
        // The figure's name is also the object name of its label, which ties the report's lines to
        // the window.
        QCOMPARE(e.figure(l.name.c_str()), QString::fromStdString(l.value));
    }
    const auto rows = analysis::groupHoursRows(y, ',');
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows follow the order of wiring::groups(), while the labels carry the group's number and
        // a source from 1 to 4; cell 0 of a row is the group's name and is passed over.
        const int g = static_cast<int>(wiring::groups()[i].group);
        for (std::size_t s = 1; s < rows[i].size(); ++s) {
            const std::string name = "LabelHours" + std::to_string(g) + "_" + std::to_string(s);
            const QString cell = e.figure(name.c_str());
            QCOMPARE(cell, QString::fromStdString(rows[i][s]));
            QVERIFY2(whole.match(cell).hasMatch(), qPrintable(QString::fromStdString(name) + cell));
        }
    }
}

void AnalysisWindowTest::tableCopiesAndSavesAsCsv() {
    ExampleAnalysis e;
    QApplication::clipboard()->clear();
    QTest::keyClick(e.window->table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines =
        QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // With nothing selected the whole table is copied, and the header adds one line.
    QCOMPARE(lines.size(), e.model().rowCount() + 1);
    QVERIFY(lines[0].startsWith(QStringLiteral("V, м/сек\tВЭУ 1")));

    e.window->table->selectRow(e.rowAt(QStringLiteral("6,0")));
    e.window->copyTable();
    const QStringList one =
        QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A selection narrows the copy to its rows; the header still goes first.
    QCOMPARE(one.size(), 2);
    QVERIFY(one[1].startsWith(QStringLiteral("6,0\t")));
    QVERIFY(one[1].contains(QStringLiteral("\t185,06 кВт\t13,8 кВт\t")));

    QCOMPARE(
        e.figure("LabelTableRows"),
        QStringLiteral("Строки через 0,5 м/сек и при смене источника; в CSV — через 0,1 м/сек"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("анализ.csv"));
    // The file under either decimal separator: a byte-order mark, the units in the header, a
    // row at every 0,1 m/s from 0 to the slider's end, every power a bare number.
    for (const char separator : {',', '.'}) {
        // A program of its own for each separator, since it is given at construction; the second
        // pass writes over the first file.
        ExampleAnalysis s(120, separator);
        const QString where = QStringLiteral("separator %1: ").arg(QLatin1Char(separator));
        QVERIFY(s.window->saveTable(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes.startsWith("\xEF\xBB\xBF"), qPrintable(where + QStringLiteral("no BOM")));
        // The mark takes three bytes and is cut off before splitting, or it would stick to the
        // first heading.
        const QStringList lines =
            QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 271 + 1);
        QCOMPARE(lines[0], QStringLiteral("V, м/сек;ВЭУ 1, кВт;ВЭУ 2, кВт;ВЭУ всего, кВт;ДЭГ, кВт;"
                                          "ЗРС, кВт;Л1 f=const;Л1 f=var;Л3 f=const;Л3 f=var;"
                                          "Л2 f=const;Л2 f=var"));
        // Reads numbers with the separator they were written with: the Russian locale takes a
        // comma, the C locale a point.
        const QLocale locale(separator == ',' ? QLocale::Russian : QLocale::C);
        for (int position = 0; position <= 270; ++position) {
            const QStringList fields = lines[position + 1].split(QLatin1Char(';'));
            // Checked before the powers and fields[6] are read. The semicolon between fields keeps
            // a decimal comma from splitting a number.
            QCOMPARE(fields.size(), 12);
            // Built from whole numbers, 83 giving "8" and "3", so no rounding of a double can
            // disturb the comparison.
            const QString speed = QStringLiteral("%1%2%3")
                                      .arg(position / 10)
                                      .arg(QLatin1Char(separator))
                                      .arg(position % 10);
            QVERIFY2(fields[0] == speed,
                     qPrintable(where + fields[0] + QStringLiteral(" for ") + speed));
            const SweepPoint& p = s.window->sweep().points[static_cast<std::size_t>(position)];
            const double powers[] = {p.turbine1Power, p.turbine2Power, p.windPower, p.dieselLoad,
                                     p.chargingPower};
            for (int f = 1; f <= 5; ++f) {
                bool number = false;
                // The difference allowed below is relative for large powers and a flat 1e-9 for
                // those under 1, so that a power of 0 still has a tolerance.
                const double value = locale.toDouble(fields[f], &number);
                // The general format keeps 15 significant digits.
                QVERIFY2(number && std::abs(value - powers[f - 1]) <=
                                       1e-9 * std::max(1.0, std::abs(powers[f - 1])),
                         qPrintable(where + speed + QStringLiteral(": «") + fields[f] +
                                    QStringLiteral("» in column %1").arg(f)));
            }
            QCOMPARE(fields[6], QString::fromStdString(analysis::sourceText(p.source[0])));
        }
        const int at6 = 60 + 1;
        QVERIFY2(lines[at6].contains(separator == ',' ? QStringLiteral(";185,06;13,8;")
                                                      : QStringLiteral(";185.06;13.8;")),
                 qPrintable(where + lines[at6]));
    }
    // A folder that does not exist: one message, no file.
    e.t.dialogs.clear();
    QVERIFY(!e.window->saveTable(dir.filePath(QStringLiteral("нет/анализ.csv"))));
    QCOMPARE(e.t.dialogs.messages.size(), std::size_t{1});
}

void AnalysisWindowTest::reportHoldsEveryVerdictAndMark() {
    // Position 60 is 6 m/s, the speed of the 185,06 and 13,8 kW looked for near the end.
    ExampleAnalysis e(60);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("отчёт.pdf"));
    QVERIFY(e.window->saveReport(pdf));
    // QFile::copy does not overwrite, so the copy of an earlier run goes first.
    QFile::remove(QDir::temp().filePath(QStringLiteral("zaryanka_report.pdf")));
    QFile::copy(pdf, QDir::temp().filePath(QStringLiteral("zaryanka_report.pdf")));
    QProcess text;
    // Reading the text back needs the pdftotext program on the path; the dash sends its text to
    // the standard output. The test fails after 20 seconds without a result.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(20000));
    QCOMPARE(text.exitCode(), 0);
    const QString all = normalised(QString::fromUtf8(text.readAllStandardOutput()));
    QVERIFY(all.contains(QStringLiteral("Дата: ") +
                         QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));

    // Every line circuit with its figures and verdicts, as its window shows them.
    for (int line = 1; line <= 3; ++line) {
        // The cast is unchecked: lineWindow(line) must name a LineWindow. The expected texts come
        // from this window's own controls and display, not from the report.
        auto& lw = static_cast<LineWindow&>(*e.t.app->window(wiring::lineWindow(line)));
        const QString heading = QStringLiteral("Линия %1 f=const f=var Провод фазы").arg(line);
        const qsizetype at = all.indexOf(heading);
        QVERIFY2(at >= 0, qPrintable(heading));
        // Searches 700 characters from the heading, so that an equal row far away in the report
        // does not count for this line.
        const QString table = all.mid(at, 700);
        const CircuitDisplay& c = lw.design().display(CircuitKind::Const);
        const CircuitDisplay& v = lw.design().display(CircuitKind::Var);
        auto both = [](const std::string& a, const std::string& b) {
            return QString::fromStdString(a + " " + b);
        };
        const QString rows[] = {
            QStringLiteral("Длина линии, м ") + lw.controls(CircuitKind::Const).length->text() +
                " " + lw.controls(CircuitKind::Var).length->text(),
            QStringLiteral("cos φ ") + lw.controls(CircuitKind::Const).cosPhi->text() + " " +
                lw.controls(CircuitKind::Var).cosPhi->text(),
            QStringLiteral("Состояние ") + both(c.statusText, v.statusText),
            QStringLiteral("Iрасч ") + both(c.designCurrentText, v.designCurrentText),
            QStringLiteral("Iдл.доп ") + both(c.permissibleText, v.permissibleText),
            QStringLiteral("Проверка по току ") +
                both(c.currentVerdict.text(), v.currentVerdict.text()),
            QStringLiteral("Потеря напряжения ") + both(c.lossText, v.lossText),
            QStringLiteral("Проверка по потере напряжения ") +
                both(c.lossVerdict.text(), v.lossVerdict.text()),
        };
        // Rows get the same treatment as the PDF's text, which also closes the gap an empty entry
        // would leave.
        for (const QString& row : rows) {
            QVERIFY2(table.contains(normalised(row)), qPrintable(heading + ": " + row));
        }
    }
    // Every fuse set: its conditions' verdicts and its marks.
    for (const wiring::GroupWiring& g : wiring::groups()) {
        const FuseInstance& f = fuseInstance(g.fuseWindow);
        auto& fw = static_cast<FuseWindow&>(*e.t.app->window(f.window));
        const FuseDisplay& d = fw.selection().display();
        const QString name = QString::fromUtf8(f.title).trimmed();
        const qsizetype at = all.indexOf(name);
        QVERIFY2(at >= 0, qPrintable(name));
        // Here too the search begins at the set's own name and ends after 900 characters.
        const QString set = all.mid(at, 900);
        for (std::size_t i = 0; i < d.verdicts.size(); ++i) {
            QVERIFY2(set.contains(QStringLiteral("Условие %1 ").arg(i + 1)), qPrintable(name));
        }
        // The first condition is compared in full, both currents and the verdict, joined in the
        // report's wording.
        QVERIFY2(
            set.contains(QStringLiteral("Iрасч = ") + QString::fromStdString(d.designText) +
                         QStringLiteral(" < Iном.пред. = ") + QString::fromStdString(d.ratedText) +
                         QStringLiteral(" ") + d.verdicts[0].text()),
            qPrintable(name));
        const FuseMark mark = fw.fuses().fuseMark;
        // Fault and NotSelected print what the schematic shows; for every other mark the report
        // says that there is none.
        const QString marks = mark == FuseMark::Fault ? QStringLiteral("на схеме РУ: Авар.")
                              : mark == FuseMark::NotSelected
                                  ? QStringLiteral("на схеме РУ: Не выб.")
                                  : QStringLiteral("Отметки нет");
        QVERIFY2(set.contains(marks), qPrintable(name + QStringLiteral(": ") + marks));
    }
    // The balance at the slider's speed and the year.
    QVERIFY(all.contains(QStringLiteral("Нагрузка ДЭГ: 185,06 кВт")));
    QVERIFY(all.contains(QStringLiteral("Мощность ЗРС: 13,8 кВт")));
    QVERIFY(all.contains(QStringLiteral("Работа ДЭГ за год ") + e.figure("LabelDieselHours")));
    QVERIFY(
        all.contains(QStringLiteral("Выработка обеих ВЭУ за год ") + e.figure("LabelWindEnergy")));

    // The first page as a picture, to look at beside the windows.
    QProcess::execute(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), pdf,
         QDir::temp().filePath(QStringLiteral("zaryanka_report"))});
}

namespace {

// Gives an empty text when the program is missing, takes over 20 seconds or fails. A check that
// something is absent would pass on that, so a caller must first find a text that has to be there.
QString pdfText(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!text.waitForFinished(20000) || text.exitCode() != 0) return {};
    return normalised(QString::fromUtf8(text.readAllStandardOutput()));
}

}  // namespace

void AnalysisWindowTest::labReportHoldsItsSectionsTitlePageAndEveryResult() {
    ExampleAnalysis e(60);
    report::TitlePage page;
    page.fromTask = true;
    page.institution = "Аграрный университет";
    page.course = "Электроснабжение сельского хозяйства";
    page.labTitle = "Автономное электроснабжение посёлка";
    page.student = "Иванова А. А.";
    page.group = "ЭС-31";
    page.variant = "7";
    page.aim = "Научиться выбирать провода и предохранители.";
    page.controlQuestions = {"Почему второе условие сравнивает вставку с 2·Iрасч?",
                             "Как найти ток короткого замыкания?"};
    // The report works the balance out at these speeds; 12 m/s is looked for below though the
    // slider stands at 6.
    page.windSpeeds = {6, 12};
    // Set before saving, as the report takes its title page from the window.
    e.window->setTitlePage(page);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("лабораторная.pdf"));
    QVERIFY(e.window->saveReport(pdf));
    const QString all = pdfText(pdf);
    QVERIFY(!all.isEmpty());

    for (const char* heading :
         {report::kAimHeading, report::kTaskHeading, report::kLinesHeading, report::kFusesHeading,
          report::kBalanceHeading, report::kRangeHeading, report::kYearHeading,
          report::kChecklistHeading, report::kConclusionsHeading, report::kQuestionsHeading}) {
        QVERIFY2(all.contains(QString::fromUtf8(heading)), heading);
    }
    for (const QString& field :
         {QStringLiteral("Аграрный университет"), QStringLiteral("ОТЧЁТ"),
          QStringLiteral("«Автономное электроснабжение посёлка»"),
          QStringLiteral("Выполнил(а): Иванова А. А."), QStringLiteral("Группа: ЭС-31"),
          QStringLiteral("Вариант: 7"), QStringLiteral("Научиться выбирать провода"),
          QStringLiteral("1. Почему второе условие сравнивает вставку с 2·Iрасч?"),
          QStringLiteral("2. Как найти ток короткого замыкания?"),
          QStringLiteral("Баланс мощности при скорости ветра 12 м/сек"),
          QStringLiteral("Итого 17 из 21")}) {
        QVERIFY2(all.contains(field), qPrintable(field));
    }
    // Every step of every calculation: its result after "=", or its comparison with the verdict.
    const report::Document d = e.window->reportDocument();
    int steps = 0;
    for (const report::Section& s : d.sections) {
        for (const explain::Explanation& x : s.calculations) {
            for (const explain::Step& step : x.steps) {
                // A step with a comparison ends in it and a verdict; the others end in a result
                // after an equals sign.
                const QString shown =
                    step.comparison.empty()
                        ? QStringLiteral("= ") + QString::fromStdString(step.result)
                        : QString::fromStdString(step.comparison + "  →  «" + step.verdict() + "»");
                if (step.result.empty() && step.comparison.empty()) continue;
                // A group of the balance ends in its source rather than in a figure.
                const QString source =
                    QStringLiteral("Источник: ") + QString::fromStdString(step.result);
                QVERIFY2(
                    all.contains(normalised(shown)) || all.contains(source),
                    qPrintable(QString::fromStdString(x.title + ": " + step.title) + ": " + shown));
                ++steps;
            }
        }
    }
    // Guards against an empty pass: with few or no steps the loop above would prove nothing.
    QVERIFY(steps > 80);

    // The pages as pictures, to look at.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), pdf,
                       QDir::temp().filePath(QStringLiteral("zaryanka_lab_report"))});
}

void AnalysisWindowTest::reportWithoutATaskHasNoVariant() {
    ExampleAnalysis e(60);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("отчёт.pdf"));
    QVERIFY(e.window->saveReport(pdf));
    const QString all = pdfText(pdf);
    QVERIFY(all.contains(QStringLiteral("Выполнил(а): ______")));
    // Means something because the line above has found real text; an empty text would also lack
    // the word.
    QVERIFY(!all.contains(QStringLiteral("Вариант")));
    QVERIFY(all.contains(QString::fromUtf8(report::kDefaultAim)));
    // Without a task the balance is worked out at the check's 0, 6 and 12 m/s.
    QVERIFY(all.contains(QStringLiteral("Баланс мощности при скорости ветра 0 м/сек")));
    QVERIFY(all.contains(QStringLiteral("Баланс мощности при скорости ветра 12 м/сек")));
}

namespace {

// What the report takes from the model against what the windows show, each window opened first
// so that it shows its choice; and the sweep's range and marker against the slider.
void compareWithTheWindows(TestApp& t, const char* step) {
    WindowSet& w = t.windows();
    for (FormWindow* window : std::initializer_list<FormWindow*>{w.Form12, w.Form13, w.Form14}) {
        window->showNonModal();
        window->close();
    }
    const report::Input in = report::designInput(t.app->model());
    // QVERIFY2 returns from the function it stands in, here the lambda, so after a mismatch the
    // comparison goes on to the next text. The step's name tells which stage of the test failed.
    auto same = [step](const std::string& report, const QString& window, const QString& what) {
        QVERIFY2(QString::fromStdString(report) == window,
                 qPrintable(QStringLiteral("%1: %2 shows «%3», the report «%4»")
                                .arg(QString::fromLatin1(step), what, window,
                                     QString::fromStdString(report))));
    };
    same(in.turbineTitles[0], w.Form12->Label21->text(), QStringLiteral("Form12 Label21"));
    same(in.turbineTitles[1], w.Form13->Label21->text(), QStringLiteral("Form13 Label21"));
    same(in.dieselTitle, w.Form14->Label1->text(), QStringLiteral("Form14 Label1"));
    std::size_t circuit = 0;
    for (int line = 1; line <= 3; ++line) {
        auto& lw = static_cast<LineWindow&>(*t.app->window(wiring::lineWindow(line)));
        for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
            const LineWindow::CircuitControls& c = lw.controls(kind);
            const report::CircuitTexts& r = in.circuits[circuit++];
            const QString where = QString::fromStdString(r.name);
            same(r.phaseWire, c.phase->currentText(), where + QStringLiteral(" phase"));
            same(r.neutralWire, c.neutral->currentText(), where + QStringLiteral(" neutral"));
            same(r.length, c.length->text(), where + QStringLiteral(" length"));
            same(r.cosPhi, c.cosPhi->text(), where + QStringLiteral(" cos φ"));
        }
    }
    std::size_t set = 0;
    for (const wiring::GroupWiring& g : wiring::groups()) {
        auto& fw = static_cast<FuseWindow&>(*t.app->window(g.fuseWindow));
        // Fuse sets follow the order of wiring::groups(), so the index moves with the loop.
        const report::FuseTexts& r = in.fuses[set++];
        const QString where = QString::fromStdString(r.name);
        same(r.type, fw.ComboBox1->currentText().trimmed(), where + QStringLiteral(" type"));
        same(r.link, fw.ComboBox3->currentText().trimmed(), where + QStringLiteral(" link"));
        for (QLabel* warning : fw.warnings) {
            const QString text = warning->text().simplified();
            // Holds both ways: a displayed warning must be in the marks and a hidden one must not.
            // isHidden is asked rather than isVisible, because the children of a window that is
            // not open are never visible.
            QVERIFY2(QString::fromStdString(r.marks).contains(text) == !warning->isHidden(),
                     qPrintable(where + QStringLiteral(": ") + text));
        }
    }
    TForm1& plan = *w.Form1;
    same(in.windSpeed, plan.label("Label6")->text(), QStringLiteral("Form1 Label6"));
    same(in.windPower, plan.label("Label7")->text(), QStringLiteral("Form1 Label7"));
    same(in.dieselLoad, plan.label("Label8")->text(), QStringLiteral("Form1 Label8"));

    AnalysisWindow& analysis = *w.Analysis;
    analysis.showNonModal();
    analysis.recompute();
    // Checked after recompute, as the window may hold a sweep from an earlier step.
    QVERIFY2(analysis.sweep().maximumPosition == plan.TrackBar1->maximum(), step);
    QVERIFY2(analysis.marker()->at(0).x() == plan.TrackBar1->value() / 10.0, step);
    analysis.close();
}

// A list pick by the student, with the automatic choice off so that it stays.
void pickWire(LineWindow& window, CircuitKind kind, int entry) {
    window.showNonModal();
    window.setAutoSelect(kind, false);
    window.controls(kind).phase->setCurrentIndex(entry);
    // setCurrentIndex does not count as a pick by the user, so activated is emitted by hand, after
    // the index is set.
    emit window.controls(kind).phase->activated(entry);
    window.close();
}
// The list must be one of this window's own; the caller chooses between type and link.
void pickFuse(FuseWindow& window, QComboBox* list, int entry) {
    window.showNonModal();
    window.setAutoSelect(false);
    list->setCurrentIndex(entry);
    emit list->activated(entry);
    window.close();
}

}  // namespace

void AnalysisWindowTest::reportAndRangeTakeFromTheModelWhatTheWindowsShow() {
    TestApp t;
    t.app->setBackgroundRuns(false);
    // As started: no balance has run, the slider cannot move yet.
    compareWithTheWindows(t, "started");
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
    t.windows().Form1->TrackBar1->setValue(60);
    compareWithTheWindows(t, "example at 6 m/s");
    pickWire(static_cast<LineWindow&>(*t.app->window("Ln1")), CircuitKind::Var, 5);
    auto& pr6i7 = static_cast<FuseWindow&>(*t.app->window("Pr6i7"));
    pickFuse(pr6i7, pr6i7.ComboBox3, 2);
    auto& pr10 = static_cast<FuseWindow&>(*t.app->window("Pr10"));
    pickFuse(pr10, pr10.ComboBox1, fuses::kManualType);
    t.windows().Form1->TrackBar1->setValue(125);
    compareWithTheWindows(t, "wires and fuses picked, 12,5 m/s");
    // The button that loaded the example resets the program on the next press, so this stage
    // compares one that was filled and emptied again, unlike the first.
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
    compareWithTheWindows(t, "reset");
}

QTEST_MAIN(AnalysisWindowTest)
#include "analysis_window_test.moc"
