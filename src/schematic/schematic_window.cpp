#include "schematic/schematic_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <algorithm>

#include "common/label_widget.h"
#include "common/shape_canvas.h"
#include "common/timer_intervals.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/pending_recalcs.h"
#include "plant/project_model.h"
#include "plant/schematic/rotor.h"
#include "project/example_project.h"
#include "project/lab_variants.h"
#include "schematic/gauge_widget.h"
#include "schematic/hidden_window.h"

namespace zaryanka {

using namespace schematic;
using rotor::RotorClock;

namespace {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
QRect toQRect(const Rect& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

QFont fontOf(LabelFont font) {
    switch (font) {
        case LabelFont::Display:
            return displayFont(19);
        case LabelFont::Mark:
            return serifFont(9);
        case LabelFont::Caption:
            break;
    }
    return sansFont(13);
}

QPolygon toPolygon(std::span<const Point> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& p : points) polygon << QPoint(p.x, p.y);
    return polygon;
}

QRegion rotorRegion() {
    return QRegion(toQRect(rotor::rotorArea(1))) + QRegion(toQRect(rotor::rotorArea(2)));
}

int angleOf(const Art1per1State& a, int turbine) {
    return turbine == 1 ? a.rotor1Angle : a.rotor2Angle;
}

void paintRotor(QPainter& painter, int turbine, int angleCount) {
    const rotor::RotorPlacement place = rotor::placement(turbine);
    const rotor::RotorDrawing d = rotor::drawRotor(place.centre, angleCount, place.angleOffset);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPolyline(toPolygon(d.tower));
    painter.setPen(QPen(Qt::white, 1));
    for (const auto& blade : d.blades) painter.drawPolyline(toPolygon(blade));
}

// Copies the part of the plan picture under a rectangle of the window.
void copyPlan(QPainter& painter, const QImage& plan, const QRect& r) {
    const qreal ratio = plan.devicePixelRatio();
    painter.drawImage(QRectF(r), plan,
                      QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
}

}  // namespace

// The display's controls: the window's labels by name, the gauges and the slider.
class TForm1::Controls : public SchematicControls {
public:
    explicit Controls(TForm1& window) : w_(window) {}

    void setText(std::string_view name, const std::string& text) override {
        QLabel* l = w_.label(name);
        if (l == nullptr) return;
        // The two-line readouts break with a carriage return; Qt breaks on a line feed.
        QString shown = qs(text);
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (l->text() != shown) setLabelText(l, shown);
    }
    void setBackground(std::string_view name, Rgb colour) override {
        QLabel* l = w_.label(name);
        if (l != nullptr && l->palette().color(QPalette::Window) != toQColor(colour)) {
            setLabelBackground(l, toQColor(colour));
        }
    }
    void setVisible(std::string_view name, bool visible) override {
        QLabel* l = w_.label(name);
        if (l != nullptr && l->isHidden() == visible) l->setVisible(visible);
    }
    void setGaugeMaximum(std::string_view gauge, long long maximum) override {
        gaugeOf(gauge)->setMaximum(maximum);
    }
    void setGaugePosition(std::string_view gauge, long long position) override {
        gaugeOf(gauge)->setPosition(position);
    }
    void setSliderSelection(int start, int end) override {
        // The slider shows the filled part up to its handle; the selection is kept with it.
        w_.TrackBar1->setProperty("selectionStart", start);
        w_.TrackBar1->setProperty("selectionEnd", end);
    }
    void planChanged() override { w_.colouringChanged(); }

private:
    GaugeWidget* gaugeOf(std::string_view name) const {
        return name == "Gauge2" ? w_.Gauge2 : w_.Gauge1;
    }
    TForm1& w_;
};

TForm1::TForm1(WindowHost& app)
    : FormWindow({"TForm1", "art1per1", "Зарянка", 752, 573, FrameKind::Fixed}, app),
      application_(app),
      controls_(std::make_unique<Controls>(*this)),
      display_(
          std::make_unique<SchematicDisplay>(app.state(), *controls_, app.decimalSeparator())) {
    setAutoFillBackground(false);
    // Every pixel is painted by paintEvent: Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    createControls();
    switches_ = app.model().switchgear().listen([this] {
        if (isVisible()) showSwitchMarks();
    });
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    // Named for screen readers: the nearest caption on the plan belongs to a consumer.
    TrackBar1->setAccessibleName(QStringLiteral("Скорость ветра"));
    TrackBar1->setGeometry(56, 540, 657, 20);
    showWindSlider();
    TrackBar1->setTickPosition(QSlider::NoTicks);
    TrackBar1->setCursor(Qt::SizeHorCursor);
    connect(TrackBar1, &QSlider::valueChanged, this, [this](int position) {
        app().model().setMainSliderPosition(position);
        TrackBar1Change();
    });

    // The power readouts beside the rotors lie partly under the blades, and every rotor frame
    // repaints them: they keep their drawn text rather than lay it out 25 times a second.
    for (const LabelSpec& s : generationReadouts()) {
        labels_.insert(toQString(s.name),
                       placeStillTextLabel(this, s.name.data(), toQString(s.caption), s.x, s.y,
                                           fontOf(s.font), toQColor(s.text)));
    }
    for (const LabelSpec& s : loadReadouts()) {
        QLabel* l = placeLabel(this, s.name.data(), toQString(s.caption), s.x, s.y, fontOf(s.font));
        setLabelBackground(l, colours::silver);
        labels_.insert(toQString(s.name), l);
    }
    for (const LabelSpec& s : schematic::marks()) {
        QLabel* l = placeLabel(this, s.name.data(), toQString(s.caption), s.x, s.y, fontOf(s.font));
        setLabelBackground(l, colours::white);
        // The "НЕ ВЫБ." marks start shown, the "Отк." marks hidden.
        l->setVisible(s.caption != "Отк.");
        labels_.insert(toQString(s.name), l);
    }
    for (const NavigationSpec& n : navigation()) {
        const LabelSpec& s = n.label;
        ClickLabel* l =
            placeClickLabel(this, s.name.data(), toQString(s.caption), s.x, s.y, fontOf(s.font));
        connect(l, &ClickLabel::clicked, this, [this, &n] { openWindow(n); });
        labels_.insert(toQString(s.name), l);
    }

    Gauge1 = new GaugeWidget(this, colours::yellow);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(7, 33, 26, 81);
    Gauge2 = new GaugeWidget(this, colours::fuchsia);
    Gauge2->setObjectName(QStringLiteral("Gauge2"));
    Gauge2->setGeometry(7, 163, 26, 81);

    auto button = [this](const char* name, const char* caption, int x, int y, int w, int h) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        b->setFont(sansFont(11));
        return b;
    };
    Button4 = button("Button4", example::kStartCaption, 488, 7, 89, 18);
    Button3 = button("Button3", "Real", 583, 7, 40, 18);
    Button2 = button("Button2", "About", 629, 7, 44, 18);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    AnalysisButton = button("AnalysisButton", "Анализ", 436, 7, 48, 18);
    connect(AnalysisButton, &QPushButton::clicked, this, [this] { AnalysisButtonClick(); });
    // Under the diesel set, where the plan leaves room; shown only for a lab task.
    TaskButton = button("TaskButton", "Задание", 7, 294, 62, 18);
    TaskButton->hide();
    connect(TaskButton, &QPushButton::clicked, this, [this] { TaskButtonClick(); });

    OpenButton = button("OpenButton", "Открыть", 305, 7, 54, 18);
    SaveButton = button("SaveButton", "Сохранить", 362, 7, 70, 18);
    connect(OpenButton, &QPushButton::clicked, this, [this] { application_.openProject(); });
    connect(SaveButton, &QPushButton::clicked, this, [this] { application_.saveProject(); });
    auto shortcut = [this](QKeySequence keys, auto action) {
        auto* s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { application_.openProject(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { application_.saveProject(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
             [this] { application_.saveProjectAs(); });

    auto timer = [this](const char* name, int interval) {
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        t->start();
        return t;
    };
    // The rotors rest without power at start; their timer starts with the first run that
    // gives a turbine power. The real-time tick does nothing outside the mode and starts
    // with it.
    clock_.start();
    RotorTimer = timer("RotorTimer", RotorClock::kFrameMs);
    RotorTimer->setSingleShot(true);
    RotorTimer->setTimerType(Qt::PreciseTimer);
    RotorTimer->stop();
    Timer3 = timer("Timer3", timers::kRealTimeTickMs);
    Timer3->stop();
    connect(RotorTimer, &QTimer::timeout, this, [this] { rotorTimerFired(); });
    connect(Timer3, &QTimer::timeout, this, [this] {
        // Started within a period to keep the 5 s rhythm from the program's start.
        if (Timer3->interval() != timers::kRealTimeTickMs)
            Timer3->setInterval(timers::kRealTimeTickMs);
        Timer3Timer();
    });
}

QLabel* TForm1::label(std::string_view name) const {
    return labels_.value(toQString(name));
}

void TForm1::TrackBar1Change() {
    app().runMainBalance();
}

void TForm1::showWindSlider() {
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setRange(0, app().model().mainSliderMaximum());
    TrackBar1->setValue(app().model().mainSliderPosition());
}

void TForm1::followWindSlider() {
    TrackBar1->setValue(app().model().mainSliderPosition());
}

void TForm1::openWindow(const NavigationSpec& target) {
    FormWindow* window = application_.window(target.window);
    if (window == nullptr) return;
    if (target.showing == Showing::Modal) {
        window->showModal();
    } else {
        window->showNonModal();
    }
    switch (target.focus) {
        case FocusAfter::AdminBuilding:
            window->focusEntry("Edit7");
            break;
        case FocusAfter::StreetLighting:
            window->focusEntry("Edit8");
            break;
        case FocusAfter::None:
            break;
    }
}

void TForm1::Button2Click() {
    application_.showWindowModal("Form16");
}

void TForm1::Button3Click() {
    const RealTimeMode::Toggle toggle = RealTimeMode::toggle(state().art1per1State);
    Button3->setText(toQString(toggle.caption));
    if (state().art1per1State.realMode == 1) {
        // The next tick comes where the 5 s rhythm since the start puts it, as if the timer had
        // run all along.
        Timer3->start(timers::kRealTimeTickMs -
                      static_cast<int>(nowMs() % timers::kRealTimeTickMs));
    } else {
        Timer3->stop();
    }
    TrackBar1->setFocus();
    if (toggle.runBalance) TrackBar1Change();
}

void TForm1::AnalysisButtonClick() {
    application_.showWindow("Analysis");
}

void TForm1::TaskButtonClick() {
    application_.showWindow("Task");
}

void TForm1::showExampleLoaded(bool loaded) {
    if (loaded) {
        Button4->setText(QStringLiteral("Обнуление"));
    } else if (Button4->text() == QStringLiteral("Обнуление")) {
        Button4->setText(QStringLiteral("Пр.проекта"));
    }
}

void TForm1::showAssignment(const std::string& block) {
    std::optional<lab::Assignment> assignment;
    if (!block.empty()) assignment = lab::readAssignment(block).assignment;
    // The title follows through the application, with the file's name and the mark of a change.
    assignmentTitle_ =
        assignment ? QString::fromStdString(lab::assignmentTitle(*assignment)) : QString();
    TaskButton->setVisible(assignment.has_value());
}

void TForm1::Button4Click() {
    // A message box of a load or a reset runs its own event loop, in which the button can be
    // pressed again; that press must not start a second run on top of the first.
    if (exampleRunning_) return;
    exampleRunning_ = true;
    const example::Toggle toggle = example::toggle(state().art1per1State);
    Button4->setText(QString::fromUtf8(toggle.caption));
    TrackBar1->setFocus();
    if (toggle.load) {
        application_.loadExample();
    } else {
        application_.resetExample();
    }
    exampleRunning_ = false;
}

void TForm1::Timer3Timer() {
    if (realTime_.tick(state().art1per1State,
                       static_cast<TForm9*>(application_.window("Form9"))->randomRange())) {
        TrackBar1Change();
    }
}

void TForm1::Timer1Timer() {
    if (rotorClock_.tick(state().art1per1State, 1, state().Unit12State.minWindSpeed)) {
        repaintRotors();
    }
}
void TForm1::Timer2Timer() {
    if (rotorClock_.tick(state().art1per1State, 2, state().Unit13State.minWindSpeed)) {
        repaintRotors();
    }
}

void TForm1::rotorTimerFired() {
    if (rotorClock_.advance(state().art1per1State, state().Unit12State.minWindSpeed,
                            state().Unit13State.minWindSpeed, nowMs())) {
        repaintRotors();
    }
    scheduleRotors();
}

void TForm1::scheduleRotors() {
    if (RotorClock::atRest(state().art1per1State)) {
        RotorTimer->stop();
        return;
    }
    RotorTimer->start(rotorClock_.wakeIn(nowMs()));
}

void TForm1::rotorsMayTurn() {
    if (RotorTimer->isActive() || RotorClock::atRest(state().art1per1State)) return;
    rotorClock_.resume(state().art1per1State, state().Unit12State.minWindSpeed,
                       state().Unit13State.minWindSpeed, nowMs());
    scheduleRotors();
}

void TForm1::repaintRotors() {
    // The rotors are drawn from the counters on every paint; one paint of their corner
    // shows both.
    rotorOnlyUpdate_ = true;
    update(QRegion(toQRect(rotor::bladeArea(1))) + QRegion(toQRect(rotor::bladeArea(2))));
}

void TForm1::refreshMarks() {
    display_->refreshMarks();
}

void TForm1::showSwitchMarks() {
    display_->refreshSwitchMarks();
}

void TForm1::paintEvent(QPaintEvent* event) {
    // A paint that only turns the rotors is not a repaint of the window: it must not take
    // the working view from the distribution device window nor consume pending runs.
    const bool rotorsOnly = rotorOnlyUpdate_ && (event->region() - rotorRegion()).isEmpty();
    rotorOnlyUpdate_ = false;
    if (!rotorsOnly) {
        // Behind the shown distribution device window the schematic repaints without taking
        // the working view from it (that would stop its real-time refresh).
        if (!distributionShown()) {
            Art1per1State& a = state().art1per1State;
            a.distributionViewActive = 0;
            a.mainViewActive = 1;
        }
        refreshMarks();
    }

    // A rotor frame shows the picture as it is: any change of the colouring comes with a
    // repaint of the whole window.
    if (!rotorsOnly || planPicture_.isNull()) updatePlanPicture(event->region());
    QPainter painter(this);
    const QRegion blades = QRegion(toQRect(rotor::bladeArea(1))) + toQRect(rotor::bladeArea(2));
    if (rotorsOnly && event->region() == blades) {
        // A rotor frame: both blade squares as kept pictures, the same pixels as drawn below,
        // copied as they are (they cover the squares, nothing behind them shows).
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int turbine = 1; turbine <= 2; ++turbine) {
            const QRect square = toQRect(rotor::bladeArea(turbine));
            // Clipped to the one square, the copy is a plain copy of rows; under the clip of
            // both it would go through the general blend, pixel by pixel.
            painter.setClipRect(square);
            painter.drawImage(square.topLeft(), rotorFrame(turbine));
        }
    } else {
        for (const QRect& r : event->region()) copyPlan(painter, planPicture_, r);
        // Only a rotor the repaint reaches: most repaints are a readout's rectangle.
        for (int turbine = 1; turbine <= 2; ++turbine) {
            if (event->region().intersects(toQRect(rotor::rotorArea(turbine)))) {
                paintRotor(painter, turbine, angleOf(state().art1per1State, turbine));
            }
        }
    }

    // A calculation may open a warning box, which Qt does not allow inside a paint event:
    // the pending runs come right after this paint.
    if (!rotorsOnly && !pendingQueued_ && hasMainPending(state(), pendingScope())) {
        pendingQueued_ = true;
        QTimer::singleShot(0, this, [this] { runPendingRecalcs(); });
    }
}

const QImage& TForm1::rotorFrame(int turbine) {
    const int picture = rotor::bladePicture(turbine, angleOf(state().art1per1State, turbine));
    QImage& frame = rotorFrames_[turbine == 2 ? 1 : 0][static_cast<std::size_t>(picture)];
    if (!frame.isNull()) return frame;
    // Drawn as the window draws it, in the window's coordinates: the plan, then the rotor. The
    // picture holds the whole tower, so that no line is cut at its edge: a cut line would be
    // stepped from another end and come out a pixel off.
    const QRect area = toQRect(rotor::rotorArea(turbine));
    const qreal ratio = planPicture_.devicePixelRatio();
    QImage drawn(area.size() * ratio, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(ratio);
    {
        QPainter painter(&drawn);
        painter.translate(-area.topLeft());
        copyPlan(painter, planPicture_, area);
        paintRotor(painter, turbine, picture);
    }
    const QRect square = toQRect(rotor::bladeArea(turbine));
    frame = drawn.copy(QRect((square.topLeft() - area.topLeft()) * ratio, square.size() * ratio));
    frame.setDevicePixelRatio(ratio);
    return frame;
}

void TForm1::colouringChanged() {
    colouringDirty_ = true;
    // A pixel of the background brings the repaint, to which the changed area is added.
    update(QRect(0, 0, 1, 1));
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && colouringDirty_) {
        colouringDirty_ = false;
        if (const auto area = changedArea(pictureColouring_, display_->colouring())) {
            update(*area);
        } else {
            update();
        }
    }
    return FormWindow::event(event);
}

void TForm1::updatePlanPicture(const QRegion& painting) {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (planPicture_.size() == pixels && planPicture_.devicePixelRatio() == ratio &&
        pictureColouring_ == display_->colouring()) {
        return;
    }
    // The window's own pixel format, so that the copy is a plain copy of pixels.
    planPicture_ = QImage(pixels, QImage::Format_RGB32);
    planPicture_.setDevicePixelRatio(ratio);
    for (auto& frames : rotorFrames_) frames.fill(QImage());  // they show the old plan
    // A paint that comes before the repaint asked for (the window uncovered) still leaves no
    // part of the old colouring on the screen.
    const auto area = changedArea(pictureColouring_, display_->colouring());
    const QRegion rest = area ? *area - painting : QRegion(rect()) - painting;
    if (!rest.isEmpty()) update(rest);
    pictureColouring_ = display_->colouring();
    QPainter painter(&planPicture_);
    painter.fillRect(rect(), colours::teal);
    paintShapes(painter, staticPlan());
    paintShapes(painter, pictureColouring_);
}

void TForm1::runPendingRecalcs() {
    pendingQueued_ = false;
    consumeMainPending(
        state(),
        [this](bool fromDistribution) {
            if (fromDistribution) {
                // The main slider first takes the distribution device window's position; a move
                // runs the calculation through the slider, otherwise it runs here.
                const int before = TrackBar1->value();
                TrackBar1->setValue(app().model().distributionSliderPosition());
                if (TrackBar1->value() != before) return;
            }
            TrackBar1Change();
        },
        pendingScope());
}

bool TForm1::distributionShown() const {
    // Before the other windows exist (the first paint) nothing else can be shown.
    return application_.windowShown("Form15");
}

MainPendingScope TForm1::pendingScope() const {
    // The flags the distribution device window consumes are its own while it is shown.
    return distributionShown() ? MainPendingScope::LeaveDistribution : MainPendingScope::All;
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !distributionShown()) {
        state().art1per1State.distributionViewActive = 0;
        state().art1per1State.mainViewActive = 1;
    }
    FormWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing the schematic ends the program, whatever else is open. Not quit(): Qt 6 answers
    // it by closing every window first, which runs each window's close check and brings up
    // its box ("не выбрана") on the way out. exit() only ends the event loops.
    // Unsaved work is asked about first; "Отмена" keeps the program running.
    if (!application_.confirmClose()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace zaryanka
