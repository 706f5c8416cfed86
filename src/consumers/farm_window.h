// Window family FarmWindow: TForm7, TForm8.
#pragma once

#include "app/form_window.h"

namespace zaryanka {

class FarmWindow : public FormWindow {
    Q_OBJECT
public:
    FarmWindow(const FormSpec& spec, Application& app);
};

class TForm7 : public FarmWindow {
    Q_OBJECT
public:
    explicit TForm7(Application& app);
};

class TForm8 : public FarmWindow {
    Q_OBJECT
public:
    explicit TForm8(Application& app);
};

}  // namespace zaryanka
