// A student's design against the requirements of a lab task: each requirement met or not with
// the figure against its bound (what the window "ЗАДАНИЕ" shows and the grading counts), and
// `zaryanka --grade TASK FILES... [--csv FILE] [--json]`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "project/lab_task.h"
#include "project/lab_variants.h"
#include "project/project_check.h"

namespace zaryanka::lab {

struct RequirementResult {
    const Requirement* requirement = nullptr;
    bool met = false;
    double points = 0;   // earned
    std::string figure;  // "Iрасч = 35,2 A, Iдл.доп = 105 A"
    // How far past its bound a requirement of the year is (kWh or %: positive when met), so a
    // search can tell a nearer miss; 0 for the others.
    double margin = 0;
};

struct Evaluation {
    std::vector<RequirementResult> results;  // in the task's order
    double total = 0;
    std::vector<ChangedValue> changed;  // given values the project no longer holds
};

// The wind speeds a task's requirements look at, 0 m/s always among them.
std::vector<double> taskWinds(const Task& task);
// The site of the year's figures, from the variant's given data.
WeibullWind taskSite(const Assignment& assignment);

Evaluation evaluate(const Assignment& assignment, const project_file::Project& project);
// The same from a check already made with taskWinds() and taskSite().
Evaluation evaluate(const Assignment& assignment, const project_file::Project& project,
                    const check::Report& report);

// What the teacher's table says of one file.
struct Grade {
    std::string file;  // as named on the command line
    bool graded = false;
    std::string problem;  // why it could not be graded
    Student student;
    int variant = 0;
    Evaluation evaluation;
    std::vector<std::string> flags;  // "исходные данные изменены: …", "совпадает с …", …
};

// Grades the files against the task: each one alone, then the identical designs among them.
std::vector<Grade> gradeFiles(const Task& task, const std::vector<std::string>& paths);

// The table a spreadsheet opens: UTF-8 with its byte order mark, semicolons, decimal commas,
// one row per file.
std::string gradesCsv(const Task& task, const std::vector<Grade>& grades);
std::string gradesText(const Task& task, const std::vector<Grade>& grades);
std::string gradesJson(const Task& task, const std::vector<Grade>& grades);

// zaryanka --grade TASK FILES... [--csv FILE] [--json]. Exit status 0 when every file was
// graded, 2 when some could not be (the reason in the table and on err) or the task is bad.
int runGradeCommand(int argc, char* argv[], std::ostream& out, std::ostream& err);

}  // namespace zaryanka::lab
