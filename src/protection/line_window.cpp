#include "protection/line_window.h"

#include "common/dialogs.h"
#include "common/window_host.h"
#include "plant/project_state.h"

namespace zaryanka {

LineWindow::LineWindow(const FormDescription& description, WindowHost& app, LineState& line)
    : SilentRefreshWindow(description, app, line.windowState), line_(line) {}

TLn1::TLn1(WindowHost& app)
    : LineWindow({"TLn1", "liniay1", "Линия 1", 732, 563, FrameKind::Fixed}, app,
                 app.state().liniay1State) {}

TLn2::TLn2(WindowHost& app)
    : LineWindow({"TLn2", "liniay2", "Линия 2", 732, 563, FrameKind::Fixed}, app,
                 app.state().liniay2State) {}

TLn3::TLn3(WindowHost& app)
    : LineWindow({"TLn3", "liniay3", "Линия 3", 740, 590, FrameKind::Sizeable}, app,
                 app.state().liniay3State) {}

}  // namespace zaryanka
