// Window family DualCellWindow: Tjch4, Tjch5, Tjch6, Tjch9, Tjch10, one class on the
// instance table of dual_cell.h.
#pragma once

#include <QTimer>

#include "common/form_window.h"
#include "switchgear/dual_cell.h"

class QLabel;
class QPushButton;

namespace zaryanka {

class CircleButton;
class ShapeCanvas;

class DualCellWindow : public FormWindow {
    Q_OBJECT
public:
    DualCellWindow(const DualCellInstance& instance, WindowHost& host);

    DualCell& cell() { return cell_; }
    DualCellState& block() { return cell_.block(); }

    QLabel* Label1 = nullptr;
    QLabel* Label6 = nullptr;   // diesel-side knife switch
    QLabel* Label7 = nullptr;   // wind-side knife switch
    QLabel* Label12 = nullptr;  // diesel-side starter
    QLabel* Label13 = nullptr;  // wind-side starter
    QLabel* Label10 = nullptr;  // voltmeter
    QLabel* Label11 = nullptr;  // ammeter
    QLabel* Label4 = nullptr;   // diesel-side knife switch "ВКЛ." / "ОТКЛ."
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;  // wind-side knife switch
    QLabel* Label9 = nullptr;
    QLabel* Label14 = nullptr;  // diesel-side starter
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;  // wind-side starter
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;  // control mode line
    CircleButton* Shape3 = nullptr;
    CircleButton* Shape4 = nullptr;
    CircleButton* Shape5 = nullptr;
    CircleButton* Shape6 = nullptr;
    CircleButton* Shape7 = nullptr;
    CircleButton* Shape8 = nullptr;
    QPushButton* Button7 = nullptr;
    ShapeCanvas* canvas = nullptr;

    void Timer1Timer();  // every 100 ms, on the program's one tick
    // The six refresh routines: the two knife switches, then each starter closed and open.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

protected:
    void formShow() override;
    void formClose() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void knifeSwitchRefresh();
    void redraw();
    unsigned drawnState_ = ~0u;  // the switching states the picture shows; none yet

    const DualCellInstance& instance_;
    DualCell cell_;
};

class Tjch4 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch4(WindowHost& host);
    // The background recalculation: one silent run of the power balance. The program runs it
    // every 100 ms from its one background timer; this is the cell's name for that run.
    void Obnov();
};

class Tjch5 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch5(WindowHost& host);
};

class Tjch6 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch6(WindowHost& host);
};

class Tjch9 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch9(WindowHost& host);
};

class Tjch10 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch10(WindowHost& host);
};

}  // namespace zaryanka
