// The life of a line or fuse window around its WindowState. Besides being opened by the
// user, another window can refresh one silently: it puts the window into SilentRefresh and
// shows it; the window recomputes on opening and closes itself on its next 2 ms tick without
// any message. A refresh asked of a window that is already open does not open it again: the
// tick just closes it, and the close recomputes. Every close leaves ClosedPendingRecalc,
// which the schematic (and the distribution device window) consume on their next repaint.
#pragma once

#include "plant/project_state.h"

namespace zaryanka {

class SilentRefresh {
public:
    explicit SilentRefresh(WindowState& windowState) : state_(windowState) {}

    // Another window asks for a refresh. Returns whether the window has to be shown (it
    // was not open); either way the self-closing tick is running from now on.
    bool request(bool windowVisible);

    enum class Opening { ByUser, Silent };
    // FormShow: a normal opening becomes OpenByUser; a silent one stays as it is.
    Opening opened();

    // The 2 ms tick: true when the window has to close now. The tick stops itself (selfClosing
    // turns false) once the window is out of the refresh.
    bool tick();

    // FormClose. Returns whether the close was a silent one (no messages then).
    bool closing() const { return state_ == WindowState::SilentRefresh; }
    void closed();

    bool selfClosing() const { return selfClosing_; }
    bool silent() const { return state_ == WindowState::SilentRefresh; }
    WindowState state() const { return state_; }

private:
    WindowState& state_;
    bool selfClosing_ = false;
};

}  // namespace zaryanka
