// The village schematic, the program's main window.
#pragma once

#include "app/form_window.h"
#include "app/power_balance.h"

class QSlider;

namespace zaryanka {

class TForm1 : public FormWindow, public BalanceView {
    Q_OBJECT
public:
    explicit TForm1(Application& app);

    QSlider* TrackBar1 = nullptr;

    // The slider's change handler: one run of the power balance with this window's display.
    void TrackBar1Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void runPendingRecalcs();
    bool pendingQueued_ = false;
};

}  // namespace zaryanka
