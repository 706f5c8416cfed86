// A student's variant file opened in the program: the schematic's title names the student and
// the variant, the "Задание" button opens "ЗАДАНИЕ" with the text, the given data and every
// requirement's state; a changed wire flips its requirement on the next tick, a changed given
// value is marked, and a project without a task shows neither the button nor the name.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sstream>

#include "app/project_files.h"
#include "app/task_window.h"
#include "consumers/farm_window.h"
#include "project/lab_solver.h"
#include "project/lab_variants.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/list_pick.h"
#include "support/test_app.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

namespace {

// Binary mode keeps the bytes as they are on disk, with no line-end translation. A file that
// cannot be opened gives an empty string, so the failure shows up in whatever parses or compares
// the text.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Looks the label up by object name at any depth below the window. A missing one comes back as a
// text holding its name, so a comparison fails with the label named instead of crashing on a null
// pointer.
QString labelText(QWidget* window, const QString& name) {
    auto* l = window->findChild<QLabel*>(name);
    return l == nullptr ? QStringLiteral("(нет метки %1)").arg(name) : l->text();
}

}  // namespace

// Each private slot runs as a test of its own with a fresh TestApp, so no project or window state
// passes from one to the next; only the temporary folder is shared.
class TaskWindowTest : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object and is deleted with everything in it. The variant file has
    // one fixed name here, so each call of variantFile() writes it anew.
    QTemporaryDir folder_;
    // The reference design of the tests' task for its first variant, as Иванов's file.
    QString variantFile() {
        const lab::TaskRead task = lab::readTask(
            fileText(std::string(ZARYANKA_TEST_DATA) + "/lab.zaryanka-task"), "задание");
        // The number drawn here must be the one given to assignmentText below: the file's given
        // data come from this draw, its "вариант 1" from that number.
        const lab::Variant variant = lab::drawVariant(*task.task, 1);
        project_file::Project p = *lab::solve(*task.task, variant).project;
        p.assignment = lab::assignmentText(*task.task, {1, "Иванов И.И.", "ЭС-21", 0}, variant);
        const QString path = folder_.filePath(QStringLiteral("01 Иванов И.И.zaryanka"));
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before its path is handed to openFile.
        std::ofstream(path.toStdString(), std::ios::binary) << project_file::write(p);
        return path;
    }

private slots:
    void aVariantFileShowsTheStudentAndTheTaskWithItsStates() {
        TestApp t;
        TForm1* plan = t.windows().Form1;
        // isVisibleTo asks whether the button would show once the plan does, so it works here
        // while the plan itself is not shown yet.
        QVERIFY(!plan->TaskButton->isVisibleTo(plan));
        QVERIFY(t.app->projectFiles().openFile(variantFile()));
        QCOMPARE(plan->windowTitle(),
                 QStringLiteral("01 Иванов И.И — Зарянка — Иванов И.И., вариант 1"));
        QVERIFY2(plan->TaskButton->isVisibleTo(plan), "TaskButton hidden");
        QCOMPARE(plan->TaskButton->text(), QStringLiteral("Задание"));
        plan->show();
        QTest::mouseClick(plan->TaskButton, Qt::LeftButton);
        TaskWindow* task = t.windows().Task;
        QTRY_VERIFY(task->isVisible());
        QCOMPARE(task->windowTitle(), QStringLiteral("ЗАДАНИЕ"));
        QCOMPARE(task->LabelTaskTitle->text(), QStringLiteral("Проверочное задание"));
        QCOMPARE(task->LabelStudent->text(),
                 QStringLiteral("Иванов И.И., группа ЭС-21, вариант 1"));
        QVERIFY(task->LabelText->text().startsWith(QStringLiteral("Подберите оборудование")));
        QCOMPARE(labelText(task, QStringLiteral("LabelGiven_Ln1.const.length")),
                 QStringLiteral("50"));
        // A sample of the requirements, one label each; the total further down covers the rest.
        for (const char* id : {"LabelState_Ln1.const.I", "LabelState_Pr6i7.4", "LabelState_diesel",
                               "LabelState_windShare", "LabelState_v12.Ln2.var"}) {
            QCOMPARE(labelText(task, QString::fromLatin1(id)), QStringLiteral("Выполняется"));
        }
        // Only the start is fixed, as the computed current follows it; on a failure the whole text
        // is printed.
        QVERIFY2(labelText(task, QStringLiteral("LabelFigure_Ln1.const.I")).startsWith("Iрасч = "),
                 qPrintable(labelText(task, QStringLiteral("LabelFigure_Ln1.const.I"))));
        QCOMPARE(task->LabelTotal->text(), QStringLiteral("Баллы: 36 из 36"));
        // These pictures go away with the folder; setting ZARYANKA_KEEP_PICTURES to an existing
        // folder keeps copies there.
        task->grab().save(folder_.filePath(QStringLiteral("task.png")));
        plan->grab().save(folder_.filePath(QStringLiteral("plan.png")));
        if (qEnvironmentVariableIsSet("ZARYANKA_KEEP_PICTURES")) {
            task->grab().save(qEnvironmentVariable("ZARYANKA_KEEP_PICTURES") + "/task.png");
            plan->grab().save(qEnvironmentVariable("ZARYANKA_KEEP_PICTURES") + "/plan.png");
        }

        // А16 on line 1 f=const: the current requirement turns within a tick, and only it.
        const int evaluations = task->evaluations();
        testing::pickEntry(t.windows().Ln1->controls(CircuitKind::Const).phase, 1);
        // The pick is judged only on a later tick, so this waits. The checks after it need no
        // waiting, since the same evaluation has refreshed all the labels.
        QTRY_COMPARE(labelText(task, QStringLiteral("LabelState_Ln1.const.I")),
                     QStringLiteral("Не выполняется"));
        QCOMPARE(labelText(task, QStringLiteral("LabelState_Ln1.const.dU")),
                 QStringLiteral("Выполняется"));
        // One requirement worth one point is lost: 36 − 1 = 35.
        QCOMPARE(task->LabelTotal->text(), QStringLiteral("Баллы: 35 из 36"));
        QCOMPARE(task->evaluations(), evaluations + 1);
        // Nothing of the design changed since (the wind slider is no part of it): the ticks
        // evaluate nothing again.
        plan->TrackBar1->setValue(plan->TrackBar1->value() + 30);
        // 350 ms leaves room for three ticks of 100 ms, so a needless evaluation would show in the
        // count.
        QTest::qWait(350);
        QCOMPARE(task->evaluations(), evaluations + 1);

        // A given load typed over: marked in red with what the box holds now.
        QLineEdit* poultry = t.windows().Form7->Edit2;
        // With the old text selected, the typed digit replaces it; otherwise the box would hold
        // more than the 9 looked for below.
        poultry->selectAll();
        QTest::keyClicks(poultry, QStringLiteral("9"));
        QTRY_VERIFY2(labelText(task, QStringLiteral("LabelGiven_Form7.Edit2"))
                         .contains(QStringLiteral("изменено, сейчас 9")),
                     qPrintable(labelText(task, QStringLiteral("LabelGiven_Form7.Edit2"))));
        if (qEnvironmentVariableIsSet("ZARYANKA_KEEP_PICTURES")) {
            task->grab().save(qEnvironmentVariable("ZARYANKA_KEEP_PICTURES") + "/task-changed.png");
        }
    }

    void aProjectWithoutATaskShowsNeitherButtonNorName() {
        TestApp t;
        TForm1* plan = t.windows().Form1;
        // The variant is opened first so that the button is showing: the plain project must then
        // take it away, not merely leave it hidden as at the start.
        QVERIFY(t.app->projectFiles().openFile(variantFile()));
        QVERIFY(plan->TaskButton->isVisibleTo(plan));
        const QString plain = folder_.filePath(QStringLiteral("без задания.zaryanka"));
        // A default Project carries no assignment, which makes this the file without a task.
        std::ofstream(plain.toStdString(), std::ios::binary)
            << project_file::write(project_file::Project{});
        QVERIFY(t.app->projectFiles().openFile(plain));
        QCOMPARE(plan->windowTitle(), QStringLiteral("без задания — Зарянка"));
        QVERIFY(!plan->TaskButton->isVisibleTo(plan));
    }

    void savingAVariantKeepsItsTask() {
        TestApp t;
        const QString path = variantFile();
        QVERIFY(t.app->projectFiles().openFile(path));
        const std::string before = fileText(path.toStdString());
        const QString copy = folder_.filePath(QStringLiteral("сдано.zaryanka"));
        QVERIFY(t.app->projectFiles().saveTo(copy));
        const project_file::ReadResult saved = project_file::read(fileText(copy.toStdString()));
        // QVERIFY leaves the test on failure, so the next line never dereferences an empty result.
        QVERIFY(saved.project);
        // Only the assignment is compared, not the bytes of the two files: the rest of the project
        // may be written differently.
        QCOMPARE(saved.project->assignment, project_file::read(before).project->assignment);
    }
};

QTEST_MAIN(TaskWindowTest)
#include "task_window_test.moc"
