/*
 * Holds the plant's connections as constant tables and answers lookups on them: which cell,
 * feeders, line and consumers belong to a group, and which block of the project stands behind
 * each. A caller comes with a group, role, consumer or number, the table row gives the cell or
 * line, and the templates in the second half turn that into a reference or pointer into the
 * project passed in. Several lookups index the tables directly, so the row order is part of the
 * contract. Results that point into a project live only as long as it does, while the tables last
 * for the whole program.
 */
#include "plant/wiring.h"

namespace zaryanka::wiring {

namespace {

using enum Consumer;

// Input switches, f=const then f=var, with the labels that show them.
constexpr ConsumerInput kLine1Const[] = {
    {Workshop, "JchSex", 12, "Label1", false, "Label22", "Label96"},
    {Garage, "jchGar", 14, "Label25", false, "Label39", "Label97"},
    {Greenhouse, "jchTep", 16, "Label26", false, "Label40", "Label98"},
};
constexpr ConsumerInput kLine1Var[] = {
    {Workshop, "JchSex", 13, "Label36", false, "Label41", "Label99"},
    {Garage, "jchGar", 15, "Label38", false, "Label42", "Label100"},
    {Greenhouse, "jchTep", 17, "Label37", false, "Label43", "Label101"},
};
constexpr ConsumerInput kLine3Const[] = {
    {Poultry, "JchPti", 22, "Label35", true, "Label56", "Label145"},
    {Livestock, "jchHor", 24, "Label28", false, "Label57", "Label146"},
};
constexpr ConsumerInput kLine3Var[] = {
    {Poultry, "JchPti", 23, "Label58", true, "Label61", "Label149"},
    {Livestock, "jchHor", 25, "Label63", false, "Label62", "Label150"},
};

// Feeders: Р, ПП, КМ and their marks on the diagram.
constexpr Feeder kP1{1, 1, 1, "Label88", "Label114"};
constexpr Feeder kP2{2, 2, 2, "Label89", "Label115"};
constexpr Feeder kP3{3, 3, 3, "Label79", "Label116"};
constexpr Feeder kP4{4, 4, 4, "Label80", "Label107"};
constexpr Feeder kP5{5, 5, 5, "Label81", "Label108"};
constexpr Feeder kP6{6, 6, 6, "Label82", "Label109"};
constexpr Feeder kP7{7, 7, 7, "Label83", "Label110"};
constexpr Feeder kP8{8, 8, 8, "Label84", "Label111"};
constexpr Feeder kP9{9, 9, 9, "Label85", "Label112"};
constexpr Feeder kP10{10, 10, 10, "Label86", "Label113"};
constexpr Feeder kP11{11, 11, 11, "Label87", "Label117"};
constexpr Feeder kP18{18, 18, 18, "Label129", "Label131"};
constexpr Feeder kP19{19, 19, 19, "Label130", "Label132"};
constexpr Feeder kP20{20, 20, 20, "Label140", "Label142"};
constexpr Feeder kP21{21, 21, 21, "Label141", "Label143"};

// clang-format off
const GroupWiring kGroups[] = {
    // group              line kind                cell window  diesel   wind  wind feed
    {Group::Line1Const,   1, CircuitKind::Const,  4, "jch4",  kP4,  kP5,  FeedMode::WindConverted,
     "Ln1", "Pr4i5",   kLine1Const, {},        "Label15"},
    {Group::Line1Var,     1, CircuitKind::Var,    5, "jch5",  kP6,  kP7,  FeedMode::WindDirect,
     "Ln1", "Pr6i7",   kLine1Var,   {},        "Label16"},
    {Group::Line3Const,   3, CircuitKind::Const,  9, "jch9",  kP18, kP19, FeedMode::WindConverted,
     "Ln3", "Pr18i19", kLine3Const, {},        "Label155"},
    {Group::Line3Var,     3, CircuitKind::Var,   10, "jch10", kP20, kP21, FeedMode::WindDirect,
     "Ln3", "Pr20i21", kLine3Var,   {},        "Label156"},
    {Group::Line2Const,   2, CircuitKind::Const,  6, "jch6",  kP8,  kP9,  FeedMode::WindConverted,
     "Ln2", "Pr8i9",   {},          "Label44", "Label17"},
    {Group::Line2Var,     2, CircuitKind::Var,    7, "jch7",  std::nullopt, kP10, FeedMode::WindDirect,
     "Ln2", "Pr10",    {},          "Label45", "Label18"},
};

// Row n − 1 must hold cell n, since cell() indexes by number. The feeders of the group cells
// repeat those in kGroups, so a change belongs in both tables. Cell 7 is the one group cell with a
// single feeder, which leaves Line2Var without a diesel side.
const CellWiring kCells[] = {
    {1,  "jch1",  CellKind::Single, CellRole::Turbine1, std::nullopt,       std::nullopt, kP1,  "Label71", "Label46"},
    {2,  "jch2",  CellKind::Single, CellRole::Turbine2, std::nullopt,       std::nullopt, kP2,  "Label72", "Label47"},
    {3,  "jch3",  CellKind::Single, CellRole::Diesel,   std::nullopt,       std::nullopt, kP3,  "Label73", "Label48"},
    {4,  "jch4",  CellKind::Dual,   CellRole::Group,    Group::Line1Const,  kP4,          kP5,  "Label74", {}},
    {5,  "jch5",  CellKind::Dual,   CellRole::Group,    Group::Line1Var,    kP6,          kP7,  "Label75", {}},
    {6,  "jch6",  CellKind::Dual,   CellRole::Group,    Group::Line2Const,  kP8,          kP9,  "Label76", {}},
    {7,  "jch7",  CellKind::Single, CellRole::Group,    Group::Line2Var,    std::nullopt, kP10, "Label77", {}},
    {8,  "jch8",  CellKind::Single, CellRole::Charging, std::nullopt,       std::nullopt, kP11, "Label78", {}},
    {9,  "jch9",  CellKind::Dual,   CellRole::Group,    Group::Line3Const,  kP18,         kP19, "Label119", {}},
    {10, "jch10", CellKind::Dual,   CellRole::Group,    Group::Line3Var,    kP20,         kP21, "Label121", {}},
};
// clang-format on

const InputCellWiring kInputCells[] = {
    {Workshop, "JchSex", &kLine1Const[0], &kLine1Var[0]},
    {Garage, "jchGar", &kLine1Const[1], &kLine1Var[1]},
    {Greenhouse, "jchTep", &kLine1Const[2], &kLine1Var[2]},
    {Poultry, "JchPti", &kLine3Const[0], &kLine3Var[0]},
    {Livestock, "jchHor", &kLine3Const[1], &kLine3Var[1]},
};

}  // namespace

std::span<const GroupWiring> groups() {
    return kGroups;
}

// The row is the group's number less one, so kGroups has to stay in the order of the enumerators.
// The value is not checked.
const GroupWiring& group(Group g) {
    return kGroups[static_cast<int>(g) - 1];
}

std::span<const CellWiring> cells() {
    return kCells;
}

// The number must be 1 to 10; there is no range check here, unlike in the block lookups below.
const CellWiring& cell(int number) {
    return kCells[number - 1];
}

// Returns the first match, which identifies a cell only for a role held once. Six cells share the
// Group role, and asking for it gives cell 4.
const CellWiring& cellOf(CellRole role) {
    for (const CellWiring& c : kCells) {
        if (c.role == role) return c;
    }
    return kCells[0];  // not reached: every role has a cell
}

std::span<const InputCellWiring> inputCells() {
    return kInputCells;
}

// The consumer's value is the row itself, counted from 0 and not from 1 as with the groups, so
// kInputCells has to keep the order of the enumerators.
const InputCellWiring& inputCell(Consumer consumer) {
    return kInputCells[static_cast<int>(consumer)];
}

int lineOf(Consumer consumer) {
    for (const GroupWiring& g : kGroups) {
        for (const ConsumerInput& input : g.consumers) {
            if (input.consumer == consumer) return g.line;
        }
    }
    return kResidentialLine;
}

Group groupOf(int lineNumber, CircuitKind kind) {
    for (const GroupWiring& g : kGroups) {
        if (g.line == lineNumber && g.kind == kind) return g.group;
    }
    return Group::Line2Var;
}

// Both circuits of a line name the same window, so the constant one can stand for the line: 3
// leads to Line3Const and from there to Ln3.
std::string_view lineWindow(int lineNumber) {
    return group(groupOf(lineNumber, CircuitKind::Const)).lineWindow;
}

// The line number must be 1 to 3, as it indexes the array unchecked; the same holds for
// planLineMark.
std::string_view distributionLineMark(int lineNumber) {
    constexpr std::string_view marks[] = {"Label102", "Label103", "Label152"};
    return marks[lineNumber - 1];
}

std::string_view planLineMark(int lineNumber) {
    constexpr std::string_view marks[] = {"Label53", "Label55", "Label59"};
    return marks[lineNumber - 1];
}

// ------------------------------------------------------------ blocks

namespace {

// One body serves const and mutable projects: S is deduced with its constness and Cell follows it,
// so a const project never yields a writable block.
template <class S>
auto* dualCellOf(S& state, int number) {
    using Cell = std::conditional_t<std::is_const_v<S>, const DualCellState, DualCellState>;
    // The index is the cell number less one, so cell 4 takes index 3 and gets Unit10State. A null
    // entry marks a single cell, and a number outside 1 to 10 gives null as well.
    Cell* cells[] = {nullptr,
                     nullptr,
                     nullptr,
                     &state.Unit10State,
                     &state.Unit17State,
                     &state.Unit18State,
                     nullptr,
                     nullptr,
                     &state.Jcheika9State,
                     &state.Jcheika10State};
    return number >= 1 && number <= 10 ? cells[number - 1] : nullptr;
}

// The counterpart of dualCellOf: each number from 1 to 10 has its block in exactly one of the two
// arrays, and null in the other tells the caller which kind the cell is.
template <class S>
auto* singleCellOf(S& state, int number) {
    using Cell = std::conditional_t<std::is_const_v<S>, const CellState, CellState>;
    Cell* cells[] = {&state.Unit20State,
                     &state.Unit21State,
                     &state.Unit22State,
                     nullptr,
                     nullptr,
                     nullptr,
                     &state.Unit19State,
                     &state.Unit23State,
                     nullptr,
                     nullptr};
    return number >= 1 && number <= 10 ? cells[number - 1] : nullptr;
}

template <class S>
auto& lineOf(S& state, int number) {
    return number == 1 ? state.liniay1State : number == 2 ? state.liniay2State : state.liniay3State;
}

template <class S>
auto& fuseSetOf(S& state, Group g) {
    switch (g) {
        case Group::Line1Const:
            return state.Pred4i5State;
        case Group::Line1Var:
            return state.Pred6i7State;
        case Group::Line3Const:
            return state.Pred18i19State;
        case Group::Line3Var:
            return state.Pred20i21State;
        case Group::Line2Const:
            return state.Pred8i9State;
        // The last group leaves the switch for the return below, so the function has a result on
        // every path, including a value outside the enumeration.
        case Group::Line2Var:
            break;
    }
    return state.Pred10State;
}

template <class S>
auto& inputCellOf(S& state, Consumer consumer) {
    switch (consumer) {
        case Workshop:
            return state.sexjchState;
        case Garage:
            return state.garjchState;
        case Greenhouse:
            return state.tepjchState;
        case Poultry:
            return state.PtijchState;
        // Livestock likewise shares the closing return with any value not listed above.
        case Livestock:
            break;
    }
    return state.HorjchState;
}

}  // namespace

// Null for Line2Var, whose cell 7 is a single one, so the result has to be tested before use.
DualCellState* dualCell(ProjectState& state, Group g) {
    return dualCellOf(state, group(g).cell);
}
const DualCellState* dualCell(const ProjectState& state, Group g) {
    return dualCellOf(state, group(g).cell);
}
// Null for the dual cells 4, 5, 6, 9 and 10 and for numbers outside the range.
CellState* singleCell(ProjectState& state, int cellNumber) {
    return singleCellOf(state, cellNumber);
}
const CellState* singleCell(const ProjectState& state, int cellNumber) {
    return singleCellOf(state, cellNumber);
}
// Dereferences without a test, so the role must belong to a single cell: Turbine1, Turbine2,
// Diesel or Charging. The Group role leads to cell 4, which has no single block.
CellState& roleCell(ProjectState& state, CellRole role) {
    return *singleCellOf(state, cellOf(role).number);
}
const CellState& roleCell(const ProjectState& state, CellRole role) {
    return *singleCellOf(state, cellOf(role).number);
}
DualCellState* dualCellByNumber(ProjectState& state, int cellNumber) {
    return dualCellOf(state, cellNumber);
}
const DualCellState* dualCellByNumber(const ProjectState& state, int cellNumber) {
    return dualCellOf(state, cellNumber);
}

LineState& line(ProjectState& state, int lineNumber) {
    return lineOf(state, lineNumber);
}
const LineState& line(const ProjectState& state, int lineNumber) {
    return lineOf(state, lineNumber);
}

LineCircuitState& circuit(ProjectState& state, Group g) {
    const GroupWiring& w = group(g);
    LineState& l = line(state, w.line);
    return w.kind == CircuitKind::Const ? l.constCircuit : l.varCircuit;
}
const LineCircuitState& circuit(const ProjectState& state, Group g) {
    const GroupWiring& w = group(g);
    const LineState& l = line(state, w.line);
    return w.kind == CircuitKind::Const ? l.constCircuit : l.varCircuit;
}

FuseSetState& fuseSet(ProjectState& state, Group g) {
    return fuseSetOf(state, g);
}
const FuseSetState& fuseSet(const ProjectState& state, Group g) {
    return fuseSetOf(state, g);
}

InputCellState& inputCellState(ProjectState& state, Consumer consumer) {
    return inputCellOf(state, consumer);
}
const InputCellState& inputCellState(const ProjectState& state, Consumer consumer) {
    return inputCellOf(state, consumer);
}

// Returns a reference to the project's own flag, so it shows later changes and must not be kept
// beyond the project.
const bool& inputOn(const ProjectState& state, Consumer consumer, CircuitKind kind) {
    const InputCellState& c = inputCellState(state, consumer);
    return kind == CircuitKind::Const ? c.constInputOn : c.varInputOn;
}

// Also a reference into the state, valid as long as the state is. Values without a case of their
// own end at the livestock loads.
const double& consumerLoad(const Art1per1State& a, Consumer consumer, CircuitKind kind) {
    const bool k = kind == CircuitKind::Const;
    switch (consumer) {
        case Workshop:
            return k ? a.workshopConstLoad : a.workshopVarLoad;
        case Garage:
            return k ? a.garageConstLoad : a.garageVarLoad;
        case Greenhouse:
            return k ? a.greenhouseConstLoad : a.greenhouseVarLoad;
        case Poultry:
            return k ? a.poultryConstLoad : a.poultryVarLoad;
        case Livestock:
            break;
    }
    return k ? a.livestockConstLoad : a.livestockVarLoad;
}

// A null dual block means the group sits in a single cell, and such a cell has a block in
// singleCell, which is why that pointer is used untested.
bool anyKnifeSwitchOn(const ProjectState& state, Group g) {
    if (const DualCellState* dual = dualCell(state, g)) {
        return dual->dieselSwitchOn || dual->windSwitchOn;
    }
    return singleCell(state, group(g).cell)->switchOn;
}

// Starters 4 to 10 and 18 to 21, those of the group feeders, have a flag here. Any other number, 1
// or 11 for instance, ends at the flag of 21, so the caller has to pass a group starter.
bool& manualPath(Art1per1State& a, int starter) {
    switch (starter) {
        case 4:
            return a.manualPathKM4;
        case 5:
            return a.manualPathKM5;
        case 6:
            return a.manualPathKM6;
        case 7:
            return a.manualPathKM7;
        case 8:
            return a.manualPathKM8;
        case 9:
            return a.manualPathKM9;
        case 10:
            return a.manualPathKM10;
        case 18:
            return a.manualPathKM18;
        case 19:
            return a.manualPathKM19;
        case 20:
            return a.manualPathKM20;
        default:
            break;
    }
    return a.manualPathKM21;
}

}  // namespace zaryanka::wiring
