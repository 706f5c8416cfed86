/*
 * Takes the two group loads straight from their boxes, with no rows to sum, and keeps the
 * switched-on total in step with them. The loads and the total live in the block, which is held by
 * reference and must outlive the object; only the typed texts are kept here. rememberAtShow must
 * run before close, which compares against its figures.
 */
#include "plant/consumers/farm_load.h"

#include "common/number_text.h"

namespace zaryanka {

FarmLoad::FarmLoad(FarmLoadState& block, const InputCellState& input, char decimalSeparator)
    : block_(block), input_(input), separator_(decimalSeparator) {}

bool FarmLoad::enter(LoadGroup group, std::string_view text) {
    texts_[group == LoadGroup::Const ? 0 : 1] = text;
    const std::optional<double> value = entryValue(text, separator_);
    if (!value) return false;
    (group == LoadGroup::Const ? block_.constLoad : block_.varLoad) = *value;
    refreshTotal();
    return true;
}

// Nothing here watches the input switches, so whoever changes one has to call this.
void FarmLoad::refreshTotal() {
    recomputeSwitchedOnTotal(block_, input_);
}

void FarmLoad::rememberAtShow() {
    rememberLoadsAtShow(block_);
}

bool FarmLoad::close(FeedingLine feeding) {
    return closeConsumerWindow(block_.recalcPending, {block_.constLoad, block_.varLoad},
                               {block_.constLoadAtShow, block_.varLoadAtShow}, feeding);
}

std::string FarmLoad::titleText() const {
    return powerText(block_.totalLoad, separator_);
}

bool FarmLoad::inputOn(LoadGroup group) const {
    return zaryanka::inputOn(input_, group);
}

const char* FarmLoad::stateText(LoadGroup group) const {
    return inputStateText(inputOn(group));
}

}  // namespace zaryanka
