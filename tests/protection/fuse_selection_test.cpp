// The fuse windows' decisions: the automatic choice from a fresh window over the whole range
// of design currents, the four conditions on a small table, the lists and the manual entry,
// opening and closing, and the automatic choice started from the manual type, which used to
// step outside the catalog or through empty links without end.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/dialogs.h"
#include "plant/protection/fuse_selection.h"
#include "plant/protection/protection_messages.h"
#include "support/recording_dialogs.h"

using namespace zaryanka;

namespace {

struct FuseFixture : ::testing::Test {
    ProjectState state;
    RecordingDialogs dialogs;
    FuseSelection fuse{state, fuseInstance("Pr4i5"), dialogs, ','};
    LineCircuitState& line = wiring::circuit(state, groupOfFuseWindow("Pr4i5").group);
};

struct AutoCase {
    double designCurrent;
    int typeIndex;
    int rated;
    int link;
    bool startConditionMet;
};

class AutomaticChoice : public FuseFixture, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutomaticChoice, FromAFreshWindow) {
    const AutoCase& c = GetParam();
    line.designCurrent = c.designCurrent;
    fuse.setAutoSelect(true);
    EXPECT_EQ(fuse.typeIndex(), c.typeIndex);
    EXPECT_EQ(fuse.fuses().ratedCurrent, c.rated);
    EXPECT_EQ(fuse.fuses().linkCurrent, c.link);
    EXPECT_EQ(fuse.display().verdicts[1].met, c.startConditionMet);
    EXPECT_TRUE(fuse.fuses().selected);
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AutomaticChoice,
    ::testing::Values(AutoCase{0, 1, 6, 1, true}, AutoCase{1, 1, 6, 2, true},
                      AutoCase{3, 1, 6, 6, true}, AutoCase{5, 2, 10, 10, true},
                      AutoCase{7, 3, 15, 15, true}, AutoCase{12, 4, 25, 25, true},
                      AutoCase{20, 5, 60, 45, true}, AutoCase{40, 6, 100, 80, true},
                      AutoCase{90, 7, 250, 200, true}, AutoCase{150, 8, 400, 300, true},
                      AutoCase{250, 9, 630, 500, true}, AutoCase{450, 10, 800, 800, false},
                      AutoCase{800, 10, 800, 800, false}, AutoCase{1000, 10, 800, 800, false}));

struct ConditionCase {
    int rated, link;
    double design;
    int permissible;
    int length;
    std::array<bool, 4> met;
    const char* startText;
    FuseMark mark;
};

class Conditions : public FuseFixture, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, VerdictsWarningsAndMark) {
    const ConditionCase& c = GetParam();
    line.designCurrent = c.design;
    line.permissibleCurrent = c.permissible;
    line.lineLength = c.length;
    line.phaseR0 = line.neutralR0 = 1.95;  // А16 and А16
    line.phaseX0 = line.neutralX0 = 0.354;
    fuse.typeChanged(fuses::kManualType);
    ASSERT_TRUE(fuse.enterRated(std::to_string(c.rated)));
    ASSERT_TRUE(fuse.enterLink(std::to_string(c.link)));
    fuse.linkEntryDone(true);
    for (int i = 0; i < kConditionCount; ++i) {
        EXPECT_EQ(fuse.display().verdicts[i].met, c.met[i]) << "condition " << i + 1;
        EXPECT_EQ(fuse.display().warnings[i], !c.met[i]) << "warning " << i + 1;
    }
    EXPECT_EQ(fuse.display().startText, c.startText);
    EXPECT_EQ(fuse.fuses().fuseMark, c.mark);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Conditions,
    ::testing::Values(
        // 500 m of А16 + А16: loop impedance 2,06 Ω, Iкз 106,8 A, Iкз/3 35,6 A.
        ConditionCase{60, 35, 15, 105, 500, {true, true, true, true}, "19,5 A", FuseMark::None},
        // 25 A against 2 × 15 A although the row shows 19,5 A.
        ConditionCase{60, 25, 15, 105, 500, {true, false, true, true}, "19,5 A", FuseMark::Fault},
        ConditionCase{10, 35, 15, 105, 500, {false, true, true, true}, "19,5 A", FuseMark::Fault},
        ConditionCase{
            400, 350, 15, 105, 500, {true, true, false, false}, "19,5 A", FuseMark::Fault},
        // Length 0: no impedance, no short-circuit current, the fourth condition fails.
        ConditionCase{60, 35, 15, 105, 0, {true, true, true, false}, "19,5 A", FuseMark::Fault},
        ConditionCase{
            0, 35, 15, 105, 500, {false, true, true, true}, "19,5 A", FuseMark::NotSelected}));

TEST_F(FuseFixture, ListsAreWrittenExactly) {
    const auto types = fuses::typeItems();
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types[0], "Другой предохранитель ");
    EXPECT_EQ(types[2], "Пр-ль  марки ПРC-10    (Iном=10 А)");
    EXPECT_NE(types[2].find("ПРC"), std::string::npos);      // Latin C after ПР
    EXPECT_NE(types[6].find("ПH2-100"), std::string::npos);  // Latin H
    EXPECT_EQ(types[10], "Пр-ль  марки ПП-57       (Iном=800 А)" + std::string(72, ' ') + ".");
    EXPECT_EQ(types[11], "");
    fuse.typeChanged(2);
    EXPECT_EQ(fuse.linkItems()[4], "Плав.вставка   (Iпл.вст=10 А) ");
    EXPECT_EQ(fuse.linkItems()[5], " ");
    fuse.typeChanged(6);
    EXPECT_EQ(fuse.linkItems()[4], "Плав.вставка   (Iпл.вст=80 А)");
    EXPECT_EQ(fuse.display().fusePicture, "PH2.jpg");
    EXPECT_FALSE(fuse.display().fuseNotChosen);
    EXPECT_EQ(fuse.fuses().linkCurrent, 30);
    fuse.pickLink(4);
    EXPECT_EQ(fuse.fuses().linkCurrent, 80);
    EXPECT_EQ(fuse.display().linkText, "80 A");
    // The empty type after a type: both currents 0, the set not chosen.
    fuse.pickType(fuses::kEmptyType);
    EXPECT_EQ(fuse.fuses().ratedCurrent, 0);
    EXPECT_EQ(fuse.fuses().linkCurrent, 0);
    EXPECT_EQ(fuse.fuses().fuseMark, FuseMark::NotSelected);
    EXPECT_EQ(fuse.display().descriptions[2], "Предохранитель не выбран");
}

TEST_F(FuseFixture, ManualTypeClearsUnticksAndPromptsWhenOpenedByUser) {
    line.designCurrent = 40;
    fuse.setAutoSelect(true);
    fuse.opened();
    fuse.pickType(fuses::kManualType);
    EXPECT_FALSE(fuse.fuses().autoSelect);
    EXPECT_FALSE(fuse.display().linkListEnabled);
    EXPECT_TRUE(fuse.display().manualShown);
    EXPECT_EQ(fuse.fuses().ratedCurrent, 0);
    EXPECT_EQ(fuse.linkItems()[0], "Другая плавкая вставка");
    EXPECT_EQ(fuse.display().descriptions[2], "    Неизвестный тип предохранителя");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, messages::kEnterRatedCurrent);
    EXPECT_EQ(fuse.takeFocus(), FuseFocus::RatedEntry);

    ASSERT_TRUE(fuse.enterRated("100"));
    fuse.ratedEntryDone(true);
    EXPECT_EQ(fuse.display().fusePicture, "PPneiz.jpg");
    EXPECT_EQ(dialogs.messages.back().text, messages::kEnterLinkCurrent);
    EXPECT_FALSE(fuse.enterLink("8x"));
    EXPECT_EQ(dialogs.messages.back().text, "Неправильный ввод данных");
}

// Ticking the automatic choice on the manual type used to step the type index below 0 or
// the link through the empty entries until the stack ran out.
TEST_F(FuseFixture, AutomaticChoiceOnTheManualTypeEndsOnACatalogChoice) {
    for (const char* rated : {"", "100", "5000"}) {
        for (double design : {0.0, 3.0, 40.0, 1e9}) {
            fuse.typeChanged(fuses::kManualType);
            ASSERT_TRUE(fuse.enterRated(rated));
            ASSERT_TRUE(fuse.enterLink("50"));
            line.designCurrent = design;
            fuse.setAutoSelect(true);
            const fuses::FuseType* t = fuses::typeAt(fuse.typeIndex());
            ASSERT_NE(t, nullptr) << rated << " " << design;
            EXPECT_EQ(fuse.fuses().ratedCurrent, t->ratedCurrent);
            EXPECT_NE(std::find(t->links.begin(), t->links.end(), fuse.fuses().linkCurrent),
                      t->links.end());
            EXPECT_NE(fuse.fuses().linkCurrent, 0);
        }
    }
}

// A current below zero is no rating: both manual entries refuse it with the message of a text
// that is no number, and the value is 0.
TEST_F(FuseFixture, NegativeManualCurrentsAreEntryErrors) {
    fuse.typeChanged(fuses::kManualType);
    dialogs.clear();
    ASSERT_TRUE(fuse.enterRated("100"));
    EXPECT_FALSE(fuse.enterRated("-100"));
    EXPECT_EQ(fuse.fuses().ratedCurrent, 0);
    EXPECT_EQ(fuse.takeFocus(), FuseFocus::RatedEntry);
    ASSERT_TRUE(fuse.enterLink("50"));
    EXPECT_FALSE(fuse.enterLink("-7"));
    EXPECT_EQ(fuse.fuses().linkCurrent, 0);
    EXPECT_EQ(fuse.takeFocus(), FuseFocus::LinkEntry);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const RecordedMessage& m : dialogs.messages) {
        EXPECT_EQ(m.text, messages::kWholeNumberEntry);
        EXPECT_EQ(m.kind, MessageKind::Error);
    }
    EXPECT_TRUE(fuse.enterRated(""));
    EXPECT_TRUE(fuse.enterRated("0"));
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

// "не менее" and "не более": each condition holds with both sides exactly equal, and fails one
// ampere beyond. The line is 1000 m of a wire of r0 = 220 / 75 Ω/km and no reactance, so that
// Iкз / 3 comes out at exactly 25 A (asserted first).
TEST_F(FuseFixture, ConditionsExactlyOnTheirLimitsAreMet) {
    const struct {
        const char* what;
        int rated, link;
        double design;
        int permissible;
        std::array<bool, 4> met;
    } cases[] = {
        {"Iном = Iрасч", 20, 20, 20, 100, {true, false, true, true}},
        {"Iном one below Iрасч", 19, 20, 20, 100, {false, false, true, true}},
        {"Iпл = 2 Iрасч", 60, 24, 12, 100, {true, true, true, true}},
        {"Iпл one below 2 Iрасч", 60, 23, 12, 100, {true, false, true, true}},
        {"Iпл = 3 Iдл.доп", 60, 24, 1, 8, {true, true, true, true}},
        {"Iпл one above 3 Iдл.доп", 60, 25, 1, 8, {true, true, false, true}},
        {"Iпл = Iкз/3", 60, 25, 1, 100, {true, true, true, true}},
        {"Iпл one above Iкз/3", 60, 26, 1, 100, {true, true, true, false}},
    };
    line.lineLength = 1000;
    line.phaseR0 = 220.0 / 75;
    line.neutralR0 = line.phaseX0 = line.neutralX0 = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        line.designCurrent = c.design;
        line.permissibleCurrent = c.permissible;
        fuse.typeChanged(fuses::kManualType);
        ASSERT_TRUE(fuse.enterRated(std::to_string(c.rated)));
        ASSERT_TRUE(fuse.enterLink(std::to_string(c.link)));
        fuse.linkEntryDone(true);
        ASSERT_EQ(fuse.fuses().shortCircuitCurrent / 3, 25.0);
        for (int i = 0; i < kConditionCount; ++i) {
            EXPECT_EQ(fuse.display().verdicts[i].met, c.met[static_cast<std::size_t>(i)])
                << "condition " << i + 1;
        }
    }
}

// The fuse window's readouts keep every digit before the comma too.
TEST_F(FuseFixture, HugeReadoutsKeepTheirWholeIntegerPart) {
    line.designCurrent = 1071592486.6;
    fuse.typeChanged(fuses::kManualType);
    EXPECT_EQ(fuse.display().designText, "1071592486 A");
    EXPECT_EQ(fuse.display().startText, "1393070232 A");
}

TEST_F(FuseFixture, SecondConditionCaptionAndUnknownTextDifferPerWindow) {
    EXPECT_STREQ(fuseInstance("Pr20i21").secondCondition, "1.3*Iрасч. =");
    EXPECT_STREQ(fuseInstance("Pr18i19").secondCondition, "1,3*Iрасч. =");
    EXPECT_STREQ(fuseInstance("Pr6i7").unknownTypeText, "     Неизвестный тип предохранителя");
    // Every fuse window of the wiring table has its instance.
    for (const wiring::GroupWiring& g : wiring::groups()) {
        EXPECT_EQ(fuseInstance(g.fuseWindow).window, g.fuseWindow);
    }
}

TEST_F(FuseFixture, UserCloseWithoutFuseTellsSilentRefreshDoesNot) {
    fuse.opened();
    fuse.firstCheckTick();
    EXPECT_FALSE(fuse.fuses().checkPending);
    fuse.closed();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, messages::kFusesNotSelected);
    EXPECT_EQ(fuse.fuses().windowState, WindowState::ClosedPendingRecalc);

    dialogs.clear();
    EXPECT_TRUE(fuse.refresh().request(false));
    fuse.opened();
    EXPECT_TRUE(fuse.refresh().tick());
    fuse.closed();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(fuse.fuses().fuseMark, FuseMark::NotSelected);
}

TEST_F(FuseFixture, SilentRefreshChecksAtOnceWithTheLinesNewData) {
    line.designCurrent = 40;
    fuse.setAutoSelect(true);
    fuse.closed();
    dialogs.clear();
    line.designCurrent = 45;  // the line changed: 80 A no longer passes 2 × Iрасч
    fuse.fuses().lastSteppedDownRating = 0;
    fuse.refresh().request(false);
    fuse.opened();
    EXPECT_EQ(fuse.fuses().ratedCurrent, 100);
    EXPECT_EQ(fuse.fuses().linkCurrent, 100);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
