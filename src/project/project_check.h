// The teachers' check of saved projects, without a display: each file is typed into the
// windows' own logic (no windows), and the figures the windows would show are reported: the
// chosen equipment, each line circuit's design and verdicts, each fuse set's choice and its
// four conditions, and at each wind speed how every group is fed.
#pragma once

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plant/project_state.h"
#include "plant/wind_analysis.h"
#include "project/project_file.h"

namespace zaryanka::check {

struct CircuitReport {
    std::string name;  // "Линия 1 f=const"
    std::string status;
    std::string designCurrent, permissibleCurrent, voltageLoss;  // as the line window shows them
    std::string currentVerdict, lossVerdict;  // "не проверяется" when incomplete
    // Why the circuit is not assembled ("не выбран нулевой провод", "провода убраны"), empty
    // when it is: its figures and verdicts then say nothing.
    std::string incomplete;
    bool met = false;  // chosen, in service and both verdicts met
    // The same figures as numbers, for the grading of a lab task.
    double designCurrentAmperes = 0, permissibleCurrentAmperes = 0, voltageLossPercent = 0;
    bool wired = false;  // in service or overloaded: the circuit has its wires and length
    bool currentMet = false, lossMet = false;
};

struct FuseReport {
    std::string name;  // "ПП4, ПП5 (Линия 1 f=const)"
    std::string type, ratedCurrent, link;
    std::array<std::string, 4> conditions;  // what each condition compares
    std::array<std::string, 4> verdicts;
    std::string mark;  // the distribution device diagram's mark: "", "Не выб." or "Авар."
    bool met = false;  // chosen and all four conditions met
    // The figures the conditions compare, as numbers.
    double ratedAmperes = 0, linkAmperes = 0, designAmperes = 0, permissibleAmperes = 0,
           shortCircuitAmperes = 0;
    std::array<bool, 4> conditionMet{};  // chosen and the condition met
};

struct GroupFeed {
    std::string group;   // "Линия 1 f=const"
    std::string source;  // "ВЭУ", "ВЭУ через В-И", "ДЭГ" or "не питается"
};

struct WindReport {
    std::string windSpeed;  // "6 м/сек"
    // Set when the speed lies past the end of the project's slider, which then shows nothing
    // at it: "вне шкалы движка проекта (от 0 до 27 м/сек)"; the rest stays empty.
    std::string outOfRange;
    std::vector<GroupFeed> groups;
    std::string dieselLoad;     // the schematic's readout
    std::string chargingPower;  // the charging station window's readout
    double totalLoad = 0;       // kW, the six groups' loads as this run formed them
};

struct Report {
    std::string turbine1, turbine2, diesel;
    std::vector<CircuitReport> circuits;
    std::vector<FuseReport> fuses;
    std::vector<WindReport> winds;
    bool meetsAllRules = false;
    double dieselRatedPower = 0;      // kW, 0 when no diesel set is chosen
    std::optional<YearFigures> year;  // only when a site was given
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

// The same, and the year's figures for a site's wind.
Report checkProject(const project_file::Project& project, const std::vector<double>& winds,
                    char decimalSeparator, const WeibullWind& site);

// The text report; the path is printed as given, with control characters, backslashes and
// bytes that are not UTF-8 written as C escapes.
std::string reportText(const std::string& path, const Report& report);

// The command line: zaryanka --check FILE... [--wind SPEED]... [--json]. Exit status 0 when
// every file meets all the rules, 1 when some does not, 2 when a file cannot be read (or the
// command line is wrong); the reason goes to err.
int runCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err);

// What --help prints.
std::string usageText();

// The command lines that need no display: --help and --version (anywhere on the line) print
// to out and give 0, --check runs the check; nullopt for the simulator's own command line.
// Decided before the toolkit starts, which would abort without a display.
std::optional<int> runWithoutDisplay(int argc, char* argv[], std::string_view version,
                                     std::ostream& out, std::ostream& err);

}  // namespace zaryanka::check
