// Window family InputCellWindow: TJchSex, TjchGar, TjchTep, TJchPti, TjchHor.
#pragma once

#include "common/form_window.h"
#include "plant/project_state.h"

namespace zaryanka {

class InputCellWindow : public FormWindow {
    Q_OBJECT
public:
    InputCellWindow(const FormDescription& description, WindowHost& app, InputCellState& block);
    InputCellState& block() { return block_; }

protected:
    void formClose() override;

private:
    InputCellState& block_;
};

class TJchSex : public InputCellWindow {
    Q_OBJECT
public:
    explicit TJchSex(WindowHost& app);
};

class TjchGar : public InputCellWindow {
    Q_OBJECT
public:
    explicit TjchGar(WindowHost& app);
};

class TjchTep : public InputCellWindow {
    Q_OBJECT
public:
    explicit TjchTep(WindowHost& app);
};

class TJchPti : public InputCellWindow {
    Q_OBJECT
public:
    explicit TJchPti(WindowHost& app);
};

class TjchHor : public InputCellWindow {
    Q_OBJECT
public:
    explicit TjchHor(WindowHost& app);
};

}  // namespace zaryanka
