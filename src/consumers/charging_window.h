// The charging station window: the power reaching the station, written by the power balance.
#pragma once

#include "common/form_window.h"

class QLabel;

namespace zaryanka {

class PictureWidget;

class TForm11 : public FormWindow {
    Q_OBJECT
public:
    explicit TForm11(WindowHost& app);

    QLabel* Label7 = nullptr;  // the power reaching the station

protected:
    void formClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureWidget* Image1 = nullptr;
};

}  // namespace zaryanka
