// A reference design for a variant of a lab task: a search over the catalogs (turbines, diesel
// sets, wires, fuses) for a design that meets every requirement, or the requirements no design
// can meet and why, so the teacher can mend the task before it is handed out.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "project/lab_task.h"
#include "project/lab_variants.h"
#include "project/project_file.h"

namespace zaryanka::lab {

struct Solution {
    std::optional<project_file::Project> project;  // meets every requirement
    std::vector<std::string> problems;             // otherwise: which requirement, and why
    std::string summary;                           // the design in one line
};

Solution solve(const Task& task, const Variant& variant);

}  // namespace zaryanka::lab
