// The generator windows on screen: the lists, the texts a choice writes, the boxes raised,
// the Enter chain, the links to the cells, the sketches, and the balance they feed.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTest>

#include "common/label_widget.h"
#include "generation/diesel_window.h"
#include "generation/turbine_window.h"
#include "schematic/schematic_window.h"
#include "support/test_app.h"
#include "switchgear/single_cell_window.h"

using namespace zaryanka;
using zaryanka::testing::TestApp;

// Each slot builds its own TestApp, so the windows, the project state and the recorded messages
// start afresh and the slots do not depend on their order. A slot drives the real widgets by list
// choices, keys, clicks or texts set by program, then compares what the window shows with the
// state block behind it. The message boxes are recorded in dialogs instead of stopping the run, so
// their number and text can be checked.
class GenerationWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void turbineListShowsTheCatalogAndTheStartTexts();
    void turbineChoiceWritesTheFieldTexts();
    void turbineEntryRejectsAPointThroughAnErrorBox();
    void turbineEnterChainEndsOnClose();
    void turbineCloseWithoutChoiceShowsNotSelected();
    void turbine2CheckBoxFollowsTurbine1();
    void exampleProjectTextsReachTheTurbineBlock();
    void dieselListAndChoiceShowTheSetsData();
    void dieselManualEntryTakesAWholeNumberOfThreeCharacters();
    void dieselListScrollsAfterSevenLinesUnderFusion();
    void linksOpenTheSwitchgearCells();
    void feederSketchesAreDrawnInTheirColours();
    void balanceUsesTheTurbinesChosenInTheWindows();
};

namespace {

// Positions in the lists of the windows, not catalog figures; a changed list order means changing
// these too.
constexpr int kBonus100 = 3;
constexpr int kHwp60 = 2;
constexpr int kU36n = 4;

// A choice by the user: the list moves to the entry and reports it as chosen.
void choose(QComboBox* list, int index) {
    // Qt raises activated only for a choice made by the user, not for setCurrentIndex, so it is
    // raised by hand. The index moves first, so that a handler reading the list finds the new
    // entry.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void showActive(QWidget* window) {
    // The cast is not checked at run time: only a FormWindow may be passed in.
    static_cast<FormWindow*>(window)->showNonModal();
    QApplication::setActiveWindow(window);
    // Focus and key presses depend on the window being active, which the window system may grant
    // late. A failed wait is recorded as a test failure, but it returns only from this helper and
    // the calling slot goes on.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// The name rather than the pointer, so a failed comparison says which field had the focus. A
// window without a focus widget gives "(none)", which matches no field.
QString focusName(QWidget* window) {
    QWidget* focus = window->focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

// Saved only when asked for, to look at the layout.
void saveScreenshot(QWidget* window, const char* name) {
    const QByteArray dir = qgetenv("ZARYANKA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

}  // namespace

void GenerationWindowsTest::turbineListShowsTheCatalogAndTheStartTexts() {
    TestApp t;
    TForm12* w = t.windows().Form12;
    QCOMPARE(w->ComboBox1->count(), 8);
    QCOMPARE(w->ComboBox1->itemText(0), QStringLiteral("Другой тип ВЭУ "));
    QCOMPARE(w->ComboBox1->itemText(1), QStringLiteral("ВЭУ  BWC-10                 (10 кВт)"));
    QCOMPARE(w->ComboBox1->itemText(3), QStringLiteral("ВЭУ  Bonus-100             (100 кВт)"));
    QCOMPARE(w->ComboBox1->itemText(6), QStringLiteral("ВЭУ  Windane-400        (400 кВт)"));
    QCOMPARE(w->ComboBox1->itemText(7), QStringLiteral("       "));
    // No entry is current at the start, not even the blank one at position 7.
    QCOMPARE(w->ComboBox1->currentIndex(), -1);
    QCOMPARE(w->Label21->text(), QStringLiteral("Ветроустановка не выбрана"));
    QCOMPARE(w->Edit1->text(), QStringLiteral("0"));
    QCOMPARE(w->Edit2->text(), QStringLiteral("-- --"));
    QCOMPARE(w->Edit15->text(), QStringLiteral("-- --"));
    QVERIFY(w->Edit2->isReadOnly());
    // Only the second window can follow the other turbine, so in the first the pointer stays null
    // and must not be used.
    QVERIFY(w->CheckBox2 == nullptr);
    QVERIFY(t.windows().Form13->CheckBox2 != nullptr);
    QCOMPARE(w->findChild<QLabel*>("headingLabel")->text(),
             QStringLiteral("Технические характеристики ВЭУ 1:"));
    QCOMPARE(t.windows().Form13->findChild<QLabel*>("headingLabel")->text(),
             QStringLiteral("Технические характеристики ВЭУ 2:"));
}

void GenerationWindowsTest::turbineChoiceWritesTheFieldTexts() {
    TestApp t;
    TForm12* w = t.windows().Form12;
    showActive(w);
    choose(w->ComboBox1, kBonus100);

    // The fields are listed in the order of the Enter chain, which puts Edit17 between Edit2 and
    // Edit3. Edit6 is expected to be empty, and the fraction is written with a comma.
    const struct {
        QLineEdit* field;
        const char* text;
    } expected[] = {
        {w->Edit1, "100"},  {w->Edit2, "100"}, {w->Edit17, "0,3"},      {w->Edit3, "19,3"},
        {w->Edit4, "3"},    {w->Edit5, "42"},  {w->Edit6, ""},          {w->Edit7, "4"},
        {w->Edit8, "13"},   {w->Edit9, "28"},  {w->Edit10, "415"},      {w->Edit11, "50"},
        {w->Edit12, "292"}, {w->Edit13, "24"}, {w->Edit14, "синхрон."}, {w->Edit15, "есть"}};
    for (const auto& e : expected) {
        // The text is compared inside QVERIFY2 so that the failure names the field, which the
        // shared line number of a loop would not tell.
        QVERIFY2(e.field->text() == QString::fromUtf8(e.text),
                 qPrintable(e.field->objectName() + " shows " + e.field->text()));
    }
    QCOMPARE(w->Label21->text(), QStringLiteral("Bonus-100"));
    QVERIFY(w->Edit17->isReadOnly());
    QVERIFY(!w->Edit17->hasFrame());
    QVERIFY(t.dialogs.messages.empty());
    // The choice fills the numbers of the block as well as the texts: "292" in Edit12 is 292.0
    // here.
    QCOMPARE(t.state().Unit12State.sweptArea, 292.0);
    saveScreenshot(w, "TForm12-Bonus-100");

    // Going from a catalog turbine to the manual entry keeps its figures as a starting point:
    // Edit2 still shows 100. Edit17 opens for typing, while Edit10 gets a frame but stays
    // read-only.
    choose(w->ComboBox1, 0);
    QCOMPARE(w->Label21->text(), QStringLiteral("Неизвестная ветроустановка"));
    QCOMPARE(w->Edit2->text(), QStringLiteral("100"));
    QVERIFY(!w->Edit17->isReadOnly());
    QVERIFY(w->Edit10->isReadOnly());
    QVERIFY(w->Edit10->hasFrame());
    QCOMPARE(focusName(w), QStringLiteral("Edit2"));
    saveScreenshot(w, "TForm12-manual");
}

void GenerationWindowsTest::turbineEntryRejectsAPointThroughAnErrorBox() {
    TestApp t;
    TForm12* w = t.windows().Form12;
    showActive(w);
    choose(w->ComboBox1, 0);

    // Clearing changes the text as well, and the empty text must pass without a box, since the
    // messages are checked only after the typing.
    w->Edit17->clear();
    // The keys arrive one at a time, so the form also sees the unfinished "0" and "0,". Neither
    // may raise a box, or nobody could type a fraction.
    QTest::keyClicks(w->Edit17, "0,3");
    QCOMPARE(t.state().Unit12State.powerCoefficient, 0.3);
    QVERIFY(t.dialogs.messages.empty());

    w->Edit17->clear();
    // The "0" passes and the point is refused. The form then empties the field, which sets the
    // coefficient to 0 and raises no second box, hence exactly one message.
    QTest::keyClicks(w->Edit17, "0.");
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(t.dialogs.messages[0].kind, MessageKind::Error);
    QCOMPARE(QString::fromStdString(t.dialogs.messages[0].text),
             QStringLiteral("Неправильный ввод данных  (если ошибка возникает при вводе "
                            "дробного числа, попробуйте сменить раскладку клавиатуры)"));
    QCOMPARE(w->Edit17->text(), QString());
    QCOMPARE(t.state().Unit12State.powerCoefficient, 0.0);
    QCOMPARE(focusName(w), QStringLiteral("Edit17"));

    // Forgets the first box, so that the count below is for Edit4 alone.
    t.dialogs.clear();
    w->Edit4->clear();
    // The blade count is a whole number, so its message lacks the hint about the keyboard layout
    // that goes with fractions.
    QTest::keyClicks(w->Edit4, "x");
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(t.dialogs.messages[0].text),
             QStringLiteral("Неправильный ввод данных"));
}

void GenerationWindowsTest::turbineEnterChainEndsOnClose() {
    TestApp t;
    TForm12* w = t.windows().Form12;
    showActive(w);
    choose(w->ComboBox1, 0);
    QCOMPARE(focusName(w), QStringLiteral("Edit2"));

    QStringList visited{focusName(w)};
    // Fourteen presses lead through fifteen stops, the starting field included. The chain passes
    // over Edit6 and does not pass over the read-only Edit10.
    for (int i = 0; i < 14; ++i) {
        // Sent to whatever holds the focus now, so each press starts from where the previous one
        // led; a broken link shows up as a wrong name in the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << focusName(w);
    }
    const QStringList expected{"Edit2",  "Edit17", "Edit3",  "Edit4",  "Edit5",
                               "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11",
                               "Edit12", "Edit13", "Edit14", "Edit15", "Button1"};
    QCOMPARE(visited, expected);
    QCOMPARE(w->Button1->text(), QStringLiteral("Закрыть"));
}

void GenerationWindowsTest::turbineCloseWithoutChoiceShowsNotSelected() {
    TestApp t;
    TForm12* w = t.windows().Form12;
    showActive(w);
    QTest::mouseClick(w->Button1, Qt::LeftButton);

    // The message does not keep the window open: it closes, the mark stays set and a new
    // calculation is still asked for.
    QVERIFY(!w->isVisible());
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(t.dialogs.messages[0].kind, MessageKind::Information);
    QCOMPARE(QString::fromStdString(t.dialogs.messages[0].text),
             QStringLiteral("Ветроустановка не выбрана"));
    QVERIFY(t.state().Unit12State.notSelected);
    QCOMPARE(t.state().Unit12State.recalcPending, 1);
}

void GenerationWindowsTest::turbine2CheckBoxFollowsTurbine1() {
    TestApp t;
    TForm12* w1 = t.windows().Form12;
    TForm13* w2 = t.windows().Form13;
    showActive(w1);
    // Turbine 1 gets its choice before the box is ticked, so there is something to follow other
    // than the start state.
    choose(w1->ComboBox1, kBonus100);
    w1->close();
    showActive(w2);

    QTest::mouseClick(w2->CheckBox2, Qt::LeftButton);
    QVERIFY(t.state().Unit13State.sameAsTurbine1);
    // Following copies the choice into this window, its list position, texts and name, and locks
    // the list so that the two cannot drift apart.
    QCOMPARE(w2->ComboBox1->currentIndex(), kBonus100);
    QVERIFY(!w2->ComboBox1->isEnabled());
    QCOMPARE(w2->Edit2->text(), QStringLiteral("100"));
    QCOMPARE(w2->Label21->text(), QStringLiteral("Bonus-100"));
    saveScreenshot(w2, "TForm13-following");

    // Cleared by the program (the example project's reset): the handler runs as well.
    w2->CheckBox2->setChecked(false);
    QVERIFY(!t.state().Unit13State.sameAsTurbine1);
    // Clearing the box must give the list back, or turbine 2 could no longer be chosen on its own.
    QVERIFY(w2->ComboBox1->isEnabled());
}

void GenerationWindowsTest::exampleProjectTextsReachTheTurbineBlock() {
    TestApp t;
    TForm12* w = t.windows().Form12;
    // What the example project writes: the list shows the manual entry without selecting it.
    w->ComboBox1->setCurrentIndex(0);
    const struct {
        QLineEdit* field;
        const char* text;
    } entries[] = {{w->Edit2, "150"},       {w->Edit3, "27"},    {w->Edit4, "3"},
                   {w->Edit5, "36"},        {w->Edit6, ""},      {w->Edit7, "4"},
                   {w->Edit8, "12"},        {w->Edit9, "25"},    {w->Edit10, "400"},
                   {w->Edit11, "50"},       {w->Edit12, "583"},  {w->Edit13, "30"},
                   {w->Edit14, "синхрон."}, {w->Edit15, "есть"}, {w->Edit17, "0,265"}};
    // setText works on read-only fields and raises textChanged but not textEdited, so the block is
    // filled only if the window listens to textChanged. The empty Edit6 must pass without a box.
    for (const auto& e : entries) e.field->setText(QString::fromUtf8(e.text));

    const WindTurbineState& s = t.state().Unit12State;
    QCOMPARE(s.ratedPower, 150.0);
    QCOMPARE(s.rotorDiameter, 27.0);
    QCOMPARE(s.bladeCount, 3);
    QCOMPARE(s.ratedRotorSpeed, 36.0);
    QCOMPARE(s.minWindSpeed, 4.0);
    QCOMPARE(s.nominalWindSpeed, 12.0);
    QCOMPARE(s.maxWindSpeed, 25.0);
    QCOMPARE(s.sweptArea, 583.0);
    QCOMPARE(s.hubHeight, 30.0);
    QCOMPARE(s.powerCoefficient, 0.265);
    // Edit1 is not among the texts written above: it repeats the rated power entered in Edit2.
    QCOMPARE(w->Edit1->text(), QStringLiteral("150"));
    QVERIFY(t.dialogs.messages.empty());
}

// Fusion opens a non-editable list as a menu of all its lines; this one scrolls after seven.
void GenerationWindowsTest::dieselListScrollsAfterSevenLinesUnderFusion() {
    // The application deletes its old style when it gets a new one: keep only its name.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    {
        // The inner block destroys the windows before the style is changed back.
        TestApp t;
        TForm14* w = t.windows().Form14;
        showActive(w);
        QStyleOptionComboBox option;
        // This fills in only the general part of the option; its editable flag keeps the default
        // false, the very case in which Fusion would answer with a menu.
        option.initFrom(w->ComboBox1);
        // 0 stands for a scrolling list; with a menu, Qt would ignore the limit on visible lines.
        QCOMPARE(w->ComboBox1->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, w->ComboBox1),
                 0);
        w->ComboBox1->showPopup();
        QAbstractItemView* view = w->ComboBox1->view();
        // The popup may take a moment to appear, so this polls instead of checking once.
        QTRY_VERIFY(view->isVisible());
        const int row = view->sizeHintForRow(0);
        // The list has eight lines, so the viewport must be lower than eight rows: with rows of 20
        // px, seven take 140 px and pass, while eight take 160 px and fail. The loose bound leaves
        // room for a few pixels of margin.
        QVERIFY2(view->viewport()->height() < 8 * row,
                 qPrintable(QStringLiteral("popup %1 px for rows of %2 px")
                                .arg(view->viewport()->height())
                                .arg(row)));
        // A maximum above 0 means that some lines are out of view and can be scrolled to.
        QVERIFY(view->verticalScrollBar()->maximum() > 0);
        w->ComboBox1->hidePopup();
        w->close();
    }
    QApplication::setStyle(QStyleFactory::create(before));
}

void GenerationWindowsTest::dieselListAndChoiceShowTheSetsData() {
    TestApp t;
    TForm14* w = t.windows().Form14;
    QCOMPARE(w->ComboBox1->count(), 8);
    QCOMPARE(w->ComboBox1->itemText(0), QStringLiteral("Другая марка дизеля "));
    QCOMPARE(w->ComboBox1->itemText(4), QStringLiteral("Дизель У36н (200 кВт)"));
    QCOMPARE(w->ComboBox1->itemText(7), QStringLiteral("       "));
    // One less than the eight entries, so the last line is reached only by scrolling.
    QCOMPARE(w->ComboBox1->maxVisibleItems(), 7);
    QCOMPARE(w->Label1->text(), QStringLiteral("Дизель не выбран  "));
    QCOMPARE(w->valueLabel(DieselRow::Power)->text(), QStringLiteral("-- --"));

    showActive(w);
    QVERIFY(!w->Edit1->isVisible());
    choose(w->ComboBox1, kU36n);
    QCOMPARE(w->Label1->text(), QStringLiteral("Выбран эл.дизель типа У36н"));
    // Found by object name, so this also fixes which label carries which figure: Label17 the
    // power, Label25 the mass.
    QCOMPARE(w->findChild<QLabel*>("Label17")->text(), QStringLiteral("200"));
    QCOMPARE(w->findChild<QLabel*>("Label18")->text(), QStringLiteral("~ 3-х фаз"));
    QCOMPARE(w->findChild<QLabel*>("Label22")->text(), QStringLiteral("ГСФ-200"));
    QCOMPARE(w->findChild<QLabel*>("Label24")->text(), QStringLiteral("55"));
    QCOMPARE(w->findChild<QLabel*>("Label25")->text(), QStringLiteral("3850"));
    // Only the beginning is compared, including the four spaces of the paragraph's indent.
    QVERIFY(w->findChild<QLabel*>("Label3")->text().startsWith(
        QStringLiteral("    У36 — дизель-электрический агрегат, созданный на базе")));
    QCOMPARE(t.state().Unit14State.ratedPower, 200);
    saveScreenshot(w, "TForm14-U36n");

    // The power was stored by the choice itself; the close adds the cleared mark and the request
    // for a new calculation.
    w->close();
    QVERIFY(t.dialogs.messages.empty());
    QVERIFY(!t.state().Unit14State.notSelected);
    QCOMPARE(t.state().Unit14State.recalcPending, 1);
}

void GenerationWindowsTest::dieselManualEntryTakesAWholeNumberOfThreeCharacters() {
    TestApp t;
    TForm14* w = t.windows().Form14;
    showActive(w);
    choose(w->ComboBox1, 0);
    QVERIFY(w->Edit1->isVisible());
    QVERIFY(w->Label26->isVisible());
    QCOMPARE(w->Label26->text(), QStringLiteral("Введите мощность дизельной станции"));
    QCOMPARE(focusName(w), QStringLiteral("Edit1"));
    QLabel* power = w->valueLabel(DieselRow::Power);
    QCOMPARE(power->text(), QStringLiteral("0"));

    w->Edit1->clear();
    QTest::keyClicks(w->Edit1, "75");
    QCOMPARE(power->text(), QStringLiteral("75"));
    QCOMPARE(t.state().Unit14State.ratedPower, 75);
    saveScreenshot(w, "TForm14-manual");

    // Makes "75a", which still fits into three characters and so reaches the check. The whole text
    // is refused, not just the last key: the box is emptied and the power falls from 75 to 0.
    QTest::keyClick(w->Edit1, Qt::Key_A);
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(t.dialogs.messages[0].kind, MessageKind::Error);
    QCOMPARE(QString::fromStdString(t.dialogs.messages[0].text),
             QStringLiteral("Неправильный ввод данных"));
    QCOMPARE(w->Edit1->text(), QString());
    QCOMPARE(power->text(), QStringLiteral("0"));
    QCOMPARE(t.state().Unit14State.ratedPower, 0);

    // The box takes three characters, so the fourth key is dropped and no message is needed for
    // it.
    QTest::keyClicks(w->Edit1, "1234");
    QCOMPARE(w->Edit1->text(), QStringLiteral("123"));

    // Forgets the box raised by the letter, so the single message counted below is the one from
    // the close.
    t.dialogs.clear();
    // The blank entry hides the manual box again and counts as no choice, so the close reports it.
    choose(w->ComboBox1, 7);
    QVERIFY(!w->Edit1->isVisible());
    w->close();
    QCOMPARE(t.dialogs.messages.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(t.dialogs.messages[0].text),
             QStringLiteral("Дизельная станция не выбрана"));
    QVERIFY(t.state().Unit14State.notSelected);
}

void GenerationWindowsTest::linksOpenTheSwitchgearCells() {
    TestApp t;
    const struct {
        FormWindow* window;
        const char* link;
        FormWindow* cell;
    } links[] = {
        {t.windows().Form12, "Label22", t.windows().jch1},
        {t.windows().Form12, "Label38", t.windows().jch1},
        {t.windows().Form12, "Label40", t.windows().jch1},
        {t.windows().Form13, "Label23", t.windows().jch2},
        {t.windows().Form13, "Label40", t.windows().jch2},
        {t.windows().Form14, "Label27", t.windows().jch3},
        {t.windows().Form14, "Label28", t.windows().jch3},
        {t.windows().Form14, "Label30", t.windows().jch3},
    };
    // Several labels of one window lead to the same cell, and each is clicked on its own.
    for (const auto& l : links) {
        l.window->showNonModal();
        auto* label = l.window->findChild<ClickLabel*>(l.link);
        // Checked before the click: a renamed label, or one that is not a ClickLabel, gives null
        // here, and the failure then names the link.
        QVERIFY2(label != nullptr, l.link);
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY2(l.cell->isVisible(), qPrintable(l.window->objectName() + "." + l.link));
        // Hidden again, because the next link may open the same cell and would pass without doing
        // anything if it were still visible.
        l.cell->hide();
        l.window->hide();
    }
    QCOMPARE(t.windows().Form12->findChild<QLabel*>("Label22")->text(),
             QStringLiteral("(Ячейка №1)"));
    QCOMPARE(t.windows().Form13->findChild<QLabel*>("Label23")->text(),
             QStringLiteral("(Ячейка №2)"));
    QCOMPARE(t.windows().Form14->findChild<QLabel*>("Label27")->text(),
             QStringLiteral("(Ячейка №3)"));
}

void GenerationWindowsTest::feederSketchesAreDrawnInTheirColours() {
    TestApp t;
    // grab() paints the window without it being shown. The points below are pixels of that image,
    // so they hold for a display scale of 1 and must be moved along with the sketch.
    const QImage turbine = t.windows().Form12->grab().toImage();
    // The colours are compared exactly, so each point has to lie inside an evenly filled area or
    // line; a smoothed edge would give a mixed colour.
    QCOMPARE(turbine.pixelColor(590, 130), QColor(Qt::yellow));  // the 0.4 kV bus
    QCOMPARE(turbine.pixelColor(616, 85), QColor(Qt::white));    // inside the fuse
    QCOMPARE(turbine.pixelColor(618, 85), QColor(Qt::black));    // the feeder through it
    QCOMPARE(turbine.pixelColor(605, 20), QColor(Qt::white));    // a blade of the wheel

    const QImage diesel = t.windows().Form14->grab().toImage();
    QCOMPARE(diesel.pixelColor(610, 26), QColor(Qt::magenta));  // the diesel bus
    QCOMPARE(diesel.pixelColor(638, 160), QColor(Qt::white));   // the diesel's box
    QCOMPARE(diesel.pixelColor(640, 40), QColor(Qt::black));    // the feeder
}

void GenerationWindowsTest::balanceUsesTheTurbinesChosenInTheWindows() {
    TestApp t;
    TForm12* w1 = t.windows().Form12;
    TForm13* w2 = t.windows().Form13;
    TForm14* w3 = t.windows().Form14;
    // The casts give the three tuples one common type, without which they could not stand in one
    // braced list.
    for (auto [window, list, index] :
         {std::tuple{static_cast<FormWindow*>(w1), w1->ComboBox1, kBonus100},
          std::tuple{static_cast<FormWindow*>(w2), w2->ComboBox1, kHwp60},
          std::tuple{static_cast<FormWindow*>(w3), w3->ComboBox1, kU36n}}) {
        window->showNonModal();
        choose(list, index);
        // The close is part of the choice: it clears the notSelected mark that is checked below,
        // so all three windows are closed before the balance runs.
        window->close();
    }
    QVERIFY(t.dialogs.messages.empty());
    QVERIFY(!t.state().Unit12State.notSelected);
    QVERIFY(!t.state().Unit13State.notSelected);

    t.app->runMainBalance();
    QSlider* slider = t.windows().Form1->TrackBar1;
    QCOMPARE(slider->maximum(), 300);  // Round(28 + 2) × 10: the larger maximum wind speed

    slider->setValue(120);  // 12.0 m/s
    // Read after the slider has moved, since the powers belong to the wind speed it sets. The
    // first figure tells cutting from rounding: 80.17 would round to 80.2 but is cut to 80.1. The
    // second, 59.50, gives 59.5 either way.
    const Art1per1State& a = t.state().art1per1State;
    // Bonus-100: 1.1 × 0.3 × 292 × (12³ − 4³) / 2 / 1000 = 80.17152, cut to 80.1.
    QCOMPARE(a.turbine1Power, 80.1);
    // HWP-60: 1.1 × 0.3 × 215 × (12³ − 3.7³) / 2 / 1000 = 59.5038…, cut to 59.5.
    QCOMPARE(a.turbine2Power, 59.5);
}

// Creates the QApplication the widgets need and runs the private slots. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(GenerationWindowsTest)
#include "generation_windows_test.moc"
