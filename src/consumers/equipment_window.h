// Window family EquipmentWindow: TForm4, TForm5, TForm6.
#pragma once

#include "app/form_window.h"

namespace zaryanka {

class EquipmentWindow : public FormWindow {
    Q_OBJECT
public:
    EquipmentWindow(const FormSpec& spec, Application& app);
};

class TForm4 : public EquipmentWindow {
    Q_OBJECT
public:
    explicit TForm4(Application& app);
};

class TForm5 : public EquipmentWindow {
    Q_OBJECT
public:
    explicit TForm5(Application& app);
};

class TForm6 : public EquipmentWindow {
    Q_OBJECT
public:
    explicit TForm6(Application& app);
};

}  // namespace zaryanka
