#include "protection/line_window.h"

#include "app/application.h"

namespace zaryanka {

LineWindow::LineWindow(const FormDescription& description, Application& app, LineState& line)
    : SilentRefreshWindow(description, app, line.windowState), line_(line) {}

TLn1::TLn1(Application& app)
    : LineWindow({"TLn1", "liniay1", "Линия 1", 732, 563, FrameKind::Fixed}, app,
                 app.state().liniay1State) {}

TLn2::TLn2(Application& app)
    : LineWindow({"TLn2", "liniay2", "Линия 2", 732, 563, FrameKind::Fixed}, app,
                 app.state().liniay2State) {}

TLn3::TLn3(Application& app)
    : LineWindow({"TLn3", "liniay3", "Линия 3", 740, 590, FrameKind::Sizeable}, app,
                 app.state().liniay3State) {}

}  // namespace zaryanka
