// One run of the power balance on a filled project: both turbines, the diesel set and loads
// on all six groups. The silent variant is what the program runs every 100 ms.
#include <benchmark/benchmark.h>

#include "support/example_balance.h"

namespace {

using namespace zaryanka;

template <BalanceVariant variant>
void BM_PowerBalanceRun(benchmark::State& bench) {
    testing::ExampleBalance b(static_cast<int>(bench.range(0)));
    b.run();  // sets the wind speed the silent run uses
    for (auto _ : bench) {
        b.run(variant);
        benchmark::DoNotOptimize(b.state.art1per1State.chargingPower);
    }
}

// The slider dragged: every main run at a new wind speed, so nothing of the last run's
// turbine figures can be reused.
void BM_PowerBalanceSliderDrag(benchmark::State& bench) {
    testing::ExampleBalance b;
    int position = 60;
    for (auto _ : bench) {
        b.controls.sliders.main.setPosition(position);
        position = position == 180 ? 60 : position + 1;
        b.run();
        benchmark::DoNotOptimize(b.state.art1per1State.chargingPower);
    }
}
BENCHMARK(BM_PowerBalanceSliderDrag);

// 6 m/s: the diesel carries most groups; 12 m/s: the wind carries everything.
BENCHMARK_TEMPLATE(BM_PowerBalanceRun, BalanceVariant::Silent)->Arg(60)->Arg(120);
BENCHMARK_TEMPLATE(BM_PowerBalanceRun, BalanceVariant::Main)->Arg(120);

}  // namespace

BENCHMARK_MAIN();
