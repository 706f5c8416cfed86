#include "app/report_command.h"

namespace zaryanka::report {

int runReportCommand(int, char*[]) {
    return 2;
}

}  // namespace zaryanka::report
