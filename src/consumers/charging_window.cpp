/*
 * Lays out a fixed window with a picture, explanatory texts and one live figure, the charging
 * power taken from the project state. The constructor forms the readout once, and
 * showChargingPower then renews it whenever the power differs from the one last shown. Closing the
 * window marks a recalculation as pending in the shared state.
 */
#include "consumers/charging_window.h"

#include <QLabel>
#include <QPushButton>

#include "common/dialogs.h"
#include "common/picture_widget.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "consumers/entry_box_widget.h"
#include "plant/display_rules.h"
#include "plant/project_state.h"

namespace zaryanka {

TForm11::TForm11(WindowHost& app)
    : FormWindow({"TForm11", "Unit11", "ЗАРЯДНАЯ СТАНЦИЯ", 732, 514, FrameKind::Fixed}, app) {
    placeLabel(this, "Label3", QStringLiteral("Зарядная станция"), 425, 15, sansFont(27),
               colours::green);
    Image1 = new PictureWidget(this, true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(31, 32, 306, 201);
    placeLabel(this, "Label1", QStringLiteral("Мощность приходящая"), 407, 111, consumerFont());
    placeLabel(this, "Label2", QStringLiteral("на зарядную станцию"), 415, 128, consumerFont());
    // Formed from the initial shownPower_ of 0, so text and field agree from the start: if the
    // state also holds 0, the call below returns early and this text is already right.
    Label7 =
        placeLabel(this, "Label7", qs(chargingStationText(shownPower_, app.decimalSeparator())),
                   582, 111, sansFont(27), colours::green);
    showChargingPower();
    placeWrappedLabel(this, "Label4",
                      "На станции происходит подзарядка аккумуляторов погрузодоставочных машин "
                      "(кар).",
                      416, 266, 273, 55);
    placeWrappedLabel(this, "Label5",
                      "Также на станции происходит нагрев воды для снабжения жилого сектора и "
                      "теплиц горячей водой, ( хозяйственные нужды и обогрев ).",
                      416, 333, 265, 76);

    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setFont(consumerFont());
    close->setGeometry(654, 479, 72, 32);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void TForm11::showChargingPower() {
    const double power = state().art1per1State.chargingPower;
    // The comparison is exact, so even a change too small to alter the text forms it again.
    if (power == shownPower_) return;
    shownPower_ = power;
    setLabelText(Label7, qs(chargingStationText(power, app().decimalSeparator())));
}

void TForm11::formClose() {
    // Only a mark is left here; the balance itself is not run from this method.
    state().Unit11State.recalcPending = recalc::kPending;
}

void TForm11::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    // The picture is requested on resize events, not in the constructor, after the base class has
    // handled the event.
    Image1->loadPicture(QStringLiteral("zarst.jpg"));
}

}  // namespace zaryanka
