// A project opened from its file: every fuse window shows the figures of the line circuit it
// protects, as the line window and the command-line check give them, whatever the program
// showed before (a fresh start, the worked example, another project), without the line's or
// the fuse's window having been opened.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/project_files.h"
#include "common/number_text.h"
#include "plant/protection/wire_table.h"
#include "plant/wiring.h"
#include "project/project_check.h"
#include "project/project_file.h"
#include "protection/fuse_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/file_text.h"
#include "support/test_app.h"
#include "support/window_figures.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;
using namespace zaryanka::testing;

namespace {

struct SavedProject {
    QString name;
    QString path;
};

// The repository's saved projects, and the same with the changes that left the fuse windows
// behind: loads that raise line 1's design current (the example's figures stay in the blocks)
// and another neutral wire on line 2 (its loop impedance changes, its lists' entries do not
// run again in the fuse window).
std::vector<SavedProject> savedProjects(const QTemporaryDir& dir) {
    const QString data = QStringLiteral(ZARYANKA_TEST_DATA);
    std::vector<SavedProject> out;
    for (const char* name : {"example.zaryanka", "passing.zaryanka"}) {
        const QString path = data + QLatin1Char('/') + QLatin1String(name);
        out.push_back({QLatin1String(name), path});
        nlohmann::json j = nlohmann::json::parse(readText(path));
        j["Form4"]["const"][0][0] = 5.0;   // the workshop's first machine: 1,01 -> 5 kW
        j["Ln2"]["const"]["neutral"] = 3;  // A35
        j["Ln2"]["const"]["autoSelect"] = false;
        const QString changed = QStringLiteral("changed-") + QLatin1String(name);
        out.push_back({changed, writeText(dir, changed, j.dump(2))});
    }
    return out;
}

QString amperes(double value) {
    return QString::fromStdString(formatCutWhole(value, 5, ',') + " A");
}

// The figures of each fuse window against its line window, and both against the check's
// report.
void compareFuseWindowsWithTheirLines(TestApp& t, const check::Report& report,
                                      const QString& what) {
    for (const wiring::GroupWiring& g : wiring::groups()) {
        auto& line = static_cast<LineWindow&>(*t.app->window(g.lineWindow));
        auto& fuse = static_cast<FuseWindow&>(*t.app->window(g.fuseWindow));
        const LineWindow::CircuitControls& c = line.controls(g.kind);
        const QString where = what + QStringLiteral(", ") + QString::fromUtf8(g.fuseWindow.data());
        const auto fuseLabel = [&](const char* name) {
            return fuse.findChild<QLabel*>(QLatin1String(name))->text();
        };

        QVERIFY2(fuseLabel("Label28") == c.designCurrent->text(),
                 qPrintable(where + QStringLiteral(": Iрасч ") + fuseLabel("Label28") +
                            QStringLiteral(" where the line shows ") + c.designCurrent->text()));

        // The line's wires and length as its window shows them.
        const wires::Wire* phase = wires::wireAt(c.phase->currentIndex());
        const wires::Wire* neutral = wires::wireAt(c.neutral->currentIndex());
        QVERIFY2(phase != nullptr && neutral != nullptr, qPrintable(where));
        const double km = c.length->text().toDouble() / 1000;
        const double r0 = (phase->r0 + neutral->r0) * km, x0 = (phase->x0 + neutral->x0) * km;
        const QString shortCircuit = amperes(220 / std::sqrt(r0 * r0 + x0 * x0) / 3);
        QVERIFY2(fuseLabel("Label34") == shortCircuit,
                 qPrintable(where + QStringLiteral(": I.кз линии/3 ") + fuseLabel("Label34") +
                            QStringLiteral(" where the line's wires give ") + shortCircuit));
        const QString overload = amperes(3.0 * phase->permissibleCurrent);
        QVERIFY2(fuseLabel("Label22") == overload,
                 qPrintable(where + QStringLiteral(": 3*Iдл.доп.лин ") + fuseLabel("Label22") +
                            QStringLiteral(" where the line's phase wire gives ") + overload));
    }
    // The line and fuse windows against the check's report.
    const QString circuits = circuitDifferences(report.circuits, lineWindowFigures(t));
    QVERIFY2(circuits.isEmpty(), qPrintable(what + circuits));
    const QString fuses = fuseDifferences(report.fuses, fuseWindowFigures(t));
    QVERIFY2(fuses.isEmpty(), qPrintable(what + fuses));
}

}  // namespace

class OpenedWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void fuseWindowsShowTheirLinesFiguresAfterAnOpen();
};

void OpenedWindowsTest::fuseWindowsShowTheirLinesFiguresAfterAnOpen() {
    QTemporaryDir dir;
    const std::vector<SavedProject> projects = savedProjects(dir);
    // One program opens every project over the one before; then each opens in a fresh program
    // and over the worked example.
    TestApp sequence;
    for (const SavedProject& p : projects) {
        const project_file::ReadResult read = project_file::read(readText(p.path));
        QVERIFY2(read.project, qPrintable(p.name));
        const check::Report report = check::checkProject(*read.project, {0}, ',');
        QVERIFY2(sequence.app->projectFiles().openFile(p.path), qPrintable(p.name));
        compareFuseWindowsWithTheirLines(sequence, report, p.name + QStringLiteral(" in turn"));

        TestApp fresh;
        QVERIFY2(fresh.app->projectFiles().openFile(p.path), qPrintable(p.name));
        compareFuseWindowsWithTheirLines(fresh, report, p.name + QStringLiteral(" at start"));

        TestApp overExample;
        QTest::mouseClick(overExample.windows().Form1->Button4, Qt::LeftButton);
        QVERIFY2(overExample.app->projectFiles().openFile(p.path), qPrintable(p.name));
        compareFuseWindowsWithTheirLines(overExample, report,
                                         p.name + QStringLiteral(" over the example"));
    }
}

QTEST_MAIN(OpenedWindowsTest)
#include "opened_windows_test.moc"
