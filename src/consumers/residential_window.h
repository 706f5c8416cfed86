// Window family ResidentialWindow: TForm3, the residential sector fed by line 2.
#pragma once

#include "common/form_window.h"
#include "plant/consumers/residential_load.h"
#include "plant/switchgear/switchgear.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zaryanka {

class PictureWidget;

class ResidentialWindow : public FormWindow {
    Q_OBJECT
public:
    ResidentialWindow(const FormDescription& description, WindowHost& app);
    void showDesign() override;

    QLineEdit* Edit1 = nullptr;  // one house, f=const
    QLineEdit* Edit3 = nullptr;  // number of houses (f=const block)
    QLineEdit* Edit7 = nullptr;  // administrative building
    QLineEdit* Edit5 = nullptr;  // one house, f=var
    QLineEdit* Edit6 = nullptr;  // number of houses (f=var block)
    QLineEdit* Edit8 = nullptr;  // street lighting
    // The group loads; cells 6 and 7 grey them while their knife switches are open.
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void formShow() override;
    void formClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loadChanged(ResidentialField field, QLineEdit* box);
    void houseCountChanged(QLineEdit* box, QLineEdit* mirror);
    void showGroups();
    // The group loads lit while their cell has a knife switch closed, greyed otherwise.
    void showGroupsSwitched();

    ResidentialLoad& load_;
    PictureWidget* Image1 = nullptr;
    PictureWidget* Image2 = nullptr;
    Switchgear::Listening switches_;
};

class TForm3 : public ResidentialWindow {
    Q_OBJECT
public:
    explicit TForm3(WindowHost& app);
};

}  // namespace zaryanka
