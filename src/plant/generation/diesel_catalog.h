// The built-in catalog of diesel generator sets offered in the diesel set window's list.
#pragma once

#include <array>

namespace zaryanka {

// The nine rows of technical data, top to bottom (value labels Label17 … Label25).
enum class DieselRow {
    Power,
    CurrentKind,
    Frequency,
    Voltage,
    Engine,
    Generator,
    Speed,
    Fuel,
    Mass,
};
inline constexpr int kDieselRowCount = 9;
inline constexpr int kDieselParagraphCount = 4;

struct DieselSetModel {
    const char* itemText;  // exactly as the list shows it, blanks included
    const char* title;
    const char* picture;  // bare JPEG file name
    bool manualEntry;     // the power is typed in; the row below holds no power
    int ratedPower;       // kW
    std::array<const char*, kDieselRowCount> values;             // the texts shown, as written
    std::array<const char*, kDieselParagraphCount> description;  // Label3 … Label6
};

namespace diesel_set_catalog {
constexpr int kManualEntry = 0;
constexpr int kBlankEntry = 7;
constexpr int kEntryCount = 8;
}  // namespace diesel_set_catalog

const std::array<DieselSetModel, diesel_set_catalog::kEntryCount>& dieselSetCatalog();

}  // namespace zaryanka
