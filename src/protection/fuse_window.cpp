/*
 * Shows one fuse set and passes what the user does to a FuseSelection kept in the project model.
 * Each handler changes the selection first and then calls present(), which copies its lists,
 * texts, pictures, verdicts and warnings back onto the controls. Since present() also writes the
 * two manual boxes, syncing_ keeps those writes from coming back as typing. formShow() and
 * formClose() mark the ends of a showing, and a timer runs the first check once the set reports it
 * pending. The classes at the end differ only in their form description and the instance they
 * name.
 */
#include "protection/fuse_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "common/dialogs.h"
#include "common/picture_widget.h"
#include "common/timer_intervals.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/project_model.h"
#include "plant/project_state.h"

namespace zaryanka {

namespace {

QFont smallFont() {
    return sansFont(12);
}

QLabel* wrapped(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(sansFont(11));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(x, y, w, h);
    return l;
}

// One condition row: its captions and values, and the verdict under it.
struct Row {
    const char* leftCaption;
    const char* leftValue;
    const char* sign;
    const char* rightCaption;  // nullptr: the instance's second-condition caption
    const char* rightValue;
    const char* verdict;
};
// Row i, verdict i and warning i all belong to condition i, so the order must stay that of the
// display's verdicts and warnings. Label4, Label17 and Label31 are three copies of the one link
// current.
constexpr Row kRows[] = {
    {"Iрасч =", "Label28", "<", "Iном.пред. =", "Label30", "Label39"},
    {"Iпл.вст. =", "Label4", ">", nullptr, "Label12", "Label13"},
    {"Iпл.вст. =", "Label17", "<", "3*Iдл.доп.лин =", "Label22", "Label24"},
    {"Iпл.вст. =", "Label31", "<", "I.кз линии/3 =", "Label34", "Label35"},
};
constexpr const char* kWarningNames[] = {"Label1", "Label23", "Label9", "Label10"};

}  // namespace

// The selection is a reference taken from the model, so it must outlive the window. The controls
// are made before present() runs, as it looks up labels that must exist by then.
FuseWindow::FuseWindow(const FormDescription& description, WindowHost& host,
                       const FuseInstance& instance)
    : SilentRefreshWindow(description, host), selection_(host.model().fuse(instance.window)) {
    placeLabel(this, "Label2", QString::fromUtf8(instance.title), 8, 6, sansFont(18, true),
               colours::green);

    Image1 = new PictureWidget(this, true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 40, 150, 124);
    placeLabel(this, "Label7", QStringLiteral("0 A"), 170, 88, sansFont(20, true), colours::green);
    placeLabel(this, "Label33", QStringLiteral("НЕ ВЫБРАН"), 34, 92, sansFont(16, true),
               colours::red);
    Image2 = new PictureWidget(this, true);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(10, 174, 92, 72);
    placeLabel(this, "Label8", QStringLiteral("0 A"), 112, 198, sansFont(18, true), colours::green);
    placeLabel(this, "Label36", QStringLiteral("НЕ ВЫБ"), 22, 200, sansFont(14, true),
               colours::red);
    // The lines stand 20 apart from 256: the fourth, i = 3, comes at 316, above the descriptions
    // that start at 340.
    for (int i = 0; i < kConditionCount; ++i) {
        warnings[i] = placeLabel(this, kWarningNames[i], QString::fromUtf8(kConditionWarnings[i]),
                                 8, 256 + 20 * i, smallFont(), colours::red);
        warnings[i]->hide();
    }

    const int rx = 368;
    placeLabel(this, "Label3", QStringLiteral("Автоматический подбор предохранителя"), rx + 22, 40,
               smallFont());
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(rx, 39, 18, 18);
    placeLabel(this, "Label5", QStringLiteral("Выберите  ном. ток  плав. предохранителя"), rx, 66,
               smallFont());
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFont(smallFont());
    ComboBox1->setMaxVisibleItems(12);
    ComboBox1->addItems(qsList(fuses::typeItems()));
    ComboBox1->setGeometry(rx, 83, 356, 22);
    placeLabel(this, "Label6", QStringLiteral("Выберите значение плав. вставки пред-ля"), rx, 112,
               smallFont());
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->setFont(smallFont());
    ComboBox3->setGeometry(rx, 129, 356, 22);

    int y = 164;
    // The condition captions have no system name; named "Label40" on they took the names of
    // the descriptions (Label41 ... Label43) and hid them from a lookup by name.
    int captionIndex = 1;
    for (int i = 0; i < kConditionCount; ++i, y += 42) {
        const Row& r = kRows[i];
        const auto caption = [&](const char* text, int x) {
            // The counter runs on across the rows, three captions a row: the first row takes
            // conditionCaption1 to 3, the second 4 to 6, so no name repeats.
            const std::string name = "conditionCaption" + std::to_string(captionIndex++);
            placeLabel(this, name.c_str(), QString::fromUtf8(text), x, y, smallFont());
        };
        caption(r.leftCaption, rx);
        placeLabel(this, r.leftValue, QStringLiteral("0 A"), rx + 64, y, smallFont());
        caption(r.sign, rx + 124);
        caption(r.rightCaption != nullptr ? r.rightCaption : instance.secondCondition, rx + 140);
        placeLabel(this, r.rightValue, QStringLiteral("0 A"), rx + 248, y, smallFont());
        verdicts[i] = placeLabel(this, r.verdict, QStringLiteral("Выполняется"), rx + 140, y + 17,
                                 sansFont(12, true), colours::lime);
        // A click on the verdict opens "РАСЧЁТ"; the drawing stays as it is.
        verdicts[i]->setCursor(Qt::PointingHandCursor);
        verdicts[i]->setToolTip(QStringLiteral("Расчёт"));
        verdicts[i]->installEventFilter(this);
    }

    // The manual entry below is laid over the same area, its boxes at 355 and 389, so which of the
    // two is seen rests on the display's flags, applied in present().
    descriptions_ = {
        wrapped(this, "Label38", 8, 340, 640, 46), wrapped(this, "Label41", 8, 388, 640, 46),
        wrapped(this, "Label42", 8, 436, 640, 46), wrapped(this, "Label43", 8, 484, 640, 46)};
    manualEntry_ << placeLabel(this, "Label44",
                               QStringLiteral("Введите ном. ток предохранителя, А"), 20, 358,
                               smallFont());
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(290, 355, 64, 22);
    // Its caption shares the line with the descriptions, which stand nearer.
    Edit1->setAccessibleName(QStringLiteral("Введите ном. ток предохранителя, А"));
    manualEntry_ << Edit1
                 << placeLabel(this, "Label45",
                               QStringLiteral("Введите ток плав. вставки пред-ля, А"), 20, 392,
                               smallFont());
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(290, 389, 64, 22);
    manualEntry_ << Edit3;
    for (QWidget* w : manualEntry_) w->hide();

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(smallFont());
    Button1->setGeometry(652, 530, 75, 28);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    // FormCreate: the empty type is selected without being applied.
    ComboBox1->setCurrentIndex(fuses::kEmptyType);
    // Filling an empty QComboBox makes its first item current, so the index is put back to -1, no
    // link chosen.
    ComboBox3->addItems(qsList(selection_.linkItems()));
    ComboBox3->setCurrentIndex(-1);

    // A user's pick comes as activated, once; the index change would run it a second time.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        selection_.pickType(index);
        present();
    });
    connect(ComboBox3, &QComboBox::activated, this, [this](int index) {
        selection_.pickLink(index);
        present();
    });
    // clicked is not emitted by setChecked(), so present() can move the tick without running the
    // automatic choice again.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool ticked) {
        selection_.setAutoSelect(ticked);
        present();
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        // textChanged comes for the program's writes as well; those made by present() are passed
        // over here.
        if (syncing_) return;
        // A refused text empties the box, and clear() emits textChanged in turn: this handler runs
        // once more, nested, with an empty text. Clearing an already empty box emits nothing, so
        // it ends there.
        if (!selection_.enterRated(utf8(Edit1->text()))) Edit1->clear();
        present();
    });
    connect(Edit3, &QLineEdit::textChanged, this, [this] {
        if (syncing_) return;
        if (!selection_.enterLink(utf8(Edit3->text()))) Edit3->clear();
        present();
    });
    // Enter passes true here, while leaving the box passes false from eventFilter(), so the
    // selection can tell how the entry ended.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        selection_.ratedEntryDone(true);
        present();
    });
    connect(Edit3, &QLineEdit::returnPressed, this, [this] {
        selection_.linkEntryDone(true);
        present();
    });
    Edit1->installEventFilter(this);
    Edit3->installEventFilter(this);

    // The timer repeats until the check can be made: it gives up when the window is no longer open
    // by the user, waits for another tick while no check is pending, and stops itself after one
    // check.
    firstCheck_.setInterval(timers::kFuseFirstCheckMs);
    connect(&firstCheck_, &QTimer::timeout, this, [this] {
        if (fuses().windowState != WindowState::OpenByUser) {
            firstCheck_.stop();
            return;
        }
        if (!fuses().checkPending) return;
        selection_.firstCheckTick();
        firstCheck_.stop();
        present();
    });

    Image1->loadPicture(QString::fromUtf8(fuses::kEmptyFusePicture));
    Image2->loadPicture(QString::fromUtf8(fuses::kEmptyLinkPicture));
    present();
    // Set after the first present(), so building the window asks for no repaint.
    built_ = true;
}

// Finds a label by its object name. present() relies on the result, so each name it asks for must
// be given to a label in the constructor, and to one only.
QLabel* FuseWindow::label(const char* name) const {
    return findChild<QLabel*>(QString::fromLatin1(name));
}

// The selection is changed first and the controls follow. Moving the controls alone would leave
// the selection with its old state, and the next present() would put them back.
void FuseWindow::showLists(int typeIndex, int linkIndex) {
    selection_.showLists(typeIndex, linkIndex);
    present();
}

void FuseWindow::setAutoSelect(bool ticked) {
    selection_.setAutoSelect(ticked);
    present();
}

void FuseWindow::showUnchosen() {
    selection_.showUnchosen();
    present();
}

void FuseWindow::recheck() {
    selection_.check();
    present();
}

// A click on a verdict opens "РАСЧЁТ"; leaving a manual field: the picture follows its value.
bool FuseWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (QLabel* verdict : verdicts) {
            if (watched == verdict) {
                app().showCalculation(selection_.instance().window);
                return true;
            }
        }
    }
    // Leaving a box does not use up the event: it goes on to the base class and the box, which
    // needs it to end its own editing state.
    if (event->type() == QEvent::FocusOut) {
        if (watched == Edit1) selection_.ratedEntryDone(false);
        if (watched == Edit3) selection_.linkEntryDone(false);
        if (watched == Edit1 || watched == Edit3) present();
    }
    return SilentRefreshWindow::eventFilter(watched, event);
}

void FuseWindow::present() {
    const FuseDisplay& d = selection_.display();
    // The former value is put back at the end instead of false, so a present() run inside another
    // does not lift the guard too early.
    const bool was = syncing_;
    syncing_ = true;
    if (ComboBox1->currentIndex() != selection_.typeIndex()) {
        ComboBox1->setCurrentIndex(selection_.typeIndex());
    }
    const QStringList links = qsList(selection_.linkItems());
    QStringList shown;
    for (int i = 0; i < ComboBox3->count(); ++i) shown << ComboBox3->itemText(i);
    // The items are replaced only when they differ, so the list is not rebuilt at every keystroke
    // in the manual boxes. Clearing loses the current index, which is why linkIndex() is applied
    // after this.
    if (shown != links) {
        ComboBox3->clear();
        ComboBox3->addItems(links);
    }
    ComboBox3->setCurrentIndex(selection_.linkIndex());
    ComboBox3->setEnabled(d.linkListEnabled);
    CheckBox1->setChecked(fuses().autoSelect);
    // The boxes show what the selection holds (the manual entry empties them when shown).
    for (auto [box, text] :
         {std::pair{Edit1, &selection_.ratedText()}, std::pair{Edit3, &selection_.linkText()}}) {
        // setText() moves the cursor to the end, so a box that already holds the text is left
        // alone; otherwise typing in the middle of a number would throw the cursor out after each
        // digit.
        if (utf8(box->text()) != *text) box->setText(qs(*text));
    }
    syncing_ = was;

    if (Image1->pictureName() != qs(d.fusePicture)) Image1->loadPicture(qs(d.fusePicture));
    if (Image2->pictureName() != qs(d.linkPicture)) Image2->loadPicture(qs(d.linkPicture));
    label("Label33")->setVisible(d.fuseNotChosen);
    label("Label36")->setVisible(d.linkNotChosen);
    for (std::size_t i = 0; i < descriptions_.size(); ++i) {
        descriptions_[i]->setText(qs(displayText(d.descriptions[i])));
        descriptions_[i]->setVisible(d.descriptionShown[i]);
    }
    for (QWidget* w : manualEntry_) w->setVisible(d.manualShown);

    for (const char* name : {"Label7", "Label30"}) setLabelText(label(name), qs(d.ratedText));
    for (const char* name : {"Label8", "Label4", "Label17", "Label31"}) {
        setLabelText(label(name), qs(d.linkText));
    }
    setLabelText(label("Label28"), qs(d.designText));
    setLabelText(label("Label12"), qs(d.startText));
    setLabelText(label("Label22"), qs(d.overloadText));
    setLabelText(label("Label34"), qs(d.shortCircuitText));
    for (int i = 0; i < kConditionCount; ++i) {
        setLabelText(verdicts[i], QString::fromUtf8(d.verdicts[i].text()));
        setLabelTextColour(verdicts[i], toQColor(d.verdicts[i].colour()));
        warnings[i]->setVisible(d.warnings[i]);
    }

    // Focus comes last, when the manual boxes are visible and the guard is back: moving it from
    // one box to the other sends FocusOut to the first, and eventFilter() then runs present()
    // again from within this call.
    switch (selection_.takeFocus()) {
        case FuseFocus::RatedEntry:
            Edit1->setFocus();
            break;
        case FuseFocus::LinkEntry:
            Edit3->setFocus();
            break;
        case FuseFocus::None:
            break;
    }
    // The set's mark on the distribution device diagram is in the state now.
    if (built_) app().requestRepaint();
}

// windowState is read after opened(). The timer starts only for a window opened by the user, so a
// silent refresh gets no delayed check.
void FuseWindow::formShow() {
    selection_.opened();
    if (fuses().windowState == WindowState::OpenByUser) firstCheck_.start();
    present();
}

// The timer stops before closed(), so no delayed check can fall on a set that is being closed;
// present() then shows the state closed() left.
void FuseWindow::formClose() {
    firstCheck_.stop();
    selection_.closed();
    present();
}

// The name given to fuseInstance() picks the title and the second condition's caption and, through
// instance.window, the selection in the model that this window works on.
TPr4i5::TPr4i5(WindowHost& host)
    : FuseWindow({"TPr4i5", "Pred4i5", "Предохранители", 732, 564, FrameKind::Fixed}, host,
                 fuseInstance("Pr4i5")) {}

TPr6i7::TPr6i7(WindowHost& host)
    : FuseWindow({"TPr6i7", "Pred6i7", "Предохранители", 732, 564, FrameKind::Fixed}, host,
                 fuseInstance("Pr6i7")) {}

TPr8i9::TPr8i9(WindowHost& host)
    : FuseWindow({"TPr8i9", "Pred8i9", "Предохранители", 732, 564, FrameKind::Fixed}, host,
                 fuseInstance("Pr8i9")) {}

TPr10::TPr10(WindowHost& host)
    : FuseWindow({"TPr10", "Pred10", "Предохранители", 732, 564, FrameKind::Fixed}, host,
                 fuseInstance("Pr10")) {}

// This window and the next can be resized; they share the constructor, so their controls start at
// the same coordinates as in the fixed ones.
TPr18i19::TPr18i19(WindowHost& host)
    : FuseWindow({"TPr18i19", "Pred18i19", "Предохранители", 740, 590, FrameKind::Sizeable}, host,
                 fuseInstance("Pr18i19")) {}

TPr20i21::TPr20i21(WindowHost& host)
    : FuseWindow({"TPr20i21", "Pred20i21", "Предохранители", 740, 590, FrameKind::Sizeable}, host,
                 fuseInstance("Pr20i21")) {}

}  // namespace zaryanka
