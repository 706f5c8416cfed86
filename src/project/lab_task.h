// A lab task (*.zaryanka-task): the assignment's text, the given data and how each variant
// draws them, and the requirements with their points. Read and checked whole; a problem is
// reported with the file's name and the line it is on.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "project/project_file.h"

namespace zaryanka::lab {

inline constexpr const char* kTaskFormat = "zaryanka-task";
inline constexpr int kTaskVersion = 1;
inline constexpr const char* kTaskExtension = ".zaryanka-task";

// Where a given value goes.
enum class GivenKind {
    Entry,          // a consumer's or a line's entry box of the project
    Turbine,        // both turbines' catalog model
    Diesel,         // the diesel set's catalog model
    SiteMeanSpeed,  // the site's mean wind speed at the hub, m/s (the year's figures)
    SiteShape,      // the site's Weibull shape k
};

struct GivenItem {
    std::string key;  // "Form3.Edit1", "Form4.const.2.power", "turbine", "site.k", ...
    GivenKind kind = GivenKind::Entry;
    std::string caption;         // what the student reads beside the value
    std::vector<double> values;  // what a variant draws from, in the task's order
    int line = 0;                // in the task file
};

enum class RequirementKind {
    LineCurrent,    // Iрасч ≤ Iдл.доп of one circuit
    LineLoss,       // ΔU ≤ 5 % of one circuit
    FuseCondition,  // one of a fuse set's four conditions
    GroupFed,       // a group fed at a wind speed, from the wanted source
    DieselCoversLoad,
    UnservedEnergy,  // the year's energy not supplied, at most bound kWh
    WindShare,       // the wind's share of the year's demand, at least bound %
};

enum class Source { Wind, Diesel, Any };

struct Requirement {
    RequirementKind kind = RequirementKind::LineCurrent;
    std::string id;       // a short key for tables: "Ln1.const.I", "Pr4i5.4", "v12.Ln1.const"
    std::string caption;  // "Линия 1 f=const: Iрасч ≤ Iдл.доп"
    double points = 1;
    int index = 0;      // circuit (example::circuits() order), fuse set or group (wiring order)
    int condition = 0;  // a fuse set's condition, 0 … 3
    double windSpeed = 0;
    Source source = Source::Any;
    double bound = 0;
    int line = 0;  // of its entry in the task file
};

struct Task {
    std::string title, text;
    int variantCount = 0;           // 0: every student number is a variant of its own
    bool startFromExample = false;  // the loads not given are the worked example's
    // For the report's title page and its last section; each may be left out.
    std::string institution, course, aim;
    std::vector<std::string> controlQuestions;
    std::vector<GivenItem> given;
    std::vector<Requirement> requirements;
    std::string fingerprint;  // 16 hex digits of the task's content, whatever its layout
    std::string document;     // the task as compact JSON, as a project carries it

    double maximumPoints() const;
    const GivenItem* givenItem(std::string_view key) const;
    bool needsSite() const;
};

struct TaskRead {
    std::optional<Task> task;
    std::string problem;  // "Задание «имя», строка 12: …"
};
// A task file's bytes; fileName only names it in the messages.
TaskRead readTask(std::string_view bytes, std::string_view fileName);
// A task as a project carries it (no lines to name).
TaskRead readTaskDocument(const nlohmann::json& document);

// The entry box a given key names in a project, or nullptr for a key that names none. The
// equipment lists grow to the row a key names.
project_file::Entry* entryOf(project_file::Project& project, std::string_view key);
// What the box a key names holds in a project (nothing for a key that names none).
std::optional<project_file::Entry> entryIn(const project_file::Project& project,
                                           std::string_view key);

// The starting project of every variant before its given data: "Обнуление"'s, or with the
// worked example's loads and line entries.
project_file::Project baseProject(const Task& task);

// The number as the windows show it, with a decimal comma.
std::string numberText(double value);

// FNV-1a, 64 bits, as 16 hex digits: the fingerprints of tasks and designs.
std::string fingerprint(std::string_view bytes);

// The line (1-based) of every value of a JSON text, by its JSON pointer ("/given/3/range").
std::map<std::string, int> valueLines(std::string_view text);

}  // namespace zaryanka::lab
