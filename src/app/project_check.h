// The teachers' check of saved projects, without a display: each file is typed into the
// windows' own logic (no windows), and the figures the windows would show are reported: the
// chosen equipment, each line circuit's design and verdicts, each fuse set's choice and its
// four conditions, and at each wind speed how every group is fed.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/project_file.h"
#include "plant/project_state.h"

namespace zaryanka::check {

struct CircuitReport {
    std::string name;  // "Линия 1 f=const"
    std::string status;
    std::string designCurrent, permissibleCurrent, voltageLoss;  // as the line window shows them
    std::string currentVerdict, lossVerdict;
    bool met = false;  // chosen, in service and both verdicts met
};

struct FuseReport {
    std::string name;  // "ПП4, ПП5 (Линия 1 f=const)"
    std::string type, ratedCurrent, link;
    std::array<std::string, 4> conditions;  // what each condition compares
    std::array<std::string, 4> verdicts;
    std::string mark;  // the distribution device diagram's mark: "", "Не выб." or "Авар."
    bool met = false;  // chosen and all four conditions met
};

struct GroupFeed {
    std::string group;   // "Линия 1 f=const"
    std::string source;  // "ВЭУ", "ВЭУ через В-И", "ДЭГ" or "не питается"
};

struct WindReport {
    std::string windSpeed;  // "6 м/сек"
    std::vector<GroupFeed> groups;
    std::string dieselLoad;     // the schematic's readout
    std::string chargingPower;  // the charging station window's readout
};

struct Report {
    std::string turbine1, turbine2, diesel;
    std::vector<CircuitReport> circuits;
    std::vector<FuseReport> fuses;
    std::vector<WindReport> winds;
    bool meetsAllRules = false;
};

// The default wind speeds, m/s.
inline const std::vector<double> kDefaultWinds{0, 6, 12};

Report checkProject(const project_file::Project& project, const std::vector<double>& winds,
                    char decimalSeparator);

// The same check with the plant's state kept: as the file leaves it, and after the run at each
// wind speed (the calculation and the report read the figures from there).
struct CheckedProject {
    Report report;
    ProjectState state;
    std::vector<ProjectState> atWinds;
};
CheckedProject checkProjectWithStates(const project_file::Project& project,
                                      const std::vector<double>& winds, char decimalSeparator);

std::string reportText(const std::string& fileName, const Report& report);

// The command line: zaryanka --check FILE... [--wind 6,12] [--json]. Exit status 0 when every
// file meets all the rules, 1 when some does not, 2 when a file cannot be read (or the command
// line is wrong); the reason goes to err.
int runCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err);

}  // namespace zaryanka::check
