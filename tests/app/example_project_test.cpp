// The worked example ("Пр. проекта") and its reset ("Обнуление"), through the windows of a
// whole application: what every block holds after loading, what the reset leaves, that a
// load after a reset is the same as the first, and the balance the example gives.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "consumers/charging_window.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "plant/control_mode.h"
#include "plant/protection/fuse_catalog.h"
#include "plant/protection/wire_table.h"
#include "plant/wiring.h"
#include "project/example_project.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/list_pick.h"
#include "support/sample_plant.h"
#include "support/test_app.h"
#include "switchgear/distribution_window.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

namespace {

// The schematic's labels that say something is not selected: all hidden once the example is
// loaded, all shown after a reset. The tests ask isHidden(), the label's own flag, because
// isVisible() would also depend on whether the schematic itself is on screen.
constexpr const char* kPlanNotSelectedMarks[] = {"Label21", "Label49", "Label50",
                                                 "Label53", "Label55", "Label59"};

// One button does both jobs by turns: the first press loads the example, the second resets it, the
// third loads it again. The tests count presses, so an extra one turns their expectation round.
void press(TestApp& t) {
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
}

// A wrong label name is a mistake in the test and not a result, so it ends the run with the name
// instead of handing back null.
QLabel* planLabel(TestApp& t, const char* name) {
    auto* l = t.windows().Form1->findChild<QLabel*>(QString::fromLatin1(name));
    if (l == nullptr) qFatal("no label %s on the schematic", name);
    return l;
}

LineWindow& lineWindow(TestApp& t, int line) {
    // The cast is unchecked: it relies on wiring::lineWindow giving the name of a line window, so
    // the line must be one of 1 to 3.
    return static_cast<LineWindow&>(*t.app->window(wiring::lineWindow(line)));
}
// The name must be that of a fuse window, such as "Pr4i5"; the downcast below does not check it,
// and another window's name would give undefined behaviour.
FuseWindow& fuseWindow(TestApp& t, std::string_view ref) {
    return static_cast<FuseWindow&>(*t.app->window(ref));
}

// Whatever is neither the garage nor the greenhouse gets Form4, the workshop's window. Pass only
// consumers with equipment rows, as the entries of example::equipmentTexts() are; another one
// would quietly read the workshop's boxes.
EquipmentWindow& equipmentWindow(TestApp& t, Consumer c) {
    if (c == Consumer::Garage) return *t.windows().Form5;
    if (c == Consumer::Greenhouse) return *t.windows().Form6;
    return *t.windows().Form4;
}

bool near(double a, double b) {
    return std::abs(a - b) < 1e-9 * std::max(1.0, std::abs(b));
}

// Every figure of the blocks the example and the reset write, and the lists the windows
// show, in one text: two projects are the same when their snapshots are.
std::string snapshot(TestApp& t) {
    // Only what is written here is compared. A field that the example or the reset starts to write
    // has to be added, or a difference in it goes unseen.
    ProjectState& s = t.state();
    std::ostringstream o;
    // Seventeen significant digits tell any two different doubles apart. With the stream's default
    // of six, 0.265 and 0.2650001 would print alike and two different projects would pass as the
    // same.
    o.precision(17);
    o << s.Unit3State.houseConstLoad << ' ' << s.Unit3State.houseVarLoad << ' '
      << s.Unit3State.houseCount << ' ' << s.Unit3State.adminBuildingLoad << ' '
      << s.Unit3State.streetLightingLoad << '\n';
    // The rows are written as well as the totals, since different rows can add up to the same
    // load.
    for (const EquipmentLoadState* e : {&s.Unit4State, &s.Unit5State, &s.Unit6State}) {
        for (const auto* rows : {&e->constRows, &e->varRows}) {
            for (const EquipmentRow& r : *rows) o << r.ratedPower << '*' << r.count << ' ';
        }
        o << e->constLoad << ' ' << e->varLoad << ' ' << e->totalLoad << '\n';
    }
    for (const FarmLoadState* f : {&s.Unit7State, &s.Unit8State}) {
        o << f->constLoad << ' ' << f->varLoad << '\n';
    }
    // The casts give both turbines the common base pointer type, which the braced list needs to
    // have a single element type.
    for (const WindTurbineState* w : {static_cast<WindTurbineState*>(&s.Unit12State),
                                      static_cast<WindTurbineState*>(&s.Unit13State)}) {
        o << w->ratedPower << ' ' << w->powerCoefficient << ' ' << w->rotorDiameter << ' '
          << w->bladeCount << ' ' << w->ratedRotorSpeed << ' ' << w->minWindSpeed << ' '
          << w->nominalWindSpeed << ' ' << w->maxWindSpeed << ' ' << w->sweptArea << ' '
          << w->hubHeight << ' ' << w->notSelected << '\n';
    }
    o << s.Unit14State.ratedPower << ' ' << s.Unit14State.notSelected << '\n';
    for (const wiring::CellWiring& c : wiring::cells()) o << modeMark(s, c.number).caption << ' ';
    // One line of text per group: the circuit, then its fuse set, then the entries its windows
    // show. A mismatch in the compared texts can so be traced to its group by the line it stands
    // on.
    for (const wiring::GroupWiring& g : wiring::groups()) {
        const LineCircuitState& c = wiring::circuit(s, g.group);
        o << '\n'
          << c.lineLength << ' ' << c.cosPhi << ' ' << c.phaseSection << ' ' << c.neutralSection
          << ' ' << c.permissibleCurrent << ' ' << c.phaseR0 << ' ' << c.phaseX0 << ' '
          << c.neutralR0 << ' ' << c.neutralX0 << ' ' << c.designCurrent << ' '
          << c.voltageLossPercent << ' ' << codeOf(c.circuitStatus) << ' ' << c.autoSelect;
        // The fuse mark is an enumeration, so it goes out as its number; the six link values
        // follow because they belong to the shown type and not to the chosen link alone.
        const FuseSetState& f = wiring::fuseSet(s, g.group);
        o << " | " << f.ratedCurrent << ' ' << f.linkCurrent << ' ' << f.selected << ' '
          << static_cast<int>(f.fuseMark) << ' ' << f.loopImpedance << ' ' << f.autoSelect;
        for (int v : f.linkValues) o << ' ' << v;
        const LineWindow& lw = lineWindow(t, g.line);
        // The list positions are taken besides the stored sections: a window could show one wire
        // while the state holds another, and the stored figures alone would not tell.
        o << " | " << lw.controls(g.kind).phase->currentIndex() << ' '
          << lw.controls(g.kind).neutral->currentIndex();
        const FuseWindow& fw = fuseWindow(t, g.fuseWindow);
        o << ' ' << fw.ComboBox1->currentIndex() << ' ' << fw.ComboBox3->currentIndex();
    }
    // The line marks belong to a whole line and not to one of its circuits, so they are written
    // once per line, after the groups.
    for (int n = 1; n <= 3; ++n) o << ' ' << static_cast<int>(wiring::line(s, n).lineMark);
    return o.str();
}

}  // namespace

// Each slot starts from a fresh TestApp and drives it through the schematic's Button4, then reads
// the state and the windows side by side, because the example has to leave both in agreement.
class ExampleProjectTest : public QObject {
    Q_OBJECT
private slots:
    void loadingWritesTheExampleIntoEveryBlock();
    void shownWiresAndLinksAreTheStoredOnes();
    void resetLeavesEveryEntryZeroAndNothingSelected();
    void loadAfterResetIsTheSameAsOneLoad();
    void balanceAtTheSliderStartFeedsFromTheDiesel();
    void balanceAtTwelveMetresFeedsEveryGroupFromTheWind();
    void chargingWindowReadsZeroAfterAnyRunWithoutWind_data();
    void chargingWindowReadsZeroAfterAnyRunWithoutWind();
    void pressWhileABoxIsOpenDoesNotStack();
    void textsFollowTheUsersSeparator();
    void theExampleIsTheWorkedOneOfTheSheet();
};

void ExampleProjectTest::loadingWritesTheExampleIntoEveryBlock() {
    TestApp t;
    // A line box ticked before the example: the circuits must still end switched on.
    lineWindow(t, 1).setAutoSelect(CircuitKind::Const, true);
    press(t);
    ProjectState& s = t.state();
    QCOMPARE(t.windows().Form1->Button4->text(), QStringLiteral("Обнуление"));
    QCOMPARE(s.art1per1State.exampleLoaded, 1);
    QVERIFY(t.windows().Form1->TrackBar1->hasFocus() ||
            QApplication::focusWidget() == nullptr);  // no active window offscreen

    // The consumers, as the sample plant of the balance tests holds them.
    ProjectState expected;
    // Fills a bare state without any windows, so the equipment loads are checked against sums
    // reached by another way than through the boxes.
    testing::configureExamplePlant(expected);
    // A table lets a failure name its block and both values. The house count, the blade counts and
    // the diesel's power are cast to double because a whole-number variable does not convert to
    // double inside braces.
    const struct {
        const char* block;
        double got, want;
    } figures[] = {
        {"workshop f=const", s.Unit4State.constLoad, expected.Unit4State.constLoad},
        {"workshop f=var", s.Unit4State.varLoad, expected.Unit4State.varLoad},
        {"garage f=const", s.Unit5State.constLoad, expected.Unit5State.constLoad},
        {"garage f=var", s.Unit5State.varLoad, expected.Unit5State.varLoad},
        {"greenhouse f=const", s.Unit6State.constLoad, expected.Unit6State.constLoad},
        {"greenhouse f=var", s.Unit6State.varLoad, expected.Unit6State.varLoad},
        {"poultry f=const", s.Unit7State.constLoad, 5},
        {"poultry f=var", s.Unit7State.varLoad, 8},
        {"livestock f=const", s.Unit8State.constLoad, 7},
        {"livestock f=var", s.Unit8State.varLoad, 10},
        {"house f=const", s.Unit3State.houseConstLoad, 2},
        {"house f=var", s.Unit3State.houseVarLoad, 2},
        {"houses", double(s.Unit3State.houseCount), 27},
        {"admin building", s.Unit3State.adminBuildingLoad, 10},
        {"street lighting", s.Unit3State.streetLightingLoad, 6},
        {"turbine 1 P", s.Unit12State.ratedPower, 150},
        {"turbine 1 Cp", s.Unit12State.powerCoefficient, 0.265},
        {"turbine 1 D", s.Unit12State.rotorDiameter, 27},
        {"turbine 1 blades", double(s.Unit12State.bladeCount), 3},
        {"turbine 1 rpm", s.Unit12State.ratedRotorSpeed, 36},
        {"turbine 1 min", s.Unit12State.minWindSpeed, 4},
        {"turbine 1 nominal", s.Unit12State.nominalWindSpeed, 12},
        {"turbine 1 max", s.Unit12State.maxWindSpeed, 25},
        {"turbine 1 area", s.Unit12State.sweptArea, 583},
        {"turbine 1 hub", s.Unit12State.hubHeight, 30},
        {"turbine 2 P", s.Unit13State.ratedPower, 150},
        {"turbine 2 Cp", s.Unit13State.powerCoefficient, 0.265},
        {"turbine 2 area", s.Unit13State.sweptArea, 583},
        {"turbine 2 max", s.Unit13State.maxWindSpeed, 25},
        {"diesel P", double(s.Unit14State.ratedPower), 200},
    };
    // Compared through near(), not ==: the equipment loads are sums of products, and the order of
    // adding may change the last bits.
    for (const auto& f : figures) {
        QVERIFY2(
            near(f.got, f.want),
            qPrintable(QStringLiteral("%1 holds %2, not %3").arg(f.block).arg(f.got).arg(f.want)));
    }
    QVERIFY(!s.Unit12State.notSelected && !s.Unit13State.notSelected);
    QVERIFY(!s.Unit14State.notSelected);
    // The turbine list stands on its manual entry while the diesel list stands on a catalog entry,
    // so the two windows are checked against different kinds of choice.
    QCOMPARE(t.windows().Form12->ComboBox1->currentIndex(), example::kTurbineManualEntry);
    QCOMPARE(t.windows().Form14->ComboBox1->currentIndex(), example::kDieselEntry);

    for (const wiring::CellWiring& c : wiring::cells()) {
        // Manual control is ruled out through the state and through the caption made from it, so a
        // cell whose flag and mark disagree fails too.
        QVERIFY2(!isManual(s, c.number), qPrintable(QStringLiteral("cell %1").arg(c.number)));
        QCOMPARE(QString::fromStdString(modeMark(s, c.number).caption), QStringLiteral("авт.упр"));
    }
    // Each consumer has a separate input for f=const and f=var; with either one off, that part of
    // its load would be missing from the balance.
    for (const wiring::InputCellWiring& in : wiring::inputCells()) {
        QVERIFY(wiring::inputOn(s, in.consumer, CircuitKind::Const));
        QVERIFY(wiring::inputOn(s, in.consumer, CircuitKind::Var));
    }

    for (const example::CircuitRow& row : example::circuits()) {
        const Group g = wiring::groupOf(row.line, row.kind);
        const LineCircuitState& c = wiring::circuit(s, g);
        const QString which = QStringLiteral("line %1 %2")
                                  .arg(row.line)
                                  .arg(row.kind == CircuitKind::Const ? "f=const" : "f=var");
        QVERIFY2(c.circuitStatus == CircuitStatus::On, qPrintable(which + " is not on"));
        // The table holds the length as the text typed into the box, so it is converted here:
        // "200" must have become 200.
        QCOMPARE(c.lineLength, std::atoi(row.lengthText));
        QCOMPARE(c.cosPhi, 1.0);
        QVERIFY(c.autoSelect);
        const double load = lineInstance(row.line).designLoad(s, row.kind);
        QVERIFY2(near(c.designCurrent, load * 1000 / (std::sqrt(3.0) * 380)), qPrintable(which));
        QCOMPARE(lineWindow(t, row.line).controls(row.kind).status->text(),
                 QStringLiteral("включена"));
        // The impedance is computed from the circuit as it ends, after the automatic choice. A
        // fuse set filled before the wires had settled would hold the impedance of other wires and
        // fail here.
        QCOMPARE(wiring::fuseSet(s, g).loopImpedance, example::loopImpedance(c));
        QVERIFY2(wiring::fuseSet(s, g).selected, qPrintable(which + ": its fuse set"));
    }
    // With every circuit on, none of the three lines may carry a warning mark.
    for (int n = 1; n <= 3; ++n) QVERIFY(wiring::line(s, n).lineMark == LineMark::Hidden);
    for (const char* mark : kPlanNotSelectedMarks) {
        QVERIFY2(planLabel(t, mark)->isHidden(), mark);
    }
}

// What a line or fuse window shows is what its checks work on: the wire lists on the stored
// sections, the link list on the stored link, its values those of the shown type.
void ExampleProjectTest::shownWiresAndLinksAreTheStoredOnes() {
    TestApp t;
    press(t);
    ProjectState& s = t.state();
    for (const wiring::GroupWiring& g : wiring::groups()) {
        const LineCircuitState& c = wiring::circuit(s, g.group);
        const LineWindow::CircuitControls& lc = lineWindow(t, g.line).controls(g.kind);
        // wireAt gives null when the shown entry is no wire, so the checks below test the pointer
        // before they read its section.
        const wires::Wire* phase = wires::wireAt(lc.phase->currentIndex());
        const wires::Wire* neutral = wires::wireAt(lc.neutral->currentIndex());
        QVERIFY2(phase && phase->section == c.phaseSection,
                 qPrintable(lc.phase->currentText() +
                            QStringLiteral(" shown, S=%1 stored").arg(c.phaseSection)));
        QVERIFY2(neutral && neutral->section == c.neutralSection,
                 qPrintable(lc.neutral->currentText()));

        const FuseSetState& f = wiring::fuseSet(s, g.group);
        const FuseWindow& fw = fuseWindow(t, g.fuseWindow);
        const fuses::FuseType* type = fuses::typeAt(fw.ComboBox1->currentIndex());
        // Must come before the type is used: QVERIFY leaves the test on failure, so the null
        // pointer is not read below.
        QVERIFY(type != nullptr);
        QCOMPARE(f.ratedCurrent, type->ratedCurrent);
        QVERIFY(f.linkValues == type->links);
        // The link is compared by its text: the expected item is made from the stored current, so
        // no knowledge of the link's position in the list is needed.
        QCOMPARE(fw.ComboBox3->currentText(),
                 QString::fromStdString(fuses::linkItem(f.linkCurrent)));
    }
}

void ExampleProjectTest::resetLeavesEveryEntryZeroAndNothingSelected() {
    TestApp t;
    press(t);
    // A circuit removed by the student after loading: the reset leaves it not selected too.
    LineWindow& ln3 = lineWindow(t, 3);
    // Entry 0 of the wire list takes the circuit out, which gives it the status Removed. That
    // differs from NotSelected, so the loop further down can tell whether the reset overwrote it.
    testing::pickEntry(ln3.controls(CircuitKind::Var).phase, 0);
    QVERIFY(t.state().liniay3State.varCircuit.circuitStatus == CircuitStatus::Removed);
    // Moved off its start so that a reset which put the slider back would be noticed.
    t.windows().Form1->TrackBar1->setValue(60);
    press(t);
    ProjectState& s = t.state();
    QCOMPARE(t.windows().Form1->Button4->text(), QStringLiteral("Пр.проекта"));
    QCOMPARE(s.art1per1State.exampleLoaded, 0);
    QCOMPARE(t.windows().Form1->TrackBar1->value(), 60);  // the slider stays

    ResidentialWindow& r = *t.windows().Form3;
    // The reset writes a "0" into the boxes and does not clear them; an empty box would fail here.
    for (QLineEdit* box : {r.Edit1, r.Edit3, r.Edit7, r.Edit5, r.Edit8}) {
        QVERIFY2(box->text() == QStringLiteral("0"), qPrintable(box->objectName()));
    }
    QCOMPARE(r.Edit6->text(), QStringLiteral("0"));  // the mirrored house count
    for (const example::EquipmentTexts& e : example::equipmentTexts()) {
        EquipmentWindow& w = equipmentWindow(t, e.consumer);
        for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
            // Only as many rows are looked at as the example has texts for, and that number
            // differs by consumer and group.
            const std::size_t rows = (group == LoadGroup::Const ? e.constRows : e.varRows).size();
            for (std::size_t i = 0; i < rows; ++i) {
                QVERIFY2(w.ratedPowerBox(group, i)->text() == QStringLiteral("0"),
                         qPrintable(w.ratedPowerBox(group, i)->objectName()));
                QVERIFY2(w.countBox(group, i)->text() == QStringLiteral("0"),
                         qPrintable(w.countBox(group, i)->objectName()));
            }
        }
    }
    for (FarmWindow* w : {static_cast<FarmWindow*>(t.windows().Form7),
                          static_cast<FarmWindow*>(t.windows().Form8)}) {
        QCOMPARE(w->Edit2->text(), QStringLiteral("0"));
        QCOMPARE(w->Edit3->text(), QStringLiteral("0"));
    }
    for (const EquipmentLoadState* e : {&s.Unit4State, &s.Unit5State, &s.Unit6State}) {
        // QCOMPARE allows doubles a relative difference, which is nothing beside zero: only an
        // exact 0.0 passes, so a leftover from subtracting loads would show.
        QCOMPARE(e->constLoad, 0.0);
        QCOMPARE(e->varLoad, 0.0);
    }
    QCOMPARE(s.Unit3State.constGroupLoad(), 0.0);

    // Both the flag and the power are checked: a set marked as not selected that still held its
    // rated power would keep a stale figure in the state.
    QVERIFY(s.Unit12State.notSelected && s.Unit13State.notSelected && s.Unit14State.notSelected);
    QCOMPARE(s.Unit12State.ratedPower, 0.0);
    QCOMPARE(s.Unit13State.ratedPower, 0.0);
    QCOMPARE(s.Unit14State.ratedPower, 0);
    QCOMPARE(t.windows().Form12->ComboBox1->currentIndex(), example::kTurbineBlankEntry);
    QCOMPARE(t.windows().Form14->ComboBox1->currentIndex(), example::kDieselBlankEntry);

    for (const example::CircuitRow& row : example::circuits()) {
        const Group g = wiring::groupOf(row.line, row.kind);
        const LineCircuitState& c = wiring::circuit(s, g);
        const LineWindow::CircuitControls& lc = lineWindow(t, row.line).controls(row.kind);
        QVERIFY2(
            c.circuitStatus == CircuitStatus::NotSelected,
            qPrintable(
                QStringLiteral("line %1 status %2").arg(row.line).arg(codeOf(c.circuitStatus))));
        QCOMPARE(lc.status->text(), QStringLiteral("не выбрана"));
        // The text left in the length box is set per circuit by the example's table, while the
        // stored length is 0 for each of them, so the two are checked apart.
        QCOMPARE(lc.length->text(), QString::fromUtf8(row.resetLengthText));
        QCOMPARE(lc.cosPhi->text(), QStringLiteral("1"));
        // The example ticks the automatic choice; left ticked after a reset, it could go on
        // choosing wires for a circuit that is not selected.
        QVERIFY(!lc.autoSelect->isChecked());
        QCOMPARE(c.lineLength, 0);
        QCOMPARE(c.phaseSection, 0);
        QCOMPARE(lc.phase->currentIndex(), example::kBlankWireEntry);

        const FuseSetState& f = wiring::fuseSet(s, g);
        const FuseWindow& fw = fuseWindow(t, wiring::group(g).fuseWindow);
        QVERIFY(!f.selected && f.fuseMark == FuseMark::NotSelected && !f.autoSelect);
        QCOMPARE(f.ratedCurrent, 0);
        QCOMPARE(f.linkCurrent, 0);
        // The inner parentheses are needed: the comma in the array's type would otherwise split
        // the macro's argument in two.
        QVERIFY(f.linkValues == (std::array<std::int32_t, 6>{}));
        QCOMPARE(fw.ComboBox1->currentIndex(), example::kEmptyTypeEntry);
        QCOMPARE(fw.findChild<QLabel*>("Label42")->text(),
                 QStringLiteral("    Предохранитель не выбран"));
        QCOMPARE(fw.findChild<QLabel*>("Label7")->text(), QStringLiteral("0 A"));
        QCOMPARE(fw.findChild<QLabel*>("Label8")->text(), QStringLiteral("0 A"));
        // These two labels are tested by their own hidden flag, as the fuse window is not opened
        // in this test.
        QVERIFY(!fw.findChild<QLabel*>("Label33")->isHidden());
        QVERIFY(!fw.findChild<QLabel*>("Label36")->isHidden());
    }
    for (int n = 1; n <= 3; ++n) QVERIFY(wiring::line(s, n).lineMark == LineMark::NotSelected);
    for (const char* mark : kPlanNotSelectedMarks) {
        QVERIFY2(!planLabel(t, mark)->isHidden(), mark);
    }
    // Nothing is fed: no group load on the plan is carried.
    QCOMPARE(planLabel(t, "Label8")->text(), QStringLiteral("0 кВт"));
}

// Three presses are load, reset, load. If the reset left a value that the load does not overwrite,
// the second load would start from other ground and its snapshot would differ from the single one.
void ExampleProjectTest::loadAfterResetIsTheSameAsOneLoad() {
    TestApp once;
    press(once);
    TestApp thrice;
    press(thrice);
    press(thrice);
    press(thrice);
    // Turned into QString so that a failure prints both texts; the line where they part shows the
    // group or block at fault.
    QCOMPARE(QString::fromStdString(snapshot(thrice)), QString::fromStdString(snapshot(once)));
    QCOMPARE(thrice.windows().Form1->Button4->text(), QStringLiteral("Обнуление"));
}

void ExampleProjectTest::balanceAtTheSliderStartFeedsFromTheDiesel() {
    TestApp t;
    press(t);
    ProjectState& s = t.state();
    for (const wiring::GroupWiring& g : wiring::groups()) {
        const FeedMode want = g.group == Group::Line2Var ? FeedMode::NotFed : FeedMode::Diesel;
        QVERIFY2(wiring::circuit(s, g.group).curveColour == want,
                 qPrintable(QStringLiteral("group %1 fed '%2'")
                                .arg(static_cast<int>(g.group))
                                .arg(codeOf(wiring::circuit(s, g.group).curveColour))));
    }
    QCOMPARE(planLabel(t, "Label8")->text(), QStringLiteral("197,06 кВт"));
}

void ExampleProjectTest::balanceAtTwelveMetresFeedsEveryGroupFromTheWind() {
    TestApp t;
    press(t);
    // The slider counts tenths, so 120 is 12 m/s, the nominal wind speed of both turbines in the
    // example.
    t.windows().Form1->TrackBar1->setValue(120);
    ProjectState& s = t.state();
    QCOMPARE(planLabel(t, "Label7")->text(), QStringLiteral("282,6 кВт"));
    // The scale ends at 27 m/s, past the turbines' maximum of 25, so the slider can also reach
    // wind at which they are out of their working range.
    QCOMPARE(t.windows().Form1->TrackBar1->maximum(), 270);
    for (const wiring::GroupWiring& g : wiring::groups()) {
        // The expected feed is read from the wiring table because it differs by group: being fed
        // from the wind is not one single mode.
        QVERIFY2(wiring::circuit(s, g.group).curveColour == g.windFeed,
                 qPrintable(QStringLiteral("group %1 fed '%2'")
                                .arg(static_cast<int>(g.group))
                                .arg(codeOf(wiring::circuit(s, g.group).curveColour))));
    }
    // The station's window shows the whole figure, the plan its first four characters.
    QCOMPARE(t.state().art1per1State.chargingPower, 25.54);
    QCOMPARE(t.windows().Form11->Label7->text(), QStringLiteral("25,54 кВт"));
    // The plan splits the readout over two labels, the number and the unit, so they are joined
    // before the compare; the two spaces between them are part of the texts.
    QCOMPARE(planLabel(t, "Label5")->text() + planLabel(t, "Label31")->text(),
             QStringLiteral("25,5  кВт"));
}

// The charging station window's readout follows chargingPower after a run of any variant:
// with both turbines deselected the wind gives nothing, and whichever run comes next, the
// window must not keep the 25,54 kW of the run before.
void ExampleProjectTest::chargingWindowReadsZeroAfterAnyRunWithoutWind_data() {
    // Qt runs this slot first and then the test of the same name once per row. The variant travels
    // as an int, which QFETCH can fetch without the enumeration being registered as a metatype.
    QTest::addColumn<int>("variant");
    QTest::newRow("main") << static_cast<int>(BalanceVariant::Main);
    QTest::newRow("distribution") << static_cast<int>(BalanceVariant::Distribution);
    QTest::newRow("silent background") << static_cast<int>(BalanceVariant::Silent);
}

void ExampleProjectTest::chargingWindowReadsZeroAfterAnyRunWithoutWind() {
    QFETCH(int, variant);
    TestApp t;
    press(t);
    // The wind has to feed the station first: if the readout started at zero, a run that forgot to
    // refresh it would pass unnoticed.
    t.windows().Form1->TrackBar1->setValue(120);
    QLabel* readout = t.windows().Form11->Label7;
    QCOMPARE(readout->text(), QStringLiteral("25,54 кВт"));
    // The distribution run starts from its own slider; at the same place it moves no other.
    QSlider* distributionSlider = t.windows().Form15->TrackBar1;
    {
        // Blocked so that moving this slider does not start a run of its own, which could refresh
        // the readout before the variant under test has its turn. The inner scope ends the block
        // before that run.
        const QSignalBlocker quiet(distributionSlider);
        distributionSlider->setValue(120);
    }
    QCOMPARE(distributionSlider->value(), 120);

    // The flags are set in the state alone, without the turbine windows, so no balance runs until
    // the switch below starts exactly one.
    t.state().Unit12State.notSelected = true;
    t.state().Unit13State.notSelected = true;
    switch (static_cast<BalanceVariant>(variant)) {
        case BalanceVariant::Main:
            t.app->runMainBalance();
            break;
        case BalanceVariant::Distribution:
            t.app->runDistributionBalance();
            break;
        case BalanceVariant::Silent:
            t.app->runSilentBalance();
            break;
    }
    // The state is checked before the readout: if this fails the run itself went wrong, and if
    // only the next check fails the window was not refreshed.
    QCOMPARE(t.state().art1per1State.chargingPower, 0.0);
    QVERIFY2(readout->text() == QStringLiteral("0 кВт"),
             qPrintable(QStringLiteral("the charging station window's Label7 shows '%1'")
                            .arg(readout->text())));
}

// A message box raised during a load or a reset runs its own event loop, in which the button
// can be pressed again. The example raises none under automatic control, so the second press
// comes from inside the first one's run, where the windows show what it wrote (the workshop's
// total changes both ways).
void ExampleProjectTest::pressWhileABoxIsOpenDoesNotStack() {
    // Both directions are tried: the nested press during a load must not reset, and the one during
    // a reset must not load again.
    for (const bool loading : {true, false}) {
        TestApp t;
        // For the reset case the example is loaded before the connection is made, so this first
        // load does not use up the single nested press.
        if (!loading) press(t);
        int nested = 0;
        QObject::connect(t.windows().Form4->Edit2, &QLineEdit::textChanged, [&] {
            // Only the first change of text presses again. Without the counter each nested run
            // that changed the text would press once more, and the presses could go on without
            // end.
            if (nested++ == 0) press(t);
        });
        press(t);
        // Proves that the text did change during the run. Without it the test would pass when no
        // second press had happened at all.
        QVERIFY(nested > 0);
        // Had the nested press counted, the example would have been switched twice and this would
        // be the opposite value.
        QCOMPARE(t.state().art1per1State.exampleLoaded, loading ? 1 : 0);
        QCOMPARE(t.windows().Form1->Button4->text(),
                 loading ? QStringLiteral("Обнуление") : QStringLiteral("Пр.проекта"));
        // A turbine block is checked too, so that a run cut off halfway, with its button caption
        // right and its blocks not written, is caught.
        QCOMPARE(t.state().Unit12State.notSelected, !loading);
    }
}

// The texts are written for a comma; with a point as the user's separator they convert too.
void ExampleProjectTest::textsFollowTheUsersSeparator() {
    // The argument is the decimal separator the application takes for the user's; the cases
    // without it work with a comma, as their expected texts show.
    TestApp t('.');
    press(t);
    // The box has to show the point as well: a text left with its comma would not be a number
    // under this separator.
    QCOMPARE(t.windows().Form4->ratedPowerBox(LoadGroup::Const, 0)->text(), QStringLiteral("1.01"));
    QVERIFY(near(t.state().Unit4State.constLoad, 17.28));
    QCOMPARE(t.state().Unit12State.powerCoefficient, 0.265);
    // Only errors are ruled out; a message of another kind may appear.
    QVERIFY(t.dialogs.messages.empty() ||
            std::none_of(t.dialogs.messages.begin(), t.dialogs.messages.end(),
                         [](const RecordedMessage& m) { return m.kind == MessageKind::Error; }));
}

// The worked example as its sheet gives it, written out here and not read from the example's
// own table: per circuit the length, the wires and the fuse set; then at 12 m/s the design
// currents, the losses and the charging station's power, as the windows show them. (The link
// lists show the entry of the stored link, where the sheet names entry 5 for the 200 A links
// of ПН2-250: the lists always show what the checks work on.)
void ExampleProjectTest::theExampleIsTheWorkedOneOfTheSheet() {
    // One row per circuit. The first figures are what the example writes, the wire data and the
    // chosen link are what the automatic choice leaves, and the last two texts are what the line
    // window shows at 12 m/s.
    const struct {
        int line;
        CircuitKind kind;
        const char* fuseWindow;
        const char* length;
        // Positions in the wire list: entry 1 is the 16 mm² wire, 2 the 25 mm² and 4 the 50 mm².
        int phaseEntry, neutralEntry;
        int phaseSection, permissible, neutralSection;
        // Resistances per kilometre, since the loss formula multiplies them by a length in metres
        // and divides by 1000.
        double phaseR0, phaseX0, neutralR0, neutralX0;
        int rated, link, typeEntry;
        int chosenLink;  // after the automatic choice the example ticks
        const char* designText;
        const char* lossText;
    } sheet[] = {
        {1, CircuitKind::Const, "Pr4i5", "200", 4, 2, 50, 215, 25, 0.625, 0.317, 1.25, 0.339, 250,
         200, 7, 250, "107,1 A", "3,52 %"},
        {1, CircuitKind::Var, "Pr6i7", "200", 2, 1, 25, 135, 16, 1.25, 0.339, 1.95, 0.354, 100, 80,
         6, 100, "49,42 A", "3,25 %"},
        {2, CircuitKind::Const, "Pr8i9", "300", 2, 1, 25, 135, 16, 1.25, 0.339, 1.95, 0.354, 250,
         200, 7, 200, "97,23 A", "4,79 %"},
        {2, CircuitKind::Var, "Pr10", "300", 2, 1, 25, 135, 16, 1.25, 0.339, 1.95, 0.354, 250, 200,
         7, 200, "91,16 A", "4,49 %"},
        {3, CircuitKind::Const, "Pr18i19", "400", 1, 1, 16, 105, 16, 1.95, 0.354, 1.95, 0.354, 60,
         45, 5, 45, "18,23 A", "3,74 %"},
        {3, CircuitKind::Var, "Pr20i21", "400", 2, 1, 25, 135, 16, 1.25, 0.339, 1.95, 0.354, 60, 60,
         5, 60, "27,34 A", "3,59 %"},
    };
    TestApp t;
    press(t);
    // Set before the loop, so every window is read after the balance at this speed has run.
    t.windows().Form1->TrackBar1->setValue(120);
    ProjectState& s = t.state();
    for (const auto& row : sheet) {
        const QString which = QStringLiteral("line %1 %2: ")
                                  .arg(row.line)
                                  .arg(row.kind == CircuitKind::Const ? "f=const" : "f=var");
        const Group g = wiring::groupOf(row.line, row.kind);
        const LineCircuitState& c = wiring::circuit(s, g);
        const LineWindow::CircuitControls& lc = lineWindow(t, row.line).controls(row.kind);
        // What the example writes into the line window...
        const auto circuit = std::find_if(
            example::circuits().begin(), example::circuits().end(),
            [&](const example::CircuitRow& r) { return r.line == row.line && r.kind == row.kind; });
        // Checked before the iterator is used: a circuit absent from the example's table would
        // otherwise be read past its end.
        QVERIFY2(circuit != example::circuits().end(), qPrintable(which));
        // The table's own entries are checked apart from the result, because the automatic choice
        // could reach the right wires from wrong starting ones. QByteArray makes the text compares
        // go by content; two plain character pointers would be compared by address.
        QVERIFY2(circuit->phaseEntry == row.phaseEntry &&
                     circuit->neutralEntry == row.neutralEntry &&
                     QByteArray(circuit->lengthText) == row.length &&
                     QByteArray(circuit->cosPhiText) == "1",
                 qPrintable(which + QStringLiteral("writes %1 m, wire entries %2 and %3")
                                        .arg(circuit->lengthText)
                                        .arg(circuit->phaseEntry)
                                        .arg(circuit->neutralEntry)));
        // ... and what the circuit holds after its ticked automatic choice.
        QCOMPARE(lc.length->text(), QString::fromLatin1(row.length));
        QCOMPARE(c.lineLength, std::atoi(row.length));
        QCOMPARE(lc.cosPhi->text(), QStringLiteral("1"));
        // The section identifies the wire that was chosen; the permissible current and the four
        // resistances below must then come from the same table row and not from the wire held
        // before.
        QVERIFY2(c.phaseSection == row.phaseSection,
                 qPrintable(which + QStringLiteral("phase S=%1").arg(c.phaseSection)));
        QCOMPARE(c.permissibleCurrent, row.permissible);
        QVERIFY2(c.neutralSection == row.neutralSection,
                 qPrintable(which + QStringLiteral("neutral S=%1").arg(c.neutralSection)));
        QCOMPARE(c.phaseR0, row.phaseR0);
        QCOMPARE(c.phaseX0, row.phaseX0);
        QCOMPARE(c.neutralR0, row.neutralR0);
        QCOMPARE(c.neutralX0, row.neutralX0);
        QVERIFY2(lc.designCurrent->text() == QString::fromUtf8(row.designText),
                 qPrintable(which + lc.designCurrent->text()));
        QVERIFY2(lc.loss->text() == QString::fromUtf8(row.lossText),
                 qPrintable(which + lc.loss->text()));

        const FuseSetState& f = wiring::fuseSet(s, g);
        const FuseWindow& fw = fuseWindow(t, row.fuseWindow);
        // What the example writes into the fuse window...
        const auto written =
            std::find_if(example::fuses().begin(), example::fuses().end(),
                         [&](const example::FuseRow& r) { return r.window == row.fuseWindow; });
        // Guards the reads through the iterator that follow; the message names the fuse window
        // that has no row in the example.
        QVERIFY2(written != example::fuses().end(), row.fuseWindow);
        QVERIFY2(written->ratedCurrent == row.rated && written->linkCurrent == row.link &&
                     written->typeEntry == row.typeEntry,
                 qPrintable(which + QStringLiteral("writes %1 A / %2 A, type entry %3")
                                        .arg(written->ratedCurrent)
                                        .arg(written->linkCurrent)
                                        .arg(written->typeEntry)));
        // ... and where the ticked automatic choice takes it from there (the type stays; a
        // link below 2 × Iрасч steps up, one above steps down and back).
        QVERIFY2(f.ratedCurrent == row.rated,
                 qPrintable(which + QStringLiteral("rated %1").arg(f.ratedCurrent)));
        QVERIFY2(f.linkCurrent == row.chosenLink,
                 qPrintable(which + QStringLiteral("link %1").arg(f.linkCurrent)));
        // The type entry is the one written: the automatic choice moves the link within the type's
        // own values and leaves the type alone.
        QCOMPARE(fw.ComboBox1->currentIndex(), row.typeEntry);
        QCOMPARE(fw.ComboBox3->currentText(),
                 QStringLiteral("Плав.вставка   (Iпл.вст=%1 А)").arg(row.chosenLink));
    }
    QCOMPARE(s.art1per1State.chargingPower, 25.54);
    QCOMPARE(t.windows().Form11->Label7->text(), QStringLiteral("25,54 кВт"));
}

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
QTEST_MAIN(ExampleProjectTest)
#include "example_project_test.moc"
