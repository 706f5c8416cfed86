// The consumer windows as the student and the example project drive them: boxes typed into,
// error boxes, the input switches, the strip captions, the hub, and what a close refreshes.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "common/picture_widget.h"
#include "consumers/charging_window.h"
#include "consumers/equipment_window.h"
#include "consumers/farm_window.h"
#include "consumers/industrial_window.h"
#include "consumers/residential_window.h"
#include "protection/line_window.h"
#include "support/recording_dialogs.h"
#include "support/test_app.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

namespace {

// Compared whole with the recorded message, so spaces and brackets count. The equipment windows
// show this text, while the farm windows have their own below.
const char* const kEquipmentMessage =
    "Неправильный ввод данных (если ошибка возникает при вводе дробного числа, попробуйте "
    "сменить раскладку клавиатуры)";
// Differs from the equipment text in more than the wording: leading spaces, a carriage return that
// splits it into two lines, and a full stop before the closing bracket. The comparison is exact,
// so none of these can be tidied here alone.
const char* const kFarmMessage =
    "    Неправильный ввод данных (если ошибка возникает при вводе\r     дробного числа, "
    "попробуйте сменить раскладку клавиатуры.)";

// Finds a named widget at any depth below the window. A missing name, or a widget of another type
// than T, ends the whole run through qFatal, so callers may use the result without a null check.
template <class T = QWidget>
T* child(QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return found;
}

// Reads a box or a caption by name, so one table of expected texts can mix both. The name must
// belong to a QLineEdit or a QLabel, as the last cast is used unchecked.
QString text(QWidget* window, const char* name) {
    QWidget* w = child(window, name);
    if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
    return qobject_cast<QLabel*>(w)->text();
}

struct Row {
    const char* ratedPower;
    const char* count;
};

// Fills an equipment list the way the example project does: by setting the boxes' texts.
void fill(EquipmentWindow* w, std::initializer_list<Row> constRows,
          std::initializer_list<Row> varRows) {
    // Row i of the list goes to row i of the group. The index moves on only after the count is
    // written, so power and count land in the same row. QLineEdit::setText emits textChanged but
    // not textEdited, so the figures follow only while the windows listen to the former.
    std::size_t i = 0;
    for (const Row& r : constRows) {
        w->ratedPowerBox(LoadGroup::Const, i)->setText(QString::fromUtf8(r.ratedPower));
        w->countBox(LoadGroup::Const, i++)->setText(QString::fromUtf8(r.count));
    }
    // The two groups number their rows separately, so f=var starts again at row 0.
    i = 0;
    for (const Row& r : varRows) {
        w->ratedPowerBox(LoadGroup::Var, i)->setText(QString::fromUtf8(r.ratedPower));
        w->countBox(LoadGroup::Var, i++)->setText(QString::fromUtf8(r.count));
    }
}

// The figures the tests below count on: f=const is 2,02 + 1,2 + 0,32 + 0,42 + 6,3 + 7,02 = 17,28,
// f=var is 10,28 + 2,06 = 12,34, together 29,62. Changing a row here means working those
// expectations out again.
void fillWorkshop(TestApp& t) {
    fill(t.windows().Form4,
         {{"1,01", "2"}, {"0,6", "2"}, {"0,32", "1"}, {"0,42", "1"}, {"6,3", "1"}, {"3,51", "2"}},
         {{"2,57", "4"}, {"2,06", "1"}});
}

// Gives f=const 2,76 + 1,26 + 3 + 8,2 + 8,83 = 24,05 and f=var 7,74 + 1,55 = 9,29, together 33,34,
// which the hub test expects.
void fillGarage(TestApp& t) {
    fill(t.windows().Form5,
         {{"1,38", "2"}, {"0,63", "2"}, {"3,00", "1"}, {"8,2", "1"}, {"8,83", "1"}},
         {{"2,58", "3"}, {"1,55", "1"}});
}

// Keyboard focus needs an active window, so tests that check hasFocus call this first. QVERIFY
// returns from this helper alone: if the window does not become active the test is marked failed,
// but its body still runs on.
void showAndActivate(QWidget* w) {
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

}  // namespace

// Qt Test calls the private slots in the order they are declared here, and a slot ending in _data
// supplies the rows for the test of the same name, which then runs once for each row. Tests build
// their own TestApp, so entries, recorded messages and open windows do not carry over from one to
// the next.
class ConsumerWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void workshopExampleShowsRowGroupAndTitleFigures();
    void titleAndStateLabelsFollowTheInputSwitchesWhenShown();
    void rejectedEntryShowsTheMessageEmptiesTheBoxAndRecomputes();
    void typedFractionsFollowTheLocaleSeparator_data();
    void typedFractionsFollowTheLocaleSeparator();
    void fractionalCountAndNegativePowerAreTaken();
    void countBoxesTakeTwoTypedCharactersAndAWrittenCountWhole();
    void aChangeRedrawsOnlyItsOwnGroup();
    void enterKeyMovesTheFocus_data();
    void enterKeyMovesTheFocus();
    void stripCaptionsOpenTheirWindows_data();
    void stripCaptionsOpenTheirWindows();
    void objectNamesAreUniqueInEveryWindow();
    void stripIsPaintedBehindTheCaptions();
    void closeRefreshesTheLineOnlyAfterARealChange_data();
    void closeRefreshesTheLineOnlyAfterARealChange();
    void residentialExampleAndMirroredCountBoxes();
    void residentialBadCountIsReportedOnceAndEmptiesBothBoxes();
    void residentialFocusEntriesForTheSchematic();
    void farmTotalsEntryLengthsAndTwoLineMessage();
    void hubCopiesThePowersWhenShown();
    void hubShownModallyOpensAUsableEquipmentWindow_data();
    void hubShownModallyOpensAUsableEquipmentWindow();
};

void ConsumerWindowsTest::workshopExampleShowsRowGroupAndTitleFigures() {
    TestApp t;
    fillWorkshop(t);
    TForm4* w = t.windows().Form4;
    // Row products, then group sums, then the title: Edit21 is 3,51 * 2 = 7,02 and Edit37 is 2,57
    // * 4 = 10,28. Edit28 and Edit39 belong to rows nobody has filled, and those show an empty
    // box, not "0".
    const struct {
        const char* box;
        const char* shows;
    } expected[] = {{"Edit10", "2,02"},      {"Edit11", "1,2"},  {"Edit12", "0,32"},
                    {"Edit19", "0,42"},      {"Edit20", "6,3"},  {"Edit21", "7,02"},
                    {"Edit37", "10,28"},     {"Edit38", "2,06"}, {"Edit28", ""},
                    {"Edit39", ""},          {"Edit2", "17,28"}, {"Edit3", "12,34"},
                    {"Label20", "29,62 кВт"}};
    for (const auto& e : expected) {
        QVERIFY2(text(w, e.box) == QString::fromUtf8(e.shows),
                 qPrintable(QStringLiteral("%1 shows \"%2\"").arg(e.box, text(w, e.box))));
    }
    // The sum is spelled out term by term because the stored value is a double. QCOMPARE compares
    // doubles with a small relative tolerance, so the last bits may differ.
    QCOMPARE(t.state().Unit4State.constLoad, 2.02 + 1.2 + 0.32 + 0.42 + 6.3 + 7.02);
    QCOMPARE(t.state().Unit4State.totalLoad, t.state().Unit4State.constLoad + 12.34);

    // Typed key by key, the same as set by the program.
    QLineEdit* power = child<QLineEdit>(w, "Edit22");
    // Typing passes through "1", "1," and "1,5", and the window recomputes on the way. The
    // unfinished "1," must be accepted, or the message count at the end of the test would not be
    // 0.
    QTest::keyClicks(power, QStringLiteral("1,5"));
    QTest::keyClicks(child<QLineEdit>(w, "Edit25"), QStringLiteral("2"));
    QCOMPARE(text(w, "Edit28"), QStringLiteral("3"));
    // The new row adds 1,5 * 2 = 3 to f=const: 17,28 + 3 = 20,28.
    QCOMPARE(text(w, "Edit2"), QStringLiteral("20,28"));
    QCOMPARE(t.dialogs.messages.size(), std::size_t{0});
}

// A hidden window does nothing for the input switches: the model's tick keeps the switched-on
// totals, and the window shows them, with its state labels and greyed boxes, when it is shown
// (before its first paint) and within a tick while it is shown.
void ConsumerWindowsTest::titleAndStateLabelsFollowTheInputSwitchesWhenShown() {
    TestApp t;
    fillWorkshop(t);
    t.windows().Form7->Edit2->setText(QStringLiteral("5"));
    t.windows().Form7->Edit3->setText(QStringLiteral("8"));
    TForm4* w = t.windows().Form4;
    TForm7* poultry = t.windows().Form7;
    QVERIFY(!w->isVisible());

    // Thrown elsewhere (the input cell, the example project) while both are hidden.
    t.state().sexjchState.constInputOn = false;
    t.state().PtijchState.varInputOn = false;
    // Switching off f=const leaves the workshop its f=var 12,34, and switching off f=var leaves
    // the poultry house its 5. QTRY_COMPARE keeps the event loop running while it waits, which
    // gives the model's tick its chance to run.
    QTRY_COMPARE(t.state().Unit4State.totalLoad, 12.34);
    QTRY_COMPARE(t.state().Unit7State.totalLoad, 5.0);
    // Read after the totals have already changed, so the old text proves that the hidden window
    // was not redrawn, not that the tick had yet to come.
    QVERIFY2(text(w, "Label38") == QStringLiteral("Включено"),
             "the hidden workshop window leaves its state label alone");
    QVERIFY2(poultry->Label20->text() == QStringLiteral("13 кВт"),
             "the hidden poultry window leaves its title alone");

    w->showNonModal();
    poultry->showNonModal();
    // Plain QCOMPARE on purpose: the figures must be right as soon as showNonModal returns. A QTRY
    // here would also pass if they came with a later tick, after a paint with stale ones.
    QCOMPARE(text(w, "Label20"), QStringLiteral("12,34 кВт"));
    QCOMPARE(text(w, "Label38"), QStringLiteral("Отключено"));
    QCOMPARE(text(w, "Label39"), QStringLiteral("Включено"));
    QVERIFY(!w->Edit2->isEnabled());
    // Switched off, the group keeps its own sum in the greyed box; it is the title and the total
    // that leave it out.
    QCOMPARE(w->Edit2->text(), QStringLiteral("17,28"));
    QCOMPARE(poultry->Label20->text(), QStringLiteral("5 кВт"));
    QVERIFY(!poultry->Edit3->isEnabled());
    QCOMPARE(text(poultry, "Label39"), QStringLiteral("Отключено"));

    t.state().sexjchState.varInputOn = false;
    // No event loop runs between the switch and the checks, so the total of 0 comes from this call
    // and not from the tick.
    w->inputCellRefresh();  // a refresh right after a switch takes the total at once
    QCOMPARE(text(w, "Label20"), QStringLiteral("0 кВт"));
    QCOMPARE(t.state().Unit4State.totalLoad, 0.0);
    QVERIFY(!w->Edit3->isEnabled());

    // Shown, it follows on the tick.
    t.state().sexjchState.constInputOn = true;
    t.state().sexjchState.varInputOn = true;
    // With both groups back the title is 17,28 + 12,34 = 29,62 again. Nothing is called by hand
    // here, so this one has to wait for the tick.
    QTRY_COMPARE(text(w, "Label20"), QStringLiteral("29,62 кВт"));
    QVERIFY(w->Edit2->isEnabled());
    QCOMPARE(text(w, "Label38"), QStringLiteral("Включено"));
}

void ConsumerWindowsTest::rejectedEntryShowsTheMessageEmptiesTheBoxAndRecomputes() {
    TestApp t;
    fillWorkshop(t);
    TForm4* w = t.windows().Form4;
    showAndActivate(w);
    QLineEdit* power = child<QLineEdit>(w, "Edit4");
    // The callback runs inside setText below, while the message is up, and notes what the model
    // holds then. Starting from -1, a value entered nowhere in this test, shows up a callback that
    // did not run.
    double whileOpen = -1;
    t.dialogs.onShow = [&](const RecordedMessage&) {
        whileOpen = t.state().Unit4State.constRows[0].ratedPower;
    };
    // Set in one piece, so the box sees "2.5" once, with a point where this run expects a comma.
    power->setText(QStringLiteral("2.5"));

    // Exactly one message: emptying the box afterwards changes its text again, and that empty text
    // must count as 0, not as a second bad entry.
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(t.dialogs.messages[0].kind, MessageKind::Error);
    QCOMPARE(t.dialogs.messages[0].text, std::string(kEquipmentMessage));
    QCOMPARE(whileOpen, 1.01);  // the balance sees the previous value while the box is open
    QCOMPARE(power->text(), QString());
    QCOMPARE(t.state().Unit4State.constRows[0].ratedPower, 0.0);
    QCOMPARE(text(w, "Edit10"), QStringLiteral("0"));
    // The first row's 2,02 drops out: 17,28 - 2,02 = 15,26 for the group and 29,62 - 2,02 = 27,6
    // for the title.
    QCOMPARE(text(w, "Edit2"), QStringLiteral("15,26"));
    QCOMPARE(text(w, "Label20"), QStringLiteral("27,6 кВт"));
    QTRY_VERIFY(power->hasFocus());
}

// The separator is the user's locale's (a comma in Russian, a point in English), read once at
// start-up; the program is handed it, so both run here whatever locale the suite runs in.
void ConsumerWindowsTest::typedFractionsFollowTheLocaleSeparator_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("product");
    // The same number written with the other row's separator, so what one locale takes the other
    // has to refuse.
    QTest::addColumn<QString>("rejected");
    QTest::newRow("Russian, comma") << ',' << "1,5"
                                    << "4,5"
                                    << "1.5";
    QTest::newRow("English, point") << '.' << "1.5"
                                    << "4.5"
                                    << "1,5";
}

void ConsumerWindowsTest::typedFractionsFollowTheLocaleSeparator() {
    QFETCH(char, separator);
    QFETCH(QString, taken);
    QFETCH(QString, product);
    QFETCH(QString, rejected);
    // The separator goes in when the program is built, before any window reads a text, so it
    // cannot be changed for a TestApp that already exists.
    TestApp t(separator);
    TForm5* w = t.windows().Form5;
    showAndActivate(w);

    QTest::keyClicks(w->ratedPowerBox(LoadGroup::Const, 0), taken);
    QTest::keyClicks(w->countBox(LoadGroup::Const, 0), QStringLiteral("3"));
    QCOMPARE(t.dialogs.messages.size(), std::size_t{0});
    // Whatever the separator, the model holds the same number. The separator shows again in the
    // output: 1,5 * 3 is written "4,5" or "4.5".
    QCOMPARE(t.state().Unit5State.constRows[0].ratedPower, 1.5);
    QCOMPARE(text(w, "Edit10"), product);
    QCOMPARE(text(w, "Label4"), product + QStringLiteral(" кВт"));

    // The other separator is an entry error at the key that types it; the box starts again.
    QLineEdit* other = w->ratedPowerBox(LoadGroup::Const, 1);
    // Key by key: "1" is taken, the wrong separator makes the text bad and the box is emptied with
    // one message, then "5" lands in the empty box. That is why 5 remains, and neither 1.5 nor 15.
    QTest::keyClicks(other, rejected);
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(t.dialogs.messages[0].text, std::string(kEquipmentMessage));
    QCOMPARE(other->text(), QStringLiteral("5"));
    QCOMPARE(t.state().Unit5State.constRows[1].ratedPower, 5.0);
}

void ConsumerWindowsTest::fractionalCountAndNegativePowerAreTaken() {
    TestApp t;
    TForm6* w = t.windows().Form6;
    // The count 1,5 is written by setText because typing would stop after two characters. The rows
    // give 2 * 1,5 = 3 and -5 * 2 = -10, so the group is -7; a negative power is summed as it
    // stands and not cut off at 0.
    fill(w, {{"2", "1,5"}, {"-5", "2"}}, {});
    QCOMPARE(text(w, "Edit10"), QStringLiteral("3"));
    QCOMPARE(text(w, "Edit11"), QStringLiteral("-10"));
    QCOMPARE(text(w, "Edit2"), QStringLiteral("-7"));
    QCOMPARE(text(w, "Label20"), QStringLiteral("-7 кВт"));
    QCOMPARE(t.dialogs.messages.size(), std::size_t{0});

    // Emptying a Pном box is 0, without a message.
    child<QLineEdit>(w, "Edit5")->clear();
    // A row emptied after use shows "0", unlike a row that was not touched, which stays blank. The
    // group falls back to the first row's 3.
    QCOMPARE(text(w, "Edit11"), QStringLiteral("0"));
    QCOMPARE(text(w, "Edit2"), QStringLiteral("3"));
    QCOMPARE(t.dialogs.messages.size(), std::size_t{0});
}

// Typing stops at two characters; a count the program writes (the example project) stands
// whole, converts, and can be typed over.
void ConsumerWindowsTest::countBoxesTakeTwoTypedCharactersAndAWrittenCountWhole() {
    TestApp t;
    TForm4* w = t.windows().Form4;
    showAndActivate(w);
    QLineEdit* count = w->countBox(LoadGroup::Const, 0);
    w->ratedPowerBox(LoadGroup::Const, 0)->setText(QStringLiteral("2"));
    // The third key is dropped without a message, and the count stays 12.
    QTest::keyClicks(count, QStringLiteral("123"));
    QCOMPARE(count->text(), QStringLiteral("12"));
    QCOMPARE(t.state().Unit4State.constRows[0].count, 12.0);

    // Three characters against a typing limit of two. QLineEdit's own maxLength cuts a text given
    // to setText as well, so a plain limit of 2 would leave "1," here; the box has to limit the
    // keys and not the written text.
    count->setText(QStringLiteral("1,5"));
    QCOMPARE(count->text(), QStringLiteral("1,5"));
    QCOMPARE(t.state().Unit4State.constRows[0].count, 1.5);
    // A written text longer than the limit takes no further typed character.
    count->end(false);
    QTest::keyClicks(count, QStringLiteral("7"));
    QCOMPARE(count->text(), QStringLiteral("1,5"));
    // With the whole text selected the key replaces it, so the result is one character long and
    // fits the limit again.
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("3"));
    QCOMPARE(count->text(), QStringLiteral("3"));
    QCOMPARE(t.dialogs.messages.size(), std::size_t{0});
}

void ConsumerWindowsTest::aChangeRedrawsOnlyItsOwnGroup() {
    TestApp t;
    fillWorkshop(t);
    TForm4* w = t.windows().Form4;
    // A marker survives only if nobody writes the box. Edit10 is a row product and Edit2 the sum
    // of f=const, and the change below is in f=var, so redrawing both groups would overwrite them.
    child<QLineEdit>(w, "Edit10")->setText(QStringLiteral("marker"));
    w->Edit2->setText(QStringLiteral("marker"));
    child<QLineEdit>(w, "Edit35")->setText(QStringLiteral("2"));
    // The second f=var row becomes 2,06 * 2 = 4,12, and the group 10,28 + 4,12 = 14,4.
    QCOMPARE(text(w, "Edit38"), QStringLiteral("4,12"));
    QCOMPARE(text(w, "Edit3"), QStringLiteral("14,4"));
    QCOMPARE(text(w, "Edit10"), QStringLiteral("marker"));
    QCOMPARE(w->Edit2->text(), QStringLiteral("marker"));
}

// The order runs from power to count and on to the power of the next row. The rows pick the places
// where it could break: the jump in box numbers after row 3, the step from one group to the other,
// and the last box before the button.
void ConsumerWindowsTest::enterKeyMovesTheFocus_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("workshop along a row") << "Form4"
                                          << "Edit4"
                                          << "Edit7";
    QTest::newRow("workshop to the next row") << "Form4"
                                              << "Edit7"
                                              << "Edit5";
    QTest::newRow("workshop row 3 to row 4") << "Form4"
                                             << "Edit9"
                                             << "Edit13";
    QTest::newRow("workshop f=const to f=var") << "Form4"
                                               << "Edit26"
                                               << "Edit31";
    QTest::newRow("workshop last box to Закрыть") << "Form4"
                                                  << "Edit43"
                                                  << "Button1";
    QTest::newRow("garage f=const to f=var") << "Form5"
                                             << "Edit25"
                                             << "Edit31";
    // The last f=const box leads straight to the button here, where the workshop and the garage go
    // on to f=var.
    QTest::newRow("greenhouse f=const to Закрыть") << "Form6"
                                                   << "Edit18"
                                                   << "Button1";
    // In this window the order does not follow the box numbers: Edit3, then Edit7, then Edit5.
    QTest::newRow("residential count to admin") << "Form3"
                                                << "Edit3"
                                                << "Edit7";
    QTest::newRow("residential admin to f=var") << "Form3"
                                                << "Edit7"
                                                << "Edit5";
    QTest::newRow("residential lighting to Закрыть") << "Form3"
                                                     << "Edit8"
                                                     << "Button1";
}

void ConsumerWindowsTest::enterKeyMovesTheFocus() {
    QFETCH(QString, window);
    QFETCH(QString, from);
    QFETCH(QString, to);
    TestApp t;
    QWidget* w = t.windows().byReference(window.toStdString());
    showAndActivate(w);
    auto* box = child<QLineEdit>(w, qPrintable(from));
    // Something must stand in the box, so that the last check can show that Enter moved the focus
    // and left the entry as it was.
    box->setText(QStringLiteral("1"));
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Return);
    QWidget* target = child(w, qPrintable(to));
    // On a failure the message names the widget that has the focus instead. focusWidget() may be
    // null, hence the "nothing" branch.
    QTRY_VERIFY2(target->hasFocus(),
                 qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QStringLiteral("nothing")));
    QCOMPARE(box->text(), QStringLiteral("1"));
}

void ConsumerWindowsTest::stripCaptionsOpenTheirWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("opens");  // empty: a caption only
    // Kept apart from "opens" because the two do not go together: the ПП captions that open a
    // window have no hand cursor.
    QTest::addColumn<bool>("handCursor");
    QTest::newRow("workshop cell 4") << "Form4"
                                     << "Label2"
                                     << "jch4" << true;
    QTest::newRow("workshop КМ5") << "Form4"
                                  << "Label29"
                                  << "jch4" << true;
    QTest::newRow("workshop cell 5") << "Form4"
                                     << "Label3"
                                     << "jch5" << true;
    QTest::newRow("workshop ПП4") << "Form4"
                                  << "Label25"
                                  << "Pr4i5" << false;
    QTest::newRow("workshop ПП7") << "Form4"
                                  << "Label48"
                                  << "Pr6i7" << false;
    QTest::newRow("workshop P13") << "Form4"
                                  << "Label37"
                                  << "JchSex" << true;
    QTest::newRow("workshop Цех") << "Form4"
                                  << "Label31"
                                  << "JchSex" << true;
    QTest::newRow("workshop Гараж") << "Form4"
                                    << "Label22"
                                    << "" << false;
    // The same object name can behave differently by window: Label25 opens Pr4i5 from the workshop
    // and nothing from the garage, whose own fuse caption is Label28.
    QTest::newRow("garage ПП4 does nothing") << "Form5"
                                             << "Label25"
                                             << "" << false;
    QTest::newRow("garage ПП5") << "Form5"
                                << "Label28"
                                << "Pr4i5" << false;
    QTest::newRow("garage cell 4") << "Form5"
                                   << "Label42"
                                   << "jch4" << true;
    QTest::newRow("garage Гараж") << "Form5"
                                  << "Label22"
                                  << "jchGar" << true;
    QTest::newRow("greenhouse P16") << "Form6"
                                    << "Label36"
                                    << "jchTep" << true;
    QTest::newRow("greenhouse Теплица") << "Form6"
                                        << "Label33"
                                        << "jchTep" << true;
    QTest::newRow("residential cell 6") << "Form3"
                                        << "Label14"
                                        << "jch6" << true;
    QTest::newRow("residential ПП9") << "Form3"
                                     << "Label28"
                                     << "Pr8i9" << false;
    QTest::newRow("residential cell 7") << "Form3"
                                        << "Label18"
                                        << "jch7" << true;
    QTest::newRow("residential КМ10") << "Form3"
                                      << "Label17"
                                      << "jch7" << true;
    QTest::newRow("residential ПП10") << "Form3"
                                      << "Label16"
                                      << "Pr10" << false;
    QTest::newRow("poultry cell 9") << "Form7"
                                    << "Label2"
                                    << "jch9" << true;
    QTest::newRow("poultry ПП21") << "Form7"
                                  << "Label48"
                                  << "Pr20i21" << false;
    QTest::newRow("poultry Птичник") << "Form7"
                                     << "Label5"
                                     << "JchPti" << true;
    // A neighbour's name on the strip is text only. The livestock window mirrors this: there it is
    // "Птичник" that opens nothing.
    QTest::newRow("poultry Жив. комплекс") << "Form7"
                                           << "Label6"
                                           << "" << false;
    QTest::newRow("livestock P25") << "Form8"
                                   << "Label37"
                                   << "jchHor" << true;
    QTest::newRow("livestock Жив. комплекс") << "Form8"
                                             << "Label9"
                                             << "jchHor" << true;
    QTest::newRow("livestock Птичник") << "Form8"
                                       << "Label4"
                                       << "" << false;
}

void ConsumerWindowsTest::stripCaptionsOpenTheirWindows() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    QFETCH(QString, opens);
    QFETCH(bool, handCursor);
    TestApp t;
    QWidget* w = t.windows().byReference(window.toStdString());
    w->show();
    auto* caption = child<QLabel>(w, qPrintable(label));
    // Compared as equality, so a hand cursor where none belongs fails just as a missing one does.
    QCOMPARE(caption->cursor().shape() == Qt::PointingHandCursor, handCursor);
    QTest::mouseClick(caption, Qt::LeftButton);
    // Goes through the whole window set and not just the expected window, so a click that opens a
    // wrong or a second window is caught too. The clicked strip's own window is left out, as it is
    // open already.
    for (FormWindow* other : t.windows().all()) {
        if (other == w) continue;
        const bool shouldShow =
            !opens.isEmpty() && other == t.windows().byReference(opens.toStdString());
        QVERIFY2(other->isVisible() == shouldShow, qPrintable(other->objectName()));
    }
}

// The tests, and child() above, reach widgets by name, and findChild returns just one match: with
// a repeated name it could quietly be the wrong widget.
void ConsumerWindowsTest::objectNamesAreUniqueInEveryWindow() {
    TestApp t;
    const WindowSet& ws = t.windows();
    for (QWidget* w : std::initializer_list<QWidget*>{ws.Form2, ws.Form3, ws.Form4, ws.Form5,
                                                      ws.Form6, ws.Form7, ws.Form8, ws.Form11}) {
        QSet<QString> seen;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const QString name = c->objectName();
            // Unnamed widgets and those Qt makes for itself, whose names start with "qt_", may
            // well repeat within a window and are not looked up here.
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
            QVERIFY2(!seen.contains(name), qPrintable(w->objectName() + ": " + name));
            seen.insert(name);
        }
    }
}

void ConsumerWindowsTest::stripIsPaintedBehindTheCaptions() {
    TestApp t;
    // Single points are enough and do not depend on how the text is drawn. The pair at x = 43 and
    // 41, black beside white, pins the place of a thin line to within two pixels.
    const struct {
        QWidget* window;
        QPoint at;
        QColor colour;
    } cases[] = {
        {t.windows().Form4, {70, 32}, Qt::yellow},    {t.windows().Form4, {70, 48}, Qt::magenta},
        {t.windows().Form4, {620, 32}, Qt::yellow},   {t.windows().Form4, {43, 100}, Qt::black},
        {t.windows().Form4, {41, 100}, Qt::white},    {t.windows().Form3, {620, 282}, Qt::yellow},
        {t.windows().Form3, {620, 298}, Qt::magenta}, {t.windows().Form8, {70, 48}, Qt::magenta},
    };
    for (const auto& c : cases) {
        c.window->show();
        // grab() paints the window together with its child widgets, so a caption with a filled
        // background lying over the strip would hide the colour looked for.
        const QImage image = c.window->grab().toImage();
        QVERIFY2(image.pixelColor(c.at) == c.colour,
                 qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                .arg(c.window->objectName())
                                .arg(c.at.x())
                                .arg(c.at.y())
                                .arg(image.pixelColor(c.at).name())));
    }
}

void ConsumerWindowsTest::closeRefreshesTheLineOnlyAfterARealChange_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("texts");  // typed in turn while the window is open
    QTest::addColumn<bool>("refresh");
    // Three windows, one for each line, times three courses of events makes nine rows. The
    // starting text, 2, is set by the test itself, so "3" is a change and "3" then "2" a return.
    for (const char* w : {"Form4", "Form3", "Form7"}) {
        // w is a C string, and the std::string on the other side makes == compare the characters
        // and not the pointers.
        const QString box = QString::fromLatin1(w == std::string("Form4")   ? "Edit31"
                                                : w == std::string("Form3") ? "Edit3"
                                                                            : "Edit3");
        QTest::addRow("%s no change", w) << w << box << QStringList{} << false;
        QTest::addRow("%s changed", w) << w << box << QStringList{"3"} << true;
        QTest::addRow("%s changed and restored", w) << w << box << QStringList{"3", "2"} << false;
    }
}

void ConsumerWindowsTest::closeRefreshesTheLineOnlyAfterARealChange() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QStringList, texts);
    QFETCH(bool, refresh);
    TestApp t;
    ProjectState& s = t.state();
    // Holds references, so the checks after the close read the live state, not a copy taken before
    // it. Being a struct of references, it has to be filled when it is created.
    struct Feeding {
        FuseSetState& a;
        FuseSetState& b;
        LineWindow* line;
        int& recalcPending;
    };
    // Pairs a window with the two fuse sets and the line window it feeds from. The last branch
    // takes any name other than Form4 and Form3, so a new window in the data needs a branch of its
    // own here.
    const Feeding feeding =
        window == "Form4"
            ? Feeding{s.Pred4i5State, s.Pred6i7State, t.windows().Ln1, s.Unit4State.recalcPending}
        : window == "Form3"
            ? Feeding{s.Pred8i9State, s.Pred10State, t.windows().Ln2, s.Unit3State.recalcPending}
            : Feeding{s.Pred18i19State, s.Pred20i21State, t.windows().Ln3,
                      s.Unit7State.recalcPending};
    FormWindow* w = t.windows().byReference(window.toStdString());
    auto* entry = child<QLineEdit>(w, qPrintable(box));
    // The entries made before the window is shown are the baseline; those from the data come after
    // the show and are what the close compares with it.
    entry->setText(QStringLiteral("2"));
    // The other factor of the changed figure: a count for the workshop's Pном, one house's
    // load for the residential count.
    if (window == "Form4") child<QLineEdit>(w, "Edit34")->setText(QStringLiteral("1"));
    // With a house load of 1 the group goes from 2 to 3 when the count does. Left at 0, the
    // product would stay 0 and the new count would change nothing.
    if (window == "Form3") child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("1"));
    for (FuseSetState* f : {&s.Pred4i5State, &s.Pred6i7State, &s.Pred8i9State, &s.Pred10State,
                            &s.Pred18i19State, &s.Pred20i21State}) {
        // A non-zero mark in each of the six sets: a refresh turns it into 0 in its own two. It is
        // written after the entries above, so nothing they set off can wipe it.
        f->lastSteppedDownRating = 63;
    }

    w->showNonModal();
    // Each text sets off its own recalculation, so "3" really passes through the model before "2"
    // restores it.
    for (const QString& typed : texts) entry->setText(typed);
    child<QPushButton>(w, "Button1")->click();

    QVERIFY(!w->isVisible());
    // Raised on closing whether or not anything changed; the line's refresh is the part that
    // depends on a real change.
    QCOMPARE(feeding.recalcPending, 1);
    // The refresh works the line out without showing its window.
    QVERIFY(!feeding.line->isVisible());
    QCOMPARE(feeding.a.lastSteppedDownRating, refresh ? 0 : 63);
    QCOMPARE(feeding.b.lastSteppedDownRating, refresh ? 0 : 63);
    // With a real line window behind it the refresh has run its course by the time the click
    // returns, so the state is ClosedPendingRecalc and not the SilentRefresh that the load classes
    // leave behind on their own.
    QCOMPARE(feeding.line->line().windowState,
             refresh ? WindowState::ClosedPendingRecalc : WindowState::Idle);
    int untouched = 0;
    for (FuseSetState* f : {&s.Pred4i5State, &s.Pred6i7State, &s.Pred8i9State, &s.Pred10State,
                            &s.Pred18i19State, &s.Pred20i21State}) {
        // The comparison adds 1 or 0. Six sets less the two of the refreshed line leaves 4.
        untouched += f->lastSteppedDownRating == 63;
    }
    QCOMPARE(untouched, refresh ? 4 : 6);  // the other lines' fuse sets are left alone
}

void ConsumerWindowsTest::residentialExampleAndMirroredCountBoxes() {
    TestApp t;
    TForm3* w = t.windows().Form3;
    QCOMPARE(w->Label12->text(), QStringLiteral("0 кВт"));
    // f=const is 2 * 27 houses + 10 = 64 and f=var is 2 * 27 + 6 = 60. The house count is written
    // into Edit3 alone, and Edit6 has to take it over.
    w->Edit1->setText(QStringLiteral("2"));
    w->Edit3->setText(QStringLiteral("27"));
    w->Edit7->setText(QStringLiteral("10"));
    w->Edit5->setText(QStringLiteral("2"));
    w->Edit8->setText(QStringLiteral("6"));
    QCOMPARE(w->Edit6->text(), QStringLiteral("27"));
    QCOMPARE(w->Label12->text(), QStringLiteral("64 кВт"));
    QCOMPARE(w->Label13->text(), QStringLiteral("60 кВт"));

    // Typed into the other box: the first one follows, both groups are recomputed.
    w->Edit6->clear();
    QCOMPARE(w->Edit3->text(), QString());
    // No houses are left, so only the 10 from Edit7 remains.
    QCOMPARE(w->Label12->text(), QStringLiteral("10 кВт"));
    // Goes through "2" and "27", and the first box has to follow both keys. The copying back and
    // forth must not disturb the box being typed into, or the text would not end as 27.
    QTest::keyClicks(w->Edit6, QStringLiteral("27"));
    QCOMPARE(w->Edit3->text(), QStringLiteral("27"));
    QCOMPARE(t.state().Unit3State.houseCount, 27);
    QCOMPARE(w->Label12->text(), QStringLiteral("64 кВт"));
    QCOMPARE(w->Label13->text(), QStringLiteral("60 кВт"));

    w->Edit7->clear();
    // Without the 10 the houses alone are left: 2 * 27 = 54.
    QCOMPARE(w->Label12->text(), QStringLiteral("54 кВт"));
    QCOMPARE(t.dialogs.messages.size(), std::size_t{0});
}

void ConsumerWindowsTest::residentialBadCountIsReportedOnceAndEmptiesBothBoxes() {
    const char* from[] = {"Edit3", "Edit6"};
    // Run once for each of the two boxes, with a new TestApp each time, so one message in the list
    // means one message for this entry.
    for (const char* typedInto : from) {
        TestApp t;
        TForm3* w = t.windows().Form3;
        showAndActivate(w);
        w->Edit1->setText(QStringLiteral("2"));
        w->Edit5->setText(QStringLiteral("2"));
        w->Edit7->setText(QStringLiteral("10"));
        w->Edit8->setText(QStringLiteral("6"));
        w->Edit3->setText(QStringLiteral("27"));
        auto* box = child<QLineEdit>(w, typedInto);
        // The box that was not written to, which is where the focus is expected to go.
        QLineEdit* other = box == w->Edit3 ? w->Edit6 : w->Edit3;
        // A fraction with the right separator is still refused: a house count is whole, unlike the
        // equipment counts, which take 1,5.
        box->setText(QStringLiteral("2,5"));

        // The boxes copy each other, so the bad text, or the emptying after it, could come back
        // through the second box and be reported twice.
        QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
        QCOMPARE(t.dialogs.messages[0].kind, MessageKind::Error);
        QCOMPARE(t.dialogs.messages[0].text, std::string("Неправильный ввод данных"));
        QCOMPARE(w->Edit3->text(), QString());
        QCOMPARE(w->Edit6->text(), QString());
        QCOMPARE(t.state().Unit3State.houseCount, 0);
        // Both groups are worked out again with 0 houses: 2 * 0 + 10 = 10 and 2 * 0 + 6 = 6.
        QCOMPARE(w->Label12->text(), QStringLiteral("10 кВт"));
        QCOMPARE(w->Label13->text(), QStringLiteral("6 кВт"));
        QTRY_VERIFY2(other->hasFocus(), typedInto);
    }
}

void ConsumerWindowsTest::residentialFocusEntriesForTheSchematic() {
    TestApp t;
    TForm3* w = t.windows().Form3;
    // hasFocus() is true only in an active window, so without this the waits below would run out
    // even if focusEntry did its work.
    showAndActivate(w);
    // As the schematic's "Админис."/"здание" and "Освещение" captions ask for them.
    w->focusEntry("Edit7");
    QTRY_VERIFY(w->Edit7->hasFocus());
    w->focusEntry("Edit8");
    QTRY_VERIFY(w->Edit8->hasFocus());
}

void ConsumerWindowsTest::farmTotalsEntryLengthsAndTwoLineMessage() {
    TestApp t;
    TForm7* poultry = t.windows().Form7;
    TForm8* livestock = t.windows().Form8;
    // With nothing entered the box already shows a "0", and the title agrees with it.
    QCOMPARE(poultry->Edit2->text(), QStringLiteral("0"));
    QCOMPARE(poultry->Label20->text(), QStringLiteral("0 кВт"));
    poultry->Edit2->setText(QStringLiteral("5"));
    poultry->Edit3->setText(QStringLiteral("8"));
    livestock->Edit2->setText(QStringLiteral("7"));
    livestock->Edit3->setText(QStringLiteral("10"));
    QCOMPARE(poultry->Label20->text(), QStringLiteral("13 кВт"));
    QCOMPARE(livestock->Label20->text(), QStringLiteral("17 кВт"));
    QCOMPARE(t.state().Unit8State.totalLoad, 17.0);

    // Emptied first, since typed characters would otherwise be added to the 5 and the 8 standing
    // there.
    poultry->Edit2->clear();
    poultry->Edit3->clear();
    QTest::keyClicks(poultry->Edit3, QStringLiteral("12,755"));
    QTest::keyClicks(poultry->Edit2, QStringLiteral("12,75"));
    // The two boxes have different limits. Edit3 takes five characters, so "12,755" ends as
    // "12,75"; Edit2 takes four, so "12,75" ends as "12,7". The surplus keys are dropped without a
    // message.
    QCOMPARE(poultry->Edit3->text(), QStringLiteral("12,75"));
    QCOMPARE(poultry->Edit2->text(), QStringLiteral("12,7"));
    QCOMPARE(t.state().Unit7State.varLoad, 12.75);
    QCOMPARE(t.dialogs.messages.size(), std::size_t{0});

    livestock->Edit2->setText(QStringLiteral("2.5"));
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(t.dialogs.messages[0].text, std::string(kFarmMessage));
    QCOMPARE(livestock->Edit2->text(), QString());
    // The refused entry counts as 0, so the title falls from 7 + 10 = 17 to the 10 of f=var.
    QCOMPARE(t.state().Unit8State.constLoad, 0.0);
    QCOMPARE(livestock->Label20->text(), QStringLiteral("10 кВт"));
}

void ConsumerWindowsTest::hubCopiesThePowersWhenShown() {
    TestApp t;
    fillWorkshop(t);
    fillGarage(t);
    TForm2* hub = t.windows().Form2;
    // Checked first, so that a wrong figure on the hub below can be told from a wrong sum in the
    // garage window: 24,05 + 9,29 = 33,34.
    QCOMPARE(text(t.windows().Form5, "Edit2"), QStringLiteral("24,05"));
    QCOMPARE(text(t.windows().Form5, "Edit3"), QStringLiteral("9,29"));
    hub->showNonModal();
    QCOMPARE(hub->Label7->text(), QStringLiteral("29,62 кВт"));
    QCOMPARE(hub->Label8->text(), QStringLiteral("33,34 кВт"));

    // A copy: it does not follow while the hub stays open, only at the next opening.
    child<QLineEdit>(t.windows().Form4, "Edit31")->clear();
    QCOMPARE(hub->Label7->text(), QStringLiteral("29,62 кВт"));
    hub->close();
    QCOMPARE(t.state().Unit2State.recalcPending, 1);
    hub->showNonModal();
    // Edit31 is the power of the first f=var row, worth 10,28, so the new opening shows 29,62 -
    // 10,28 = 19,34.
    QCOMPARE(hub->Label7->text(), QStringLiteral("19,34 кВт"));
}

void ConsumerWindowsTest::hubShownModallyOpensAUsableEquipmentWindow_data() {
    // Picture and caption are separate controls for the same window, so both are tried for the
    // workshop and for the garage.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opens");
    QTest::newRow("workshop picture") << "Image1"
                                      << "Form4";
    QTest::newRow("Цех") << "Label3"
                         << "Form4";
    QTest::newRow("garage picture") << "Image2"
                                    << "Form5";
    QTest::newRow("Гараж") << "Label4"
                           << "Form5";
}

void ConsumerWindowsTest::hubShownModallyOpensAUsableEquipmentWindow() {
    QFETCH(QString, control);
    QFETCH(QString, opens);
    TestApp t;
    TForm2* hub = t.windows().Form2;
    // Returns with the hub open and does not wait for it to close; otherwise the click below could
    // not be sent.
    hub->showModal();
    QVERIFY(hub->isModal());
    // Looked up as a plain QWidget, as the control may be a picture or a label. The click goes to
    // a fixed point instead of the centre, so (20, 20) must lie inside all four controls.
    QTest::mouseClick(child(hub, qPrintable(control)), Qt::LeftButton, {}, QPoint(20, 20));
    // The hub has to be gone and not just covered: a modal window that stayed open would keep
    // input from the one it opened.
    QVERIFY(!hub->isVisible());
    QCOMPARE(t.state().Unit2State.recalcPending, 1);
    FormWindow* opened = t.windows().byReference(opens.toStdString());
    QVERIFY(opened->isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Usable: it takes an entry.
    QTest::keyClicks(child<QLineEdit>(opened, "Edit4"), QStringLiteral("4"));
    // Both equipment windows use these box names for their first row, so one check serves the
    // workshop and the garage: 4 * 2 = 8.
    QTest::keyClicks(child<QLineEdit>(opened, "Edit7"), QStringLiteral("2"));
    QCOMPARE(text(opened, "Edit10"), QStringLiteral("8"));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it has to
// stay, as the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(ConsumerWindowsTest)
#include "consumer_windows_test.moc"
