/*
 * Builds the refusal messages and device names of the cell windows, tests mouse points against the
 * handle knobs and turns power into the ammeter's text; the functions share no state.
 */
#include "plant/switchgear/cell_rules.h"

#include <cmath>

#include "common/number_text.h"

namespace zaryanka::cells {

namespace texts {

std::string starterFirst(int starter) {
    return "Предварительно следует отключить\n\r      магнитный пускатель КМ" +
           std::to_string(starter) + ".";
}

std::string shortCircuit(int otherStarter) {
    return "Предварительно следует отключить магнитный пускатель КМ" +
           std::to_string(otherStarter) + ",\n\r      иначе может возникнуть короткое замыкание.";
}

std::string knifeSwitchName(int number) {
    return "Р" + std::to_string(number);
}

std::string starterName(int number) {
    return "КМ" + std::to_string(number);
}

}  // namespace texts

bool onKnob(int x, int y, int centreX, int centreY) {
    const long long dx = x - centreX;
    const long long dy = y - centreY;
    // An offset of (8, 4) gives 64 + 16 = 80 and counts as on the knob; (9, 0) gives 81 and does
    // not.
    return dx * dx + dy * dy <= 80;
}

KnobHit knobAt(int x, int y, int handles) {
    for (int side = 0; side < handles; ++side) {
        const int cx = kHandleX + side * kSecondSideOffset;
        if (onKnob(x, y, cx, kUpperKnobY)) return {side, Knob::Upper};
        if (onKnob(x, y, cx, kLowerKnobY)) return {side, Knob::Lower};
    }
    // A miss also has side 0, so callers must test knob before using side.
    return {};
}

std::string currentFromPower(double kilowatts, char decimalSeparator) {
    // For 100 kW this is 100 / 0.658 = 151.9, cut to 151.
    const double amperes = std::trunc(kilowatts / (std::sqrt(3.0) * 0.38));
    // -0 from a tiny negative load is still "0".
    return formatGeneral(amperes == 0 ? 0.0 : amperes, decimalSeparator);
}

std::string cutToFive(double value, char decimalSeparator) {
    return formatCut(value, 5, decimalSeparator);
}

// A switch on one side and a starter on the other make no path.
bool pathOn(const DualCellState& cell) {
    return (cell.dieselSwitchOn && cell.dieselStarterOn) ||
           (cell.windSwitchOn && cell.windStarterOn);
}

}  // namespace zaryanka::cells
