// A balance engine on the worked example's plant, with recording doubles around it: the
// slider's range is the one the example's turbines give, the slider at a chosen position.
// Both the engine's benchmark and its tests of repeated runs start from it.
#pragma once

#include "plant/power_balance.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"
#include "support/simulated_controls.h"

namespace zaryanka::testing {

struct ExampleBalance {
    ProjectState state;
    RecordingDialogs dialogs;
    SimulatedControls controls;
    // The engine looks up where the blocks are, not what they hold: the plant is written after.
    PowerBalance balance{state, controls.sliders, dialogs, controls, ','};
    BalanceView nothing;

    explicit ExampleBalance(int sliderPosition = 120) {
        configureExamplePlant(state);
        controls.sliders.main.setMaximum(270);
        controls.sliders.main.setPosition(sliderPosition);
    }
    void run(BalanceVariant variant = BalanceVariant::Main) { balance.run(variant, nothing); }
};

}  // namespace zaryanka::testing
