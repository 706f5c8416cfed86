// What a generator window shows, kept in the project model whether or not the window exists:
// the texts of its fields, their looks, the title, the picture, the list's entry. The form's
// rules write here; a window attached shows every change at once, and a window made later is
// brought to what was written before it existed.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "plant/generation/diesel_form.h"
#include "plant/generation/turbine_form.h"

namespace zaryanka {

class TurbineFields : public TurbineFormView {
public:
    TurbineFields();
    void attachForm(TurbineForm& form) { form_ = &form; }
    // The window that shows these fields (none: nullptr). It is brought to what the fields hold.
    void attachWindow(TurbineFormView* window);

    // A field's text changed in the window (typed, or the window following setText): kept,
    // and the form's change handling runs, as a line edit's change signal runs it.
    void changedInWindow(TurbineControl field, const std::string& text);
    // The list moved: a pick in the window, or the program setting it.
    void listMoved(int index) { index_ = index; }

    std::string text(TurbineControl field) const override;
    // Without a window the form's change handling runs here; with one, through its box.
    void setText(TurbineControl field, const std::string& text) override;
    void setLook(TurbineControl field, FieldLook look) override;
    void setFocus(TurbineControl control) override;
    void setTitle(const std::string& title) override;
    void setPicture(const std::string& bareFileName) override;
    int listIndex() const override { return index_; }
    void setListIndex(int index) override;
    void setListEnabled(bool enabled) override;

    // The title the form last wrote, empty before any.
    const std::string& title() const { return title_ ? *title_ : kNone; }

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(TurbineControl::Button1);
    static std::size_t slot(TurbineControl field) { return static_cast<std::size_t>(field); }
    static inline const std::string kNone;

    std::array<std::string, kCount> texts_;
    // Only what the form has set is brought to a window made later; the rest it starts with.
    std::array<std::optional<FieldLook>, kCount> looks_;
    std::optional<std::string> title_, picture_;
    std::optional<bool> listEnabled_;
    int index_ = -1;
    TurbineForm* form_ = nullptr;
    TurbineFormView* window_ = nullptr;
};

class DieselFields : public DieselFormView {
public:
    DieselFields();
    void attachForm(DieselForm& form) { form_ = &form; }
    void attachWindow(DieselFormView* window);
    void changedInWindow(const std::string& text);
    void listMoved(int index) { index_ = index; }
    // The program puts the list on an entry without running its selection; a window shows
    // it when it next shows the design.
    void setListIndex(int index) { index_ = index; }

    void setTitle(const std::string& title) override;
    void setPicture(const std::string& bareFileName) override;
    void setValue(DieselRow row, const std::string& text) override;
    void setDescription(int paragraph, const std::string& text) override;
    void setManualEntryVisible(bool visible) override;
    std::string entryText() const override { return entry_; }
    void setEntryText(const std::string& text) override;
    void setFocus(DieselControl control) override;
    int listIndex() const override { return index_; }

    const std::string& title() const { return title_ ? *title_ : kNone; }

private:
    static inline const std::string kNone;
    static constexpr std::size_t kRows = kDieselRowCount;

    std::optional<std::string> title_, picture_;
    std::array<std::optional<std::string>, kRows> values_;
    std::array<std::optional<std::string>, kDieselParagraphCount> descriptions_;
    std::optional<bool> manualVisible_;
    std::string entry_;
    int index_ = -1;
    DieselForm* form_ = nullptr;
    DieselFormView* window_ = nullptr;
};

}  // namespace zaryanka
