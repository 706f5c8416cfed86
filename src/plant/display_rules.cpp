/*
 * Turns plant state into what the user reads: a feed mode into a palette colour, a power into
 * text, a line mark into a caption. The functions keep no state of their own.
 */
#include "plant/display_rules.h"

#include "common/number_text.h"

namespace zaryanka {

Rgb feedColour(FeedMode mode) {
    switch (mode) {
        case FeedMode::Diesel:
            return palette::fuchsia;
        case FeedMode::WindConverted:
            return palette::red;
        case FeedMode::WindDirect:
            return palette::yellow;
        // Both modes leave the switch for the white return, which also catches a value outside the
        // enumeration.
        case FeedMode::NotFed:
        case FeedMode::Unset:
            break;
    }
    return palette::white;
}

std::string powerText(double kilowatts, char decimalSeparator) {
    return formatGeneral(kilowatts, decimalSeparator) + " кВт";
}

// Zero and negative powers take the fixed text: -5 reads "0 кВт", without a minus sign.
std::string chargingStationText(double chargingPower, char decimalSeparator) {
    // A power that rounds to nothing is fed all the same and reads "0 кВт" as well.
    return chargingPower > 0 ? powerText(chargingPower, decimalSeparator) : std::string("0 кВт");
}

std::optional<std::string> lineMarkText(LineMark mark) {
    switch (mark) {
        case LineMark::Hidden:
            break;
        case LineMark::NotSelected:
            return "НЕ ВЫБ.";
        case LineMark::Removed:
            return "ДЕМОНТ.";
        case LineMark::Overloaded:
            return "ПЕРЕГ.";
    }
    return std::nullopt;
}

}  // namespace zaryanka
