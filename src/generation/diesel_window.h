// Window family DieselWindow: TForm14.
#pragma once

#include "app/form_window.h"

namespace zaryanka {

class DieselWindow : public FormWindow {
    Q_OBJECT
public:
    DieselWindow(const FormSpec& spec, Application& app);
};

class TForm14 : public DieselWindow {
    Q_OBJECT
public:
    explicit TForm14(Application& app);
};

}  // namespace zaryanka
