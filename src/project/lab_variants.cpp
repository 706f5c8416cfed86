/*
 * Turns a lab task and a class list into one project per student and a key for the teacher, and
 * later tells which given values a student's project has changed. runVariantsCommand drives the
 * first path: it reads both inputs, maps each student number to a variant, draws and solves each
 * variant once, and writes only after all output is formed in memory. The second path starts from
 * the assignment block inside a project: readAssignment rebuilds the task, student and variant,
 * and changedGiven compares them with the project's present values. Both paths rest on the draw
 * being repeatable, so a variant depends on the task's fingerprint and its number and not on who
 * else is in the list.
 */
#include "project/lab_variants.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

#include "common/number_text.h"
#include "plant/generation/diesel_catalog.h"
#include "plant/generation/turbine_catalog.h"
#include "project/lab_grading.h"
#include "project/lab_solver.h"

namespace zaryanka::lab {

namespace {

using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;
using project_file::Entry;
using project_file::Project;

// Windows-1251 from 0x80 to 0xBF; from 0xC0 on the code page runs through А … я in order.
constexpr char16_t kWindows1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// Writes one code point as one, two or three bytes. There is no four-byte form, so a caller must
// stay at or below 0xFFFF, as the Windows-1251 table does. For example 0x0410 becomes 0xD0 0x90:
// the upper bits 0x10 go into the lead byte and the lower six, also 0x10, into the second.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Takes off blanks and tabs only; other white space, such as a no-break space, stays in the field.
std::string trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return std::string(text);
}

// One line of the register: its fields, quotes taken off as spreadsheets put them on. A quoted
// field may hold the separator; a doubled quote inside it is one quote.
std::optional<std::vector<std::string>> fieldsOf(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false, wasQuoted = false;
    // Walks the line with two flags: quoted says the walk is inside quotes, wasQuoted that the
    // present field had them. The line "a;b";c gives a;b and c, since the first semicolon is met
    // while quoted is set.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                // Steps over the second quote of the pair, which would otherwise be taken for the
                // closing one.
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && trimmed(field).empty()) {
            // A quote opens a quoted field only where nothing but blanks stand before it, and
            // those blanks are dropped. A quote in the middle of a plain field is kept as an
            // ordinary character.
            quoted = wasQuoted = true;
            field.clear();
        } else if (c == separator) {
            // Blanks inside quotes were put there on purpose and are kept; an unquoted field loses
            // those at its ends.
            fields.push_back(wasQuoted ? field : trimmed(field));
            field.clear();
            wasQuoted = false;
        } else {
            field += c;
        }
    }
    // The caller has already cut the text into lines, so a quoted field cannot run on into the
    // next one: a quote still open here is an error.
    if (quoted) return std::nullopt;
    // The last field has no separator after it and is added here. Even an empty line therefore
    // gives one field, which lets readStudents take the first field without checking the count.
    fields.push_back(wasQuoted ? field : trimmed(field));
    return fields;
}

// Accepts one to four digits and nothing else, so the result lies between 0 and 9999 and cannot
// overflow. "007" gives 7, while "-1", "+5" and "5.0" give no number. Zero passes here and is
// refused by readStudents.
std::optional<int> wholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The SplitMix64 generator. The state is advanced through the reference, so repeated calls give
// successive numbers, and the unsigned arithmetic wraps by definition on every platform. Changing
// a constant or a shift would change the variants drawn from tasks already handed out.
std::uint64_t splitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A catalog entry as its list shows it, blanks trimmed; "не выбран" for none.
template <class Catalog>
std::string modelText(const Catalog& catalog, int index) {
    // Covers a negative index as well as one past the end; the sign is tested first because the
    // cast would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= catalog.size()) return "не выбран";
    std::string text = catalog[static_cast<std::size_t>(index)].itemText;
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::string out;
    // Runs of blanks that pad a list into columns shrink to one: a blank is dropped when the last
    // character copied is already a blank.
    for (char c : text) {
        if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    }
    return out;
}

std::string listProblem(std::string_view fileName, int line, const std::string& what) {
    std::string out = "Список «" + std::string(fileName) + "»";
    if (line > 0) out += ", строка " + std::to_string(line);
    return out + ": " + what;
}

std::string baseName(const std::string& path) {
    // With no slash in the path find_last_of gives npos, and npos + 1 wraps to 0, so the whole
    // path is returned.
    return path.substr(path.find_last_of('/') + 1);
}

// Every value of a variant, as the key lists it.
ordered_json givenJson(const Task& task, const Variant& variant) {
    ordered_json given = ordered_json::array();
    for (const GivenValue& g : variant.given) {
        // A key the task does not know is listed under the key itself in place of a caption.
        const GivenItem* item = task.givenItem(g.key);
        given.push_back({{"field", g.key},
                         {"caption", item != nullptr ? item->caption : g.key},
                         {"value", g.value}});
    }
    return given;
}

}  // namespace

// Takes the number of continuation bytes from the lead byte and checks that each of them has the
// form 10xxxxxx. Empty input counts as UTF-8.
bool isUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        int more = 0;
        if (c < 0x80) {
            more = 0;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            // Lead bytes 0xC0 and 0xC1 could only spell ASCII characters in two bytes, which UTF-8
            // forbids, so the range starts at 0xC2.
            more = 1;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            more = 3;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before its missing bytes are
        // looked at. With 5 bytes and a two-byte lead at index 4, 4 + 1 >= 5 gives false; for
        // ASCII more is 0 and the test cannot hold.
        if (i + static_cast<std::size_t>(more) >= bytes.size()) return false;
        for (int k = 1; k <= more; ++k) {
            if ((static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]) & 0xC0) !=
                0x80) {
                return false;
            }
        }
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// Cannot fail: each byte gives one character, and 0x98, which the code page leaves undefined,
// becomes U+FFFD through the table.
std::string fromWindows1251(std::string_view bytes) {
    std::string out;
    // Two bytes fit a Cyrillic letter. Signs such as № need three, and then the string simply
    // grows.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else if (c >= 0xC0) {
            // Byte 0xC0 gives U+0410 (А) and 0xFF gives 0x0410 + 0x3F = U+044F (я).
            appendUtf8(out, 0x0410 + (c - 0xC0));
        } else {
            appendUtf8(out, kWindows1251High[c - 0x80]);
        }
    }
    return out;
}

// Works in stages: decode the bytes, cut them into numbered lines, settle the separator, then
// check each line. The first problem ends the reading, so the result holds either the complete
// list or a problem and no partial list.
StudentsRead readStudents(std::string_view bytes, std::string_view fileName) {
    // readWholeFile returns up to one byte more than its limit, so a file that is too long arrives
    // here one byte over and is refused instead of being read as a shortened list.
    if (bytes.size() > project_file::kMaxFileBytes) {
        return {std::nullopt, listProblem(fileName, 0, "файл больше 1 МБ: это не список группы")};
    }
    std::string text;
    // The byte order mark is a promise of UTF-8, so bad bytes after it are an error and
    // Windows-1251 is not tried. The mark itself is cut off, or it would become part of the first
    // field.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        text = std::string(bytes.substr(3));
        if (!isUtf8(text)) {
            return {std::nullopt,
                    listProblem(fileName, 0, "файл помечен как UTF-8, но им не является")};
        }
    } else {
        // Without the mark the encoding is inferred: what passes as UTF-8 is taken as such, the
        // rest as Windows-1251. Plain ASCII reads the same either way.
        text = isUtf8(bytes) ? std::string(bytes) : fromWindows1251(bytes);
    }
    std::vector<std::pair<int, std::string>> lines;
    {
        std::string current;
        int number = 1;
        // A carriage return, a line feed and the pair of them each end one line. Blank lines are
        // stored too, so the numbers in messages match the file.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r' || text[i] == '\n') {
                lines.emplace_back(number++, current);
                current.clear();
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                current += text[i];
            }
        }
        // The last line may lack a line break. After a final break current is empty and no extra
        // line is added.
        if (!current.empty()) lines.emplace_back(number, current);
    }
    // The separator of the first line that has one: spreadsheets under a Russian locale write
    // semicolons, since the comma is their decimal separator.
    char separator = ',';
    // Within a line the semicolon wins over the comma, so a line such as "1;Name, A." settles on
    // the semicolon. A line with only commas ends the search, and a list with neither keeps the
    // comma.
    for (const auto& [n, line] : lines) {
        if (line.find(';') != std::string::npos) {
            separator = ';';
            break;
        }
        if (line.find(',') != std::string::npos) break;
    }
    std::vector<Student> students;
    std::set<int> numbers;
    bool first = true;
    for (const auto& [n, line] : lines) {
        if (trimmed(line).empty()) continue;
        const auto fields = fieldsOf(line, separator);
        if (!fields) return {std::nullopt, listProblem(fileName, n, "кавычка не закрыта")};
        bool allEmpty = true;
        for (const std::string& f : *fields) allEmpty = allEmpty && f.empty();
        // Spreadsheets export empty rows as bare separators, such as ";;". They are skipped before
        // the heading test and so do not use up the one line that may be a heading.
        if (allEmpty) continue;
        const auto number = wholeNumber((*fields)[0]);
        if (first && !number) {  // the heading
            first = false;
            continue;
        }
        first = false;
        // A number from 1 up is required here because variantNumber counts from 1. A first line
        // starting with 0 is not a heading, since 0 is a number, and it ends here too.
        if (!number || *number < 1) {
            return {std::nullopt,
                    listProblem(fileName, n,
                                "в первом поле должен быть номер по списку (целое число от 1 до "
                                "9999), а записано «" +
                                    (*fields)[0] + "»")};
        }
        if (fields->size() < 2 || (*fields)[1].empty()) {
            return {std::nullopt,
                    listProblem(fileName, n, "нет фамилии и инициалов во втором поле")};
        }
        // Fields from the fourth on may be present as long as they are empty, as they are when a
        // wider sheet is exported with trailing separators.
        for (std::size_t i = 3; i < fields->size(); ++i) {
            if (!(*fields)[i].empty()) {
                return {std::nullopt,
                        listProblem(fileName, n,
                                    "лишнее поле «" + (*fields)[i] +
                                        "»: нужны номер, фамилия с инициалами и группа")};
            }
        }
        // insert reports whether the number was new. Numbers are compared by value, so "07" and
        // "7" are the same. The number opens the student's file name, which keeps the files of two
        // namesakes apart.
        if (!numbers.insert(*number).second) {
            return {std::nullopt,
                    listProblem(fileName, n, "номер " + std::to_string(*number) + " уже был выше")};
        }
        students.push_back({*number, (*fields)[1], fields->size() > 2 ? (*fields)[2] : "", n});
    }
    if (students.empty())
        return {std::nullopt, listProblem(fileName, 0, "в списке нет ни одного ученика")};
    return {std::move(students), {}};
}

// Deals the variants out in turn. With 10 variants, student 10 gets (10 - 1) % 10 + 1 = 10 and
// student 11 gets 1. Without a positive count each student has a variant of their own. The student
// number must be at least 1.
int variantNumber(const Task& task, int studentNumber) {
    if (task.variantCount <= 0) return studentNumber;
    return (studentNumber - 1) % task.variantCount + 1;
}

namespace {

// One draw of a variant's data. The seed is the task's content, the variant's number and the
// attempt, and nothing else: the same task gives the same variants on every machine and run.
Variant drawOnce(const Task& task, int number, int attempt) {
    Variant v;
    v.number = number;
    // The fingerprint must be hexadecimal and fit 64 bits, or stoull throws. Multiplying by large
    // odd constants spreads small numbers over all the bits, so neighbouring variants start from
    // distant states. Attempt 0 adds nothing to the seed.
    std::uint64_t state = std::stoull(task.fingerprint, nullptr, 16) ^
                          (static_cast<std::uint64_t>(number) * 0xD6E8FEB86659FD93ULL) ^
                          (static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15ULL);
    // Each item uses one number of the sequence, in the task's order. Skipping an item or drawing
    // twice for one would shift the values of all the items after it.
    for (const GivenItem& item : task.given) {
        const std::uint64_t draw = splitMix(state);
        // Needs at least one value in the item, since the remainder is taken by their count. A
        // draw of 17 over 5 values picks index 2.
        v.given.push_back({item.key, item.values[draw % item.values.size()]});
    }
    return v;
}

// What of a variant goes into the design: two variants alike in these get the same reference
// design, and two honest students of them could hand in the same file.
std::vector<double> designData(const Task& task, const Variant& v) {
    std::vector<double> data;
    // Pairs values and items by position, so the variant must hold its values in the task's order
    // and without gaps, as drawOnce builds them.
    for (std::size_t i = 0; i < v.given.size(); ++i) {
        const GivenKind kind = task.given[i].kind;
        if (kind != GivenKind::SiteMeanSpeed && kind != GivenKind::SiteShape) {
            data.push_back(v.given[i].value);
        }
    }
    return data;
}

// Beyond this many variants the draws are not kept apart (each would look at all before it).
constexpr int kDistinctVariants = 1000;
// Counts the first draw too: attempts run from 0 to 31.
constexpr int kAttempts = 32;

}  // namespace

Variant drawVariant(const Task& task, int number) {
    // Numbers outside 1 to 1000 take their first draw as it is, without being compared with
    // others.
    if (number > kDistinctVariants || number < 1) return drawOnce(task, number, 0);
    // Each variant is drawn again while its design data equal an earlier variant's, as long as
    // the ranges leave others: a variant is still a function of the task and its number alone.
    std::set<std::vector<double>> earlier;
    Variant v;
    // Replays all the variants from 1 up, because which attempt a variant settles on depends on
    // those before it. Variant 7 thus comes out the same whether or not the others were ever asked
    // for.
    for (int n = 1; n <= number; ++n) {
        v = drawOnce(task, n, 0);
        for (int attempt = 1; attempt < kAttempts && earlier.count(designData(task, v));
             ++attempt) {
            v = drawOnce(task, n, attempt);
        }
        // All 32 attempts met data already used, so the first draw stands and a repeat is
        // accepted. If the design items allow only three combinations, variant 4 is bound to end
        // here.
        if (earlier.count(designData(task, v))) v = drawOnce(task, n, 0);
        earlier.insert(designData(task, v));
    }
    return v;
}

// The fallback is returned when the variant has no value under this key, so a caller cannot tell
// it from a stored value that is equal to it.
double Assignment::given(std::string_view key, double otherwise) const {
    for (const GivenValue& g : variant.given) {
        if (g.key == key) return g.value;
    }
    return otherwise;
}

std::string assignmentText(const Task& task, const Student& student, const Variant& variant) {
    json block;
    // The task goes in as a JSON object, not as a quoted string, and readAssignment hands that
    // same object to readTaskDocument. parse throws if the document is not JSON.
    block["task"] = json::parse(task.document);
    block["student"] = {
        {"number", student.number}, {"name", student.name}, {"group", student.group}};
    block["variant"] = variant.number;
    json given = json::object();
    for (const GivenValue& g : variant.given) given[g.key] = g.value;
    block["given"] = given;
    return block.dump();
}

// The result holds either the assignment or a problem. A missing key or a value of the wrong type
// throws from at() or get() and ends in the one catch below.
AssignmentRead readAssignment(const std::string& text) {
    AssignmentRead out;
    try {
        const json block = json::parse(text);
        const TaskRead task = readTaskDocument(block.at("task"));
        if (!task.task) {
            out.problem = "задание в проекте не читается: " + task.problem;
            return out;
        }
        Assignment a;
        a.task = *task.task;
        const json& s = block.at("student");
        a.student.number = s.at("number").get<int>();
        a.student.name = s.at("name").get<std::string>();
        a.student.group = s.at("group").get<std::string>();
        a.variant.number = block.at("variant").get<int>();
        const json& given = block.at("given");
        // The JSON object does not keep the task's order, so the values are collected by walking
        // the task's items. This restores the order a Variant promises; keys the task does not
        // know are ignored.
        for (const GivenItem& item : a.task.given) {
            const auto it = given.find(item.key);
            if (it == given.end() || !it->is_number()) {
                out.problem = "в задании проекта нет значения «" + item.caption + "»";
                return out;
            }
            a.variant.given.push_back({item.key, it->get<double>()});
        }
        // Set only once everything has been read, so a failure halfway leaves no partly filled
        // assignment behind.
        out.assignment = std::move(a);
    } catch (const json::exception&) {
        out.problem = "блок задания в проекте повреждён";
    }
    return out;
}

void applyGiven(const Task& task, const Variant& variant, Project& p) {
    for (const GivenValue& g : variant.given) {
        const GivenItem* item = task.givenItem(g.key);
        if (item == nullptr) continue;
        switch (item->kind) {
            // The key of an entry item must name a field that entryOf finds, because the result is
            // written through directly.
            case GivenKind::Entry:
                *entryOf(p, g.key) = g.value;
                break;
            case GivenKind::Turbine:
                // One given value fixes the model of all the turbines. Their fields are cleared so
                // that figures entered for another model do not stay with the new one.
                for (auto& t : p.turbines) {
                    t.model = static_cast<int>(g.value);
                    t.fields.clear();
                    t.chosen = true;
                }
                break;
            case GivenKind::Diesel:
                p.diesel.model = static_cast<int>(g.value);
                p.diesel.power = {};
                p.diesel.chosen = true;
                break;
            // Site values are not written into the project's fields; they travel in the assignment
            // block alone.
            case GivenKind::SiteMeanSpeed:
            case GivenKind::SiteShape:
                break;
        }
    }
}

// The given data go over the base, so a value the base already holds is replaced. The block
// records the same variant, which changedGiven later compares with the project.
Project variantProject(const Task& task, const Student& student, const Variant& variant) {
    Project p = baseProject(task);
    applyGiven(task, variant, p);
    p.assignment = assignmentText(task, student, variant);
    return p;
}

std::vector<ChangedValue> changedGiven(const Assignment& a, const Project& p) {
    std::vector<ChangedValue> changed;
    auto entryText = [](const Entry* e) -> std::string {
        if (e == nullptr) return "пусто";
        if (const double* v = std::get_if<double>(e)) return numberText(*v);
        if (const std::string* t = std::get_if<std::string>(e)) return *t;
        return "пусто";
    };
    for (const GivenValue& g : a.variant.given) {
        const GivenItem* item = a.task.givenItem(g.key);
        if (item == nullptr) continue;
        switch (item->kind) {
            case GivenKind::Entry: {
                const std::optional<Entry> e = entryIn(p, g.key);
                const double* v = e ? std::get_if<double>(&*e) : nullptr;
                // The comparison is exact. A field that is absent, empty or holds text has no
                // number to compare and counts as changed.
                if (v == nullptr || *v != g.value) {
                    changed.push_back(
                        {item->caption, numberText(g.value), entryText(e ? &*e : nullptr)});
                }
                break;
            }
            case GivenKind::Turbine:
                for (const auto& t : p.turbines) {
                    if (t.model != static_cast<int>(g.value)) {
                        changed.push_back(
                            {item->caption,
                             modelText(windTurbineCatalog(), static_cast<int>(g.value)),
                             modelText(windTurbineCatalog(), t.model)});
                        // Leaves the loop over the turbines at the first one that differs: one
                        // given value yields at most one change, even if both models were altered.
                        break;
                    }
                }
                break;
            case GivenKind::Diesel:
                if (p.diesel.model != static_cast<int>(g.value)) {
                    changed.push_back({item->caption,
                                       modelText(dieselSetCatalog(), static_cast<int>(g.value)),
                                       modelText(dieselSetCatalog(), p.diesel.model)});
                }
                break;
            case GivenKind::SiteMeanSpeed:
            case GivenKind::SiteShape:
                break;
        }
    }
    return changed;
}

std::string studentFileName(const Student& student) {
    char number[16];
    // Pads to two digits so that a folder listing sorts by number: 7 gives 07, while 123 keeps its
    // three digits.
    std::snprintf(number, sizeof number, "%02d", student.number);
    std::string name;
    for (char c : student.name) {
        const auto u = static_cast<unsigned char>(c);
        // Testing byte by byte works on UTF-8, since the bytes of a non-ASCII character are all
        // 0x80 or above and match none of these signs.
        const bool forbidden = u < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' ||
                               c == '?' || c == '"' || c == '<' || c == '>' || c == '|';
        name += forbidden ? '_' : c;
    }
    // No leading dots (a hidden file, "..") and no trailing dots or blanks (which Windows
    // drops), and a name a file system takes whole: cut on a character's boundary.
    while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(name.begin());
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    if (name.size() > 120) {
        // name[cut] is the first byte to be dropped. While it is a continuation byte the cut moves
        // back to the lead byte, so a two-byte letter at 119 and 120 is dropped whole and 119
        // bytes remain.
        std::size_t cut = 120;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
        name.resize(cut);
    }
    // Student 7 named "Иванов И." gets "07 Иванов И" and the extension, the last dot having been
    // trimmed. A name with nothing left gives the number alone.
    return std::string(number) + (name.empty() ? "" : " " + name) + project_file::kExtension;
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit,
                                         std::string& reason) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        reason = "файла нет";
        return std::nullopt;
    }
    // Checked before opening, because opening a named pipe could wait forever for a writer. stat
    // follows links, so a link to a regular file is accepted.
    if (!S_ISREG(info.st_mode)) {
        reason = "это не обычный файл";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reason = "файл не открывается";
        return std::nullopt;
    }
    std::string bytes;
    // Asks for one byte past the limit. A result of limit + 1 bytes tells the caller that the file
    // is too long without reading the rest of it.
    bytes.resize(limit + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& reason) {
    // The temporary file lies in the target's own folder so that the rename stays within one file
    // system. Until the rename the old target is untouched.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out errors of buffered data, such as a full disk, before the state is
        // tested. A failed opening is caught by the same test. The block then closes the stream
        // ahead of the rename.
        out.flush();
        if (!out) {
            reason = "не удалось записать файл";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // The message must be taken before the cleanup, which reuses error and overwrites it.
        reason = "не удалось записать файл: " + error.message();
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

int runVariantsCommand(int argc, char* argv[], std::ostream& out, std::ostream& err) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        // The option itself may stand anywhere among the arguments; the other three are told apart
        // by their order.
        if (std::string(argv[i]) != "--variants") args.emplace_back(argv[i]);
    }
    if (args.size() != 3) {
        err << "zaryanka: укажите задание, список группы и папку: zaryanka --variants "
               "ЗАДАНИЕ.zaryanka-task СПИСОК.csv ПАПКА\n";
        return 2;
    }
    const std::string& taskPath = args[0];
    const std::string& listPath = args[1];
    const std::filesystem::path folder(args[2]);
    std::string reason;
    const auto taskBytes = readWholeFile(taskPath, project_file::kMaxFileBytes, reason);
    if (!taskBytes) {
        err << "Задание «" << baseName(taskPath) << "»: " << reason << "\n";
        return 2;
    }
    const TaskRead task = readTask(*taskBytes, baseName(taskPath));
    if (!task.task) {
        err << task.problem << "\n";
        return 2;
    }
    const auto listBytes = readWholeFile(listPath, project_file::kMaxFileBytes, reason);
    if (!listBytes) {
        err << "Список «" << baseName(listPath) << "»: " << reason << "\n";
        return 2;
    }
    const StudentsRead students = readStudents(*listBytes, baseName(listPath));
    if (!students.students) {
        err << students.problem << "\n";
        return 2;
    }
    std::error_code error;
    // A missing folder is fine and is created later; only something else under that name is
    // refused, before any solving is done.
    if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
        err << "zaryanka: «" << folder.string() << "» — не папка\n";
        return 2;
    }

    // Everything is formed before the first byte is written.
    std::map<int, Variant> variants;
    std::map<int, Solution> solutions;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    ordered_json studentList = ordered_json::array();
    for (const Student& s : *students.students) {
        const int number = variantNumber(*task.task, s.number);
        // Students who share a variant share its one draw and one solution. Both maps are filled
        // together, so a number found in variants is in solutions too.
        if (!variants.count(number)) {
            variants[number] = drawVariant(*task.task, number);
            solutions[number] = solve(*task.task, variants[number]);
        }
        const std::string name = studentFileName(s);
        files.emplace_back(name,
                           project_file::write(variantProject(*task.task, s, variants[number])));
        studentList.push_back({{"number", s.number},
                               {"name", s.name},
                               {"group", s.group},
                               {"variant", number},
                               {"file", name}});
    }
    ordered_json key;
    key["format"] = "zaryanka-task-key";
    key["version"] = 1;
    key["task"] = task.task->title;
    key["taskFingerprint"] = task.task->fingerprint;
    key["maximumPoints"] = task.task->maximumPoints();
    key["students"] = studentList;
    int status = 0;
    ordered_json variantList = ordered_json::array();
    // The map is ordered by number, so the key lists the variants in ascending order whatever the
    // order of the class list.
    for (const auto& [number, variant] : variants) {
        const Solution& solution = solutions[number];
        ordered_json v;
        v["variant"] = number;
        v["given"] = givenJson(*task.task, variant);
        if (solution.project) {
            v["reference"] = {
                {"summary", solution.summary},
                {"project", ordered_json::parse(project_file::write(*solution.project))}};
        } else {
            // A variant without a reference design does not stop the run: the student files are
            // still written, the key carries the reasons, and the exit status becomes 1.
            v["reference"] = nullptr;
            v["problems"] = solution.problems;
            status = 1;
            for (const std::string& p : solution.problems) {
                err << "Вариант " << number << ": " << p << "\n";
            }
        }
        variantList.push_back(std::move(v));
    }
    key["variants"] = variantList;

    std::filesystem::create_directories(folder, error);
    if (error) {
        err << "zaryanka: папку «" << folder.string() << "» не удалось создать: " << error.message()
            << "\n";
        return 2;
    }
    // The key goes last in the list, so this run writes it only after each student file has gone
    // through.
    files.emplace_back(kKeyFileName, key.dump(2) + "\n");
    for (const auto& [name, bytes] : files) {
        if (!writeWholeFile((folder / name).string(), bytes, reason)) {
            err << "zaryanka: «" << name << "»: " << reason << "\n";
            return 2;
        }
    }
    // Printed after the writing, so the listing appears only when all files and the key are in
    // place.
    for (const auto& s : studentList) {
        out << s["file"].get<std::string>() << ": вариант " << s["variant"].get<int>() << "\n";
    }
    out << kKeyFileName << ": ключ преподавателя, вариантов " << variants.size() << "\n";
    return status;
}

std::string assignmentTitle(const Assignment& assignment) {
    return assignment.student.name + ", вариант " + std::to_string(assignment.variant.number);
}

}  // namespace zaryanka::lab
