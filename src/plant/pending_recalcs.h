// The flags that closed windows leave behind, and the order in which the schematic and the
// distribution device window consume them on their repaint: one calculation per set flag.
#pragma once

#include <functional>

#include "plant/project_state.h"

namespace zaryanka {

// Which of its flags the schematic's repaint takes. While the distribution device window is
// shown it is the working view: every flag on its own list (its own included) is left to its
// repaint, and the schematic takes only the flags no other window consumes.
enum class MainPendingScope { All, LeaveDistribution };

// True when the schematic's repaint has at least one calculation to run.
bool hasMainPending(const ProjectState& state, MainPendingScope scope = MainPendingScope::All);

// Consumes the schematic's flags in order. runBalance gets true for the distribution device
// window's flag, whose run first takes that window's slider position.
void consumeMainPending(ProjectState& state,
                        const std::function<void(bool fromDistribution)>& runBalance,
                        MainPendingScope scope = MainPendingScope::All);

// True when the distribution device window's repaint has a calculation to run.
bool hasDistributionPending(const ProjectState& state);

// Consumes the distribution device window's flags in order, including its own first run
// after being shown (its own flag at 0).
void consumeDistributionPending(ProjectState& state, const std::function<void()>& runBalance);

}  // namespace zaryanka
