#include "consumers/farm_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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

FarmWindow::FarmWindow(const FormDescription& description, WindowHost& app,
                       const FarmInstance& instance, std::size_t modelIndex)
    : FormWindow(description, app),
      instance_(instance),
      modelIndex_(modelIndex),
      load_(app.model().farm(modelIndex)) {
    // The strip goes in first because Qt stacks later siblings above earlier ones, so the
    // captions, picture and boxes lie over it.
    placeBackdrop(this, "strip", lineThreeStrip(instance.consumerDrop));

    placeLabel(this, "Label1", QString::fromUtf8(instance.titleText), instance.titleX, 7,
               sansFont(27), colours::green);
    Label20 =
        placeLabel(this, "Label20", QString(), instance.valueX, 7, sansFont(27), colours::green);

    Image1 = new PictureWidget(this, true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(232, 46, 257, 339);

    placeStripLabels(this, instance.stripLabels);

    placeWrappedLabel(this, "Label7", "Мощность нагрузки  (потребители с f=const), кВт", 29, 350,
                      188, 35);
    Edit2 = placeEntryBox(this, QStringLiteral("Edit2"), 42, 387, 46, 24, 4);
    Label38 = placeLabel(this, "Label38", QString(), 94, 389, consumerFont());
    placeWrappedLabel(this, "Label8", "Мощность нагрузки  (потребители с f=var), кВт", 535, 348,
                      178, 37);
    Edit3 = placeEntryBox(this, QStringLiteral("Edit3"), 561, 385, 46, 24, 5);
    Label39 = placeLabel(this, "Label39", QString(), 613, 387, consumerFont());
    // The zeros are set before the signals are connected, so building the window does not run
    // loadChanged and enter a load of 0 into the model.
    Edit2->setText(QStringLiteral("0"));
    Edit3->setText(QStringLiteral("0"));
    connect(Edit2, &QLineEdit::textChanged, this, [this] { loadChanged(LoadGroup::Const, Edit2); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { loadChanged(LoadGroup::Var, Edit3); });

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(consumerFont());
    Button1->setGeometry(659, 480, 72, 32);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);

    // The state labels and the total were created with empty text; this first call fills them
    // without waiting for the window to be shown.
    inputCellRefresh();
    // Every 100 ms while shown, and when shown.
    new TickWhileShown(
        this, FormWindow::app().sharedTick(), [this] { inputCellRefresh(); }, true);
}

void FarmWindow::loadChanged(LoadGroup group, QLineEdit* box) {
    // A refused text leaves here before showTitle, so the title is recomputed only from entries
    // the load accepted.
    if (!load_.enter(group, utf8(box->text()))) {
        rejectEntry(box, app().dialogs(), messages::kFarmEntry);
        return;
    }
    showTitle();
}

void FarmWindow::showDesign() {
    showEntryText(Edit2, load_.text(LoadGroup::Const));
    showEntryText(Edit3, load_.text(LoadGroup::Var));
    showTitle();
}

void FarmWindow::inputCellRefresh() {
    setLabelText(Label38, QString::fromUtf8(load_.stateText(LoadGroup::Const)));
    // A box can be typed into only while the input of its own group is on; the two groups are
    // switched independently.
    Edit2->setEnabled(load_.inputOn(LoadGroup::Const));
    setLabelText(Label39, QString::fromUtf8(load_.stateText(LoadGroup::Var)));
    Edit3->setEnabled(load_.inputOn(LoadGroup::Var));
    // The model keeps the total on its tick; taken again here, the title is right even when
    // shown between a switch and that tick.
    load_.refreshTotal();
    showTitle();
}

void FarmWindow::showTitle() {
    const QString text = qs(load_.titleText());
    // The text is compared first because this runs on every tick, and an unchanged total then
    // costs no label update.
    if (Label20->text() != text) setLabelText(Label20, text);
}

void FarmWindow::formShow() {
    load_.rememberAtShow();
}

void FarmWindow::formClose() {
    // The consumer is the one at its drop of line 3.
    const Consumer consumer =
        wiring::group(Group::Line3Const).consumers[instance_.consumerDrop].consumer;
    const int line = wiring::lineOf(consumer);
    // The line number is looked up from the drop, so a change in the wiring carries over to here.
    // The line's window is refreshed only when the load's close returns true.
    if (load_.close(feedingLine(state(), line))) app().refreshSilently(wiring::lineWindow(line));
}

void FarmWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    // The constructor loads no picture; Qt sends a resize event before a widget is first shown,
    // and that brings it in.
    Image1->loadPicture(QString::fromUtf8(instance_.picture));
}

// The instance and the index must name the same consumer: the index picks the load in the model,
// the instance picks the title, picture and drop.
TForm7::TForm7(WindowHost& app)
    : FarmWindow({"TForm7", "Unit7", "ПТИЧНИК.", 740, 541, FrameKind::Sizeable}, app,
                 poultryInstance(), 0) {}

TForm8::TForm8(WindowHost& app)
    : FarmWindow({"TForm8", "Unit8", "ЖИВОТНОВОДЧЕСКИЙ КОМПЛЕКС.", 740, 541, FrameKind::Sizeable},
                 app, livestockInstance(), 1) {}

}  // namespace zaryanka
