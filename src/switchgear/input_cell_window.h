// Window family InputCellWindow: TJchSex, TjchGar, TjchTep, TJchPti, TjchHor, one class on
// the instance table of input_cell.h.
#pragma once

#include "plant/switchgear/input_cell.h"
#include "switchgear/cell_window.h"

namespace zaryanka {

class InputCellWindow : public CellWindow {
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

protected:
    void showMeters() override;
    void showSwitching() override;
    cell_drawing::SwitchingState switchingState() const override;

private:
    InputCell& cell_;  // the model's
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
