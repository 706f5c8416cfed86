// The calculation behind every verdict, step by step: the formula as the rules write it, the
// same formula with the student's numbers, the result as the window shows it, the limit and
// the verdict. It reads the figures the line and fuse logic wrote into the project state and
// forms them with the windows' own texts, so "РАСЧЁТ" and the report show the window's figures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/formula.h"
#include "plant/project_state.h"
#include "plant/wiring.h"

namespace zaryanka::explain {

// A figure put into a formula: its symbol and the text it is written with there.
struct Operand {
    std::string symbol;  // "Iрасч", "r0", "L"
    std::string text;    // "30,38"
};

struct Step {
    std::string title;          // "Проверка по потере напряжения"
    formula::Node rule;         // as the rules write it
    formula::Node substituted;  // the same with the numbers, ending in "= result"
    std::vector<Operand> operands;
    std::string result;       // "7,79 %": the text the window shows, or none
    std::string comparison;   // "7,79 % > 5 %"
    std::string limit;        // "5 %"
    std::optional<bool> met;  // none for a step that only computes a figure
    std::vector<std::string> notes;
    std::string verdict() const;  // "Выполняется" / "Не выполняется", or empty
};

struct Explanation {
    std::string title;               // "Линия 1, f=const"
    std::vector<std::string> given;  // the data the steps take
    std::vector<Step> steps;
    std::vector<std::string> conclusions;
};

// One circuit of a line: the design current, the check by the permissible current, the
// voltage loss.
Explanation lineCircuit(const ProjectState& state, int line, CircuitKind kind,
                        char decimalSeparator);

// --- the fuse set of a group

// What keeps a fuse set from meeting all four conditions whatever link is chosen.
enum class FuseConflictKind {
    NoLine,               // no wire or no length: no loop, no Iкз, no permissible current
    StartVsOverload,      // 2·Iрасч > 3·Iдл.доп: conditions 2 and 3
    StartVsShortCircuit,  // 2·Iрасч > Iкз/3: conditions 2 and 4
    NoCatalogLink,        // the range is open, but no catalog type and link lie in it
};

struct FuseConflict {
    FuseConflictKind kind;
    std::vector<int> conditions;  // the conflicting conditions, 1 ... 4
    std::string why;
};

struct FuseChoice {
    int typeIndex = 0;  // in the type list
    std::string typeItem;
    int ratedCurrent = 0;
    int linkCurrent = 0;
};

struct FuseAdvice {
    double lowestLink = 0;             // 2·Iрасч
    double highestLink = 0;            // min(3·Iдл.доп, Iкз/3)
    std::optional<FuseChoice> choice;  // the smallest catalog type and link meeting all four
    std::vector<FuseConflict> conflicts;
};

FuseAdvice adviseFuse(const LineCircuitState& circuit);

// The four conditions of the fuse set of a fuse window ("Pr4i5"), with the loop impedance
// and Iкз before them and the advice after.
Explanation fuseSet(const ProjectState& state, std::string_view fuseWindow, char decimalSeparator);

// --- the balance at the wind speed of the last run

// The turbines' outputs from their curves, the wind power, the diesel reserve, and for each
// group in the order the calculation feeds them its load and what decided its source.
Explanation balance(const ProjectState& state, char decimalSeparator);

// The explanation as one text, each formula on one line (the window compares it to know
// when to draw again; the tests and the report's searchable text read it).
std::string plainText(const Explanation& explanation);

// The conclusions for the whole design: which conditions fail and what to change.
std::vector<std::string> designConclusions(const ProjectState& state, char decimalSeparator);

}  // namespace zaryanka::explain
