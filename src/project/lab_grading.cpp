/*
 * Grades students' design files against a lab task and renders the grades as a table, text or
 * JSON. For each file the embedded assignment names the student, the variant is drawn anew from
 * the student's number, the design is checked at the wind speeds the task asks about, and each
 * requirement is judged from that check's report. A file that cannot be graded keeps its place in
 * the list with a problem text. Once the files are read, identical designs are flagged. The
 * results point at the caller's requirements, so the task must outlive the grades; the command at
 * the end runs the whole chain.
 */
#include "project/lab_grading.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "common/number_text.h"

namespace zaryanka::lab {

namespace {

using ordered_json = nlohmann::ordered_json;
using project_file::Project;

std::string amperes(double value) {
    return formatCutWhole(value, 5, ',') + " A";
}
std::string kilowatts(double value) {
    return formatGeneral(cutDecimals(value, 2), ',') + " кВт";
}

// The comparison is exact, so these texts must stay equal to the sources the check writes into its
// report.
bool isWind(const std::string& source) {
    return source == "ВЭУ" || source == "ВЭУ через В-И";
}

// The winds must be the list the report was made with, in the same order, because a speed's
// position in it picks the entry of report.winds. The result keeps the address of r, so r has to
// live as long as the result is used.
RequirementResult judge(const Requirement& r, const check::Report& report,
                        const std::vector<double>& winds) {
    RequirementResult out;
    out.requirement = &r;
    // With winds 0, 6 and 12 the speed 12 gives index 2. Exact comparison of doubles works because
    // taskWinds copies the speeds from the same requirements; a speed absent from the list would
    // index past the end.
    const auto windIndex = [&](double v) {
        const auto it = std::find(winds.begin(), winds.end(), v);
        return static_cast<std::size_t>(it - winds.begin());
    };
    switch (r.kind) {
        case RequirementKind::LineCurrent: {
            const check::CircuitReport& c = report.circuits[static_cast<std::size_t>(r.index)];
            out.met = c.currentMet;
            out.figure = "Iрасч = " + c.designCurrent + ", Iдл.доп = " + c.permissibleCurrent +
                         " (" + c.status + ")";
            break;
        }
        case RequirementKind::LineLoss: {
            const check::CircuitReport& c = report.circuits[static_cast<std::size_t>(r.index)];
            out.met = c.lossMet;
            out.figure = "ΔU = " + c.voltageLoss + " (" + c.status + ")";
            break;
        }
        case RequirementKind::FuseCondition: {
            const check::FuseReport& f = report.fuses[static_cast<std::size_t>(r.index)];
            out.met = f.conditionMet[static_cast<std::size_t>(r.condition)];
            // This replaces the figure alone; whether the condition is met remains the check's
            // decision.
            if (f.type == "не выбран" || f.ratedAmperes == 0 || f.linkAmperes == 0) {
                out.figure = "предохранитель не выбран";
                break;
            }
            const std::string link = "Iпл.вст. = " + amperes(f.linkAmperes);
            switch (r.condition) {
                case 0:
                    out.figure = "Iном.пред. = " + amperes(f.ratedAmperes) +
                                 ", Iрасч. = " + amperes(f.designAmperes);
                    break;
                case 1:
                    // The fuse window shows 1,3·Iрасч. but checks against twice the design
                    // current; the figure says both, so the verdict can be followed.
                    out.figure = link + ", 1,3·Iрасч. = " + amperes(1.3 * f.designAmperes) +
                                 " (проверяется по 2·Iрасч. = " + amperes(2 * f.designAmperes) +
                                 ")";
                    break;
                case 2:
                    out.figure = link + ", 3·Iдл.доп. = " + amperes(3 * f.permissibleAmperes);
                    break;
                // Conditions are counted from 0, so this is the fourth: the link beside a third of
                // the short-circuit current, 100 A for a current of 300 A.
                default:
                    out.figure = link + ", Iкз/3 = " + amperes(f.shortCircuitAmperes / 3);
                    break;
            }
            break;
        }
        case RequirementKind::GroupFed: {
            const check::WindReport& w = report.winds[windIndex(r.windSpeed)];
            if (!w.outOfRange.empty()) {
                // The design's slider does not reach the speed: nothing is fed there.
                out.met = false;
                out.figure = "ветер " + w.windSpeed + " " + w.outOfRange;
                break;
            }
            const std::string& source = w.groups[static_cast<std::size_t>(r.index)].source;
            switch (r.source) {
                case Source::Wind:
                    out.met = isWind(source);
                    break;
                case Source::Diesel:
                    out.met = source == "ДЭГ";
                    break;
                case Source::Any:
                    out.met = source != "не питается";
                    break;
            }
            out.figure = source == "не питается" ? source : "питается от " + source;
            break;
        }
        case RequirementKind::DieselCoversLoad: {
            // The speed 0 can be looked up for any task, since taskWinds puts it first.
            const check::WindReport& w = report.winds[windIndex(0)];
            // A rated power equal to the load is enough: 200 kW covers 200 kW. An unselected set,
            // with power 0, fails even when there is no load.
            out.met = report.dieselRatedPower > 0 && report.dieselRatedPower >= w.totalLoad;
            out.figure = (report.dieselRatedPower > 0 ? "ДЭГ " + kilowatts(report.dieselRatedPower)
                                                      : std::string("ДЭГ не выбран")) +
                         ", нагрузка " + kilowatts(w.totalLoad);
            break;
        }
        case RequirementKind::UnservedEnergy: {
            // Without year figures the energy counts as 0, yet the requirement is still not met,
            // because has_value is tested separately.
            const double unserved = report.year ? report.year->unsuppliedEnergy : 0;
            out.met = report.year.has_value() && unserved <= r.bound;
            // Positive while there is room left: a bound of 500 with 320 unserved gives 180. The
            // wind share below subtracts the other way round, because there the bound is a
            // minimum.
            out.margin = r.bound - unserved;
            // The figure is rounded but the test is not, so 500,4 against a bound of 500 fails
            // while the text shows 500.
            out.figure = "недоотпуск " + formatGeneral(std::round(unserved), ',') + " кВт·ч";
            break;
        }
        case RequirementKind::WindShare: {
            // The report holds a fraction and the bound is in percent: 0,453 becomes 45,3. A
            // missing share counts as 0 and fails whatever the bound.
            const double share =
                report.year && report.year->windShare ? *report.year->windShare * 100 : 0;
            out.met = report.year && report.year->windShare && share >= r.bound;
            out.margin = share - r.bound;
            out.figure = "доля ветра " + formatGeneral(roundHalfEven(share * 10) / 10, ',') + " %";
            break;
        }
    }
    // All or nothing: there are no part points for coming near a bound.
    out.points = out.met ? r.points : 0;
    return out;
}

std::string baseName(const std::string& path) {
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole path is
    // returned.
    return path.substr(path.find_last_of('/') + 1);
}

// A design without the block that names its student and without the slider: two students
// who hand in the same design have the same fingerprint whoever they are.
std::string designFingerprint(Project project) {
    // The project was passed by value, so clearing these fields leaves the caller's design intact.
    project.assignment.clear();
    project.sliderPosition = 0;
    return fingerprint(project_file::write(project));
}

std::string csvField(const std::string& text) {
    // Quotes are needed just for the separator, a quote or a line break. Inner quotes are doubled:
    // 5"x becomes "5""x" inside its outer quotes.
    if (text.find_first_of(";\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string joined(const std::vector<std::string>& items, const char* with) {
    std::string out;
    // The separator depends on the text gathered so far, so empty items at the start leave no
    // separator behind.
    for (const std::string& s : items) out += (out.empty() ? "" : with) + s;
    return out;
}

}  // namespace

// Zero comes first whether or not a requirement names it, as the diesel's rule needs the calm. The
// other speeds follow once each in order of first appearance: 6, 12, 6 gives 0, 6, 12.
std::vector<double> taskWinds(const Task& task) {
    std::vector<double> winds{0};
    for (const Requirement& r : task.requirements) {
        if (r.kind == RequirementKind::GroupFed &&
            std::find(winds.begin(), winds.end(), r.windSpeed) == winds.end()) {
            winds.push_back(r.windSpeed);
        }
    }
    return winds;
}

WeibullWind taskSite(const Assignment& a) {
    WeibullWind site;
    site.meanSpeed = a.given("site.meanWindSpeed", site.meanSpeed);
    site.shape = a.given("site.k", site.shape);
    return site;
}

// Gives one result for each requirement, in task order, which gradeFiles relies on. The report
// must come from a check at taskWinds(a.task), and the results point into a.task.
Evaluation evaluate(const Assignment& a, const Project& project, const check::Report& report) {
    Evaluation e;
    const std::vector<double> winds = taskWinds(a.task);
    for (const Requirement& r : a.task.requirements) {
        e.results.push_back(judge(r, report, winds));
        e.total += e.results.back().points;
    }
    e.changed = changedGiven(a, project);
    return e;
}

// The year's wind is taken from the assignment, not from the design, and passed on just when the
// task needs it.
Evaluation evaluate(const Assignment& a, const Project& project) {
    const check::Report report =
        a.task.needsSite() ? check::checkProject(project, taskWinds(a.task), ',', taskSite(a))
                           : check::checkProject(project, taskWinds(a.task), ',');
    return evaluate(a, project, report);
}

// Returns one grade per path, in the order of the paths. A file that fails at any stage is
// recorded and skipped, so it does not stop the others or take part in the comparison of designs.
std::vector<Grade> gradeFiles(const Task& task, const std::vector<std::string>& paths) {
    std::vector<Grade> grades;
    // Keeps positions in grades rather than pointers, which would become invalid when the vector
    // grows.
    std::map<std::string, std::vector<std::size_t>> designs;
    for (const std::string& path : paths) {
        Grade g;
        g.file = path;
        std::string reason;
        const auto bytes = readWholeFile(path, project_file::kMaxFileBytes, reason);
        // A file that could not be read is turned into a failed ReadResult, so one branch below
        // reports both kinds of failure.
        const project_file::ReadResult read =
            bytes ? project_file::read(*bytes) : project_file::ReadResult{std::nullopt, reason};
        if (!read.project) {
            g.problem = "файл не открывается: " + read.problem;
            g.flags.push_back(g.problem);
            grades.push_back(std::move(g));
            continue;
        }
        const Project& project = *read.project;
        if (project.assignment.empty()) {
            g.problem = "в проекте нет задания: это не файл варианта";
            g.flags.push_back(g.problem);
            grades.push_back(std::move(g));
            continue;
        }
        const AssignmentRead own = readAssignment(project.assignment);
        if (!own.assignment) {
            g.problem = own.problem;
            g.flags.push_back(g.problem);
            grades.push_back(std::move(g));
            continue;
        }
        g.student = own.assignment->student;
        // The design is graded against this task and the variant the student's number gets.
        Assignment expected{task, g.student, {}};
        g.variant = variantNumber(task, g.student.number);
        expected.variant = drawVariant(task, g.variant);
        // Tasks are compared by fingerprint, so an equal title alone does not make them the same.
        const bool sameTask = own.assignment->task.fingerprint == task.fingerprint;
        g.evaluation = evaluate(expected, project);
        // The results name the requirements of the caller's task, which outlives this copy.
        for (std::size_t i = 0; i < g.evaluation.results.size(); ++i) {
            // Needed because expected ends with this pass of the loop, and pointers into its task
            // would dangle. The index fits both lists, since the results were made from a copy of
            // this task.
            g.evaluation.results[i].requirement = &task.requirements[i];
        }
        // A file of another task keeps its points but loses the list of changes, as its given
        // values come from elsewhere. For the same task the changes are measured against the
        // file's own variant, so a wrong variant is not also reported as altered data.
        if (!sameTask) {
            g.flags.push_back("файл другого задания («" + own.assignment->task.title + "»)");
            g.evaluation.changed.clear();
        } else {
            if (own.assignment->variant != expected.variant) {
                g.flags.push_back("файл другого варианта (в файле " +
                                  std::to_string(own.assignment->variant.number) +
                                  ", по номеру в списке " + std::to_string(g.variant) + ")");
            }
            // What the student changed of what the file handed them.
            g.evaluation.changed = changedGiven(*own.assignment, project);
        }
        if (!g.evaluation.changed.empty()) {
            std::vector<std::string> items;
            for (const ChangedValue& c : g.evaluation.changed) {
                items.push_back(c.caption + ": " + c.given + " → " + c.now);
            }
            g.flags.push_back("исходные данные изменены: " + joined(items, "; "));
        }
        g.graded = true;
        // The size before push_back is the index this grade is about to get, so the two lines must
        // keep their order.
        designs[designFingerprint(project)].push_back(grades.size());
        grades.push_back(std::move(g));
    }
    // Runs after the loop because a file may match one that comes later. Of three equal designs
    // each is flagged with the names of the other two; the points do not change.
    for (const auto& [print, files] : designs) {
        if (files.size() < 2) continue;
        for (std::size_t i : files) {
            std::vector<std::string> others;
            for (std::size_t k : files) {
                if (k != i) others.push_back("«" + baseName(grades[k].file) + "»");
            }
            grades[i].flags.push_back("проект совпадает с " + joined(others, ", "));
        }
    }
    return grades;
}

std::string gradesCsv(const Task& task, const std::vector<Grade>& grades) {
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding and show the
    // Cyrillic text correctly.
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> head{"Файл", "№", "Ученик", "Группа", "Вариант"};
    for (const Requirement& r : task.requirements) {
        head.push_back(r.caption + " (" + numberText(r.points) + ")");
    }
    head.insert(head.end(), {"Сумма", "Из", "Замечания"});
    // Quoting happens here for each field, so a semicolon in a caption or a remark cannot shift
    // the columns.
    auto row = [&out](const std::vector<std::string>& fields) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            line += (i == 0 ? "" : ";") + csvField(fields[i]);
        }
        out += line + "\r\n";
    };
    row(head);
    for (const Grade& g : grades) {
        std::vector<std::string> fields{baseName(g.file)};
        if (g.graded) {
            fields.insert(fields.end(), {std::to_string(g.student.number), g.student.name,
                                         g.student.group, std::to_string(g.variant)});
            for (const RequirementResult& r : g.evaluation.results) {
                fields.push_back(numberText(r.points));
            }
            fields.push_back(numberText(g.evaluation.total));
        } else {
            fields.insert(fields.end(), {"", "", "", ""});
            // The bound is inclusive: one blank per requirement and one more for the total. With
            // three requirements that makes four, so the last two columns stay under their
            // headings.
            for (std::size_t i = 0; i <= task.requirements.size(); ++i) fields.emplace_back();
        }
        fields.push_back(numberText(task.maximumPoints()));
        fields.push_back(joined(g.flags, "; "));
        row(fields);
    }
    return out;
}

// Lists the unmet requirements with their figures, not the met ones. The captions are read through
// the result pointers, so the task behind them must still exist.
std::string gradesText(const Task& task, const std::vector<Grade>& grades) {
    std::ostringstream out;
    out << "Задание «" << task.title << "»: до " << numberText(task.maximumPoints()) << " баллов\n";
    for (const Grade& g : grades) {
        out << "«" << baseName(g.file) << "»: ";
        if (!g.graded) {
            // The flags are not printed here, since gradeFiles gives an ungraded file the problem
            // itself as its flag.
            out << "не оценён: " << g.problem << "\n";
            continue;
        }
        out << g.student.name << (g.student.group.empty() ? "" : ", " + g.student.group)
            << ", вариант " << g.variant << ": " << numberText(g.evaluation.total) << " из "
            << numberText(task.maximumPoints()) << "\n";
        for (const RequirementResult& r : g.evaluation.results) {
            if (r.met) continue;
            out << "  не выполняется: " << r.requirement->caption << " — " << r.figure << "\n";
        }
        for (const std::string& f : g.flags) out << "  ! " << f << "\n";
    }
    return out.str();
}

std::string gradesJson(const Task& task, const std::vector<Grade>& grades) {
    ordered_json all = ordered_json::array();
    for (const Grade& g : grades) {
        ordered_json j;
        // The path is written in full, unlike the table and the text, which show the bare file
        // name.
        j["file"] = g.file;
        j["graded"] = g.graded;
        if (!g.graded) {
            j["problem"] = g.problem;
        } else {
            // The library makes an object of a braced list whose items are all pairs starting with
            // a string; the requirement entries below rely on the same rule.
            j["student"] = {
                {"number", g.student.number}, {"name", g.student.name}, {"group", g.student.group}};
            j["variant"] = g.variant;
            j["total"] = g.evaluation.total;
            j["maximum"] = task.maximumPoints();
            ordered_json requirements = ordered_json::array();
            for (const RequirementResult& r : g.evaluation.results) {
                requirements.push_back({{"id", r.requirement->id},
                                        {"caption", r.requirement->caption},
                                        {"met", r.met},
                                        {"points", r.points},
                                        {"of", r.requirement->points},
                                        {"figure", r.figure}});
            }
            j["requirements"] = requirements;
        }
        j["flags"] = g.flags;
        all.push_back(std::move(j));
    }
    return all.dump(2) + "\n";
}

// The first argument that is not an option is the task, the rest are student files. Returns 0 when
// each file was graded, and 2 for wrong usage, a task that cannot be read, a table that cannot be
// written or any ungraded file.
int runGradeCommand(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    std::string csvPath;
    bool asJson = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--grade") continue;
        if (arg == "--json") {
            asJson = true;
        } else if (arg == "--csv") {
            if (i + 1 >= argc) {
                err << "zaryanka: после --csv нужно имя файла таблицы\n";
                return 2;
            }
            // The next argument is taken as the table's name whatever it looks like, and the
            // increment keeps it out of the file list.
            csvPath = argv[++i];
        } else {
            // An unknown option ends up here too and is treated as a file name.
            files.push_back(arg);
        }
    }
    // Two is the least that makes sense: the task and one student's file.
    if (files.size() < 2) {
        err << "zaryanka: укажите задание и файлы учеников: zaryanka --grade "
               "ЗАДАНИЕ.zaryanka-task ФАЙЛ... [--csv ТАБЛИЦА.csv] [--json]\n";
        return 2;
    }
    const std::string taskPath = files.front();
    files.erase(files.begin());
    std::string reason;
    const auto bytes = readWholeFile(taskPath, project_file::kMaxFileBytes, reason);
    if (!bytes) {
        err << "Задание «" << baseName(taskPath) << "»: " << reason << "\n";
        return 2;
    }
    const TaskRead task = readTask(*bytes, baseName(taskPath));
    if (!task.task) {
        err << task.problem << "\n";
        return 2;
    }
    const std::vector<Grade> grades = gradeFiles(*task.task, files);
    int status = 0;
    for (const Grade& g : grades) {
        if (!g.graded) {
            err << "«" << baseName(g.file) << "»: " << g.problem << "\n";
            // The status is remembered rather than returned, so the table and the grades of the
            // other files still come out.
            status = 2;
        }
    }
    // A failed write returns before anything goes to out, so the grades are not printed in that
    // case.
    if (!csvPath.empty() && !writeWholeFile(csvPath, gradesCsv(*task.task, grades), reason)) {
        err << "zaryanka: таблицу «" << baseName(csvPath) << "» не удалось записать: " << reason
            << "\n";
        return 2;
    }
    out << (asJson ? gradesJson(*task.task, grades) : gradesText(*task.task, grades));
    return status;
}

}  // namespace zaryanka::lab
