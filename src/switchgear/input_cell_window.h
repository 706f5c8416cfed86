// Window family InputCellWindow: TJchSex, TjchGar, TjchTep, TJchPti, TjchHor, one class on
// the instance table of input_cell.h.
#pragma once

#include <QTimer>

#include "common/form_window.h"
#include "switchgear/input_cell.h"

class QLabel;
class QPushButton;

namespace zaryanka {

class ShapeCanvas;

class InputCellWindow : public FormWindow {
    Q_OBJECT
public:
    InputCellWindow(const InputCellInstance& instance, WindowHost& host);

    InputCell& cell() { return cell_; }
    InputCellState& block() { return cell_.block(); }

    QLabel* Label1 = nullptr;   // "f = const"
    QLabel* Label16 = nullptr;  // "f = var"
    QLabel* Label6 = nullptr;   // f=const input switch
    QLabel* Label7 = nullptr;   // f=var input switch
    QLabel* Label10 = nullptr;  // f=const voltmeter
    QLabel* Label11 = nullptr;  // f=const ammeter
    QLabel* Label14 = nullptr;  // f=var voltmeter
    QLabel* Label15 = nullptr;  // f=var ammeter
    QLabel* Label4 = nullptr;   // f=const "ВКЛ." / "ОТКЛ."
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;  // f=var "ВКЛ." / "ОТКЛ."
    QLabel* Label9 = nullptr;
    QPushButton* Button7 = nullptr;
    ShapeCanvas* canvas = nullptr;

    void Timer1Timer();  // every 100 ms, on the program's one tick
    // The two refresh routines, f=const side and f=var side.
    void Button1Click();
    void Button2Click();

protected:
    void formShow() override;
    void formClose() override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void refresh();
    void redraw();
    unsigned drawnState_ = ~0u;  // the switching states the picture shows; none yet

    InputCell cell_;
};

class TJchSex : public InputCellWindow {
    Q_OBJECT
public:
    explicit TJchSex(WindowHost& host);
};

class TjchGar : public InputCellWindow {
    Q_OBJECT
public:
    explicit TjchGar(WindowHost& host);
};

class TjchTep : public InputCellWindow {
    Q_OBJECT
public:
    explicit TjchTep(WindowHost& host);
};

class TJchPti : public InputCellWindow {
    Q_OBJECT
public:
    explicit TJchPti(WindowHost& host);
};

class TjchHor : public InputCellWindow {
    Q_OBJECT
public:
    explicit TjchHor(WindowHost& host);
};

}  // namespace zaryanka
