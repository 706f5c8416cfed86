/*
 * Shows the workshop and the garage side by side, each with a picture, a clickable name and its
 * power, and leads on to their windows. A click on either the picture or the name closes this
 * window and asks the host to show the chosen one by name. The powers are read from the shared
 * project state at each showing, so neither equipment window has to exist for them.
 */
#include "consumers/industrial_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/dialogs.h"
#include "common/label_widget.h"
#include "common/picture_widget.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "consumers/entry_box_widget.h"
#include "consumers/equipment_window.h"
#include "plant/project_state.h"

namespace zaryanka {

namespace {
// Sets up a picture that acts as a button; the hand cursor is the sign that it can be clicked, and
// the caller connects the signal. Unless stretched is set, PictureWidget is told not to stretch
// the image.
PictureWidget* picture(QWidget* parent, const char* name, int x, int y, int width, int height,
                       bool stretched) {
    auto* image = new PictureWidget(parent, stretched);
    image->setObjectName(QString::fromLatin1(name));
    image->setGeometry(x, y, width, height);
    image->setCursor(Qt::PointingHandCursor);
    return image;
}
}  // namespace

IndustrialWindow::IndustrialWindow(const FormDescription& description, WindowHost& app)
    : FormWindow(description, app) {
    Image1 = picture(this, "Image1", 40, 16, 385, 233, false);
    Image2 = picture(this, "Image2", 39, 272, 386, 233, true);
    connect(Image1, &PictureWidget::clicked, this, &IndustrialWindow::openWorkshop);
    connect(Image2, &PictureWidget::clicked, this, &IndustrialWindow::openGarage);

    ClickLabel* workshop = placeClickLabel(this, "Label3", QStringLiteral("Цех"), 552, 63,
                                           sansFont(27), colours::green);
    connect(workshop, &ClickLabel::clicked, this, &IndustrialWindow::openWorkshop);
    placeLabel(this, "Label1", QStringLiteral("Мощность "), 477, 120, consumerFont());
    placeLabel(this, "Label5", QStringLiteral("цеха"), 490, 139, consumerFont());
    // The zero power here and in Label8 stands only until formShow writes the real totals.
    Label7 =
        placeLabel(this, "Label7", QStringLiteral("0 кВт"), 566, 120, sansFont(27), colours::green);

    ClickLabel* garage = placeClickLabel(this, "Label4", QStringLiteral("Гараж"), 545, 299,
                                         sansFont(27), colours::green);
    connect(garage, &ClickLabel::clicked, this, &IndustrialWindow::openGarage);
    placeLabel(this, "Label2", QStringLiteral("Мощность "), 477, 347, consumerFont());
    placeLabel(this, "Label6", QStringLiteral("гаража"), 484, 366, consumerFont());
    Label8 =
        placeLabel(this, "Label8", QStringLiteral("0 кВт"), 566, 347, sansFont(27), colours::green);

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(consumerFont());
    Button1->setGeometry(656, 480, 72, 32);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

void IndustrialWindow::formShow() {
    // A copy taken at opening; it does not follow later changes while the hub stays open.
    setLabelText(Label7, qs(powerText(state().Unit4State.totalLoad, app().decimalSeparator())));
    setLabelText(Label8, qs(powerText(state().Unit5State.totalLoad, app().decimalSeparator())));
}

void IndustrialWindow::formClose() {
    // The mark is set on every close without comparing any values, also when the window closes
    // only to make way for the workshop or the garage.
    state().Unit2State.recalcPending = recalc::kPending;
}

void IndustrialWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    // Both pictures are requested here and not in the constructor; the resize event that Qt sends
    // before the first showing is enough to load them.
    Image1->loadPicture(QStringLiteral("chex.jpg"));
    Image2->loadPicture(QStringLiteral("garath.jpg"));
}

void IndustrialWindow::openWorkshop() {
    // The members are still used after close(), so closing must not destroy this object on the
    // spot.
    close();
    app().showWindow("Form4");
}

void IndustrialWindow::openGarage() {
    close();
    app().showWindow("Form5");
}

TForm2::TForm2(WindowHost& app)
    : IndustrialWindow({"TForm2", "Unit2", "ПРОМЫШЛЕННЫЙ СЕКТОР", 732, 514, FrameKind::Fixed},
                       app) {}

}  // namespace zaryanka
