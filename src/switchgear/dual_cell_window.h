// Window family DualCellWindow: Tjch4, Tjch5, Tjch6, Tjch9, Tjch10, one class on the
// instance table of dual_cell.h.
#pragma once

#include "plant/switchgear/dual_cell.h"
#include "switchgear/cell_window.h"

namespace zaryanka {

class DualCellWindow : public CellWindow {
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
    CircleButton* Shape3 = nullptr;
    CircleButton* Shape4 = nullptr;
    CircleButton* Shape5 = nullptr;
    CircleButton* Shape6 = nullptr;

protected:
    void showMeters() override;
    void showSwitching() override;
    cell_drawing::SwitchingState switchingState() const override;

private:
    DualCell& cell_;  // the model's
};

class Tjch4 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch4(WindowHost& host);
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
