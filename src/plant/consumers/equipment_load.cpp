/*
 * Turns edits in a list of equipment rows into loads. An accepted text becomes a number in the
 * block's row, then part of its group's sum, then part of the switched-on total, which also
 * follows the input cell's switches. The block and the input cell are held by reference and must
 * outlive the object, while the typed texts live only here. rememberAtShow has to run before
 * close, which compares the current loads with the ones it stored.
 */
#include "plant/consumers/equipment_load.h"

#include "common/finite.h"
#include "common/number_text.h"

namespace zaryanka {

double installedPower(const EquipmentRow& row) {
    return finiteProduct(row.ratedPower, row.count);
}

double groupLoad(const std::vector<EquipmentRow>& rows) {
    double sum = 0;
    // Rows of 2.5 x 4 and 3 x 2 give 0 + 10 + 6 = 16.
    for (const EquipmentRow& row : rows) sum = finiteSum(sum, installedPower(row));
    return sum;
}

EquipmentLoad::EquipmentLoad(EquipmentLoadState& block, const InputCellState& input,
                             char decimalSeparator)
    : block_(block), input_(input), separator_(decimalSeparator) {
    // The texts are sized once, so the block must have its rows before this runs. The boxes start
    // empty even if the block already holds numbers.
    texts_[0].resize(block.constRows.size());
    texts_[1].resize(block.varRows.size());
}

const std::string& EquipmentLoad::text(LoadGroup group, std::size_t row,
                                       EquipmentField field) const {
    // The static string gives a row past the end a reference that stays valid after the return.
    static const std::string none;
    const auto& texts = texts_[group == LoadGroup::Const ? 0 : 1];
    return row < texts.size() ? texts[row].boxes[field == EquipmentField::RatedPower ? 0 : 1]
                              : none;
}

bool EquipmentLoad::entered(LoadGroup group, std::size_t row) const {
    const auto& texts = texts_[group == LoadGroup::Const ? 0 : 1];
    return row < texts.size() && texts[row].entered;
}

std::vector<EquipmentRow>& EquipmentLoad::rows(LoadGroup group) {
    return group == LoadGroup::Const ? block_.constRows : block_.varRows;
}

const std::vector<EquipmentRow>& EquipmentLoad::rows(LoadGroup group) const {
    return group == LoadGroup::Const ? block_.constRows : block_.varRows;
}

std::size_t EquipmentLoad::rowCount(LoadGroup group) const {
    return rows(group).size();
}

bool EquipmentLoad::enter(LoadGroup group, std::size_t row, EquipmentField field,
                          std::string_view text) {
    auto& texts = texts_[group == LoadGroup::Const ? 0 : 1];
    // Stored before the parse, so that text() also returns a text that is refused below.
    if (row < texts.size()) texts[row].boxes[field == EquipmentField::RatedPower ? 0 : 1] = text;
    const std::optional<double> value = entryValue(text, separator_);
    if (!value) return false;
    if (row < texts.size()) texts[row].entered = true;
    // The row must be below rowCount(group), since at() throws std::out_of_range. The whole group
    // is summed again instead of adding the difference, so repeated edits leave no rounding
    // residue.
    EquipmentRow& target = rows(group).at(row);
    (field == EquipmentField::RatedPower ? target.ratedPower : target.count) = *value;
    (group == LoadGroup::Const ? block_.constLoad : block_.varLoad) = groupLoad(rows(group));
    // Comes after the group load is stored, because the total is recomputed from the block.
    refreshTotal();
    return true;
}

void EquipmentLoad::refreshTotal() {
    recomputeSwitchedOnTotal(block_, input_);
}

void EquipmentLoad::rememberAtShow() {
    rememberLoadsAtShow(block_);
}

bool EquipmentLoad::close(FeedingLine feeding) {
    return closeConsumerWindow(block_.recalcPending, {block_.constLoad, block_.varLoad},
                               {block_.constLoadAtShow, block_.varLoadAtShow}, feeding);
}

std::string EquipmentLoad::installedPowerText(LoadGroup group, std::size_t row) const {
    return formatGeneral(installedPower(rows(group).at(row)), separator_);
}

std::string EquipmentLoad::groupLoadText(LoadGroup group) const {
    return formatGeneral(group == LoadGroup::Const ? block_.constLoad : block_.varLoad, separator_);
}

std::string EquipmentLoad::titleText() const {
    return powerText(block_.totalLoad, separator_);
}

bool EquipmentLoad::inputOn(LoadGroup group) const {
    // The qualifier is needed: the member of the same name hides the free function, and a plain
    // call would not compile.
    return zaryanka::inputOn(input_, group);
}

const char* EquipmentLoad::stateText(LoadGroup group) const {
    return inputStateText(inputOn(group));
}

}  // namespace zaryanka
