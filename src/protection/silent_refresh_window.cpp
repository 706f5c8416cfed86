#include "protection/silent_refresh_window.h"

namespace zaryanka {

SilentRefreshWindow::SilentRefreshWindow(const FormDescription& description, WindowHost& app,
                                         WindowState& windowState)
    : FormWindow(description, app), windowState_(windowState) {
    selfClose_.setInterval(2);
    connect(&selfClose_, &QTimer::timeout, this, [this] {
        if (windowState_ == WindowState::SilentRefresh) {
            close();
        } else {
            selfClose_.stop();
        }
    });
}

void SilentRefreshWindow::refreshSilently() {
    windowState_ = WindowState::SilentRefresh;
    if (!isVisible()) {
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    selfClose_.start();
}

void SilentRefreshWindow::formShow() {
    if (windowState_ == WindowState::SilentRefresh) {
        silentRecompute();
    } else {
        windowState_ = WindowState::OpenByUser;
        openedByUser();
    }
}

void SilentRefreshWindow::formClose() {
    selfClose_.stop();
    beforeCloseState();
    windowState_ = WindowState::ClosedPendingRecalc;
    afterCloseState();
}

}  // namespace zaryanka
