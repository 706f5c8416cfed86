// The frame shared by the line and fuse windows: the 2 ms self-closing timer of a silent
// refresh. What the refresh means (the states, when to close) is decided by the window's
// SilentRefresh; this frame only shows the window and runs the timer while it is needed.
#pragma once

#include <QTimer>

#include "common/form_window.h"
#include "plant/protection/silent_refresh.h"

namespace zaryanka {

class SilentRefreshWindow : public FormWindow {
    Q_OBJECT
public:
    SilentRefreshWindow(const FormDescription& description, WindowHost& host);

    // Shows the window for a silent refresh. A window that is already open is not shown
    // again: it only closes itself, and its close recomputes.
    void refreshSilently() override;

protected:
    virtual SilentRefresh& life() = 0;

private:
    QTimer selfClose_;  // 2 ms, runs only while a silent refresh is in progress
};

}  // namespace zaryanka
