// What a lab variant puts into the report: the title page from the task and the student, and
// the checklist as the task scores it.
#pragma once

#include <vector>

#include "project/design_report.h"
#include "project/lab_grading.h"
#include "project/lab_variants.h"

namespace zaryanka::lab {

// The task's school, course, title, aim and control questions, the student, the group and the
// variant, and the wind speeds the task's requirements look at.
report::TitlePage titlePage(const Assignment& assignment);

// Each requirement of the task with its points as the grading gives them.
std::vector<report::Requirement> checklist(const Evaluation& evaluation);

}  // namespace zaryanka::lab
