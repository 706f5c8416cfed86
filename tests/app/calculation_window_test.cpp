// "РАСЧЁТ": a click on a verdict of a line or fuse window opens the calculation behind it,
// with the window's own figures, typeset; the analysis window opens the balance's.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "analysis/analysis_window.h"
#include "app/calculation_window.h"
#include "common/formula_widget.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/list_pick.h"
#include "support/test_app.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

namespace {

// Fetches a label by its object name, since the labels read here are not reached as members. A
// missing name ends the whole run through qFatal with both names printed, so a caller never gets a
// null pointer or an empty text that could pass for a real one.
QString textOf(QWidget* w, const QString& name) {
    auto* l = w->findChild<QLabel*>(name);
    if (l == nullptr) qFatal("%s has no %s", qPrintable(w->objectName()), qPrintable(name));
    return l->text();
}

// Does nothing unless ZARYANKA_SHOTS names a folder. The picture is an extra for the eye: no check
// reads it.
void saveShot(QWidget* w, const char* name) {
    const QString folder = qEnvironmentVariable("ZARYANKA_SHOTS");
    if (!folder.isEmpty()) w->grab().save(folder + '/' + QString::fromLatin1(name) + ".png");
}

}  // namespace

// Each slot builds its own TestApp, so the loads, picks and open windows of one case cannot reach
// the next.
class CalculationWindowTest : public QObject {
    Q_OBJECT
private slots:
    void clickOnALineVerdictOpensItsCircuitsCalculation();
    void lineTwoShowsItsDivisor();
    void clickOnAFuseVerdictOpensTheSetsFourConditions();
    void calculationFollowsTheWindowWhileShown();
    void analysisOpensTheBalanceAtTheSlidersSpeed();
};

void CalculationWindowTest::clickOnALineVerdictOpensItsCircuitsCalculation() {
    TestApp t;
    // The load is written into the state directly, without the workshop's window: 20 kW gives
    // 20·1000 / (√3·380) = 30,387 A, shown further down as 30,38, cut and not rounded.
    t.state().Unit4State.constLoad = 20;
    LineWindow* w = t.windows().Ln1;
    w->showNonModal();
    // The controls are pointers to live widgets, so every later c.loss->text() reads what the
    // window shows at that moment, not a copy taken here.
    const LineWindow::CircuitControls& c = w->controls(CircuitKind::Const);
    c.length->setText(QStringLiteral("500"));
    testing::pickEntry(c.phase, 1);
    testing::pickEntry(c.neutral, 1);
    // Fixes the starting figure before the click: 30,38 · 1,95 · 500 / 1000 · 100 / 380 = 7,79 %.
    // The calculation is later compared with the window's own text, so this literal is what
    // anchors both.
    QCOMPARE(c.loss->text(), QStringLiteral("7,79 %"));

    CalculationWindow* calc = t.windows().Calculation;
    // Without this a calculation window that was open from the start would satisfy the check after
    // the click.
    QVERIFY(!calc->isVisible());
    QTest::mouseClick(c.lossVerdict, Qt::LeftButton);
    QVERIFY(calc->isVisible());
    QCOMPARE(calc->windowTitle(), QStringLiteral("РАСЧЁТ"));
    QCOMPARE(calc->subject(), std::string("Ln1"));
    // The circuits are numbered 0 for f=const and 1 for f=var.
    QCOMPARE(calc->circuit(), 0);
    QCOMPARE(textOf(calc, QStringLiteral("LabelTitle")), QStringLiteral("Линия 1, f=const"));
    // The loss: the rule, the student's numbers with the window's figures, the verdict.
    QCOMPARE(textOf(calc, QStringLiteral("FormulaRule3")),
             QStringLiteral("ΔU = (Iрасч · r0 · L) / 1000 · 100 / 380 ≤ 5 %"));
    // The tail is taken from the line window's label, so the result must match it to the
    // character, unit included, and cannot be a second rounding of the same loss.
    QCOMPARE(textOf(calc, QStringLiteral("FormulaValues3")),
             QStringLiteral("ΔU = (30,38 · 1,95 · 500) / 1000 · 100 / 380 = ") + c.loss->text());
    QCOMPARE(textOf(calc, QStringLiteral("LabelVerdict3")),
             QStringLiteral("7,79 % > 5 %  →  «") + c.lossVerdict->text() + QStringLiteral("»"));
    // Step 2 sets the design current against the permissible current of the picked wire, 105 A for
    // entry 1.
    QCOMPARE(textOf(calc, QStringLiteral("LabelVerdict2")),
             c.designCurrent->text() + QStringLiteral(" ≤ 105 A  →  «") + c.currentVerdict->text() +
                 QStringLiteral("»"));
    // Typeset: the fraction stands taller than a line of its text.
    auto* rule = calc->findChild<FormulaLabel*>(QStringLiteral("FormulaRule3"));
    // A plain one-line label would be about one font height tall; only a numerator set over a
    // denominator passes twice that.
    QVERIFY(rule->height() > 2 * rule->fontMetrics().height());
    saveShot(calc, "calculation_line1");

    // The other circuit's verdict switches the window to it.
    QTest::mouseClick(w->controls(CircuitKind::Var).currentVerdict, Qt::LeftButton);
    // The window was not closed in between, so this shows that a click switches an open
    // calculation and not only a closed one.
    QCOMPARE(calc->circuit(), 1);
    QCOMPARE(textOf(calc, QStringLiteral("LabelTitle")), QStringLiteral("Линия 1, f=var"));
}

void CalculationWindowTest::lineTwoShowsItsDivisor() {
    TestApp t;
    LineWindow* w = t.windows().Ln2;
    w->showNonModal();
    // No load or length is entered here: only the rule and its note are looked at, and the divisor
    // stands in them whatever the figures are.
    QTest::mouseClick(w->controls(CircuitKind::Const).lossVerdict, Qt::LeftButton);
    CalculationWindow* calc = t.windows().Calculation;
    QCOMPARE(calc->subject(), std::string("Ln2"));
    QVERIFY(textOf(calc, QStringLiteral("FormulaRule3")).contains(QStringLiteral("100 / 760")));
    QVERIFY(textOf(calc, QStringLiteral("LabelNote3_2")).contains(QStringLiteral("760")));
}

void CalculationWindowTest::clickOnAFuseVerdictOpensTheSetsFourConditions() {
    TestApp t;
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);  // the worked example
    FuseWindow* w = t.windows().Pr4i5;
    w->showNonModal();
    // The check's tick is called by hand, so the verdicts are worked out before the click without
    // waiting in the event loop.
    w->selection().firstCheckTick();
    CalculationWindow* calc = t.windows().Calculation;
    QTest::mouseClick(w->verdicts[3], Qt::LeftButton);
    QVERIFY(calc->isVisible());
    QCOMPARE(calc->subject(), std::string("Pr4i5"));
    // Steps: r, x, Zп, Iкз, conditions 1 to 4, the catalog.
    for (int i = 0; i < 4; ++i) {
        // Steps 1 to 4 are the impedances and the current, so condition i (from 0) stands at step
        // 5 + i: verdicts[0] is matched with LabelVerdict5 and verdicts[3] with LabelVerdict8.
        const QString verdict = textOf(calc, QStringLiteral("LabelVerdict%1").arg(5 + i));
        QVERIFY2(
            verdict.endsWith(QStringLiteral("«") + w->verdicts[i]->text() + QStringLiteral("»")),
            qPrintable(verdict));
    }
    // Read from the fuse window, so step 8 has to end in the very figure the student sees there.
    const QString shortCircuit = textOf(w, QStringLiteral("Label34"));
    QVERIFY2(textOf(calc, QStringLiteral("FormulaValues8"))
                 .endsWith(QStringLiteral("= ") + shortCircuit),
             qPrintable(textOf(calc, QStringLiteral("FormulaValues8"))));
    // The second row's caption and what its check compares, side by side.
    const QString note = textOf(calc, QStringLiteral("LabelNote6_1"));
    QVERIFY2(note.contains(textOf(w, QStringLiteral("Label12"))), qPrintable(note));
    QVERIFY2(note.contains(QStringLiteral("2·Iрасч")), qPrintable(note));
    QVERIFY(!textOf(calc, QStringLiteral("LabelConclusion1")).isEmpty());
    saveShot(calc, "calculation_fuse");
}

void CalculationWindowTest::calculationFollowsTheWindowWhileShown() {
    TestApp t;
    t.state().Unit4State.constLoad = 20;
    LineWindow* w = t.windows().Ln1;
    w->showNonModal();
    const LineWindow::CircuitControls& c = w->controls(CircuitKind::Const);
    c.length->setText(QStringLiteral("500"));
    testing::pickEntry(c.phase, 1);
    testing::pickEntry(c.neutral, 1);
    QTest::mouseClick(c.lossVerdict, Qt::LeftButton);
    CalculationWindow* calc = t.windows().Calculation;
    // A thicker wire: on the next tick "РАСЧЁТ" shows the window's new figures.
    testing::pickEntry(c.phase, 2);
    // Nothing is clicked after the new wire, so the text has to be polled until the tick comes;
    // both sides are read again on each try. With r0 down from 1,95 to 1,25 the loss falls from
    // 7,79 % to just under 5 %.
    QTRY_COMPARE(
        textOf(calc, QStringLiteral("FormulaValues3")),
        QStringLiteral("ΔU = (30,38 · 1,25 · 500) / 1000 · 100 / 380 = ") + c.loss->text());
}

void CalculationWindowTest::analysisOpensTheBalanceAtTheSlidersSpeed() {
    TestApp t;
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
    // The slider counts tenths of a metre per second: 60 is the 6 м/сек of the title below. It is
    // set before the analysis window opens.
    t.windows().Form1->TrackBar1->setValue(60);
    QTest::mouseClick(t.windows().Form1->AnalysisButton, Qt::LeftButton);
    QTest::mouseClick(t.windows().Analysis->ButtonCalculation, Qt::LeftButton);
    CalculationWindow* calc = t.windows().Calculation;
    QVERIFY(calc->isVisible());
    QCOMPARE(textOf(calc, QStringLiteral("LabelTitle")),
             QStringLiteral("Баланс мощности при скорости ветра 6 м/сек"));
    QVERIFY(textOf(calc, QStringLiteral("FormulaValues1")).endsWith(QStringLiteral("= 12,9 кВт")));
    saveShot(calc, "calculation_balance");
}

// Supplies main() with the QApplication that the widgets need before a TestApp is built.
QTEST_MAIN(CalculationWindowTest)
#include "calculation_window_test.moc"
