// Window family TurbineWindow: TForm12 (ВЭУ 1) and TForm13 (ВЭУ 2), the choice of a wind
// turbine from the catalog or by hand. The decisions are TurbineForm's; this lays out the
// controls and forwards their events.
#pragma once

#include <array>
#include <memory>

#include "common/form_window.h"
#include "plant/generation/form_fields.h"
#include "plant/generation/turbine_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zaryanka {

class ClickLabel;
class PictureWidget;

// What differs between the two turbine windows.
struct TurbineInstance {
    FormDescription description;
    int turbine;              // 1 or 2
    const char* heading;      // above the data rows
    const char* name;         // beside the "Мощность" box
    const char* knifeSwitch;  // sketch labels
    const char* fuse;
    const char* starter;
    const char* cellLinkText;
    const char* cellLinkName;  // the link's system name
    bool followsTurbine1;      // has "ВЭУ 2 аналогична ВЭУ1" with CheckBox2
};

class TurbineWindow : public FormWindow, private TurbineFormView {
    Q_OBJECT
public:
    TurbineWindow(const TurbineInstance& instance, WindowHost& app);
    ~TurbineWindow() override;
    void showDesign() override;

    const TurbineInstance& instance() const { return instance_; }
    TurbineForm& form() { return *form_; }
    QLineEdit* field(TurbineControl control) const;

    QComboBox* ComboBox1 = nullptr;
    PictureWidget* Image1 = nullptr;
    QLabel* Label21 = nullptr;  // the chosen turbine's title
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit17 = nullptr;
    QPushButton* Button1 = nullptr;
    ClickLabel* cellLink = nullptr;  // Label22 in TForm12, Label23 in TForm13
    ClickLabel* Label38 = nullptr;   // the knife switch
    ClickLabel* Label40 = nullptr;   // the starter
    QCheckBox* CheckBox2 = nullptr;  // TForm13 only

    void ComboBox1Click();
    void Button1Click();
    void CheckBox2Click();
    void cellLinkClick();  // Label22Click / Label23Click, Label38Click, Label40Click

protected:
    void formShow() override;
    void formClose() override;

private:
    void buildControls();
    QLineEdit* placeField(TurbineControl control, const char* objectName, int x, int y, int w);

    // TurbineFormView
    std::string text(TurbineControl field) const override;
    void setText(TurbineControl field, const std::string& text) override;
    void setLook(TurbineControl field, FieldLook look) override;
    void setFocus(TurbineControl control) override;
    void setTitle(const std::string& title) override;
    void setPicture(const std::string& bareFileName) override;
    int listIndex() const override;
    void setListIndex(int index) override;
    void setListEnabled(bool enabled) override;

    TurbineInstance instance_;
    std::array<QLineEdit*, static_cast<std::size_t>(TurbineControl::Button1)> fields_{};
    // The model's, which outlive the window: the window shows the fields and forwards the
    // student's input to them.
    TurbineForm* form_ = nullptr;
    TurbineFields* shown_ = nullptr;
};

class TForm12 : public TurbineWindow {
    Q_OBJECT
public:
    explicit TForm12(WindowHost& app);
};

class TForm13 : public TurbineWindow {
    Q_OBJECT
public:
    explicit TForm13(WindowHost& app);
};

}  // namespace zaryanka
