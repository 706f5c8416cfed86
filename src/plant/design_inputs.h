// The design as the student made it: every entry as typed (an empty box, a number or a text),
// every list choice and check box, the switching, the slider's position, the example flag and
// a lab task. What the program computes from it is not here but in the state blocks, so two
// designs are the same design exactly when their inputs are equal. The project model keeps
// one; the file, the check, undo and the recovery file read and write it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plant/generation/turbine_catalog.h"
#include "plant/wiring.h"

namespace zaryanka {
struct ProjectState;
}

namespace zaryanka::design {

// What an entry box holds: nothing, a number, or (the turbines' descriptive fields) a text.
using Entry = std::variant<std::monostate, double, std::string>;

// The text an entry is typed back as, with the user's decimal separator.
std::string entryText(const Entry& entry, char decimalSeparator);

// What a box's text holds as an entry: empty, or the number it reads as. A box never keeps a
// text it refused (its window empties it), so anything else is read as empty.
Entry realEntry(std::string_view text, char decimalSeparator);
Entry wholeEntry(std::string_view text);
// A turbine field by its kind: the blade count is whole, the figures real, the rest text.
Entry turbineEntry(TurbineControl field, std::string_view text, char decimalSeparator);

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

struct Inputs {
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
    // the project has none. The file keeps it under "assignment"; project/lab_task reads it.
    std::string assignment;

    bool operator==(const Inputs&) const = default;
};

// The inputs as a file keeps them: a catalog model writes its own turbine fields, so only the
// manual entry's are kept.
Inputs withManualTurbineFieldsOnly(Inputs inputs);

// The fuse windows' reference names in the order a project keeps them.
inline constexpr std::array<std::string_view, kFuseWindowCount> kFuseWindows{
    "Pr4i5", "Pr6i7", "Pr8i9", "Pr10", "Pr18i19", "Pr20i21"};
// The index of a fuse window's reference name in kFuseWindows (its size for none).
std::size_t fuseWindowIndex(std::string_view window);
// The rows an equipment window shows (workshop, garage, greenhouse complex), which a file holds
// exactly.
std::size_t constRowCount(std::size_t equipment);
std::size_t varRowCount(std::size_t equipment);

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
void applySwitching(ProjectState& state, const Inputs& inputs);

}  // namespace zaryanka::design
