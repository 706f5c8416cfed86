#include "switchgear/distribution_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include "common/label_widget.h"
#include "common/shape_canvas.h"
#include "common/shown_tick.h"
#include "common/timer_intervals.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/pending_recalcs.h"
#include "plant/project_model.h"
#include "plant/project_state.h"
#include "plant/switch_marks.h"

namespace zaryanka {

using namespace distribution;

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The display's controls: the window's labels by name, the slider and the diagram.
class TForm15::Controls : public DistributionControls {
public:
    explicit Controls(TForm15& window) : w_(window) {}

    void setText(std::string_view name, const std::string& text) override {
        QLabel* l = w_.label(name);
        if (l != nullptr && l->text() != qs(text)) setLabelText(l, qs(text));
    }
    void setBackground(std::string_view name, Rgb colour) override {
        QLabel* l = w_.label(name);
        if (l != nullptr && l->palette().color(QPalette::Window) != toQColor(colour)) {
            setLabelBackground(l, toQColor(colour));
        }
    }
    void setSliderSelection(int start, int end) override {
        w_.TrackBar1->setProperty("selectionStart", start);
        w_.TrackBar1->setProperty("selectionEnd", end);
    }
    void diagramChanged() override { w_.diagramChanged(); }

private:
    TForm15& w_;
};

TForm15::TForm15(WindowHost& app)
    : FormWindow({"TForm15", "Unit15", "РАСПРЕДЕЛИТЕЛЬНОЕ УСТРОЙСТВО.", 752, 573, FrameKind::Fixed},
                 app),
      controls_(std::make_unique<Controls>(*this)),
      display_(
          std::make_unique<DistributionDisplay>(app.state(), *controls_, app.decimalSeparator())) {
    createControls();
    refreshFromState();
    switches_ = app.model().switchgear().listen([this] {
        if (isVisible()) showSwitchMarks();
    });
}

TForm15::~TForm15() = default;

void TForm15::createControls() {
    // The diagram lies under every control; it passes mouse presses to the window.
    canvas_ = new ShapeCanvas(this);
    canvas_->setObjectName(QStringLiteral("Diagram"));
    canvas_->setGeometry(0, 0, 752, 573);

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // Named for screen readers: the nearest caption on the plan belongs to a consumer.
    TrackBar1->setAccessibleName(QStringLiteral("Скорость ветра"));
    TrackBar1->setGeometry(56, 540, 657, 20);
    showWindSlider();
    TrackBar1->setTickPosition(QSlider::NoTicks);
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) {
        app().model().setDistributionSliderPosition(position);
        TrackBar1Change();
    });

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(672, 7, 72, 32);
    Button1->setFont(sansFont(13));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(timers::kDistributionRunMs);
    // It runs only while this window is the working view, which it can be only while shown;
    // hidden, it does not wake the program.
    new TimerWhileShown(this, *Timer1, [this] { Timer1Timer(); });

    new TickWhileShown(this, app().sharedTick(), [this] { refreshFromState(); });

    for (const DiagramLabel& s : diagramLabels()) {
        QLabel* l = nullptr;
        QFont font = sansFont(13);
        if (s.look == LabelLook::Display) font = displayFont(19);
        if (s.look == LabelLook::Mark) font = serifFont(9);
        const QColor text = toQColor(s.colour);
        if (!s.opens.empty()) {
            ClickLabel* click =
                placeClickLabel(this, s.name.data(), toQString(s.caption), s.x, s.y, font, text);
            if (!s.handCursor) click->setCursor(Qt::ArrowCursor);
            const QString target = toQString(s.opens);
            connect(click, &ClickLabel::clicked, this,
                    [this, target] { app().showWindow(utf8(target), this); });
            l = click;
        } else {
            l = placeLabel(this, s.name.data(), toQString(s.caption), s.x, s.y, font, text);
        }
        if (s.look == LabelLook::Readout || s.look == LabelLook::Mark) {
            setLabelBackground(l, toQColor(s.background));
        }
        labels_.insert(toQString(s.name), l);
    }
}

QLabel* TForm15::label(std::string_view name) const {
    return labels_.value(toQString(name));
}

void TForm15::TrackBar1Change() {
    app().runDistributionBalance();
}

void TForm15::showWindSlider() {
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setRange(0, app().model().distributionSliderMaximum());
    TrackBar1->setValue(app().model().distributionSliderPosition());
}

void TForm15::Button1Click() {
    close();
}

void TForm15::Timer1Timer() {
    const Art1per1State& a = state().art1per1State;
    if (a.realMode == 1 && a.distributionViewActive == 1) TrackBar1Change();
}

void TForm15::refreshMarks() {
    for (const Mark& m : diagramMarks(state())) {
        QLabel* l = label(m.label);
        if (l == nullptr) continue;
        if (l->text() != qs(m.caption)) setLabelText(l, qs(m.caption));
        if (l->palette().color(QPalette::Window) != toQColor(m.background)) {
            setLabelBackground(l, toQColor(m.background));
        }
        if (l->isHidden() == m.visible) l->setVisible(m.visible);
    }
}

void TForm15::showSwitchMarks() {
    for (const marks::Mark& m : marks::allDistributionSwitchMarks(state())) {
        QLabel* l = label(m.label);
        if (l != nullptr && l->isHidden() == m.shown) l->setVisible(m.shown);
    }
}

void TForm15::refreshFromState() {
    refreshMarks();
    buildDiagram();
}

void TForm15::buildDiagram() {
    diagramQueued_ = false;
    // Unchanged shapes leave the canvas alone, so the light timer costs no paint.
    canvas_->setShapes(diagramShapes(state(), display_->fills()));
}

void TForm15::diagramChanged() {
    // A calculation changes the fills after the generation, after each group and at the
    // charging station: the marks follow at once, the diagram is built once, after the run
    // (or at the next paint, whichever comes first: a box opened by a step, a grab).
    refreshMarks();
    if (diagramQueued_) return;
    diagramQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (diagramQueued_) buildDiagram();
    });
}

void TForm15::formShow() {
    Art1per1State& a = state().art1per1State;
    a.mainViewActive = 0;
    a.distributionViewActive = 1;
    state().Unit15State.recalcPending = 0;
    refreshFromState();
}

void TForm15::formClose() {
    Art1per1State& a = state().art1per1State;
    state().Unit15State.recalcPending = 1;
    a.distributionViewActive = 0;
    a.mainViewActive = 1;
}

void TForm15::paintEvent(QPaintEvent*) {
    // The diagram with the last calculation's fills lies on the canvas above this
    // background, so covering the window never loses the colouring.
    if (diagramQueued_) buildDiagram();
    QPainter painter(this);
    painter.fillRect(rect(), colours::teal);
    if (!pendingQueued_ && isVisible()) {
        pendingQueued_ = true;
        // The slider follows the shared position, then the pending runs: both may open
        // warning boxes, which Qt does not allow inside a paint, so they come right after it.
        QTimer::singleShot(0, this, [this] { runPendingRecalcs(); });
    }
}

void TForm15::runPendingRecalcs() {
    pendingQueued_ = false;
    if (!isVisible()) return;
    refreshFromState();
    TrackBar1->setValue(state().Unit15State.sliderPosition);
    if (hasDistributionPending(state())) {
        consumeDistributionPending(state(), [this] { TrackBar1Change(); });
    }
}

}  // namespace zaryanka
