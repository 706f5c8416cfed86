// The figures the command-line check reports, read back from the windows of a whole
// application in the report's own shape, so a test can put the two side by side: each line
// circuit as its line window shows it, each fuse set as its fuse window and the distribution
// device diagram show it, and after a run the plan's colour of each group, the diesel load
// readout and the charging station's readout.
#pragma once

#include <QString>

#include <string>
#include <vector>

#include "project/project_check.h"
#include "support/test_app.h"

namespace zaryanka::testing {

// The six circuits, in the wiring table's order, named as the check names them.
std::vector<check::CircuitReport> lineWindowFigures(TestApp& t);

// The six fuse sets in the file's order (project_file::kFuseWindows), each named by its
// window: rated current, link, the four verdicts, and the diagram's mark ("" when hidden).
std::vector<check::FuseReport> fuseWindowFigures(TestApp& t);

// What the schematic and the charging station window show now: the wind speed readout, each
// group's source as the plan colours it, the diesel load and the station's power.
check::WindReport windWindowFigures(TestApp& t);

// Where the windows and the check's report differ, one line each, empty when they agree.
// A circuit the check finds not assembled reports its verdicts as not checked, where the
// window keeps the labels it has: those verdicts are not compared.
QString circuitDifferences(const std::vector<check::CircuitReport>& checked,
                           const std::vector<check::CircuitReport>& shown);
QString fuseDifferences(const std::vector<check::FuseReport>& checked,
                        const std::vector<check::FuseReport>& shown);
QString windDifferences(const check::WindReport& checked, const check::WindReport& shown);

}  // namespace zaryanka::testing
