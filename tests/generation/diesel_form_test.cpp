// The diesel set window's decisions, driven through a view that behaves like its controls.
#include "plant/generation/diesel_form.h"
#include "plant/generation/diesel_catalog.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <array>

#include "common/dialogs.h"
#include "common/number_text.h"
#include "plant/project_state.h"

using namespace zaryanka;

namespace {

// Takes the window's part on both sides: what the form writes lands in plain fields for the tests
// to read, and what it asks for (the list position, the entry's text) comes from fields the tests
// set. A choice goes through DieselBench::choose, which moves the index and then calls the form;
// the form answers through the setters. Typing goes through setEntryText, which calls the form
// back, so the form can be re-entered while it is still handling a text.
class FakeDieselView : public DieselFormView {
public:
    FakeDieselView() { values.fill(kNoDieselValue); }
    void setTitle(const std::string& t) override { title = t; }
    void setPicture(const std::string& p) override { picture = p; }
    void setValue(DieselRow row, const std::string& text) override {
        values[static_cast<std::size_t>(row)] = text;
    }
    void setDescription(int paragraph, const std::string& text) override {
        descriptions[static_cast<std::size_t>(paragraph)] = text;
    }
    void setManualEntryVisible(bool visible) override { entryVisible = visible; }
    std::string entryText() const override { return entry; }
    void setEntryText(const std::string& text) override {
        if (entry == text) return;  // an unchanged text raises no change
        // Stored before the form is told, because the form may set the text again from inside
        // entryChanged. After "7a" it empties the box: the inner call stores "" and reports that
        // as a change of its own. Stored afterwards, the refused "7a" would end up back in the
        // box.
        entry = text;
        // Null until DieselBench has built the form; a text set before that is only kept.
        if (form != nullptr) form->entryChanged(text);
    }
    void setFocus(DieselControl control) override { focused = control; }
    int listIndex() const override { return index; }

    std::string value(DieselRow row) const { return values[static_cast<std::size_t>(row)]; }

    std::string title = kDieselInitialTitle;
    std::string picture;
    std::array<std::string, kDieselRowCount> values;
    std::array<std::string, kDieselParagraphCount> descriptions;
    bool entryVisible = false;
    // The manual choice right after start reads this text, which is why it gives a power of 0.
    std::string entry = "0";
    DieselControl focused = DieselControl::Edit1;
    // -1 is a list with nothing chosen, as in a combo box.
    int index = -1;
    DieselForm* form = nullptr;
};

// Positions in the window's list, the same as the index column of kDieselSheet below.
constexpr int kU36n = 4;
constexpr int kU64 = 6;

struct DieselBench {
    DieselBench() : form(project.Unit14State, dialogs, view) { view.form = &form; }
    void choose(int index) {
        // The index moves first: setSelected takes no argument and learns the choice from
        // listIndex().
        view.index = index;
        form.setSelected();
    }
    // The form stays the last member: it is built from the three above it, and members are
    // destroyed in reverse order, so they outlive it.
    ProjectState project;
    RecordingDialogs dialogs;
    FakeDieselView view;
    DieselForm form;
};

}  // namespace

TEST(DieselChoice, U36nSetsThePowerAtOnceAndTheCloseClearsTheMark) {
    DieselBench bench;
    bench.choose(kU36n);
    EXPECT_EQ(bench.project.Unit14State.ratedPower, 200);
    // The power is in the block already, but the mark stays set until the close.
    EXPECT_TRUE(bench.project.Unit14State.notSelected);
    EXPECT_EQ(bench.view.title, "Выбран эл.дизель типа У36н");
    EXPECT_EQ(bench.view.picture, "d4-200.jpg");
    EXPECT_EQ(bench.view.value(DieselRow::Power), "200");
    EXPECT_EQ(bench.view.value(DieselRow::Engine), "1Д12В-300");
    EXPECT_FALSE(bench.view.entryVisible);
    EXPECT_EQ(bench.view.focused, DieselControl::Button1);

    bench.form.formClose();
    EXPECT_TRUE(bench.dialogs.messages.empty());
    EXPECT_FALSE(bench.project.Unit14State.notSelected);
    EXPECT_EQ(bench.project.Unit14State.recalcPending, 1);
}

TEST(DieselChoice, TheU64FuelFigureKeepsItsPoint) {
    DieselBench bench;
    bench.choose(kU64);
    // The catalog's text is shown as it stands, with a point, unlike the turbine texts, which use
    // a comma.
    EXPECT_EQ(bench.view.value(DieselRow::Fuel), "82.8");
    EXPECT_EQ(bench.project.Unit14State.ratedPower, 315);
}

TEST(DieselChoice, TheBlankEntryClearsThePowerAndTheCloseReports) {
    DieselBench bench;
    // A real set comes first, so the 0 below must come from the blank entry and not from the start
    // state.
    bench.choose(kU36n);
    bench.choose(diesel_set_catalog::kBlankEntry);
    EXPECT_EQ(bench.project.Unit14State.ratedPower, 0);
    EXPECT_EQ(bench.view.picture, "Pl.jpg");
    EXPECT_EQ(bench.view.title, "Дизель не выбран");
    for (const std::string& paragraph : bench.view.descriptions) EXPECT_EQ(paragraph, "--");

    bench.form.formClose();
    ASSERT_EQ(bench.dialogs.messages.size(), 1u);
    EXPECT_EQ(bench.dialogs.messages[0],
              (RecordedMessage{MessageKind::Information, "Дизельная станция не выбрана"}));
    EXPECT_TRUE(bench.project.Unit14State.notSelected);
    // The close asks for a new calculation even when nothing is selected, since the power may have
    // dropped to 0.
    EXPECT_EQ(bench.project.Unit14State.recalcPending, 1);
}

TEST(DieselChoice, NoChoiceOnlyHidesTheEntry) {
    DieselBench bench;
    // Raised by hand, so that only formShow can have lowered it again.
    bench.view.entryVisible = true;
    bench.form.formShow();
    EXPECT_FALSE(bench.view.entryVisible);
    EXPECT_EQ(bench.view.title, kDieselInitialTitle);
    EXPECT_EQ(bench.view.value(DieselRow::Power), kNoDieselValue);
}

TEST(DieselCatalog, EveryParagraphFitsItsLabel) {
    for (const DieselSetModel& model : dieselSetCatalog()) {
        for (const char* paragraph : model.description) {
            const std::string text(paragraph);
            // A text that comes back from the cut unchanged is within the limit of 255; a longer
            // one would differ.
            EXPECT_EQ(cutText(text, 255), text) << model.itemText << ": " << text;
        }
    }
}

// ---------------------------------------------------------------- manual power

TEST(DieselManualEntry, RightAfterStartShowsTheEntryWithZeroAndTheCloseReports) {
    DieselBench bench;
    bench.choose(diesel_set_catalog::kManualEntry);
    EXPECT_TRUE(bench.view.entryVisible);
    EXPECT_EQ(bench.view.focused, DieselControl::Edit1);
    EXPECT_EQ(bench.view.title, "Неизвестная марка дизеля");
    EXPECT_EQ(bench.view.picture, "dneiz.jpg");
    EXPECT_EQ(bench.view.value(DieselRow::Power), "0");
    EXPECT_EQ(bench.view.value(DieselRow::CurrentKind), "~ 3-х фаз");
    EXPECT_EQ(bench.view.value(DieselRow::Mass), "-- --");
    // The manual choice empties the paragraphs, where the blank entry writes "--" into them.
    for (const std::string& paragraph : bench.view.descriptions) EXPECT_EQ(paragraph, "");

    bench.form.formClose();
    ASSERT_EQ(bench.dialogs.messages.size(), 1u);
    EXPECT_EQ(bench.dialogs.messages[0].text, "Дизельная станция не выбрана");
}

// One text typed into the manual entry, with the power it leaves in the block, the text of the
// power row, and whether an error box is raised.
struct ManualCase {
    const char* text;
    int power;
    const char* shown;  // the power row
    bool rejected;
};

class DieselManualPower : public ::testing::TestWithParam<ManualCase> {};

TEST_P(DieselManualPower, TypedTextGivesThePowerOrTheMessage) {
    const ManualCase& c = GetParam();
    DieselBench bench;
    bench.choose(diesel_set_catalog::kManualEntry);
    // Gives the block a power of 12 first, so a case that expects 0 proves the old power was
    // dropped. It also differs from every case's text, so the next call does reach the form.
    bench.view.setEntryText("12");
    // Moved away from the entry, so that Edit1 in the rejected cases can only come from the form.
    bench.view.focused = DieselControl::Button1;

    bench.view.setEntryText(c.text);

    EXPECT_EQ(bench.project.Unit14State.ratedPower, c.power);
    EXPECT_EQ(bench.view.value(DieselRow::Power), c.shown);
    if (c.rejected) {
        // Exactly one message: emptying the box after a refusal reports a change too, but an empty
        // text counts as 0 and raises no box.
        ASSERT_EQ(bench.dialogs.messages.size(), 1u);
        EXPECT_EQ(bench.dialogs.messages[0],
                  (RecordedMessage{MessageKind::Error, "Неправильный ввод данных"}));
        EXPECT_EQ(bench.view.entry, "");
        EXPECT_EQ(bench.view.focused, DieselControl::Edit1);
    } else {
        EXPECT_TRUE(bench.dialogs.messages.empty());
    }
}

// Only whole numbers pass: "7,5" is refused just like "7a". An empty text is accepted as 0, and a
// minus sign is accepted, so "-5" reaches the block as -5.
INSTANTIATE_TEST_SUITE_P(
    Entries, DieselManualPower,
    ::testing::Values(ManualCase{"75", 75, "75", false}, ManualCase{"999", 999, "999", false},
                      ManualCase{"", 0, "0", false}, ManualCase{"7a", 0, "0", true},
                      ManualCase{"7,5", 0, "0", true}, ManualCase{"-5", -5, "-5", false}));

TEST(DieselManualEntry, AnEmptiedEntryCountsAsNoPowerWhenChosenAgain) {
    DieselBench bench;
    bench.choose(diesel_set_catalog::kManualEntry);
    bench.view.setEntryText("");
    // Puts 200 in the block, so the 0 after the second manual choice must come from reading the
    // empty entry again.
    bench.choose(kU36n);
    EXPECT_EQ(bench.project.Unit14State.ratedPower, 200);
    bench.choose(diesel_set_catalog::kManualEntry);
    EXPECT_EQ(bench.project.Unit14State.ratedPower, 0);
    EXPECT_EQ(bench.view.value(DieselRow::Power), "0");
    EXPECT_TRUE(bench.dialogs.messages.empty());
}

TEST(DieselManualEntry, ATypedPowerComesBackWithTheManualChoice) {
    DieselBench bench;
    bench.choose(diesel_set_catalog::kManualEntry);
    bench.view.setEntryText("75");
    // A catalog set overwrites the power but leaves the entry's text alone; the manual choice then
    // reads it again, so the power goes 75, 200, 75.
    bench.choose(kU36n);
    bench.choose(diesel_set_catalog::kManualEntry);
    EXPECT_EQ(bench.project.Unit14State.ratedPower, 75);
    EXPECT_EQ(bench.view.value(DieselRow::Power), "75");
}

namespace {

// The diesel sets as the catalog sheet gives them, written out again here (not read from the
// program's catalog): what each list entry writes into the window and into the block.
struct DieselSheetRow {
    // The position in both the list and dieselSetCatalog(). Position 0 is the manual entry, which
    // has no fixed figures and so no row here.
    int index;
    const char* item;
    const char* title;
    const char* picture;
    int ratedPower;
    // In the order of DieselRow, since the test turns the array position straight into a row.
    std::array<const char*, kDieselRowCount> values;
};

const DieselSheetRow kDieselSheet[] = {
    {1,
     "Дизель У98 (16 кВт)",
     "Выбран эл.дизель типа У98",
     "d1-16.jpg",
     16,
     {"16", "~ 3-х фаз", "50", "400", "ВАЗ-3413", "БГ-16", "1500", "5", "500"}},
    {2,
     "Дизель У99 (30 кВт)",
     "Выбран эл.дизель типа У99",
     "d2-30.jpg",
     30,
     {"30", "~ 3-х фаз", "50", "400", "Д65А-П", "БГ-30", "1500", "8", "1100"}},
    {3,
     "Дизель У34н (100 кВт)",
     "Выбран эл.дизель типа У34н",
     "d3-100.jpg",
     100,
     {"100", "~ 3-х фаз", "50", "400", "1Д6БГ", "ГСФ-100М", "1500", "25", "2755"}},
    {4,
     "Дизель У36н (200 кВт)",
     "Выбран эл.дизель типа У36н",
     "d4-200.jpg",
     200,
     {"200", "~ 3-х фаз", "50", "400", "1Д12В-300", "ГСФ-200", "1500", "55", "3850"}},
    {5,
     "Дизель У72М (200 кВт)",
     "Выбран эл.дизель типа У72М",
     "d5-200.jpg",
     200,
     {"200", "~ 3-х фаз", "50", "400", "БМД-200", "ГСФ-200", "1500", "50", "3900"}},
    {6,
     "Дизель У64 (315 кВт)",
     "Выбран эл.дизель типа У64",
     "d6-315.jpg",
     315,
     {"315", "~ 3-х фаз", "50", "400", "1КД12Н-520", "БГ-315", "1500", "82.8", "4000"}},
    {7,
     "       ",
     "Дизель не выбран",
     "Pl.jpg",
     0,
     {"0", "--", "0", "0", "--", "--", "0", "0", "0"}},
};

}  // namespace

TEST(DieselCatalog, EverySetWritesTheFiguresOfTheSheet) {
    for (const DieselSheetRow& row : kDieselSheet) {
        SCOPED_TRACE(row.item);
        EXPECT_STREQ(dieselSetCatalog()[static_cast<std::size_t>(row.index)].itemText, row.item);
        // A new bench for each row, so a value left over from the previous set cannot hide one
        // that was not written.
        DieselBench bench;
        bench.choose(row.index);
        EXPECT_EQ(bench.project.Unit14State.ratedPower, row.ratedPower);
        EXPECT_EQ(bench.view.title, row.title);
        EXPECT_EQ(bench.view.picture, row.picture);
        for (int r = 0; r < kDieselRowCount; ++r) {
            EXPECT_EQ(bench.view.value(static_cast<DieselRow>(r)),
                      row.values[static_cast<std::size_t>(r)])
                << "row " << r;
        }
    }
}
