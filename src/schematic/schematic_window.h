// The village schematic, the program's main window: the plan with its readouts and marks, the
// navigation captions that open every other window, the wind-speed slider that drives the
// power balance, the real-time mode and the turning rotors.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QString>

#include <array>

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/form_window.h"
#include "plant/pending_recalcs.h"
#include "plant/power_balance.h"
#include "plant/schematic/real_time.h"
#include "plant/schematic/rotor.h"
#include "plant/schematic/schematic_display.h"
#include "plant/switchgear/switchgear.h"

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace zaryanka {

class WindowHost;

class GaugeWidget;

class TForm1 : public FormWindow {
    Q_OBJECT
public:
    explicit TForm1(WindowHost& app);
    ~TForm1() override;

    QSlider* TrackBar1 = nullptr;
    QPushButton* Button2 = nullptr;         // "About"
    QPushButton* Button3 = nullptr;         // "Real" / "Stop"
    QPushButton* Button4 = nullptr;         // example project / reset
    QPushButton* AnalysisButton = nullptr;  // "Анализ"
    QPushButton* OpenButton = nullptr;      // "Открыть": a project file
    QPushButton* SaveButton = nullptr;      // "Сохранить"
    QPushButton* TaskButton = nullptr;      // "Задание": only with a lab task
    GaugeWidget* Gauge1 = nullptr;          // wind power
    GaugeWidget* Gauge2 = nullptr;          // diesel load
    QTimer* RotorTimer = nullptr;           // both rotors, on rotorClock_
    QTimer* Timer3 = nullptr;               // real-time mode, running only in the mode

    // The slider's change handler: one run of the power balance with this window's display.
    void TrackBar1Change();
    // The slider shows the model's main slider, its range and position; that is no move.
    void showWindSlider();
    void showDesign() override { showWindSlider(); }
    // The engine moved the model's main slider: the slider takes the position as a move, so
    // its change handler runs the calculation as for a move by hand.
    void followWindSlider();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void AnalysisButtonClick();
    void TaskButtonClick();
    // The lab task's block of the opened project (empty: none): the student and the variant
    // in the title, the "Задание" button, the task window's contents.
    void showAssignment(const std::string& block);
    // The example button's caption for a design opened with or without the example under it:
    // "Обнуление" over the example; without it the reset's caption, unless the button still
    // shows the start's.
    void showExampleLoaded(bool loaded);
    // The student and the variant the title names, empty without a task.
    const QString& assignmentTitle() const { return assignmentTitle_; }
    // One tick of the rotor of turbine 1 / 2 (the rotor timer runs them when they are due).
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    // The tick interval a rotor's timer has now (turbine 1 or 2).
    int rotorInterval(int turbine) const { return rotorClock_.interval(turbine); }
    // After a run: the wind or the turbines' power may have changed, so rotors at rest may
    // have to turn again. The rotor timer does not run while both rest without power.
    void rotorsMayTurn();

    // Shows the marks that other windows decide through the state (turbines and diesel set
    // not chosen, line marks, Р1 to Р3 open). Runs on every repaint and after every run.
    void refreshMarks();
    // The "Отк." marks of the switchgear alone, as soon as a switch moved (while shown; a
    // showing repaints, which shows them all).
    void showSwitchMarks();

    // A readout, caption or mark by its system name.
    QLabel* label(std::string_view name) const;
    const schematic::SchematicDisplay& display() const { return *display_; }
    // What the main run shows: the display, which writes this window's controls and asks
    // for its repaint.
    BalanceView& balanceView() { return *display_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The schematic is the top floor: it reaches every window of the set.
    WindowHost& application_;
    class Controls;

    void createControls();
    void openWindow(const schematic::NavigationSpec& target);
    void rotorTimerFired();
    void scheduleRotors();
    void repaintRotors();
    std::int64_t nowMs() const { return clock_.elapsed(); }
    void runPendingRecalcs();
    // The display's colouring changed: the window repaints where the picture differs from it,
    // worked out when the repaint comes (a run changes the colouring step by step).
    void colouringChanged();
    void updatePlanPicture(const QRegion& painting);
    bool distributionShown() const;
    MainPendingScope pendingScope() const;

    std::unique_ptr<Controls> controls_;
    std::unique_ptr<schematic::SchematicDisplay> display_;
    RealTimeMode realTime_;
    rotor::RotorClock rotorClock_;
    QElapsedTimer clock_;  // the rotor clock's time and the phase of the 5 s real-time tick
    QHash<QString, QLabel*> labels_;
    bool pendingQueued_ = false;
    bool rotorOnlyUpdate_ = false;  // the next paint only turns the rotors
    bool colouringDirty_ = false;   // the colouring changed since the picture was drawn
    // The static plan with the last calculation's colouring, painted once and copied on every
    // paint: a rotor frame then only copies the blades' squares and draws the blades, instead
    // of painting the plan's thick round-capped wires again.
    QImage planPicture_;
    drawing::Shapes pictureColouring_;  // the colouring the picture shows
    // The blades' squares as a rotor frame shows them, plan and tower behind, per turbine and
    // angle picture (rotor::bladePicture), drawn the first time an angle comes round and kept
    // while the plan picture stays: a frame copies two of them instead of drawing 14 lines.
    std::array<std::array<QImage, rotor::kCountsPerTurn>, 2> rotorFrames_;
    const QImage& rotorFrame(int turbine);
    Switchgear::Listening switches_;
    bool exampleRunning_ = false;  // a load or reset of the example is under way
    QString assignmentTitle_;
};

}  // namespace zaryanka
