// The line and fuse windows on the offscreen platform: the list items, the readouts and the
// verdict colours as the student sees them, the charts' series after a few ticks, the s key,
// the plan's mark, and the fuse window's automatic choice.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "common/form_window.h"
#include "common/picture_widget.h"
#include "common/ui_helpers.h"
#include "plant/protection/protection_messages.h"
#include "plant/protection/wire_table.h"
#include "plant/wiring.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "support/list_pick.h"
#include "support/test_app.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

namespace {

QColor textColour(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

QLabel* labelOf(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    if (l == nullptr) qFatal("%s has no %s", qPrintable(w->objectName()), name);
    return l;
}

// With ZARYANKA_SHOTS set to a folder, the tests leave pictures of the windows there to be
// compared by eye with the layouts.
void saveShot(QWidget* w, const char* name) {
    const QString folder = qEnvironmentVariable("ZARYANKA_SHOTS");
    if (!folder.isEmpty()) w->grab().save(folder + '/' + QString::fromLatin1(name) + ".png");
}

}  // namespace

class ProtectionWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void lineListsHoldTheWireItems();
    void lineOneOverloadShowsRedLossAndThePlanMark();
    void chartsHaveTheirSeriesColoursAndPointsAfterTicks();
    void sKeyStopsAndStartsTheCharts();
    void fuseListsAndAutomaticChoiceForFortyAmperes();
    void fuseVerdictColoursAndWarnings();
    void onePickOfAListShowsItsPromptOnce_data();
    void onePickOfAListShowsItsPromptOnce();
};

void ProtectionWindowsTest::lineListsHoldTheWireItems() {
    TestApp t;
    const LineWindow::CircuitControls& c = t.windows().Ln1->controls(CircuitKind::Var);
    QCOMPARE(c.phase->count(), 8);
    QCOMPARE(c.phase->itemText(0), QStringLiteral("Убрать линию "));
    QCOMPARE(c.phase->itemText(2), QStringLiteral("Провод марки E25   (Iд.доп=135 А)"));
    QCOMPARE(c.phase->itemText(7), QString(71, ' ') + '.');
    QCOMPARE(c.neutral->itemText(0), QStringLiteral("Провод убран "));
    QCOMPARE(c.neutral->itemText(1), QStringLiteral("Провод марки А16    "));
    QCOMPARE(c.cosPhi->text(), QStringLiteral("1"));
}

void ProtectionWindowsTest::lineOneOverloadShowsRedLossAndThePlanMark() {
    TestApp t;
    t.state().Unit4State.constLoad = 20;
    LineWindow* w = t.windows().Ln1;
    w->showNonModal();
    const LineWindow::CircuitControls& c = w->controls(CircuitKind::Const);
    c.length->setText(QStringLiteral("500"));
    testing::pickEntry(c.phase, 1);
    testing::pickEntry(c.neutral, 1);
    QCOMPARE(c.designCurrent->text(), QStringLiteral("30,38 A"));
    QCOMPARE(c.loss->text(), QStringLiteral("7,79 %"));
    QCOMPARE(c.lossVerdict->text(), QStringLiteral("Не выполняется"));
    QCOMPARE(textColour(c.lossVerdict), colours::red);
    QCOMPARE(textColour(c.currentVerdict), colours::lime);
    QCOMPARE(c.status->text(), QStringLiteral("перегружена"));
    QCOMPARE(textColour(c.status), colours::red);
    // The plan shows the mark on its next paint, which the check asked for.
    QWidget* plan = t.windows().byReference("Form1");
    plan->show();
    QCoreApplication::processEvents();
    QTRY_COMPARE(labelOf(plan, wiring::planLineMark(1).data())->text(), QStringLiteral("ПЕРЕГ."));
    saveShot(w, "line1_overloaded");
}

void ProtectionWindowsTest::chartsHaveTheirSeriesColoursAndPointsAfterTicks() {
    TestApp t;
    LineWindow* w = t.windows().Ln1;
    LineCircuitState& c = t.state().liniay1State.constCircuit;
    c.liveCurrent = 50;
    c.curveColour = FeedMode::Diesel;
    t.state().liniay1State.varCircuit.curveColour = FeedMode::WindDirect;
    w->showNonModal();
    testing::pickEntry(w->controls(CircuitKind::Const).phase, 1);
    for (int i = 0; i < 3; ++i) w->chartTick();
    QCOMPARE(c.curvePhase, 0.6 * 3);
    const LineWindow::CircuitControls& k = w->controls(CircuitKind::Const);
    QCOMPARE(k.chart->title(), QStringLiteral("Графики токов"));
    QCOMPARE(k.series[0]->count(), 21);
    QCOMPARE(k.series[0]->pen().color(), colours::fuchsia);
    QCOMPARE(k.series[0]->name(), QStringLiteral("Iлинии"));
    QCOMPARE(k.series[1]->pen().color(), colours::lime);
    QCOMPARE(k.series[1]->at(0).y(), 105.0);
    QCOMPARE(k.series[4]->at(20).y(), -155.0);
    QCOMPARE(k.series[3]->pen().color(), colours::silver);
    QCOMPARE(w->controls(CircuitKind::Var).series[0]->pen().color(), colours::yellow);
    int visibleMarkers = 0;
    for (QLegendMarker* m : k.chart->legend()->markers()) visibleMarkers += m->isVisible();
    QCOMPARE(visibleMarkers, 2);
    QCOMPARE(k.liveCurrent->text(), QStringLiteral("50 A"));
    saveShot(w, "line1_charts");

    // Hidden, the state still moves on while the readouts and series wait for the next
    // showing, which shows the last step's figures: a current that came after it waits for the
    // next step, as it does while shown.
    w->close();
    c.liveCurrent = 70;
    w->chartTick();
    QCOMPARE(c.curvePhase, 0.6 * 4);
    QCOMPARE(c.axisLimit, 155.0);
    QCOMPARE(k.liveCurrent->text(), QStringLiteral("50 A"));
    c.liveCurrent = 90;
    w->showNonModal();
    QCOMPARE(k.liveCurrent->text(), QStringLiteral("70 A"));
    QCOMPARE(k.series[0]->count(), 21);
}

void ProtectionWindowsTest::sKeyStopsAndStartsTheCharts() {
    TestApp t;
    LineWindow* w = t.windows().Ln2;
    w->showNonModal();
    QLineEdit* length = w->controls(CircuitKind::Const).length;
    length->setFocus();
    QVERIFY(t.state().liniay2State.chartRunning);
    QTest::keyClick(length, 's');
    QVERIFY(!t.state().liniay2State.chartRunning);
    // The box got a u instead, which is not a length.
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(t.dialogs.messages[0].text),
             QStringLiteral("Неправильный ввод данных"));
    QTest::keyClick(w->controls(CircuitKind::Var).phase, 's');
    QVERIFY(t.state().liniay2State.chartRunning);
}

void ProtectionWindowsTest::fuseListsAndAutomaticChoiceForFortyAmperes() {
    TestApp t;
    FuseWindow* w = t.windows().Pr4i5;
    QCOMPARE(w->ComboBox1->count(), 12);
    QCOMPARE(w->ComboBox1->currentIndex(), 11);
    QCOMPARE(w->ComboBox1->itemText(6), QStringLiteral("Пр-ль  марки ПH2-100  (Iном=100 А)"));
    QCOMPARE(w->ComboBox3->itemText(0), QStringLiteral("Другая плавкая вставка "));
    t.state().liniay1State.constCircuit.designCurrent = 40;
    w->showNonModal();
    w->CheckBox1->click();
    QCOMPARE(w->ComboBox1->currentIndex(), 6);
    QCOMPARE(w->ComboBox3->currentText(), QStringLiteral("Плав.вставка   (Iпл.вст=80 А)"));
    QCOMPARE(labelOf(w, "Label7")->text(), QStringLiteral("100 A"));
    QCOMPARE(labelOf(w, "Label8")->text(), QStringLiteral("80 A"));
    QCOMPARE(w->Image1->pictureName(), QStringLiteral("PH2.jpg"));
    QVERIFY(!labelOf(w, "Label33")->isVisible());

    // The manual type unticks the choice; ticking it again returns a catalog choice at once.
    testing::pickEntry(w->ComboBox1, 0);
    QVERIFY(!w->CheckBox1->isChecked());
    QVERIFY(w->Edit1->isVisible());
    QVERIFY(!w->ComboBox3->isEnabled());
    w->Edit1->setText(QStringLiteral("500"));
    w->CheckBox1->click();
    QCOMPARE(w->ComboBox1->currentIndex(), 6);
    QCOMPARE(t.state().Pred4i5State.linkCurrent, 80);
    saveShot(w, "fuse_auto");
}

void ProtectionWindowsTest::fuseVerdictColoursAndWarnings() {
    TestApp t;
    FuseWindow* w = t.windows().Pr20i21;
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("Label41")) != nullptr);
    LineCircuitState& line = t.state().liniay3State.varCircuit;
    line.designCurrent = 15;
    line.permissibleCurrent = 105;
    w->showNonModal();
    testing::pickEntry(w->ComboBox1, 4);  // ПРC-25
    testing::pickEntry(w->ComboBox3, 2);  // 25 A
    QCOMPARE(labelOf(w, "Label12")->text(), QStringLiteral("19,5 A"));
    QCOMPARE(w->verdicts[1]->text(), QStringLiteral("Не выполняется"));
    QCOMPARE(textColour(w->verdicts[1]), colours::red);
    QVERIFY(w->warnings[1]->isVisible());
    QCOMPARE(textColour(w->verdicts[0]), colours::lime);
    QVERIFY(!w->warnings[0]->isVisible());
    QCOMPARE(t.state().Pred20i21State.fuseMark, FuseMark::Fault);
    bool found = false;
    for (QLabel* l : w->findChildren<QLabel*>()) found = found || l->text() == "1.3*Iрасч. =";
    QVERIFY(found);
    saveShot(w, "fuse_fault");
}

// How a user picks: with the list open, or with a key on the closed list. Either is one pick,
// and its prompt comes once (the windows used to run the pick for the index change too).
void ProtectionWindowsTest::onePickOfAListShowsItsPromptOnce_data() {
    QTest::addColumn<bool>("fromOpenList");
    QTest::newRow("entry taken from the open list") << true;
    QTest::newRow("Down key on the closed list") << false;
}

void ProtectionWindowsTest::onePickOfAListShowsItsPromptOnce() {
    QFETCH(bool, fromOpenList);
    const auto pick = [fromOpenList](QComboBox* list, int index) {
        if (fromOpenList) {
            testing::pickEntry(list, index);
        } else {
            list->setCurrentIndex(index - 1);
            QTest::keyClick(list, Qt::Key_Down);
        }
        QCOMPARE(list->currentIndex(), index);
    };
    const auto count = [](const TestApp& t, const char* text) {
        return std::count_if(t.dialogs.messages.begin(), t.dialogs.messages.end(),
                             [text](const RecordedMessage& m) { return m.text == text; });
    };

    {
        // A phase wire with the automatic choice ticked and no length: "Введите длину линии".
        TestApp t;
        LineWindow* w = t.windows().Ln1;
        w->showNonModal();
        const LineWindow::CircuitControls& c = w->controls(CircuitKind::Const);
        c.autoSelect->click();
        t.dialogs.clear();
        pick(c.phase, 2);
        QCOMPARE(count(t, messages::kEnterLength), 1);
        QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    }
    {
        // "Другой предохранитель ": "Введите номинальный ток предохранителя".
        TestApp t;
        FuseWindow* w = t.windows().Pr4i5;
        w->showNonModal();
        pick(w->ComboBox1, 1);  // a catalog type first, so the manual entry is a change
        t.dialogs.clear();
        if (fromOpenList) {
            pick(w->ComboBox1, 0);
        } else {
            QTest::keyClick(w->ComboBox1, Qt::Key_Up);
        }
        QCOMPARE(w->ComboBox1->currentIndex(), 0);
        QCOMPARE(count(t, messages::kEnterRatedCurrent), 1);
        QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    }
}

QTEST_MAIN(ProtectionWindowsTest)
#include "protection_windows_test.moc"
