// Window family IndustrialWindow: TForm2, the hub of the workshop and the garage.
#pragma once

#include "common/form_window.h"

class QLabel;
class QPushButton;

namespace zaryanka {

class PictureWidget;

class IndustrialWindow : public FormWindow {
    Q_OBJECT
public:
    IndustrialWindow(const FormDescription& description, WindowHost& app);

    QLabel* Label7 = nullptr;  // the workshop's power, copied at opening
    QLabel* Label8 = nullptr;  // the garage's power
    QPushButton* Button1 = nullptr;

protected:
    void formShow() override;
    void formClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The hub closes first, so that when it was modal the equipment window it opens is
    // usable; that window stays open.
    void openWorkshop();
    void openGarage();

    PictureWidget* Image1 = nullptr;
    PictureWidget* Image2 = nullptr;
};

class TForm2 : public IndustrialWindow {
    Q_OBJECT
public:
    explicit TForm2(WindowHost& app);
};

}  // namespace zaryanka
