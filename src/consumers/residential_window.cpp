/*
 * Builds the residential sector window, where six entry boxes feed one load object and two
 * headings show the resulting group loads. Each box passes its text to the load on every change;
 * an accepted text rewrites both headings, a refused one goes to rejectEntry. The house count is a
 * single value shown in two boxes, which copy each other. Apart from the figures, the headings are
 * lit or greyed by the switchgear state, followed through a listener while the window is visible
 * and caught up in formShow.
 */
#include "consumers/residential_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/dialogs.h"
#include "common/picture_widget.h"
#include "common/shape_canvas.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "consumers/entry_box_widget.h"
#include "consumers/strip_labels.h"
#include "plant/consumers/consumer_messages.h"
#include "plant/project_model.h"
#include "plant/project_state.h"
#include "plant/switch_marks.h"
#include "plant/wiring.h"

namespace zaryanka {

namespace {

constexpr int kBoxX = 532;
// Captions start at x = 329, so a wrapped one ends at 329 + 200 = 529, three pixels short of the
// boxes at 532. Widening it or moving the boxes left makes them overlap.
constexpr int kCaptionWidth = 200;
// Narrow enough that the street lighting caption breaks inside its run of blanks.
constexpr int kStreetLightingCaptionWidth = 190;

// An entry's caption, wrapped in front of its box. The count captions stay on one
// line: their dot leaders run on under the box, as the equipment rows' do.
QLabel* caption(QWidget* parent, const char* name, const char* text, int x, int y,
                int wrapWidth = kCaptionWidth) {
    QLabel* label = placeLabel(parent, name, QString::fromUtf8(text), x, y, consumerFont());
    // A width of 0 keeps the caption on one line. Otherwise the width has to be fixed before
    // adjustSize, which then works out the height for the wrapped lines; without that call the
    // label would keep the height of its single-line form.
    if (wrapWidth > 0) {
        label->setWordWrap(true);
        label->setFixedWidth(wrapWidth);
        label->adjustSize();
    }
    return label;
}

QLabel* heading(QWidget* parent, const char* name, const char* text, int x, int y) {
    return placeLabel(parent, name, QString::fromUtf8(text), x, y, sansFont(21), colours::green);
}

QLineEdit* entry(QWidget* parent, const char* name, int y, int maxLength) {
    return placeEntryBox(parent, QString::fromLatin1(name), kBoxX, y, 46, 24, maxLength);
}

PictureWidget* picture(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* image = new PictureWidget(parent, true);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(x, y, width, height);
    return image;
}

// Cells 6 and 7 of line 2, their captions built from the wiring.
std::vector<StripLabel> stripLabels() {
    // The cell, switch, starter and fuse captions come from the wiring tables, so they follow a
    // renumbering there; the positions and the line names at the end are fixed here.
    const wiring::GroupWiring& constGroup = wiring::group(Group::Line2Const);
    const wiring::GroupWiring& varGroup = wiring::group(Group::Line2Var);
    const std::string varCell(varGroup.cellWindow);
    std::vector<StripLabel> labels = {
        {"Label14", cellCaption(constGroup.cell), 614, 4, std::string(constGroup.cellWindow)}};
    // The list holds pairs of a label name and its x, alternating between a left column at 634 and
    // a right one at 687 to 693.
    addDualCellLabels(labels, Group::Line2Const,
                      {"Label24", 634, "Label27", 689, "Label26", 634, "Label29", 693, "Label25",
                       634, "Label28", 687});
    // Only the wind side of the f=var group is drawn, so its one knife switch, fuse and starter
    // are added singly, at y = 318, 344 and 412, in place of the two-column helper used above.
    const wiring::Feeder& wind = varGroup.windSide;
    labels.push_back({"Label18", cellCaption(varGroup.cell), 614, 254, varCell});
    labels.push_back({"Label15", knifeSwitchCaption(wind.knifeSwitch), 664, 318, varCell});
    labels.push_back({"Label17", starterCaption(wind.starter), 665, 412, varCell});
    // The fuse caption is tied to the group's fuse window, while its neighbours are tied to the
    // cell window.
    labels.push_back(
        {"Label16", fuseCaption(wind.fuse), 664, 344, std::string(varGroup.fuseWindow), false});
    labels.push_back({"Label30", "В-И2", 689, 136, {}});
    labels.push_back({"Label34", "ВЛ-2", 677, 196, {}});
    labels.push_back({"Label9", "(f=const)", 677, 209, {}});
    labels.push_back({"Label19", "ВЛ-2(f=var)", 661, 438, {}});
    return labels;
}

}  // namespace

ResidentialWindow::ResidentialWindow(const FormDescription& description, WindowHost& app)
    : FormWindow(description, app), load_(app.model().residential()) {
    placeBackdrop(this, "strip", lineTwoStrip());

    // f=const group (group 2)
    Image1 = picture(this, "Image1", 13, 28, 284, 205);
    heading(this, "Label2", "Мощность потребителей с ", 329, 34);
    heading(this, "Label5", "f=const (группа 2)", 335, 62);
    // Label12 and Label13 start empty and get their figures from showGroups at the end of the
    // constructor.
    Label12 = heading(this, "Label12", "", 519, 62);
    caption(this, "Label3",
            "Мощность нагрузки одного дома (потребители с f=const), кВт..................", 329,
            102);
    Edit1 = entry(this, "Edit1", 107, 4);
    // The wrap width of 0 lets the dots run on past x = 532, where the box covers their tail.
    caption(this, "Label4", "Количество домов ....................................", 329, 141, 0);
    Edit3 = entry(this, "Edit3", 135, 2);
    caption(this, "Label10", "Мощность нагрузки административного здания, кВт....", 329, 161);
    Edit7 = entry(this, "Edit7", 167, 4);

    // f=var group (group 3)
    Image2 = picture(this, "Image2", 16, 272, 281, 201);
    heading(this, "Label6", "Мощность потребителей с ", 329, 274);
    heading(this, "Label1", " f=var (група 3)", 329, 302);
    Label13 = heading(this, "Label13", "", 511, 302);
    caption(this, "Label7",
            "Мощность нагрузки одного дома (потребители с f=var), кВт......................", 329,
            358);
    Edit5 = entry(this, "Edit5", 363, 4);
    caption(this, "Label8", "Количество домов ....................................", 337, 397, 0);
    // The limit has to match that of Edit3. With a limit of 1 here, typing 12 there would put 1 in
    // this box, and its handler would copy the 1 back over the 12.
    Edit6 = entry(this, "Edit6", 391, 2);
    caption(this, "Label11",
            "Мощность нагрузки              уличного освещения, кВт......................", 329,
            417, kStreetLightingCaptionWidth);
    Edit8 = entry(this, "Edit8", 423, 4);

    placeStripLabels(this, stripLabels());

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(consumerFont());
    Button1->setGeometry(656, 480, 72, 32);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    // The inner lambda takes box and field by value, since the parameters of this helper are gone
    // by the time a signal arrives.
    const auto onChange = [this](QLineEdit* box, ResidentialField field) {
        connect(box, &QLineEdit::textChanged, this,
                [this, box, field] { loadChanged(field, box); });
    };
    onChange(Edit1, ResidentialField::HouseConstLoad);
    onChange(Edit7, ResidentialField::AdminBuildingLoad);
    onChange(Edit5, ResidentialField::HouseVarLoad);
    onChange(Edit8, ResidentialField::StreetLightingLoad);
    // Copying between the boxes ends by itself because QLineEdit emits textChanged only for a text
    // that differs. Typing 5 in Edit3 sets Edit6 to 5; the handler of Edit6 sets Edit3 to 5 again,
    // which changes nothing and emits nothing. Both handlers then enter the same count.
    connect(Edit3, &QLineEdit::textChanged, this, [this] { houseCountChanged(Edit3, Edit6); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { houseCountChanged(Edit6, Edit3); });

    // The two count boxes share a caption; the group tells them apart.
    Edit3->setAccessibleName(QStringLiteral("Количество домов (f=const)"));
    Edit6->setAccessibleName(QStringLiteral("Количество домов (f=var)"));

    // Enter walks down the screen: the f=const boxes at y = 107, 135 and 167, then the f=var boxes
    // at 363, 391 and 423, and last the close button.
    focusOnEnter(Edit1, Edit3);
    focusOnEnter(Edit3, Edit7);
    focusOnEnter(Edit7, Edit5);
    focusOnEnter(Edit5, Edit6);
    focusOnEnter(Edit6, Edit8);
    focusOnEnter(Edit8, Button1);

    showGroups();
    showGroupsSwitched();
    // Switch changes are ignored while the window is hidden; formShow calls showGroupsSwitched, so
    // nothing missed in that time stays on screen.
    switches_ = app.model().switchgear().listen([this] {
        if (isVisible()) showGroupsSwitched();
    });
}

void ResidentialWindow::loadChanged(ResidentialField field, QLineEdit* box) {
    if (!load_.enter(field, utf8(box->text()))) {
        rejectEntry(box, app().dialogs(), messages::kResidentialEntry);
        return;
    }
    // Both group headings are rewritten whichever field changed, which spares this method from
    // knowing the group of a field.
    showGroups();
}

void ResidentialWindow::houseCountChanged(QLineEdit* box, QLineEdit* mirror) {
    // The two count boxes always show the same text. The copy runs the mirror's own handler
    // first, and a bad count is caught and emptied there; the text is therefore read only
    // after the copy, so the message comes once and the focus stays in the mirror.
    mirror->setText(box->text());
    // The mirror's handler has already entered this count, so an accepted value is entered twice;
    // the second time only repeats it.
    if (!load_.enterHouseCount(utf8(box->text()))) {
        rejectEntry(box, app().dialogs(), messages::kResidentialEntry);
        return;
    }
    showGroups();
}

void ResidentialWindow::showDesign() {
    showEntryText(Edit1, load_.text(ResidentialField::HouseConstLoad));
    // One stored count fills both boxes, so they agree after a design is loaded as they do after
    // typing.
    showEntryText(Edit3, load_.houseCountText());
    showEntryText(Edit6, load_.houseCountText());
    showEntryText(Edit7, load_.text(ResidentialField::AdminBuildingLoad));
    showEntryText(Edit5, load_.text(ResidentialField::HouseVarLoad));
    showEntryText(Edit8, load_.text(ResidentialField::StreetLightingLoad));
    showGroups();
}

void ResidentialWindow::showGroups() {
    setLabelText(Label12, qs(load_.groupLoadText(LoadGroup::Const)));
    setLabelText(Label13, qs(load_.groupLoadText(LoadGroup::Var)));
}

void ResidentialWindow::showGroupsSwitched() {
    // The enabled state of a heading serves as its light: a group that is not lit has its figure
    // greyed, but the figure itself stays.
    const bool constLit = marks::groupCaptionLit(state(), Group::Line2Const);
    const bool varLit = marks::groupCaptionLit(state(), Group::Line2Var);
    if (Label12->isEnabled() != constLit) Label12->setEnabled(constLit);
    if (Label13->isEnabled() != varLit) Label13->setEnabled(varLit);
}

void ResidentialWindow::formShow() {
    // Called at each showing, before the user can edit, and paired with the close call on the same
    // load in formClose.
    load_.rememberAtShow();
    showGroupsSwitched();
}

void ResidentialWindow::formClose() {
    constexpr int line = wiring::kResidentialLine;
    // The residential sector has a line constant of its own, so no drop is looked up. The line's
    // window is refreshed only if the load's close returns true.
    if (load_.close(feedingLine(state(), line))) app().refreshSilently(wiring::lineWindow(line));
}

void ResidentialWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    // The pictures are loaded with the resize event that comes before the first showing, after the
    // base class has handled it.
    Image1->loadPicture(QStringLiteral("d31.jpg"));
    Image2->loadPicture(QStringLiteral("d1.jpg"));
}

TForm3::TForm3(WindowHost& app)
    : ResidentialWindow({"TForm3", "Unit3", "ЖИЛОЙ СЕКТОР", 732, 514, FrameKind::Tool}, app) {}

}  // namespace zaryanka
