// A cell's control mode and the marks that show it. Every writer of the mode (the cell's own
// buttons, the example project, the reset) goes through setControlMode, so the cell's label,
// the distribution device diagram and the state never disagree.
#pragma once

#include <string>

#include "common/palette.h"
#include "plant/project_state.h"

namespace zaryanka {

// Sets a switchgear cell's (1 ... 10) automatic or manual control; exactly one is true.
void setControlMode(ProjectState& state, int cellNumber, bool manual);
bool isManual(const ProjectState& state, int cellNumber);

struct ModeMark {
    std::string caption;  // "авт.упр." at start, then "авт.упр" or "руч.упр"
    Rgb background;       // red under automatic control, lime under manual
};
ModeMark modeMark(const ProjectState& state, int cellNumber);

}  // namespace zaryanka
