#include "plant/generation/diesel_form.h"

#include <optional>

#include "common/dialogs.h"
#include "common/number_text.h"
#include "plant/project_state.h"

namespace zaryanka {

namespace {

// A typed power is a whole number of kilowatts, taken as typed: like the consumers' entries it
// has no range check, so a teacher can show what a wrong figure does to the balance.
std::optional<int> manualPower(const std::string& text) {
    return parseWholeNumber(text);
}

}  // namespace

DieselForm::DieselForm(DieselSetState& block, Dialogs& dialogs, DieselFormView& view)
    : block_(block), dialogs_(dialogs), view_(view) {}

void DieselForm::formShow() {
    setSelected();
}

void DieselForm::setSelected() {
    view_.setManualEntryVisible(false);
    view_.setFocus(DieselControl::Button1);

    const int index = view_.listIndex();
    if (index < 0 || index >= diesel_set_catalog::kEntryCount) return;  // nothing chosen yet
    const DieselSetModel& model = dieselSetCatalog()[static_cast<std::size_t>(index)];
    view_.setTitle(model.title);
    view_.setPicture(model.picture);
    for (int row = 0; row < kDieselRowCount; ++row) {
        view_.setValue(static_cast<DieselRow>(row), model.values[static_cast<std::size_t>(row)]);
    }
    for (int paragraph = 0; paragraph < kDieselParagraphCount; ++paragraph) {
        view_.setDescription(paragraph, model.description[static_cast<std::size_t>(paragraph)]);
    }

    if (model.manualEntry) {
        // The power typed before stays; an entry left empty counts as no power.
        const std::string typed = view_.entryText();
        const auto power = manualPower(typed);
        block_.ratedPower = power.value_or(0);
        view_.setValue(DieselRow::Power, power ? typed : "0");
        view_.setManualEntryVisible(true);
        view_.setFocus(DieselControl::Edit1);
        return;
    }
    block_.ratedPower = model.ratedPower;
}

void DieselForm::entryChanged(const std::string& text) {
    if (text.empty()) {
        block_.ratedPower = 0;
        view_.setValue(DieselRow::Power, "0");
        return;
    }
    if (const auto power = manualPower(text)) {
        block_.ratedPower = *power;
        view_.setValue(DieselRow::Power, text);
        return;
    }
    dialogs_.error(diesel_messages::kBadEntry);
    view_.setEntryText("");
    block_.ratedPower = 0;
    view_.setValue(DieselRow::Power, "0");
    view_.setFocus(DieselControl::Edit1);
}

void DieselForm::formClose() {
    block_.recalcPending = recalc::kPending;
    if (block_.ratedPower == 0) {
        dialogs_.information(diesel_messages::kNotSelected);
        block_.notSelected = true;
    } else {
        block_.notSelected = false;
    }
}

}  // namespace zaryanka
