#include "app/schematic_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include "app/application.h"
#include "app/pending_recalcs.h"
#include "app/window_set.h"
#include "common/ui_helpers.h"
#include "switchgear/distribution_window.h"

namespace zaryanka {

TForm1::TForm1(Application& app)
    : FormWindow({"TForm1", "art1per1", "Зарянка", 752, 573, FrameKind::Fixed}, app) {
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(56, 540, 657, 20);
    TrackBar1->setRange(0, 0);
    TrackBar1->setTickPosition(QSlider::NoTicks);
    TrackBar1->setCursor(Qt::SizeHorCursor);
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
}

void TForm1::TrackBar1Change() { app().runMainBalance(); }

void TForm1::paintEvent(QPaintEvent*) {
    Art1per1State& a = state().art1per1State;
    a.distributionViewActive = 0;
    a.mainViewActive = 1;
    QPainter painter(this);
    painter.fillRect(rect(), colours::teal);
    // A calculation may open a warning box, which Qt does not allow inside a paint event:
    // the pending runs come right after this paint.
    if (!pendingQueued_ && hasMainPending(state())) {
        pendingQueued_ = true;
        QTimer::singleShot(0, this, [this] { runPendingRecalcs(); });
    }
}

void TForm1::runPendingRecalcs() {
    pendingQueued_ = false;
    consumeMainPending(state(), [this](bool fromDistribution) {
        if (fromDistribution) {
            // The main slider first takes the distribution device window's position; a move
            // runs the calculation through the slider, otherwise it runs here.
            const int before = TrackBar1->value();
            TrackBar1->setValue(app().windows().Form15->TrackBar1->value());
            if (TrackBar1->value() != before) return;
        }
        TrackBar1Change();
    });
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        state().art1per1State.distributionViewActive = 0;
        state().art1per1State.mainViewActive = 1;
    }
    FormWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the schematic ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}

}  // namespace zaryanka
