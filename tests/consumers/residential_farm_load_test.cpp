// The residential sector's group loads and house count; the farms' two loads.
#include <gtest/gtest.h>

#include "plant/consumers/farm_load.h"
#include "plant/consumers/residential_load.h"

using namespace zaryanka;

// The house count multiplies both per-house loads, and each group then adds its own single load: 2
// × 27 + 10 = 64 for f=const, 2 × 27 + 6 = 60 for f=var.
TEST(ResidentialLoad, ExampleGivesBothGroupLoads) {
    ResidentialState block;
    ResidentialLoad load(block, ',');
    ASSERT_TRUE(load.enter(ResidentialField::HouseConstLoad, "2"));
    ASSERT_TRUE(load.enterHouseCount("27"));
    ASSERT_TRUE(load.enter(ResidentialField::AdminBuildingLoad, "10"));
    ASSERT_TRUE(load.enter(ResidentialField::HouseVarLoad, "2"));
    ASSERT_TRUE(load.enter(ResidentialField::StreetLightingLoad, "6"));
    EXPECT_EQ(load.groupLoadText(LoadGroup::Const), "64 кВт");
    EXPECT_EQ(load.groupLoadText(LoadGroup::Var), "60 кВт");

    // An emptied box is accepted as 0, so only the 27 houses remain: 2 × 27 = 54.
    ASSERT_TRUE(load.enter(ResidentialField::AdminBuildingLoad, ""));
    EXPECT_EQ(load.groupLoadText(LoadGroup::Const), "54 кВт");
}

TEST(ResidentialLoad, HouseCountIsAWholeNumber) {
    struct Case {
        const char* text;
        bool accepted;
        std::int32_t count;  // when accepted
    };
    // A leading blank or sign is taken, even a minus, but a trailing blank, a lone sign, an
    // exponent or either decimal mark rejects the whole text.
    const Case cases[] = {
        {"", true, 0},    {"27", true, 27},  {" 7", true, 7},   {"-3", true, -3},
        {"+5", true, 5},  {"2,5", false, 0}, {"2.5", false, 0}, {"a", false, 0},
        {"2 ", false, 0}, {"-", false, 0},   {"1e2", false, 0},
    };
    for (const Case& c : cases) {
        ResidentialState block;
        // Starting from 12, a count in no accepted row, tells the outcomes apart: a rejected text
        // must leave 12, while an empty one must overwrite it with 0.
        block.houseCount = 12;
        ResidentialLoad load(block, ',');
        EXPECT_EQ(load.enterHouseCount(c.text), c.accepted) << '"' << c.text << '"';
        EXPECT_EQ(block.houseCount, c.accepted ? c.count : 12) << '"' << c.text << '"';
    }
}

TEST(ResidentialLoad, RejectedLoadKeepsItsValue) {
    ResidentialState block;
    ResidentialLoad load(block, ',');
    ASSERT_TRUE(load.enter(ResidentialField::StreetLightingLoad, "6"));
    // With a comma as separator the point makes the text invalid, so the stored 6 must survive
    // whole.
    EXPECT_FALSE(load.enter(ResidentialField::StreetLightingLoad, "6.5"));
    EXPECT_DOUBLE_EQ(block.streetLightingLoad, 6);
}

TEST(FarmLoad, TitleIsTheSwitchedOnTotal) {
    struct Case {
        const char* constText;
        const char* varText;
        bool constOn, varOn;
        const char* title;
    };
    // The same pair, 5 and 8, runs through all four switch settings, giving 13, 5, 8 and 0; the
    // last row pairs a fraction with an empty box that counts as 0.
    const Case cases[] = {
        {"5", "8", true, true, "13 кВт"},  {"7", "10", true, true, "17 кВт"},
        {"5", "8", true, false, "5 кВт"},  {"5", "8", false, true, "8 кВт"},
        {"5", "8", false, false, "0 кВт"}, {"12,75", "", true, true, "12,75 кВт"},
    };
    for (const Case& c : cases) {
        FarmLoadState block;
        InputCellState input{c.constOn, c.varOn, 0};
        FarmLoad load(block, input, ',');
        // The switches are set before the entries and refreshTotal is not called, so the title
        // must be right after the entries alone.
        ASSERT_TRUE(load.enter(LoadGroup::Const, c.constText));
        ASSERT_TRUE(load.enter(LoadGroup::Var, c.varText));
        EXPECT_EQ(load.titleText(), c.title);
    }
}

TEST(FarmLoad, TotalFollowsASwitchThrownElsewhere) {
    FarmLoadState block;
    InputCellState input;
    FarmLoad load(block, input, ',');
    load.enter(LoadGroup::Const, "5");
    load.enter(LoadGroup::Var, "8");
    // The switch changes in the shared input state without going through load, hence the
    // refreshTotal call before the total is read: 5 + 8 drops to 5.
    input.varInputOn = false;
    load.refreshTotal();
    EXPECT_DOUBLE_EQ(block.totalLoad, 5);
    EXPECT_STREQ(load.stateText(LoadGroup::Var), "Отключено");
}

TEST(FarmLoad, RejectedTextKeepsThePreviousLoad) {
    FarmLoadState block;
    InputCellState input;
    FarmLoad load(block, input, ',');
    load.enter(LoadGroup::Const, "5");
    EXPECT_FALSE(load.enter(LoadGroup::Const, "2.5"));
    EXPECT_DOUBLE_EQ(block.constLoad, 5);
}
