#include "consumers/charging_window.h"

#include <QLabel>

#include "app/application.h"
#include "common/ui_helpers.h"

namespace zaryanka {

TForm11::TForm11(Application& app)
    : FormWindow({"TForm11", "Unit11", "ЗАРЯДНАЯ СТАНЦИЯ", 732, 514, FrameKind::Fixed}, app) {
    Label7 = placeLabel(this, "Label7", QStringLiteral("0 кВт"), 582, 111, sansFont(27),
                        colours::green);
}

void TForm11::formClose() { state().Unit11State.recalcPending = 1; }

}  // namespace zaryanka
