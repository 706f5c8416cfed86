// Window family SingleCellWindow: Tjch1, Tjch2, Tjch3, Tjch7, Tjch8, one class on the
// instance table of single_cell.h.
#pragma once

#include <QTimer>

#include "common/form_window.h"
#include "switchgear/single_cell.h"

class QLabel;
class QPushButton;

namespace zaryanka {

class CircleButton;
class ShapeCanvas;

class SingleCellWindow : public FormWindow {
    Q_OBJECT
public:
    SingleCellWindow(const SingleCellInstance& instance, WindowHost& host);

    SingleCell& cell() { return cell_; }
    CellState& block() { return cell_.block(); }

    QLabel* Label1 = nullptr;   // title
    QLabel* Label6 = nullptr;   // knife switch
    QLabel* Label12 = nullptr;  // starter
    QLabel* Label10 = nullptr;  // voltmeter
    QLabel* Label11 = nullptr;  // ammeter
    QLabel* Label4 = nullptr;   // knife switch "ВКЛ."
    QLabel* Label5 = nullptr;   //             "ОТКЛ."
    QLabel* Label14 = nullptr;  // starter "ВКЛ."
    QLabel* Label15 = nullptr;  //         "ОТКЛ."
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label20 = nullptr;  // control mode line
    QLabel* Label7 = nullptr;
    CircleButton* Shape3 = nullptr;
    CircleButton* Shape4 = nullptr;
    CircleButton* Shape7 = nullptr;
    CircleButton* Shape8 = nullptr;
    QPushButton* Button7 = nullptr;
    ShapeCanvas* canvas = nullptr;

    void Timer1Timer();  // every 100 ms, on the program's one tick
    // The three refresh routines: knife switch, closed starter, open starter. Each draws and
    // shows what the state says; none raises a box.
    void Button1Click();
    void Button3Click();
    void Button4Click();

protected:
    void formShow() override;
    void formClose() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void redraw();
    unsigned drawnState_ = ~0u;  // the switching states the picture shows; none yet

    const SingleCellInstance& instance_;
    SingleCell cell_;
};

class Tjch1 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch1(WindowHost& host);
};

class Tjch2 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch2(WindowHost& host);
};

class Tjch3 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch3(WindowHost& host);
};

class Tjch7 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch7(WindowHost& host);
};

class Tjch8 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch8(WindowHost& host);
};

}  // namespace zaryanka
