// What the schematic's title says: the program's name alone until the design belongs to a
// file, then the file's name before it, marked while the design differs from the file.
#pragma once

#include <string>
#include <string_view>

namespace zaryanka::document_title {

inline constexpr const char* kProgramName = "Зарянка";

struct Document {
    std::string path;       // the file last opened or saved; empty while there is none
    bool modified = false;  // the design differs from that file
    // A lab variant's student and number, "Иванов И.И., вариант 7"; empty without a task.
    std::string assignment;
};

// "Зарянка"; "урок 1 — Зарянка"; "*урок 1 — Зарянка" while the design differs from the file;
// a lab variant's student and number after them: "урок 1 — Зарянка — Иванов И.И., вариант 7".
std::string compose(const Document& document);

// A file's name without its folder and without the project files' extension: "урок 1".
std::string documentName(std::string_view path);

}  // namespace zaryanka::document_title
