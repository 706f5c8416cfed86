#include "app/application.h"

#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QSlider>
#include <functional>

#include "app/calculation_window.h"
#include "app/schematic_window.h"
#include "app/window_set.h"
#include "common/timer_intervals.h"
#include "common/ui_helpers.h"
#include "consumers/charging_window.h"
#include "switchgear/distribution_window.h"

namespace zaryanka {

// The calculation's view of the two sliders and the charging station readout.
class Application::Controls : public BalanceControls {
public:
    explicit Controls(Application& app) : app_(app) {}

    int mainSliderPosition() const override { return mainSlider()->value(); }
    int distributionSliderPosition() const override { return distributionSlider()->value(); }
    void setMainSliderMaximum(int maximum) override { setMaximum(mainSlider(), maximum); }
    void setDistributionSliderMaximum(int maximum) override {
        setMaximum(distributionSlider(), maximum);
    }
    // Through the slider's own change signal: a move runs the main calculation.
    void setMainSliderPosition(int position) override { mainSlider()->setValue(position); }
    void setChargingStationReadout(const std::string& text) override {
        setLabelText(app_.windows().Form11->Label7, qs(text));
    }

private:
    static void setMaximum(QSlider* slider, int maximum) {
        // A maximum below the position pulls the position back; that is not a slider move.
        const QSignalBlocker quiet(slider);
        slider->setRange(0, maximum);
    }
    QSlider* mainSlider() const { return app_.windows().Form1->TrackBar1; }
    QSlider* distributionSlider() const { return app_.windows().Form15->TrackBar1; }

    Application& app_;
};

Application::Application(std::unique_ptr<Dialogs> dialogs, char decimalSeparator)
    : dialogs_(std::move(dialogs)),
      separator_(decimalSeparator),
      controls_(std::make_unique<Controls>(*this)),
      balance_(state_, *dialogs_, *controls_, decimalSeparator) {
    background_.setInterval(timers::kSharedTickMs);
    connect(&background_, &QTimer::timeout, this, [this] {
        if (backgroundRuns_) runSilentBalance();
    });
}

Application::~Application() {
    background_.stop();
    windows_.reset();
}

void Application::createWindows() {
    windows_ = std::make_unique<WindowSet>(*this);
    ensureAllWindows();
}

void Application::ensureAllWindows() {
    // While a window is being created, the ones after it are not there yet for its creation
    // handler, as in the fixed order.
    if (!windows_ || windows_->complete() || windows_->creating()) return;
    windows_->createRest(*this);
    startWithAllWindows();
}

void Application::startWithAllWindows() {
    background_.start();
    // What the project is before the student touches it: closing then asks nothing.
    projectFiles_.takeBaseline();
}

void Application::createWindowsInSlices() {
    if (slicing_) return;
    slicing_ = true;
    createNextSlice();
}

void Application::createNextSlice() {
    // Asked for meanwhile: all were created at once.
    if (windows_->complete()) return;
    // One window a slice: the costliest takes a few milliseconds, so input that comes
    // meanwhile is answered within a frame; the next slice waits behind it.
    if (windows_->createNext(*this)) {
        QTimer::singleShot(0, this, [this] { createNextSlice(); });
    } else {
        startWithAllWindows();
    }
}

namespace {
// Runs a function once, after the first paint of a window has been handled.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), [then = std::move(then_)] { then(); });
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> then_;
};
}  // namespace

void Application::createAndShowMainWindowFirst() {
    windows_ = std::make_unique<WindowSet>(*this);
    new AfterFirstPaint(windows_->Form1, [this] { createWindowsInSlices(); });
    // If the window is never painted (no display to paint on), the rest comes anyway.
    QTimer::singleShot(timers::kAllWindowsFallbackMs, this, [this] { createWindowsInSlices(); });
    windows_->Form1->showNonModal();
}

void Application::showMainWindow() {
    windows_->Form1->showNonModal();
}

FormWindow* Application::window(std::string_view referenceName) {
    ensureAllWindows();
    return windows_ ? windows_->byReference(referenceName) : nullptr;
}

void Application::showWindow(std::string_view referenceName, FormWindow* /*openedFrom*/) {
    // The window takes the top modal window as its transient parent itself, whoever opens it.
    if (FormWindow* w = window(referenceName)) w->showNonModal();
}

void Application::showWindowModal(std::string_view referenceName) {
    if (FormWindow* w = window(referenceName)) w->showModal();
}

void Application::showCalculation(std::string_view referenceName, int circuit) {
    ensureAllWindows();
    windows_->Calculation->setSubject(referenceName, circuit);
    showWindow("Calculation");
}

void Application::refreshSilently(std::string_view referenceName) {
    if (FormWindow* w = window(referenceName)) w->refreshSilently();
}

void Application::runMainBalance() {
    balance_.run(BalanceVariant::Main, windows_->Form1->balanceView());
    windows_->Form1->rotorsMayTurn();
}

void Application::runDistributionBalance() {
    balance_.run(BalanceVariant::Distribution, windows().Form15->balanceView());
    windows_->Form1->rotorsMayTurn();
}

void Application::runSilentBalance() {
    BalanceView nothing;
    balance_.run(BalanceVariant::Silent, nothing);
    windows_->Form1->rotorsMayTurn();
}

void Application::requestRepaint() {
    windows_->Form1->update();
    if (windows_->complete() && windows_->Form15->isVisible()) windows_->Form15->update();
}

char localeDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128) return point.at(0).toLatin1();
    return ',';
}

}  // namespace zaryanka
