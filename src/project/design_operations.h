// The operations that replace the whole design at once: the reset ("Обнуление"), the worked
// example ("Пр. проекта") and opening a saved project. They work on the project model alone,
// each entry going through its family's rules exactly as a student's typing does, so the
// program and the command-line check take the same steps and reach the same figures. The
// program's windows show the model afterwards.
#pragma once

#include <functional>

#include "plant/design_inputs.h"

namespace zaryanka {

class ProjectModel;

// Runs the main power balance as a move of the main slider does: the program's with the
// schematic as its view, the check's with its recording view.
using BalanceRun = std::function<void()>;

// Clears what the example writes: every box the example fills gets "0", the equipment goes
// back to none, the wires and fuses to their blank entries. Then the balance runs.
void resetDesign(ProjectModel& model, const BalanceRun& runBalance);

// Loads the worked example into every family, then runs the balance.
void loadExampleDesign(ProjectModel& model, const BalanceRun& runBalance);

// Opens a project: the wind goes back to 0, the design is reset (unless the program is still as
// it started, where a reset would show its zeros in boxes the student left empty), the example
// is loaded under it if it was made from the example, and then every entry and choice of the
// project goes in, in the order the worked example uses. The balance runs, and runs again when
// the slider then moves to the project's position.
void openDesign(ProjectModel& model, const design::Inputs& project, bool asStarted,
                const BalanceRun& runBalance);

}  // namespace zaryanka
