// The keyboard and the screen reader: every control of every window has a name a screen reader
// speaks, no two of one window the same; Tab walks each window in its reading order with the
// closing button last; and what a click does on the plan's captions and on the cells, Enter or
// Space does.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>

#include <string>
#include <vector>

#include "analysis/analysis_window.h"
#include "app/application.h"
#include "app/calculation_window.h"
#include "app/task_window.h"
#include "common/form_window.h"
#include "plant/schematic/schematic_plan.h"
#include "plant/switchgear/cell_rules.h"
#include "schematic/schematic_window.h"
#include "support/test_app.h"
#include "switchgear/cell_controls_widget.h"
#include "switchgear/dual_cell_window.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlOfEveryWindowHasASpokenName();
    void noTwoControlsOfAWindowShareAName();
    void theNamesSayWhatEachControlIs();
    void tabWalksEachWindowAsItReads();
    void theFirstFocusIsWhereItAlwaysWas();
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

void KeyboardTest::noTwoControlsOfAWindowShareAName() {
    TestApp t;
    for (FormWindow* window : everyWindow(t.windows())) {
        std::map<QString, QString> taken;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // A list box's popup list is a window of its own, spoken as the box.
            if ((w->focusPolicy() & Qt::TabFocus) == 0 || w->focusProxy() != nullptr ||
                w->window() != window || qobject_cast<QComboBox*>(w->parentWidget())) {
                continue;
            }
            const QString name = spokenName(w);
            const auto [at, fresh] = taken.emplace(name, w->objectName());
            QVERIFY2(fresh, qPrintable(window->objectName() + ": " + at->second + " and " +
                                       w->objectName() + " are both «" + name + "»"));
        }
    }
}

void KeyboardTest::theNamesSayWhatEachControlIs() {
    // The names that a guess from the nearest caption got wrong: a table's boxes (the one
    // heading label over all columns), two boxes under one caption, a check box captioned on
    // its right, a caption that a readout or a description stood nearer to than its own.
    struct Case {
        const char* window;
        const char* control;
        const char* name;
    };
    const Case cases[] = {
        {"TForm4", "Edit4", "1) Токарный станок, Pном"},
        {"TForm4", "Edit7", "1) Токарный станок, кол."},
        {"TForm4", "Edit34", "1) Обогреватели цеха, кол."},
        {"TForm5", "Edit8", "2) Циркулярная пила, кол."},
        {"TForm3", "Edit3", "Количество домов (f=const)"},
        {"TForm3", "Edit6", "Количество домов (f=var)"},
        {"TForm12", "Edit7", "Скорость ветра min, м/с"},
        {"TForm13", "CheckBox2", "ВЭУ 2 аналогична ВЭУ1"},
        {"TPr10", "CheckBox1", "Автоматический подбор предохранителя"},
        {"TPr4i5", "Edit1", "Введите ном. ток предохранителя, А"},
        {"TLn1", "ComboBox2", "Выберите сечение провода (f=var)"},
        {"TLn3", "Edit1", "Введите длину линии, м (f=const)"},
        {"TAnalysis", "EditMeanSpeed", "Средняя скорость ветра, м/сек"},
        {"TAnalysis", "TableView1", "Таблица"},
        {"TForm1", "Label16", "Животноводчес. комплекс"},
        {"TForm4", "Label31", "Цех, Ячейка №5"},
    };
    TestApp t;
    std::map<QString, FormWindow*> byClass;
    for (FormWindow* window : everyWindow(t.windows())) byClass[window->objectName()] = window;
    for (const Case& c : cases) {
        FormWindow* window = byClass[QString::fromLatin1(c.window)];
        QVERIFY2(window != nullptr, c.window);
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.control));
        QVERIFY2(control != nullptr, c.control);
        QCOMPARE(spokenName(control), QString::fromUtf8(c.name));
    }
}

namespace {
// The controls Tab goes to, one press after another from the window's first focus, until it
// comes round again.
QStringList tabWalk(FormWindow* window) {
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    QWidget* start = window->focusWidget();
    QStringList walk;
    if (start == nullptr) return walk;
    QWidget* at = start;
    for (int guard = 0; guard < 500; ++guard) {
        QTest::keyClick(at, Qt::Key_Tab);
        at = window->focusWidget();
        if (at == nullptr || at == start) break;
        walk << (at->objectName().isEmpty() ? spokenName(at) : at->objectName());
    }
    walk << start->objectName();
    window->close();
    return walk;
}
}  // namespace

void KeyboardTest::tabWalksEachWindowAsItReads() {
    TestApp t;
    WindowSet& s = t.windows();
    // From the first focus round to it again. A cell: its mode, then each side's switch
    // handle and starter; a line: each circuit in one piece, its list of wires before its
    // list of neutral wires; a table row by row; the entries before the strip of cells beside
    // them; the closing button last.
    struct Case {
        FormWindow* window;
        QStringList walk;
    };
    const QString up = QStringLiteral("Левая рукоятка рубильника: вверх, включить");
    const QString down = QStringLiteral("Левая рукоятка рубильника: вниз, отключить");
    const QString rightUp = QStringLiteral("Правая рукоятка рубильника: вверх, включить");
    const QString rightDown = QStringLiteral("Правая рукоятка рубильника: вниз, отключить");
    const Case cases[] = {
        {s.byReference("jch4"),
         {"Shape7", "Shape8", up, down, "Shape3", "Shape4", rightUp, rightDown, "Shape5", "Shape6",
          "Button7"}},
        {s.byReference("jch1"),
         {"Shape7", "Shape8", QStringLiteral("Рукоятка рубильника: вверх, включить"),
          QStringLiteral("Рукоятка рубильника: вниз, отключить"), "Shape3", "Shape4", "Button7"}},
        {s.byReference("Ln1"),
         {"Edit3", "CheckBox1", "ComboBox1", "ComboBox3", "Edit2", "Edit4", "CheckBox2",
          "ComboBox2", "ComboBox4", "Button1", "Edit1"}},
        {s.byReference("Form3"),
         {"Edit3", "Edit7", "Edit5", "Edit6", "Edit8", "Label14", "Label24", "Label25", "Label27",
          "Label28", "Label26", "Label29", "Label18", "Label15", "Label16", "Label17", "Button1",
          "Edit1"}},
        {s.byReference("Form16"), {"Button2", "Button1"}},
    };
    for (const Case& c : cases) {
        QCOMPARE(tabWalk(c.window), c.walk);
    }
    // A consumers' table: each row's Pном, then its кол., then the next row.
    QStringList workshop = tabWalk(s.byReference("Form4"));
    workshop.prepend(workshop.takeLast());  // from the first focus on
    QCOMPARE(workshop.mid(0, 6),
             QStringList({"Edit4", "Edit7", "Edit5", "Edit8", "Edit6", "Edit9"}));
    // Every window: round the Tab cycle, the closing buttons stand together, after every other
    // control Tab reaches.
    for (FormWindow* window : everyWindow(s)) {
        if (window->description().frame == FrameKind::NeverShown) continue;
        const QStringList walk = tabWalk(window);
        const auto closes = [&](qsizetype i) {
            const auto* button = window->findChild<QAbstractButton*>(walk[i % walk.size()]);
            return button != nullptr && (button->text() == QStringLiteral("Закрыть") ||
                                         button->text() == QStringLiteral("OK"));
        };
        qsizetype closers = 0;
        qsizetype after = -1;  // the first control after the last closer
        for (qsizetype i = 0; i < walk.size(); ++i) {
            if (!closes(i)) continue;
            ++closers;
            if (!closes(i + 1)) after = (i + 1) % walk.size();
        }
        if (closers == 0 || closers == walk.size()) continue;
        for (qsizetype i = 0; i < walk.size() - closers; ++i) {
            QVERIFY2(!closes(after + i), qPrintable(window->objectName() + ": " + walk.join(' ')));
        }
    }
    const QStringList plan = tabWalk(s.byReference("Form1"));
    for (const schematic::NavigationSpec& n : schematic::navigation()) {
        const QString name = QString::fromUtf8(n.label.name.data(), n.label.name.size());
        QVERIFY2(plan.contains(name), qPrintable(name));
    }
}

void KeyboardTest::theFirstFocusIsWhereItAlwaysWas() {
    TestApp t;
    WindowSet& s = t.windows();
    // The window opens with the focus on the control it was built with first, whatever the
    // reading order puts first: the wind slider of the schematic takes the arrow keys at once,
    // and every window's first picture stays as it was.
    const std::pair<FormWindow*, const char*> cases[] = {
        {s.byReference("Form1"), "TrackBar1"},
        {s.byReference("Form3"), "Edit1"},
        {s.byReference("Form4"), "Edit4"},
        {s.byReference("jch4"), "Button7"},
        {s.byReference("Ln1"), "Edit1"},
        {s.byReference("Form12"), "ComboBox1"},
        {s.byReference("Form16"), "Button1"},
        {s.byReference("Form15"), "TrackBar1"},
        // Its first button in the reading order stands left of the one it opens with.
        {s.Analysis, "ButtonSaveTable"},
    };
    for (const auto& [window, name] : cases) {
        window->show();
        QVERIFY(window->focusWidget() != nullptr);
        QCOMPARE(window->focusWidget()->objectName(), QString::fromLatin1(name));
        window->close();
    }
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
