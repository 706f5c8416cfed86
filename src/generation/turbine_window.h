// Window family TurbineWindow: TForm12, TForm13.
#pragma once

#include "app/form_window.h"

namespace zaryanka {

class TurbineWindow : public FormWindow {
    Q_OBJECT
public:
    TurbineWindow(const FormSpec& spec, Application& app);
};

class TForm12 : public TurbineWindow {
    Q_OBJECT
public:
    explicit TForm12(Application& app);
};

class TForm13 : public TurbineWindow {
    Q_OBJECT
public:
    explicit TForm13(Application& app);
};

}  // namespace zaryanka
