// The six aluminium wires a line circuit can be built of, and the items of the phase-wire and
// neutral-wire lists that offer them. Entry 0 of either list takes the circuit down; the last
// entry is a blank line that sets nothing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plant/wiring.h"

namespace zaryanka::wires {

struct Wire {
    const char* phaseItem;    // "Провод марки А16   (Iд.доп=105 А)"
    const char* neutralItem;  // "Провод марки А16    "
    int section;              // mm²
    int permissibleCurrent;   // A
    double r0, x0;            // Ω/km
    const char* sectionText;  // "S=16"
};

inline constexpr int kRemoveEntry = 0;  // "Убрать линию " / "Провод убран "
inline constexpr int kFirstWire = 1;
inline constexpr int kLastWire = 6;
inline constexpr int kBlankEntry = 7;

// The wires by list index 1 ... 6 (element 0 is the thinnest).
std::span<const Wire> table();
// The wire of a list index, or nullptr for entry 0, the blank entry and no selection.
const Wire* wireAt(int listIndex);
// The list index of the wire with this section, or nullopt when no wire has it.
std::optional<int> indexOfSection(int section);

// The eight items of a phase-wire list; the f=var list's blank line is shorter.
std::vector<std::string> phaseItems(CircuitKind kind);
// The eight items of a neutral-wire list.
std::vector<std::string> neutralItems();

}  // namespace zaryanka::wires
