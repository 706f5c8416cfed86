/*
 * Converts between what the windows hold and the plain values a project is stored and compared by.
 * Box texts become entries and entries become texts again; switches, starters and modes are read
 * from the state by switchingOf and put back by applySwitching. Both directions use the same index
 * order for cells, inputs and pairs, so a change in one has to be made in the other.
 */
#include "plant/design_inputs.h"

#include <charconv>

#include "common/number_text.h"
#include "plant/consumers/equipment_instances.h"
#include "plant/control_mode.h"
#include "plant/generation/turbine_form.h"
#include "plant/project_state.h"

namespace zaryanka::design {

// Works on its own copy, so the caller's inputs keep their fields.
Inputs withManualTurbineFieldsOnly(Inputs inputs) {
    for (TurbineChoice& t : inputs.turbines) {
        if (t.model != wind_turbine_catalog::kManualEntry) t.fields.clear();
    }
    return inputs;
}

std::size_t constRowCount(std::size_t equipment) {
    // The order matches Inputs::equipment, and the index must be 0, 1 or 2, as it is not checked.
    // The count comes from the captions, so adding a caption also changes the number of rows a
    // file must hold.
    const EquipmentInstance* instances[] = {&workshopInstance(), &garageInstance(),
                                            &greenhouseInstance()};
    return instances[equipment]->constCaptions.size();
}
std::size_t varRowCount(std::size_t equipment) {
    const EquipmentInstance* instances[] = {&workshopInstance(), &garageInstance(),
                                            &greenhouseInstance()};
    return instances[equipment]->varCaptions.size();
}

std::size_t fuseWindowIndex(std::string_view window) {
    for (std::size_t i = 0; i < kFuseWindows.size(); ++i) {
        if (kFuseWindows[i] == window) return i;
    }
    // A name that is not found gives 6, one past the last window, so test the result before using
    // it as an index into Inputs::fuses.
    return kFuseWindows.size();
}

Entry realEntry(std::string_view text, char decimalSeparator) {
    if (text.empty()) return {};
    if (const auto value = parseReal(text, decimalSeparator)) return *value;
    return {};
}

Entry wholeEntry(std::string_view text) {
    if (text.empty()) return {};
    // The cast makes the value fit the variant's number alternative; a double holds each 32-bit
    // integer exactly.
    if (const auto value = parseWholeNumber(text)) return static_cast<double>(*value);
    return {};
}

Entry turbineEntry(TurbineControl field, std::string_view text, char decimalSeparator) {
    // Tested first so that the blade count is read as a whole number: "3" is kept as 3, while
    // "2,5" gives an empty entry.
    if (field == TurbineControl::Edit4) return wholeEntry(text);
    if (TurbineForm::isParsedField(field)) return realEntry(text, decimalSeparator);
    if (text.empty()) return {};
    return std::string(text);
}

std::string entryText(const Entry& entry, char decimalSeparator) {
    if (const std::string* text = std::get_if<std::string>(&entry)) return *text;
    const double* number = std::get_if<double>(&entry);
    if (number == nullptr) return {};
    // The shortest text that reads back as the same number: what the student typed, give or
    // take leading zeros and a trailing decimal part of zeros.
    char buffer[64];
    // to_chars ignores the locale and writes a point, which is replaced below: 2.5 becomes "2,5"
    // when the separator is a comma. The shortest form of a double fits easily in 64 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *number);
    std::string out(buffer, result.ptr);
    // An exponent is written as short as it is typed ("1e5", not "1e+05"), so the text is
    // never longer than the one the box took.
    if (const std::size_t e = out.find('e'); e != std::string::npos) {
        // For "1e+05" the plus goes first, then the leading zero, leaving "1e5". For "1e-07" the
        // minus is stepped over and the result is "1e-7". The loop always leaves one digit.
        std::size_t digits = e + 1;
        if (out[digits] == '+') out.erase(digits, 1);
        if (out[digits] == '-') ++digits;
        while (digits + 1 < out.size() && out[digits] == '0') out.erase(digits, 1);
    }
    for (char& c : out) {
        if (c == '.') c = decimalSeparator;
    }
    return out;
}

Switching switchingOf(const ProjectState& state) {
    Switching out;
    for (int number = 1; number <= kCellCount; ++number) {
        CellSwitching& c = out.cells[static_cast<std::size_t>(number - 1)];
        // A cell's number runs from 1 and its array index from 0, so cell 10 is at index 9.
        c.manualControl = isManual(state, number);
        if (const CellState* single = wiring::singleCell(state, number)) {
            // The unused second values equal the defaults of CellSwitching, so a single-starter
            // cell compares equal to an untouched one when its real switches match.
            c.switchOn = {single->switchOn, true};
            c.starterOn = {single->starterOn, false};
        } else if (const DualCellState* dual = wiring::dualCellByNumber(state, number)) {
            // The diesel side is first and the wind side second, as applySwitching expects.
            c.switchOn = {dual->dieselSwitchOn, dual->windSwitchOn};
            c.starterOn = {dual->dieselStarterOn, dual->windStarterOn};
        }
    }
    for (std::size_t i = 0; i < kInputConsumers.size(); ++i) {
        const InputCellState& s = wiring::inputCellState(state, kInputConsumers[i]);
        out.inputs[i] = {s.constInputOn, s.varInputOn};
    }
    return out;
}

void applySwitching(ProjectState& state, const Inputs& inputs) {
    for (int number = 1; number <= kCellCount; ++number) {
        const CellSwitching& c = inputs.cells[static_cast<std::size_t>(number - 1)];
        // setControlMode marks the cell as switched even when the mode is unchanged. Without this
        // test, applying a design with automatic cells would turn their "авт.упр." into "авт.упр".
        if (isManual(state, number) != c.manualControl) {
            setControlMode(state, number, c.manualControl);
        }
        if (CellState* single = wiring::singleCell(state, number)) {
            // The second value of each pair has no place in a single-starter cell and is dropped.
            single->switchOn = c.switchOn[0];
            single->starterOn = c.starterOn[0];
        } else if (DualCellState* dual = wiring::dualCellByNumber(state, number)) {
            dual->dieselSwitchOn = c.switchOn[0];
            dual->windSwitchOn = c.switchOn[1];
            dual->dieselStarterOn = c.starterOn[0];
            dual->windStarterOn = c.starterOn[1];
        }
    }
    for (std::size_t i = 0; i < kInputConsumers.size(); ++i) {
        InputCellState& s = wiring::inputCellState(state, kInputConsumers[i]);
        s.constInputOn = inputs.inputs[i].constInputOn;
        s.varInputOn = inputs.inputs[i].varInputOn;
    }
}

}  // namespace zaryanka::design
