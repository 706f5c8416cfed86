// What tells the workshop, garage and greenhouse complex windows apart: their rows, captions,
// positions, pictures, names of the labels, the input cell and where the Enter key goes.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "plant/consumers/consumer_load.h"
#include "plant/consumers/consumer_strip.h"
#include "plant/consumers/equipment_load.h"

namespace zaryanka {

// The three boxes of one row by their numbers (Edit4 is 4).
struct RowBoxes {
    int ratedPowerBox;
    int countBox;
    int installedPowerBox;
};

// The same boxes in every window of the family; the garage and the greenhouse complex use
// the first 7 and 6 of the f=const rows.
inline constexpr RowBoxes kConstRowBoxes[8] = {{4, 7, 10},   {5, 8, 11},   {6, 9, 12},
                                               {13, 16, 19}, {14, 17, 20}, {15, 18, 21},
                                               {22, 25, 28}, {23, 26, 29}};
inline constexpr RowBoxes kVarRowBoxes[4] = {
    {31, 34, 37}, {32, 35, 38}, {33, 36, 39}, {40, 43, 46}};

struct EquipmentInstance {
    const char* className;
    // The block's state and the input cell are picked by the window; the rest is layout.
    const char* titleName;
    const char* titleText;
    int titleX;
    const char* valueName;  // the switched-on total
    int valueX;

    const char* picture;
    int pictureX, pictureY, pictureWidth, pictureHeight;
    bool pictureStretched;

    const char* constHeadingName;
    const char* constHeading;
    const char* varHeading;
    const char* constStateName;
    const char* varStateName;
    // y of the group headings, the total boxes, the state labels, the column headings and
    // the first row.
    int headingY, totalY, stateY, columnsY, firstRowY;

    std::vector<const char*> constCaptions;
    std::vector<const char*> varCaptions;

    std::vector<StripLabel> stripLabels;
    int consumerDrop;  // 0 workshop, 1 garage, 2 greenhouse complex

    // Enter in the last f=const кол. box: to the first f=var row, or straight to "Закрыть".
    bool constListEndsAtClose;
};

const EquipmentInstance& workshopInstance();
const EquipmentInstance& garageInstance();
const EquipmentInstance& greenhouseInstance();

// Where the Enter key moves the focus from a row box: the next entry along the row, then
// row after row, the f=const rows first; nullopt is the "Закрыть" button.
struct EntryPosition {
    LoadGroup group;
    std::size_t row;
    EquipmentField field;
    bool operator==(const EntryPosition&) const = default;
};
std::optional<EntryPosition> nextEntry(const EquipmentInstance& instance, EntryPosition from);

}  // namespace zaryanka
