/*
 * Stands between the forms' rules and their windows: keeps the last texts, looks, title and
 * picture, and passes writes on to a window when one is attached. A text write makes a loop: the
 * window takes it, its change signal returns through changedInWindow, and that stores the text and
 * runs the form's handler. Without a window the setter calls changedInWindow itself. The handler
 * may write back through the same setters, and their equal-text check ends the recursion.
 */
#include "plant/generation/form_fields.h"

namespace zaryanka {

// ------------------------------------------------------------------ turbine

TurbineFields::TurbineFields() {
    // The form's manual entry compares Edit2 with this same constant to tell fields that were
    // never filled, so the two must stay in step.
    texts_.fill(kNoValueText);
    // The power box beside the sketch starts at nought, not at the no-value dashes.
    texts_[slot(TurbineControl::Edit1)] = "0";
}

void TurbineFields::attachWindow(TurbineFormView* window) {
    // Set before the writes below: a change signal they raise can make the form write other
    // fields, and those writes must reach this window too.
    window_ = window;
    if (window_ == nullptr) return;
    for (std::size_t i = 0; i < kCount; ++i) {
        const auto field = static_cast<TurbineControl>(i);
        // An equal text is not written again, which spares a needless run of the form's handler.
        if (window_->text(field) != texts_[i]) window_->setText(field, texts_[i]);
        if (looks_[i]) window_->setLook(field, *looks_[i]);
    }
    if (title_) window_->setTitle(*title_);
    if (picture_) window_->setPicture(*picture_);
    if (window_->listIndex() != index_) window_->setListIndex(index_);
    if (listEnabled_) window_->setListEnabled(*listEnabled_);
}

void TurbineFields::changedInWindow(TurbineControl field, const std::string& text) {
    // Button1 equals kCount, so it has no slot; Edit1 to Edit15 take slots 0 to 15.
    if (slot(field) >= kCount) return;
    // Stored before the form runs. If "x" is typed into an empty field, the form rejects it and
    // calls setText with ""; were the old "" still held here, the equal-text check would skip the
    // clearing.
    texts_[slot(field)] = text;
    if (form_ != nullptr && TurbineForm::isParsedField(field)) form_->fieldChanged(field, text);
}

std::string TurbineFields::text(TurbineControl field) const {
    return slot(field) < kCount ? texts_[slot(field)] : std::string();
}

void TurbineFields::setText(TurbineControl field, const std::string& text) {
    if (slot(field) >= kCount || texts_[slot(field)] == text) return;
    if (window_ != nullptr) {
        // The box's change signal comes back through changedInWindow.
        window_->setText(field, text);
        // Falling through would run the form's handler a second time for one change.
        return;
    }
    changedInWindow(field, text);
}

void TurbineFields::setLook(TurbineControl field, FieldLook look) {
    // A look for Button1 has no slot: an attached window gets it, but it is not kept.
    if (slot(field) < kCount) looks_[slot(field)] = look;
    if (window_ != nullptr) window_->setLook(field, look);
}

// Focus is not kept, so a window attached later gets none from here.
void TurbineFields::setFocus(TurbineControl control) {
    if (window_ != nullptr) window_->setFocus(control);
}

void TurbineFields::setTitle(const std::string& title) {
    title_ = title;
    if (window_ != nullptr) window_->setTitle(title);
}

void TurbineFields::setPicture(const std::string& bareFileName) {
    picture_ = bareFileName;
    if (window_ != nullptr) window_->setPicture(bareFileName);
}

void TurbineFields::setListIndex(int index) {
    index_ = index;
    if (window_ != nullptr) window_->setListIndex(index);
}

void TurbineFields::setListEnabled(bool enabled) {
    listEnabled_ = enabled;
    if (window_ != nullptr) window_->setListEnabled(enabled);
}

// ------------------------------------------------------------------ diesel set

// The power entry starts at nought.
DieselFields::DieselFields() : entry_("0") {}

void DieselFields::attachWindow(DieselFormView* window) {
    window_ = window;
    if (window_ == nullptr) return;
    if (title_) window_->setTitle(*title_);
    if (picture_) window_->setPicture(*picture_);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i]) window_->setValue(static_cast<DieselRow>(i), *values_[i]);
    }
    for (std::size_t i = 0; i < descriptions_.size(); ++i) {
        if (descriptions_[i]) window_->setDescription(static_cast<int>(i), *descriptions_[i]);
    }
    if (manualVisible_) window_->setManualEntryVisible(*manualVisible_);
    if (window_->entryText() != entry_) window_->setEntryText(entry_);
}

void DieselFields::changedInWindow(const std::string& text) {
    // Stored first for the same reason as in the turbine fields: entryChanged clears a bad entry
    // through setEntryText, which compares with entry_.
    entry_ = text;
    if (form_ != nullptr) form_->entryChanged(text);
}

void DieselFields::setTitle(const std::string& title) {
    title_ = title;
    if (window_ != nullptr) window_->setTitle(title);
}

void DieselFields::setPicture(const std::string& bareFileName) {
    picture_ = bareFileName;
    if (window_ != nullptr) window_->setPicture(bareFileName);
}

void DieselFields::setValue(DieselRow row, const std::string& text) {
    const auto i = static_cast<std::size_t>(row);
    if (i < values_.size()) values_[i] = text;
    if (window_ != nullptr) window_->setValue(row, text);
}

void DieselFields::setDescription(int paragraph, const std::string& text) {
    // A negative paragraph becomes a huge unsigned number and fails the range check below.
    const auto i = static_cast<std::size_t>(paragraph);
    if (i < descriptions_.size()) descriptions_[i] = text;
    if (window_ != nullptr) window_->setDescription(paragraph, text);
}

void DieselFields::setManualEntryVisible(bool visible) {
    manualVisible_ = visible;
    if (window_ != nullptr) window_->setManualEntryVisible(visible);
}

void DieselFields::setEntryText(const std::string& text) {
    if (entry_ == text) return;
    if (window_ != nullptr) {
        window_->setEntryText(text);
        return;
    }
    changedInWindow(text);
}

void DieselFields::setFocus(DieselControl control) {
    if (window_ != nullptr) window_->setFocus(control);
}

}  // namespace zaryanka
