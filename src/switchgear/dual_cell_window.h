// Window family DualCellWindow: Tjch4, Tjch5, Tjch6, Tjch9, Tjch10.
#pragma once

#include "common/form_window.h"
#include "plant/project_state.h"

namespace zaryanka {

class DualCellWindow : public FormWindow {
    Q_OBJECT
public:
    DualCellWindow(const FormDescription& description, WindowHost& app, DualCellState& block);
    DualCellState& block() { return block_; }

protected:
    void formClose() override;

private:
    DualCellState& block_;
};

class Tjch4 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch4(WindowHost& app);
};

class Tjch5 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch5(WindowHost& app);
};

class Tjch6 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch6(WindowHost& app);
};

class Tjch9 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch9(WindowHost& app);
};

class Tjch10 : public DualCellWindow {
    Q_OBJECT
public:
    explicit Tjch10(WindowHost& app);
};

}  // namespace zaryanka
