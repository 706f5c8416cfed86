// One run of the power balance on a filled project: both turbines, the diesel set and loads
// on all six groups. The silent variant is what the program runs every 100 ms.
#include <benchmark/benchmark.h>

#include "app/power_balance.h"

namespace {

using namespace zaryanka;

void fill(ProjectState& s) {
    for (WindTurbineState* t : {static_cast<WindTurbineState*>(&s.Unit12State),
                                static_cast<WindTurbineState*>(&s.Unit13State)}) {
        t->powerCoefficient = 0.265;
        t->sweptArea = 583;
        t->minWindSpeed = 4;
        t->maxWindSpeed = 25;
        t->ratedPower = 150;
        t->notSelected = false;
    }
    s.Unit14State.ratedPower = 200;
    s.Unit14State.notSelected = false;
    s.Unit4State.constLoad = 17.28;
    s.Unit4State.varLoad = 12.34;
    s.Unit5State.constLoad = 24.05;
    s.Unit5State.varLoad = 9.29;
    s.Unit6State.constLoad = 29.2;
    s.Unit6State.varLoad = 10.9;
    s.Unit7State.constLoad = 5;
    s.Unit7State.varLoad = 8;
    s.Unit8State.constLoad = 7;
    s.Unit8State.varLoad = 10;
    s.Unit3State.houseCount = 27;
    s.Unit3State.houseConstLoad = 2;
    s.Unit3State.houseVarLoad = 2;
    s.Unit3State.adminBuildingLoad = 10;
    s.Unit3State.streetLightingLoad = 6;
}

template <BalanceVariant variant>
void BM_PowerBalanceRun(benchmark::State& bench) {
    ProjectState s;
    fill(s);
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

// 6 m/s: the diesel carries most groups; 12 m/s: the wind carries everything.
BENCHMARK_TEMPLATE(BM_PowerBalanceRun, BalanceVariant::Silent)->Arg(60)->Arg(120);
BENCHMARK_TEMPLATE(BM_PowerBalanceRun, BalanceVariant::Main)->Arg(120);

}  // namespace

BENCHMARK_MAIN();
