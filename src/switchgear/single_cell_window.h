// Window family SingleCellWindow: Tjch1, Tjch2, Tjch3, Tjch7, Tjch8, one class on the
// instance table of single_cell.h.
#pragma once

#include "plant/switchgear/single_cell.h"
#include "switchgear/cell_window.h"

namespace zaryanka {

class SingleCellWindow : public CellWindow {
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
    QLabel* Label7 = nullptr;   // "управление " under the mode line
    CircleButton* Shape3 = nullptr;
    CircleButton* Shape4 = nullptr;

protected:
    void showMeters() override;
    void showSwitching() override;
    cell_drawing::SwitchingState switchingState() const override;

private:
    SingleCell& cell_;  // the model's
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
