// Project files through the windows of a whole application: a saved project opened in a fresh
// program shows every window as it was; a bad file gets one box and changes nothing; closing
// the schematic after a change asks whether to save; the check reports what the windows show.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/project_loader.h"
#include "common/number_text.h"
#include "consumers/charging_window.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/residential_window.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "plant/wiring.h"
#include "project/project_check.h"
#include "project/project_file.h"
#include "protection/fuse_window.h"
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

// The state's bytes, block by block: unchanged bytes are an unchanged project.
template <class T>
void append(std::string& out, const T& block) {
    out.append(reinterpret_cast<const char*>(&block), sizeof block);
}
std::string stateBytes(const ProjectState& s) {
    std::string out;
    append(out, s.art1per1State);
    append(out, s.Unit3State);
    for (const EquipmentLoadState* e : {&s.Unit4State, &s.Unit5State, &s.Unit6State}) {
        for (const EquipmentRow& r : e->constRows) append(out, r);
        for (const EquipmentRow& r : e->varRows) append(out, r);
        append(out, e->constLoad);
        append(out, e->varLoad);
        append(out, e->totalLoad);
        append(out, e->constLoadAtShow);
        append(out, e->varLoadAtShow);
        append(out, e->recalcPending);
    }
    append(out, s.Unit7State);
    append(out, s.Unit8State);
    append(out, s.Unit12State);
    append(out, s.Unit13State);
    append(out, s.Unit14State);
    append(out, s.Unit15State);
    for (const CellState* c :
         {&s.Unit20State, &s.Unit21State, &s.Unit22State, &s.Unit19State, &s.Unit23State}) {
        append(out, *c);
    }
    for (const DualCellState* c :
         {&s.Unit10State, &s.Unit17State, &s.Unit18State, &s.Jcheika9State, &s.Jcheika10State}) {
        append(out, *c);
    }
    for (const InputCellState* c :
         {&s.sexjchState, &s.garjchState, &s.tepjchState, &s.PtijchState, &s.HorjchState}) {
        append(out, *c);
    }
    for (const LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) append(out, *l);
    for (const FuseSetState* f : {&s.Pred4i5State, &s.Pred6i7State, &s.Pred8i9State, &s.Pred10State,
                                  &s.Pred18i19State, &s.Pred20i21State}) {
        append(out, *f);
    }
    return out;
}

void setSlider(TestApp& t, int position) {
    t.windows().Form1->TrackBar1->setValue(position);
}

void loadExample(TestApp& t) {
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);
}

QString writeText(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

// A project's JSON with one member replaced (a path of object keys).
std::string edited(const std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) qFatal("no %s in the file", from.c_str());
    std::string out = text;
    out.replace(at, from.size(), to);
    return out;
}

std::string bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "(no file)";
    return f.readAll().toStdString();
}

// A file system mounted on a folder for one test, and taken away after it. Only root may
// mount; anyone else gets a reason for the skip.
class Mount {
public:
    Mount(const QString& folder, const char* type, const char* source, unsigned long flags,
          const char* options)
        : folder_(QFile::encodeName(folder)) {
        if (::geteuid() != 0) {
            why_ = "only root can mount a file system for the test";
        } else if (::mount(source, folder_.constData(), type, flags, options) != 0) {
            why_ = std::string("the test cannot mount here: ") + std::strerror(errno);
        } else {
            mounted_ = true;
        }
    }
    ~Mount() {
        if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
    }
    bool remountReadOnly() {
        return ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                       nullptr) == 0;
    }
    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return why_; }

private:
    QByteArray folder_;
    bool mounted_ = false;
    std::string why_;
};

// Fills the file system the folder is on, to its last byte.
void fillDisk(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/заполнитель"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) qFatal("cannot make the filler");
    const std::string block(4096, 'z');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    for (char c = 'z'; ::write(fd, &c, 1) == 1;) {
    }
    ::close(fd);
}

}  // namespace

class ProjectFilesTest : public QObject {
    Q_OBJECT

private slots:
    void savedExampleOpensInAFreshProgramShowingEveryWindowAsSaved();
    void randomEntriesOpenAsSaved();
    void badFileGetsOneBoxAndChangesNothing();
    void savingFailureNamesTheReasonAndKeepsTheOlderFile();
    void savingOntoAFullDiskFailsAndKeepsTheOlderFileByteForByte();
    void savingOverAFileChangedByAnotherProgramAsksFirst();
    void aNameInAnotherCodePageOpensAndSavesFromTheDialog();
    void closingAfterAChangeAsksToSaveWithThreeAnswers();
    void checkReportsWhatTheWindowsShow();
    void checkOfACircuitNotAssembledReadsAsItsLineWindow();
    void openAndSaveButtonsOverlapNoControlOfThePlan();
    void shortcutsSaveSaveUnderAnotherNameAndOpen();
    void projectSavedUnderADecimalCommaOpensUnderADecimalPoint();
};

void ProjectFilesTest::savedExampleOpensInAFreshProgramShowingEveryWindowAsSaved() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("пример.zaryanka"));
    std::vector<std::string> saved;
    {
        TestApp a;
        loadExample(a);
        setSlider(a, 60);
        // Some switching changed: cell 7 under manual control with its starter on, the
        // garage's f=var input off.
        ProjectState& s = a.state();
        s.Unit19State.autoControl = false;
        s.Unit19State.manualControl = true;
        s.Unit19State.starterOn = true;
        s.garjchState.varInputOn = false;
        a.app->runMainBalance();
        QTest::qWait(250);  // the cells' and input cells' refresh on the 100 ms tick
        saved = windowDump(a);
        const std::string apart = testing::modelAgainstWidgets(*a.app);
        QVERIFY2(apart.empty(), apart.c_str());
        QVERIFY(a.app->projectFiles().saveTo(path));
        QVERIFY(!a.app->projectFiles().hasUnsavedChanges());
    }
    TestApp b;
    QVERIFY(b.app->projectFiles().openFile(path));
    QTest::qWait(250);
    const std::vector<std::string> opened = windowDump(b);
    QVERIFY2(saved == opened, qPrintable(differences(saved, opened)));
    QCOMPARE(b.windows().Form1->TrackBar1->value(), 60);
    QVERIFY(!b.app->projectFiles().hasUnsavedChanges());
}

void ProjectFilesTest::randomEntriesOpenAsSaved() {
    QTemporaryDir dir;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const QString path = dir.filePath(QStringLiteral("random%1.zaryanka").arg(seed));
        std::mt19937 random(seed);
        auto chance = [&](int percent) { return static_cast<int>(random() % 100) < percent; };
        auto number = [&](int most) {
            // Whole, decimal with the user's comma, or empty.
            switch (random() % 4) {
                case 0:
                    return QString();
                case 1:
                    return QString::number(random() % most) + QStringLiteral(",") +
                           QString::number(random() % 100);
                default:
                    return QString::number(random() % most);
            }
        };
        std::vector<std::string> saved;
        {
            TestApp a;
            if (chance(50)) loadExample(a);
            WindowSet& w = a.windows();
            for (QLineEdit* box :
                 {w.Form3->Edit1, w.Form3->Edit3, w.Form3->Edit7, w.Form3->Edit5, w.Form3->Edit8,
                  w.Form7->Edit2, w.Form7->Edit3, w.Form8->Edit2, w.Form8->Edit3}) {
                if (chance(60)) box->setText(number(99).left(2));
            }
            for (EquipmentWindow* e :
                 {static_cast<EquipmentWindow*>(w.Form4), static_cast<EquipmentWindow*>(w.Form5),
                  static_cast<EquipmentWindow*>(w.Form6)}) {
                for (LoadGroup g : {LoadGroup::Const, LoadGroup::Var}) {
                    for (std::size_t row = 0; row < e->rowCount(g); ++row) {
                        if (chance(40)) e->ratedPowerBox(g, row)->setText(number(99).left(4));
                        if (chance(40)) e->countBox(g, row)->setText(number(99).left(2));
                    }
                }
            }
            for (TurbineWindow* tw :
                 {static_cast<TurbineWindow*>(w.Form12), static_cast<TurbineWindow*>(w.Form13)}) {
                // A model is chosen when the list shows another: the example shows its entries
                // without their selection, and choosing the same entry again is not kept apart.
                const int model = static_cast<int>(random() % 8);
                if (tw->ComboBox1->currentIndex() != model) {
                    tw->ComboBox1->setCurrentIndex(model);
                    tw->ComboBox1Click();
                }
                if (model == 0) {
                    for (TurbineControl f :
                         {TurbineControl::Edit2, TurbineControl::Edit17, TurbineControl::Edit7,
                          TurbineControl::Edit9, TurbineControl::Edit12, TurbineControl::Edit14}) {
                        tw->field(f)->setText(number(300));
                    }
                }
                tw->form().formClose();
            }
            const int diesel = static_cast<int>(random() % 8);
            if (w.Form14->ComboBox1->currentIndex() != diesel) {
                w.Form14->ComboBox1->setCurrentIndex(diesel);
                w.Form14->ComboBox1Click();
            }
            if (w.Form14->ComboBox1->currentIndex() == 0)
                w.Form14->Edit1->setText(number(400).left(3));
            w.Form14->form().formClose();
            for (LineWindow* lw : {static_cast<LineWindow*>(w.Ln1), static_cast<LineWindow*>(w.Ln2),
                                   static_cast<LineWindow*>(w.Ln3)}) {
                for (CircuitKind k : {CircuitKind::Const, CircuitKind::Var}) {
                    const LineWindow::CircuitControls& c = lw->controls(k);
                    // The automatic choice is left off: it steps the wires from what the
                    // lists show, which a random pick on top of it need not match.
                    if (c.autoSelect->isChecked()) QTest::mouseClick(c.autoSelect, Qt::LeftButton);
                    if (chance(70)) c.length->setText(number(900));
                    if (chance(30)) c.cosPhi->setText(QStringLiteral("0,9"));
                    for (QComboBox* list : {c.phase, c.neutral}) {
                        // A wire or none; removing the circuit (entry 0) leaves its verdicts
                        // as they were before, which only the sequence of choices explains.
                        const int i = 1 + static_cast<int>(random() % 7);
                        list->setCurrentIndex(i);
                        emit list->activated(i);
                    }
                }
            }
            for (std::string_view ref : project_file::kFuseWindows) {
                auto& fw = static_cast<FuseWindow&>(*a.app->window(ref));
                if (fw.CheckBox1->isChecked()) QTest::mouseClick(fw.CheckBox1, Qt::LeftButton);
                const int type = static_cast<int>(random() % 12);
                fw.ComboBox1->setCurrentIndex(type);
                emit fw.ComboBox1->activated(type);
                if (type == 0) {
                    fw.Edit1->setText(number(300));
                    fw.Edit3->setText(number(300));
                } else {
                    const int link = static_cast<int>(random() % 6);
                    fw.ComboBox3->setCurrentIndex(link);
                    emit fw.ComboBox3->activated(link);
                }
            }
            ProjectState& s = a.state();
            for (CellState* c :
                 {&s.Unit20State, &s.Unit21State, &s.Unit22State, &s.Unit19State, &s.Unit23State}) {
                c->switchOn = chance(80);
                c->manualControl = chance(30);
                c->autoControl = !c->manualControl;
                if (c->manualControl) c->starterOn = chance(50);
            }
            for (InputCellState* c :
                 {&s.sexjchState, &s.garjchState, &s.tepjchState, &s.PtijchState, &s.HorjchState}) {
                c->constInputOn = chance(80);
                c->varInputOn = chance(80);
            }
            // A line's mark can be left over from a state the entries have since passed (a
            // circuit overloaded before its wire was changed): the file holds the entries, not
            // that history. The lines and then the fuse sets are worked out again as a silent
            // refresh does, without showing them (a window shown would show live readouts of
            // whichever tick fell in the moment it was up), and the settled windows are what the
            // file must give.
            zaryanka::testing::settleLinesAndFuses(a);
            a.app->runMainBalance();
            setSlider(a, static_cast<int>(random() % 200));
            QTest::qWait(250);
            saved = windowDump(a);
            const std::string apart = testing::modelAgainstWidgets(*a.app);
            QVERIFY2(apart.empty(), qPrintable(QStringLiteral("seed %1:\n").arg(seed) +
                                               QString::fromStdString(apart)));
            QVERIFY(a.app->projectFiles().saveTo(path));
        }
        TestApp b;
        QVERIFY(b.app->projectFiles().openFile(path));
        QTest::qWait(250);
        const std::vector<std::string> opened = windowDump(b);
        QVERIFY2(saved == opened,
                 qPrintable(QStringLiteral("seed %1:").arg(seed) + differences(saved, opened)));
    }
}

void ProjectFilesTest::badFileGetsOneBoxAndChangesNothing() {
    QTemporaryDir dir;
    TestApp t;
    loadExample(t);
    setSlider(t, 60);
    const QString goodPath = dir.filePath(QStringLiteral("good.zaryanka"));
    QVERIFY(t.app->projectFiles().saveTo(goodPath));
    QFile goodFile(goodPath);
    QVERIFY(goodFile.open(QIODevice::ReadOnly));
    const std::string good = goodFile.readAll().toStdString();

    struct Case {
        const char* what;
        std::string text;
        const char* problem;  // a part of what the box says is wrong
    };
    const std::string padded = good + std::string(project_file::kMaxFileBytes, ' ');
    const Case cases[] = {
        {"empty file", "", "файл пуст"},
        {"not JSON", "Зарянка", "не в формате JSON"},
        {"truncated", good.substr(0, good.size() / 2), "файл оборван"},
        {"a JSON list", "[1, 2]", "а проект — объект"},
        {"another format", edited(good, "\"zaryanka-project\"", "\"other\""), "не проект"},
        {"no format", edited(good, "\"format\"", "\"formats\""), "нет поля «format»"},
        {"newer version", edited(good, "\"version\": 2", "\"version\": 3"), "более новой версией"},
        {"version as text", edited(good, "\"version\": 2", "\"version\": \"2\""),
         "поле «version» должно быть целым числом"},
        {"text for a number",
         edited(good, "\"houseConstLoad\": 2.0", "\"houseConstLoad\": \"два\""),
         "поле «consumers.residential.houseConstLoad» должно быть числом"},
        {"number for a switch", edited(good, "\"exampleLoaded\": true", "\"exampleLoaded\": 1"),
         "поле «exampleLoaded» должно быть true или false"},
        {"wire list entry past the end", edited(good, "\"phaseWire\": 4", "\"phaseWire\": 8"),
         "lines[0].const.phaseWire"},
        {"wire list entry below none", edited(good, "\"phaseWire\": 4", "\"phaseWire\": -2"),
         "lines[0].const.phaseWire"},
        {"no phase wire", edited(good, "\"phaseWire\": 4,", ""),
         "нет поля «lines[0].const.phaseWire»"},
        {"negative line length", edited(good, "\"length\": 200", "\"length\": -200"),
         "поле «lines[0].const.length» должно быть целым числом не меньше 0"},
        {"slider past its range",
         edited(good, "\"sliderPosition\": 60", "\"sliderPosition\": 100000"),
         "должно быть от 0 до 270"},
        {"fuse type past the end", edited(good, "\"type\": 7", "\"type\": 12"), "fuses[0].type"},
        {"text longer than its box",
         edited(good, "\"houseConstLoad\": 2.0", "\"houseConstLoad\": 12345"),
         "вмещает не более 4 знаков"},
        {"fraction in a whole-number box",
         edited(good, "\"houseCount\": 27", "\"houseCount\": 2.5"),
         "consumers.residential.houseCount"},
        {"number beyond a double",
         edited(good, "\"houseConstLoad\": 2.0", "\"houseConstLoad\": 1e999"),
         "вне допустимых пределов"},
        {"unknown turbine field", edited(good, "\"fields\": {", "\"fields\": {\"colour\": 1,"),
         "в проекте не бывает поля «turbines[0].fields.colour»"},
        {"larger than any project", padded, "больше 1 МБ"},
    };
    const std::string before = stateBytes(t.state());
    const std::vector<std::string> shownBefore = windowDump(t);
    for (const Case& c : cases) {
        t.dialogs.clear();
        const QString path = writeText(dir, QStringLiteral("bad.zaryanka"), c.text);
        QVERIFY2(!t.app->projectFiles().openFile(path), c.what);
        QVERIFY2(t.dialogs.messages.size() == 1, c.what);
        const RecordedMessage& m = t.dialogs.messages.front();
        QVERIFY2(m.kind == MessageKind::Error, c.what);
        QVERIFY2(m.text.starts_with("Не удалось открыть проект «bad.zaryanka»: "),
                 qPrintable(QString::fromUtf8(c.what) + ": " + QString::fromStdString(m.text)));
        QVERIFY2(m.text.find(c.problem) != std::string::npos,
                 qPrintable(QString::fromUtf8(c.what) + ": " + QString::fromStdString(m.text)));
        QVERIFY2(stateBytes(t.state()) == before, c.what);
        QVERIFY2(windowDump(t) == shownBefore, c.what);
        QCOMPARE(t.app->projectFiles().path(), goodPath);
    }
    // What is not a file with a project in it, by "Открыть": a pipe without a writer would
    // block the program on its read (a block shows as this test timing out).
    const QString pipe = dir.filePath(QStringLiteral("канал.zaryanka"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0);
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("папка.zaryanka"))));
    const std::pair<const char*, const char*> notFiles[] = {
        {"нет.zaryanka", "нет такого файла или папки"},
        {"канал.zaryanka", "это не обычный файл"},
        {"папка.zaryanka", "это папка, а не файл"},
    };
    for (const auto& [name, reason] : notFiles) {
        t.dialogs.clear();
        t.dialogs.chosenFile = dir.filePath(QString::fromUtf8(name)).toStdString();
        t.app->projectFiles().open();
        QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
        QCOMPARE(t.dialogs.messages.front().text, project_file::openFailedMessage(name, reason));
        QVERIFY(stateBytes(t.state()) == before);
        QCOMPARE(t.app->projectFiles().path(), goodPath);
    }
}

void ProjectFilesTest::savingFailureNamesTheReasonAndKeepsTheOlderFile() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("только чтение"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/старый.zaryanka");
    const std::string older = "older project";
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(older.data(), static_cast<qint64>(older.size()));
    }
    TestApp t;
    loadExample(t);
    // A folder that is not there: the box names the file and the reason, on every machine.
    const QString nowhere = dir.filePath(QStringLiteral("нет/урок.zaryanka"));
    QVERIFY(!t.app->projectFiles().saveTo(nowhere));
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(
        t.dialogs.messages.front().text,
        std::string("Не удалось сохранить проект «урок.zaryanka»: нет такого файла или папки"));
    QVERIFY(t.dialogs.messages.front().kind == MessageKind::Error);
    QVERIFY(t.app->projectFiles().hasUnsavedChanges());
    QVERIFY(t.app->projectFiles().path().isEmpty());
    t.dialogs.clear();
    // A folder the program may not write to keeps the older project. Root writes into any
    // folder whatever its rights say: for root the folder is a read-only mount of itself.
    std::string reason = "нет прав на запись в папку";
    std::optional<Mount> readOnly;
    if (::geteuid() == 0) {
        readOnly.emplace(folder, nullptr, qPrintable(folder), MS_BIND, nullptr);
        if (!readOnly->mounted()) QSKIP(readOnly->whyNot().c_str());
        QVERIFY(readOnly->remountReadOnly());
        reason = "диск доступен только для чтения";
    } else {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    const bool saved = t.app->projectFiles().saveTo(path);
    readOnly.reset();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(t.dialogs.messages.front().text,
             "Не удалось сохранить проект «старый.zaryanka»: " + reason);
    QCOMPARE(bytesOf(path), older);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("старый.zaryanka")});
    QVERIFY(t.app->projectFiles().hasUnsavedChanges());
}

// The disk fills while the student works: the save that cannot write every byte says so and
// leaves the project saved before byte for byte, through the code "Сохранить" runs.
void ProjectFilesTest::savingOntoAFullDiskFailsAndKeepsTheOlderFileByteForByte() {
    QTemporaryDir dir;
    const QString disk = dir.filePath(QStringLiteral("флешка"));
    QVERIFY(QDir().mkpath(disk));
    Mount small(disk, "tmpfs", "tmpfs", 0, "size=256k");
    if (!small.mounted()) QSKIP(small.whyNot().c_str());
    const QString path = disk + QStringLiteral("/урок.zaryanka");
    TestApp t;
    loadExample(t);
    QVERIFY(t.app->projectFiles().saveTo(path));
    const std::string older = bytesOf(path);
    QVERIFY(older.size() > 1000);
    fillDisk(disk);
    setSlider(t, 60);
    t.windows().Form3->Edit1->setText(QStringLiteral("3"));
    QTest::mouseClick(t.windows().Form1->SaveButton, Qt::LeftButton);
    QVERIFY2(t.dialogs.fileDialogs.empty(), "the project has its file: no dialog");
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QVERIFY(t.dialogs.messages.front().kind == MessageKind::Error);
    QCOMPARE(t.dialogs.messages.front().text,
             std::string("Не удалось сохранить проект «урок.zaryanka»: на диске нет места"));
    QVERIFY(bytesOf(path) == older);
    QCOMPARE(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             2);  // the project and the filler: no temporary file left
    QVERIFY(t.app->projectFiles().hasUnsavedChanges());
}

// Two copies of the program on one file: the one saving second is asked before it overwrites
// what the other saved; "Нет" keeps the other's file, "Да" overwrites it.
void ProjectFilesTest::savingOverAFileChangedByAnotherProgramAsksFirst() {
    const std::string changedQuestion = "Файл изменён другой программой. Перезаписать?";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("общий.zaryanka"));
    TestApp t;
    loadExample(t);
    QVERIFY(t.app->projectFiles().saveTo(path));
    // Saved again with nothing changed on disk: no question.
    t.windows().Form3->Edit1->setText(QStringLiteral("3"));
    QVERIFY(t.app->projectFiles().save());
    QVERIFY(t.dialogs.questions.empty());
    const std::string mine = bytesOf(path);

    // The other copy replaces the file (as a save does), then writes into it in place with as
    // many bytes (as an editor may): each is noticed.
    const std::string theirs = edited(mine, "\"houseConstLoad\": 3.0", "\"houseConstLoad\": 4.0");
    QCOMPARE(theirs.size(), mine.size());
    struct Change {
        const char* how;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"replaced",
         [&] {
             writeText(dir, QStringLiteral("чужой.tmp"), theirs);
             QVERIFY(QFile::remove(path));
             QVERIFY(QFile::rename(dir.filePath(QStringLiteral("чужой.tmp")), path));
         }},
        {"written in place", [&] { writeText(dir, QStringLiteral("общий.zaryanka"), theirs); }},
    };
    int entry = 5;
    for (const Change& c : changes) {
        // Written in place within the same tick of the clock as the save: the nanoseconds and
        // the size are all that can tell, and they must.
        c.make();
        const QString typed = QString::number(entry++);
        t.windows().Form3->Edit1->setText(typed);
        t.dialogs.questions.clear();
        t.dialogs.answer = Answer::No;
        QVERIFY2(!t.app->projectFiles().save(), c.how);
        QCOMPARE(t.dialogs.questions, std::vector<std::string>{changedQuestion});
        QVERIFY2(t.dialogs.messages.empty(), c.how);
        QVERIFY2(bytesOf(path) == theirs, c.how);
        QVERIFY2(t.app->projectFiles().hasUnsavedChanges(), c.how);
        // Asked again on the next try, and "Да" overwrites.
        t.dialogs.answer = Answer::Yes;
        QVERIFY2(t.app->projectFiles().save(), c.how);
        QCOMPARE(t.dialogs.questions.size(), std::size_t{2});
        QVERIFY2(bytesOf(path).find("\"houseConstLoad\": " + typed.toStdString() + ".0") !=
                     std::string::npos,
                 c.how);
        QVERIFY2(!t.app->projectFiles().hasUnsavedChanges(), c.how);
    }
    // A file opened here and changed since is noticed as well; one deleted since holds
    // nothing to lose, and is saved without a question.
    TestApp other;
    QVERIFY(other.app->projectFiles().openFile(path));
    writeText(dir, QStringLiteral("общий.zaryanka"), theirs);
    other.dialogs.answer = Answer::No;
    QVERIFY(!other.app->projectFiles().save());
    QCOMPARE(other.dialogs.questions, std::vector<std::string>{changedQuestion});
    other.dialogs.questions.clear();
    QVERIFY(QFile::remove(path));
    QVERIFY(other.app->projectFiles().save());
    QVERIFY(other.dialogs.questions.empty());
}

// A project copied from a machine with another code page has a name that is not valid UTF-8
// (here "Про" in cp1251): "Открыть" opens it and "Сохранить" saves it under its own name.
void ProjectFilesTest::aNameInAnotherCodePageOpensAndSavesFromTheDialog() {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string name = folder + "/\xcf\xf0\xee.zaryanka";
    {
        TestApp a;
        loadExample(a);
        setSlider(a, 60);
        QVERIFY(a.app->projectFiles().saveTo(dir.filePath(QStringLiteral("урок.zaryanka"))));
    }
    QVERIFY(::rename((folder + "/урок.zaryanka").c_str(), name.c_str()) == 0);
    TestApp t;
    t.dialogs.chosenFile = name;
    QTest::mouseClick(t.windows().Form1->OpenButton, Qt::LeftButton);
    QVERIFY2(t.dialogs.messages.empty(),
             t.dialogs.messages.empty() ? "" : t.dialogs.messages.front().text.c_str());
    QCOMPARE(t.windows().Form1->TrackBar1->value(), 60);
    QCOMPARE(t.windows().Form1->label("Label8")->text(), QStringLiteral("185,06 кВт"));
    t.windows().Form3->Edit1->setText(QStringLiteral("3"));
    QTest::mouseClick(t.windows().Form1->SaveButton, Qt::LeftButton);
    QVERIFY(t.dialogs.messages.empty());
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{1});
    std::string text;
    {
        std::ifstream in(name);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Qt lists no name it cannot decode, so the folder is emptied by hand.
    QVERIFY(::unlink(name.c_str()) == 0);
    QVERIFY2(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             "the save left another file beside the project");
    QVERIFY(text.find("\"houseConstLoad\": 3.0") != std::string::npos);
}

void ProjectFilesTest::closingAfterAChangeAsksToSaveWithThreeAnswers() {
    QTemporaryDir dir;
    auto close = [](TestApp& t) {
        QCloseEvent event;
        QApplication::sendEvent(t.windows().Form1, &event);
        return event.isAccepted();
    };
    {
        TestApp t;
        t.dialogs.answer = Answer::Cancel;
        QVERIFY2(close(t), "nothing changed: the schematic closes at once");
        QVERIFY(t.dialogs.questions.empty());
    }
    {
        TestApp t;
        t.windows().Form3->Edit1->setText(QStringLiteral("3"));
        t.dialogs.answer = Answer::Cancel;
        QVERIFY2(!close(t), "Отмена keeps the program running");
        QCOMPARE(t.dialogs.questions, std::vector<std::string>{"Сохранить изменения в проекте?"});
        t.dialogs.answer = Answer::No;
        QVERIFY2(close(t), "Нет ends it without saving");
        QVERIFY(t.dialogs.fileDialogs.empty());
    }
    {
        TestApp t;
        loadExample(t);
        t.dialogs.answer = Answer::Yes;
        // A name typed without the extension gets it.
        t.dialogs.chosenFile = dir.filePath(QStringLiteral("урок")).toStdString();
        QVERIFY2(close(t), "Да saves, then ends");
        QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{1});
        QVERIFY(t.dialogs.fileDialogs.front().first == FileDialogKind::Save);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("урок.zaryanka"))));
        // Saved: closing again asks nothing.
        t.dialogs.questions.clear();
        QVERIFY(close(t));
        QVERIFY(t.dialogs.questions.empty());
    }
    {
        TestApp t;
        loadExample(t);
        t.dialogs.answer = Answer::Yes;
        t.dialogs.chosenFile.clear();  // the file dialog cancelled: nothing saved, still running
        QVERIFY(!close(t));
    }
}

void ProjectFilesTest::checkReportsWhatTheWindowsShow() {
    TestApp t;
    loadExample(t);
    const project_file::Project project = captureProject(*t.app);
    const check::Report report = check::checkProject(project, {0, 6, 12}, ',');
    QVERIFY2(!report.meetsAllRules, "the example's fuse sets end «Авар.»");
    WindowSet& w = t.windows();
    QCOMPARE(report.turbine1.find("150 кВт") != std::string::npos, true);
    QCOMPARE(report.diesel.find("200 кВт") != std::string::npos, true);
    QCOMPARE(report.circuits.size(), std::size_t{6});
    std::size_t i = 0;
    for (int line = 1; line <= 3; ++line) {
        auto& lw = static_cast<LineWindow&>(*t.app->window(wiring::lineWindow(line)));
        for (CircuitKind k : {CircuitKind::Const, CircuitKind::Var}) {
            const check::CircuitReport& c = report.circuits[i++];
            const LineWindow::CircuitControls& controls = lw.controls(k);
            QCOMPARE(QString::fromStdString(c.designCurrent), controls.designCurrent->text());
            QCOMPARE(QString::fromStdString(c.permissibleCurrent), controls.permissible->text());
            QCOMPARE(QString::fromStdString(c.voltageLoss), controls.loss->text());
            QCOMPARE(QString::fromStdString(c.currentVerdict), controls.currentVerdict->text());
            QCOMPARE(QString::fromStdString(c.lossVerdict), controls.lossVerdict->text());
            QCOMPARE(QString::fromStdString(c.status), controls.status->text());
        }
    }
    QCOMPARE(report.fuses.size(), std::size_t{6});
    for (std::size_t f = 0; f < report.fuses.size(); ++f) {
        auto& fw = static_cast<FuseWindow&>(*t.app->window(project_file::kFuseWindows[f]));
        for (std::size_t v = 0; v < 4; ++v) {
            QCOMPARE(QString::fromStdString(report.fuses[f].verdicts[v]), fw.verdicts[v]->text());
        }
        QCOMPARE(QString::fromStdString(report.fuses[f].type).trimmed(),
                 fw.ComboBox1->currentText().trimmed());
    }
    QCOMPARE(report.winds.size(), std::size_t{3});
    const int positions[] = {0, 60, 120};
    for (std::size_t k = 0; k < 3; ++k) {
        setSlider(t, positions[k]);
        const check::WindReport& r = report.winds[k];
        QCOMPARE(QString::fromStdString(r.dieselLoad), w.Form1->label("Label8")->text());
        QCOMPARE(QString::fromStdString(r.chargingPower), w.Form11->Label7->text());
        for (std::size_t g = 0; g < wiring::groups().size(); ++g) {
            const FeedMode mode = wiring::circuit(t.state(), wiring::groups()[g].group).curveColour;
            const char* want = mode == FeedMode::Diesel          ? "ДЭГ"
                               : mode == FeedMode::WindConverted ? "ВЭУ через В-И"
                               : mode == FeedMode::WindDirect    ? "ВЭУ"
                                                                 : "не питается";
            QCOMPARE(QString::fromStdString(r.groups[g].source), QString::fromUtf8(want));
        }
    }
}

// An empty cos φ or length box, or a wire list left blank, leaves the circuit "не выбрана" in
// the line window when the file is opened; the check must not take the reset's cos φ of 1 or
// any other value the file does not hold.
void ProjectFilesTest::checkOfACircuitNotAssembledReadsAsItsLineWindow() {
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("пример.zaryanka"));
    {
        TestApp a;
        loadExample(a);
        QVERIFY(a.app->projectFiles().saveTo(path));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    nlohmann::json example = nlohmann::json::parse(file.readAll().toStdString());
    // Opened from "Обнуление", where a blank list leaves no wire.
    example["exampleLoaded"] = false;
    const struct {
        const char* key;
        nlohmann::json value;
    } rows[] = {{"cosPhi", nullptr}, {"length", nullptr}, {"neutralWire", 7}, {"phaseWire", 7}};
    for (const auto& r : rows) {
        nlohmann::json project = example;
        project["lines"][0]["const"][r.key] = r.value;
        project["lines"][0]["const"]["autoSelect"] = false;
        const std::string text = project.dump();
        TestApp t;
        QVERIFY(t.app->projectFiles().openFile(writeText(dir, QStringLiteral("p.zaryanka"), text)));
        auto& window = static_cast<LineWindow&>(*t.app->window(wiring::lineWindow(1)));
        const project_file::ReadResult read = project_file::read(text);
        QVERIFY2(read.project.has_value(), read.problem.c_str());
        const check::Report report = check::checkProject(*read.project, {6}, ',');
        const QString shown = window.controls(CircuitKind::Const).status->text();
        QVERIFY2(shown == QStringLiteral("не выбрана"), qPrintable(r.key + (": " + shown)));
        QVERIFY2(QString::fromStdString(report.circuits[0].status) == shown,
                 qPrintable(QString::fromUtf8(r.key) + QStringLiteral(": the check says ") +
                            QString::fromStdString(report.circuits[0].status)));
        QVERIFY2(!report.meetsAllRules, r.key);
    }
}

void ProjectFilesTest::openAndSaveButtonsOverlapNoControlOfThePlan() {
    TestApp t;
    TForm1& plan = *t.windows().Form1;
    QCOMPARE(plan.OpenButton->text(), QStringLiteral("Открыть"));
    QCOMPARE(plan.SaveButton->text(), QStringLiteral("Сохранить"));
    for (QPushButton* mine : {plan.OpenButton, plan.SaveButton}) {
        for (QWidget* other : plan.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == mine || !other->isVisibleTo(&plan)) continue;
            QVERIFY2(!mine->geometry().intersects(other->geometry()),
                     qPrintable(mine->text() + QStringLiteral(" overlaps ") + other->objectName()));
        }
        // The caption fits the button.
        QVERIFY2(mine->fontMetrics().horizontalAdvance(mine->text()) + 6 <= mine->width(),
                 qPrintable(mine->text()));
    }
    if (qEnvironmentVariableIsSet("ZARYANKA_SCREENSHOTS")) {
        plan.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        plan.grab().save(QStringLiteral("/tmp/zaryanka_schematic_buttons.png"));
    }
}

void ProjectFilesTest::shortcutsSaveSaveUnderAnotherNameAndOpen() {
    QTemporaryDir dir;
    TestApp t;
    TForm1& plan = *t.windows().Form1;
    plan.show();
    plan.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&plan));
    loadExample(t);
    const QString first = dir.filePath(QStringLiteral("первый.zaryanka"));
    const QString second = dir.filePath(QStringLiteral("второй.zaryanka"));
    // Ctrl+S with no file yet asks for a name.
    t.dialogs.chosenFile = first.toStdString();
    QTest::keyClick(&plan, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{1});
    QVERIFY(QFile::exists(first));
    QCOMPARE(t.app->projectFiles().path(), first);
    // Then Ctrl+S saves there without asking; Ctrl+Shift+S asks for another name.
    t.windows().Form3->Edit1->setText(QStringLiteral("3"));
    QTest::keyClick(&plan, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{1});
    QVERIFY(!t.app->projectFiles().hasUnsavedChanges());
    t.dialogs.chosenFile = second.toStdString();
    QTest::keyClick(&plan, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{2});
    QVERIFY(QFile::exists(second));
    // Ctrl+O over an unchanged project opens at once; the file dialog starts at the file.
    t.dialogs.chosenFile = first.toStdString();
    QTest::keyClick(&plan, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{3});
    QVERIFY(t.dialogs.fileDialogs.back().first == FileDialogKind::Open);
    QCOMPARE(QString::fromStdString(t.dialogs.fileDialogs.back().second), second);
    QVERIFY(t.dialogs.questions.empty());
    QCOMPARE(t.windows().Form3->Edit1->text(), QStringLiteral("3"));
    QCOMPARE(t.app->projectFiles().path(), first);
    // Over a changed project Ctrl+O asks first; "Отмена" opens nothing.
    t.windows().Form3->Edit1->setText(QStringLiteral("4"));
    t.dialogs.answer = Answer::Cancel;
    QTest::keyClick(&plan, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(t.dialogs.questions.size(), std::size_t{1});
    QCOMPARE(t.dialogs.fileDialogs.size(), std::size_t{3});
    QCOMPARE(t.windows().Form3->Edit1->text(), QStringLiteral("4"));
}

void ProjectFilesTest::projectSavedUnderADecimalCommaOpensUnderADecimalPoint() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("урок.zaryanka"));
    TestApp comma(',');
    loadExample(comma);
    setSlider(comma, 60);
    QVERIFY(comma.app->projectFiles().saveTo(path));
    TestApp point('.');
    QVERIFY(point.app->projectFiles().openFile(path));
    QVERIFY(point.dialogs.messages.empty());
    QCOMPARE(point.windows().Form4->ratedPowerBox(LoadGroup::Const, 0)->text(),
             QStringLiteral("1.01"));
    QCOMPARE(point.windows().Form1->label("Label8")->text(), QStringLiteral("185.06 кВт"));
    const ProjectState& a = comma.state();
    const ProjectState& b = point.state();
    QCOMPARE(b.Unit4State.constLoad, a.Unit4State.constLoad);
    QCOMPARE(b.Unit5State.varLoad, a.Unit5State.varLoad);
    QCOMPARE(b.Unit12State.powerCoefficient, a.Unit12State.powerCoefficient);
    QCOMPARE(b.art1per1State.chargingPower, a.art1per1State.chargingPower);
    QCOMPARE(b.art1per1State.dieselReserve, a.art1per1State.dieselReserve);
    for (const wiring::GroupWiring& g : wiring::groups()) {
        QCOMPARE(wiring::circuit(b, g.group).designCurrent,
                 wiring::circuit(a, g.group).designCurrent);
        QCOMPARE(wiring::circuit(b, g.group).cosPhi, wiring::circuit(a, g.group).cosPhi);
    }
}

QTEST_MAIN(ProjectFilesTest)
#include "project_files_test.moc"
