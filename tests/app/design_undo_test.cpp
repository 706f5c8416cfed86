// Undo and redo through a whole application: each kind of change the student makes, undone,
// leaves every window as it was before it, without a box, and redone shows it again; an undone
// open returns to the design (and the file) before it; the unsaved-changes question follows
// the history.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "app/design_undo.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "plant/wiring.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "support/test_app.h"
#include "support/widget_capture.h"
#include "support/window_dump.h"

using namespace zaryanka;
using zaryanka::testing::differences;
using zaryanka::testing::TestApp;
using zaryanka::testing::windowDump;

namespace {

constexpr int kBonus100 = 3;  // turbine catalog entry
constexpr int kU36n = 4;      // diesel catalog entry

// The cells' and input cells' marks follow the state on the 100 ms tick. Whatever the windows
// show, the project model holds the same design (an undo restores both or neither).
std::vector<std::string> shown(TestApp& t) {
    QTest::qWait(250);
    const std::string apart = zaryanka::testing::modelAgainstWidgets(*t.app);
    if (!apart.empty()) QTest::qFail(apart.c_str(), __FILE__, __LINE__);
    return windowDump(t);
}

void pick(QComboBox* list, int index) {
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// A choice in a generator window as the student makes it: the window open, the list picked,
// the window closed (its close runs the balance).
void choose(FormWindow* window, QComboBox* list, int index) {
    window->showNonModal();
    pick(list, index);
    window->close();
    QCoreApplication::processEvents();
}

void loadExample(TestApp& t) {
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
}

// "Пр.проекта" then "Обнуление": the design as the reset leaves it.
void reset(TestApp& t) {
    loadExample(t);
    loadExample(t);
}

void keys(TestApp& t, QKeyCombination combination) {
    QTest::keyClick(t.windows().Form1, combination.key(), combination.keyboardModifiers());
}

struct Action {
    const char* what;
    std::function<void(TestApp&)> before;  // what the design is before the change
    std::function<void(TestApp&)> change;
    // A window whose readouts are formatted when it is shown is opened before each look.
    FormWindow* (*lookInto)(WindowSet&) = nullptr;
};

}  // namespace

class DesignUndoTest : public QObject {
    Q_OBJECT

private slots:
    void eachChangeUndoneShowsEveryWindowAsBeforeAndRedoneAsAfter();
    void undoneOpenReturnsToTheDesignAndTheFileBeforeIt();
    void unsavedChangesQuestionFollowsTheHistory();
    void keysTypedIntoABoxAreOneStepWhenCommitted();
    void undoneGeneratorChoiceRestoresTheWindowsAsTheResetLeavesThem();
};

void DesignUndoTest::eachChangeUndoneShowsEveryWindowAsBeforeAndRedoneAsAfter() {
    // A program as it started shows blank boxes and start captions until it is first reset or
    // loaded; a restore goes through the reset, so every case starts from a reset design.
    const auto nothing = reset;
    const Action actions[] = {
        {"an entry of the residential sector", nothing,
         [](TestApp& t) { t.windows().Form3->Edit1->setText(QStringLiteral("7,5")); }},
        {"the worked example", nothing, loadExample},
        {"the reset after the example", loadExample, loadExample},
        {"a slider position", loadExample,
         [](TestApp& t) { t.windows().Form1->TrackBar1->setValue(60); }},
        {"the length of line 1 f=const", loadExample,
         [](TestApp& t) {
             LineWindow& line = *t.windows().Ln1;
             line.showNonModal();
             line.controls(CircuitKind::Const).length->setText(QStringLiteral("650"));
             QTest::qWait(150);
             line.close();
             QCoreApplication::processEvents();
         },
         [](WindowSet& w) -> FormWindow* { return w.Ln1; }},
        {"the garage's f=var input switched off", loadExample,
         [](TestApp& t) {
             t.state().garjchState.varInputOn = false;
             t.app->runMainBalance();
         }},
    };
    for (const Action& a : actions) {
        TestApp t;
        // The plan's marks follow a closed window's pending runs on the schematic's repaint.
        t.app->showMainWindow();
        const auto shown = [&](TestApp& app) {
            if (a.lookInto != nullptr) {
                FormWindow* w = a.lookInto(app.windows());
                w->showNonModal();
                QTest::qWait(150);
                w->close();
            }
            return ::shown(app);
        };
        DesignUndo& undo = t.app->undo();
        a.before(t);
        undo.checkpoint();
        const std::vector<std::string> before = shown(t);
        a.change(t);
        undo.checkpoint();
        const std::vector<std::string> after = shown(t);
        QVERIFY2(before != after, a.what);
        QVERIFY2(undo.canUndo(), a.what);
        const std::size_t boxes = t.dialogs.messages.size();

        keys(t, Qt::CTRL | Qt::Key_Z);
        const std::vector<std::string> undone = shown(t);
        QVERIFY2(undone == before,
                 qPrintable(QString::fromUtf8(a.what) + " undone:" + differences(before, undone)));
        QCOMPARE(t.dialogs.messages.size(), boxes);

        keys(t, Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        const std::vector<std::string> redone = shown(t);
        QVERIFY2(redone == after,
                 qPrintable(QString::fromUtf8(a.what) + " redone:" + differences(after, redone)));
        keys(t, Qt::CTRL | Qt::Key_Z);
        keys(t, Qt::CTRL | Qt::Key_Y);  // the other redo key
        QVERIFY2(shown(t) == after, a.what);
        QCOMPARE(t.dialogs.messages.size(), boxes);
    }
}

void DesignUndoTest::undoneOpenReturnsToTheDesignAndTheFileBeforeIt() {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("первый.zaryanka"));
    const QString second = dir.filePath(QStringLiteral("второй.zaryanka"));
    {
        TestApp a;
        loadExample(a);
        a.windows().Form1->TrackBar1->setValue(60);
        QVERIFY(a.app->projectFiles().saveTo(second));
    }
    TestApp t;
    DesignUndo& undo = t.app->undo();
    reset(t);
    t.windows().Form3->Edit1->setText(QStringLiteral("4"));
    QVERIFY(t.app->projectFiles().saveTo(first));
    undo.checkpoint();
    const std::vector<std::string> before = shown(t);
    QVERIFY(t.app->projectFiles().openFile(second));
    undo.checkpoint();
    const std::vector<std::string> opened = shown(t);
    QVERIFY(opened != before);

    undo.undo();
    const std::vector<std::string> undone = shown(t);
    QVERIFY2(undone == before, qPrintable(differences(before, undone)));
    // Saving now writes the design back where it came from, not over the file opened after it.
    QCOMPARE(t.app->projectFiles().path(), first);
    QVERIFY(!t.app->projectFiles().hasUnsavedChanges());
    undo.redo();
    QCOMPARE(shown(t), opened);
    QCOMPARE(t.app->projectFiles().path(), second);
    QVERIFY(!t.app->projectFiles().hasUnsavedChanges());
}

void DesignUndoTest::unsavedChangesQuestionFollowsTheHistory() {
    QTemporaryDir dir;
    TestApp t;
    DesignUndo& undo = t.app->undo();
    QVERIFY(!t.app->projectFiles().hasUnsavedChanges());
    loadExample(t);
    undo.checkpoint();
    QVERIFY(t.app->projectFiles().saveTo(dir.filePath(QStringLiteral("урок.zaryanka"))));
    undo.checkpoint();
    t.windows().Form1->TrackBar1->setValue(40);
    undo.checkpoint();
    QVERIFY(t.app->projectFiles().hasUnsavedChanges());
    undo.undo();  // back to the design as saved
    QVERIFY(!t.app->projectFiles().hasUnsavedChanges());
    QCOMPARE(t.windows().Form1->windowTitle(), QStringLiteral("урок — Зарянка"));
    undo.undo();  // before the example: the file holds the example
    QVERIFY(t.app->projectFiles().hasUnsavedChanges());
    undo.redo();
    QVERIFY(!t.app->projectFiles().hasUnsavedChanges());
    undo.redo();
    QVERIFY(t.app->projectFiles().hasUnsavedChanges());
    QCOMPARE(t.windows().Form1->windowTitle(), QStringLiteral("*урок — Зарянка"));
    QVERIFY(!undo.canRedo());
}

void DesignUndoTest::keysTypedIntoABoxAreOneStepWhenCommitted() {
    TestApp t;
    DesignUndo& undo = t.app->undo();
    t.app->showMainWindow();
    TForm3* homes = t.windows().Form3;
    homes->showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(homes));
    const std::size_t steps = undo.history()->size();
    homes->Edit1->setFocus();
    QTest::keyClicks(homes->Edit1, QStringLiteral("12"));
    QTest::qWait(20);
    QCOMPARE(undo.history()->size(), steps);  // typing commits nothing yet
    QTest::keyClick(homes->Edit1, Qt::Key_Return);
    QTest::qWait(20);
    QCOMPARE(undo.history()->size(), steps + 1);
    // Inside the box Ctrl+Z is the box's own text undo; from the window it is the design's.
    homes->Edit1->clearFocus();
    homes->setFocus();
    QTest::keyClick(homes, Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(20);
    QCOMPARE(homes->Edit1->text(), QString());
    QCOMPARE(undo.history()->position(), steps - 1);
}

// A restore goes through the reset, and the reset leaves a generator window's catalog texts
// (the turbine's model caption, the diesel set's data panel) as they were: a catalog choice
// undone back to no choice still shows the model's texts there. Every other window and figure
// is as before.
void DesignUndoTest::undoneGeneratorChoiceRestoresTheWindowsAsTheResetLeavesThem() {
    struct Choice {
        const char* what;
        std::function<void(TestApp&)> choose;
        std::vector<std::string> leftOver;  // the lines the reset leaves, by their start
    } choices[] = {
        {"a turbine from the catalog",
         [](TestApp& t) { choose(t.windows().Form12, t.windows().Form12->ComboBox1, kBonus100); },
         {"TForm12/Label21 "}},
        {"the diesel set from the catalog",
         [](TestApp& t) { choose(t.windows().Form14, t.windows().Form14->ComboBox1, kU36n); },
         {"TForm14/Label"}},
    };
    for (const Choice& c : choices) {
        TestApp t;
        DesignUndo& undo = t.app->undo();
        reset(t);
        undo.checkpoint();
        std::vector<std::string> before = shown(t);
        c.choose(t);
        undo.checkpoint();
        QVERIFY2(shown(t) != before, c.what);
        undo.undo();
        std::vector<std::string> undone = shown(t);
        for (auto* lines : {&before, &undone}) {
            std::erase_if(*lines, [&](const std::string& l) {
                for (const std::string& start : c.leftOver) {
                    if (l.rfind(start, 0) == 0) return true;
                }
                return false;
            });
        }
        QVERIFY2(undone == before,
                 qPrintable(QString::fromUtf8(c.what) + ":" + differences(before, undone)));
    }
}

QTEST_MAIN(DesignUndoTest)
#include "design_undo_test.moc"
