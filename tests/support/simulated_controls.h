// Controls without windows for tests and benchmarks: the sliders are plain numbers, and
// moving the main slider runs the main calculation as the real slider's change handler does.
#pragma once

#include <string>

#include "plant/power_balance.h"

namespace zaryanka {

class SimulatedControls : public BalanceControls {
public:
    int mainSliderPosition() const override { return mainPosition; }
    int distributionSliderPosition() const override { return distributionPosition; }
    void setMainSliderMaximum(int maximum) override {
        mainMaximum = maximum;
        if (mainPosition > maximum) mainPosition = maximum;
    }
    void setDistributionSliderMaximum(int maximum) override {
        distributionMaximum = maximum;
        if (distributionPosition > maximum) distributionPosition = maximum;
    }
    void setMainSliderPosition(int position) override {
        if (position > mainMaximum) position = mainMaximum;
        if (position < 0) position = 0;
        if (position == mainPosition) return;
        mainPosition = position;
        if (balance != nullptr) {
            BalanceView silent;
            balance->run(BalanceVariant::Main, mainView != nullptr ? *mainView : silent);
        }
    }
    void setChargingStationReadout(const std::string& text) override { chargingReadout = text; }

    int mainPosition = 0, mainMaximum = 0;
    int distributionPosition = 0, distributionMaximum = 0;
    std::string chargingReadout;
    PowerBalance* balance = nullptr;  // runs on a main slider move when set
    BalanceView* mainView = nullptr;
};

}  // namespace zaryanka
