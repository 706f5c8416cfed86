// Window family LineWindow: TLn1, TLn2, TLn3.
#pragma once

#include "protection/silent_refresh_window.h"

namespace zaryanka {

class LineWindow : public SilentRefreshWindow {
    Q_OBJECT
public:
    LineWindow(const FormDescription& description, WindowHost& app, LineState& line);
    LineState& line() { return line_; }

private:
    LineState& line_;
};

class TLn1 : public LineWindow {
    Q_OBJECT
public:
    explicit TLn1(WindowHost& app);
};

class TLn2 : public LineWindow {
    Q_OBJECT
public:
    explicit TLn2(WindowHost& app);
};

class TLn3 : public LineWindow {
    Q_OBJECT
public:
    explicit TLn3(WindowHost& app);
};

}  // namespace zaryanka
