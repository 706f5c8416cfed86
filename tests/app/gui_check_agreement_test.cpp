// What the teachers' command-line check reports of a project is what the student sees after
// opening the same file in the program: every line circuit, every fuse set with its mark on
// the distribution device diagram, and at each wind speed how the plan colours every group,
// the diesel load and the charging station's power. A file the check refuses the program
// refuses too, for the same reason. Over every saved project of the test data, a sample of
// the project-file fuzz corpus and a few variants, each opened in a program just started and
// all of them one after another in one program, and the worked example as its button loads
// it.
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/project_files.h"
#include "app/project_loader.h"
#include "app/window_set.h"
#include "project/project_check.h"
#include "project/project_file.h"
#include "schematic/schematic_window.h"
#include "support/check_run.h"
#include "support/file_text.h"
#include "support/test_app.h"
#include "support/window_dump.h"
#include "support/window_figures.h"

using namespace zaryanka;
using namespace zaryanka::testing;

namespace {

QStringList projectsIn(const QString& folder, const QString& pattern) {
    QStringList out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name)) {
        out.push_back(dir.filePath(name));
    }
    return out;
}

// Every k-th of the corpus's files by name, no more than 40: the same sample on every run.
QStringList corpusSample() {
    const QStringList all =
        projectsIn(QStringLiteral(ZARYANKA_PROJECT_CORPUS), QStringLiteral("*"));
    constexpr qsizetype kAtMost = 40;
    const qsizetype step = std::max<qsizetype>(1, (all.size() + kAtMost - 1) / kAtMost);
    QStringList out;
    for (qsizetype i = 0; i < all.size(); i += step) out.push_back(all[i]);
    return out;
}

// The worked example's rated speed first (a project opens at its own slider position, not
// at the check's first speed), the edge where its turbines trip, a speed where they stand
// still and only the diesel can feed, the check's own speeds, the top of the worked
// example's slider, and the top of this project's slider and the step past it.
std::vector<double> windsFor(int sliderMaximum) {
    std::vector<double> winds{12.0, 13.9, 14.0, 3.0};
    winds.insert(winds.end(), check::kDefaultWinds.begin(), check::kDefaultWinds.end());
    const double top = sliderMaximum / 10.0;
    for (double v : {27.0, top, top + 0.1}) winds.push_back(v);
    return winds;
}

// Lets the repaint and the runs it queues happen, as they do before the student looks.
void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The reason of a refusal without the file's name, which the box gives as the bare name and
// the check as the path it was given.
std::string reasonOf(const std::string& message) {
    const std::size_t at = message.find("»: ");
    std::string reason = at == std::string::npos ? message : message.substr(at + 4);
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    return reason;
}

// The windows of an application that holds this project against the check of it, first as
// it stands and then with the schematic's slider moved through the speeds in turn (the check
// runs them in the same order on one plant).
void compareWithTheCheck(TestApp& t, const project_file::Project& project, const QString& what) {
    QSlider* slider = t.windows().Form1->TrackBar1;
    const std::vector<double> winds = windsFor(slider->maximum());
    const check::Report report = check::checkProject(project, winds, ',');

    const QString circuits = circuitDifferences(report.circuits, lineWindowFigures(t));
    QVERIFY2(circuits.isEmpty(), qPrintable(what + circuits));
    const QString fuses = fuseDifferences(report.fuses, fuseWindowFigures(t));
    QVERIFY2(fuses.isEmpty(), qPrintable(what + fuses));

    for (std::size_t i = 0; i < winds.size(); ++i) {
        const check::WindReport& checked = report.winds[i];
        const int position = static_cast<int>(std::lround(winds[i] * 10));
        const QString where = what + QStringLiteral(", wind %1 m/s").arg(winds[i]);
        if (!checked.outOfRange.empty()) {
            QVERIFY2(position > slider->maximum(),
                     qPrintable(where + QStringLiteral(": the check finds it off the slider, "
                                                       "which runs to %1")
                                            .arg(slider->maximum())));
            continue;
        }
        QVERIFY2(position <= slider->maximum(),
                 qPrintable(where + QStringLiteral(": off the slider (to %1), the check ran it")
                                        .arg(slider->maximum())));
        slider->setValue(position);
        settle();
        const QString differences = windDifferences(checked, windWindowFigures(t));
        QVERIFY2(differences.isEmpty(), qPrintable(where + differences));
    }
}

}  // namespace

class GuiCheckAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void openedProjectShowsTheCheckedFigures_data();
    void openedProjectShowsTheCheckedFigures();
    void projectsOpenedOneAfterAnotherShowTheCheckedFigures();
    void workedExampleShowsTheCheckedFigures();

private:
    // The saved projects of the test data (with the reproducing files), the corpus's sample
    // and the variants below.
    QStringList projects();
    QStringList variants();
    QTemporaryDir dir_;
};

// The passing project with line 1's f=const circuit not assembled. Made from the worked
// example it opens over it, where a list left on its blank entry keeps the example's wire in
// effect, as choosing that entry in the window does; not made from it, it opens over the
// reset, where the blank entry means no wire.
QStringList GuiCheckAgreementTest::variants() {
    const nlohmann::json passing =
        nlohmann::json::parse(readText(QStringLiteral(ZARYANKA_TEST_DATA "/passing.zaryanka")));
    const struct {
        const char* name;
        const char* key;
        nlohmann::json value;
    } rows[] = {
        {"blank-neutral", "neutral", 7},
        {"blank-phase", "phase", 7},
        {"no-length", "length", nullptr},
        {"removed", "phase", 0},
    };
    QStringList paths;
    for (const auto& r : rows) {
        for (bool fromExample : {true, false}) {
            nlohmann::json project = passing;
            project["exampleLoaded"] = fromExample;
            project["Ln1"]["const"][r.key] = r.value;
            project["Ln1"]["const"]["autoSelect"] = false;
            const QString name =
                QString::fromUtf8(r.name) + (fromExample ? QStringLiteral("-over-example.zaryanka")
                                                         : QStringLiteral("-over-reset.zaryanka"));
            paths.push_back(writeText(dir_, name, project.dump(2)));
        }
    }
    // Saved with the slider where the turbines trip, turbine 1's cell under manual control:
    // opened, the program runs the balance there, and the trip stays.
    nlohmann::json saved =
        nlohmann::json::parse(readText(QStringLiteral(ZARYANKA_TEST_DATA "/saved_v1.zaryanka")));
    saved["sliderPosition"] = 270;
    paths.push_back(writeText(dir_, QStringLiteral("tripped-at-open.zaryanka"), saved.dump(2)));
    return paths;
}

QStringList GuiCheckAgreementTest::projects() {
    const QString data = QStringLiteral(ZARYANKA_TEST_DATA);
    QStringList files = projectsIn(data, QStringLiteral("*.zaryanka"));
    files += projectsIn(data + QStringLiteral("/repro"), QStringLiteral("*.zaryanka"));
    files += corpusSample();
    files += variants();
    return files;
}

// The files the reader accepts, each in a program just started.
void GuiCheckAgreementTest::openedProjectShowsTheCheckedFigures_data() {
    QTest::addColumn<QString>("path");
    for (const QString& path : projects()) {
        if (!project_file::readFile(path.toStdString()).project) continue;
        QTest::addRow("%s", qPrintable(QFileInfo(path).fileName())) << path;
    }
}

void GuiCheckAgreementTest::openedProjectShowsTheCheckedFigures() {
    QFETCH(QString, path);
    const project_file::FileReadResult file = project_file::readFile(path.toStdString());
    QVERIFY(file.project);
    TestApp t;
    t.app->showMainWindow();
    QVERIFY2(t.app->projectFiles().openFile(path),
             qPrintable(QStringLiteral("the program refuses what the check reads: ") +
                        QString::fromStdString(t.dialogs.messages.empty()
                                                   ? std::string()
                                                   : t.dialogs.messages.back().text)));
    settle();
    compareWithTheCheck(t, *file.project, path);
}

// A student opens one project after another: whatever the one before left (its wires, its
// fuses, the automatic choices' memory, the slider, the starters its runs switched), each
// shows what the check reports of it alone. A file the check refuses, the program refuses
// for the same reason, and its windows stay as they were.
void GuiCheckAgreementTest::projectsOpenedOneAfterAnotherShowTheCheckedFigures() {
    TestApp t;
    t.app->showMainWindow();
    for (const QString& path : projects()) {
        const CheckRun run = zaryanka::testing::check({path.toStdString()});
        if (run.status == 2) {
            const std::vector<std::string> before = windowDump(t);
            t.dialogs.clear();
            QVERIFY2(!t.app->projectFiles().openFile(path),
                     qPrintable(QStringLiteral("the program opens what the check refuses: ") +
                                QString::fromStdString(run.err)));
            QVERIFY2(t.dialogs.messages.size() == 1, qPrintable(path));
            QCOMPARE(QString::fromStdString(reasonOf(t.dialogs.messages.front().text)),
                     QString::fromStdString(reasonOf(run.err)));
            const QString changed = differences(before, windowDump(t));
            QVERIFY2(changed.isEmpty(), qPrintable(path + QStringLiteral(" changed") + changed));
            continue;
        }
        const project_file::FileReadResult file = project_file::readFile(path.toStdString());
        QVERIFY2(file.project, qPrintable(path));
        QVERIFY2(t.app->projectFiles().openFile(path), qPrintable(path));
        settle();
        compareWithTheCheck(t, *file.project, path + QStringLiteral(" in turn"));
        if (QTest::currentTestFailed()) return;
    }
}

void GuiCheckAgreementTest::workedExampleShowsTheCheckedFigures() {
    TestApp t;
    t.app->showMainWindow();
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
    settle();
    compareWithTheCheck(t, captureProject(*t.app), QStringLiteral("the worked example"));
}

QTEST_MAIN(GuiCheckAgreementTest)
#include "gui_check_agreement_test.moc"
