// What the wind turbine windows decide: what a model choice writes into the fields and the
// turbine's block, how each field's text is read, where Enter moves the focus, and what the
// close checks. The window only lays out the controls and forwards their events here.
#pragma once

#include <functional>
#include <string>

#include "plant/generation/turbine_catalog.h"

namespace zaryanka {

class Dialogs;
struct ProjectState;
struct WindTurbineState;
struct WindTurbine2State;

namespace turbine_messages {
inline constexpr const char* kRealEntry =
    "Неправильный ввод данных  (если ошибка возникает при вводе дробного числа, попробуйте "
    "сменить раскладку клавиатуры)";
// The rotor diameter box of turbine 1 has always carried the message with a single blank.
inline constexpr const char* kRealEntrySingleBlank =
    "Неправильный ввод данных (если ошибка возникает при вводе дробного числа, попробуйте "
    "сменить раскладку клавиатуры)";
inline constexpr const char* kWholeEntry = "Неправильный ввод данных";
inline constexpr const char* kNotSelected = "Ветроустановка не выбрана";
}  // namespace turbine_messages

// The text every value field shows until a model is chosen.
inline constexpr const char* kNoValueText = "-- --";

enum class FieldLook {
    Plain,           // read-only, no border: the data of a catalog model
    BorderedLocked,  // border, read-only: shown in manual entry but not to be changed
    Editable,        // border, accepts typing
};

// The window's controls as the logic sees them.
class TurbineFormView {
public:
    virtual ~TurbineFormView() = default;
    virtual std::string text(TurbineControl field) const = 0;
    // Sets a field's text; like typing, this raises the field's change handling.
    virtual void setText(TurbineControl field, const std::string& text) = 0;
    virtual void setLook(TurbineControl field, FieldLook look) = 0;
    virtual void setFocus(TurbineControl control) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setPicture(const std::string& bareFileName) = 0;
    // The model list: the selected entry (−1 for none), set without running the selection.
    virtual int listIndex() const = 0;
    virtual void setListIndex(int index) = 0;
    virtual void setListEnabled(bool enabled) = 0;
};

class TurbineForm {
public:
    // turbine: 1 or 2. leader: turbine 1's window, which turbine 2 follows while
    // "ВЭУ 2 аналогична ВЭУ1" is ticked.
    TurbineForm(int turbine, ProjectState& project, Dialogs& dialogs, char decimalSeparator,
                TurbineFormView& view, std::function<const TurbineFormView*()> leader = {});

    int turbine() const { return turbine_; }
    WindTurbineState& block() const { return own_; }

    void formShow();       // FormShow
    void modelSelected();  // ComboBox1Click, for the list's selected entry
    void fieldChanged(TurbineControl field, const std::string& text);  // Edit…Change
    void formClose();                                                  // FormClose
    void sameAsTurbine1Changed(bool ticked);  // CheckBox2Click (turbine 2 only)

    // The control that Enter in `from` moves the focus to; Button1 ends the chain.
    static TurbineControl nextInEnterChain(TurbineControl from);
    // The message a rejected text in this field raises.
    const char* entryMessage(TurbineControl field) const;
    // Whether the field's text is read into the block at every change.
    static bool isParsedField(TurbineControl field);

private:
    void applyModel(int index);
    const TurbineFormView* leaderView() const;
    void storeValue(TurbineControl field, double value);

    int turbine_;
    ProjectState& project_;
    WindTurbineState& own_;
    Dialogs& dialogs_;
    char separator_;
    TurbineFormView& view_;
    std::function<const TurbineFormView*()> leader_;  // asked when needed: created later
};

}  // namespace zaryanka
