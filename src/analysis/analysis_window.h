// The analysis window "АНАЛИЗ РЕЖИМОВ": the plant over the whole wind range (chart, the
// groups' source bands, the trip speeds, a table to copy or save) and over a year (Weibull
// wind), and the design report as a PDF or on paper. It works on a copy of the project: the
// open project is never changed by it.
#pragma once

#include <QImage>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "common/form_window.h"
#include "plant/wind_analysis.h"
#include "project/design_report.h"

class QChart;
class QChartView;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPagedPaintDevice;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QValueAxis;

namespace zaryanka {

class WindowHost;

class AnalysisWindow : public FormWindow {
    Q_OBJECT
public:
    explicit AnalysisWindow(WindowHost& app);
    // The main slider moved: the marker follows it while the window is shown (the figures do
    // not depend on it).
    void followMainSlider();
    ~AnalysisWindow() override;

    QChartView* chartView = nullptr;
    QChart* chart = nullptr;
    // ВЭУ 1, ВЭУ 2, ВЭУ всего, ДЭГ, ЗРС, then the slider's marker.
    std::array<QLineSeries*, 6> series{};
    QLineSeries* marker() const { return series[5]; }
    QTableView* table = nullptr;
    QStandardItemModel* tableModel = nullptr;
    QLineEdit* EditMeanSpeed = nullptr;
    QLineEdit* EditShape = nullptr;
    QLabel* LabelTrips = nullptr;
    QPushButton* ButtonSaveTable = nullptr;
    QPushButton* ButtonCalculation = nullptr;
    QPushButton* ButtonReport = nullptr;
    QPushButton* ButtonPrint = nullptr;
    QPushButton* ButtonClose = nullptr;

    // The figures now shown (for the tests and the report).
    const WindSweep& sweep() const { return sweep_; }
    const std::optional<YearFigures>& year() const { return year_; }
    // How many times the analysis was computed since start (it follows the project's inputs,
    // not every run of the balance).
    int computations() const { return computations_; }

    // Computes the sweep and the year from the project as it is now and shows them.
    void recompute();
    // The saves behind the buttons, to a chosen path; false (with a message) when the file
    // could not be written.
    bool saveTable(const QString& path);
    // Writes a file the student asked for; a failure gets one box with its reason.
    bool saveBytes(const QString& path, std::string_view bytes);
    bool saveReport(const QString& path);
    // The report as the PDF and the printer get it.
    report::Document reportDocument() const;
    // The title page and what the lab task gives the report (blank without a task).
    void setTitlePage(report::TitlePage page) { titlePage_ = std::move(page); }
    const report::TitlePage& titlePage() const { return titlePage_; }
    // Ctrl+C in the table: the selected rows (all rows when none is selected).
    void copyTable();

protected:
    void formShow() override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Bands;

    report::TitlePage titlePage_;

    void buildControls();
    void buildChart();
    void buildYear();
    void showSweep();
    void showYear();
    void moveMarker();
    void tick();
    void restoreWind();
    void meanSpeedChanged();
    void meanSpeedFinished();
    void shapeChanged();
    void shapeFinished();
    void reject(QLineEdit* box, const char* message);
    void saveTableClick();
    void reportClick();
    void printClick();
    void render(QPagedPaintDevice& device) const;
    std::optional<double> dieselFuelRate() const;
    int sliderMaximum() const;
    std::vector<double> fingerprint() const;

    WindowHost& application_;
    WindSweep sweep_;
    std::optional<YearFigures> year_;
    std::optional<double> meanSpeed_ = 6.0;
    std::optional<double> shape_ = 2.0;
    std::vector<double> fingerprint_;
    int computations_ = 0;
    bool syncing_ = false;
    bool placed_ = false;     // put where it stood last, at its first showing
    bool rejecting_ = false;  // an entry's error box is up
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    Bands* bands_ = nullptr;
    std::vector<QLabel*> hourLabels_;                   // 6 × 4, group by group
    std::vector<std::pair<QLabel*, QLabel*>> figures_;  // caption, value
};

}  // namespace zaryanka
