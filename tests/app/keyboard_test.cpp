// The keyboard and the screen reader: every control of every window has a name a screen reader
// speaks, and what a click does on the plan's captions and on the cells, Enter or Space does.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>
#include <vector>

#include "app/analysis_window.h"
#include "app/application.h"
#include "app/calculation_window.h"
#include "app/schematic_window.h"
#include "app/task_window.h"
#include "common/form_window.h"
#include "plant/schematic/schematic_plan.h"
#include "plant/switchgear/cell_rules.h"
#include "support/test_app.h"
#include "switchgear/cell_controls_widget.h"
#include "switchgear/dual_cell_window.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlOfEveryWindowHasASpokenName();
    void anEmptyReadoutSpeaksItsTextOnceItHasOne();
    void enterAndSpaceOnAPlanCaptionOpenWhatAClickOpens();
    void theFirstFocusStaysOffTheCaptions();
    void keysOnACellDoWhatTheMouseDoes();
};

namespace {
QString spokenName(QWidget* w) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

bool isControl(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || (w->focusPolicy() & Qt::TabFocus) != 0;
}

std::vector<FormWindow*> everyWindow(WindowSet& windows) {
    std::vector<FormWindow*> all = windows.all();
    all.push_back(windows.Analysis);
    all.push_back(windows.Task);
    all.push_back(windows.Calculation);
    return all;
}
}  // namespace

void KeyboardTest::everyControlOfEveryWindowHasASpokenName() {
    TestApp t;
    int controls = 0;
    for (FormWindow* window : everyWindow(t.windows())) {
        QVERIFY(window != nullptr);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!isControl(w) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
            ++controls;
            QVERIFY2(!spokenName(w).trimmed().isEmpty(),
                     qPrintable(window->objectName() + "." + w->objectName() + " (" +
                                w->metaObject()->className() + ") has no spoken name"));
        }
    }
    QVERIFY(controls > 0);
}

void KeyboardTest::anEmptyReadoutSpeaksItsTextOnceItHasOne() {
    TestApp t;
    // A readout empty when the window was built speaks what kind of thing it is, and then what
    // it shows: the name given for the empty label must not stick.
    QLabel* empty = nullptr;
    for (FormWindow* window : everyWindow(t.windows())) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() && label->pixmap().isNull()) {
                empty = label;
                break;
            }
        }
        if (empty != nullptr) break;
    }
    QVERIFY(empty != nullptr);
    QVERIFY(!spokenName(empty).isEmpty());
    const QString before = empty->text();
    empty->setText(QStringLiteral("12,5"));
    QCOMPARE(spokenName(empty), QStringLiteral("12,5"));
    empty->setText(QStringLiteral("<b>7</b>"));
    QCOMPARE(spokenName(empty), QStringLiteral("7"));
    empty->setText(before);
    QVERIFY(!spokenName(empty).isEmpty());
}

void KeyboardTest::enterAndSpaceOnAPlanCaptionOpenWhatAClickOpens() {
    TestApp t;
    t.app->showMainWindow();
    TForm1* w = t.windows().Form1;
    for (const schematic::NavigationSpec& n : schematic::navigation()) {
        const QString name = QString::fromUtf8(n.label.name.data(), n.label.name.size());
        QLabel* caption = w->label(n.label.name);
        QVERIFY2(caption != nullptr, qPrintable(name));
        // Tab reaches it: it is in the window's focus chain and takes Tab focus.
        QVERIFY2((caption->focusPolicy() & Qt::TabFocus) != 0, qPrintable(name));
        bool inChain = false;
        for (QWidget* c = w->nextInFocusChain(); c != w; c = c->nextInFocusChain()) {
            inChain = inChain || c == caption;
        }
        QVERIFY2(inChain, qPrintable(name));
        FormWindow* target = t.windows().byReference(n.window);
        const bool modal = n.showing == schematic::Showing::Modal;
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QVERIFY(!target->isVisible());
            caption->setFocus(Qt::TabFocusReason);
            QTest::keyClick(caption, key);
            QVERIFY2(target->isVisible(),
                     qPrintable(name + " did not open " + target->objectName() + " by a key"));
            QVERIFY2((target->windowModality() == Qt::ApplicationModal) == modal, qPrintable(name));
            target->close();
        }
        // Another key does nothing.
        caption->setFocus(Qt::TabFocusReason);
        QTest::keyClick(caption, Qt::Key_A);
        QVERIFY2(!target->isVisible(), qPrintable(name));
    }
}

void KeyboardTest::theFirstFocusStaysOffTheCaptions() {
    TestApp t;
    // The windows whose first focus went to an entry or a button keep it there: a caption
    // or a round button that took it would act on the first Enter.
    for (FormWindow* window : everyWindow(t.windows())) {
        if (window->description().frame == FrameKind::NeverShown) continue;
        window->show();
        QWidget* focus = window->focusWidget();
        if (focus != nullptr) {
            QVERIFY2(!focus->property(kNoFirstFocus).toBool(),
                     qPrintable(window->objectName() + " first focus on " + focus->objectName()));
        }
        window->close();
    }
}

namespace {
// Everything the cell window shows in its labels, and every box it raised.
struct Seen {
    std::vector<std::string> labels;
    std::vector<std::string> messages;
    bool operator==(const Seen&) const = default;
};

Seen seenIn(TestApp& t, QWidget* window) {
    Seen seen;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        seen.labels.push_back(label->objectName().toStdString() + "=" +
                              label->text().toStdString() + (label->isEnabled() ? "+" : "-"));
    }
    for (const RecordedMessage& m : t.dialogs.messages) seen.messages.push_back(m.text);
    return seen;
}

// To manual control, both knobs of both handles, back to automatic; by the keys or the mouse.
std::vector<Seen> operateCell(bool byKeys) {
    TestApp t;
    Tjch4* cell = t.windows().jch4;
    cell->show();
    std::vector<Seen> seen;
    const auto press = [&](QWidget* button) {
        if (byKeys) {
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        seen.push_back(seenIn(t, cell));
    };
    const auto knob = [&](int x, int y) {
        if (byKeys) {
            QWidget* key = cell->childAt(x, y);
            // The knob's key lies over the drawing; the mouse goes through it to the window.
            for (QWidget* w : cell->findChildren<QWidget*>()) {
                if (w->geometry().contains(x, y) && (w->focusPolicy() & Qt::TabFocus) != 0 &&
                    w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                    key = w;
                }
            }
            QVERIFY(key != nullptr && !key->accessibleName().isEmpty());
            key->setFocus(Qt::TabFocusReason);
            QTest::keyClick(key, Qt::Key_Return);
        } else {
            QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(x, y));
        }
        seen.push_back(seenIn(t, cell));
    };
    press(cell->Shape8);
    for (int side = 0; side < 2; ++side) {
        const int x = cells::kHandleX + side * cells::kSecondSideOffset;
        knob(x, cells::kLowerKnobY);
        knob(x, cells::kUpperKnobY);
    }
    press(cell->Shape7);
    return seen;
}
}  // namespace

void KeyboardTest::keysOnACellDoWhatTheMouseDoes() {
    const std::vector<Seen> byMouse = operateCell(false);
    const std::vector<Seen> byKeys = operateCell(true);
    QCOMPARE(byKeys.size(), byMouse.size());
    for (std::size_t i = 0; i < byKeys.size(); ++i) QVERIFY2(byKeys[i] == byMouse[i], "step");
    // The steps did something: the mode and the knobs changed what the window shows.
    // The steps did something: each upper knob closes its switch, and the window shows it.
    QVERIFY(byMouse[2] != byMouse[1]);
    QVERIFY(byMouse[4] != byMouse[3]);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
