// The village schematic, the program's main window: the plan with its readouts and marks, the
// navigation captions that open every other window, the wind-speed slider that drives the
// power balance, the real-time mode and the turning rotors.
#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <string_view>

#include "app/real_time.h"
#include "app/schematic_display.h"
#include "common/form_window.h"
#include "plant/pending_recalcs.h"
#include "plant/power_balance.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace zaryanka {

class Application;

class GaugeWidget;

class TForm1 : public FormWindow, public BalanceView {
    Q_OBJECT
public:
    explicit TForm1(Application& app);
    ~TForm1() override;

    QSlider* TrackBar1 = nullptr;
    QPushButton* Button2 = nullptr;  // "About"
    QPushButton* Button3 = nullptr;  // "Real" / "Stop"
    QPushButton* Button4 = nullptr;  // example project / reset
    GaugeWidget* Gauge1 = nullptr;   // wind power
    GaugeWidget* Gauge2 = nullptr;   // diesel load
    QTimer* Timer1 = nullptr;        // rotor of turbine 1
    QTimer* Timer2 = nullptr;        // rotor of turbine 2
    QTimer* Timer3 = nullptr;        // real-time mode

    // The slider's change handler: one run of the power balance with this window's display.
    void TrackBar1Change();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();

    // Shows the marks that other windows decide through the state (turbines and diesel set
    // not chosen, line marks, Р1 to Р3 open). Runs on every repaint and after every run.
    void refreshMarks();

    // A readout, caption or mark by its system name.
    QLabel* label(std::string_view name) const;
    const schematic::SchematicDisplay& display() const { return *display_; }

    // BalanceView: what the main run shows, forwarded to the display and painted at once.
    void showGeneration(const GenerationReadout& readout) override;
    void showDieselLoad(double dieselLoad) override;
    void showGroupReadouts(Group group, FeedMode mode, double groupLoad) override;
    void showGroupZero(Group group) override;
    void endGroup(Group group, FeedMode mode, double groupLoad) override;
    void showChargingStation(bool fed, double chargingPower) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The schematic is the top floor: it reaches every window of the set.
    Application& application_;
    class Controls;

    void createControls();
    void openWindow(const schematic::NavigationSpec& target);
    void rotorTimer(int turbine, QTimer* timer, double minWindSpeed);
    void runPendingRecalcs();
    bool distributionShown() const;
    MainPendingScope pendingScope() const;

    std::unique_ptr<Controls> controls_;
    std::unique_ptr<schematic::SchematicDisplay> display_;
    RealTimeMode realTime_;
    QHash<QString, QLabel*> labels_;
    bool pendingQueued_ = false;
    bool rotorOnlyUpdate_ = false;  // the next paint only turns the rotors
    bool exampleRunning_ = false;   // a load or reset of the example is under way
};

}  // namespace zaryanka
