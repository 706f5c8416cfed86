/*
 * Turns a variant's assignment and its evaluation into what the design report prints: a title page
 * filled from the task and the student, and one checklist row per evaluated requirement.
 */
#include "project/lab_report.h"

#include <string>

namespace zaryanka::lab {

report::TitlePage titlePage(const Assignment& assignment) {
    const Task& task = assignment.task;
    report::TitlePage page;
    page.fromTask = true;
    page.institution = task.institution;
    page.course = task.course;
    page.labTitle = task.title;
    page.aim = task.aim;
    page.controlQuestions = task.controlQuestions;
    page.student = assignment.student.name;
    page.group = assignment.student.group;
    page.variant = std::to_string(assignment.variant.number);
    page.windSpeeds = taskWinds(task);
    return page;
}

std::vector<report::Requirement> checklist(const Evaluation& evaluation) {
    std::vector<report::Requirement> rows;
    for (const RequirementResult& r : evaluation.results) {
        // A result without a figure keeps its bare caption, with no empty brackets after it.
        const std::string figure = r.figure.empty() ? "" : " (" + r.figure + ")";
        rows.push_back({r.requirement->caption + figure, r.met, r.points, r.requirement->points});
    }
    return rows;
}

}  // namespace zaryanka::lab
