// The charging station window: the power reaching the station, as the last run of the power
// balance left it.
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

    // The readout from the charging power in the state: the engine tells after every run,
    // shown or not, so that the window shows the last run's power whenever it comes up.
    void showChargingPower();

protected:
    void formClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PictureWidget* Image1 = nullptr;
    // The power the readout was formed from: the silent run tells ten times a second, mostly
    // with the same power, and the text is formed again only when it changes.
    double shownPower_ = 0;
};

}  // namespace zaryanka
