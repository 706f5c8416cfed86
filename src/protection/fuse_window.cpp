#include "protection/fuse_window.h"

#include "common/dialogs.h"
#include "common/window_host.h"
#include "plant/project_state.h"

namespace zaryanka {

FuseWindow::FuseWindow(const FormDescription& description, WindowHost& app, FuseSetState& fuses)
    : SilentRefreshWindow(description, app, fuses.windowState), fuses_(fuses) {}

TPr4i5::TPr4i5(WindowHost& app)
    : FuseWindow({"TPr4i5", "Pred4i5", "Предохранители", 732, 564, FrameKind::Fixed}, app,
                 app.state().Pred4i5State) {}

TPr6i7::TPr6i7(WindowHost& app)
    : FuseWindow({"TPr6i7", "Pred6i7", "Предохранители", 732, 564, FrameKind::Fixed}, app,
                 app.state().Pred6i7State) {}

TPr8i9::TPr8i9(WindowHost& app)
    : FuseWindow({"TPr8i9", "Pred8i9", "Предохранители", 732, 564, FrameKind::Fixed}, app,
                 app.state().Pred8i9State) {}

TPr10::TPr10(WindowHost& app)
    : FuseWindow({"TPr10", "Pred10", "Предохранители", 732, 564, FrameKind::Fixed}, app,
                 app.state().Pred10State) {}

TPr18i19::TPr18i19(WindowHost& app)
    : FuseWindow({"TPr18i19", "Pred18i19", "Предохранители", 740, 590, FrameKind::Sizeable}, app,
                 app.state().Pred18i19State) {}

TPr20i21::TPr20i21(WindowHost& app)
    : FuseWindow({"TPr20i21", "Pred20i21", "Предохранители", 740, 590, FrameKind::Sizeable}, app,
                 app.state().Pred20i21State) {}

}  // namespace zaryanka
