// Window family IndustrialWindow: TForm2.
#pragma once

#include "app/form_window.h"

namespace zaryanka {

class IndustrialWindow : public FormWindow {
    Q_OBJECT
public:
    IndustrialWindow(const FormSpec& spec, Application& app);
};

class TForm2 : public IndustrialWindow {
    Q_OBJECT
public:
    explicit TForm2(Application& app);
};

}  // namespace zaryanka
