/*
 * Builds the diesel set's window in code and connects it to two objects of the model: form_, which
 * takes the decisions, and shown_, which is told of list moves and typed power. User actions leave
 * through Qt signals, and the answers come back through the DieselFormView overrides near the end,
 * which only read or set controls. The window attaches itself to shown_ once its controls exist
 * and detaches when it is destroyed.
 */
#include "generation/diesel_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>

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
// Overrides a single style hint, the one that asks for a menu-like popup, and passes the others to
// the base style, so the box otherwise looks as it does under the application's style.
class ScrollingComboStyle : public QProxyStyle {
public:
    // QWidget::setStyle() does not take ownership, so the style is made a child of its owner and
    // is deleted with it.
    explicit ScrollingComboStyle(QObject* owner) : QProxyStyle() { setParent(owner); }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
}  // namespace

namespace {

// Rows are laid out by arithmetic: the row with index 8 has its top at 62 + 8 * 19 = 214.
constexpr int kRowsLeft = 296;
constexpr int kValueLeft = 502;
constexpr int kFirstRowTop = 62;
constexpr int kRowStep = 19;

// Indexed like values, which valueLabel() reads by DieselRow, so the captions must stay in the
// order of that enum.
constexpr const char* kRowCaptions[kDieselRowCount] = {
    "Мощность, кВт..................................................",
    "Род тока...............................................................",
    "Частота тока, Гц.............................................",
    "Номин. напряжение, В..................................",
    "Марка дизеля.....................................................",
    "Марка генератора...........................................",
    "Частота вращения, об/мин. .....................",
    "Расход топлива, кг/час.................................",
    "Масса дизель-генератора, кг..................",
};

}  // namespace

DieselWindow::DieselWindow(const FormDescription& description, WindowHost& app)
    : FormWindow(description, app),
      form_(&app.model().diesel()),
      shown_(&app.model().dieselFields()) {
    // The controls come first: the view methods dereference them without a null check, so the
    // window must not be attached before they exist.
    buildControls();
    shown_->attachWindow(this);
}

DieselWindow::~DieselWindow() {
    // The fields outlive the window and must not keep a pointer to it.
    shown_->attachWindow(nullptr);
}

void DieselWindow::showDesign() {
    // The rest (the power entry too) follows the model as it writes it; the list, which the
    // program puts on an entry without telling the window, is put back here.
    if (ComboBox1->currentIndex() != shown_->listIndex()) {
        // This emits currentIndexChanged, so listMoved() hears of it, but not activated, so the
        // set is not selected again.
        ComboBox1->setCurrentIndex(shown_->listIndex());
    }
}

// Initial values are put into the list and the power box before their signals are connected;
// otherwise building the window would report them to the model as changes.
void DieselWindow::buildControls() {
    placeBackdrop(this, "feederSketch", dieselFeederSketch());
    const QFont font = sansFont(12);

    // Left: the list, the picture and the description below it.
    placeLabel(this, "promptLabel", QStringLiteral("Выберите дизельный агрегат:"), 8, 6, font);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFont(font);
    ComboBox1->setGeometry(8, 24, 273, 22);
    // Seven lines at a time. Styles that open a non-editable list as a menu over the box
    // (Fusion among them) ignore maxVisibleItems and show all eight; this list keeps the
    // scrolling popup under every style.
    ComboBox1->setStyle(new ScrollingComboStyle(ComboBox1));
    ComboBox1->setMaxVisibleItems(7);
    for (const DieselSetModel& model : dieselSetCatalog()) {
        ComboBox1->addItem(QString::fromUtf8(model.itemText));
    }
    // Adding the first item to an empty box makes it current, so the selection has to be cleared
    // after the loop.
    ComboBox1->setCurrentIndex(-1);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int index) { shown_->listMoved(index); });
    // Qt emits activated for a user's choice only, after currentIndexChanged, so listMoved() has
    // already run when the selection starts. It also comes when the same item is picked again.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Click(); });

    Image1 = new PictureWidget(this, true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 54, 273, 182);

    constexpr const char* kDescriptionNames[] = {"Label3", "Label4", "Label5", "Label6"};
    for (int i = 0; i < kDieselParagraphCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(kDescriptionNames[i]));
        label->setFont(sansFont(12));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Paragraphs are 50 px apart and 48 px high, so the first takes y 244 to 291 and the
        // second starts at 294; longer text is clipped.
        label->setGeometry(8, 244 + i * 50, 576, 48);
        descriptions[static_cast<std::size_t>(i)] = label;
    }

    // Over the description, for a set of another make only.
    Label26 = placeLabel(this, "Label26", QStringLiteral("Введите мощность дизельной станции"), 16,
                         262, sansFont(13, true));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(font);
    // The box starts 10 px after the prompt's right edge, so the prompt must already have its
    // text, font and size.
    Edit1->setGeometry(Label26->x() + Label26->width() + 10, 259, 48, 22);
    Edit1->setMaxLength(kDieselEntryMaxLength);
    Edit1->setText(QStringLiteral("0"));
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { shown_->changedInWindow(utf8(text)); });
    // Hidden until setManualEntryVisible() shows them, since they lie across the first description
    // paragraph.
    Label26->hide();
    Edit1->hide();

    // Right: the title, the data rows, the feeder sketch with its labels.
    Label1 = placeLabel(this, "Label1", QString::fromUtf8(kDieselInitialTitle), kRowsLeft, 8,
                        sansFont(18, true), colours::green);
    placeLabel(this, "headingLabel", QStringLiteral("Технические данные эл.дизельного агрегата:"),
               kRowsLeft, 38, sansFont(13, true));
    constexpr const char* kValueNames[] = {"Label17", "Label18", "Label19", "Label20", "Label21",
                                           "Label22", "Label23", "Label24", "Label25"};
    for (int i = 0; i < kDieselRowCount; ++i) {
        const int top = kFirstRowTop + i * kRowStep;
        QLabel* caption = placeLabel(this, (std::string(kValueNames[i]) + "Caption").c_str(),
                                     QString::fromUtf8(kRowCaptions[i]), kRowsLeft, top, font);
        // Fixed at 502 - 296 - 4 = 202 px, which cuts the dot leaders off 4 px before the value
        // whatever the font makes of their length.
        caption->setFixedWidth(kValueLeft - kRowsLeft - 4);
        values[static_cast<std::size_t>(i)] =
            placeLabel(this, kValueNames[i], QString::fromUtf8(kNoDieselValue), kValueLeft, top,
                       sansFont(12, true));
    }

    Label27 = placeClickLabel(this, "Label27", QStringLiteral("(Ячейка №3)"), 604, 178, font,
                              colours::green);
    Label28 = placeClickLabel(this, "Label28", QStringLiteral("P3"), 650, 50, font);
    placeLabel(this, "Label29", QStringLiteral("ПП3"), 650, 72, font);  // inert
    Label30 = placeClickLabel(this, "Label30", QStringLiteral("КМ3"), 650, 104, font);
    // The three links lead to the same cell window, so they share one handler.
    for (ClickLabel* link : {Label27, Label28, Label30}) {
        connect(link, &ClickLabel::clicked, this, [this] { cellLinkClick(); });
    }

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(font);
    Button1->setGeometry(598, 444, 86, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

// The enum value is the array index; there is no range check, so the row must be a real one.
QLabel* DieselWindow::valueLabel(DieselRow row) const {
    return values[static_cast<std::size_t>(row)];
}

void DieselWindow::ComboBox1Click() {
    form_->setSelected();
}
void DieselWindow::Button1Click() {
    close();
}
// The window name comes from the wiring of cell 3, so the link follows a change made there.
void DieselWindow::cellLinkClick() {
    app().showWindow(wiring::cell(3).window, this);
}

void DieselWindow::formShow() {
    form_->formShow();
}
void DieselWindow::formClose() {
    form_->formClose();
}

void DieselWindow::setTitle(const std::string& title) {
    setLabelText(Label1, qs(title));
}
void DieselWindow::setPicture(const std::string& name) {
    Image1->loadPicture(qs(name));
}
void DieselWindow::setValue(DieselRow row, const std::string& text) {
    setLabelText(valueLabel(row), qs(text));
}
// The paragraph counts from 0 and is not checked; it must be below kDieselParagraphCount.
void DieselWindow::setDescription(int paragraph, const std::string& text) {
    descriptions[static_cast<std::size_t>(paragraph)]->setText(qs(text));
}
// Raising keeps the prompt and the box above the description label they overlap. The description
// itself is neither hidden nor cleared here.
void DieselWindow::setManualEntryVisible(bool visible) {
    Label26->setVisible(visible);
    Edit1->setVisible(visible);
    if (visible) {
        Label26->raise();
        Edit1->raise();
    }
}
std::string DieselWindow::entryText() const {
    return utf8(Edit1->text());
}
// A text that differs from the current one emits textChanged, so a write by the program also
// reaches changedInWindow(); an equal text emits nothing.
void DieselWindow::setEntryText(const std::string& text) {
    Edit1->setText(qs(text));
}
// Any control other than Edit1 sends the focus to the close button.
void DieselWindow::setFocus(DieselControl control) {
    if (control == DieselControl::Edit1) {
        Edit1->setFocus();
    } else {
        Button1->setFocus();
    }
}
// Gives -1 while nothing is chosen.
int DieselWindow::listIndex() const {
    return ComboBox1->currentIndex();
}

TForm14::TForm14(WindowHost& app)
    : DieselWindow({"TForm14", "Unit14", "ДЭГ", 692, 474, FrameKind::Fixed}, app) {}

}  // namespace zaryanka
