// Window family LineWindow: TLn1, TLn2, TLn3, the overhead lines with their two circuits.
#pragma once

#include <QTimer>

#include <array>
#include <memory>

#include "plant/protection/line_design.h"
#include "protection/silent_refresh_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;

namespace zaryanka {

class PictureWidget;

class LineWindow : public SilentRefreshWindow {
    Q_OBJECT
public:
    LineWindow(const FormDescription& description, WindowHost& host, const LineInstance& instance);
    ~LineWindow() override;
    void showDesign() override;

    LineState& line() { return design_.line(); }
    LineDesign& design() { return design_; }

    // The controls of one circuit, as the tests and the example project reach them.
    struct CircuitControls {
        QLabel* title = nullptr;    // "  Линия"
        QLabel* status = nullptr;   // "включена", ...
        QLabel* section = nullptr;  // "S=16"
        QLabel* sectionUnit = nullptr;
        QLabel* sectionSquare = nullptr;
        QLineEdit* length = nullptr;
        QLineEdit* cosPhi = nullptr;
        QCheckBox* autoSelect = nullptr;
        QComboBox* phase = nullptr;
        QComboBox* neutral = nullptr;
        QLabel* designCurrent = nullptr;
        QLabel* permissible = nullptr;
        QLabel* currentVerdict = nullptr;
        QLabel* loss = nullptr;
        QLabel* lossVerdict = nullptr;
        QLabel* liveCurrent = nullptr;
        QLabel* liveLoss = nullptr;
        QChartView* chartView = nullptr;
        QChart* chart = nullptr;
        std::array<QLineSeries*, 5> series{};
        QValueAxis* axisX = nullptr;
        QValueAxis* axisY = nullptr;
    };
    const CircuitControls& controls(CircuitKind kind) const {
        return circuits_[kind == CircuitKind::Const ? 0 : 1];
    }
    QPushButton* Button1 = nullptr;

    // What the example project and its reset do to a circuit's controls: the lists put on
    // entries without running their selection, and the automatic box set as a click would,
    // with the circuit's checks run whether or not the box changes.
    void showLists(CircuitKind kind, int phaseIndex, int neutralIndex);
    void setAutoSelect(CircuitKind kind, bool ticked);
    // The figures worked out again from the state, as a silent refresh would, without showing
    // the window.
    void recheck();

    // One 100 ms chart tick (Timer1 runs it while the charts run).
    void chartTick();

protected:
    SilentRefresh& life() override { return design_.refresh(); }
    void formShow() override;
    void formClose() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCircuit(CircuitKind kind);
    void buildChart(CircuitKind kind, int x, int y);
    // Writes what the logic decided into the controls and asks the plan to show the marks.
    void showCircuit(CircuitKind kind);
    void showBoth();
    // The live readouts and both charts from the last chart step.
    void showLive();
    void redrawChart(CircuitKind kind);
    void applyFocus();
    void lengthChanged(CircuitKind kind);
    void cosPhiChanged(CircuitKind kind);

    LineDesign& design_;
    std::array<CircuitControls, 2> circuits_;
    QLabel* Label1 = nullptr;  // the title over the picture
    PictureWidget* Image1 = nullptr;
    QTimer firstCheck_;   // Timer3, 200 ms
    bool built_ = false;  // no repaint is asked for while the window set is being created
};

class TLn1 : public LineWindow {
    Q_OBJECT
public:
    explicit TLn1(WindowHost& host);
};

class TLn2 : public LineWindow {
    Q_OBJECT
public:
    explicit TLn2(WindowHost& host);
};

class TLn3 : public LineWindow {
    Q_OBJECT
public:
    explicit TLn3(WindowHost& host);
};

}  // namespace zaryanka
