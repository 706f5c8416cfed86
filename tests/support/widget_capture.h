// What the windows' controls hold, read back into a project: the design as a student sees it
// on the screen. The program keeps its design in the project model; tests compare the two, so
// a window that shows an entry the model did not take is caught.
#pragma once

#include <string>

#include "project/project_file.h"

namespace zaryanka {
class Application;
}

namespace zaryanka::testing {

// Every turbine field is read, whichever model the list shows.
project_file::Project projectFromWidgets(Application& app);

// Empty when the project model's inputs are what the widgets show; else the lines of the two
// files that differ, the model's first.
std::string modelAgainstWidgets(Application& app);

}  // namespace zaryanka::testing
