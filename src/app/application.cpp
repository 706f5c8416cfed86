#include "app/application.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimerEvent>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <iterator>

#include "analysis/analysis_window.h"
#include "app/calculation_window.h"
#include "app/document_title.h"
#include "app/project_loader.h"
#include "app/recovery_file.h"
#include "app/window_set.h"
#include "common/handbook_window.h"
#include "common/timer_intervals.h"
#include "common/ui_helpers.h"
#include "consumers/charging_window.h"
#include "protection/line_window.h"
#include "schematic/schematic_window.h"
#include "switchgear/distribution_window.h"

namespace zaryanka {

// What the engine tells the windows: the sliders show the model's, the engine's move of the
// main slider goes through the schematic's slider as a move by hand does, and the charging
// station's readout follows its power. A window not made yet shows the model when it is.
class Application::Controls : public BalanceNotice {
public:
    explicit Controls(Application& app) : app_(app) {}

    void slidersChanged() override {
        if (!app_.windows_) return;
        app_.windows_->Form1->showWindSlider();
        if (TForm15* ru = app_.windows_->Form15) ru->showWindSlider();
    }
    void mainSliderMoved() override {
        if (app_.windows_) app_.windows_->Form1->followWindSlider();
    }
    void chargingPowerChanged() override {
        if (!app_.windows_) return;
        if (TForm11* station = app_.windows_->Form11) station->showChargingPower();
    }

private:
    Application& app_;
};

Application::Application(std::unique_ptr<Dialogs> dialogs, char decimalSeparator)
    : dialogs_(std::move(dialogs)),
      gate_(*dialogs_),
      separator_(decimalSeparator),
      model_(gate_, decimalSeparator),
      controls_(std::make_unique<Controls>(*this)),
      balance_(model_.state(), model_.sliders(), gate_, *controls_, decimalSeparator),
      undo_(std::make_unique<DesignUndo>(*this)) {
    background_.setInterval(timers::kSharedTickMs);
    // The shown windows that follow the tick come after this: they show what it left.
    connect(&background_, &QTimer::timeout, this, [this] { sharedTickFired(); });
    settle_.setSingleShot(true);
    settle_.setInterval(timers::kChangeSettleMs);
    connect(&settle_, &QTimer::timeout, this, [this] { designSeen(false); });
}

Application::~Application() {
    if (watching_) qApp->removeEventFilter(this);
    background_.stop();
    handbook_.reset();
    windows_.reset();
}

void Application::createWindows() {
    windows_ = std::make_unique<WindowSet>(*this);
    ensureAllWindows();
    windows_->makeEveryOnDemand(*this);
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
    tickRhythm_.start();
    // What the project is before the student touches it: closing then asks nothing.
    projectFiles_.takeBaseline();
    undo_->start();
    operated_ = recovery_file::operated(project_file::switchingOf(model_.state()));
    if (!watching_) {
        watching_ = true;
        qApp->installEventFilter(this);
    }
    // What a copy that died left is offered once the schematic stands with every window.
    if (recovery_.started()) QTimer::singleShot(0, this, [this] { recovery_.offerRecovery(); });
}

void Application::setBackgroundRuns(bool on) {
    backgroundRuns_ = on;
    stirred_ = true;
    if (tickAsleep_) wakeTick();
}

void Application::sharedTickFired() {
    // Woken within a period, the tick goes on at its period from the moment it was due.
    if (background_.interval() != timers::kSharedTickMs) {
        background_.setInterval(timers::kSharedTickMs);
    }
    const bool sameState = tickInputsUnchanged();
    const WindSliders& sliders = model_.sliders();
    const int slidersNow[4] = {sliders.main.position(), sliders.main.maximum(),
                               sliders.distribution.position(), sliders.distribution.maximum()};
    const bool repeat =
        tickSeen_ && !stirred_ && backgroundRuns_ == lastBackgroundRuns_ &&
        std::equal(std::begin(slidersNow), std::end(slidersNow), std::begin(lastSliders_)) &&
        sameState;
    std::copy(std::begin(slidersNow), std::end(slidersNow), std::begin(lastSliders_));
    lastBackgroundRuns_ = backgroundRuns_;
    tickSeen_ = true;
    stirred_ = false;
    if (repeat) {
        // The run before this one started from the same and left it so, and nothing came
        // between: this run, and every one after it, would change nothing.
        background_.stop();
        tickAsleep_ = true;
        return;
    }
    if (backgroundRuns_) runSilentBalance();
    watchSwitching();
    model_.tick();
}

bool Application::tickInputsUnchanged() {
    // Left out of the comparison, for its length, and put back: the rotors' angles (their
    // frames turn them and nothing on the tick reads them) and the curves of hidden line
    // windows (they move on every tick, but a showing starts them again from 0: while hidden
    // they are seen by nobody).
    ProjectState& s = model_.state();
    Art1per1State& a = s.art1per1State;
    const int rotors[] = {a.rotorStep, a.rotor1Angle, a.rotor2Angle};
    a.rotorStep = a.rotor1Angle = a.rotor2Angle = 0;
    LineState* lines[] = {&s.liniay1State, &s.liniay2State, &s.liniay3State};
    const FormWindow* lineWindows[] = {windows_ ? windows_->Ln1 : nullptr,
                                       windows_ ? windows_->Ln2 : nullptr,
                                       windows_ ? windows_->Ln3 : nullptr};
    double phases[3][2] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        LineState& l = *lines[i];
        phases[i][0] = l.constCircuit.curvePhase;
        phases[i][1] = l.varCircuit.curvePhase;
        if (lineWindows[i] == nullptr || !lineWindows[i]->isVisible()) {
            l.constCircuit.curvePhase = l.varCircuit.curvePhase = 0;
        }
    }
    const bool same = tickSeen_ && s == lastTickInputs_;
    if (!same) lastTickInputs_ = s;
    a.rotorStep = rotors[0];
    a.rotor1Angle = rotors[1];
    a.rotor2Angle = rotors[2];
    for (std::size_t i = 0; i < 3; ++i) {
        lines[i]->constCircuit.curvePhase = phases[i][0];
        lines[i]->varCircuit.curvePhase = phases[i][1];
    }
    return same;
}

bool Application::quietEvent(const QObject* watched, const QEvent* event) const {
    switch (event->type()) {
        case QEvent::Timer:
            // The tick's own, and the rotors' frames: they write nothing the tick reads.
            return watched == &background_ || (windows_ && watched == windows_->Form1->RotorTimer);
        case QEvent::UpdateRequest:
        case QEvent::Paint:
            // A paint answers a change that woke the tick already, or a rotor frame; what the
            // window system uncovers comes as an expose first, which wakes it.
            return true;
        default:
            return false;
    }
}

void Application::wakeTick() {
    tickAsleep_ = false;
    // In the rhythm it has had since the start, as if it had run all along.
    const auto into = static_cast<int>(tickRhythm_.elapsed() % timers::kSharedTickMs);
    background_.start(timers::kSharedTickMs - into);
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
    if (!quietEvent(watched, event)) {
        stirred_ = true;
        if (tickAsleep_) wakeTick();
    }
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::Close:
        case QEvent::InputMethod:
        case QEvent::Drop:
            if (!settle_.isActive()) settle_.start();
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void Application::watchSwitching() {
    if (!watching_) return;
    const project_file::Switching now =
        recovery_file::operated(project_file::switchingOf(model_.state()));
    if (now == operated_) return;
    operated_ = now;
    designSeen(true);
}

void Application::designSeen(bool switching) {
    if (!watching_) return;
    const project_file::Project project = captureProject(*this);
    const bool modified = projectFiles_.differsFromBaseline(project);
    showDocumentTitle(modified);
    recovery_.seen(project, modified, switching);
}

void Application::showDocumentTitle(bool modified) {
    const QString title = QString::fromStdString(
        document_title::compose({projectFiles_.path().toStdString(), modified,
                                 windows_->Form1->assignmentTitle().toStdString()}));
    if (windows_->Form1->windowTitle() != title) windows_->Form1->setWindowTitle(title);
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
    if (!windows_) return nullptr;
    // A window made on demand comes the first time it is asked for.
    if (windows_->creating()) return windows_->byReference(referenceName);
    return windows_->makeOnDemand(referenceName, *this);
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
    static_cast<CalculationWindow*>(window("Calculation"))->setSubject(referenceName, circuit);
    showWindow("Calculation");
}

void Application::refreshSilently(std::string_view referenceName) {
    FormWindow* shown = windows_ ? windows_->byReference(referenceName) : nullptr;
    // A window the student has open closes itself, and its close works the figures out.
    if (shown != nullptr && shown->isVisible()) {
        shown->refreshSilently();
        return;
    }
    const std::vector<std::string_view> next = model_.refreshSilently(referenceName);
    if (shown != nullptr) shown->showDesign();
    requestRepaint();
    for (std::string_view window : next) refreshSilently(window);
}

HandbookWindow& Application::handbook() {
    if (!handbook_) handbook_ = std::make_unique<HandbookWindow>(findHandbookFolder());
    return *handbook_;
}

void Application::showHandbook(std::string_view className) {
    HandbookWindow& viewer = handbook();
    viewer.openSection(handbook::sectionOf(className));
    // Asked for from a modal window (the distribution device, "About"), the handbook is that
    // window's transient child, or it would take no input while the window is up; asked for
    // from any other window, it stands alone again.
    viewer.winId();
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr) modal->window()->winId();
    if (QWindow* own = viewer.windowHandle()) {
        own->setTransientParent(modal != nullptr ? modal->window()->windowHandle() : nullptr);
    }
    viewer.show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        viewer.raise();
        viewer.activateWindow();
    }
}

void Application::runMainBalance() {
    balance_.run(BalanceVariant::Main, windows_->Form1->balanceView());
    windows_->Form1->rotorsMayTurn();
    // Every move of the main slider runs this; the analysis's marker follows it.
    if (AnalysisWindow* analysis = windows_->Analysis) analysis->followMainSlider();
}

void Application::runDistributionBalance() {
    balance_.run(BalanceVariant::Distribution,
                 static_cast<TForm15*>(window("Form15"))->balanceView());
    windows_->Form1->rotorsMayTurn();
}

void Application::runSilentBalance() {
    BalanceView nothing;
    balance_.run(BalanceVariant::Silent, nothing);
    windows_->Form1->rotorsMayTurn();
}

bool Application::windowShown(std::string_view referenceName) const {
    const FormWindow* w = windows_ ? windows_->byReference(referenceName) : nullptr;
    return w != nullptr && w->isVisible();
}

void Application::openProject() {
    projectFiles_.open();
}

void Application::saveProject() {
    projectFiles_.save();
}

void Application::saveProjectAs() {
    projectFiles_.saveAs();
}

bool Application::confirmClose() {
    return projectFiles_.confirmClose();
}

void Application::loadExample() {
    loadExampleProject(*this);
}

void Application::resetExample() {
    resetProject(*this);
}

void Application::showDesign() {
    if (!windows_) return;
    for (FormWindow* window : windows_->all()) window->showDesign();
}

void Application::requestRepaint() {
    windows_->Form1->update();
    if (TForm15* ru = windows_->Form15; ru != nullptr && ru->isVisible()) ru->update();
}

char localeDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 128) return point.at(0).toLatin1();
    return ',';
}

bool installQtTranslations(QCoreApplication& qtApp) {
    auto* translator = new QTranslator(&qtApp);
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace zaryanka
