// Window family DieselWindow: TForm14 (ДЭГ), the choice of the diesel generator set from the
// catalog or by its power. The decisions are DieselForm's; this lays out the controls and
// forwards their events.
#pragma once

#include <array>
#include <memory>

#include "common/form_window.h"
#include "plant/generation/diesel_form.h"
#include "plant/generation/form_fields.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zaryanka {

class ClickLabel;
class PictureWidget;

class DieselWindow : public FormWindow, private DieselFormView {
    Q_OBJECT
public:
    DieselWindow(const FormDescription& description, WindowHost& app);
    ~DieselWindow() override;
    void showDesign() override;

    DieselForm& form() { return *form_; }
    QLabel* valueLabel(DieselRow row) const;

    QComboBox* ComboBox1 = nullptr;
    PictureWidget* Image1 = nullptr;
    QLabel* Label1 = nullptr;                                   // the chosen set's title
    std::array<QLabel*, kDieselParagraphCount> descriptions{};  // Label3 … Label6
    std::array<QLabel*, kDieselRowCount> values{};              // Label17 … Label25
    QLabel* Label26 = nullptr;                                  // the manual entry's prompt
    QLineEdit* Edit1 = nullptr;
    ClickLabel* Label27 = nullptr;  // "(Ячейка №3)"
    ClickLabel* Label28 = nullptr;  // the knife switch P3
    ClickLabel* Label30 = nullptr;  // the starter КМ3
    QPushButton* Button1 = nullptr;

    void ComboBox1Click();
    void Button1Click();
    void cellLinkClick();  // Label27Click, Label28Click, Label30Click

protected:
    void formShow() override;
    void formClose() override;

private:
    void buildControls();

    // DieselFormView
    void setTitle(const std::string& title) override;
    void setPicture(const std::string& bareFileName) override;
    void setValue(DieselRow row, const std::string& text) override;
    void setDescription(int paragraph, const std::string& text) override;
    void setManualEntryVisible(bool visible) override;
    std::string entryText() const override;
    void setEntryText(const std::string& text) override;
    void setFocus(DieselControl control) override;
    int listIndex() const override;

    // The model's, which outlive the window.
    DieselForm* form_ = nullptr;
    DieselFields* shown_ = nullptr;
};

class TForm14 : public DieselWindow {
    Q_OBJECT
public:
    explicit TForm14(WindowHost& app);
};

}  // namespace zaryanka
