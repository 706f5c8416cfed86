#include "switchgear/distribution_window.h"

#include <QPainter>
#include <QSlider>
#include <QTimer>

#include "common/dialogs.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/pending_recalcs.h"
#include "plant/project_state.h"

namespace zaryanka {

TForm15::TForm15(WindowHost& app)
    : FormWindow({"TForm15", "Unit15", "РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО.", 752, 573, FrameKind::Fixed},
                 app) {
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(56, 540, 657, 20);
    TrackBar1->setRange(0, 0);
    TrackBar1->setTickPosition(QSlider::NoTicks);
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
}

void TForm15::TrackBar1Change() {
    app().runDistributionBalance();
}

void TForm15::formShow() {
    Art1per1State& a = state().art1per1State;
    a.mainViewActive = 0;
    a.distributionViewActive = 1;
    state().Unit15State.recalcPending = 0;
}

void TForm15::formClose() {
    Art1per1State& a = state().art1per1State;
    state().Unit15State.recalcPending = 1;
    a.distributionViewActive = 0;
    a.mainViewActive = 1;
}

void TForm15::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colours::teal);
    if (!pendingQueued_) {
        pendingQueued_ = true;
        // The slider follows the shared position, then the pending runs: both may open
        // warning boxes, so they come right after the paint.
        QTimer::singleShot(0, this, [this] { runPendingRecalcs(); });
    }
}

void TForm15::runPendingRecalcs() {
    pendingQueued_ = false;
    if (!isVisible()) return;
    TrackBar1->setValue(state().Unit15State.sliderPosition);
    if (hasDistributionPending(state())) {
        consumeDistributionPending(state(), [this] { TrackBar1Change(); });
    }
}

}  // namespace zaryanka
