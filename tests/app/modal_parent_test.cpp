// Which window a window shown while "РУ" (modal) is up belongs to: the modal window itself,
// however many windows lie between and whichever window opened it, so that on a real X server
// it takes input. The offscreen platform does not enforce modality, but it keeps the modal
// stack and the transient parents, which is what decides it there (the real-X test
// modal_chains.sh clicks through the same paths).
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <map>

#include "app/window_set.h"
#include "common/form_window.h"
#include "consumers/equipment_window.h"
#include "schematic/schematic_window.h"
#include "support/test_app.h"
#include "switchgear/distribution_window.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

namespace {

// The caption of a window with this text, clicked as the user does.
void clickCaption(QWidget* window, const char* text) {
    QLabel* found = nullptr;
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->text() == QString::fromUtf8(text) && l->isVisibleTo(window)) found = l;
    }
    QVERIFY2(found != nullptr, qPrintable(window->objectName() + ": no caption " + text));
    QTest::mouseClick(found, Qt::LeftButton);
}

QWindow* parentOf(FormWindow* w) {
    return w->windowHandle() != nullptr ? w->windowHandle()->transientParent() : nullptr;
}

// Each window's transient parent at the moment it is shown: a silent refresh shows a window
// only for a couple of milliseconds.
class ShownParents : public QObject {
public:
    explicit ShownParents(TestApp& t) {
        for (FormWindow* w : t.windows().all()) w->installEventFilter(this);
    }
    std::map<QString, QWindow*> parents;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* w = qobject_cast<FormWindow*>(watched))
                parents[w->objectName()] = parentOf(w);
        }
        return false;
    }
};

}  // namespace

class ModalParentTest : public QObject {
    Q_OBJECT
private slots:
    void windowsOpenedUnderTheDistributionDeviceBelongToIt_data();
    void windowsOpenedUnderTheDistributionDeviceBelongToIt();
    void withoutAModalWindowAWindowBelongsToNone();
    void windowsRefreshedSilentlyUnderTheDistributionDeviceShowNothing();
};

void ModalParentTest::windowsOpenedUnderTheDistributionDeviceBelongToIt_data() {
    QTest::addColumn<QStringList>("captions");  // clicked one after the other, from "РУ" on
    QTest::addColumn<QStringList>("windows");   // the window each click opens
    QTest::newRow("Теплица, (Ячейка №5)")
        << QStringList{"Теплица", "(Ячейка №5)"} << QStringList{"Form6", "jch5"};
    QTest::newRow("Промышленный сектор, Цех")
        << QStringList{"Промышленный сектор", "Цех"} << QStringList{"Form2", "Form4"};
    QTest::newRow("ДЭГ, (Ячейка №3)")
        << QStringList{"ДЭГ", "(Ячейка №3)"} << QStringList{"Form14", "jch3"};
    QTest::newRow("ВЭУ 1, (Ячейка №1)")
        << QStringList{"ВЭУ 1", "(Ячейка №1)"} << QStringList{"Form12", "jch1"};
    QTest::newRow("Линия 1") << QStringList{"Линия 1"} << QStringList{"Ln1"};
    QTest::newRow("ПП4") << QStringList{"ПП4"} << QStringList{"Pr4i5"};
}

void ModalParentTest::windowsOpenedUnderTheDistributionDeviceBelongToIt() {
    QFETCH(QStringList, captions);
    QFETCH(QStringList, windows);
    TestApp t;
    TForm15* ru = t.windows().Form15;
    ru->showModal();
    QCOMPARE(QApplication::activeModalWidget(), ru);
    QWidget* from = ru;
    for (int i = 0; i < captions.size(); ++i) {
        clickCaption(from, captions[i].toUtf8().constData());
        FormWindow* opened = t.app->window(windows[i].toStdString());
        QVERIFY2(opened->isVisible(), qPrintable(windows[i] + " is not shown"));
        QVERIFY2(parentOf(opened) == ru->windowHandle(),
                 qPrintable(windows[i] + " is not a transient child of РУ"));
        from = opened;
    }
}

void ModalParentTest::withoutAModalWindowAWindowBelongsToNone() {
    TestApp t;
    TForm15* ru = t.windows().Form15;
    ru->showModal();
    clickCaption(ru, "Теплица");
    ru->close();
    // Opened again with no modal window up, the greenhouse window is nobody's child.
    FormWindow* greenhouse = t.app->window("Form6");
    greenhouse->close();
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    t.app->showMainWindow();
    clickCaption(t.windows().Form1, "Теплич. ");
    QVERIFY(greenhouse->isVisible());
    QVERIFY(parentOf(greenhouse) == nullptr);
}

// A silent refresh works its line or fuse set out without showing the window, so nothing comes
// up beside "РУ" and "РУ" stays the modal window.
void ModalParentTest::windowsRefreshedSilentlyUnderTheDistributionDeviceShowNothing() {
    TestApp t;
    QTest::mouseClick(t.windows().Form1->Button4, Qt::LeftButton);  // the example
    ShownParents shown(t);
    TForm15* ru = t.windows().Form15;
    ru->showModal();
    // The way a student gets there: the greenhouse opened from "РУ", a load changed, the
    // window closed; line 1 refreshes silently, and its changed design current the fuse set.
    clickCaption(ru, "Теплица");
    auto* greenhouse = static_cast<EquipmentWindow*>(t.app->window("Form6"));
    greenhouse->ratedPowerBox(LoadGroup::Const, 0)->setText(QStringLiteral("40"));
    greenhouse->close();
    QCOMPARE(t.state().liniay1State.windowState, WindowState::ClosedPendingRecalc);
    QCOMPARE(t.state().Pred4i5State.windowState, WindowState::ClosedPendingRecalc);
    for (const char* reference :
         {"Ln1", "Ln2", "Ln3", "Pr4i5", "Pr6i7", "Pr8i9", "Pr10", "Pr18i19", "Pr20i21"}) {
        t.app->refreshSilently(reference);
    }
    QTest::qWait(20);
    shown.parents.erase(QStringLiteral("TForm15"));
    shown.parents.erase(QStringLiteral("TForm6"));
    QVERIFY2(shown.parents.empty(),
             qPrintable(QStringLiteral("shown: ") + shown.parents.begin()->first));
    QCOMPARE(QApplication::activeModalWidget(), ru);
}

QTEST_MAIN(ModalParentTest)
#include "modal_parent_test.moc"
