// The equipment lists: row figures, group totals in row order, the switched-on total, the
// entry rule, where Enter goes, and what a close does to line 1.
#include <gtest/gtest.h>

#include "plant/consumers/equipment_instances.h"
#include "plant/consumers/equipment_load.h"

using namespace zaryanka;

namespace {

struct RowEntry {
    LoadGroup group;
    std::size_t row;
    const char* ratedPower;
    const char* count;
    const char* installedPower;  // Pуст as shown
};

// The example project's workshop.
const RowEntry kWorkshop[] = {
    {LoadGroup::Const, 0, "1,01", "2", "2,02"}, {LoadGroup::Const, 1, "0,6", "2", "1,2"},
    {LoadGroup::Const, 2, "0,32", "1", "0,32"}, {LoadGroup::Const, 3, "0,42", "1", "0,42"},
    {LoadGroup::Const, 4, "6,3", "1", "6,3"},   {LoadGroup::Const, 5, "3,51", "2", "7,02"},
    {LoadGroup::Var, 0, "2,57", "4", "10,28"},  {LoadGroup::Var, 1, "2,06", "1", "2,06"},
};

struct Workshop {
    EquipmentLoadState block{8};
    InputCellState input;
    EquipmentLoad load{block, input, ','};

    void enter(const RowEntry& e) {
        ASSERT_TRUE(load.enter(e.group, e.row, EquipmentField::RatedPower, e.ratedPower));
        ASSERT_TRUE(load.enter(e.group, e.row, EquipmentField::Count, e.count));
    }
    void enterExample() {
        for (const RowEntry& e : kWorkshop) enter(e);
    }
};

}  // namespace

TEST(EquipmentLoad, ExampleWorkshopGivesRowAndGroupTotalsAndTitle) {
    Workshop w;
    w.enterExample();
    for (const RowEntry& e : kWorkshop) {
        EXPECT_EQ(w.load.installedPowerText(e.group, e.row), e.installedPower) << "row " << e.row;
    }
    EXPECT_EQ(w.load.groupLoadText(LoadGroup::Const), "17,28");
    EXPECT_EQ(w.load.groupLoadText(LoadGroup::Var), "12,34");
    EXPECT_EQ(w.load.titleText(), "29,62 кВт");
    EXPECT_DOUBLE_EQ(w.block.totalLoad, 29.62);
}

TEST(EquipmentLoad, TotalFollowsTheInputSwitches) {
    struct Case {
        bool constOn, varOn;
        const char* title;
        const char* constState;
        const char* varState;
    };
    const Case cases[] = {
        {true, true, "29,62 кВт", "Включено", "Включено"},
        {false, true, "12,34 кВт", "Отключено", "Включено"},
        {true, false, "17,28 кВт", "Включено", "Отключено"},
        {false, false, "0 кВт", "Отключено", "Отключено"},
    };
    for (const Case& c : cases) {
        Workshop w;
        w.enterExample();
        w.input.constInputOn = c.constOn;
        w.input.varInputOn = c.varOn;
        w.load.refreshTotal();
        EXPECT_EQ(w.load.titleText(), c.title);
        EXPECT_STREQ(w.load.stateText(LoadGroup::Const), c.constState);
        EXPECT_STREQ(w.load.stateText(LoadGroup::Var), c.varState);
        // A switched-off group keeps its own total; only the title leaves it out.
        EXPECT_EQ(w.load.groupLoadText(LoadGroup::Const), "17,28");
    }
}

TEST(EquipmentLoad, EntryRuleTakesNumbersAsTheyAreAndRejectsTheRest) {
    struct Case {
        char separator;
        const char* ratedPower;
        const char* count;
        bool accepted;
        const char* installedPower;  // when accepted
    };
    const Case cases[] = {
        {',', "2", "1,5", true, "3"},       // fractional counts are taken
        {',', "-5", "2", true, "-10"},      // so are negative powers
        {',', " 2,5 ", "3", true, "7,5"},   // blanks around the number
        {',', "0,1", "3", true, "0,3"},     // shown to 15 digits
        {',', "", "3", true, "0"},          // empty is 0, no message
        {'.', "2.5", "2", true, "5"},       // the point where the locale has it
        {',', "2.5", "2", false, nullptr},  // a point where the locale has a comma
        {'.', "2,5", "2", false, nullptr}, {',', "abc", "2", false, nullptr},
        {',', "-", "2", false, nullptr},
    };
    for (const Case& c : cases) {
        EquipmentLoadState block{8};
        InputCellState input;
        EquipmentLoad load(block, input, c.separator);
        ASSERT_TRUE(load.enter(LoadGroup::Const, 2, EquipmentField::Count, c.count));
        const bool accepted =
            load.enter(LoadGroup::Const, 2, EquipmentField::RatedPower, c.ratedPower);
        EXPECT_EQ(accepted, c.accepted) << '"' << c.ratedPower << '"';
        if (accepted) {
            EXPECT_EQ(load.installedPowerText(LoadGroup::Const, 2), c.installedPower);
        }
    }
}

TEST(EquipmentLoad, RejectedTextKeepsThePreviousValueUntilTheBoxIsEmptied) {
    Workshop w;
    w.enterExample();
    EXPECT_FALSE(w.load.enter(LoadGroup::Const, 0, EquipmentField::RatedPower, "1.01"));
    EXPECT_DOUBLE_EQ(w.block.constRows[0].ratedPower, 1.01);
    EXPECT_EQ(w.load.groupLoadText(LoadGroup::Const), "17,28");
    // The window then empties the box, which is an entry of its own.
    EXPECT_TRUE(w.load.enter(LoadGroup::Const, 0, EquipmentField::RatedPower, ""));
    EXPECT_EQ(w.load.installedPowerText(LoadGroup::Const, 0), "0");
    EXPECT_EQ(w.load.groupLoadText(LoadGroup::Const), "15,26");
    EXPECT_EQ(w.load.titleText(), "27,6 кВт");
}

TEST(EquipmentLoad, AnEntryRecomputesItsOwnGroupOnly) {
    Workshop w;
    w.enterExample();
    // Someone else wrote the f=const rows; an f=var entry must not fold that into constLoad.
    w.block.constRows[0].ratedPower = 100;
    ASSERT_TRUE(w.load.enter(LoadGroup::Var, 1, EquipmentField::Count, "2"));
    EXPECT_DOUBLE_EQ(w.block.constLoad, 17.28);
    EXPECT_DOUBLE_EQ(w.block.varLoad, 14.4);
}

TEST(EquipmentLoad, GroupLoadAddsInRowOrder) {
    // (0.1 + 0.2) + 0.3 is not 0.1 + (0.2 + 0.3) in doubles: readers of the block that add
    // the rows themselves must get the very same number.
    const std::vector<EquipmentRow> rows = {{0.1, 1}, {0.2, 1}, {0.3, 1}};
    EXPECT_EQ(groupLoad(rows), (0.1 + 0.2) + 0.3);
}

TEST(EquipmentEnterKey, MovesAlongTheRowsThenToTheFvarListOrClose) {
    using F = EquipmentField;
    using G = LoadGroup;
    struct Case {
        const EquipmentInstance& instance;
        EntryPosition from;
        std::optional<EntryPosition> to;  // nullopt: the "Закрыть" button
    };
    const Case cases[] = {
        {workshopInstance(), {G::Const, 0, F::RatedPower}, EntryPosition{G::Const, 0, F::Count}},
        {workshopInstance(), {G::Const, 0, F::Count}, EntryPosition{G::Const, 1, F::RatedPower}},
        {workshopInstance(), {G::Const, 7, F::Count}, EntryPosition{G::Var, 0, F::RatedPower}},
        {workshopInstance(), {G::Var, 2, F::Count}, EntryPosition{G::Var, 3, F::RatedPower}},
        {workshopInstance(), {G::Var, 3, F::Count}, std::nullopt},
        {garageInstance(), {G::Const, 6, F::Count}, EntryPosition{G::Var, 0, F::RatedPower}},
        {greenhouseInstance(), {G::Const, 5, F::Count}, std::nullopt},
        {greenhouseInstance(), {G::Var, 3, F::Count}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextEntry(c.instance, c.from), c.to)
            << c.instance.className << " row " << c.from.row;
    }
}

TEST(EquipmentInstances, RowCountsMatchTheBlocks) {
    EXPECT_EQ(workshopInstance().constCaptions.size(), ProjectState().Unit4State.constRows.size());
    EXPECT_EQ(garageInstance().constCaptions.size(), ProjectState().Unit5State.constRows.size());
    EXPECT_EQ(greenhouseInstance().constCaptions.size(),
              ProjectState().Unit6State.constRows.size());
}
