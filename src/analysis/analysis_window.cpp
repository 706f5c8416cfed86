/*
 * Sweeps the open project's power balance over the main slider's speed range and shows the result
 * as curves, one coloured band per group, a table and, for an entered mean speed and shape,
 * figures for a year. recompute() is the centre: it stores the fingerprint of the inputs, fills
 * sweep_ and then runs showSweep() and showYear(), which only read it. It runs on showing, and on
 * the shared tick when the fingerprint differs; an edit of the two wind boxes repeats showYear()
 * alone. Copying, the CSV table, the PDF and the print reuse the kept sweep_ and year_ and do not
 * sweep again.
 */
#include "analysis/analysis_window.h"

#include "project/lab_report.h"

#include <QApplication>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDate>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMoveEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/report_printer.h"
#include "common/form_window.h"
#include "common/number_text.h"
#include "common/safe_file.h"
#include "common/ui_helpers.h"
#include "common/user_settings.h"
#include "common/window_host.h"
#include "plant/display_rules.h"
#include "plant/project_model.h"
#include "project/analysis_texts.h"
#include "project/project_check.h"

namespace zaryanka {

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 720;
// The chart's plot area is fixed, so the bands below it share its speed axis.
constexpr int kChartX = 8, kChartY = 36, kChartWidth = 600, kChartHeight = 330;
// In the chart view's own pixels. Bands gets the same left edge and width as the view, so this
// rectangle's left and width serve as its speed scale too. The 110 pixels on the left leave room
// for the power axis here and for the group names over the bands.
constexpr QRectF kPlotArea(110, 36, 470, 250);
constexpr int kBandHeight = 16;
// What the window remembers between runs: the wind of the place and where it stood.
constexpr const char* kMeanSpeedKey = "analysis/meanSpeed";
constexpr const char* kShapeKey = "analysis/shape";
constexpr const char* kPlaceKey = "analysis";

// The order is shared with kSeriesColours, with the first five entries of series and with values[]
// in showSweep(). Changing one means changing all of them.
const char* const kSeriesNames[] = {"ВЭУ 1", "ВЭУ 2", "ВЭУ всего", "ДЭГ", "ЗРС"};
const QColor kSeriesColours[] = {QColor(0, 0, 160), QColor(0, 128, 255), QColor(200, 160, 0),
                                 QColor(200, 0, 200), QColor(0, 140, 0)};

QPushButton* placeButton(QWidget* parent, const char* name, const char* caption, int x, int y,
                         int w) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(x, y, w, 20);
    b->setFont(sansFont(11));
    return b;
}

}  // namespace

// The six groups' sources along the speed axis, in the plan's colours, with a tick at every
// trip speed.
class AnalysisWindow::Bands : public QWidget {
public:
    // Paints nothing until show() has handed it a sweep with points.
    explicit Bands(QWidget* parent) : QWidget(parent) {}
    // Hides QWidget::show() by name and does not change visibility: it takes the sweep to paint
    // and asks for a repaint. Only the pointer is kept, so the sweep must outlive its use here;
    // the window passes its own member sweep_, whose address stays the same when it is recomputed.
    void show(const WindSweep* sweep) {
        sweep_ = sweep;
        update();
    }
    // Client x of a speed.
    double xOf(double speed) const {
        // Slider positions are tenths of m/s, so a maximum of 120 is 12 m/s. With no sweep or a
        // maximum of 0 the scale falls back to 1 m/s, which avoids a division by zero.
        const double top =
            sweep_ && sweep_->maximumPosition > 0 ? sweep_->maximumPosition / 10.0 : 1.0;
        // With a maximum of 120, a speed of 6 m/s lands at 110 + 470 * 6 / 12 = 345.
        return kPlotArea.left() + kPlotArea.width() * speed / top;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (sweep_ == nullptr || sweep_->points.empty()) return;
        // Whole pixels from band edge to band edge, so neighbouring steps leave no seam.
        auto edge = [this](double speed) {
            // Clamping matters at both ends: the step around 0 m/s would begin at -0.05 and the
            // last one would end past the axis, so each is cut at the plot's edge.
            return static_cast<int>(
                std::lround(std::clamp(xOf(speed), kPlotArea.left(), kPlotArea.right())));
        };
        for (std::size_t g = 0; g < kGroupCount; ++g) {
            // Each band takes 16 pixels and fills 14 of them, leaving one pixel free above and
            // below so that neighbouring groups stay apart.
            const int y = static_cast<int>(g) * kBandHeight + 1;
            for (const SweepPoint& pt : sweep_->points) {
                // A point stands for the speeds up to 0.05 m/s on either side of it, together the
                // 0.1 m/s of one slider position.
                const int left = edge(pt.windSpeed - 0.05);
                const int right = edge(pt.windSpeed + 0.05);
                // On a long range a step can round to no width at all; at least one pixel is
                // painted so that its source does not vanish.
                p.fillRect(QRect(left, y, std::max(1, right - left), kBandHeight - 2),
                           toQColor(feedColour(pt.source[g])));
            }
        }
        // The ticks come after the fills, which would otherwise cover them. Each runs through all
        // the bands.
        p.setPen(QPen(Qt::black, 1));
        for (const SweepTrip& t : sweep_->trips) {
            const double x = xOf(t.windSpeed);
            p.drawLine(QPointF(x, 0), QPointF(x, kGroupCount * kBandHeight));
        }
    }

private:
    const WindSweep* sweep_ = nullptr;
};

// The order counts: buildControls() makes the boxes that restoreWind() fills. No sweep is made
// here; the first one waits for formShow().
AnalysisWindow::AnalysisWindow(WindowHost& app)
    : FormWindow(
          {"TAnalysis", "analysis", analysis::kWindowCaption, kWidth, kHeight, FrameKind::Fixed},
          app),
      application_(app) {
    buildControls();
    restoreWind();
    connect(&app.sharedTick(), &QTimer::timeout, this, [this] { tick(); });
}

// The slider's position moves only the dashed line, so no new sweep is needed for it. A hidden
// window can skip the call because formShow() recomputes and places the marker anew.
void AnalysisWindow::followMainSlider() {
    if (isVisible()) moveMarker();
}

AnalysisWindow::~AnalysisWindow() = default;

// Places everything at fixed pixel positions. The controls are children of the window, so Qt
// deletes them with it. The sweep's figures stay blank until the first recompute().
void AnalysisWindow::buildControls() {
    placeLabel(this, "LabelTitle", QString::fromUtf8(analysis::kWindowCaption), 8, 8,
               sansFont(16, true), colours::white);
    ButtonSaveTable = placeButton(this, "ButtonSaveTable", "Сохранить таблицу…", 616, 8, 130);
    ButtonCalculation = placeButton(this, "ButtonCalculation", "Расчёт баланса…", 490, 8, 120);
    ButtonReport = placeButton(this, "ButtonReport", "Отчёт…", 752, 8, 64);
    ButtonPrint = placeButton(this, "ButtonPrint", "Печать…", 822, 8, 64);
    ButtonClose = placeButton(this, "ButtonClose", "Закрыть", 892, 8, 60);
    connect(ButtonSaveTable, &QPushButton::clicked, this, [this] { saveTableClick(); });
    connect(ButtonCalculation, &QPushButton::clicked, this,
            [this] { application_.showCalculation("Balance"); });
    connect(ButtonReport, &QPushButton::clicked, this, [this] { reportClick(); });
    connect(ButtonPrint, &QPushButton::clicked, this, [this] { printClick(); });
    connect(ButtonClose, &QPushButton::clicked, this, [this] { close(); });

    buildChart();

    // 36 + 330 + 4 = 370; six bands of 16 pixels then put the legend at 370 + 96 + 4 = 470, above
    // the wind boxes that buildYear() places at 496.
    const int bandsY = kChartY + kChartHeight + 4;
    bands_ = new Bands(this);
    bands_->setObjectName(QStringLiteral("Bands"));
    bands_->setGeometry(kChartX, bandsY, kChartWidth, kGroupCount * kBandHeight);
    // The labels are siblings of bands_ made after it, so Qt stacks them on top; made earlier,
    // they would be hidden under the colours.
    for (const wiring::GroupWiring& w : wiring::groups()) {
        const int g = static_cast<int>(w.group);
        const std::string name = "LabelBand" + std::to_string(g);
        // The group's number counts from 1 here, while Bands counts its rows from 0, hence g - 1.
        // The extra pixel matches the gap at the top of each band.
        placeLabel(this, name.c_str(), qs(analysis::groupName(w.group)), kChartX + 4,
                   bandsY + (g - 1) * kBandHeight + 1, sansFont(11), colours::white);
    }
    int legendX = kChartX + 4;
    const int legendY = bandsY + kGroupCount * kBandHeight + 4;
    int n = 0;
    for (FeedMode m : kSourceOrder) {
        const std::string name = "LabelLegend" + std::to_string(++n);
        QLabel* l = placeLabel(this, name.c_str(), qs(" " + analysis::sourceText(m) + " "), legendX,
                               legendY, sansFont(11));
        setLabelBackground(l, toQColor(feedColour(m)));
        // Each legend entry starts 6 pixels after the end of the one before, whatever the length
        // of its text. What is left of the chart's width goes to LabelTrips, so longer source
        // names narrow that label.
        legendX += l->sizeHint().width() + 6;
    }
    LabelTrips = new QLabel(this);
    LabelTrips->setObjectName(QStringLiteral("LabelTrips"));
    LabelTrips->setFont(sansFont(11));
    LabelTrips->setWordWrap(true);
    LabelTrips->setGeometry(legendX + 6, legendY - 1, kChartX + kChartWidth - legendX - 6, 30);
    LabelTrips->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    table = new QTableView(this);
    table->setObjectName(QStringLiteral("TableView1"));
    table->setGeometry(616, kChartY, 336, 422);
    table->setFont(sansFont(11));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are selected because copyTable() copies by row.
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(18);
    tableModel = new QStandardItemModel(this);
    table->setModel(tableModel);
    // Brings the table's key presses to eventFilter(), since the view's own copy key takes only
    // the current cell.
    table->installEventFilter(this);
    auto* rows = new QLabel(QString::fromUtf8(analysis::kTableRowsCaption), this);
    rows->setObjectName(QStringLiteral("LabelTableRows"));
    rows->setFont(sansFont(11));
    rows->setWordWrap(true);
    rows->setGeometry(616, kChartY + 424, 336, 32);
    rows->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    buildYear();
}

// An axis can be attached to a series only when the chart already holds both, so the axes are
// added first and each series is added before its attachAxis() calls.
void AnalysisWindow::buildChart() {
    // Made without a parent: the QChartView below takes ownership of it.
    chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setFont(sansFont(11));
    chart->legend()->setFont(sansFont(11));
    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Скорость ветра, м/сек"));
    axisX_->setLabelFormat(QStringLiteral("%.0f"));
    axisY_ = new QValueAxis;
    axisY_->setTitleText(QStringLiteral("Мощность, кВт"));
    axisY_->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    for (std::size_t i = 0; i < series.size(); ++i) {
        auto* s = new QLineSeries;
        // The first five are the curves named in kSeriesNames. What follows them is the dashed
        // line for the slider's speed, which moveMarker() keeps up to date.
        if (i < 5) {
            s->setName(QString::fromUtf8(kSeriesNames[i]));
            s->setPen(QPen(kSeriesColours[i], 2));
        } else {
            s->setName(QStringLiteral("V на ползунке"));
            s->setPen(QPen(Qt::red, 1, Qt::DashLine));
        }
        chart->addSeries(s);
        s->attachAxis(axisX_);
        s->attachAxis(axisY_);
        series[i] = s;
    }
    chartView = new QChartView(chart, this);
    chartView->setObjectName(QStringLiteral("ChartView1"));
    chartView->setGeometry(kChartX, kChartY, kChartWidth, kChartHeight);
    chartView->setRenderHint(QPainter::Antialiasing);
    // Left to itself, the chart would shift its plot area with the width of the axis labels, and
    // the bands below would no longer line up with the curves.
    chart->setPlotArea(kPlotArea);
    // With the plot area fixed the legend gets no room of its own: it is placed above it.
    chart->legend()->detachFromChart();
    // This gives x from 50 to 600, the chart's right edge, and y from 4 to 32, just above the plot
    // area's top at 36.
    chart->legend()->setGeometry(QRectF(kPlotArea.left() - 60, 4, kPlotArea.width() + 80, 28));
}

void AnalysisWindow::buildYear() {
    const int y = 496;
    placeLabel(this, "LabelMeanSpeed", QString::fromUtf8(analysis::kMeanSpeedCaption), 8, y + 3,
               sansFont(12, true), colours::white);
    const char sep = application_.decimalSeparator();
    // The default text is in the box before textChanged is connected, so it is neither checked nor
    // written to the settings as if the student had entered it.
    EditMeanSpeed = new QLineEdit(qs(analysis::defaultMeanSpeedText(sep)), this);
    EditMeanSpeed->setObjectName(QStringLiteral("EditMeanSpeed"));
    EditMeanSpeed->setGeometry(228, y, 50, 21);
    EditMeanSpeed->setMaxLength(8);
    EditMeanSpeed->setAccessibleName(QString::fromUtf8(analysis::kMeanSpeedCaption));
    placeLabel(this, "LabelShape", QString::fromUtf8(analysis::kShapeCaption), 300, y + 3,
               sansFont(12, true), colours::white);
    EditShape = new QLineEdit(qs(analysis::defaultShapeText(sep)), this);
    EditShape->setObjectName(QStringLiteral("EditShape"));
    EditShape->setGeometry(450, y, 50, 21);
    EditShape->setMaxLength(8);
    // Every keystroke goes through the changed handlers, which update the year's figures. The
    // range check waits for editingFinished, because a number still being typed may be out of
    // range only for the moment.
    connect(EditMeanSpeed, &QLineEdit::textChanged, this, [this] { meanSpeedChanged(); });
    connect(EditShape, &QLineEdit::textChanged, this, [this] { shapeChanged(); });
    connect(EditMeanSpeed, &QLineEdit::editingFinished, this, [this] { meanSpeedFinished(); });
    connect(EditShape, &QLineEdit::editingFinished, this, [this] { shapeFinished(); });

    // Hours of each group by source.
    const int gridY = y + 30;
    const std::vector<std::string> header = analysis::groupHoursHeader();
    // One column for the group's name and four for sources: the header and kSourceOrder must not
    // outgrow these five positions.
    const int columnX[] = {8, 128, 178, 283, 333};
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string name = "LabelHoursHeader" + std::to_string(c);
        placeLabel(this, name.c_str(), qs(header[c]), columnX[c], gridY, sansFont(11, true),
                   colours::white);
    }
    for (const wiring::GroupWiring& w : wiring::groups()) {
        const int g = static_cast<int>(w.group);
        // Groups count from 1, so row 0 is left to the header: group 1 stands at 526 + 17 = 543
        // and group 6 at 628.
        const int rowY = gridY + g * 17;
        const std::string name = "LabelHoursGroup" + std::to_string(g);
        placeLabel(this, name.c_str(), qs(analysis::groupName(w.group)), columnX[0], rowY,
                   sansFont(11), colours::white);
        for (std::size_t s = 0; s < kSourceOrder.size(); ++s) {
            const std::string cellName =
                "LabelHours" + std::to_string(g) + "_" + std::to_string(s + 1);
            // Cells are stored row after row, and showYear() finds one at group * number of
            // sources + source, both from 0. That holds only while wiring::groups() lists the
            // groups in their numeric order.
            hourLabels_.push_back(
                placeLabel(this, cellName.c_str(), QString(), columnX[s + 1], rowY, sansFont(11)));
        }
    }
    // An empty YearFigures is enough here, as only the names and captions are used. The captions
    // and values are kept in the order of yearLines(), and showYear() matches them by index.
    int lineY = gridY;
    for (const analysis::FigureLine& l : analysis::yearLines(YearFigures{}, sep)) {
        QLabel* caption = placeLabel(this, (l.name + "Caption").c_str(), qs(l.caption + ":"), 500,
                                     lineY, sansFont(11), colours::white);
        QLabel* value = placeLabel(this, l.name.c_str(), QString(), 880, lineY, sansFont(11, true));
        figures_.emplace_back(caption, value);
        lineY += 17;
    }
    auto* note = new QLabel(QString::fromUtf8(analysis::kLoadsNote), this);
    note->setObjectName(QStringLiteral("LabelNote"));
    note->setFont(sansFont(11));
    note->setWordWrap(true);
    note->setGeometry(8, lineY + 6, kWidth - 16, 34);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void AnalysisWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colours::teal);
}

int AnalysisWindow::sliderMaximum() const {
    return application_.model().mainSliderMaximum();
}

std::optional<double> AnalysisWindow::dieselFuelRate() const {
    return analysis::dieselFuelRate(application_.model().inputs().diesel.model);
}

// Everything a recompute depends on besides the wind boxes, flattened to numbers so that a plain
// vector comparison finds a change. The wind boxes are left out because their handlers call
// showYear() themselves. An input newly used by the sweep or the year's figures must be added
// here, or the window will go on showing old results.
std::vector<double> AnalysisWindow::fingerprint() const {
    std::vector<double> f = analysisInputs(application_.state());
    f.push_back(sliderMaximum());
    // -1 marks a diesel without a known fuel rate, so that going from no rate to a rate, or back,
    // also counts as a change.
    f.push_back(dieselFuelRate().value_or(-1));
    return f;
}

void AnalysisWindow::formShow() {
    // The window is not one of the plant's: it may stand where the student put it last.
    if (!placed_) {
        // The place is restored once, at the first showing. The flag also lets moveEvent() begin
        // recording, so moves made before this point cannot overwrite the kept place.
        placed_ = true;
        application_.settings().placeWindow(*this, kPlaceKey);
    }
    // Done without a look at the fingerprint: the ticks were ignored while the window was hidden,
    // and the marker has to be placed again as well.
    recompute();
}

// Records a move only of a visible window that has already been placed.
void AnalysisWindow::moveEvent(QMoveEvent* event) {
    FormWindow::moveEvent(event);
    if (placed_ && isVisible()) application_.settings().rememberPlace(*this, kPlaceKey);
}

void AnalysisWindow::tick() {
    // Only while shown: a hidden window does no work for what it would show.
    if (!isVisible()) return;
    // Each tick pays only for building and comparing the fingerprint; the sweep itself runs when a
    // number in it differs.
    if (fingerprint() != fingerprint_) recompute();
}

// showSweep() and showYear() both read sweep_, so the sweep must be replaced before either of
// them. Storing the fingerprint along with it is what stops the next tick from sweeping again.
void AnalysisWindow::recompute() {
    ++computations_;
    fingerprint_ = fingerprint();
    sweep_ = sweepWindRange(application_.state(), sliderMaximum());
    showSweep();
    showYear();
}

// Fills the curves, sets both axes from the new data, then refreshes the marker, the bands, the
// trips and the table.
void AnalysisWindow::showSweep() {
    const char sep = application_.decimalSeparator();
    double top = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(sweep_.points.size()));
        for (const SweepPoint& p : sweep_.points) {
            // In the order of kSeriesNames; i picks the same quantity as the curve's name and
            // colour.
            const double values[] = {p.turbine1Power, p.turbine2Power, p.windPower, p.dieselLoad,
                                     p.chargingPower};
            points.append(QPointF(p.windSpeed, values[i]));
            top = std::max(top, values[i]);
        }
        // Replaces all points in one call, so the chart is not updated once for each point.
        series[i]->replace(points);
    }
    // Rounds the highest value of the five curves up to a multiple of 50: 430 gives 450. When
    // every curve is zero, 10 keeps the axis from having no height.
    top = top > 0 ? std::ceil(top / 50) * 50 : 10;
    // A slider maximum of 0 would give an axis of no width, so at least one slider step is shown.
    const double right = std::max(0.1, sweep_.maximumPosition / 10.0);
    axisX_->setRange(0, right);
    axisX_->setTickType(QValueAxis::TicksDynamic);
    axisX_->setTickAnchor(0);
    // Ticks are counted from 0 in whole steps, and the axis may end between two of them: at 25 m/s
    // they stand every 2 m/s up to 24.
    axisX_->setTickInterval(right <= 10 ? 1 : right <= 30 ? 2 : 5);
    // Round figures on the power axis: the top is a multiple of 50 kW.
    const double interval = top <= 100 ? 10 : top <= 500 ? 50 : std::ceil(top / 500) * 50;
    // The end of the axis is pushed out to a whole number of intervals. A top of 1250 gives an
    // interval of ceil(2.5) * 50 = 150, and the axis ends at 9 * 150 = 1350.
    axisY_->setRange(0, std::ceil(top / interval) * interval);
    // The count includes both ends, hence the 1: nine intervals of 150 need ten ticks.
    axisY_->setTickCount(static_cast<int>(std::ceil(top / interval)) + 1);
    // Must follow setRange(), because the marker's ends are read from the power axis.
    moveMarker();
    bands_->show(&sweep_);
    LabelTrips->setText(qs("Отключения: " + analysis::tripsText(sweep_, sep)));

    // clear() drops the header with the rows, so both are put back each time. The selection in the
    // table is lost too.
    tableModel->clear();
    const std::vector<std::string> header = analysis::tableHeader();
    QStringList headerTexts;
    for (const std::string& h : header) headerTexts << qs(h);
    tableModel->setHorizontalHeaderLabels(headerTexts);
    for (const auto& row : analysis::tableRows(sweep_, sep)) {
        QList<QStandardItem*> items;
        for (const std::string& c : row) items << new QStandardItem(qs(c));
        // The model takes ownership of the items.
        tableModel->appendRow(items);
    }
    table->resizeColumnsToContents();
}

// Two points at the same speed, from the bottom of the power axis to its top, make a vertical
// line. Position 120 stands at 12 m/s.
void AnalysisWindow::moveMarker() {
    const double v = application_.model().mainSliderPosition() / 10.0;
    marker()->replace(QList<QPointF>{{v, axisY_->min()}, {v, axisY_->max()}});
}

// Works from the kept sweep, so new wind figures cost no new sweep.
void AnalysisWindow::showYear() {
    const char sep = application_.decimalSeparator();
    // Both numbers are needed. Without one of them year_ is emptied, and each figure shows
    // kNoFigure instead of a result from an earlier wind.
    if (meanSpeed_ && shape_) {
        year_ = yearFigures(sweep_, {*meanSpeed_, *shape_}, dieselFuelRate());
    } else {
        year_.reset();
    }
    const std::vector<std::vector<std::string>> rows =
        year_ ? analysis::groupHoursRows(*year_, sep) : std::vector<std::vector<std::string>>{};
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        for (std::size_t s = 0; s < kSourceOrder.size(); ++s) {
            // Column 0 of a row is the group's name, so source s stands at s + 1. Without year_
            // the rows are empty, and the condition keeps them from being indexed.
            setLabelText(hourLabels_[g * kSourceOrder.size() + s],
                         year_ ? qs(rows[g][s + 1]) : QString::fromUtf8(analysis::kNoFigure));
        }
    }
    // Called with empty figures when there is no year, so the loop still runs over the lines and
    // can set each to kNoFigure.
    const std::vector<analysis::FigureLine> lines =
        analysis::yearLines(year_.value_or(YearFigures{}), sep);
    for (std::size_t i = 0; i < lines.size() && i < figures_.size(); ++i) {
        QLabel* value = figures_[i].second;
        setLabelText(value, year_ ? qs(lines[i].value) : QString::fromUtf8(analysis::kNoFigure));
        // Keeps the values flush right at x = 952. The width is read after the new text is set: a
        // label 40 pixels wide moves to 912.
        value->move(kWidth - 8 - value->width(), value->y());
    }
}

void AnalysisWindow::restoreWind() {
    // The place's wind as the student last entered it; a value kept that the boxes would not
    // take (an edited settings file) leaves the default.
    const char sep = application_.decimalSeparator();
    auto restore = [&](const char* key, QLineEdit* box, std::optional<double>& value,
                       analysis::EntryCheck (*check)(std::string_view, char)) {
        // With nothing kept under the key, the box and the value stay as they were.
        const std::optional<double> kept = application_.settings().number(key);
        if (!kept) return;
        // Written with the program's decimal separator, because the check reads the text with the
        // same one.
        const std::string text = formatGeneral(*kept, sep);
        const analysis::EntryCheck c = check(text, sep);
        if (c.message != nullptr || !c.value) return;
        // setText() emits textChanged at once. The flag makes the changed handler return, so
        // restoring neither writes the settings again nor calls showYear() before there is a
        // sweep.
        const bool wasSyncing = std::exchange(syncing_, true);
        box->setText(qs(text));
        syncing_ = wasSyncing;
        value = c.value;
    };
    restore(kMeanSpeedKey, EditMeanSpeed, meanSpeed_, analysis::checkMeanSpeed);
    restore(kShapeKey, EditShape, shape_, analysis::checkShape);
}

// The error box takes the focus from the entry, and the entry's editingFinished would check
// the same text again while the box is up and stack a second box on it: one bad entry, one box.
void AnalysisWindow::reject(QLineEdit* box, const char* message) {
    rejecting_ = true;
    rejectEntry(box, application_.dialogs(), message);
    rejecting_ = false;
}

// A refused text leaves meanSpeed_ at its last accepted number. A text that passes without
// yielding a number clears it, so the year's figures go blank while the settings keep the last
// number.
void AnalysisWindow::meanSpeedChanged() {
    if (syncing_) return;
    const analysis::EntryCheck c =
        analysis::checkMeanSpeed(utf8(EditMeanSpeed->text()), application_.decimalSeparator());
    if (c.message != nullptr) {
        reject(EditMeanSpeed, c.message);
        return;
    }
    meanSpeed_ = c.value;
    if (c.value) application_.settings().setNumber(kMeanSpeedKey, *c.value);
    showYear();
}

// Runs when the box is left or Enter is pressed, and only reports; the value itself was taken in
// meanSpeedChanged().
void AnalysisWindow::meanSpeedFinished() {
    if (rejecting_) return;
    const analysis::EntryCheck c =
        analysis::checkMeanSpeedRange(utf8(EditMeanSpeed->text()), application_.decimalSeparator());
    if (c.message != nullptr) reject(EditMeanSpeed, c.message);
}

// Follows the same steps as meanSpeedChanged(), with its own check, value and settings key.
void AnalysisWindow::shapeChanged() {
    if (syncing_) return;
    const analysis::EntryCheck c =
        analysis::checkShape(utf8(EditShape->text()), application_.decimalSeparator());
    if (c.message != nullptr) {
        reject(EditShape, c.message);
        return;
    }
    shape_ = c.value;
    if (c.value) application_.settings().setNumber(kShapeKey, *c.value);
    showYear();
}

void AnalysisWindow::shapeFinished() {
    if (rejecting_) return;
    const analysis::EntryCheck c =
        analysis::checkShapeRange(utf8(EditShape->text()), application_.decimalSeparator());
    if (c.message != nullptr) reject(EditShape, c.message);
}

// Returning true keeps the key press from the view, which would otherwise put its single current
// cell on the clipboard over the copied rows.
bool AnalysisWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyTable();
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

// Builds the rows afresh from sweep_ instead of reading the model. A row number in the view fits
// because showSweep() filled the model from the same tableRows() call.
void AnalysisWindow::copyTable() {
    const std::vector<std::vector<std::string>> rows =
        analysis::tableRows(sweep_, application_.decimalSeparator());
    QSet<int> selected;
    // A selected row reports an index for each of its columns; the set reduces them to one entry
    // per row.
    for (const QModelIndex& i : table->selectionModel()->selectedIndexes()) selected << i.row();
    std::vector<std::vector<std::string>> copied;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // With no selection the whole table is copied. Going through rows in order keeps the copy
        // in the table's order, however the rows were selected.
        if (selected.isEmpty() || selected.contains(static_cast<int>(r))) copied.push_back(rows[r]);
    }
    QApplication::clipboard()->setText(
        qs(analysis::clipboardText(analysis::tableHeader(), copied)));
}

// Shared by the table and the report. On failure the user has already been told when this returns
// false, so callers need no message of their own.
bool AnalysisWindow::saveBytes(const QString& path, std::string_view bytes) {
    // The same safe save as a project's: every byte checked on the disk, the old file kept
    // whole when it cannot be, and the reason said.
    const safe_file::SaveResult saved =
        safe_file::save(QFile::encodeName(path).toStdString(), bytes);
    if (saved.ok) return true;
    application_.dialogs().error("Не удалось сохранить файл " + utf8(path) + ": " + saved.reason);
    return false;
}

// The rows come from the sweep last computed, in the CSV's own layout and not the table's.
bool AnalysisWindow::saveTable(const QString& path) {
    const std::string text = analysis::csvText(
        analysis::csvHeader(), analysis::csvRows(sweep_, application_.decimalSeparator()));
    return saveBytes(path, text);
}

void AnalysisWindow::saveTableClick() {
    UserSettings& kept = application_.settings();
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить таблицу"),
        kept.startIn(UserSettings::kTableDialog, QStringLiteral("анализ.csv")),
        QStringLiteral("Таблица CSV (*.csv)"));
    // An empty path means the dialog was cancelled; nothing is written, and the remembered choice
    // stays as it was.
    if (path.isEmpty()) return;
    kept.chose(UserSettings::kTableDialog, path);
    saveTable(path);
}

// Collects the report from three sources: the model's design data, a check run made here for the
// balance states and requirements, and the window's kept sweep and year.
report::Document AnalysisWindow::reportDocument() const {
    report::Input in = report::designInput(application_.model());
    in.date = utf8(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    in.meanSpeed = utf8(EditMeanSpeed->text());
    in.shape = utf8(EditShape->text());
    // A lab variant's project: the title page and the checklist come from its task.
    std::optional<lab::Assignment> assignment;
    // The assignment stays empty when the project has no block or the block yields none;
    // titlePage_ and the general requirements are then used. The title page must be set before
    // winds is chosen, since it carries the task's speeds.
    if (const std::string& block = application_.model().assignment(); !block.empty()) {
        assignment = lab::readAssignment(block).assignment;
    }
    in.titlePage = assignment ? lab::titlePage(*assignment) : titlePage_;
    // The balance at the task's speeds and the checklist come from the check's plant, run on
    // a copy of the project as the model holds it: the open project is not touched.
    const std::vector<double>& winds =
        in.titlePage.windSpeeds.empty() ? check::kDefaultWinds : in.titlePage.windSpeeds;
    const project_file::Project project =
        design::withManualTurbineFieldsOnly(application_.model().inputs());
    const check::CheckedProject checked =
        check::checkProjectWithStates(project, winds, in.decimalSeparator);
    // The balance states come from the same check run whatever the project; only the checklist
    // depends on whether there is a task.
    in.balanceStates = checked.atWinds;
    in.requirements = assignment ? lab::checklist(lab::evaluate(*assignment, project))
                                 : report::requirementsOf(checked.report);
    // Without valid wind entries there is no year_, and the report is built with an empty
    // YearFigures.
    return report::build(in, application_.state(), sweep_, year_.value_or(YearFigures{}));
}

// The common path of the PDF and the printer: the device alone decides where the pages go.
void AnalysisWindow::render(QPagedPaintDevice& device) const {
    // The chart lays its axes out on a posted request; the picture is to show the figures
    // of now, even when they changed a moment ago.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Both pictures are taken from the live windows, so the plan shows its present state and the
    // chart includes the line at the slider's speed.
    const QImage plan = application_.window("Form1")->grab().toImage();
    const QImage chartPicture = chartView->grab().toImage();
    printReport(reportDocument(), plan, chartPicture, device);
}

bool AnalysisWindow::saveReport(const QString& path) {
    // Made in memory, then written beside the target and renamed, so a failed report never
    // leaves half a file.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer is read below, so the PDF is finished
        // by then.
        QPdfWriter writer(&pdf);
        writer.setTitle(QString::fromUtf8(report::kTitle));
        writer.setCreator(QStringLiteral("Зарянка"));
        writer.setResolution(300);
        render(writer);
    }
    // The size is passed explicitly because a PDF may contain zero bytes. The view points into the
    // buffer, which lives until this function returns.
    return saveBytes(path, std::string_view(pdf.data().constData(),
                                            static_cast<std::size_t>(pdf.data().size())));
}

void AnalysisWindow::reportClick() {
    UserSettings& kept = application_.settings();
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Сохранить отчёт"),
        kept.startIn(UserSettings::kReportDialog, QStringLiteral("отчёт.pdf")),
        QStringLiteral("Документ PDF (*.pdf)"));
    if (path.isEmpty()) return;
    kept.chose(UserSettings::kReportDialog, path);
    saveReport(path);
}

void AnalysisWindow::printClick() {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the dialog opens, so A4 is its starting choice. The dialog works on the same
    // printer object, and render() then uses whatever the user picked there.
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) render(printer);
}

}  // namespace zaryanka
