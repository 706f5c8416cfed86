/*
 * Reads a lab task from JSON, checks it strictly and links its field keys to the entry boxes of a
 * project. readTask() parses the bytes, scans them again for the line of each value, and lets
 * taskOf() build the Task; a check that fails throws a Problem with a JSON pointer, which becomes
 * a message with a line number. readTaskDocument() takes the same path for JSON already parsed,
 * without lines. resolve() is the one place that turns a key into a box, so reading a task,
 * filling a project and looking a value up agree on the keys. baseProject() makes the project that
 * given values are put into.
 */
#include "project/lab_task.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "common/number_text.h"
#include "plant/generation/diesel_catalog.h"
#include "plant/generation/turbine_catalog.h"
#include "plant/protection/fuse_selection.h"
#include "plant/wind_analysis.h"
#include "plant/wiring.h"
#include "project/example_project.h"

namespace zaryanka::lab {

namespace {

using json = nlohmann::json;
using project_file::Entry;
using project_file::Project;

// ------------------------------------------------------------------ the given entry boxes

constexpr const char* kEquipmentWindows[] = {"Form4", "Form5", "Form6"};
// Runs parallel to kEquipmentWindows, and the position is also the index in Project::equipment, so
// the two arrays must be changed together.
constexpr const char* kEquipmentNames[] = {"Мастерская", "Гараж", "Тепличный комплекс"};
constexpr const char* kFarmWindows[] = {"Form7", "Form8"};
// Parallel to kFarmWindows; the position is the index in Project::farms.
constexpr const char* kFarmNames[] = {"Птичник", "Животноводческий комплекс"};
// The position is the index in Project::lines, one less than the line number shown in captions.
constexpr const char* kLineWindows[] = {"Ln1", "Ln2", "Ln3"};

// The box is held as a pointer to member, so one constant table serves whichever project resolve()
// is given.
struct ResidentialKey {
    const char* key;
    Entry project_file::ResidentialEntries::*entry;
    const char* caption;
};
constexpr ResidentialKey kResidential[] = {
    {"Form3.Edit1", &project_file::ResidentialEntries::houseConst,
     "Жилой сектор: нагрузка дома f=const, кВт"},
    {"Form3.Edit3", &project_file::ResidentialEntries::houseCount, "Жилой сектор: число домов"},
    {"Form3.Edit7", &project_file::ResidentialEntries::adminBuilding,
     "Административное здание, кВт"},
    {"Form3.Edit5", &project_file::ResidentialEntries::houseVar,
     "Жилой сектор: нагрузка дома f=var, кВт"},
    {"Form3.Edit8", &project_file::ResidentialEntries::streetLighting, "Уличное освещение, кВт"},
};

// Keeps empty parts: "Form7." gives "Form7" and "", and an empty key gives one empty part. The
// number of parts is what resolve() uses to choose the form of the key.
std::vector<std::string> split(std::string_view key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = key.find('.', start);
        parts.emplace_back(key.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return parts;
}

// Gives -1 for an unknown name, which callers must test before using it as an index; count may not
// exceed the length of the array.
int indexOf(const char* const* names, int count, const std::string& name) {
    for (int i = 0; i < count; ++i) {
        if (name == names[i]) return i;
    }
    return -1;
}

// Takes one or two plain digits, so "12" gives 12 while "", "-1" and "123" give nothing. The
// length limit also rules out overflow.
std::optional<int> rowNumber(const std::string& text) {
    if (text.empty() || text.size() > 2) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Resolves a key into its box and caption; a null project only asks whether the key exists.
Entry* resolve(Project* project, std::string_view key, std::string* caption) {
    // Shared by all calls without a project, so their result may be used only as a yes or no,
    // never to store a value.
    static Project scratch;
    Project& p = project != nullptr ? *project : scratch;
    // These keys are matched whole and first, because "Form3.Edit1" also has two parts and would
    // be refused as a farm key below.
    for (const ResidentialKey& r : kResidential) {
        if (key == r.key) {
            if (caption != nullptr) *caption = r.caption;
            return &(p.residential.*r.entry);
        }
    }
    const std::vector<std::string> parts = split(key);
    if (parts.size() == 4) {  // Form4.const.2.power
        const int window = indexOf(kEquipmentWindows, 3, parts[0]);
        const bool isConst = parts[1] == "const";
        const auto row = rowNumber(parts[2]);
        // The row count is asked for before the window has been checked, so an unknown window (-1)
        // is counted as window 0 here and refused just below.
        const std::size_t rows =
            isConst ? project_file::constRowCount(static_cast<std::size_t>(std::max(window, 0)))
                    : project_file::varRowCount(static_cast<std::size_t>(std::max(window, 0)));
        if (window < 0 || (!isConst && parts[1] != "var") || !row || *row < 1 ||
            static_cast<std::size_t>(*row) > rows || (parts[3] != "power" && parts[3] != "count")) {
            return nullptr;
        }
        auto& list = isConst ? p.equipment[static_cast<std::size_t>(window)].constRows
                             : p.equipment[static_cast<std::size_t>(window)].varRows;
        // Grows a short list to its full number of rows so the row exists to point at. The
        // returned pointer is into this vector and is lost if the list is resized or its project
        // goes away.
        if (list.size() < rows) list.resize(rows);
        if (caption != nullptr) {
            *caption = std::string(kEquipmentNames[window]) + ", " +
                       (isConst ? "f=const" : "f=var") + ", строка " + parts[2] + ": " +
                       (parts[3] == "power" ? "Pном, кВт" : "кол.");
        }
        // Rows count from 1 in keys: "Form4.const.2.power" is constRows[1].ratedPower of
        // equipment[0].
        auto& entries = list[static_cast<std::size_t>(*row - 1)];
        return parts[3] == "power" ? &entries.ratedPower : &entries.count;
    }
    if (parts.size() == 2) {  // Form7.Edit2
        const int farm = indexOf(kFarmWindows, 2, parts[0]);
        // Only the two load boxes of a farm can be given: "Form7.Edit2" is the constant load of
        // farms[0], and "Form8.Edit3" the variable load of farms[1].
        if (farm < 0 || (parts[1] != "Edit2" && parts[1] != "Edit3")) return nullptr;
        const bool isConst = parts[1] == "Edit2";
        if (caption != nullptr) {
            *caption =
                std::string(kFarmNames[farm]) + (isConst ? ", f=const, кВт" : ", f=var, кВт");
        }
        auto& f = p.farms[static_cast<std::size_t>(farm)];
        return isConst ? &f.constLoad : &f.varLoad;
    }
    if (parts.size() == 3) {  // Ln1.const.length
        const int line = indexOf(kLineWindows, 3, parts[0]);
        const bool isConst = parts[1] == "const";
        if (line < 0 || (!isConst && parts[1] != "var") ||
            (parts[2] != "length" && parts[2] != "cosPhi")) {
            return nullptr;
        }
        auto& c = isConst ? p.lines[static_cast<std::size_t>(line)].constCircuit
                          : p.lines[static_cast<std::size_t>(line)].varCircuit;
        if (caption != nullptr) {
            *caption = "Линия " + std::to_string(line + 1) + (isConst ? " f=const: " : " f=var: ") +
                       (parts[2] == "length" ? "длина, м" : "cos φ");
        }
        // Only the length and cos φ of a circuit can be given; its wires have no key, so a task
        // cannot set them this way.
        return parts[2] == "length" ? &c.length : &c.cosPhi;
    }
    return nullptr;
}

// ------------------------------------------------------------------ reading

struct Problem {
    // Thrown by fail() and caught in readTask() and readTaskDocument(), so the checks in between
    // need no error results to pass back.
    std::string pointer;  // where, as a JSON pointer
    std::string text;
};

// Names are joined as they are, without escaping. LineScanner builds its pointers the same way,
// and the two must stay alike or a problem loses its line number.
std::string pointerOf(const std::string& parent, const std::string& member) {
    return parent + "/" + member;
}
std::string pointerOf(const std::string& parent, std::size_t index) {
    return parent + "/" + std::to_string(index);
}

// Being noreturn, it lets a check be written as one line, with the code after it relying on the
// condition.
[[noreturn]] void fail(const std::string& pointer, const std::string& text) {
    throw Problem{pointer, text};
}

// The reference is into object, which must outlive it. A missing field is reported at the object
// that should hold it, as the field itself has no line.
const json& member(const json& object, const std::string& pointer, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) fail(pointer, std::string("нет поля \"") + name + "\"");
    return *it;
}

void onlyKnown(const json& object, const std::string& pointer,
               std::initializer_list<const char*> names) {
    // Makes a misspelt optional field an error with its own line, where it would otherwise be
    // passed over in silence. A field added to the format has to be added to the caller's list
    // too.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* n : names) known = known || it.key() == n;
        if (!known) fail(pointerOf(pointer, it.key()), "неизвестное поле \"" + it.key() + "\"");
    }
}

std::string text(const json& value, const std::string& pointer) {
    if (!value.is_string()) fail(pointer, "ожидался текст в кавычках");
    return value.get<std::string>();
}

double number(const json& value, const std::string& pointer) {
    if (!value.is_number()) fail(pointer, "ожидалось число");
    // Whole numbers pass as well and come back as double.
    const double v = value.get<double>();
    if (!std::isfinite(v)) fail(pointer, "число вне допустимых пределов");
    return v;
}

// Points have to be written in each requirement entry; 0 is allowed.
double points(const json& item, const std::string& pointer) {
    const std::string where = pointerOf(pointer, "points");
    const double p = number(member(item, pointer, "points"), where);
    if (p < 0 || p > 1000) fail(where, "баллы должны быть от 0 до 1000");
    return p;
}

// A value, a list of values or a range with a step: every value a variant may get.
std::vector<double> drawValues(const json& rule, const std::string& pointer) {
    // A bare number is a draw with one outcome.
    if (rule.is_number()) return {number(rule, pointer)};
    if (!rule.is_object())
        fail(pointer, "ожидалось число, {\"list\": […]} или {\"range\": […], \"step\": …}");
    if (rule.contains("list")) {
        // Refuses a list mixed with a range or a step, so the rule has one reading.
        onlyKnown(rule, pointer, {"list"});
        const std::string where = pointerOf(pointer, "list");
        const json& list = rule["list"];
        if (!list.is_array() || list.empty()) fail(where, "ожидался непустой список чисел");
        std::vector<double> values;
        for (std::size_t i = 0; i < list.size(); ++i) {
            values.push_back(number(list[i], pointerOf(where, i)));
        }
        return values;
    }
    onlyKnown(rule, pointer, {"range", "step"});
    const std::string where = pointerOf(pointer, "range");
    const json& range = member(rule, pointer, "range");
    if (!range.is_array() || range.size() != 2) fail(where, "ожидались два числа: от и до");
    const double from = number(range[0], pointerOf(where, 0));
    const double to = number(range[1], pointerOf(where, 1));
    if (to < from) fail(where, "начало диапазона больше его конца");
    const std::string stepWhere = pointerOf(pointer, "step");
    const double step = number(member(rule, pointer, "step"), stepWhere);
    if (step <= 0) fail(stepWhere, "шаг должен быть больше нуля");
    // The small addition makes up for binary fractions: 0 to 0,3 by 0,1 divides to just under 3,
    // and would lose its last value without it; with it there are 4 values. A step that does not
    // reach the end stops short: 10 to 15 by 2 gives 10, 12, 14. Equal ends give one value.
    const double count = std::floor((to - from) / step + 1e-9) + 1;
    // Compared while still a double, before the cast to int in the loop below, which a huge
    // quotient would overflow.
    if (count > 10000) fail(stepWhere, "в диапазоне больше 10000 значений: увеличьте шаг");
    std::vector<double> values;
    for (int k = 0; k < static_cast<int>(count); ++k) {
        // Rounded to a millionth, so 0,1 steps give the numbers the teacher typed.
        values.push_back(std::round((from + k * step) * 1e6) / 1e6);
    }
    return values;
}

// "open", or the catalog models a variant draws from.
std::optional<GivenItem> catalogChoice(const json& root, const char* name, GivenKind kind, int last,
                                       const char* caption) {
    const auto it = root.find(name);
    const std::string pointer = pointerOf("", name);
    // A field left out means the same as "open": no given item, so the choice is left to the
    // design and solve() searches the catalog for it.
    if (it == root.end() || (it->is_string() && it->get<std::string>() == "open")) {
        return std::nullopt;
    }
    GivenItem item;
    item.key = name;
    item.kind = kind;
    item.caption = caption;
    if (it->is_object() && it->contains("fixed")) {
        onlyKnown(*it, pointer, {"fixed"});
        item.values = {number((*it)["fixed"], pointerOf(pointer, "fixed"))};
    } else if (it->is_object() && it->contains("list")) {
        item.values = drawValues(*it, pointer);
    } else {
        fail(pointer, "ожидалось \"open\", {\"fixed\": N} или {\"list\": […]}");
    }
    for (double v : item.values) {
        // Accepts whole model numbers from 1 to last; 0, 2,5 and last + 1 are refused.
        if (v != std::trunc(v) || v < 1 || v > last) {
            fail(pointer, "модели " + numberText(v) + " в каталоге нет (есть от 1 до " +
                              std::to_string(last) + ")");
        }
    }
    return item;
}

// A given value must fit its box as the project file checks it.
void checkFits(const GivenItem& item, const std::string& pointer) {
    // Each value is put alone into an empty project that is written and read back, so the limits
    // of the project file apply without being repeated here. The key has to be resolved
    // beforehand, because the pointer from entryOf() is used without a test.
    for (double v : item.values) {
        Project p;
        *entryOf(p, item.key) = v;
        const project_file::ReadResult back = project_file::read(project_file::write(p));
        if (!back.project) {
            fail(pointer, "значение " + numberText(v) + " не подходит для поля \"" + item.key +
                              "\": " + back.problem);
        }
    }
}

// These are the words of "kind" in the task file. Both line kinds share one, since a single entry
// produces the two of them.
const char* kindName(RequirementKind kind) {
    switch (kind) {
        case RequirementKind::LineCurrent:
        case RequirementKind::LineLoss:
            return "lines";
        case RequirementKind::FuseCondition:
            return "fuses";
        case RequirementKind::GroupFed:
            return "groupsFed";
        case RequirementKind::DieselCoversLoad:
            return "dieselCoversLoad";
        case RequirementKind::UnservedEnergy:
            return "unservedEnergy";
        case RequirementKind::WindShare:
            return "windShare";
    }
    return "";
}

std::string circuitName(int line, CircuitKind kind) {
    return "Линия " + std::to_string(line) + (kind == CircuitKind::Const ? " f=const" : " f=var");
}
// Forms the start of requirement ids, such as "Ln1.const" in "Ln1.const.I". It is spelt like the
// keys of the given fields.
std::string circuitKey(int line, CircuitKind kind) {
    return "Ln" + std::to_string(line) + (kind == CircuitKind::Const ? ".const" : ".var");
}

// One entry of the file grows into one or more requirements, and its points go to each of them:
// "lines" worth 2 points over six circuits makes 12 requirements and 24 points. Ids made here have
// to be unique within a task, which taskOf() checks.
void requirementsOf(const json& entry, const std::string& pointer, int line, Task& task) {
    if (!entry.is_object()) fail(pointer, "требование записывается объектом {\"kind\": …}");
    const std::string kind = text(member(entry, pointer, "kind"), pointerOf(pointer, "kind"));
    Requirement r;
    r.line = line;
    // Takes the requirement by value, so r can be refilled for the next one while its shared line
    // and points stay set.
    auto add = [&](Requirement req) { task.requirements.push_back(std::move(req)); };
    if (kind == kindName(RequirementKind::LineCurrent)) {
        onlyKnown(entry, pointer, {"kind", "points"});
        r.points = points(entry, pointer);
        int index = 0;
        for (const example::CircuitRow& row : example::circuits()) {
            // The index is the row in example::circuits(), the same number solve() uses to find
            // the caption of a failed line.
            r.index = index++;
            r.kind = RequirementKind::LineCurrent;
            r.id = circuitKey(row.line, row.kind) + ".I";
            r.caption = circuitName(row.line, row.kind) + ": Iрасч ≤ Iдл.доп";
            add(r);
            r.kind = RequirementKind::LineLoss;
            r.id = circuitKey(row.line, row.kind) + ".dU";
            r.caption = circuitName(row.line, row.kind) + ": ΔU ≤ 5 %";
            add(r);
        }
    } else if (kind == kindName(RequirementKind::FuseCondition)) {
        onlyKnown(entry, pointer, {"kind", "points"});
        r.points = points(entry, pointer);
        r.kind = RequirementKind::FuseCondition;
        // The order matters: the position is stored as the requirement's condition, and the id
        // carries it plus one, so the first condition of a window ends in ".1".
        static const char* const conditions[] = {"Iном.пред. ≥ Iрасч.", "Iпл.вст. ≥ 1,3·Iрасч.",
                                                 "Iпл.вст. ≤ 3·Iдл.доп.", "Iпл.вст. ≤ Iкз/3"};
        for (int f = 0; f < project_file::kFuseWindowCount; ++f) {
            const std::string_view window = project_file::kFuseWindows[static_cast<std::size_t>(f)];
            std::string title = fuseInstance(window).title;  // "ПП4, ПП5 (Линия 1 f=const)"
            while (!title.empty() && title.back() == ' ') title.pop_back();
            while (!title.empty() && title.front() == ' ') title.erase(title.begin());
            for (int c = 0; c < 4; ++c) {
                r.index = f;
                r.condition = c;
                r.id = std::string(window) + "." + std::to_string(c + 1);
                // solve() cuts this caption at the first colon to get the fuse title back, so the
                // title itself must hold none.
                r.caption = title + ": " + conditions[c];
                add(r);
            }
        }
    } else if (kind == kindName(RequirementKind::GroupFed)) {
        onlyKnown(entry, pointer, {"kind", "points", "windSpeed", "source"});
        r.points = points(entry, pointer);
        r.kind = RequirementKind::GroupFed;
        const std::string speedWhere = pointerOf(pointer, "windSpeed");
        r.windSpeed = number(member(entry, pointer, "windSpeed"), speedWhere);
        // One tenth is tested with a tolerance, as most tenths are not exact in binary: 3,7 gives
        // 37 and passes, 3,75 gives 37,5 and fails.
        if (r.windSpeed < 0 || r.windSpeed > 100 ||
            std::abs(r.windSpeed * 10 - std::round(r.windSpeed * 10)) > 1e-9) {
            fail(speedWhere, "скорость ветра — от 0 до 100 м/сек с шагом 0,1");
        }
        const std::string sourceWhere = pointerOf(pointer, "source");
        const std::string source = text(member(entry, pointer, "source"), sourceWhere);
        const char* wanted = nullptr;
        if (source == "ВЭУ") {
            r.source = Source::Wind;
            wanted = "от ВЭУ";
        } else if (source == "ДЭГ") {
            r.source = Source::Diesel;
            wanted = "от ДЭГ";
        } else if (source == "любой") {
            r.source = Source::Any;
            wanted = "питается";
        } else {
            fail(sourceWhere, "источник — \"ВЭУ\", \"ДЭГ\" или \"любой\"");
        }
        int index = 0;
        for (const wiring::GroupWiring& g : wiring::groups()) {
            // Here the index counts wiring::groups(), not the rows of example::circuits() as for
            // the lines.
            r.index = index++;
            // The id holds the speed and the circuit but not the source, so two entries for one
            // speed collide as duplicates even when their sources differ. At 8 m/s the first part
            // is "v8.".
            r.id = "v" + numberText(r.windSpeed) + "." + circuitKey(g.line, g.kind);
            r.caption =
                numberText(r.windSpeed) + " м/сек: " + circuitName(g.line, g.kind) + " " + wanted;
            add(r);
        }
    } else if (kind == kindName(RequirementKind::DieselCoversLoad)) {
        onlyKnown(entry, pointer, {"kind", "points"});
        r.points = points(entry, pointer);
        r.kind = RequirementKind::DieselCoversLoad;
        // A fixed id means a task can ask for this once; the two requirements on the year's energy
        // below have fixed ids for the same effect.
        r.id = "diesel";
        r.caption = "ДЭГ покрывает всю нагрузку при 0 м/сек";
        add(r);
    } else if (kind == kindName(RequirementKind::UnservedEnergy)) {
        onlyKnown(entry, pointer, {"kind", "points", "max"});
        r.points = points(entry, pointer);
        r.kind = RequirementKind::UnservedEnergy;
        const std::string where = pointerOf(pointer, "max");
        // The bound is an upper limit in kWh here, and for the wind share below a lower limit in
        // percent.
        r.bound = number(member(entry, pointer, "max"), where);
        if (r.bound < 0) fail(where, "предел не может быть меньше нуля");
        r.id = "unserved";
        r.caption = "Недоотпуск энергии за год не более " + numberText(r.bound) + " кВт·ч";
        add(r);
    } else if (kind == kindName(RequirementKind::WindShare)) {
        onlyKnown(entry, pointer, {"kind", "points", "min"});
        r.points = points(entry, pointer);
        r.kind = RequirementKind::WindShare;
        const std::string where = pointerOf(pointer, "min");
        r.bound = number(member(entry, pointer, "min"), where);
        if (r.bound < 0 || r.bound > 100) fail(where, "доля — от 0 до 100 %");
        r.id = "windShare";
        r.caption = "Доля ветра в энергии за год не менее " + numberText(r.bound) + " %";
        add(r);
    } else {
        fail(pointerOf(pointer, "kind"),
             "неизвестный вид требования \"" + kind +
                 "\" (есть lines, fuses, groupsFed, dieselCoversLoad, unservedEnergy, windShare)");
    }
}

Task taskOf(const json& root, const std::map<std::string, int>& lines) {
    // Gives 0 for a value whose line is not known, as when the task comes from readTaskDocument()
    // with an empty map.
    auto lineOf = [&](const std::string& pointer) {
        const auto it = lines.find(pointer);
        return it == lines.end() ? 0 : it->second;
    };
    if (!root.is_object()) fail("", "задание записывается объектом JSON { … }");
    const auto format = root.find("format");
    // Asked before anything else in the object, so some other JSON file is told it is not a task
    // instead of having its first strange field reported.
    if (format == root.end() || *format != kTaskFormat) {
        fail("", std::string("это не задание Зарянки (нет \"format\": \"") + kTaskFormat + "\")");
    }
    const json& version = member(root, "", "version");
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1) {
        fail("/version", "номер версии — целое число от 1");
    }
    // Comes before the check for unknown fields: a task of a later version may well have new ones,
    // and should be answered with its version.
    if (version.get<std::int64_t>() > kTaskVersion) {
        fail("/version", "задание записано для более новой версии программы");
    }
    onlyKnown(root, "",
              {"format", "version", "title", "text", "variants", "start", "given", "turbine",
               "diesel", "site", "requirements", "institution", "course", "aim", "questions"});
    Task task;
    task.title = text(member(root, "", "title"), "/title");
    if (task.title.empty()) fail("/title", "у задания нет названия");
    task.text = text(member(root, "", "text"), "/text");
    // These texts are optional, and one that is left out stays empty in the task; one that is
    // present must still be a string.
    for (const auto& [key, out] :
         {std::pair<const char*, std::string*>{"institution", &task.institution},
          {"course", &task.course},
          {"aim", &task.aim}}) {
        if (const auto v = root.find(key); v != root.end()) *out = text(*v, std::string("/") + key);
    }
    if (const auto q = root.find("questions"); q != root.end()) {
        if (!q->is_array()) fail("/questions", "контрольные вопросы записываются списком [ … ]");
        for (std::size_t i = 0; i < q->size(); ++i) {
            task.controlQuestions.push_back(text((*q)[i], "/questions/" + std::to_string(i)));
        }
    }
    if (const auto v = root.find("variants"); v != root.end()) {
        // Read as a 64-bit integer for the range test, so a number too large for int is refused
        // before the cast. Without the field the task's default count stands.
        if (!v->is_number_integer() || v->get<std::int64_t>() < 1 ||
            v->get<std::int64_t>() > 1000) {
            fail("/variants", "число вариантов — целое число от 1 до 1000");
        }
        task.variantCount = v->get<int>();
    }
    if (const auto s = root.find("start"); s != root.end()) {
        const std::string start = text(*s, "/start");
        if (start != "example" && start != "empty") {
            fail("/start", "начало — \"empty\" (пустой проект) или \"example\" (нагрузки примера)");
        }
        task.startFromExample = start == "example";
    }

    std::set<std::string> keys;
    // Problems in this list are reported at the element or at its own member, such as
    // "/given/2/field", so the message leads to the right line.
    if (const auto g = root.find("given"); g != root.end()) {
        if (!g->is_array()) fail("/given", "исходные данные записываются списком [ … ]");
        for (std::size_t i = 0; i < g->size(); ++i) {
            const std::string pointer = pointerOf("/given", i);
            const json& given = (*g)[i];
            if (!given.is_object()) fail(pointer, "ожидался объект {\"field\": …}");
            onlyKnown(given, pointer, {"field", "caption", "value", "list", "range", "step"});
            GivenItem item;
            item.line = lineOf(pointer);
            item.key = text(member(given, pointer, "field"), pointerOf(pointer, "field"));
            std::string caption;
            // Asks with no project whether the key exists, and takes the default caption on the
            // way.
            if (resolve(nullptr, item.key, &caption) == nullptr) {
                fail(pointerOf(pointer, "field"), "поля \"" + item.key + "\" в проекте нет");
            }
            // Two draws for one box would leave its value to whichever was applied last, so a key
            // may be given once.
            if (!keys.insert(item.key).second) {
                fail(pointerOf(pointer, "field"), "поле \"" + item.key + "\" задано дважды");
            }
            item.caption = caption;
            if (const auto c = given.find("caption"); c != given.end()) {
                item.caption = text(*c, pointerOf(pointer, "caption"));
            }
            // Works on a copy without the descriptive fields, so that drawValues() sees only the
            // rule and can refuse whatever does not belong to it.
            json draw = given;
            draw.erase("field");
            draw.erase("caption");
            if (draw.contains("value")) {
                // A size other than 1 means that value stands beside a list, a range or a step.
                if (draw.size() != 1) fail(pointer, "задайте либо value, либо list, либо range");
                item.values = {number(draw["value"], pointerOf(pointer, "value"))};
            } else if (draw.empty()) {
                fail(pointer, "нет значения: задайте value, list или range и step");
            } else {
                item.values = drawValues(draw, pointer);
            }
            // Runs after the draw is worked out, so each value a variant could get is tested when
            // the task is read, not when a variant is made.
            checkFits(item, pointer);
            task.given.push_back(std::move(item));
        }
    }
    // Real models run from 1 up to the one before the blank entry; solve() walks the catalogs over
    // the same range.
    const int turbineModels = wind_turbine_catalog::kBlankEntry - 1;
    const int dieselModels = diesel_set_catalog::kBlankEntry - 1;
    if (auto t =
            catalogChoice(root, "turbine", GivenKind::Turbine, turbineModels, "ВЭУ 1 и ВЭУ 2")) {
        t->line = lineOf("/turbine");
        task.given.push_back(*t);
    }
    if (auto d = catalogChoice(root, "diesel", GivenKind::Diesel, dieselModels, "ДЭГ")) {
        d->line = lineOf("/diesel");
        task.given.push_back(*d);
    }
    if (const auto s = root.find("site"); s != root.end()) {
        if (!s->is_object())
            fail("/site", "место записывается объектом {\"meanWindSpeed\": …, \"k\": …}");
        onlyKnown(*s, "/site", {"meanWindSpeed", "k"});
        // The speed and the shape are both required once "site" is present, and they are added
        // together after the fields and the catalog items.
        GivenItem speed{"site.meanWindSpeed", GivenKind::SiteMeanSpeed,
                        "Средняя скорость ветра на высоте башни, м/сек",
                        drawValues(member(*s, "/site", "meanWindSpeed"), "/site/meanWindSpeed"),
                        lineOf("/site/meanWindSpeed")};
        for (double v : speed.values) {
            if (v <= 0 || v > 30)
                fail("/site/meanWindSpeed", "средняя скорость — от 0 до 30 м/сек");
        }
        GivenItem shape{"site.k", GivenKind::SiteShape, "Параметр формы распределения Вейбулла k",
                        drawValues(member(*s, "/site", "k"), "/site/k"), lineOf("/site/k")};
        for (double v : shape.values) {
            if (v < kMinimumShape || v > kMaximumShape) {
                fail("/site/k",
                     "k — от " + numberText(kMinimumShape) + " до " + numberText(kMaximumShape));
            }
        }
        task.given.push_back(speed);
        task.given.push_back(shape);
    }

    const json& requirements = member(root, "", "requirements");
    if (!requirements.is_array() || requirements.empty()) {
        fail("/requirements", "требования записываются непустым списком [ … ]");
    }
    std::set<std::string> ids;
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const std::string pointer = pointerOf("/requirements", i);
        // Marks where this entry's requirements begin, so only the new ones are tested against the
        // ids seen so far. The later of two equal entries is the one reported.
        const std::size_t before = task.requirements.size();
        requirementsOf(requirements[i], pointer, lineOf(pointer), task);
        for (std::size_t k = before; k < task.requirements.size(); ++k) {
            if (!ids.insert(task.requirements[k].id).second) {
                fail(pointer, "требование «" + task.requirements[k].caption + "» уже есть выше");
            }
        }
    }
    // Testing the speed alone is enough, because the shape is never added without it.
    if (task.needsSite() && task.givenItem("site.meanWindSpeed") == nullptr) {
        fail("/requirements",
             "для требований к энергии за год нужно место: \"site\": {\"meanWindSpeed\": …, \"k\": "
             "…}");
    }
    // The text is written out again from the parsed JSON, so spacing and the order of fields in
    // the teacher's file do not change the fingerprint, while a changed value does.
    task.document = root.dump();
    task.fingerprint = fingerprint(task.document);
    return task;
}

std::string problemText(std::string_view fileName, int line, const std::string& what) {
    std::string out = "Задание «" + std::string(fileName) + "»";
    // Lines count from 1; 0 stands for an unknown line and is left out of the message.
    if (line > 0) out += ", строка " + std::to_string(line);
    return out + ": " + what;
}

// ------------------------------------------------------------------ where values are

class LineScanner {
public:
    // Keeps a view of the text, which must outlive the scanner. It checks no syntax and needs
    // valid JSON: readTask() runs it only after json::parse() has accepted the same bytes.
    explicit LineScanner(std::string_view text) : text_(text) {}
    std::map<std::string, int> run() {
        value("");
        return lines_;
    }

private:
    // The only place that counts lines. That is enough, since valid JSON has no raw line break
    // inside a string or a number.
    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\r' || text_[at_] == '\n')) {
            if (text_[at_] == '\n') ++line_;
            ++at_;
        }
    }
    // Expects to stand on the opening quote and ends past the closing one. The character after a
    // backslash is taken as it is, so an escaped quote does not end the string.
    std::string string() {
        std::string out;
        ++at_;  // the opening quote
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
            out += text_[at_++];
        }
        ++at_;
        return out;
    }
    // Records the line where a value begins, then walks into it. For {"given": [{"field": "x"}]}
    // the pointers are "", "/given", "/given/0" and "/given/0/field". The line is that of the
    // value, not of its name, when the two stand apart.
    void value(const std::string& pointer) {
        skipBlanks();
        if (at_ >= text_.size()) return;
        lines_.emplace(pointer, line_);
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            while (true) {
                skipBlanks();
                if (at_ >= text_.size() || text_[at_] == '}') break;
                // Commas are just stepped over, since the parser has already seen to it that they
                // are in place.
                if (text_[at_] == ',') {
                    ++at_;
                    continue;
                }
                const std::string key = string();
                skipBlanks();
                if (at_ < text_.size() && text_[at_] == ':') ++at_;
                value(pointer + "/" + key);
            }
            ++at_;
        } else if (c == '[') {
            ++at_;
            std::size_t index = 0;
            while (true) {
                skipBlanks();
                if (at_ >= text_.size() || text_[at_] == ']') break;
                if (text_[at_] == ',') {
                    ++at_;
                    continue;
                }
                value(pointer + "/" + std::to_string(index++));
            }
            ++at_;
        } else if (c == '"') {
            // A text value is read only to get past it, so that brackets and commas inside it are
            // not taken for structure.
            string();
        } else {
            // A number, true, false or null runs up to the next separator, which is left for the
            // caller's loop.
            while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '}' &&
                   text_[at_] != ']' && text_[at_] != ' ' && text_[at_] != '\n' &&
                   text_[at_] != '\r' && text_[at_] != '\t') {
                ++at_;
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::map<std::string, int> lines_;
};

int lineAtByte(std::string_view text, std::size_t byte) {
    int line = 1;
    for (std::size_t i = 0; i < text.size() && i + 1 < byte; ++i) {
        if (text[i] == '\n') ++line;
    }
    return line;
}

}  // namespace

// What solve() takes as a full score, and ends its search on.
double Task::maximumPoints() const {
    double sum = 0;
    for (const Requirement& r : requirements) sum += r.points;
    return sum;
}

// The pointer is into given, so it lasts only as long as that list is left unchanged. Null means
// the task does not set the value; solve() then searches all models of that catalog.
const GivenItem* Task::givenItem(std::string_view key) const {
    for (const GivenItem& g : given) {
        if (g.key == key) return &g;
    }
    return nullptr;
}

bool Task::needsSite() const {
    for (const Requirement& r : requirements) {
        if (r.kind == RequirementKind::UnservedEnergy || r.kind == RequirementKind::WindShare) {
            return true;
        }
    }
    return false;
}

TaskRead readTask(std::string_view bytes, std::string_view fileName) {
    // Refused by size before parsing, so a wrong file picked by mistake costs no work.
    if (bytes.size() > project_file::kMaxFileBytes) {
        return {std::nullopt,
                problemText(fileName, 0, "файл больше 1 МБ, а задание намного меньше")};
    }
    // A spreadsheet or an editor on Windows may put a byte order mark in front.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    json root;
    try {
        root = json::parse(bytes.begin(), bytes.end());
    } catch (const json::parse_error& e) {
        // A syntax error has a byte position, turned into a line here. The handler must stay ahead
        // of the general one below, which would catch it too and lose the position.
        return {std::nullopt,
                problemText(fileName, lineAtByte(bytes, e.byte),
                            "ошибка записи JSON (пропущена запятая, кавычка или скобка?)")};
    } catch (const json::exception&) {
        return {std::nullopt, problemText(fileName, 0, "в файле число вне допустимых пределов")};
    }
    // Scanned from the bytes without their mark and kept outside the try block, as both taskOf()
    // and the handler of Problem need the map.
    const std::map<std::string, int> lines = valueLines(bytes);
    try {
        return {taskOf(root, lines), {}};
    } catch (const Problem& p) {
        // Each pointer given to fail() should name a value that is in the file; one that is not
        // found gives a message without a line.
        const auto it = lines.find(p.pointer);
        return {std::nullopt, problemText(fileName, it == lines.end() ? 0 : it->second, p.text)};
    } catch (const json::exception&) {
        return {std::nullopt, problemText(fileName, 0, "файл не удалось прочитать как задание")};
    }
}

TaskRead readTaskDocument(const json& document) {
    try {
        return {taskOf(document, {}), {}};
    } catch (const Problem& p) {
        return {std::nullopt, p.text};
    } catch (const json::exception&) {
        return {std::nullopt, "задание не удалось прочитать"};
    }
}

// Null for an unknown key. For an equipment row this may lengthen the project's list of rows, so
// the project can change even when nothing is stored.
Entry* entryOf(Project& project, std::string_view key) {
    return resolve(&project, key, nullptr);
}
std::optional<Entry> entryIn(const Project& project, std::string_view key) {
    // Looking a key up never adds rows to a project it only reads: a missing row is empty.
    Project copy = project;
    const Entry* inCopy = resolve(&copy, key, nullptr);
    // Nothing returned means that the key is unknown, while a box that exists but was not filled
    // in comes back as an empty Entry.
    if (inCopy == nullptr) return std::nullopt;
    return *inCopy;
}

Project baseProject(const Task& task) {
    Project p;
    // An empty start is a default project; the example start below adds loads, line lengths and
    // cos φ, but no wires, fuses, turbines or diesel sets.
    if (!task.startFromExample) return p;
    // The example holds its values as typed text with a decimal comma. Empty text, or text that is
    // not a number, leaves the box empty instead of putting a zero in it.
    auto parsed = [](const char* text) -> Entry {
        const std::string t = text;
        if (t.empty()) return {};
        if (const auto v = parseReal(t, ',')) return *v;
        return {};
    };
    for (const example::ResidentialText& r : example::residentialTexts()) {
        // Each kind of residential entry needs its case in the switch, because the pointer is
        // written through right after it.
        Entry* e = nullptr;
        switch (r.entry) {
            case example::ResidentialEntry::HouseConst:
                e = &p.residential.houseConst;
                break;
            case example::ResidentialEntry::HouseCount:
                e = &p.residential.houseCount;
                break;
            case example::ResidentialEntry::AdminBuilding:
                e = &p.residential.adminBuilding;
                break;
            case example::ResidentialEntry::HouseVar:
                e = &p.residential.houseVar;
                break;
            case example::ResidentialEntry::StreetLighting:
                e = &p.residential.streetLighting;
                break;
        }
        *e = parsed(r.text);
    }
    std::size_t i = 0;
    for (const example::EquipmentTexts& list : example::equipmentTexts()) {
        // The example's lists are matched to the windows by position alone, so both must keep the
        // same order.
        auto& rows = p.equipment[i];
        // Rows are made up to the window's full number first; the ones the example does not fill
        // stay empty. The example may not have more rows than that.
        rows.constRows.resize(project_file::constRowCount(i));
        rows.varRows.resize(project_file::varRowCount(i));
        for (std::size_t r = 0; r < list.constRows.size(); ++r) {
            rows.constRows[r] = {parsed(list.constRows[r].ratedPower),
                                 parsed(list.constRows[r].count)};
        }
        for (std::size_t r = 0; r < list.varRows.size(); ++r) {
            rows.varRows[r] = {parsed(list.varRows[r].ratedPower), parsed(list.varRows[r].count)};
        }
        ++i;
    }
    i = 0;
    for (const example::FarmTexts& f : example::farmTexts()) {
        p.farms[i++] = {parsed(f.constLoad), parsed(f.varLoad)};
    }
    for (const example::CircuitRow& row : example::circuits()) {
        // Lines count from 1 in the table and from 0 in the project, and the row's kind picks one
        // of the line's two circuits.
        auto& line = p.lines[static_cast<std::size_t>(row.line - 1)];
        auto& c = row.kind == CircuitKind::Const ? line.constCircuit : line.varCircuit;
        c.length = parsed(row.lengthText);
        c.cosPhi = parsed(row.cosPhiText);
    }
    return p;
}

std::string numberText(double value) {
    return formatGeneral(value, ',');
}

// FNV-1a over 64 bits: each byte is mixed in by xor, then the product wraps around, which is well
// defined for unsigned numbers. Bytes are read as unsigned char so that Cyrillic text gives the
// same result whether char is signed or not.
std::string fingerprint(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ULL;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // Sixteen hexadecimal digits and the closing zero. Padding with zeros keeps every fingerprint
    // the same length.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

std::map<std::string, int> valueLines(std::string_view text) {
    return LineScanner(text).run();
}

}  // namespace zaryanka::lab
