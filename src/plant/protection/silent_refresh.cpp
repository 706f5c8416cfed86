/*
 * Moves one window's WindowState between silent refresh, open by the user and closed pending
 * recalculation; request() has to precede the showing, since opened() and tick() know a silent
 * opening only by that state.
 */
#include "plant/protection/silent_refresh.h"

namespace zaryanka {

bool SilentRefresh::request(bool windowVisible) {
    state_ = WindowState::SilentRefresh;
    selfClosing_ = true;
    return !windowVisible;
}

SilentRefresh::Opening SilentRefresh::opened() {
    if (state_ == WindowState::SilentRefresh) return Opening::Silent;
    state_ = WindowState::OpenByUser;
    return Opening::ByUser;
}

bool SilentRefresh::tick() {
    if (state_ == WindowState::SilentRefresh) return true;
    selfClosing_ = false;
    return false;
}

void SilentRefresh::closed() {
    selfClosing_ = false;
    state_ = WindowState::ClosedPendingRecalc;
}

}  // namespace zaryanka
