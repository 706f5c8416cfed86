// The distribution device window: the switchgear diagram with its own slider and its own
// variant of the power balance.
#pragma once

#include "common/form_window.h"
#include "plant/power_balance.h"

class QSlider;

namespace zaryanka {

class TForm15 : public FormWindow, public BalanceView {
    Q_OBJECT
public:
    explicit TForm15(WindowHost& app);

    QSlider* TrackBar1 = nullptr;

    void TrackBar1Change();

protected:
    void formShow() override;
    void formClose() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void runPendingRecalcs();
    bool pendingQueued_ = false;
};

}  // namespace zaryanka
