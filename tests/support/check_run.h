// The command-line check run in the test's own process, with what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "project/project_check.h"

namespace zaryanka::testing {

struct CheckRun {
    int status;
    std::string out, err;
};

// zaryanka --check ARGS...
inline CheckRun check(std::vector<std::string> args) {
    args.insert(args.begin(), {"zaryanka", "--check"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int status = check::runCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {status, out.str(), err.str()};
}

}  // namespace zaryanka::testing
