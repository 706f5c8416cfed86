// Window family SingleCellWindow: Tjch1, Tjch2, Tjch3, Tjch7, Tjch8.
#pragma once

#include "app/form_window.h"

namespace zaryanka {

class SingleCellWindow : public FormWindow {
    Q_OBJECT
public:
    SingleCellWindow(const FormSpec& spec, Application& app);
};

class Tjch1 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch1(Application& app);
};

class Tjch2 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch2(Application& app);
};

class Tjch3 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch3(Application& app);
};

class Tjch7 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch7(Application& app);
};

class Tjch8 : public SingleCellWindow {
    Q_OBJECT
public:
    explicit Tjch8(Application& app);
};

}  // namespace zaryanka
