// What the diesel set window decides: what a choice from the catalog shows and writes into
// the set's block, how the manual power entry is read, and what the close checks.
#pragma once

#include <string>

#include "plant/generation/diesel_catalog.h"

namespace zaryanka {

class Dialogs;
struct DieselSetState;

namespace diesel_messages {
inline constexpr const char* kBadEntry = "Неправильный ввод данных";
inline constexpr const char* kNotSelected = "Дизельная станция не выбрана";
}  // namespace diesel_messages

// The title before the first choice keeps its two trailing blanks.
inline constexpr const char* kDieselInitialTitle = "Дизель не выбран  ";
inline constexpr int kDieselEntryMaxLength = 3;
// What every value label shows before the first choice.
inline constexpr const char* kNoDieselValue = "-- --";

enum class DieselControl { Edit1, Button1 };

class DieselFormView {
public:
    virtual ~DieselFormView() = default;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setPicture(const std::string& bareFileName) = 0;
    virtual void setValue(DieselRow row, const std::string& text) = 0;
    virtual void setDescription(int paragraph, const std::string& text) = 0;  // 0 … 3
    // The prompt "Введите мощность дизельной станции" and the power entry.
    virtual void setManualEntryVisible(bool visible) = 0;
    virtual std::string entryText() const = 0;
    // Sets the entry's text; like typing, this raises the entry's change handling.
    virtual void setEntryText(const std::string& text) = 0;
    virtual void setFocus(DieselControl control) = 0;
    virtual int listIndex() const = 0;  // −1 before the first choice
};

class DieselForm {
public:
    DieselForm(DieselSetState& block, Dialogs& dialogs, DieselFormView& view);

    void formShow();                             // FormShow
    void setSelected();                          // ComboBox1Click, for the list's selected entry
    void entryChanged(const std::string& text);  // Edit1Change
    void formClose();                            // FormClose

private:
    DieselSetState& block_;
    Dialogs& dialogs_;
    DieselFormView& view_;
};

}  // namespace zaryanka
