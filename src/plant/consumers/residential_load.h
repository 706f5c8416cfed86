// The residential sector: the load of one house for each group, the number of houses, the
// administrative building (f=const) and the street lighting (f=var). The group loads are
// derived from these fields by every reader, never stored.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "plant/consumers/consumer_load.h"
#include "plant/project_state.h"

namespace zaryanka {

enum class ResidentialField { HouseConstLoad, HouseVarLoad, AdminBuildingLoad, StreetLightingLoad };

class ResidentialLoad {
public:
    ResidentialLoad(ResidentialState& block, char decimalSeparator);

    // A real-number entry: empty is 0; a text that is not a number leaves the field as it
    // was and returns false.
    bool enter(ResidentialField field, std::string_view text);
    // The number of houses, shared by both groups: empty is 0, otherwise optional leading
    // blanks, an optional sign and digits; anything else (2,5, a letter) returns false.
    bool enterHouseCount(std::string_view text);

    std::string groupLoadText(LoadGroup group) const;
    // What each box holds as last entered, refused or not: the text a window shows.
    const std::string& text(ResidentialField field) const {
        return texts_[static_cast<std::size_t>(field)];
    }
    const std::string& houseCountText() const { return houseCountText_; }

    void rememberAtShow();
    // Closing; returns whether line 2 must be refreshed silently.
    bool close(FeedingLine feeding);

private:
    GroupLoads loads() const;

    ResidentialState& block_;
    char separator_;
    std::array<std::string, 4> texts_;
    std::string houseCountText_;
};

}  // namespace zaryanka
