// The poultry house and the livestock complex: two figures only, the f=const and the f=var
// load, and the power switched on at the consumer's input cell.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "plant/consumers/consumer_load.h"
#include "plant/project_state.h"

namespace zaryanka {

class FarmLoad {
public:
    FarmLoad(FarmLoadState& block, const InputCellState& input, char decimalSeparator);

    // An entry of one group: empty is 0; a text that is not a number leaves the load as it
    // was and returns false. Otherwise the switched-on total is recomputed.
    bool enter(LoadGroup group, std::string_view text);

    void refreshTotal();
    void rememberAtShow();
    // Closing; returns whether line 3 must be refreshed silently.
    bool close(FeedingLine feeding);

    std::string titleText() const;
    // What a group's box holds as last entered, refused or not; both start at "0".
    const std::string& text(LoadGroup group) const {
        return texts_[group == LoadGroup::Const ? 0 : 1];
    }
    bool inputOn(LoadGroup group) const;
    const char* stateText(LoadGroup group) const;

private:
    FarmLoadState& block_;
    const InputCellState& input_;
    char separator_;
    std::array<std::string, 2> texts_{"0", "0"};
};

}  // namespace zaryanka
