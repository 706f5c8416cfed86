// What every window of a whole application shows, as lines of text, for tests that compare the
// windows before and after something (a save and an open, an undo and a redo).
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "support/test_app.h"

namespace zaryanka::testing {

// Each label's text, visibility and background, each box's text (a number as the number it
// reads as), each list's entry, each check box, slider and button, window by window in the
// order of creation.
std::vector<std::string> windowDump(TestApp& t);

// The lines and then the fuse sets worked out again as a silent refresh does, without showing
// them: a test that types into a box without closing its window (whose close would pass the
// load on) settles the design as the student's close would, before it is compared.
void settleLinesAndFuses(TestApp& t);

// The first lines that differ, for a failure message.
QString differences(const std::vector<std::string>& want, const std::vector<std::string>& got);

}  // namespace zaryanka::testing
