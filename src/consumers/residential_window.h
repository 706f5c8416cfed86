// Window family ResidentialWindow: TForm3.
#pragma once

#include "app/form_window.h"

namespace zaryanka {

class ResidentialWindow : public FormWindow {
    Q_OBJECT
public:
    ResidentialWindow(const FormSpec& spec, Application& app);
};

class TForm3 : public ResidentialWindow {
    Q_OBJECT
public:
    explicit TForm3(Application& app);

    // The schematic's "Админис."/"здание" and "Освещение" captions open this window and then
    // put the focus on these entries.
    void focusAdminBuildingEntry() {}
    void focusStreetLightingEntry() {}
};

}  // namespace zaryanka
