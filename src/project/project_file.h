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
#include "plant/generation/turbine_catalog.h"
#include "plant/wiring.h"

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

// What an entry box holds: nothing, a number, or (the turbines' descriptive fields) a text.
using Entry = std::variant<std::monostate, double, std::string>;

// The text an entry is typed back as, with the user's decimal separator.
std::string entryText(const Entry& entry, char decimalSeparator);

struct RowEntries {
    Entry ratedPower, count;
    bool operator==(const RowEntries&) const = default;
};
struct EquipmentEntries {  // TForm4, TForm5, TForm6
    std::vector<RowEntries> constRows, varRows;
    bool operator==(const EquipmentEntries&) const = default;
};
struct ResidentialEntries {  // TForm3
    Entry houseConst, houseCount, adminBuilding, houseVar, streetLighting;
    bool operator==(const ResidentialEntries&) const = default;
};
struct FarmEntries {  // TForm7, TForm8
    Entry constLoad, varLoad;
    bool operator==(const FarmEntries&) const = default;
};

// The value fields of a turbine window by their system names.
struct TurbineField {
    std::string name;  // "Edit2", ...
    Entry value;
    bool operator==(const TurbineField&) const = default;
};
struct TurbineChoice {  // TForm12, TForm13
    int model = -1;     // the model list's entry, −1 for none
    // The fields as the student left them; kept only for the manual entry, since a catalog
    // model writes its own.
    std::vector<TurbineField> fields;
    bool chosen = false;  // the window was closed with complete data (no "НЕ ВЫБ." mark)
    bool sameAsTurbine1 = false;  // TForm13 only
    bool operator==(const TurbineChoice&) const = default;
};
struct DieselChoice {  // TForm14
    int model = -1;
    Entry power;  // the manual entry
    bool chosen = false;
    bool operator==(const DieselChoice&) const = default;
};

struct CircuitChoice {
    Entry length, cosPhi;
    int phase = -1, neutral = -1;  // the wire lists' entries
    bool autoSelect = false;
    bool operator==(const CircuitChoice&) const = default;
};
struct LineChoice {  // TLn1 … TLn3
    CircuitChoice constCircuit, varCircuit;
    bool operator==(const LineChoice&) const = default;
};

struct FuseChoice {  // TPr4i5 … TPr20i21
    int type = -1, link = -1;
    Entry rated, linkRated;  // the manual entry of an unknown fuse (Edit1, Edit3)
    bool autoSelect = false;
    bool operator==(const FuseChoice&) const = default;
};

// A switchgear cell: a single-starter cell uses the first of each pair.
struct CellSwitching {
    std::array<bool, 2> switchOn{true, true};  // diesel side, wind side
    std::array<bool, 2> starterOn{false, false};
    bool manualControl = false;
    bool operator==(const CellSwitching&) const = default;
};
struct InputSwitching {
    bool constInputOn = true, varInputOn = true;
    bool operator==(const InputSwitching&) const = default;
};

inline constexpr int kCellCount = 10;
inline constexpr int kInputCellCount = 5;  // workshop, garage, greenhouse, poultry, livestock

// The consumers with an input cell, in the order a project keeps their inputs.
inline constexpr std::array<Consumer, kInputCellCount> kInputConsumers{
    Consumer::Workshop, Consumer::Garage, Consumer::Greenhouse, Consumer::Poultry,
    Consumer::Livestock};

// The turbine fields a project keeps: every value field but Edit1, which copies Edit2.
struct TurbineFieldRule {
    const char* name;
    TurbineControl control;
};
inline constexpr TurbineFieldRule kTurbineFields[] = {
    {"Edit2", TurbineControl::Edit2},   {"Edit17", TurbineControl::Edit17},
    {"Edit3", TurbineControl::Edit3},   {"Edit4", TurbineControl::Edit4},
    {"Edit5", TurbineControl::Edit5},   {"Edit6", TurbineControl::Edit6},
    {"Edit7", TurbineControl::Edit7},   {"Edit8", TurbineControl::Edit8},
    {"Edit9", TurbineControl::Edit9},   {"Edit10", TurbineControl::Edit10},
    {"Edit11", TurbineControl::Edit11}, {"Edit12", TurbineControl::Edit12},
    {"Edit13", TurbineControl::Edit13}, {"Edit14", TurbineControl::Edit14},
    {"Edit15", TurbineControl::Edit15},
};
inline constexpr int kFuseWindowCount = 6;

struct Project {
    bool exampleLoaded = false;
    int sliderPosition = 0;  // tenths of m/s
    ResidentialEntries residential;
    std::array<EquipmentEntries, 3> equipment;  // workshop, garage, greenhouse complex
    std::array<FarmEntries, 2> farms;           // poultry house, livestock complex
    std::array<TurbineChoice, 2> turbines;
    DieselChoice diesel;
    std::array<LineChoice, 3> lines;
    std::array<FuseChoice, kFuseWindowCount> fuses;  // in the order of fuseWindowNames()
    std::array<CellSwitching, kCellCount> cells;     // cells 1 … 10
    std::array<InputSwitching, kInputCellCount> inputs;
    // A lab task's block (task, student, variant, given data) as compact JSON text, empty when
    // the project has none. The file keeps it under "assignment"; app/lab_task reads it.
    std::string assignment;

    bool operator==(const Project&) const = default;
};

// The fuse windows' reference names in the order a project keeps them.
inline constexpr std::array<std::string_view, kFuseWindowCount> kFuseWindows{
    "Pr4i5", "Pr6i7", "Pr8i9", "Pr10", "Pr18i19", "Pr20i21"};
// The rows an equipment window shows (workshop, garage, greenhouse complex), which a file holds
// exactly.
std::size_t constRowCount(std::size_t equipment);
std::size_t varRowCount(std::size_t equipment);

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

// The control modes, knife switches, starters and inputs of a project.
struct Switching {
    std::array<CellSwitching, kCellCount> cells;
    std::array<InputSwitching, kInputCellCount> inputs;
    bool operator==(const Switching&) const = default;
};
// The switching as the state holds it now: what applySwitching puts back.
Switching switchingOf(const ProjectState& state);

// Puts the project's control modes, knife switches, starters and inputs into the state, as the
// windows and the command-line check both need them before the balance runs. Only a change of
// mode goes through: the mode marks keep their start caption until the mode is first switched.
void applySwitching(ProjectState& state, const Project& project);

}  // namespace zaryanka::project_file
