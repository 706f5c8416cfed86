// The About window: the project's title, its description and its credits.
#pragma once

#include "app/form_window.h"

namespace zaryanka {

class TForm16 : public FormWindow {
    Q_OBJECT
public:
    explicit TForm16(Application& app);

protected:
    void formClose() override;
};

}  // namespace zaryanka
