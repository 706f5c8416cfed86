/*
 * Checks the fuse set of one line circuit against four current conditions and can also choose its
 * type and link by itself. A list choice or a typed current sets the rated and link currents;
 * check() then works out the short-circuit current, fills the display and sets the mark for the
 * diagram. With autoSelect on, check() ends in autoChoice(), whose steps lead through applyType()
 * or applyLink() back into check(), so the choice is a recursion that ends when no step is left.
 * Typing alone runs no check: that waits for the Enter key or another event.
 */
#include "plant/protection/fuse_selection.h"

#include <cmath>

#include "common/dialogs.h"
#include "common/number_text.h"
#include "plant/protection/protection_messages.h"

namespace zaryanka {

namespace {

// The first field is the key that fuseInstance() searches for and that must equal the fuseWindow
// of a wiring group; otherwise the fuse set is tied to the first group.
const FuseInstance kFuses[] = {
    {"Pr4i5", "Предохранители ПП4 и ПП5 (Линия 1, f=const) ", "    Неизвестный тип предохранителя",
     "1,3*Iрасч. ="},
    {"Pr6i7", "Предохранители ПП6 и ПП7 (Линия 1, f=var) ", "     Неизвестный тип предохранителя",
     "1,3*Iрасч. ="},
    {"Pr8i9", "Предохранители ПП8 и ПП9 (Линия 2, f=const) ", "    Неизвестный тип предохранителя",
     "1,3*Iрасч. ="},
    {"Pr10", "Предохранитель ПП10 (Линия 2, f=var) ", "    Неизвестный тип предохранителя",
     "1,3*Iрасч. ="},
    {"Pr18i19", "Предохранители ПП18 и ПП19 (Линия 3, f=const) ",
     "    Неизвестный тип предохранителя", "1,3*Iрасч. ="},
    {"Pr20i21", "Предохранители ПП20 и ПП21 (Линия 3, f=var) ",
     "     Неизвестный тип предохранителя", "1.3*Iрасч. ="},
};

// The deepest real choice (0 to 1000 A) nests about 24 runs; this bound only stops a
// choice that has lost its way.
constexpr int kMaxNesting = 64;

// The catalog's largest type; the choice never steps beyond it.
constexpr int kTopRating = 800;

std::string amperes(std::int32_t value) {
    return std::to_string(value) + " A";
}

}  // namespace

// The loop is the phase conductor out and the neutral back, so their resistances and reactances
// add up. The length is turned from metres into kilometres because the conductor figures are per
// kilometre: 500 m with sums of 6 and 8 Ω/km gives 3 and 4 Ω, hence an impedance of 5 Ω.
FuseFigures fuseFigures(const LineCircuitState& circuit) {
    FuseFigures f;
    const double length = circuit.lineLength / 1000.0;
    f.loopResistance = (circuit.phaseR0 + circuit.neutralR0) * length;
    f.loopReactance = (circuit.phaseX0 + circuit.neutralX0) * length;
    f.loopImpedance =
        std::sqrt(f.loopResistance * f.loopResistance + f.loopReactance * f.loopReactance);
    // A line without length or conductor figures has no impedance. Its short-circuit current is
    // then 0 instead of a division by zero, and the fourth condition fails for every link above 0
    // A.
    f.shortCircuit = f.loopImpedance == 0 ? 0 : kPhaseVoltage / f.loopImpedance;
    return f;
}

// The order of the results is the order of the verdict and warning rows that check() fills by
// index. Equality passes in all four: a 25 A fuse meets a design current of exactly 25 A.
std::array<bool, kConditionCount> fuseConditionsMet(double ratedCurrent, double linkCurrent,
                                                    double designCurrent, double permissible,
                                                    double shortCircuit) {
    return {
        ratedCurrent >= designCurrent,
        linkCurrent >= kStartCheckFactor * designCurrent,
        linkCurrent <= kOverloadFactor * permissible,
        linkCurrent <= shortCircuit / kShortCircuitDivisor,
    };
}

std::string fuseCurrentText(double amperes, char decimalSeparator) {
    return formatCutWhole(amperes, 5, decimalSeparator) + " A";
}

// An unknown window name gives the first instance instead of an error, so the reference is always
// usable.
const FuseInstance& fuseInstance(std::string_view window) {
    for (const FuseInstance& f : kFuses) {
        if (f.window == window) return f;
    }
    return kFuses[0];
}

const wiring::GroupWiring& groupOfFuseWindow(std::string_view window) {
    for (const wiring::GroupWiring& g : wiring::groups()) {
        if (g.fuseWindow == window) return g;
    }
    return wiring::groups().front();
}

// Both blocks come from the same group, so the fuse is checked against the circuit it protects.
// refresh_ is built from fuses_, so fuses_ must stay declared before it in the class: members are
// initialised in declaration order.
FuseSelection::FuseSelection(ProjectState& state, const FuseInstance& instance, Dialogs& dialogs,
                             char decimalSeparator)
    : fuses_(wiring::fuseSet(state, groupOfFuseWindow(instance.window).group)),
      circuit_(wiring::circuit(state, groupOfFuseWindow(instance.window).group)),
      instance_(instance),
      dialogs_(dialogs),
      separator_(decimalSeparator),
      refresh_(fuses_.windowState) {
    // FormCreate: the empty type is selected but not applied; no fuse, no link.
    fuses_.fuseMark = FuseMark::NotSelected;
}

// ------------------------------------------------------------------ lists

void FuseSelection::pickType(int listIndex) {
    // A choice by hand forgets what earlier automatic steps left behind; a set linksExhausted
    // would keep autoChoice() from adjusting the type to the design current.
    fuses_.linksExhausted = false;
    fuses_.lastSteppedDownRating = 0;
    typeChanged(listIndex);
}

void FuseSelection::pickLink(int listIndex) {
    fuses_.linksExhausted = false;
    fuses_.lastSteppedDownRating = 0;
    linkChanged(listIndex);
}

void FuseSelection::typeChanged(int listIndex) {
    typeIndex_ = listIndex;
    applyType();
}

void FuseSelection::linkChanged(int listIndex) {
    linkIndex_ = listIndex;
    applyLink();
}

// Puts the lists at given positions without touching the rated and link currents and without a
// check, unlike typeChanged() and linkChanged().
void FuseSelection::showLists(int typeIndex, int linkIndex) {
    typeIndex_ = typeIndex;
    if (const fuses::FuseType* t = fuses::typeAt(typeIndex)) {
        linkItems_ = fuses::linkItems(*t);
        fuses_.linkValues = t->links;
    } else {
        fuses_.linkValues = {};
    }
    // A position outside the six entries becomes -1, no selection, for which applyLink() leaves
    // the link current as it is.
    linkIndex_ = linkIndex >= 0 && linkIndex < fuses::kLinkCount ? linkIndex : -1;
}

void FuseSelection::showUnchosen() {
    FuseDisplay& d = display_;
    d.descriptionShown = {false, false, true, false};
    d.descriptions[2] = std::string("    ") + fuses::kNoFuseDescription;
    fuses_.linkValues = {};
    d.ratedText = d.linkText = "0 A";
    d.manualShown = false;
    d.linkListEnabled = true;
    showEmptyPictures();
}

void FuseSelection::showEmptyPictures() {
    display_.fusePicture = fuses::kEmptyFusePicture;
    display_.linkPicture = fuses::kEmptyLinkPicture;
    display_.fuseNotChosen = display_.linkNotChosen = true;
}

void FuseSelection::applyType() {
    FuseDisplay& d = display_;
    if (typeIndex_ == fuses::kManualType) {
        d.descriptionShown = {false, false, true, false};
        d.descriptions[2] = instance_.unknownTypeText;
        // Switched off before the check at the end of this method: with a rated current of 0,
        // autoChoice() would at once replace the manual entry with ПФ-2.
        fuses_.autoSelect = false;
        if (!linkItems_.empty()) linkItems_[0] = fuses::kManualLinkItem;
        fuses_.linkValues = {};
        fuses_.ratedCurrent = fuses_.linkCurrent = 0;
        d.ratedText = d.linkText = "0 A";
        showEmptyPictures();
        d.manualShown = true;
        ratedText_.clear();
        linkText_.clear();
        linkIndex_ = 0;
        d.linkListEnabled = false;
    } else if (const fuses::FuseType* t = fuses::typeAt(typeIndex_)) {
        d.fuseNotChosen = d.linkNotChosen = false;
        d.linkListEnabled = true;
        d.manualShown = false;
        d.descriptionShown = {true, true, true, true};
        fuses_.ratedCurrent = t->ratedCurrent;
        for (std::size_t i = 0; i < d.descriptions.size(); ++i) {
            d.descriptions[i] = t->descriptions[i];
        }
        d.fusePicture = t->fusePicture;
        d.linkPicture = t->linkPicture;
        linkItems_ = fuses::linkItems(*t);
        fuses_.linkValues = t->links;
        // Each type starts at its smallest link, and applyLink() below takes the current from
        // there; the automatic choice climbs from this entry.
        linkIndex_ = 0;
    } else if (typeIndex_ == fuses::kEmptyType) {
        d.descriptionShown = {false, false, true, false};
        d.descriptions[2] = fuses::kNoFuseDescription;
        fuses_.linkValues = {};
        // A rated current of 0 is what makes check() treat the set as not selected. With
        // autoSelect on, that same check starts the choice again from ПФ-2.
        fuses_.ratedCurrent = 0;
        d.ratedText = d.linkText = "0 A";
        showEmptyPictures();
        // Leaving the manual entry for no fuse: its boxes would only ask for currents that
        // the empty entry does not use.
        d.manualShown = false;
        d.linkListEnabled = true;
    }
    applyLink();
}

void FuseSelection::applyLink() {
    if (linkIndex_ >= 0 && linkIndex_ < fuses::kLinkCount) {
        fuses_.linkCurrent = fuses_.linkValues[static_cast<std::size_t>(linkIndex_)];
    }
    check();
}

// ------------------------------------------------------------------ manual entry

bool FuseSelection::enterWhole(std::string_view text, std::int32_t& value) {
    // An emptied box counts as 0 A and raises no error, so a rating can be cleared before a new
    // one is typed.
    if (text.empty()) {
        value = 0;
        return true;
    }
    // A current below zero is no rating at all: it is refused like a text that is no number.
    const auto parsed = parseWholeNumber(text);
    if (!parsed || *parsed < 0) {
        // The refused entry also clears the stored current, so the rating typed before it does not
        // stay in force.
        value = 0;
        dialogs_.error(messages::kWholeNumberEntry);
        return false;
    }
    value = *parsed;
    return true;
}

bool FuseSelection::enterRated(std::string_view text) {
    // The text is kept as typed even when it is refused, and the focus goes back to its box for
    // correction.
    ratedText_ = text;
    if (!enterWhole(text, fuses_.ratedCurrent)) {
        focus_ = FuseFocus::RatedEntry;
        return false;
    }
    return true;
}

bool FuseSelection::enterLink(std::string_view text) {
    linkText_ = text;
    if (!enterWhole(text, fuses_.linkCurrent)) {
        focus_ = FuseFocus::LinkEntry;
        return false;
    }
    return true;
}

void FuseSelection::ratedEntryDone(bool enterKey) {
    if (fuses_.ratedCurrent > 0) {
        display_.fusePicture = fuses::kUnknownFusePicture;
        display_.fuseNotChosen = false;
    } else if (fuses_.ratedCurrent == 0) {
        display_.fusePicture = fuses::kEmptyFusePicture;
        display_.fuseNotChosen = true;
    }
    // Leaving the box without Enter changes only the picture; the verdicts and the mark stay as
    // the last check left them.
    if (enterKey) check();
}

void FuseSelection::linkEntryDone(bool enterKey) {
    if (fuses_.linkCurrent > 0) {
        display_.linkPicture = fuses::kUnknownLinkPicture;
        display_.linkNotChosen = false;
    } else if (fuses_.linkCurrent == 0) {
        display_.linkPicture = fuses::kEmptyLinkPicture;
        display_.linkNotChosen = true;
    }
    if (enterKey) check();
}

// Ticking starts the choice at once, through check(). Unticking keeps the fuse chosen so far and
// only checks it again.
void FuseSelection::setAutoSelect(bool ticked) {
    fuses_.autoSelect = ticked;
    check();
}

// ------------------------------------------------------------------ checks

void FuseSelection::check() {
    FuseDisplay& d = display_;
    // Only a window opened by the user asks for missing currents, so a silent refresh raises no
    // prompt here. One check asks for one current, the rated one first, and then carries on with
    // the zero.
    if (fuses_.windowState == WindowState::OpenByUser && !fuses_.autoSelect && d.manualShown) {
        if (fuses_.ratedCurrent == 0) {
            dialogs_.information(messages::kEnterRatedCurrent);
            focus_ = FuseFocus::RatedEntry;
        } else if (fuses_.linkCurrent == 0) {
            dialogs_.information(messages::kEnterLinkCurrent);
            focus_ = FuseFocus::LinkEntry;
        }
    }

    fuses_.selected = fuses_.ratedCurrent != 0 && fuses_.linkCurrent != 0;
    // A provisional mark: None turns into Fault below if a condition fails, while a set without a
    // fuse or link keeps NotSelected whatever the verdicts say.
    fuses_.fuseMark = fuses_.selected ? FuseMark::None : FuseMark::NotSelected;

    const FuseFigures figures = fuseFigures(circuit_);
    fuses_.loopImpedance = figures.loopImpedance;
    fuses_.shortCircuitCurrent = figures.shortCircuit;

    const double design = circuit_.designCurrent;
    d.ratedText = amperes(fuses_.ratedCurrent);
    d.linkText = amperes(fuses_.linkCurrent);
    d.designText = fuseCurrentText(design, separator_);
    d.startText = fuseCurrentText(kStartCaptionFactor * design, separator_);
    d.overloadText = fuseCurrentText(kOverloadFactor * circuit_.permissibleCurrent, separator_);
    d.shortCircuitText =
        fuseCurrentText(fuses_.shortCircuitCurrent / kShortCircuitDivisor, separator_);

    // The start condition is checked against twice the design current although its row
    // shows 1,3 × Iрасч: the automatic choice and the results students compare with rely on
    // the factor 2.
    const std::array<bool, kConditionCount> met =
        fuseConditionsMet(fuses_.ratedCurrent, fuses_.linkCurrent, design,
                          circuit_.permissibleCurrent, fuses_.shortCircuitCurrent);
    bool allMet = true;
    for (std::size_t i = 0; i < met.size(); ++i) {
        d.verdicts[i].met = met[i];
        d.warnings[i] = !met[i];
        allMet = allMet && met[i];
    }
    if (!allMet && fuses_.selected) fuses_.fuseMark = FuseMark::Fault;

    // Has to stay last: each step of the choice runs check() again, and nothing after it may
    // overwrite the display that the final step has filled.
    if (fuses_.autoSelect) autoChoice();
}

// A step of the type stays within the catalog's ten types.
void FuseSelection::stepType(int delta) {
    // The bounds keep a step off the manual entry at index 0 and the empty entry at index 11.
    const int to = typeIndex_ + delta;
    if (to < fuses::kFirstType || to > fuses::kLastType) return;
    typeIndex_ = to;
    applyType();
}

// A step of the link stays within the entries the type has filled.
void FuseSelection::stepLink(int delta) {
    const int to = linkIndex_ + delta;
    if (to < 0 || to >= fuses::kLinkCount) return;
    // Unfilled entries are zeros at the end of the row: from the 6 A link of ПФ-2 a step up finds
    // 0 and the link stays.
    if (fuses_.linkValues[static_cast<std::size_t>(to)] == 0) return;
    linkIndex_ = to;
    applyLink();
}

// Steps the type to the design current, then the link to twice that current. For 20 A, starting
// with no fuse, the type climbs over 6, 10 and 15 to 25 A. Its links of 10, 16 and 25 A all stay
// below 40 A, so the 60 A type follows, and its link climbs to 45 A. The currents are read afresh
// in each condition because a step returns only after its nested runs have changed them.
void FuseSelection::autoChoice() {
    if (nesting_ >= kMaxNesting) return;
    ++nesting_;
    const double current = circuit_.designCurrent;

    // The manual entry and the empty entry are no catalog type: the choice starts from ПФ-2
    // as it does with no fuse at all, instead of stepping from an index outside the catalog.
    if (fuses_.ratedCurrent == 0 || fuses::typeAt(typeIndex_) == nullptr) {
        typeIndex_ = fuses::kFirstType;
        fuses_.lastSteppedDownRating = 0;
        applyType();
    }
    // Once a type has been left because its links were too small, the rated current no longer
    // steers the choice; it would lead straight back down to that type.
    if (!fuses_.linksExhausted) {
        if (fuses_.ratedCurrent < current && fuses_.ratedCurrent < kTopRating) stepType(+1);
        // Each step down is tried once per rating. At 20 A the 25 A type steps down to 15 A, which
        // climbs back to 25 A, and the remembered 25 ends the circle.
        if (fuses_.ratedCurrent > current && fuses_.ratedCurrent > fuses::types()[0].ratedCurrent &&
            fuses_.lastSteppedDownRating != fuses_.ratedCurrent) {
            fuses_.lastSteppedDownRating = fuses_.ratedCurrent;
            stepType(-1);
        }
    }
    if (fuses_.linkCurrent < 2 * current) {
        if (fuses_.linkCurrent < fuses_.ratedCurrent) {
            stepLink(+1);
        } else {
            fuses_.linksExhausted = true;
            fuses_.lastSteppedDownLink = 0;
            // With a design current of 450 A even the 800 A link is below 900 A; the last type
            // then stays and its start condition shows as not met.
            if (typeIndex_ < fuses::kLastType) stepType(+1);
        }
    }
    // Looks for a smaller link that still suffices. In the 20 A example 45 A steps down to 35 A,
    // which is below 40 A and climbs back, and the remembered 45 prevents a second try.
    if (fuses_.linkCurrent > 2 * current && fuses_.linkCurrent > fuses_.linkValues[0] &&
        fuses_.lastSteppedDownLink != fuses_.linkCurrent) {
        fuses_.lastSteppedDownLink = fuses_.linkCurrent;
        stepLink(-1);
    }
    --nesting_;
}

// ------------------------------------------------------------------ life

void FuseSelection::opened() {
    fuses_.linksExhausted = false;
    // For a user's opening the check is only noted here and left to firstCheckTick(); any other
    // opening is checked at once.
    if (refresh_.opened() == SilentRefresh::Opening::ByUser) {
        fuses_.checkPending = true;
    } else {
        check();
    }
}

void FuseSelection::firstCheckTick() {
    if (fuses_.windowState != WindowState::OpenByUser || !fuses_.checkPending) return;
    // Cleared before the check, so a tick that comes while check() is still running finds nothing
    // owed.
    fuses_.checkPending = false;
    check();
}

void FuseSelection::refreshSilently() {
    // The request must come first, because opened() asks refresh_ what kind of opening this is;
    // closed() then ends the same cycle that a visible window goes through.
    refresh_.request(false);
    opened();
    closed();
}

void FuseSelection::closed() {
    // closing() is asked before refresh_.closed() ends the cycle. The state is reset here as well
    // because a current can be cleared without Enter, which leaves selected and the mark from the
    // check before.
    if (!refresh_.closing() && (fuses_.ratedCurrent == 0 || fuses_.linkCurrent == 0)) {
        fuses_.selected = false;
        fuses_.fuseMark = FuseMark::NotSelected;
        dialogs_.information(messages::kFusesNotSelected);
    }
    refresh_.closed();
}

}  // namespace zaryanka
