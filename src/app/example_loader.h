// The window half of the worked example and its reset: the texts typed into the windows'
// entry boxes, the lists shown without running their selection, the boxes ticked or cleared,
// interleaved with the block writes of example_project in the order the example needs.
#pragma once

namespace zaryanka {

class Application;

// Loads the example into every window, then runs the power balance.
void loadExampleProject(Application& app);
// Clears what the example wrote, then runs the power balance.
void resetProject(Application& app);

}  // namespace zaryanka
