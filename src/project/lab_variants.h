// The variants of a lab task: the class register a teacher exports from a spreadsheet, the
// variant each student gets (a pure function of the task and the student's number), the block a
// student's project carries, and `zaryanka --variants TASK STUDENTS.csv OUTDIR`.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/lab_task.h"
#include "project/project_file.h"

namespace zaryanka::lab {

struct Student {
    int number = 0;     // in the class register
    std::string name;   // surname and initials
    std::string group;  // may be empty
    int line = 0;       // in the list file
};

struct StudentsRead {
    std::optional<std::vector<Student>> students;
    std::string problem;  // "Список «имя», строка 4: …"
};
// A register in UTF-8 (with or without its byte order mark) or in the Windows Cyrillic code
// page, its fields separated by semicolons or commas, quoted as spreadsheets quote them; a
// first line that does not start with a number is a heading.
StudentsRead readStudents(std::string_view bytes, std::string_view fileName);

// Windows-1251 bytes as UTF-8.
std::string fromWindows1251(std::string_view bytes);
bool isUtf8(std::string_view bytes);

struct GivenValue {
    std::string key;
    double value = 0;
    bool operator==(const GivenValue&) const = default;
};
struct Variant {
    int number = 0;
    std::vector<GivenValue> given;  // in the task's order
    bool operator==(const Variant&) const = default;
};

int variantNumber(const Task& task, int studentNumber);
Variant drawVariant(const Task& task, int variantNumber);

// What a student's project carries about its task.
struct Assignment {
    Task task;
    Student student;
    Variant variant;
    double given(std::string_view key, double otherwise) const;
};
std::string assignmentText(const Task& task, const Student& student, const Variant& variant);
// "Иванов Иван, вариант 7": what the schematic's title says of a student's task.
std::string assignmentTitle(const Assignment& assignment);
struct AssignmentRead {
    std::optional<Assignment> assignment;
    std::string problem;
};
AssignmentRead readAssignment(const std::string& text);

// The project a student starts from: the base, the given data and the block.
project_file::Project variantProject(const Task& task, const Student& student,
                                     const Variant& variant);
// Puts the given data into a project (the entries, and the catalog models the task fixes).
void applyGiven(const Task& task, const Variant& variant, project_file::Project& project);

// The given values the project no longer holds, by their captions.
struct ChangedValue {
    std::string caption;
    std::string given, now;  // as numbers are shown
};
std::vector<ChangedValue> changedGiven(const Assignment& assignment,
                                       const project_file::Project& project);

// The file a student's project is written to: the number and the name, with nothing a path
// could take for a folder or a device.
std::string studentFileName(const Student& student);

// Reads a file whole: no more than limit bytes, regular files only; the reason when it fails.
std::optional<std::string> readWholeFile(const std::string& path, std::size_t limit,
                                         std::string& reason);
// Writes beside the target and renames; false with the reason when it fails.
bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& reason);

// zaryanka --variants TASK STUDENTS.csv OUTDIR. Exit status 0 when every file and the key were
// written and every variant has a reference design, 1 when some variant has none (the key and
// err say which requirement and why), 2 when nothing was written (a bad task, list or folder).
int runVariantsCommand(int argc, char* argv[], std::ostream& out, std::ostream& err);

inline constexpr const char* kKeyFileName = "ключ.json";

}  // namespace zaryanka::lab
