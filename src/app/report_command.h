// zaryanka --report FILE OUT.pdf: the lab report of a saved project, written without a display.
#pragma once

namespace zaryanka::report {

// Exit status as the check's: 0 every rule met, 1 some not, 2 the file cannot be read or the
// report cannot be written (the reason on stderr).
int runReportCommand(int argc, char* argv[]);

}  // namespace zaryanka::report
