// Window family FuseWindow: TPr4i5, TPr6i7, TPr8i9, TPr10, TPr18i19, TPr20i21.
#pragma once

#include "protection/silent_refresh_window.h"

namespace zaryanka {

class FuseWindow : public SilentRefreshWindow {
    Q_OBJECT
public:
    FuseWindow(const FormDescription& description, WindowHost& app, FuseSetState& fuses);
    FuseSetState& fuses() { return fuses_; }

private:
    FuseSetState& fuses_;
};

class TPr4i5 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr4i5(WindowHost& app);
};

class TPr6i7 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr6i7(WindowHost& app);
};

class TPr8i9 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr8i9(WindowHost& app);
};

class TPr10 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr10(WindowHost& app);
};

class TPr18i19 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr18i19(WindowHost& app);
};

class TPr20i21 : public FuseWindow {
    Q_OBJECT
public:
    explicit TPr20i21(WindowHost& app);
};

}  // namespace zaryanka
