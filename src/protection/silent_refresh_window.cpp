/*
 * Shows a window without activating it and lets a repeating timer close it once life() says so.
 */
#include "protection/silent_refresh_window.h"

#include "common/timer_intervals.h"

namespace zaryanka {

SilentRefreshWindow::SilentRefreshWindow(const FormDescription& description, WindowHost& host)
    : FormWindow(description, host) {
    selfClose_.setInterval(timers::kSelfCloseMs);
    // life() is pure virtual here, so this constructor must not call it directly.
    connect(&selfClose_, &QTimer::timeout, this, [this] {
        if (life().tick()) close();
        if (!life().selfClosing()) selfClose_.stop();
    });
}

void SilentRefreshWindow::refreshSilently() {
    if (life().request(isVisible())) {
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        followTopModalWindow();  // shown under "РУ" too, for the moment it is up
        show();
        // Cleared so that a later ordinary show activates the window.
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    selfClose_.start();
}

}  // namespace zaryanka
