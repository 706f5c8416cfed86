/*
 * Stores the residential entries in the block and works out the two group loads from them whenever
 * they are asked for. For that reason an accepted entry updates no total, unlike in the equipment
 * and farm loads. Showing, remembering and closing all go through loads(), so they agree on the
 * figures. rememberAtShow must run before close.
 */
#include "plant/consumers/residential_load.h"

#include "common/number_text.h"

namespace zaryanka {

ResidentialLoad::ResidentialLoad(ResidentialState& block, char decimalSeparator)
    : block_(block), separator_(decimalSeparator) {}

bool ResidentialLoad::enter(ResidentialField field, std::string_view text) {
    // The enum value is the index, so a new field needs another slot in texts_ as well as a case
    // below. The text is kept even if it is refused.
    texts_[static_cast<std::size_t>(field)] = text;
    const std::optional<double> value = entryValue(text, separator_);
    if (!value) return false;
    switch (field) {
        case ResidentialField::HouseConstLoad:
            block_.houseConstLoad = *value;
            break;
        case ResidentialField::HouseVarLoad:
            block_.houseVarLoad = *value;
            break;
        case ResidentialField::AdminBuildingLoad:
            block_.adminBuildingLoad = *value;
            break;
        case ResidentialField::StreetLightingLoad:
            block_.streetLightingLoad = *value;
            break;
    }
    return true;
}

bool ResidentialLoad::enterHouseCount(std::string_view text) {
    houseCountText_ = text;
    // Has to come before the check of the last character, since back() on an empty text is
    // undefined.
    if (text.empty()) {
        block_.houseCount = 0;
        return true;
    }
    // Blanks are allowed before the number only.
    if (text.back() == ' ') return false;
    const std::optional<std::int32_t> count = parseWholeNumber(text);
    if (!count) return false;
    block_.houseCount = *count;
    return true;
}

GroupLoads ResidentialLoad::loads() const {
    return {block_.constGroupLoad(), block_.varGroupLoad()};
}

std::string ResidentialLoad::groupLoadText(LoadGroup group) const {
    const GroupLoads now = loads();
    return powerText(group == LoadGroup::Const ? now.constLoad : now.varLoad, separator_);
}

void ResidentialLoad::rememberAtShow() {
    // The loads exist only as results, so they are copied into the block to give close something
    // to compare with.
    const GroupLoads now = loads();
    block_.constLoadAtShow = now.constLoad;
    block_.varLoadAtShow = now.varLoad;
}

bool ResidentialLoad::close(FeedingLine feeding) {
    return closeConsumerWindow(block_.recalcPending, loads(),
                               {block_.constLoadAtShow, block_.varLoadAtShow}, feeding);
}

}  // namespace zaryanka
