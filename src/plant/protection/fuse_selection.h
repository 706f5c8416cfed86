// The fuse windows' decisions: the type and link lists, the manual entry of an unknown fuse,
// the four selection conditions against the protected line circuit, the marks on the
// distribution device diagram, the automatic choice, and what opening and closing do.
// The list indices live here because the automatic choice moves them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/palette.h"
#include "plant/project_state.h"
#include "plant/protection/fuse_catalog.h"
#include "plant/protection/line_design.h"
#include "plant/protection/silent_refresh.h"
#include "plant/wiring.h"

namespace zaryanka {

class Dialogs;

// What tells the six fuse windows apart.
struct FuseInstance {
    std::string_view window;      // reference name, as the wiring table names it: "Pr4i5"
    const char* title;            // Label2
    const char* unknownTypeText;  // Label42 in manual mode: four or five leading blanks
    const char* secondCondition;  // "1,3*Iрасч. =" (a full stop in one window)
};

const FuseInstance& fuseInstance(std::string_view window);
// The group whose fuse set a fuse window protects, from the wiring table.
const wiring::GroupWiring& groupOfFuseWindow(std::string_view window);

inline constexpr int kConditionCount = 4;
// The start condition's row shows 1,3 × Iрасч; its check compares the link with 2 × Iрасч.
inline constexpr double kStartCaptionFactor = 1.3;
inline constexpr double kStartCheckFactor = 2;
inline constexpr double kOverloadFactor = 3;
inline constexpr double kShortCircuitDivisor = 3;
inline constexpr double kPhaseVoltage = 220;  // V, over the phase-neutral loop

// The figures of the four conditions, written once: the window's checks and the calculation
// shown beside them read them.
struct FuseFigures {
    double loopResistance = 0;  // r = (r0ф + r0н)·L/1000, Ω
    double loopReactance = 0;   // x = (x0ф + x0н)·L/1000, Ω
    double loopImpedance = 0;   // Zп = √(r² + x²), Ω
    double shortCircuit = 0;    // Iкз = 220 / Zп, A; 0 without a loop
};
FuseFigures fuseFigures(const LineCircuitState& circuit);
// Iном.пред ≥ Iрасч, Iпл.вст ≥ 2·Iрасч, Iпл.вст ≤ 3·Iдл.доп, Iпл.вст ≤ Iкз/3.
std::array<bool, kConditionCount> fuseConditionsMet(double ratedCurrent, double linkCurrent,
                                                    double designCurrent, double permissible,
                                                    double shortCircuit);
// A real current as the fuse window shows it: the first 5 characters, " A".
std::string fuseCurrentText(double amperes, char decimalSeparator);

// The warning under each condition while it fails (Label1, Label23, Label9, Label10), blanks
// as the window has them.
inline constexpr std::array<const char*, kConditionCount> kConditionWarnings{
    "Предохранитель сгорит в рабочем режиме",
    "Плав.вставка сгорит при пуске",
    "Предохранитель  не отключит линию при ее большой  перегрузке",
    "Предохранитель  не отключит ток короткого замыкания ",
};

struct FuseDisplay {
    std::string fusePicture = fuses::kEmptyFusePicture;  // Image1
    std::string linkPicture = fuses::kEmptyLinkPicture;  // Image2
    bool fuseNotChosen = true;                           // Label33 "НЕ ВЫБРАН"
    bool linkNotChosen = true;                           // Label36 "НЕ ВЫБ"
    std::array<std::string, 4> descriptions;             // Label38, Label41, Label42, Label43
    std::array<bool, 4> descriptionShown{true, true, true, true};
    bool manualShown = false;                       // the two prompts with Edit1 and Edit3
    bool linkListEnabled = true;                    // ComboBox3
    std::string ratedText = "0 A";                  // Label7, Label30
    std::string linkText = "0 A";                   // Label8, Label4, Label17, Label31
    std::string designText = "0 A";                 // Label28
    std::string startText = "0 A";                  // Label12: 1,3 × Iрасч
    std::string overloadText = "0 A";               // Label22: 3 × Iдл.доп
    std::string shortCircuitText = "0 A";           // Label34: Iкз / 3
    std::array<Verdict, kConditionCount> verdicts;  // Label39, Label13, Label24, Label35
    // Label1, Label23, Label9, Label10: each shown while its condition fails.
    std::array<bool, kConditionCount> warnings{};
};

enum class FuseFocus { None, RatedEntry, LinkEntry };

class FuseSelection {
public:
    FuseSelection(ProjectState& state, const FuseInstance& instance, Dialogs& dialogs,
                  char decimalSeparator);

    // --- the lists
    // The user picks a type or a link (ComboBox1Click / ComboBox3Click): the automatic choice
    // forgets where it stepped down and that the links ran out, then the change follows.
    void pickType(int listIndex);
    void pickLink(int listIndex);
    void typeChanged(int listIndex);  // ComboBox1Change
    void linkChanged(int listIndex);  // ComboBox3Change
    // Puts the lists on these entries without running their selection (the example project).
    // The link list then holds the type's links, and linkValues with it: the values the
    // checks and the automatic choice step through are the ones the list shows.
    void showLists(int typeIndex, int linkIndex);
    // What the reset shows: no type, no link, the empty pictures, both currents "0 A".
    void showUnchosen();

    // --- the manual entry; false when the text was rejected (message shown, value 0)
    bool enterRated(std::string_view text);
    bool enterLink(std::string_view text);
    // Leaving a field or Enter in it: the picture follows the value; Enter also checks.
    void ratedEntryDone(bool enterKey);
    void linkEntryDone(bool enterKey);

    // The "Автоматический подбор предохранителя" box (CheckBox1Click).
    void setAutoSelect(bool ticked);
    // The check routine, and the automatic choice while the box is ticked.
    void check();

    // --- life
    void opened();          // FormShow
    void firstCheckTick();  // the 100 ms timer
    void closed();          // FormClose
    // A silent refresh while no window shows the set: its opening and closing at once.
    void refreshSilently();
    SilentRefresh& refresh() { return refresh_; }

    // --- what the window shows
    const FuseDisplay& display() const { return display_; }
    int typeIndex() const { return typeIndex_; }
    int linkIndex() const { return linkIndex_; }
    const std::vector<std::string>& linkItems() const { return linkItems_; }
    // What the manual entry's boxes hold as last entered, refused or not; showing the manual
    // entry empties both.
    const std::string& ratedText() const { return ratedText_; }
    const std::string& linkText() const { return linkText_; }
    FuseFocus takeFocus() { return std::exchange(focus_, FuseFocus::None); }
    FuseSetState& fuses() { return fuses_; }
    const FuseSetState& fuses() const { return fuses_; }
    const FuseInstance& instance() const { return instance_; }

private:
    void applyType();
    void applyLink();
    void autoChoice();
    void stepType(int delta);
    void stepLink(int delta);
    void showEmptyPictures();
    bool enterWhole(std::string_view text, std::int32_t& value);

    FuseSetState& fuses_;
    const LineCircuitState& circuit_;
    const FuseInstance& instance_;
    Dialogs& dialogs_;
    char separator_;
    SilentRefresh refresh_;
    int typeIndex_ = fuses::kEmptyType;
    int linkIndex_ = -1;
    std::vector<std::string> linkItems_ = fuses::initialLinkItems();
    FuseDisplay display_;
    std::string ratedText_, linkText_;
    FuseFocus focus_ = FuseFocus::None;
    int nesting_ = 0;
};

}  // namespace zaryanka
