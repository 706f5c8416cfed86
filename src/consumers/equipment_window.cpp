#include "consumers/equipment_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <map>

#include "common/dialogs.h"
#include "common/picture_widget.h"
#include "common/shape_canvas.h"
#include "common/shown_tick.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "consumers/entry_box_widget.h"
#include "consumers/strip_labels.h"
#include "plant/consumers/consumer_messages.h"
#include "plant/project_model.h"
#include "plant/project_state.h"
#include "plant/wiring.h"

namespace zaryanka {

namespace {

constexpr int kRowPitch = 17;
constexpr int kRatedPowerLength = 4;
// Counts take two typed characters (up to 99 units). Fractions are still read: a count such
// as "1,5" that the program writes into the box stands whole and converts.
constexpr int kCountLength = 2;
constexpr int kRowHeight = 17;
constexpr int kTotalBoxWidth = 56;
constexpr int kTotalBoxHeight = 21;

QString editName(int number) {
    return QStringLiteral("Edit%1").arg(number);
}

// The column headings of a list are one label, "Потребитель", "Pном", "кол.", "Pуст" spaced
// out by blanks: as many as bring each word over the middle of its column in this face, that
// is the most blanks that still end at or before that point (at least none). Every equipment
// window has the same columns, so the headings are worked out once for the program; the
// width grows with every blank, so the count is found from an estimate in a few measurements
// rather than one per blank.
QString columnHeadings(int labelX, int ratedX, int countX, int installedX) {
    static std::map<std::array<int, 4>, QString> known;
    const std::array<int, 4> key{labelX, ratedX, countX, installedX};
    if (const auto it = known.find(key); it != known.end()) return it->second;

    const QFontMetrics metrics(consumerFont());
    struct Column {
        const char* word;
        int left, width;
    };
    const Column columns[] = {{"Pном", ratedX, 40}, {"кол.", countX, 30}, {"Pуст", installedX, 33}};
    const int blank = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    QString text = QStringLiteral("Потребитель");
    for (const Column& c : columns) {
        const QString word = QString::fromUtf8(c.word);
        const int wanted = c.left + (c.width - metrics.horizontalAdvance(word)) / 2 - labelX;
        const auto widthWith = [&](int blanks) {
            return metrics.horizontalAdvance(text + QString(blanks, QLatin1Char(' ')));
        };
        int blanks = std::max(0, (wanted - metrics.horizontalAdvance(text)) / blank);
        while (blanks > 0 && widthWith(blanks) > wanted) --blanks;
        while (widthWith(blanks + 1) <= wanted) ++blanks;
        text += QString(blanks, QLatin1Char(' ')) + word;
    }
    known.emplace(key, text);
    return text;
}

}  // namespace

EquipmentWindow::EquipmentWindow(const FormDescription& description, WindowHost& app,
                                 const EquipmentInstance& instance, std::size_t modelIndex)
    : FormWindow(description, app),
      instance_(instance),
      modelIndex_(modelIndex),
      load_(app.model().equipment(modelIndex)) {
    const EquipmentInstance& in = instance_;
    placeBackdrop(this, "strip", lineOneStrip(in.consumerDrop));

    placeLabel(this, in.titleName, QString::fromUtf8(in.titleText), in.titleX, 7, sansFont(27),
               colours::green);
    titleValue_ = placeLabel(this, in.valueName, qs(load_.titleText()), in.valueX, 7, sansFont(27),
                             colours::green);

    Image1 = new PictureWidget(this, in.pictureStretched);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(in.pictureX, in.pictureY, in.pictureWidth, in.pictureHeight);

    placeStripLabels(this, in.stripLabels);

    placeWrappedLabel(this, in.constHeadingName, in.constHeading, 29, in.headingY, 170, 32);
    Edit2 = placeReadoutBox(this, QStringLiteral("Edit2"), 214, in.totalY, kTotalBoxWidth,
                            kTotalBoxHeight);
    constState_ = placeLabel(this, in.constStateName, QString(), 274, in.stateY, consumerFont());
    placeWrappedLabel(this, "Label5", in.varHeading, 399, in.headingY, 150, 32);
    Edit3 = placeReadoutBox(this, QStringLiteral("Edit3"), 564, in.totalY, kTotalBoxWidth,
                            kTotalBoxHeight);
    varState_ = placeLabel(this, in.varStateName, QString(), 624, in.stateY, consumerFont());
    setBoxText(Edit2, load_.groupLoadText(LoadGroup::Const));
    setBoxText(Edit3, load_.groupLoadText(LoadGroup::Var));

    placeLabel(this, "Label12", columnHeadings(29, 224, 271, 305), 29, in.columnsY, consumerFont());
    placeLabel(this, "Label13", columnHeadings(408, 582, 631, 665), 408, in.columnsY,
               consumerFont());
    buildRows(LoadGroup::Const, 29, 224, 271, 305);
    buildRows(LoadGroup::Var, 408, 582, 631, 665);

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(consumerFont());
    Button1->setGeometry(656, 480, 72, 32);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    wireEnterKeys();
    inputCellRefresh();

    // The input switches can be thrown anywhere (their cell, the distribution device, the
    // example project); the readouts follow them within 100 ms while the window is shown,
    // and are brought up to date when it is shown.
    new TickWhileShown(
        this, FormWindow::app().sharedTick(), [this] { inputCellRefresh(); }, true);
}

void EquipmentWindow::buildRows(LoadGroup group, int captionX, int ratedX, int countX,
                                int installedX) {
    const EquipmentInstance& in = instance_;
    const std::vector<const char*>& captions =
        group == LoadGroup::Const ? in.constCaptions : in.varCaptions;
    const RowBoxes* boxes = group == LoadGroup::Const ? kConstRowBoxes : kVarRowBoxes;
    // The row captions carry no system name; they take free numbers from Label60 on.
    const int firstCaption = group == LoadGroup::Const ? 60 : 70;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int y = in.firstRowY + static_cast<int>(i) * kRowPitch;
        const std::string captionName = "Label" + std::to_string(firstCaption + i);
        placeLabel(this, captionName.c_str(), QString::fromUtf8(captions[i]), captionX, y + 1,
                   consumerFont());
        Row row{
            placeEntryBox(this, editName(boxes[i].ratedPowerBox), ratedX, y, 40, kRowHeight,
                          kRatedPowerLength),
            placeEntryBox(this, editName(boxes[i].countBox), countX, y, 30, kRowHeight,
                          kCountLength),
            placeReadoutBox(this, editName(boxes[i].installedPowerBox), installedX, y, 33,
                            kRowHeight),
        };
        connect(row.ratedPower, &QLineEdit::textChanged, this,
                [this, group, i, box = row.ratedPower] {
                    rowChanged(group, i, EquipmentField::RatedPower, box);
                });
        connect(row.count, &QLineEdit::textChanged, this, [this, group, i, box = row.count] {
            rowChanged(group, i, EquipmentField::Count, box);
        });
        // Each box is read out as its consumer and its column.
        const QString consumer = spokenText(QString::fromUtf8(captions[i]));
        row.ratedPower->setAccessibleName(consumer + QStringLiteral(", Pном"));
        row.count->setAccessibleName(consumer + QStringLiteral(", кол."));
        row.installedPower->setAccessibleName(consumer + QStringLiteral(", Pуст"));
        rows(group).push_back(row);
    }
}

void EquipmentWindow::wireEnterKeys() {
    for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
        for (std::size_t i = 0; i < rows(group).size(); ++i) {
            for (EquipmentField field : {EquipmentField::RatedPower, EquipmentField::Count}) {
                const auto next = nextEntry(instance_, {group, i, field});
                QWidget* target = Button1;
                if (next) {
                    const Row& r = rows(next->group)[next->row];
                    target = next->field == EquipmentField::RatedPower ? r.ratedPower : r.count;
                }
                const Row& from = rows(group)[i];
                focusOnEnter(field == EquipmentField::RatedPower ? from.ratedPower : from.count,
                             target);
            }
        }
    }
}

void EquipmentWindow::rowChanged(LoadGroup group, std::size_t row, EquipmentField field,
                                 QLineEdit* box) {
    if (!load_.enter(group, row, field, utf8(box->text()))) {
        rejectEntry(box, app().dialogs(), messages::kEquipmentEntry);
        return;
    }
    setBoxText(rows(group)[row].installedPower, load_.installedPowerText(group, row));
    setBoxText(group == LoadGroup::Const ? Edit2 : Edit3, load_.groupLoadText(group));
    showTitle();
}

void EquipmentWindow::showDesign() {
    for (LoadGroup group : {LoadGroup::Const, LoadGroup::Var}) {
        for (std::size_t i = 0; i < rows(group).size(); ++i) {
            const Row& row = rows(group)[i];
            showEntryText(row.ratedPower, load_.text(group, i, EquipmentField::RatedPower));
            showEntryText(row.count, load_.text(group, i, EquipmentField::Count));
            if (load_.entered(group, i)) {
                setBoxText(row.installedPower, load_.installedPowerText(group, i));
            }
        }
    }
    setBoxText(Edit2, load_.groupLoadText(LoadGroup::Const));
    setBoxText(Edit3, load_.groupLoadText(LoadGroup::Var));
    showTitle();
}

void EquipmentWindow::inputCellRefresh() {
    setLabelText(constState_, QString::fromUtf8(load_.stateText(LoadGroup::Const)));
    Edit2->setEnabled(load_.inputOn(LoadGroup::Const));
    setLabelText(varState_, QString::fromUtf8(load_.stateText(LoadGroup::Var)));
    Edit3->setEnabled(load_.inputOn(LoadGroup::Var));
    // The model keeps the total on its tick; taken again here, the title is right even when
    // shown between a switch and that tick.
    load_.refreshTotal();
    showTitle();
}

void EquipmentWindow::showTitle() {
    const QString text = qs(load_.titleText());
    if (titleValue_->text() != text) setLabelText(titleValue_, text);
}

QLineEdit* EquipmentWindow::ratedPowerBox(LoadGroup group, std::size_t row) const {
    return rows(group).at(row).ratedPower;
}

QLineEdit* EquipmentWindow::countBox(LoadGroup group, std::size_t row) const {
    return rows(group).at(row).count;
}

QLineEdit* EquipmentWindow::installedPowerBox(LoadGroup group, std::size_t row) const {
    return rows(group).at(row).installedPower;
}

void EquipmentWindow::formShow() {
    load_.rememberAtShow();
}

void EquipmentWindow::formClose() {
    // The consumer is the one at its drop of line 1.
    const Consumer consumer =
        wiring::group(Group::Line1Const).consumers[instance_.consumerDrop].consumer;
    const int line = wiring::lineOf(consumer);
    if (load_.close(feedingLine(state(), line))) app().refreshSilently(wiring::lineWindow(line));
}

void EquipmentWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    Image1->loadPicture(QString::fromUtf8(instance_.picture));
}

TForm4::TForm4(WindowHost& app)
    : EquipmentWindow({"TForm4", "Unit4", "ЦЕХ.", 732, 514, FrameKind::Tool}, app,
                      workshopInstance(), 0) {}

TForm5::TForm5(WindowHost& app)
    : EquipmentWindow({"TForm5", "Unit5", "ГАРАЖ.", 732, 514, FrameKind::Tool}, app,
                      garageInstance(), 1) {}

TForm6::TForm6(WindowHost& app)
    : EquipmentWindow({"TForm6", "Unit6", "ТЕПЛИЧНЫЙ КОМПЛЕКС", 732, 514, FrameKind::Tool}, app,
                      greenhouseInstance(), 2) {}

}  // namespace zaryanka
