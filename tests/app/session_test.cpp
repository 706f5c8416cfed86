// What the program keeps of a session beyond the project file, through whole applications:
// the recovery file of the design in progress (written after a change and at once after a
// switching operation, gone after a save and a normal end, offered back after a copy died,
// never taken from a copy that runs), the recent projects under "Открыть", the settings that
// outlive a run, and the title that names the document.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/analysis_window.h"
#include "app/project_loader.h"
#include "app/recent_projects.h"
#include "app/recovery_file.h"
#include "common/timer_intervals.h"
#include "consumers/residential_window.h"
#include "schematic/schematic_window.h"
#include "support/test_app.h"
#include "support/window_dump.h"
#include "switchgear/cell_controls_widget.h"
#include "switchgear/single_cell_window.h"

using namespace zaryanka;
using zaryanka::testing::differences;
using zaryanka::testing::TestApp;
using zaryanka::testing::windowDump;

namespace {

constexpr int kShortInterval = 50;

void loadExample(TestApp& t) {
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
}

// The recovery files of a folder, by name.
QStringList recoveryFiles(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("recovery-*.zaryanka")}, QDir::Files);
}

std::optional<recovery_file::Recovered> readRecovery(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return recovery_file::read(f.readAll().toStdString());
}

// A file left by a copy that is gone without its lock (a power cut), holding this design.
QString leaveRecovery(const QString& folder, const char* name, const project_file::Project& p,
                      const std::string& document = {}) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray::fromStdString(recovery_file::write(p, document)));
    return path;
}

QString title(TestApp& t) {
    return t.windows().Form1->windowTitle();
}

}  // namespace

class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void recoveredDesignShowsEveryWindowAsItWas();
    void declinedRecoveryIsRemovedAndCancelledKept();
    void runningCopiesKeepTheirOwnFiles();
    void switchingOperationIsWrittenAtOnce();
    void changeMadeBeforeTheQuestionIsWrittenAfterIt();
    void saveAndNormalEndRemoveTheRecoveryFile();
    void titleNamesTheDocumentAndMarksAChange();
    void recentProjectOpensFromTheMenuAndAMissingOneGoesWithOneMessage();
    void settingsOutliveTheProgram();
};

void SessionTest::recoveredDesignShowsEveryWindowAsItWas() {
    QTemporaryDir dir;
    const QString died = dir.filePath(QStringLiteral("died"));
    std::vector<std::string> before;
    QString left;
    {
        TestApp a;
        QVERIFY(a.app->recovery().start(died, kShortInterval));
        QVERIFY(!a.app->recovery().offerRecovery());  // nothing there: nothing asked
        QVERIFY(a.dialogs.questions.empty());
        loadExample(a);
        a.windows().Form1->TrackBar1->setValue(60);
        ProjectState& s = a.state();
        s.Unit19State.autoControl = false;
        s.Unit19State.manualControl = true;
        s.Unit19State.starterOn = true;
        s.garjchState.varInputOn = false;
        a.windows().Form3->Edit1->setText(QStringLiteral("3"));
        zaryanka::testing::settleLinesAndFuses(a);
        a.app->runMainBalance();
        a.app->documentChanged();
        const QString own = a.app->recovery().filePath();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(own), 2000);
        QTest::qWait(250);  // the cells' refresh on the 100 ms tick
        before = windowDump(a);
        // The copy dies: its file stays, its lock with it goes (as after a power cut).
        left = QDir(died).filePath(QStringLiteral("recovery-1-1.zaryanka"));
        QVERIFY(QFile::copy(own, left));
    }
    TestApp b;
    b.dialogs.answer = Answer::Yes;
    QVERIFY(b.app->recovery().start(died, kShortInterval));
    QVERIFY(b.app->recovery().offerRecovery());
    QCOMPARE(b.dialogs.questions, std::vector<std::string>{recovery_file::kQuestion});
    QTest::qWait(250);
    const std::vector<std::string> after = windowDump(b);
    QVERIFY2(before == after, qPrintable(differences(before, after)));
    // The design is the new copy's now: in its file, not in the old one, and still unsaved.
    QVERIFY(!QFile::exists(left));
    QCOMPARE(recoveryFiles(died), QStringList{QFileInfo(b.app->recovery().filePath()).fileName()});
    QVERIFY(b.app->projectFiles().hasUnsavedChanges());
    // Asked once a run.
    QVERIFY(!b.app->recovery().offerRecovery());
    QCOMPARE(b.dialogs.questions.size(), std::size_t{1});
}

void SessionTest::declinedRecoveryIsRemovedAndCancelledKept() {
    project_file::Project p;
    p.sliderPosition = 40;
    struct Case {
        Answer answer;
        qsizetype questions;  // one per file until one is restored or all are put off
        qsizetype leftAfter;
        const char* what;
    };
    const Case cases[] = {
        {Answer::No, 2, 0, "«Нет» removes each file and offers the next"},
        {Answer::Cancel, 1, 2, "«Отмена» keeps them all for another start"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        leaveRecovery(dir.path(), "recovery-1-1.zaryanka", p);
        leaveRecovery(dir.path(), "recovery-2-2.zaryanka", p);
        TestApp t;
        t.dialogs.answer = c.answer;
        QVERIFY(t.app->recovery().start(dir.path(), kShortInterval));
        QVERIFY2(!t.app->recovery().offerRecovery(), c.what);
        QVERIFY2(static_cast<qsizetype>(t.dialogs.questions.size()) == c.questions, c.what);
        QVERIFY2(recoveryFiles(dir.path()).size() == c.leftAfter, c.what);
        QVERIFY2(t.windows().Form1->TrackBar1->value() == 0, c.what);
        // No lock is left behind either: what is kept can be taken by the next start.
        QVERIFY2(QDir(dir.path()).entryList({QStringLiteral("*.lock")}).size() == 1, c.what);
    }
}

void SessionTest::runningCopiesKeepTheirOwnFiles() {
    QTemporaryDir dir;
    TestApp a;
    TestApp b;
    QVERIFY(a.app->recovery().start(dir.path(), kShortInterval));
    QVERIFY(!a.app->recovery().offerRecovery());
    a.windows().Form3->Edit1->setText(QStringLiteral("3"));
    a.app->documentChanged();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(a.app->recovery().filePath()), 2000);
    // A copy that starts while another runs is offered nothing of it, however long that one
    // has run.
    const QString lockOfA = QString::fromStdString(
        recovery_file::lockName(QFileInfo(a.app->recovery().filePath()).fileName().toStdString()));
    {
        QFile lock(QDir(dir.path()).filePath(lockOfA));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    QVERIFY(b.app->recovery().start(dir.path(), kShortInterval));
    QVERIFY(!b.app->recovery().offerRecovery());
    QVERIFY(b.dialogs.questions.empty());
    QVERIFY(a.app->recovery().filePath() != b.app->recovery().filePath());
    b.windows().Form3->Edit1->setText(QStringLiteral("7"));
    b.app->documentChanged();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(b.app->recovery().filePath()), 2000);
    QCOMPARE(recoveryFiles(dir.path()).size(), 2);
    const auto ofA = readRecovery(a.app->recovery().filePath());
    const auto ofB = readRecovery(b.app->recovery().filePath());
    QVERIFY(ofA && ofB);
    QVERIFY(ofA->project.residential.houseConst == project_file::Entry{3.0});
    QVERIFY(ofB->project.residential.houseConst == project_file::Entry{7.0});
}

void SessionTest::switchingOperationIsWrittenAtOnce() {
    QTemporaryDir dir;
    TestApp t;
    // An interval no test waits for: only the switching can write the file.
    QVERIFY(t.app->recovery().start(dir.path(), 600000));
    QVERIFY(!t.app->recovery().offerRecovery());
    const QString own = t.app->recovery().filePath();
    t.app->showMainWindow();
    Tjch1* cell = t.windows().jch1;
    cell->showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(cell));
    QTest::mousePress(cell->Shape8, Qt::LeftButton, {}, cell->Shape8->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(own), 1000);
    QVERIFY(readRecovery(own)->project.cells[0].manualControl);
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(289, 59));  // the knife switch off
    QTRY_VERIFY_WITH_TIMEOUT(!readRecovery(own)->project.cells[0].switchOn[0], 1000);
}

void SessionTest::changeMadeBeforeTheQuestionIsWrittenAfterIt() {
    // The student may click the example before the windows after the schematic are all there,
    // that is before the question: nothing is written then, and nothing is to be lost.
    QTemporaryDir dir;
    TestApp t;
    QVERIFY(t.app->recovery().start(dir.path(), kShortInterval));
    loadExample(t);
    QTest::qWait(2 * timers::kChangeSettleMs);  // the click seen, the design read: too early
    QVERIFY(!QFile::exists(t.app->recovery().filePath()));
    QVERIFY(!t.app->recovery().offerRecovery());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(t.app->recovery().filePath()), 2000);
    QVERIFY(readRecovery(t.app->recovery().filePath())->project.exampleLoaded);
}

void SessionTest::saveAndNormalEndRemoveTheRecoveryFile() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("state"));
    {
        TestApp t;
        QVERIFY(t.app->recovery().start(folder, kShortInterval));
        QVERIFY(!t.app->recovery().offerRecovery());
        const QString own = t.app->recovery().filePath();
        loadExample(t);
        t.app->documentChanged();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(own), 2000);
        QVERIFY(t.app->projectFiles().saveTo(dir.filePath(QStringLiteral("урок.zaryanka"))));
        QVERIFY(!QFile::exists(own));
        // Changed back to what the file holds: nothing to recover either.
        const QString saved = t.windows().Form3->Edit1->text();
        t.windows().Form3->Edit1->setText(QStringLiteral("9"));
        t.app->documentChanged();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(own), 2000);
        QCOMPARE(readRecovery(own)->document,
                 dir.filePath(QStringLiteral("урок.zaryanka")).toStdString());
        t.windows().Form3->Edit1->setText(saved);
        t.app->documentChanged();
        QVERIFY(!QFile::exists(own));
        t.windows().Form3->Edit1->setText(QStringLiteral("9"));
        t.app->documentChanged();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(own), 2000);
    }
    // The program ended normally: neither the file nor its lock is left.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{});
}

void SessionTest::titleNamesTheDocumentAndMarksAChange() {
    QTemporaryDir dir;
    TestApp t;
    TForm1& plan = *t.windows().Form1;
    QCOMPARE(title(t), QStringLiteral("Зарянка"));
    loadExample(t);
    QTRY_VERIFY(t.app->projectFiles().hasUnsavedChanges());
    QCOMPARE(title(t), QStringLiteral("Зарянка"));  // no file yet to name
    const QString path = dir.filePath(QStringLiteral("урок 1.zaryanka"));
    QVERIFY(t.app->projectFiles().saveTo(path));
    QCOMPARE(title(t), QStringLiteral("урок 1 — Зарянка"));
    // Typing marks it a moment later, by itself.
    QLineEdit* box = t.windows().Form3->Edit1;
    t.windows().Form3->showNonModal();
    QTest::keyClicks(box, QStringLiteral("5"));
    QTRY_COMPARE(title(t), QStringLiteral("*урок 1 — Зарянка"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTRY_COMPARE(title(t), QStringLiteral("урок 1 — Зарянка"));
    QTest::keyClicks(box, QStringLiteral("5"));
    QTRY_COMPARE(title(t), QStringLiteral("*урок 1 — Зарянка"));
    QVERIFY(t.app->projectFiles().save());
    QCOMPARE(title(t), QStringLiteral("урок 1 — Зарянка"));
    // Another file opened names that one.
    const QString other = dir.filePath(QStringLiteral("урок 2.zaryanka"));
    QVERIFY(t.app->projectFiles().saveTo(other));
    QVERIFY(t.app->projectFiles().openFile(path));
    QCOMPARE(plan.windowTitle(), QStringLiteral("урок 1 — Зарянка"));
}

void SessionTest::recentProjectOpensFromTheMenuAndAMissingOneGoesWithOneMessage() {
    QTemporaryDir dir;
    TestApp t;
    ProjectFiles& files = t.app->projectFiles();
    // Nothing opened yet: "Открыть" goes straight to the file dialog.
    files.open();
    QVERIFY(t.dialogs.recentMenus.empty());
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{1});

    const QString first = dir.filePath(QStringLiteral("первый.zaryanka"));
    const QString second = dir.filePath(QStringLiteral("второй.zaryanka"));
    t.windows().Form3->Edit1->setText(QStringLiteral("1"));
    QVERIFY(files.saveTo(first));
    t.windows().Form3->Edit1->setText(QStringLiteral("2"));
    QVERIFY(files.saveTo(second));
    const std::string home = QDir::homePath().toStdString();
    const std::string folder = dir.path().toStdString();
    auto entry = [&](const char* text) {
        return folder.starts_with(home + "/") ? std::string(text) + "~" + folder.substr(home.size())
                                              : std::string(text) + folder;
    };
    t.dialogs.recentChoice = 1;
    files.open();
    QCOMPARE(t.dialogs.recentMenus.back(),
             (std::vector<std::string>{entry("&1 второй.zaryanka   (") + ")",
                                       entry("&2 первый.zaryanka   (") + ")", "Другой проект…"}));
    QCOMPARE(files.path(), first);
    QCOMPARE(t.windows().Form3->Edit1->text(), QStringLiteral("1"));
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{1});

    // Gone since: one message, off the list, nothing else opened or asked.
    QVERIFY(QFile::remove(second));
    files.open();
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(t.dialogs.messages.front().kind, MessageKind::Warning);
    QCOMPARE(t.dialogs.messages.front().text,
             recent_projects::missingMessage(second.toStdString()));
    QCOMPARE(t.app->settings().recentProjects(), QStringList{first});
    QCOMPARE(files.path(), first);
    QVERIFY(t.dialogs.questions.empty());
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{1});
    // The menu closed opens nothing; its last entry is the file dialog.
    t.dialogs.recentChoice = Dialogs::kNoChoice;
    files.open();
    QCOMPARE(t.dialogs.recentMenus.back().size(), std::size_t{2});
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{1});
    t.dialogs.recentChoice = Dialogs::kOtherFile;
    files.open();
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{2});
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
}

void SessionTest::settingsOutliveTheProgram() {
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("zaryanka.conf"));
    const QString lessons = dir.filePath(QStringLiteral("уроки"));
    QVERIFY(QDir().mkpath(lessons));
    const QString path = QDir(lessons).filePath(QStringLiteral("урок.zaryanka"));
    {
        TestApp a(settings);
        QVERIFY(a.app->projectFiles().saveTo(path));
        AnalysisWindow& analysis = *a.windows().Analysis;
        analysis.EditMeanSpeed->setText(QStringLiteral("7,5"));
        analysis.EditShape->setText(QStringLiteral("2,4"));
        analysis.showNonModal();
        QVERIFY(QTest::qWaitForWindowExposed(&analysis));
        analysis.move(analysis.pos() + QPoint(120, 30));
        QTRY_VERIFY(a.app->settings().number("analysis/meanSpeed").has_value());
        QTRY_COMPARE(QSettings(settings, QSettings::IniFormat).value("windows/analysis").toPoint(),
                     analysis.pos());
    }
    TestApp b(settings);
    QCOMPARE(b.app->settings().recentProjects(), QStringList{path});
    AnalysisWindow& analysis = *b.windows().Analysis;
    QCOMPARE(analysis.EditMeanSpeed->text(), QStringLiteral("7,5"));
    QCOMPARE(analysis.EditShape->text(), QStringLiteral("2,4"));
    QVERIFY(b.dialogs.messages.empty());
    // A new project's save starts in the folder of the last one.
    b.app->projectFiles().saveAs();
    QCOMPARE(QString::fromStdString(b.dialogs.fileDialogs.back().second),
             QDir(lessons).filePath(QStringLiteral("Проект.zaryanka")));
    // A window of a fresh program would stand centred; this one stands where it was left.
    TestApp fresh;
    fresh.windows().Analysis->showNonModal();
    analysis.showNonModal();
    QVERIFY(QTest::qWaitForWindowExposed(&analysis));
    QVERIFY(QTest::qWaitForWindowExposed(fresh.windows().Analysis));
    QCOMPARE(analysis.pos(), fresh.windows().Analysis->pos() + QPoint(120, 30));
}

QTEST_MAIN(SessionTest)
#include "session_test.moc"
