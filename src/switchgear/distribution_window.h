// The distribution device window: the switchgear diagram with its own slider and its own
// variant of the power balance, the marks other windows decide through the state, and the
// captions that open the cells, input cells, fuse and line windows and the plant's windows.
#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <string_view>

#include "common/form_window.h"
#include "plant/power_balance.h"
#include "plant/switchgear/distribution_display.h"
#include "plant/switchgear/switchgear.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace zaryanka {

class ShapeCanvas;

class TForm15 : public FormWindow {
    Q_OBJECT
public:
    explicit TForm15(WindowHost& app);
    ~TForm15() override;

    QSlider* TrackBar1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Закрыть"
    QTimer* Timer1 = nullptr;        // the real-time refresh, 5000 ms

    void TrackBar1Change();
    // The slider shows the model's distribution slider, its range and position; that is no
    // move.
    void showWindSlider();
    void Button1Click();
    void Timer1Timer();

    // The marks and the switch symbols from the state other windows write: on showing,
    // after every calculation, on every repaint and on the program's tick while shown.
    void refreshFromState();
    // What a calculation's display asks for when the fills change.
    void diagramChanged();

    QLabel* label(std::string_view name) const;
    ShapeCanvas* diagram() const { return canvas_; }
    const distribution::DistributionDisplay& display() const { return *display_; }
    // What the distribution calculation shows: the display, which keeps it.
    BalanceView& balanceView() { return *display_; }
    // How many distribution calculations this window has shown since start-up.
    int calculationsShown() const { return display_->calculationsShown(); }

protected:
    void formShow() override;
    void formClose() override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Controls;

    void createControls();
    void runPendingRecalcs();
    void refreshMarks();
    // The "Отк." marks of the knife and input switches alone, as soon as a switch moved.
    void showSwitchMarks();
    void buildDiagram();

    std::unique_ptr<Controls> controls_;
    std::unique_ptr<distribution::DistributionDisplay> display_;
    ShapeCanvas* canvas_ = nullptr;
    Switchgear::Listening switches_;
    QHash<QString, QLabel*> labels_;
    bool pendingQueued_ = false;
    bool diagramQueued_ = false;  // the fills changed since the diagram was built
};

}  // namespace zaryanka
