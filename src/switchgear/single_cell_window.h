// Window family SingleCellWindow: Tjch1, Tjch2, Tjch3, Tjch7, Tjch8.
#pragma once

#include "common/form_window.h"
#include "plant/project_state.h"

namespace zaryanka {

class SingleCellWindow : public FormWindow {
    Q_OBJECT
public:
    SingleCellWindow(const FormDescription& description, WindowHost& app, CellState& block);
    CellState& block() { return block_; }

protected:
    void formShow() override;
    void formClose() override;

private:
    CellState& block_;
};

class Tjch1 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch1(WindowHost& app);
};

class Tjch2 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch2(WindowHost& app);
};

class Tjch3 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch3(WindowHost& app);
};

class Tjch7 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch7(WindowHost& app);
};

class Tjch8 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch8(WindowHost& app);
};

}  // namespace zaryanka
