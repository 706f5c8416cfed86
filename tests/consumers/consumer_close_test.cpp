// What the close of a consumer window does to the line that feeds it.
#include <gtest/gtest.h>

#include "plant/consumers/equipment_load.h"
#include "plant/consumers/farm_load.h"
#include "plant/consumers/residential_load.h"

using namespace zaryanka;

namespace {
// Stands in for one feeding line: two fuse sets and the line's state. The ratings start at 100 and
// 80, two different non-zero values, so a close that leaves the line alone and one that refreshes
// it, zeroing both ratings, can be told apart. A test makes a new Line for a close, hands its
// feeding() to load.close and then asks untouched() or refreshing().
struct Line {
    FuseSetState constFuses, varFuses;
    LineState line;
    Line() {
        constFuses.lastSteppedDownRating = 100;
        varFuses.lastSteppedDownRating = 80;
    }
    // What close does through the returned value must reach this object's own members, as the
    // checks read them afterwards, so the Line has to outlive the call.
    FeedingLine feeding() { return {constFuses, varFuses, line}; }
    bool untouched() const {
        return constFuses.lastSteppedDownRating == 100 && varFuses.lastSteppedDownRating == 80 &&
               line.windowState == WindowState::Idle;
    }
    // Both ratings must be zeroed: one fuse set reset without the other fails here as well as in
    // untouched().
    bool refreshing() const {
        return constFuses.lastSteppedDownRating == 0 && varFuses.lastSteppedDownRating == 0 &&
               line.windowState == WindowState::SilentRefresh;
    }
};
}  // namespace

TEST(ConsumerClose, EquipmentListRefreshesLineOneOnlyAfterARealChange) {
    struct Case {
        const char* name;
        std::vector<const char*> texts;  // successive texts of f=var row 1 Pном while open
        bool refresh;
    };
    const Case cases[] = {
        {"no change", {}, false},
        {"changed", {"3"}, true},
        {"changed and restored", {"3", "2,57"}, false},
        {"same value written differently", {"2,570"}, false},
    };
    for (const Case& c : cases) {
        EquipmentLoadState block{8};
        InputCellState input;
        EquipmentLoad load(block, input, ',');
        load.enter(LoadGroup::Var, 0, EquipmentField::RatedPower, "2,57");
        // The count has to be non-zero for Pном to matter: with 4 the row is worth 10,28 at 2,57
        // and 12 at 3.
        load.enter(LoadGroup::Var, 0, EquipmentField::Count, "4");
        // The remembered figures are taken after the starting entries, so those two do not count
        // as a change and the texts that follow do.
        load.rememberAtShow();
        for (const char* t : c.texts) load.enter(LoadGroup::Var, 0, EquipmentField::RatedPower, t);
        Line line;
        // Restoring is no change: 3 makes the row 12, then 2,57 brings it back to the remembered
        // 10,28. Likewise "2,570" is other text but the same number.
        EXPECT_EQ(load.close(line.feeding()), c.refresh) << c.name;
        EXPECT_EQ(block.recalcPending, 1) << c.name;
        EXPECT_TRUE(c.refresh ? line.refreshing() : line.untouched()) << c.name;
    }
}

TEST(ConsumerClose, ResidentialSectorComparesTheDerivedGroupLoads) {
    ResidentialState block;
    ResidentialLoad load(block, ',');
    load.enter(ResidentialField::HouseConstLoad, "2");
    load.enter(ResidentialField::HouseVarLoad, "2");
    load.enterHouseCount("27");
    load.rememberAtShow();
    EXPECT_DOUBLE_EQ(block.constLoadAtShow, 54);
    EXPECT_DOUBLE_EQ(block.varLoadAtShow, 54);

    Line unchanged;
    EXPECT_FALSE(load.close(unchanged.feeding()));
    EXPECT_TRUE(unchanged.untouched());
    EXPECT_EQ(block.recalcPending, 1);

    // Only the number of houses changes: both groups move.
    load.rememberAtShow();
    // One more house moves both groups from 27 * 2 = 54 to 28 * 2 = 56.
    load.enterHouseCount("28");
    Line changed;
    EXPECT_TRUE(load.close(changed.feeding()));
    EXPECT_TRUE(changed.refreshing());
}

TEST(ConsumerClose, FarmRefreshesLineThreeAfterAChange) {
    FarmLoadState block;
    InputCellState input;
    FarmLoad load(block, input, ',');
    load.rememberAtShow();
    Line unchanged;
    EXPECT_FALSE(load.close(unchanged.feeding()));
    EXPECT_TRUE(unchanged.untouched());

    // Remembering again starts a second opening of the same window, so the 5 below is measured
    // against the state at this point.
    load.rememberAtShow();
    load.enter(LoadGroup::Const, "5");
    Line changed;
    EXPECT_TRUE(load.close(changed.feeding()));
    EXPECT_TRUE(changed.refreshing());
    EXPECT_EQ(block.recalcPending, 1);
}
