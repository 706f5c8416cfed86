// A window that is never shown: its client height (4) is the range of the real-time mode's
// random divisors.
#pragma once

#include "common/form_window.h"

namespace zaryanka {

class WindowHost;

class TForm9 : public FormWindow {
    Q_OBJECT
public:
    explicit TForm9(WindowHost& app);
    int randomRange() const { return description().height; }
};

}  // namespace zaryanka
