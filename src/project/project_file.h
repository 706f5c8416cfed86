// A saved project: what the student entered and chose in every window, never what the program
// computes from it. Opening types the entries back through each window's own handling, so every
// figure, mark and colour is derived again by the same rules as typing.
//
// The file is JSON (UTF-8), keyed by what things are ("turbines", "lines", "fuses", the
// consumers by name). A typed number is kept as a JSON number, so a project saved under a
// decimal comma opens under a decimal point and the other way round; an empty box is null.
// Reading checks the whole file, every key and every value by the rules its window applies,
// before anything of the open project changes. Files of version 1 (keyed by the windows' and
// controls' names) still open and are saved as the current version.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/safe_file.h"
#include "plant/design_inputs.h"

namespace zaryanka {
struct ProjectState;
}

namespace zaryanka::project_file {

inline constexpr const char* kFormat = "zaryanka-project";
inline constexpr int kVersion = 2;
inline constexpr int kOldestVersion = 1;
inline constexpr const char* kExtension = ".zaryanka";
// A real project takes a few kilobytes; anything this large is not one and is refused before
// it is parsed.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;
inline constexpr const char* kTooLarge = "файл больше 1 МБ, а проект занимает несколько килобайт";

// The design's parts, by the names the format has always used for them.
using design::applySwitching;
using design::CellSwitching;
using design::CircuitChoice;
using design::constRowCount;
using design::DieselChoice;
using design::Entry;
using design::entryText;
using design::EquipmentEntries;
using design::FarmEntries;
using design::FuseChoice;
using design::InputSwitching;
using design::kCellCount;
using design::kFuseWindowCount;
using design::kFuseWindows;
using design::kInputCellCount;
using design::kInputConsumers;
using design::kTurbineFields;
using design::LineChoice;
using design::ResidentialEntries;
using design::RowEntries;
using design::Switching;
using design::switchingOf;
using design::TurbineChoice;
using design::TurbineField;
using design::TurbineFieldRule;
using design::varRowCount;
using Project = design::Inputs;

// The main slider's maximum (tenths of m/s) once the project's turbines are chosen as opening
// chooses them: from the catalog model, or the maximum working wind speed typed by hand.
int sliderMaximum(const Project& project);

// The current version's text. A slider position beyond the project's range is written at the
// range's end, where opening puts it.
std::string write(const Project& project);

struct ReadResult {
    std::optional<Project> project;
    std::string problem;  // what is wrong and where, when project is empty
};
// Reads and checks the whole text; nothing is taken from a text with a problem, and the
// problem says in plain words what is wrong and at which key.
ReadResult read(std::string_view bytes);

// A project on disk, read whole (a regular file of at most kMaxFileBytes, never blocking on a
// pipe) and checked; the fingerprint is the file's as it was read.
struct FileReadResult : ReadResult {
    safe_file::Fingerprint fingerprint;
};
FileReadResult readFile(const std::string& path);
// Saves the project; a save that fails leaves the older file byte for byte.
safe_file::SaveResult writeFile(const std::string& path, const Project& project);

// "Не удалось открыть проект «name»: " + problem
std::string openFailedMessage(std::string_view fileName, std::string_view problem);
// A name typed without the extension gets it.
std::string withExtension(std::string path);

}  // namespace zaryanka::project_file
