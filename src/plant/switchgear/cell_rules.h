// What the switchgear cells and the input cells share: their message texts, the knob hit
// test of a knife switch handle, and the meter readings.
#pragma once

#include <string>

#include "plant/project_state.h"

namespace zaryanka::cells {

namespace texts {
// A knob or a starter button pressed while the cell is under automatic control.
inline constexpr const char* kSwitchToManualFirst =
    "Переключите сначало ячейку на\n\r    режим ручного управления.";
inline constexpr const char* kToAutomaticCaption =
    "Кнопка перехода      на автоматич.          управление";
inline constexpr const char* kToManualCaption =
    "Кнопка перехода         на ручное                управление";
inline constexpr const char* kOn = "ВКЛ.";
inline constexpr const char* kOff = "ОТКЛ.";
inline constexpr const char* kClose = "Закрыть";
// A knife switch whose own starter is on.
std::string starterFirst(int starter);
// A starter switched on while the other side's starter is on.
std::string shortCircuit(int otherStarter);
// "Р4", "КМ4": the designations as the cell windows write them (a Cyrillic Р).
std::string knifeSwitchName(int number);
std::string starterName(int number);
}  // namespace texts

// The knobs at the ends of a knife switch handle. The diesel-side (or only) handle stands at
// x 289; the wind side and the f=var input are 230 pixels to the right.
inline constexpr int kHandleX = 289;
inline constexpr int kSecondSideOffset = 230;
inline constexpr int kUpperKnobY = 59;  // the handle up: the switch closed
inline constexpr int kLowerKnobY = 165;
enum class Knob { None, Upper, Lower };
struct KnobHit {
    int side = 0;  // 0: the left (diesel, f=const or only) handle, 1: the right one
    Knob knob = Knob::None;
};
// A point is on a knob within a squared distance of 80 from its centre.
bool onKnob(int x, int y, int centreX, int centreY);
// The knob under a point, for cells with one or two handles.
KnobHit knobAt(int x, int y, int handles);

// The current of a power in kW on 380 V, Trunc(P / (√3 × 0.38)), written as a whole number.
// The truncation stays in double, so a huge load gives a long but finite text.
std::string currentFromPower(double kilowatts, char decimalSeparator);
// The number's general text cut to its first five characters.
std::string cutToFive(double value, char decimalSeparator);
inline constexpr const char* kVolts = "380";
inline constexpr const char* kNoReading = "0";

struct Meters {
    std::string voltmeter;  // Label10
    std::string ammeter;    // Label11
    bool operator==(const Meters&) const = default;
};
inline Meters noReading() {
    return {kNoReading, kNoReading};
}

// What a cell window asks of its cell's logic, whatever the family: the knobs under the
// mouse, and the show and close handlers; and the tick, which the switchgear runs.
class CellLogic {
public:
    virtual ~CellLogic() = default;
    // The hand cursor over a knob.
    virtual bool overKnob(int x, int y) const = 0;
    // FormMouseDown; true when the press was on a knob.
    virtual bool press(int x, int y) = 0;
    // FormShow.
    virtual void show() {}
    // Every 100 ms, on the program's tick, whether a window shows the cell or not.
    virtual void tick() {}
    // FormClose.
    virtual void close() = 0;
};

// A switchgear cell, under automatic or manual control.
class ControlledCell : public CellLogic {
public:
    // Shape7 (automatic) and Shape8 (manual).
    virtual void modeButton(bool manual) = 0;
    virtual std::string modeLine() const = 0;  // Label20
};

// A two-starter cell has a path on when one side's knife switch and starter are both on.
bool pathOn(const DualCellState& cell);

}  // namespace zaryanka::cells
