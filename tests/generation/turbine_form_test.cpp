// The turbine windows' decisions, driven through a view that behaves like the window's
// controls: setting a field's text raises its change handling when the text changes.
#include "plant/generation/turbine_form.h"
#include "support/recording_dialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "common/dialogs.h"
#include "plant/project_state.h"

using namespace zaryanka;
using C = TurbineControl;

namespace {

// Plays out a user's work in the turbine windows and compares three results: the project's block,
// the texts on screen and the recorded dialogs. A choice goes through modelSelected, a typed text
// through setText and back into the form as fieldChanged, and formClose reads the fields once more
// and decides the notSelected mark. Plant ties two forms and two views to one project and one
// dialog recorder. Several cases write straight into a block or into the texts map, which skips
// the change handling, so that screen and block disagree before the next call.
class FakeTurbineView : public TurbineFormView {
public:
    // Gives every control numbered below Button1 the no-value text, so the text fields must come
    // before Button1 in the enumeration, counted from 0. A field placed after it would have no
    // entry in the map, and text() would throw for it.
    FakeTurbineView() {
        for (int i = 0; i < static_cast<int>(C::Button1); ++i)
            texts[static_cast<C>(i)] = kNoValueText;
        texts[C::Edit1] = "0";
    }
    // at() throws for a control that has no text, such as Button1, so a form asking for the wrong
    // control fails the test instead of reading an empty string.
    std::string text(C field) const override { return texts.at(field); }
    // The form may set texts from inside its own change handling, so this call nests. The new text
    // is stored before the form is told: the handler then reads the current text, and setting that
    // same text again returns at once instead of recursing without end.
    void setText(C field, const std::string& text) override {
        if (texts[field] == text) return;  // an unchanged text raises no change
        texts[field] = text;
        // The pointer stays null until Plant's constructor body links the form, so a text set
        // while the forms are still being built is stored without a callback.
        if (form != nullptr) form->fieldChanged(field, text);
    }
    void setLook(C field, FieldLook look) override { looks[field] = look; }
    void setFocus(C control) override { focused = control; }
    void setTitle(const std::string& t) override { title = t; }
    void setPicture(const std::string& p) override { picture = p; }
    int listIndex() const override { return index; }
    // Moving the list from code raises no modelSelected here, so a form that changes the index
    // must also show the entry itself.
    void setListIndex(int i) override { index = i; }
    void setListEnabled(bool enabled) override { listEnabled = enabled; }

    // The student replaces the field's whole text.
    void type(C field, const std::string& text) { setText(field, text); }

    std::map<C, std::string> texts;
    std::map<C, FieldLook> looks;
    C focused = C::Edit1;
    std::string title = turbine_messages::kNotSelected;
    std::string picture;
    // -1 stands for a list with nothing chosen; the catalog entries count from 0.
    int index = -1;
    bool listEnabled = true;
    // Not owned. Plant points it at the form that drives this view.
    TurbineForm* form = nullptr;
};

// The ten fields a user may type into once the turbine is entered by hand. blockValue below knows
// the same ten, so a field added here needs a case there as well.
constexpr C kEditable[] = {C::Edit2, C::Edit17, C::Edit3, C::Edit4,  C::Edit5,
                           C::Edit7, C::Edit8,  C::Edit9, C::Edit12, C::Edit13};
// Fields that stay locked even in manual entry. Edit1 is in neither list, because it repeats the
// rated power typed into Edit2.
constexpr C kLocked[] = {C::Edit6, C::Edit10, C::Edit11, C::Edit14, C::Edit15};

// Index of Bonus-100 in the catalog; ListsTheEightEntriesAsWritten pins the text at this position.
constexpr int kBonus100 = 3;

// Both turbine windows over one project.
struct Plant {
    // The lambda lets turbine 2 reach turbine 1's view when it follows it. Both the lambda and the
    // views' form pointers refer to this very object, so a Plant must stay where it was built: a
    // copy would still point at the original's members.
    explicit Plant(char separator = ',')
        : turbine1(1, project, dialogs, separator, view1),
          turbine2(2, project, dialogs, separator, view2, [this] { return &view1; }) {
        view1.form = &turbine1;
        view2.form = &turbine2;
    }
    // Sets the index first and raises the event second, since the form finds the choice through
    // listIndex(). The event is raised even when the index is unchanged, which lets a test choose
    // the same model twice.
    static void choose(TurbineForm& form, FakeTurbineView& view, int index) {
        view.index = index;
        form.modelSelected();
    }
    void choose1(int index) { choose(turbine1, view1, index); }

    // The project, dialogs and views stand before the forms because members are built in
    // declaration order and the forms receive references to them.
    ProjectState project;
    RecordingDialogs dialogs;
    FakeTurbineView view1, view2;
    TurbineForm turbine1, turbine2;
};

// Drops the message kind, for cases that care only about which texts appeared and in what order.
std::vector<std::string> texts(const std::vector<RecordedMessage>& messages) {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

}  // namespace

// The parameter is the decimal separator the forms are built with.
class TurbineModelChoice : public ::testing::TestWithParam<char> {};

// Filling the fields raises the change handling for each changed text, so catalog figures pass
// through the same reading as typed ones. With ',' the coefficient 0.3 must appear as "0,3" and
// with '.' as "0.3"; the other form would be rejected, leaving an error box and a zero in the
// block.
TEST_P(TurbineModelChoice, Bonus100FillsTheBlockAtOnceInEitherSeparator) {
    const char sep = GetParam();
    Plant plant(sep);
    plant.choose1(kBonus100);

    const WindTurbineState& t = plant.project.Unit12State;
    EXPECT_DOUBLE_EQ(t.ratedPower, 100);
    EXPECT_DOUBLE_EQ(t.powerCoefficient, 0.3);
    EXPECT_DOUBLE_EQ(t.minWindSpeed, 4);
    EXPECT_DOUBLE_EQ(t.maxWindSpeed, 28);
    EXPECT_DOUBLE_EQ(t.sweptArea, 292);
    EXPECT_DOUBLE_EQ(t.rotorDiameter, 19.3);
    EXPECT_EQ(t.bladeCount, 3);
    EXPECT_DOUBLE_EQ(t.hubHeight, 24);
    EXPECT_TRUE(t.notSelected) << "only the close decides";
    EXPECT_TRUE(plant.dialogs.messages.empty()) << "a catalog text must read back in any locale";

    const auto& v = plant.view1;
    EXPECT_EQ(v.texts.at(C::Edit17), std::string("0") + sep + "3");
    EXPECT_EQ(v.texts.at(C::Edit3), std::string("19") + sep + "3");
    EXPECT_EQ(v.texts.at(C::Edit1), "100");
    EXPECT_EQ(v.texts.at(C::Edit6), "");
    EXPECT_EQ(v.texts.at(C::Edit10), "415");
    EXPECT_EQ(v.texts.at(C::Edit14), "синхрон.");
    EXPECT_EQ(v.title, "Bonus-100");
    EXPECT_EQ(v.picture, "v100.jpg");
    for (C field : kEditable) EXPECT_EQ(v.looks.at(field), FieldLook::Plain);
}

INSTANTIATE_TEST_SUITE_P(Separators, TurbineModelChoice, ::testing::Values(',', '.'));

// The spaces inside and after the texts are part of the expected value, so trimming or realigning
// an entry fails here.
TEST(TurbineCatalog, ListsTheEightEntriesAsWritten) {
    const auto& catalog = windTurbineCatalog();
    EXPECT_STREQ(catalog[0].itemText, "Другой тип ВЭУ ");
    EXPECT_STREQ(catalog[3].itemText, "ВЭУ  Bonus-100             (100 кВт)");
    EXPECT_STREQ(catalog[4].itemText, "ВЭУ  Wind Master-200 (200 кВт)");
    EXPECT_STREQ(catalog[7].itemText, "       ");
}

// Indexes 1 to 6 are the models. Each gets a fresh Plant, so no figure left by the previous model
// can help the next one to pass as selected.
TEST(TurbineCatalog, EveryModelClosesAsSelected) {
    for (int index = 1; index <= 6; ++index) {
        Plant plant;
        plant.choose1(index);
        plant.turbine1.formClose();
        EXPECT_TRUE(plant.dialogs.messages.empty()) << "model " << index;
        EXPECT_FALSE(plant.project.Unit12State.notSelected) << "model " << index;
    }
}

// Going from a model to manual entry must not touch the figures: 100 and 292 stay from Bonus-100
// and only the looks, title and picture change. Contrast the next case, where no model came first
// and the fields start from zero.
TEST(TurbineManualEntry, AfterAModelKeepsItsValuesAndMakesThemEditable) {
    Plant plant;
    plant.choose1(kBonus100);
    plant.choose1(wind_turbine_catalog::kManualEntry);

    const auto& v = plant.view1;
    EXPECT_EQ(v.title, "Неизвестная ветроустановка");
    EXPECT_EQ(v.picture, "vneiz.jpg");
    EXPECT_EQ(v.texts.at(C::Edit2), "100");
    EXPECT_EQ(v.texts.at(C::Edit12), "292");
    EXPECT_DOUBLE_EQ(plant.project.Unit12State.sweptArea, 292);
    for (C field : kEditable) EXPECT_EQ(v.looks.at(field), FieldLook::Editable);
    for (C field : kLocked) EXPECT_EQ(v.looks.at(field), FieldLook::BorderedLocked);
    EXPECT_EQ(v.focused, C::Edit2);
}

TEST(TurbineManualEntry, FirstTimePresetsZerosAndTheFixedTexts) {
    Plant plant;
    plant.choose1(wind_turbine_catalog::kManualEntry);

    const auto& v = plant.view1;
    // The fields showed the no-value text until now. It has to be replaced by "0", because closing
    // stops reading at a text that does not convert.
    for (C field : kEditable) EXPECT_EQ(v.texts.at(field), "0");
    EXPECT_EQ(v.texts.at(C::Edit10), "400");
    EXPECT_EQ(v.texts.at(C::Edit11), "50");
    EXPECT_EQ(v.texts.at(C::Edit14), "синхрон.");
    EXPECT_EQ(v.texts.at(C::Edit15), "есть");
    EXPECT_EQ(v.texts.at(C::Edit1), "0");
    EXPECT_TRUE(plant.dialogs.messages.empty());
}

// A model comes first so that there are figures to wipe. On a fresh project the zeros would prove
// nothing.
TEST(TurbineBlankEntry, ZeroesEveryValue) {
    Plant plant;
    plant.choose1(kBonus100);
    plant.choose1(wind_turbine_catalog::kBlankEntry);

    const WindTurbineState& t = plant.project.Unit12State;
    for (double value :
         {t.ratedPower, t.powerCoefficient, t.rotorDiameter, t.ratedRotorSpeed, t.minWindSpeed,
          t.nominalWindSpeed, t.maxWindSpeed, t.sweptArea, t.hubHeight}) {
        EXPECT_EQ(value, 0);
    }
    EXPECT_EQ(t.bladeCount, 0);
    const auto& v = plant.view1;
    EXPECT_EQ(v.picture, "Pl.jpg");
    EXPECT_EQ(v.title, "Ветроустановка не выбрана");
    EXPECT_EQ(v.texts.at(C::Edit14), "синхрон.");
    EXPECT_EQ(v.texts.at(C::Edit15), "есть");
    EXPECT_EQ(v.texts.at(C::Edit1), "0");
}

// setText returns early when the text is the same, so the second choice of Bonus-100 triggers no
// fieldChanged. The block returns to 100 only if modelSelected writes the figures itself rather
// than relying on the fields to do it.
TEST(TurbineBlankEntry, AModelChosenAgainAfterADirectResetRefillsTheBlock) {
    Plant plant;
    plant.choose1(kBonus100);
    plant.project.Unit12State.ratedPower = 0;  // the example project's reset writes the block
    plant.choose1(kBonus100);                  // the texts do not change: no change is raised
    EXPECT_DOUBLE_EQ(plant.project.Unit12State.ratedPower, 100);
}

// ---------------------------------------------------------------- field entries

struct EntryCase {
    // 1 picks turbine 1; any other number is taken as turbine 2.
    int turbine;
    char separator;
    C field;
    // Should differ from "7", the text typed beforehand, or setText sees no change and the row
    // tests nothing new.
    const char* text;
    double value;         // what the block holds afterwards
    const char* message;  // the error box, or nullptr
};

class TurbineFieldEntry : public ::testing::TestWithParam<EntryCase> {};

// Finds the block member behind an editable field. Other fields give -1, which no row expects, so
// a row naming a wrong field fails instead of passing on a zero.
double blockValue(const WindTurbineState& t, C field) {
    switch (field) {
        case C::Edit2:
            return t.ratedPower;
        case C::Edit17:
            return t.powerCoefficient;
        case C::Edit3:
            return t.rotorDiameter;
        case C::Edit4:
            return t.bladeCount;
        case C::Edit5:
            return t.ratedRotorSpeed;
        case C::Edit7:
            return t.minWindSpeed;
        case C::Edit8:
            return t.nominalWindSpeed;
        case C::Edit9:
            return t.maxWindSpeed;
        case C::Edit12:
            return t.sweptArea;
        case C::Edit13:
            return t.hubHeight;
        default:
            return -1;
    }
}

// Takes one field from a valid 7 to the row's text. For "0.3" under ',' the block goes from 7 to
// 0, the field is emptied, one error box appears and the focus returns to the field.
TEST_P(TurbineFieldEntry, StoresTheValueOrRejectsTheText) {
    const EntryCase& c = GetParam();
    Plant plant(c.separator);
    TurbineForm& form = c.turbine == 1 ? plant.turbine1 : plant.turbine2;
    FakeTurbineView& view = c.turbine == 1 ? plant.view1 : plant.view2;
    const WindTurbineState& block =
        c.turbine == 1 ? plant.project.Unit12State : plant.project.Unit13State;
    // Manual entry comes first because it replaces the no-value texts and opens the fields for
    // typing.
    Plant::choose(form, view, wind_turbine_catalog::kManualEntry);
    view.type(c.field, "7");  // a value before, so that a rejection visibly clears it
    // Moves the focus elsewhere, so that its return to the rejected field can be seen.
    view.focused = C::Button1;

    view.type(c.field, c.text);

    EXPECT_DOUBLE_EQ(blockValue(block, c.field), c.value);
    if (c.message == nullptr) {
        EXPECT_TRUE(plant.dialogs.messages.empty());
        // An accepted text stays exactly as typed: " 4,5 " is stored as 4.5 but keeps its blanks
        // on screen.
        EXPECT_EQ(view.texts.at(c.field), c.text);
    } else {
        // Emptying the rejected field raises the change handling a second time, now with "". An
        // empty text counts as zero without complaint, so there is exactly one box and not two.
        ASSERT_EQ(plant.dialogs.messages.size(), 1u);
        EXPECT_EQ(plant.dialogs.messages[0], (RecordedMessage{MessageKind::Error, c.message}));
        EXPECT_EQ(view.texts.at(c.field), "");
        EXPECT_EQ(view.focused, c.field);
    }
}

namespace {
const char* const kLong = turbine_messages::kRealEntry;
const char* const kOneBlank = turbine_messages::kRealEntrySingleBlank;
const char* const kShort = turbine_messages::kWholeEntry;
}  // namespace

// The rows hold each window to its own separator, let an empty text mean zero, and refuse "1e999"
// because it exceeds the range of a double. The blade count must be whole, so "3,5" fails even
// under ','. The rejected "19.3" in Edit3 appears for both turbines because their messages differ.
INSTANTIATE_TEST_SUITE_P(Fields, TurbineFieldEntry,
                         ::testing::Values(EntryCase{1, ',', C::Edit17, "0,3", 0.3, nullptr},
                                           EntryCase{1, ',', C::Edit17, "0.3", 0, kLong},
                                           EntryCase{1, '.', C::Edit17, "0.3", 0.3, nullptr},
                                           EntryCase{1, '.', C::Edit17, "0,3", 0, kLong},
                                           EntryCase{1, ',', C::Edit12, "", 0, nullptr},
                                           EntryCase{1, ',', C::Edit7, " 4,5 ", 4.5, nullptr},
                                           EntryCase{1, ',', C::Edit9, "1e999", 0, kLong},
                                           EntryCase{1, ',', C::Edit3, "19.3", 0, kOneBlank},
                                           EntryCase{2, ',', C::Edit3, "19.3", 0, kLong},
                                           EntryCase{2, ',', C::Edit13, "высоко", 0, kLong},
                                           EntryCase{1, ',', C::Edit4, "4", 4, nullptr},
                                           EntryCase{1, ',', C::Edit4, "3,5", 0, kShort},
                                           EntryCase{2, '.', C::Edit4, "x", 0, kShort}));

// Edit1 follows Edit2 literally, so clearing Edit2 leaves Edit1 empty rather than "0". With the
// other figures still at their zero presets, the close then finds no turbine and keeps the mark.
TEST(TurbineFieldEntry, RatedPowerIsCopiedIntoThePowerBox) {
    Plant plant;
    plant.choose1(wind_turbine_catalog::kManualEntry);
    plant.view1.type(C::Edit2, "150");
    EXPECT_EQ(plant.view1.texts.at(C::Edit1), "150");
    plant.view1.type(C::Edit2, "");
    EXPECT_EQ(plant.view1.texts.at(C::Edit1), "");
    EXPECT_EQ(plant.project.Unit12State.ratedPower, 0);

    plant.turbine1.formClose();
    EXPECT_EQ(texts(plant.dialogs.messages), std::vector<std::string>{"Ветроустановка не выбрана"});
    EXPECT_TRUE(plant.project.Unit12State.notSelected);
}

TEST(TurbineFieldEntry, TheEnterChainRunsDownTheRowsToTheCloseButton) {
    std::vector<C> visited{C::Edit2};
    // The size limit ends the loop if the chain ever runs in a circle without reaching Button1;
    // the comparison below then fails instead of the test hanging.
    while (visited.back() != C::Button1 && visited.size() < 20) {
        visited.push_back(TurbineForm::nextInEnterChain(visited.back()));
    }
    // The chain passes through the locked Edit10, Edit11, Edit14 and Edit15 but leaves out Edit6
    // and Edit1.
    const std::vector<C> expected{C::Edit2,  C::Edit17, C::Edit3,  C::Edit4,  C::Edit5,
                                  C::Edit7,  C::Edit8,  C::Edit9,  C::Edit10, C::Edit11,
                                  C::Edit12, C::Edit13, C::Edit14, C::Edit15, C::Button1};
    EXPECT_EQ(visited, expected);
}

// ---------------------------------------------------------------- close

TEST(TurbineClose, WithoutAChoiceReportsAndStaysNotSelected) {
    Plant plant;
    plant.turbine1.formClose();
    ASSERT_EQ(plant.dialogs.messages.size(), 1u);
    EXPECT_EQ(plant.dialogs.messages[0],
              (RecordedMessage{MessageKind::Information, "Ветроустановка не выбрана"}));
    EXPECT_TRUE(plant.project.Unit12State.notSelected);
    // The recalculation is requested by the close itself, whether or not a turbine was chosen; the
    // next case expects the same 1.
    EXPECT_EQ(plant.project.Unit12State.recalcPending, 1);
}

TEST(TurbineClose, AChosenModelClearsNotSelected) {
    Plant plant;
    plant.choose1(kBonus100);
    plant.turbine1.formClose();
    EXPECT_TRUE(plant.dialogs.messages.empty());
    EXPECT_FALSE(plant.project.Unit12State.notSelected);
    EXPECT_EQ(plant.project.Unit12State.recalcPending, 1);
}

// The block says 0 while Edit2 still shows "100". The close must read the fields back before it
// decides the mark, and the figure on screen wins.
TEST(TurbineClose, ReadsTheFieldsAgainOverWhatWasWrittenStraightIntoTheBlock) {
    Plant plant;
    plant.choose1(kBonus100);
    plant.project.Unit12State.ratedPower = 0;
    plant.turbine1.formClose();
    EXPECT_DOUBLE_EQ(plant.project.Unit12State.ratedPower, 100);
    EXPECT_FALSE(plant.project.Unit12State.notSelected);
}

TEST(TurbineClose, TheFirstTextThatDoesNotConvertEndsTheReadingSilently) {
    Plant plant;
    WindTurbineState& t = plant.project.Unit12State;
    // Figures written into the block while the fields still show "-- --".
    t.ratedPower = 1;
    // These figures and the rated power are the six key values. All are above zero, so the mark
    // can be cleared from what the block holds although most fields show no figure.
    t.powerCoefficient = 0.2;
    t.minWindSpeed = 3;
    t.maxWindSpeed = 20;
    t.sweptArea = 40;
    t.hubHeight = 15;
    // Written into the map directly, since type() would send the text through fieldChanged and
    // store 150 before the close.
    plant.view1.texts[C::Edit2] = "150";  // read, then Edit17's "-- --" stops the reading
    plant.view1.texts[C::Edit7] = "9";    // after the stop: not read

    plant.turbine1.formClose();

    EXPECT_TRUE(plant.dialogs.messages.empty()) << "no error box for the unconverted text";
    EXPECT_DOUBLE_EQ(t.ratedPower, 150);
    EXPECT_DOUBLE_EQ(t.powerCoefficient, 0.2);
    EXPECT_DOUBLE_EQ(t.minWindSpeed, 3);
    EXPECT_FALSE(t.notSelected);
}

// Ticks the follow box while turbine 1 is still empty, so the figures expected below come from
// turbine 1's close. The hub height is typed over, 31 instead of the catalog's 24, to show that
// the current values are copied and not the catalog's.
TEST(TurbineClose, Turbine1CopiesItsSixKeyValuesIntoAFollowingTurbine2) {
    Plant plant;
    plant.turbine2.sameAsTurbine1Changed(true);
    // Differs from Bonus-100's 19.3, so a copy of the whole block would show.
    plant.project.Unit13State.rotorDiameter = 5;
    plant.choose1(kBonus100);
    plant.choose1(wind_turbine_catalog::kManualEntry);
    plant.view1.type(C::Edit13, "31");

    plant.turbine1.formClose();

    const WindTurbine2State& t2 = plant.project.Unit13State;
    EXPECT_DOUBLE_EQ(t2.ratedPower, 100);
    EXPECT_DOUBLE_EQ(t2.powerCoefficient, 0.3);
    EXPECT_DOUBLE_EQ(t2.minWindSpeed, 4);
    EXPECT_DOUBLE_EQ(t2.maxWindSpeed, 28);
    EXPECT_DOUBLE_EQ(t2.sweptArea, 292);
    EXPECT_DOUBLE_EQ(t2.hubHeight, 31);
    EXPECT_DOUBLE_EQ(t2.rotorDiameter, 5) << "only the six key values are copied";
    EXPECT_TRUE(t2.notSelected) << "turbine 2's own close decides its mark";
}

// The follow box is left unticked, so turbine 1's 100 must not reach the other block.
TEST(TurbineClose, Turbine2NotFollowingKeepsItsOwnValues) {
    Plant plant;
    plant.choose1(kBonus100);
    plant.turbine1.formClose();
    EXPECT_EQ(plant.project.Unit13State.ratedPower, 0);
}

// ---------------------------------------------------------------- turbine 2 follows

TEST(TurbineFollow, TickingTakesTurbine1sEntryAndLocksTheList) {
    Plant plant;
    plant.choose1(kBonus100);
    // Turbine 2 starts from another model, so that taking over entry 3 is a real change of index,
    // title and figures.
    Plant::choose(plant.turbine2, plant.view2, 1);

    plant.turbine2.sameAsTurbine1Changed(true);
    EXPECT_TRUE(plant.project.Unit13State.sameAsTurbine1);
    EXPECT_EQ(plant.view2.index, kBonus100);
    EXPECT_FALSE(plant.view2.listEnabled);
    EXPECT_DOUBLE_EQ(plant.project.Unit13State.ratedPower, 100);
    EXPECT_EQ(plant.view2.title, "Bonus-100");

    // Every opening follows turbine 1 again.
    plant.choose1(2);
    // Showing the window is what must bring turbine 2 up to date with the new choice: index 2 and
    // 60 kW in place of Bonus-100's 100.
    plant.turbine2.formShow();
    EXPECT_EQ(plant.view2.index, 2);
    EXPECT_DOUBLE_EQ(plant.project.Unit13State.ratedPower, 60);

    // Unticking only unlocks the list. The entry taken from turbine 1 stays as a starting point
    // for turbine 2's own choice.
    plant.turbine2.sameAsTurbine1Changed(false);
    EXPECT_FALSE(plant.project.Unit13State.sameAsTurbine1);
    EXPECT_TRUE(plant.view2.listEnabled);
    EXPECT_EQ(plant.view2.index, 2);
}

// A turbine 1 entered by hand carries no catalog data: turbine 2 keeps what it shows, now
// editable; closing turbine 1 copies its key values into turbine 2's block.
TEST(TurbineFollow, ATurbine1EnteredByHandLeavesTurbine2sValuesEditable) {
    Plant plant;
    Plant::choose(plant.turbine2, plant.view2, kBonus100);
    plant.choose1(wind_turbine_catalog::kManualEntry);
    // The six values that turbine 1's close copies. The coefficient is written with a comma
    // because Plant uses ',' unless told otherwise.
    const std::pair<C, const char*> typed[] = {{C::Edit2, "150"},  {C::Edit17, "0,265"},
                                               {C::Edit7, "4"},    {C::Edit9, "25"},
                                               {C::Edit12, "583"}, {C::Edit13, "30"}};
    for (const auto& [field, text] : typed) plant.view1.type(field, text);

    plant.turbine2.sameAsTurbine1Changed(true);
    EXPECT_EQ(plant.view2.index, wind_turbine_catalog::kManualEntry);
    EXPECT_FALSE(plant.view2.listEnabled);
    EXPECT_EQ(plant.view2.title, "Неизвестная ветроустановка");
    EXPECT_EQ(plant.view2.texts.at(C::Edit2), "100") << "turbine 2's own values stay";
    EXPECT_EQ(plant.view2.texts.at(C::Edit17), "0,3");
    EXPECT_EQ(plant.view2.looks.at(C::Edit2), FieldLook::Editable);
    EXPECT_EQ(plant.view2.looks.at(C::Edit10), FieldLook::BorderedLocked);
    // Ticking alone copies no typed figure: turbine 2 still holds 100 although turbine 1 already
    // has 150. The close further down brings the 150 across.
    EXPECT_DOUBLE_EQ(plant.project.Unit13State.ratedPower, 100);

    plant.turbine1.formClose();
    EXPECT_DOUBLE_EQ(plant.project.Unit13State.ratedPower, 150);
    EXPECT_DOUBLE_EQ(plant.project.Unit13State.powerCoefficient, 0.265);
    EXPECT_DOUBLE_EQ(plant.project.Unit13State.sweptArea, 583);
}

// The flag belongs to turbine 2's block, so the same event raised on turbine 1's form must leave
// it alone.
TEST(TurbineFollow, Turbine1IgnoresTheFollowBox) {
    Plant plant;
    plant.turbine1.sameAsTurbine1Changed(true);
    EXPECT_FALSE(plant.project.Unit13State.sameAsTurbine1);
}
