// What the plan and the distribution device diagram show for the same fact, decided once.
#pragma once

#include <optional>
#include <string>

#include "common/palette.h"
#include "plant/project_state.h"

namespace zaryanka {

// Colour of a group fed in this mode; Unset (before any run) shows as not fed.
Rgb feedColour(FeedMode mode);

// A power readout: the general number format, a blank, "кВт" (the consumer windows, the plan
// and the diagram all write it so).
std::string powerText(double kilowatts, char decimalSeparator);

// The charging station window's readout of the power the last run left it
// (art1per1State.chargingPower): "0 кВт" while it is not fed.
std::string chargingStationText(double chargingPower, char decimalSeparator);

// A line's mark, or nothing when the line is in order.
std::optional<std::string> lineMarkText(LineMark mark);

}  // namespace zaryanka
