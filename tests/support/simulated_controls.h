// The sliders without windows for tests and benchmarks: the model's two sliders, and the main
// calculation when the engine moves the main slider, as the real slider's change handler runs
// it.
#pragma once

#include <climits>

#include "plant/power_balance.h"
#include "plant/wind_sliders.h"

namespace zaryanka {

class SimulatedControls : public BalanceNotice {
public:
    void slidersChanged() override { ++slidersTold; }
    void mainSliderMoved() override {
        ++mainMovesTold;
        if (balance == nullptr) return;
        BalanceView silent;
        balance->run(BalanceVariant::Main, mainView != nullptr ? *mainView : silent);
    }
    void chargingPowerChanged() override { ++chargingTold; }

    // A move of the main slider by hand: the model call, then the main calculation when the
    // slider moved, as the schematic's slider handler does.
    void moveMain(int position) {
        if (!sliders.main.setPosition(position) || balance == nullptr) return;
        BalanceView silent;
        balance->run(BalanceVariant::Main, mainView != nullptr ? *mainView : silent);
    }

    // Puts a slider at a position whatever its range, as a test asks: the range is opened up
    // to it, and the next run that is not silent gives the slider its own range again (and
    // pulls the position back into it).
    static void place(WindSlider& slider, int position) {
        slider.setMaximum(INT_MAX);
        slider.setPosition(position);
    }
    void placeMain(int position) { place(sliders.main, position); }
    void placeDistribution(int position) { place(sliders.distribution, position); }
    // Both at the same range and position.
    void setBoth(int maximum, int position) {
        for (WindSlider* s : {&sliders.main, &sliders.distribution}) {
            s->setMaximum(maximum);
            s->setPosition(position);
        }
    }

    WindSliders sliders;
    PowerBalance* balance = nullptr;  // runs on the engine's move of the main slider when set
    BalanceView* mainView = nullptr;
    // How often the engine told each.
    int slidersTold = 0, mainMovesTold = 0, chargingTold = 0;
};

}  // namespace zaryanka
