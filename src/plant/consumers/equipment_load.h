// The equipment list of a consumer of line 1 (workshop, garage, greenhouse complex): each
// row's rated power and count, the two group totals and the power switched on at the
// consumer's input cell.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plant/consumers/consumer_load.h"
#include "plant/project_state.h"

namespace zaryanka {

// The two entry boxes of a row: Pном (rated power of one unit) and кол. (number of units).
enum class EquipmentField { RatedPower, Count };

class EquipmentLoad {
public:
    EquipmentLoad(EquipmentLoadState& block, const InputCellState& input, char decimalSeparator);

    // A row box changed (row counted from 0). An empty text is 0; a text that is not a
    // number leaves the field as it was and returns false, so the caller can report it and
    // empty the box. Otherwise the row's group and the switched-on total are recomputed;
    // the other group is left alone.
    bool enter(LoadGroup group, std::size_t row, EquipmentField field, std::string_view text);

    // The input switches may have changed: the switched-on total follows them.
    void refreshTotal();
    // Opening: the loads a close compares with.
    void rememberAtShow();
    // Closing; returns whether line 1 must be refreshed silently.
    bool close(FeedingLine feeding);

    std::size_t rowCount(LoadGroup group) const;
    // Pуст of a row: rated power times count.
    std::string installedPowerText(LoadGroup group, std::size_t row) const;
    std::string groupLoadText(LoadGroup group) const;
    std::string titleText() const;
    // What a row's box holds as last entered, refused or not: the text a window shows.
    const std::string& text(LoadGroup group, std::size_t row, EquipmentField field) const;
    // Whether a row took an entry yet: its Pуст box stays empty until then.
    bool entered(LoadGroup group, std::size_t row) const;
    bool inputOn(LoadGroup group) const;
    const char* stateText(LoadGroup group) const;

    const EquipmentLoadState& block() const { return block_; }

private:
    std::vector<EquipmentRow>& rows(LoadGroup group);
    const std::vector<EquipmentRow>& rows(LoadGroup group) const;

    EquipmentLoadState& block_;
    const InputCellState& input_;
    char separator_;
    // Per group, per row: the rated power's and the count's box.
    struct RowTexts {
        std::array<std::string, 2> boxes;
        bool entered = false;
    };
    std::array<std::vector<RowTexts>, 2> texts_;
};

// Pуст of a row: rated power times count (0 when the product is beyond a double).
double installedPower(const EquipmentRow& row);

// The sum of rated power times count over the rows, added in row order from 0 so that the
// total is the same number every reader of the block would get.
double groupLoad(const std::vector<EquipmentRow>& rows);

}  // namespace zaryanka
