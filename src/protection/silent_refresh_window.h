// The life shared by the line and fuse windows. Besides being opened by the user, another
// window can refresh one silently: it shows the window in the SilentRefresh state, the window
// recomputes, and closes itself about 2 ms later without any message. Every close leaves
// ClosedPendingRecalc, which the schematic consumes on its next repaint.
#pragma once

#include <QTimer>

#include "common/form_window.h"
#include "plant/project_state.h"

namespace zaryanka {

class SilentRefreshWindow : public FormWindow {
    Q_OBJECT
public:
    SilentRefreshWindow(const FormDescription& description, WindowHost& app,
                        WindowState& windowState);

    WindowState& windowState() { return windowState_; }

    // Shows the window for a silent refresh. A window that is already open is not shown
    // again: it only closes itself, and its close recomputes.
    void refreshSilently() override;

protected:
    // FormShow: the normal opening sets OpenByUser; a silent one recomputes at once.
    void formShow() override;
    // FormClose: what the window does before its state becomes ClosedPendingRecalc.
    void formClose() override;

    virtual void openedByUser() {}
    virtual void silentRecompute() {}
    virtual void beforeCloseState() {}
    virtual void afterCloseState() {}

private:
    WindowState& windowState_;
    QTimer selfClose_;  // 2 ms, runs only while a silent refresh is in progress
};

}  // namespace zaryanka
