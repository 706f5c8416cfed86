/*
 * One window class serves both wind turbines; a TurbineInstance supplies the captions, the names
 * and the turbine number that differ. The constructor picks that turbine's form and fields from
 * the model, builds the controls and then attaches the window to the fields. Edits and list moves
 * go to shown_, while a user's model choice, the copy box and show or close go to form_. Values
 * come back through setters that address a box by its TurbineControl, which is also its index in
 * fields_.
 */
#include "generation/turbine_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/dialogs.h"
#include "common/label_widget.h"
#include "common/picture_widget.h"
#include "common/shape_canvas.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/generation/feeder_sketch.h"
#include "plant/project_model.h"
#include "plant/project_state.h"
#include "plant/wiring.h"

namespace zaryanka {

namespace {

using C = TurbineControl;

// The 15 rows just fit: the last top is 172 + 14 * 18 = 424 and its box is 17 px high, so it ends
// at 441, above the button at 444. One more row would run into the button.
constexpr int kRowsLeft = 310;
constexpr int kValueLeft = 594;
constexpr int kValueWidth = 92;
constexpr int kFirstRowTop = 172;
constexpr int kRowStep = 18;

// One data row. The field selects the slot in fields_; fieldName becomes the box's object name
// and, with "Caption" added, that of its caption.
struct Row {
    const char* caption;
    C field;
    const char* fieldName;
};

// The data rows, top to bottom, each value beside its caption.
constexpr Row kRows[] = {
    {"Номинальная мощность, кВт................................", C::Edit2, "Edit2"},
    {"Коэффициент мощности  (Ср) ..............................", C::Edit17, "Edit17"},
    {"Диаметр ветроколеса, м.......................................", C::Edit3, "Edit3"},
    {"Число лопастей, n ......................................................", C::Edit4, "Edit4"},
    {"Ном.частота вращения, об./мин .......................", C::Edit5, "Edit5"},
    {"Диапазон раб. скоростей ветра, Uо, м/с : ", C::Edit6, "Edit6"},
    {"              min  "
     "..........................................................................",
     C::Edit7, "Edit7"},
    {"              ном  ........................................................................",
     C::Edit8, "Edit8"},
    {"              max  ......................................................................",
     C::Edit9, "Edit9"},
    {"Номинальное напряжение, В ..............................", C::Edit10, "Edit10"},
    {"Номинальная частота, Гц  ...................................", C::Edit11, "Edit11"},
    {"Площадь ометаемой поверхности,  м2............", C::Edit12, "Edit12"},
    {"Высота установки гондолы ВЭУ, м  ................", C::Edit13, "Edit13"},
    {"Тип генератора  ..........................................................", C::Edit14,
     "Edit14"},
    {"Возможность работы с сетью  ...........................", C::Edit15, "Edit15"},
};

// The enum value serves directly as the index into fields_, so reordering the enum moves the slots
// consistently.
std::size_t slot(C control) {
    return static_cast<std::size_t>(control);
}

}  // namespace

TurbineWindow::TurbineWindow(const TurbineInstance& instance, WindowHost& app)
    : FormWindow(instance.description, app), instance_(instance) {
    // Turbines are numbered from 1 but the model counts from 0, so turbine 2 uses index 1. A
    // number of 0 would wrap to a huge index.
    const auto turbine = static_cast<std::size_t>(instance_.turbine - 1);
    form_ = &app.model().turbine(turbine);
    shown_ = &app.model().turbineFields(turbine);
    buildControls();
    // Attached last, because the setters rely on boxes that buildControls() creates.
    shown_->attachWindow(this);
}

TurbineWindow::~TurbineWindow() {
    // The model's fields stay behind when the window goes, so their pointer to it is cleared.
    shown_->attachWindow(nullptr);
}

// Creates a data box, stores it in its slot and connects it. The placeholder text is set before
// the connection, so it is not reported to the model as a change.
QLineEdit* TurbineWindow::placeField(C control, const char* objectName, int x, int y, int w) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setFont(sansFont(12));
    edit->setGeometry(x, y, w, kRowStep - 1);
    edit->setTextMargins(2, 0, 0, 0);
    edit->setText(QString::fromUtf8(kNoValueText));
    fields_[slot(control)] = edit;
    // The model keeps every field as it stands, whoever wrote it (the student, a catalog
    // model), and runs the form's change handling.
    connect(edit, &QLineEdit::textChanged, this,
            [this, control](const QString& text) { shown_->changedInWindow(control, utf8(text)); });
    // Enter moves on along the window's chain of boxes.
    connect(edit, &QLineEdit::returnPressed, this, [this, control] {
        const C next = TurbineForm::nextInEnterChain(control);
        // A control that is its own successor ends the chain, and the focus stays where it is.
        if (next != control) setFocus(next);
    });
    return edit;
}

// Order counts in here: starting values go in before the signals are connected, and the named Edit
// pointers and the looks are set only after the loop has made the boxes.
void TurbineWindow::buildControls() {
    placeBackdrop(this, "feederSketch", turbineFeederSketch());
    const QFont font = sansFont(12);

    // Left: the model list and the picture.
    placeLabel(this, "promptLabel", QStringLiteral("Выберите ветро установку"), 8, 6, font);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFont(font);
    ComboBox1->setGeometry(8, 24, 290, 22);
    for (const WindTurbineModel& model : windTurbineCatalog()) {
        ComboBox1->addItem(QString::fromUtf8(model.itemText));
    }
    // The first item added became current by itself; this returns the list to no choice, still
    // unheard by the model.
    ComboBox1->setCurrentIndex(-1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int index) { shown_->listMoved(index); });
    // A choice by the user; the list set by the program (turbine 2 following turbine 1,
    // the example project) does not run the selection.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });

    Image1 = new PictureWidget(this, true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 56, 290, 409);

    // Top right: the title, the feeder sketch with its labels, the power box.
    Label21 = placeLabel(this, "Label21", QString::fromUtf8(turbine_messages::kNotSelected),
                         kRowsLeft, 8, sansFont(18, true), colours::green);

    placeLabel(this, "powerCaption", QStringLiteral("Мощность"), 440, 42, font);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(font);
    Edit1->setGeometry(508, 40, 64, 20);
    Edit1->setReadOnly(true);  // a copy of the rated power; typed into Edit2
    Edit1->setText(QStringLiteral("0"));
    // This box is not made by placeField(), so it is put into its slot by hand; without that,
    // text() and setText() would not find it. It gets no Enter handling either.
    fields_[slot(C::Edit1)] = Edit1;
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { shown_->changedInWindow(C::Edit1, utf8(text)); });
    placeLabel(this, "turbineName", QString::fromUtf8(instance_.name), 630, 40, font);

    Label38 =
        placeClickLabel(this, "Label38", QString::fromUtf8(instance_.knifeSwitch), 628, 57, font);
    placeLabel(this, "Label39", QString::fromUtf8(instance_.fuse), 628, 76, font);  // inert
    Label40 = placeClickLabel(this, "Label40", QString::fromUtf8(instance_.starter), 628, 97, font);
    placeLabel(this, "busCaption", QStringLiteral("шина 0,4 кВ"), 590, 137, sansFont(11));
    cellLink =
        placeClickLabel(this, instance_.cellLinkName, QString::fromUtf8(instance_.cellLinkText),
                        500, 122, font, colours::green);
    // The fuse label is not in this list because it is a plain label without a clicked signal.
    for (ClickLabel* link : {cellLink, Label38, Label40}) {
        connect(link, &ClickLabel::clicked, this, [this] { cellLinkClick(); });
    }

    // Only the instance that can follow turbine 1 gets this box. In the other window CheckBox2 is
    // not created, so code outside its own handler must test it for null.
    if (instance_.followsTurbine1) {
        placeLabel(this, "sameAsTurbine1Caption", QStringLiteral("ВЭУ 2 аналогична ВЭУ1"), 404, 90,
                   font);
        CheckBox2 = new QCheckBox(this);
        CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
        CheckBox2->setGeometry(548, 89, 18, 18);
        // toggled, not clicked: clearing the box from the program runs the handler too.
        connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    }

    // Right: the data rows.
    placeLabel(this, "headingLabel", QString::fromUtf8(instance_.heading), kRowsLeft, 150,
               sansFont(13, true));
    int top = kFirstRowTop;
    for (const Row& row : kRows) {
        QLabel* caption = placeLabel(this, (std::string(row.fieldName) + "Caption").c_str(),
                                     QString::fromUtf8(row.caption), kRowsLeft, top + 1, font);
        // The dot leaders run up to the value; the rest of them is cut off.
        caption->setFixedWidth(kValueLeft - kRowsLeft - 4);
        placeField(row.field, row.fieldName, kValueLeft, top, kValueWidth);
        top += kRowStep;
    }
    // These members are shortcuts to the boxes in fields_, not further widgets.
    Edit2 = field(C::Edit2);
    Edit3 = field(C::Edit3);
    Edit4 = field(C::Edit4);
    Edit5 = field(C::Edit5);
    Edit6 = field(C::Edit6);
    Edit7 = field(C::Edit7);
    Edit8 = field(C::Edit8);
    Edit9 = field(C::Edit9);
    Edit10 = field(C::Edit10);
    Edit11 = field(C::Edit11);
    Edit12 = field(C::Edit12);
    Edit13 = field(C::Edit13);
    Edit14 = field(C::Edit14);
    Edit15 = field(C::Edit15);
    Edit17 = field(C::Edit17);
    // Rows start read-only, without a frame and on the button-face colour.
    for (const Row& row : kRows) setLook(row.field, FieldLook::Plain);
    // The three speeds of the range are captioned by the row above them.
    Edit6->setAccessibleName(QStringLiteral("Диапазон раб. скоростей ветра, Uо, м/с"));
    Edit7->setAccessibleName(QStringLiteral("Скорость ветра min, м/с"));
    Edit8->setAccessibleName(QStringLiteral("Скорость ветра ном, м/с"));
    Edit9->setAccessibleName(QStringLiteral("Скорость ветра max, м/с"));

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(font);
    Button1->setGeometry(598, 444, 86, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// Button1 is a TurbineControl but not a line edit, so it is turned away before its value is used
// as an index. Callers have to expect null.
QLineEdit* TurbineWindow::field(C control) const {
    if (control == C::Button1) return nullptr;
    return fields_[slot(control)];
}

void TurbineWindow::ComboBox1Click() {
    form_->modelSelected();
}
void TurbineWindow::Button1Click() {
    close();
}
// Runs on both ticking and clearing, so the form gets the new state and not just a request to
// copy.
void TurbineWindow::CheckBox2Click() {
    form_->sameAsTurbine1Changed(CheckBox2->isChecked());
}

void TurbineWindow::cellLinkClick() {
    // The cell is found by its role in the wiring, not by a number written here, so the link still
    // works if the turbines are moved to other cells.
    const wiring::CellRole role =
        instance_.turbine == 1 ? wiring::CellRole::Turbine1 : wiring::CellRole::Turbine2;
    for (const wiring::CellWiring& c : wiring::cells()) {
        if (c.role == role) app().showWindow(c.window, this);
    }
}

void TurbineWindow::formShow() {
    form_->formShow();
}
void TurbineWindow::formClose() {
    form_->formClose();
}

// A control without a box reads as empty text.
std::string TurbineWindow::text(C control) const {
    const QLineEdit* edit = field(control);
    return edit != nullptr ? utf8(edit->text()) : std::string();
}

// Does nothing for a control without a box. QLineEdit emits textChanged only when the text
// differs, so writing back an equal text does not go round through changedInWindow() again.
void TurbineWindow::setText(C control, const std::string& text) {
    if (QLineEdit* edit = field(control)) edit->setText(qs(text));
}

// Editable is writable, framed and white. Plain is read-only, frameless and button-face. Any other
// look is read-only on button-face but keeps its frame.
void TurbineWindow::setLook(C control, FieldLook look) {
    QLineEdit* edit = field(control);
    if (edit == nullptr) return;
    edit->setReadOnly(look != FieldLook::Editable);
    edit->setFrame(look != FieldLook::Plain);
    // Works on a copy of the box's palette, so the colours other than the background stay as they
    // are.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base,
                     look == FieldLook::Editable ? colours::white : colours::buttonFace);
    edit->setPalette(palette);
}

// Button1 needs its own branch because field() returns null for it. The request is dropped for a
// control that has no box.
void TurbineWindow::setFocus(C control) {
    if (control == C::Button1) {
        Button1->setFocus();
    } else if (QLineEdit* edit = field(control)) {
        edit->setFocus();
    }
}

void TurbineWindow::setTitle(const std::string& title) {
    setLabelText(Label21, qs(title));
}
void TurbineWindow::setPicture(const std::string& name) {
    Image1->loadPicture(qs(name));
}
int TurbineWindow::listIndex() const {
    return ComboBox1->currentIndex();
}
// Moves the list without selecting a model: listMoved() runs if the index changes,
// ComboBox1Click() does not. An index of -1 clears the choice.
void TurbineWindow::setListIndex(int index) {
    ComboBox1->setCurrentIndex(index);
}
void TurbineWindow::showDesign() {
    // The fields and the list follow the model as it writes them; the box is put back here.
    if (CheckBox2 != nullptr && CheckBox2->isChecked() != state().Unit13State.sameAsTurbine1) {
        // Without the blocker, setChecked() would emit toggled and run CheckBox2Click(), so
        // redrawing a state the project already holds would start the form's change handling.
        const QSignalBlocker quiet(CheckBox2);
        CheckBox2->setChecked(state().Unit13State.sameAsTurbine1);
    }
}

void TurbineWindow::setListEnabled(bool enabled) {
    ComboBox1->setEnabled(enabled);
}

namespace {
// The values are matched to the members by position. The number 1 selects the model's first
// turbine and the Turbine1 cell role; the closing false leaves out the copy box.
const TurbineInstance kTurbine1{
    {"TForm12", "Unit12", "ВЭУ  1", 692, 474, FrameKind::Fixed},
    1,
    "Технические характеристики ВЭУ 1:",
    "ВЭУ 1",
    "P1",
    "ПП1",
    "КМ1",
    "(Ячейка №1)",
    "Label22",
    false,
};
// The number here must stay 2, since cellLinkClick() takes any number other than 1 for turbine 2
// while the constructor uses it as an index. The closing true adds CheckBox2.
const TurbineInstance kTurbine2{
    {"TForm13", "Unit13", "ВЭУ  2", 692, 474, FrameKind::Fixed},
    2,
    "Технические характеристики ВЭУ 2:",
    "ВЭУ 2",
    "P2",
    "ПП2",
    "КМ2",
    "(Ячейка №2)",
    "Label23",
    true,
};
}  // namespace

TForm12::TForm12(WindowHost& app) : TurbineWindow(kTurbine1, app) {}

TForm13::TForm13(WindowHost& app) : TurbineWindow(kTurbine2, app) {}

}  // namespace zaryanka
