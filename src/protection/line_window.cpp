/*
 * Shows one line's two circuits side by side, f=const and f=var, and leaves the reckoning to a
 * design object taken from the model. A user's act goes to the design with the circuit's kind, and
 * showCircuit() then copies that circuit's display onto its controls. The live readouts and charts
 * take a separate path through showLive(), which the host's shared tick runs only while the window
 * is visible, so formShow() has to catch up. Closing stops the delayed first check, closes the
 * design and silently refreshes the fuse windows it names.
 */
#include "protection/line_window.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPushButton>
#include <QValueAxis>

#include <algorithm>

#include "common/dialogs.h"
#include "common/picture_widget.h"
#include "common/timer_intervals.h"
#include "common/ui_helpers.h"
#include "common/window_host.h"
#include "plant/project_model.h"
#include "plant/project_state.h"
#include "plant/protection/wire_table.h"

namespace zaryanka {

namespace {

QFont smallFont() {
    return sansFont(12);
}

// Each half of the window: the f=const circuit on the left, the f=var one on the right;
// the picture sits between the upper blocks.
constexpr int kLeft[] = {6, 448};
// The left chart ends at 4 + 358 = 362 and the right one at 370 + 358 = 728, inside the narrowest
// window's 732.
constexpr int kChartLeft[] = {4, 370};
constexpr int kChartWidth = 358;

// The Y axis runs from -top to top: the largest of the curve's ceiling, the permissible current
// and 1 A.
double chartTop(const ChartSeries& s) {
    // The 1 keeps the range from shrinking to nothing when both figures are 0: the axis then runs
    // from -1 to 1. With a ceiling of 50 and a permissible current of 80 it runs from -80 to 80.
    return std::max({s.axisLimit, s.permissible, 1.0});
}

}  // namespace

// The design is a reference into the model, so it must outlive the window. Both circuits are built
// before the filters and timers are set up, since those reach for the controls; showBoth() then
// fills them.
LineWindow::LineWindow(const FormDescription& description, WindowHost& host,
                       const LineInstance& instance)
    : SilentRefreshWindow(description, host), design_(host.model().line(instance.line)) {
    Image1 = new PictureWidget(this, true);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(292, 34, 150, 112);
    Label1 = placeLabel(this, "Label1", QString::fromUtf8(instance.title), 318, 6,
                        sansFont(20, true), colours::green);
    placeLabel(this, "Label2", QStringLiteral("f=const "), 292, 150, sansFont(14, true));
    placeLabel(this, "Label5", QStringLiteral("f=var"), 392, 150, sansFont(14, true));

    buildCircuit(CircuitKind::Const);
    buildCircuit(CircuitKind::Var);
    // A click on a verdict opens "РАСЧЁТ" with the calculation behind it; the window's drawing
    // stays as it is, only the pointer and the tip tell that the verdict answers.
    for (const CircuitControls& c : circuits_) {
        for (QLabel* verdict : {c.currentVerdict, c.lossVerdict}) {
            verdict->setCursor(Qt::PointingHandCursor);
            verdict->setToolTip(QStringLiteral("Расчёт"));
            verdict->installEventFilter(this);
        }
    }

    Button1 = new QPushButton(QStringLiteral("Закрыть"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(smallFont());
    Button1->setGeometry(652, 530, 75, 28);
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // Button2 carries the chart step; the timer runs it.
    auto* button2 = new QPushButton(this);
    button2->setObjectName(QStringLiteral("Button2"));
    button2->hide();
    connect(button2, &QPushButton::clicked, this, &LineWindow::chartTick);

    installEventFilter(this);
    // Children made after this loop would not pass their keys through eventFilter(), so the
    // controls must be built by now. The verdicts already have the filter; Qt moves a filter
    // installed twice instead of adding it, so each event still comes once.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    // The charts' state moves on every 100 ms in the model's tick, whether the window is shown
    // or not; a shown window then shows the step.
    connect(&host.sharedTick(), &QTimer::timeout, this, [this] {
        // A hidden window skips the formatting and drawing. formatLiveTexts() must come before
        // showLive(), which only reads the texts.
        if (!line().chartRunning || !isVisible()) return;
        design_.formatLiveTexts();
        showLive();
    });
    firstCheck_.setInterval(timers::kLineFirstCheckMs);
    connect(&firstCheck_, &QTimer::timeout, this, [this] {
        if (line().windowState != WindowState::OpenByUser) {
            firstCheck_.stop();
            return;
        }
        // No check is pending yet, so the timer keeps running and asks again at the next tick;
        // after one check it stops until formShow() starts it again.
        if (!line().checkPending) return;
        design_.firstCheckTick();
        firstCheck_.stop();
        showBoth();
    });
    showBoth();
    // Until here showCircuit() leaves out the repaint request, as the window is still being built.
    built_ = true;
}

LineWindow::~LineWindow() = default;

// Both halves run this same code and differ in position, object names and a few captions. The
// index i, 0 for f=const and 1 for f=var, serves circuits_, kLeft and kChartLeft alike, and
// eventFilter() passes the same number to the calculation window.
void LineWindow::buildCircuit(CircuitKind kind) {
    const int i = kind == CircuitKind::Const ? 0 : 1;
    const int x = kLeft[i];
    const bool left = i == 0;
    CircuitControls& c = circuits_[i];
    const auto name = [&](const char* constName, const char* varName) {
        return left ? constName : varName;
    };

    c.title = placeLabel(this, name("Label8", "Label22"), QStringLiteral("  Линия"), x, 30,
                         sansFont(20, true), colours::green);
    c.status = placeLabel(this, name("Label23", "Label3"), QString(), x + 100, 30,
                          sansFont(20, true), colours::white);
    c.section = placeLabel(this, name("Label10", "Label12"), QStringLiteral("S="), x + 10, 66,
                           sansFont(16, true));
    c.sectionUnit = placeLabel(this, name("Label7", "Label4"), QStringLiteral(" мм"), x + 60, 66,
                               sansFont(16, true));
    c.sectionSquare = placeLabel(this, name("Label9", "Label6"), QStringLiteral("2"), x + 90, 62,
                                 sansFont(10, true));

    placeLabel(this, name("Label13", "Label14"),
               left ? QStringLiteral("Введите длину линии, м................")
                    : QStringLiteral("Введите длину линии, м.................."),
               x, 102, smallFont());
    c.length = new QLineEdit(this);
    c.length->setObjectName(name("Edit1", "Edit2"));
    c.length->setGeometry(x + 222, 99, 56, 22);
    c.length->setMaxLength(10);
    placeLabel(this, name("Label15", "Label16"),
               left ? QStringLiteral("Введите cos нагрузки линии.....")
                    : QStringLiteral("Введите cos нагрузки линии........"),
               x, 130, smallFont());
    // The 1 is set before textChanged is connected below, so it does not reach the design as
    // typing.
    c.cosPhi = new QLineEdit(QStringLiteral("1"), this);
    c.cosPhi->setObjectName(name("Edit3", "Edit4"));
    c.cosPhi->setGeometry(x + 222, 127, 56, 22);
    c.cosPhi->setMaxLength(10);

    c.autoSelect = new QCheckBox(QStringLiteral("Автоматический выбор сечения"), this);
    c.autoSelect->setObjectName(name("CheckBox1", "CheckBox2"));
    c.autoSelect->setFont(smallFont());
    c.autoSelect->setGeometry(x, 156, 280, 20);

    placeLabel(this, name("Label17", "Label18"), QStringLiteral("Выберите сечение провода"), x, 180,
               smallFont());
    c.phase = new QComboBox(this);
    c.phase->setObjectName(name("ComboBox1", "ComboBox2"));
    c.phase->addItems(qsList(wires::phaseItems(kind)));
    // Adding items to an empty QComboBox selects the first one; -1 takes that back, so no section
    // stands as chosen before the design says so.
    c.phase->setCurrentIndex(-1);
    c.phase->setGeometry(x, 196, 280, 22);
    c.phase->setFont(smallFont());
    placeLabel(this, name("Label19", "Label20"),
               QStringLiteral("Выберите сечение нулевого провода"), x, 222, smallFont());
    c.neutral = new QComboBox(this);
    c.neutral->setObjectName(name("ComboBox3", "ComboBox4"));
    c.neutral->addItems(qsList(wires::neutralItems()));
    c.neutral->setCurrentIndex(-1);
    c.neutral->setGeometry(x, 238, 280, 22);
    c.neutral->setFont(smallFont());

    // The lower block of the right half starts at 370 + 4 = 374 and not at 448: the picture
    // between the halves ends at 146, so the middle is free from 272 down.
    const int rx = left ? x : kChartLeft[1] + 4;
    placeLabel(this, name("Label26", "Label24"), QStringLiteral("Iрасч ="), rx, 272, smallFont());
    c.designCurrent = placeLabel(this, name("Label28", "Label25"), QStringLiteral("0 A"), rx + 50,
                                 272, smallFont());
    placeLabel(this, name("Label29", "Label27"), QStringLiteral("<"), rx + 118, 272, smallFont());
    placeLabel(this, name("Label31", "Label33"), QStringLiteral("Iдл.доп ="), rx + 134, 272,
               smallFont());
    c.permissible = placeLabel(this, name("Label30", "Label49"), QStringLiteral("0 A"), rx + 200,
                               272, smallFont());
    c.currentVerdict = placeLabel(this, name("Label39", "Label58"), QStringLiteral("Выполняется"),
                                  rx + 134, 290, sansFont(12, true), colours::lime);
    placeLabel(this, name("Label34", "Label50"), QStringLiteral("Uрасч ="), rx, 312, smallFont());
    c.loss = placeLabel(this, name("Label32", "Label51"), QStringLiteral("0 %"), rx + 50, 312,
                        smallFont());
    placeLabel(this, name("Label35", "Label52"), QStringLiteral("<"), rx + 118, 312, smallFont());
    placeLabel(this, name("Label36", "Label53"), QStringLiteral("U.доп = 5%"), rx + 134, 312,
               smallFont());
    c.lossVerdict = placeLabel(this, name("Label40", "Label59"), QStringLiteral("Выполняется"),
                               rx + 134, 330, sansFont(12, true), colours::lime);

    buildChart(kind, kChartLeft[i], 352);
    placeLabel(this, name("Label47", "Label64"), QStringLiteral("I л ="), kChartLeft[i] + 10, 528,
               smallFont());
    c.liveCurrent = placeLabel(this, name("Label48", "Label65"), QStringLiteral("0 A"),
                               kChartLeft[i] + 46, 528, smallFont());
    placeLabel(this, name("Label45", "Label62"), QStringLiteral("U ="), kChartLeft[i] + 140, 528,
               smallFont());
    c.liveLoss = placeLabel(this, name("Label46", "Label63"), QStringLiteral("0 %"),
                            kChartLeft[i] + 170, 528, smallFont());

    // Every pick by the user (mouse, keys, wheel) comes as activated, after the index has
    // moved; the program's own moves of the lists run nothing. Listening to the index change
    // as well would run one pick twice, with its prompts.
    connect(c.phase, &QComboBox::activated, this, [this, kind](int index) {
        design_.pickPhase(kind, index);
        showCircuit(kind);
    });
    connect(c.neutral, &QComboBox::activated, this, [this, kind](int index) {
        design_.pickNeutral(kind, index);
        showCircuit(kind);
    });
    connect(c.length, &QLineEdit::textChanged, this, [this, kind] { lengthChanged(kind); });
    connect(c.cosPhi, &QLineEdit::textChanged, this, [this, kind] { cosPhiChanged(kind); });
    // Typing only hands the text to the design; the figures and verdicts are redrawn on Enter.
    // Either box will do, as enterPressed() takes the circuit and not the box.
    for (QLineEdit* box : {c.length, c.cosPhi}) {
        connect(box, &QLineEdit::returnPressed, this, [this, kind] {
            design_.enterPressed(kind);
            showCircuit(kind);
        });
    }
    // clicked is not emitted by setChecked(), so showCircuit() can move the tick without starting
    // another choice.
    connect(c.autoSelect, &QCheckBox::clicked, this, [this, kind](bool ticked) {
        design_.setAutoSelect(kind, ticked);
        showCircuit(kind);
    });

    // The two circuits' controls share their captions; the circuit tells them apart.
    const QString circuit = left ? QStringLiteral(" (f=const)") : QStringLiteral(" (f=var)");
    c.length->setAccessibleName(QStringLiteral("Введите длину линии, м") + circuit);
    c.cosPhi->setAccessibleName(QStringLiteral("Введите cos нагрузки линии") + circuit);
    c.autoSelect->setAccessibleName(c.autoSelect->text() + circuit);
    c.phase->setAccessibleName(QStringLiteral("Выберите сечение провода") + circuit);
    c.neutral->setAccessibleName(QStringLiteral("Выберите сечение нулевого провода") + circuit);
}

// Builds a chart whose series stay empty until redrawChart() fills them. The order of the series
// is fixed: 0 is the current curve, 1 and 2 the permissible current above and below zero, 3 and 4
// the axis limit likewise. The names, the pens and the points all rely on it.
void LineWindow::buildChart(CircuitKind kind, int x, int y) {
    CircuitControls& c = circuits_[kind == CircuitKind::Const ? 0 : 1];
    c.chart = new QChart;
    c.chart->setTitle(QStringLiteral("Графики токов"));
    c.chart->setBackgroundBrush(Qt::white);
    c.chart->setAnimationOptions(QChart::NoAnimation);
    c.chart->setMargins(QMargins(2, 2, 2, 2));
    const char* names[] = {"Iлинии", "Iдл.доп", "Iдл.доп", "q", "q"};
    c.axisX = new QValueAxis;
    c.axisX->setRange(0, kChartPoints - 1);
    c.axisX->setTickCount(5);
    c.axisX->setLabelFormat(QStringLiteral("%d"));
    c.axisY = new QValueAxis;
    // The Y axis gets the range it will show before anything is laid out: a change of range
    // on a laid-out chart lays out its labels (text documents, the dearest part of a chart)
    // again.
    const double top = chartTop(design_.series(kind));
    c.axisY->setRange(-top, top);
    c.chart->addAxis(c.axisX, Qt::AlignBottom);
    c.chart->addAxis(c.axisY, Qt::AlignLeft);
    for (std::size_t s = 0; s < c.series.size(); ++s) {
        auto* series = new QLineSeries;
        series->setName(QString::fromUtf8(names[s]));
        QPen pen(s == 0 ? colours::black : s <= 2 ? colours::lime : colours::silver);
        pen.setWidth(s <= 2 ? 2 : 1);
        series->setPen(pen);
        c.chart->addSeries(series);
        // An axis can be attached only when both it and the series belong to the chart, so the
        // axes and this series are added first.
        series->attachAxis(c.axisX);
        series->attachAxis(c.axisY);
        c.series[s] = series;
    }
    // The legend names the curve and the permissible current once.
    const auto markers = c.chart->legend()->markers();
    // Markers come in the order of the series: 0 and 1 stay, while 2 would repeat the permissible
    // current and 3 and 4 name the limit lines.
    for (int m = 2; m < markers.size(); ++m) markers[m]->setVisible(false);
    // The view takes ownership of the chart, and the chart of its series and axes, so nothing here
    // is deleted by hand.
    c.chartView = new QChartView(c.chart, this);
    c.chartView->setObjectName(kind == CircuitKind::Const ? QStringLiteral("Chart1")
                                                          : QStringLiteral("Chart2"));
    c.chartView->setGeometry(x, y, kChartWidth, 174);
    // The view gives the chart its own size only when it is first shown, and the chart lays
    // itself out before that at whatever size it has; at the view's size now, that is its
    // only layout.
    c.chart->resize(c.chartView->size());
}

// A refused text empties the box. clear() emits textChanged, so this runs once more, nested, with
// an empty text; if that is refused too, clearing an empty box emits nothing and the nesting ends.
void LineWindow::lengthChanged(CircuitKind kind) {
    QLineEdit* box = controls(kind).length;
    if (!design_.enterLength(kind, utf8(box->text()))) {
        box->clear();
        box->setFocus();
    }
}

// There are three outcomes: a refused text is cleared and the box takes the focus; an accepted one
// may still ask, through clear, to be emptied without moving the focus; otherwise the text stays.
void LineWindow::cosPhiChanged(CircuitKind kind) {
    QLineEdit* box = controls(kind).cosPhi;
    bool clear = false;
    if (!design_.enterCosPhi(kind, utf8(box->text()), clear)) {
        box->clear();
        box->setFocus();
    } else if (clear) {
        box->clear();
    }
}

// Copies one circuit's results onto its controls. It does not write the length and cos boxes,
// which showDesign() fills, nor the live readouts, which belong to showLive().
void LineWindow::showCircuit(CircuitKind kind) {
    const CircuitControls& c = controls(kind);
    const CircuitDisplay& d = design_.display(kind);
    setLabelText(c.status, qs(d.statusText));
    setLabelTextColour(c.status, toQColor(d.statusColour));
    setLabelTextColour(c.title, toQColor(d.titleColour));
    setLabelText(c.section, qs(d.sectionText));
    for (QLabel* l : {c.section, c.sectionUnit, c.sectionSquare}) l->setVisible(d.sectionShown);
    setLabelText(c.designCurrent, qs(d.designCurrentText));
    setLabelText(c.permissible, qs(d.permissibleText));
    setLabelText(c.loss, qs(d.lossText));
    for (auto [label, verdict] :
         {std::pair{c.currentVerdict, d.currentVerdict}, std::pair{c.lossVerdict, d.lossVerdict}}) {
        setLabelText(label, QString::fromUtf8(verdict.text()));
        setLabelTextColour(label, toQColor(verdict.colour()));
    }
    // Moving the lists and the box from here runs no handler: they listen to the user only.
    c.phase->setCurrentIndex(design_.phaseIndex(kind));
    c.neutral->setCurrentIndex(design_.neutralIndex(kind));
    c.autoSelect->setChecked(design_.circuit(kind).autoSelect);
    // The focus request may be for the other circuit's box, so it is not tied to kind.
    applyFocus();
    if (!built_) return;
    // The line's mark on the plan and on the distribution device diagram is in the state
    // now; the windows that show it repaint.
    app().requestRepaint();
}

// The design is changed first and the controls follow it; moving the lists directly would leave
// the design behind, and the next showCircuit() would undo the move.
void LineWindow::showLists(CircuitKind kind, int phaseIndex, int neutralIndex) {
    design_.showLists(kind, phaseIndex, neutralIndex);
    showCircuit(kind);
}

void LineWindow::setAutoSelect(CircuitKind kind, bool ticked) {
    design_.setAutoSelect(kind, ticked);
    showCircuit(kind);
}

void LineWindow::recheck() {
    design_.recheck();
    showBoth();
}

// Besides the results, this puts the design's own entries back into the typed boxes, which
// showBoth() does not touch; a design changed from outside the window needs both.
void LineWindow::showDesign() {
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        showEntryText(controls(kind).length, design_.lengthText(kind));
        showEntryText(controls(kind).cosPhi, design_.cosPhiText(kind));
    }
    showBoth();
}

void LineWindow::showBoth() {
    showCircuit(CircuitKind::Const);
    showCircuit(CircuitKind::Var);
}

// takeFocus() sets kind to the circuit whose box is wanted, and its return value tells which box;
// Const is only a starting value. When neither box is asked for, the focus stays where it is.
void LineWindow::applyFocus() {
    CircuitKind kind = CircuitKind::Const;
    const LineFocus focus = design_.takeFocus(kind);
    if (focus == LineFocus::Length) controls(kind).length->setFocus();
    if (focus == LineFocus::CosPhi) controls(kind).cosPhi->setFocus();
}

void LineWindow::chartTick() {
    // The live readouts and the series are this window's own: a hidden window moves the
    // charts' state only, and formats and shows the rest when it is shown.
    if (isVisible()) {
        design_.chartStep();
        showLive();
    } else {
        design_.moveCharts();
    }
}

// Shows the live texts as they stand in the display without formatting them, so stale ones must go
// through formatLiveTexts() first, as the shared tick and formShow() see to.
void LineWindow::showLive() {
    for (CircuitKind kind : {CircuitKind::Const, CircuitKind::Var}) {
        const CircuitControls& c = controls(kind);
        const CircuitDisplay& d = design_.display(kind);
        setLabelText(c.liveCurrent, qs(d.liveCurrentText));
        setLabelText(c.liveLoss, qs(d.liveLossText));
        setLabelTextColour(c.liveLoss, d.liveLossRed ? colours::red : colours::black);
        redrawChart(kind);
    }
}

// Rebuilds the five series from the design's figures. With a permissible current of 80 and an axis
// limit of 100, the lime lines lie at 80 and -80, the silver ones at 100 and -100, and the axis
// runs from -100 to 100.
void LineWindow::redrawChart(CircuitKind kind) {
    const CircuitControls& c = controls(kind);
    const ChartSeries s = design_.series(kind);
    QList<QPointF> points[5];
    for (int i = 0; i < kChartPoints; ++i) {
        // Without a curve the first series is left empty; a curve that is there must hold at least
        // kChartPoints values, since it is read at each index.
        if (!s.current.empty())
            points[0].append(QPointF(i, s.current[static_cast<std::size_t>(i)]));
        points[1].append(QPointF(i, s.permissible));
        points[2].append(QPointF(i, -s.permissible));
        points[3].append(QPointF(i, s.axisLimit));
        points[4].append(QPointF(i, -s.axisLimit));
    }
    QPen pen = c.series[0]->pen();
    pen.setColor(toQColor(s.currentColour));
    c.series[0]->setPen(pen);
    // replace() swaps a series' points in one go, so the chart updates once for the series and not
    // once for each point.
    for (std::size_t i = 0; i < c.series.size(); ++i) c.series[i]->replace(points[i]);
    const double top = chartTop(s);
    // Setting an unchanged range does nothing, so the axis labels are laid out again only when the
    // top moves.
    c.axisY->setRange(-top, top);
}

// The delayed check is started only for a window the user opened. The live texts may have gone
// stale while the window was hidden, as the shared tick passes it over, so they are formatted here
// before showLive() reads them.
void LineWindow::formShow() {
    design_.opened();
    if (line().windowState == WindowState::OpenByUser) firstCheck_.start();
    showBoth();
    if (design_.liveTextsStale()) design_.formatLiveTexts();
    showLive();
}

// The order matters: the design is closed and shown first, and only then are the fuse windows it
// names refreshed, because their conditions are checked against this line's circuit as it then
// stands.
void LineWindow::formClose() {
    firstCheck_.stop();
    const std::vector<std::string_view> fuseWindows = design_.closed();
    showBoth();
    for (std::string_view fuseWindow : fuseWindows) app().refreshSilently(fuseWindow);
}

// Qt sends a resize event before a window is first shown, and that is when Image1 gets its
// picture; the constructor leaves it unloaded.
void LineWindow::resizeEvent(QResizeEvent* event) {
    FormWindow::resizeEvent(event);
    Image1->loadPicture(QString::fromUtf8(design_.instance().picture));
}

// The window sees every key first: s starts and stops both charts, and the control that has
// the focus then gets the letter u in its place.
bool LineWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 2; ++i) {
            const CircuitControls& c = circuits_[static_cast<std::size_t>(i)];
            if (watched == c.currentVerdict || watched == c.lossVerdict) {
                // i is 0 for f=const and 1 for f=var, as in buildCircuit(), and tells the
                // calculation window which circuit the verdict belongs to. Returning true ends the
                // click here.
                app().showCalculation(wiring::lineWindow(design_.instance().line), i);
                return true;
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The test is on the typed character, so a capital S or a letter of another layout goes
        // through as usual.
        if (key->text() == QStringLiteral("s")) {
            design_.toggleChart();
            // The u passes through this same filter; its text is not s, so it goes on to the
            // control and does not loop. sendEvent() delivers at once, which is why the event may
            // live on the stack. Returning true keeps the s itself from the control.
            QKeyEvent u(QEvent::KeyPress, Qt::Key_U, key->modifiers(), QStringLiteral("u"));
            QCoreApplication::sendEvent(watched, &u);
            return true;
        }
    }
    return SilentRefreshWindow::eventFilter(watched, event);
}

TLn1::TLn1(WindowHost& host)
    : LineWindow({"TLn1", "liniay1", "Линия 1", 732, 563, FrameKind::Fixed}, host,
                 lineInstance(1)) {}

TLn2::TLn2(WindowHost& host)
    : LineWindow({"TLn2", "liniay2", "Линия 2", 732, 563, FrameKind::Fixed}, host,
                 lineInstance(2)) {}

TLn3::TLn3(WindowHost& host)
    : LineWindow({"TLn3", "liniay3", "Линия 3", 740, 590, FrameKind::Sizeable}, host,
                 lineInstance(3)) {}

}  // namespace zaryanka
