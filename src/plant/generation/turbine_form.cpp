#include "plant/generation/turbine_form.h"

#include <utility>

#include "common/dialogs.h"
#include "common/number_text.h"
#include "plant/project_state.h"

namespace zaryanka {

namespace {

using C = TurbineControl;

// The fields the student may change in manual entry; the others of the row keep their texts.
constexpr C kEditableFields[] = {C::Edit2, C::Edit17, C::Edit3, C::Edit4,  C::Edit5,
                                 C::Edit7, C::Edit8,  C::Edit9, C::Edit12, C::Edit13};
constexpr C kLockedFields[] = {C::Edit6, C::Edit10, C::Edit11, C::Edit14, C::Edit15};

constexpr C kEnterChain[] = {C::Edit2,  C::Edit17, C::Edit3,  C::Edit4,  C::Edit5,
                             C::Edit7,  C::Edit8,  C::Edit9,  C::Edit10, C::Edit11,
                             C::Edit12, C::Edit13, C::Edit14, C::Edit15, C::Button1};

double WindTurbineState::*realMember(C field) {
    switch (field) {
        case C::Edit2:
            return &WindTurbineState::ratedPower;
        case C::Edit17:
            return &WindTurbineState::powerCoefficient;
        case C::Edit3:
            return &WindTurbineState::rotorDiameter;
        case C::Edit5:
            return &WindTurbineState::ratedRotorSpeed;
        case C::Edit7:
            return &WindTurbineState::minWindSpeed;
        case C::Edit8:
            return &WindTurbineState::nominalWindSpeed;
        case C::Edit9:
            return &WindTurbineState::maxWindSpeed;
        case C::Edit12:
            return &WindTurbineState::sweptArea;
        case C::Edit13:
            return &WindTurbineState::hubHeight;
        default:
            return nullptr;
    }
}

// The six values without which the turbine cannot work, in the order the close reads them.
struct KeyValue {
    C field;
    double WindTurbineState::*member;
};
constexpr KeyValue kKeyValues[] = {
    {C::Edit2, &WindTurbineState::ratedPower},   {C::Edit17, &WindTurbineState::powerCoefficient},
    {C::Edit7, &WindTurbineState::minWindSpeed}, {C::Edit9, &WindTurbineState::maxWindSpeed},
    {C::Edit12, &WindTurbineState::sweptArea},   {C::Edit13, &WindTurbineState::hubHeight},
};

}  // namespace

TurbineForm::TurbineForm(int turbine, ProjectState& project, Dialogs& dialogs,
                         char decimalSeparator, TurbineFormView& view,
                         std::function<const TurbineFormView*()> leader)
    : turbine_(turbine),
      project_(project),
      own_(turbine == 1 ? static_cast<WindTurbineState&>(project.Unit12State)
                        : static_cast<WindTurbineState&>(project.Unit13State)),
      dialogs_(dialogs),
      separator_(decimalSeparator),
      view_(view),
      leader_(std::move(leader)) {}

const TurbineFormView* TurbineForm::leaderView() const {
    return leader_ ? leader_() : nullptr;
}

void TurbineForm::formShow() {
    modelSelected();
}

void TurbineForm::modelSelected() {
    int index = view_.listIndex();
    const bool following = turbine_ == 2 && project_.Unit13State.sameAsTurbine1;
    if (turbine_ == 2) {
        if (const TurbineFormView* leader = following ? leaderView() : nullptr) {
            index = leader->listIndex();
            view_.setListIndex(index);
        }
        view_.setListEnabled(!following);
    }
    // A turbine 1 entered by hand carries no catalog data: turbine 2 keeps the values it
    // shows and they become editable, as for any manual entry. Closing turbine 1 copies its
    // key values into turbine 2's block.
    applyModel(index);
}

void TurbineForm::applyModel(int index) {
    const auto& catalog = windTurbineCatalog();
    if (index == wind_turbine_catalog::kManualEntry) {
        const WindTurbineModel& manual = catalog[wind_turbine_catalog::kManualEntry];
        view_.setTitle(manual.title);
        view_.setPicture(manual.picture);
        // Data typed or chosen before stay, so a model can serve as the start of an entry.
        if (view_.text(C::Edit2) == kNoValueText) {
            for (C field : kEditableFields) view_.setText(field, "0");
            view_.setText(C::Edit6, "");
            view_.setText(C::Edit10, "400");
            view_.setText(C::Edit11, "50");
            view_.setText(C::Edit14, "синхрон.");
            view_.setText(C::Edit15, "есть");
        }
        for (C field : kEditableFields) view_.setLook(field, FieldLook::Editable);
        for (C field : kLockedFields) view_.setLook(field, FieldLook::BorderedLocked);
        view_.setFocus(C::Edit2);
        return;
    }

    for (C field : kEditableFields) view_.setLook(field, FieldLook::Plain);
    for (C field : kLockedFields) view_.setLook(field, FieldLook::Plain);
    if (index < 0 || index >= wind_turbine_catalog::kEntryCount) return;  // nothing chosen yet

    const WindTurbineModel& model = catalog[static_cast<std::size_t>(index)];
    view_.setTitle(model.title);
    view_.setPicture(model.picture);
    for (const FieldText& entry : catalogFieldTexts(model, separator_)) {
        view_.setText(entry.field, entry.text);
    }
    // A field that already showed the model's text raised no change; the block must still
    // hold the model's figures (the example project's reset writes the block directly).
    own_.ratedPower = model.ratedPower;
    own_.powerCoefficient = model.powerCoefficient;
    own_.rotorDiameter = model.rotorDiameter;
    own_.bladeCount = model.bladeCount;
    own_.ratedRotorSpeed = model.ratedRotorSpeed;
    own_.minWindSpeed = model.minWindSpeed;
    own_.nominalWindSpeed = model.nominalWindSpeed;
    own_.maxWindSpeed = model.maxWindSpeed;
    own_.sweptArea = model.sweptArea;
    own_.hubHeight = model.hubHeight;
}

bool TurbineForm::isParsedField(C field) {
    return field == C::Edit4 || realMember(field) != nullptr;
}

const char* TurbineForm::entryMessage(C field) const {
    if (field == C::Edit4) return turbine_messages::kWholeEntry;
    if (field == C::Edit3 && turbine_ == 1) return turbine_messages::kRealEntrySingleBlank;
    return turbine_messages::kRealEntry;
}

void TurbineForm::storeValue(C field, double value) {
    if (field == C::Edit4) {
        own_.bladeCount = static_cast<int>(value);
    } else if (auto member = realMember(field)) {
        own_.*member = value;
    }
}

void TurbineForm::fieldChanged(C field, const std::string& text) {
    if (!isParsedField(field)) return;
    if (field == C::Edit2) view_.setText(C::Edit1, text);
    if (text.empty()) {
        storeValue(field, 0);
        return;
    }
    if (field == C::Edit4) {
        if (const auto count = parseWholeNumber(text)) {
            own_.bladeCount = *count;
            return;
        }
    } else if (const auto value = parseReal(text, separator_)) {
        storeValue(field, *value);
        return;
    }
    dialogs_.error(entryMessage(field));
    view_.setText(field, "");
    storeValue(field, 0);  // also when the view raised no change for the emptied text
    view_.setFocus(field);
}

void TurbineForm::formClose() {
    // Read again: the example project and its reset write some figures straight into the
    // block. A text that does not convert ends the reading; what follows keeps its value.
    for (const KeyValue& key : kKeyValues) {
        const auto value = parseReal(view_.text(key.field), separator_);
        if (!value) break;
        own_.*key.member = *value;
    }
    bool allPositive = true;
    for (const KeyValue& key : kKeyValues) allPositive = allPositive && own_.*key.member > 0;
    if (allPositive) {
        own_.notSelected = false;
    } else {
        dialogs_.information(turbine_messages::kNotSelected);
        own_.notSelected = true;
    }
    own_.recalcPending = recalc::kPending;

    if (turbine_ == 1 && project_.Unit13State.sameAsTurbine1) {
        WindTurbineState& follower = project_.Unit13State;
        for (const KeyValue& key : kKeyValues) follower.*key.member = own_.*key.member;
    }
}

void TurbineForm::sameAsTurbine1Changed(bool ticked) {
    if (turbine_ != 2) return;
    project_.Unit13State.sameAsTurbine1 = ticked;
    modelSelected();
}

TurbineControl TurbineForm::nextInEnterChain(C from) {
    constexpr std::size_t count = std::size(kEnterChain);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (kEnterChain[i] == from) return kEnterChain[i + 1];
    }
    return from;  // Button1 ends the chain; Edit1 and Edit6 have no Enter handling
}

}  // namespace zaryanka
