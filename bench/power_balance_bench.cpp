// One run of the power balance on a filled project: both turbines, the diesel set and loads
// on all six groups. The silent variant is what the program runs every 100 ms.
#include <benchmark/benchmark.h>

#include "plant/power_balance.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"
#include "support/simulated_controls.h"

namespace {

using namespace zaryanka;

template <BalanceVariant variant>
void BM_PowerBalanceRun(benchmark::State& bench) {
    ProjectState s;
    testing::configureExamplePlant(s);
    RecordingDialogs dialogs;
    SimulatedControls controls;
    PowerBalance balance(s, dialogs, controls, ',');
    controls.mainMaximum = 270;
    controls.mainPosition = static_cast<int>(bench.range(0));
    BalanceView nothing;
    balance.run(BalanceVariant::Main, nothing);  // sets the wind speed the silent run uses
    for (auto _ : bench) {
        balance.run(variant, nothing);
        benchmark::DoNotOptimize(s.art1per1State.chargingPower);
    }
}

// The slider dragged: every main run at a new wind speed, so nothing of the last run's
// turbine figures can be reused.
void BM_PowerBalanceSliderDrag(benchmark::State& bench) {
    ProjectState s;
    testing::configureExamplePlant(s);
    RecordingDialogs dialogs;
    SimulatedControls controls;
    PowerBalance balance(s, dialogs, controls, ',');
    controls.mainMaximum = 270;
    BalanceView nothing;
    int position = 60;
    for (auto _ : bench) {
        controls.mainPosition = position;
        position = position == 180 ? 60 : position + 1;
        balance.run(BalanceVariant::Main, nothing);
        benchmark::DoNotOptimize(s.art1per1State.chargingPower);
    }
}
BENCHMARK(BM_PowerBalanceSliderDrag);

// 6 m/s: the diesel carries most groups; 12 m/s: the wind carries everything.
BENCHMARK_TEMPLATE(BM_PowerBalanceRun, BalanceVariant::Silent)->Arg(60)->Arg(120);
BENCHMARK_TEMPLATE(BM_PowerBalanceRun, BalanceVariant::Main)->Arg(120);

}  // namespace

BENCHMARK_MAIN();
