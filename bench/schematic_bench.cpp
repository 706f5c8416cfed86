// The schematic's cost per slider step: one run of the power balance with its display, and a
// full repaint of the window (static plan, colouring, rotors, readouts) on the offscreen
// platform. Also the repaint alone and the cheap repaint of a rotor tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>

#include "app/schematic_window.h"
#include "support/test_app.h"

using namespace zaryanka;

namespace {

// The worked example's plant: every group fed at 12 m/s, so the run does all its work.
void configurePlant(ProjectState& s) {
    for (WindTurbineState* t : {static_cast<WindTurbineState*>(&s.Unit12State),
                                static_cast<WindTurbineState*>(&s.Unit13State)}) {
        t->notSelected = false;
        t->ratedPower = 150;
        t->powerCoefficient = 0.265;
        t->sweptArea = 583;
        t->minWindSpeed = 4;
        t->maxWindSpeed = 25;
    }
    s.Unit14State.notSelected = false;
    s.Unit14State.ratedPower = 200;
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
    for (LineState* l : {&s.liniay1State, &s.liniay2State, &s.liniay3State}) {
        l->constCircuit.circuitStatus = CircuitStatus::On;
        l->varCircuit.circuitStatus = CircuitStatus::On;
        l->lineMark = LineMark::Hidden;
    }
}

struct Schematic {
    Schematic() {
        configurePlant(t.state());
        t.app->showMainWindow();
        w = t.windows().Form1;
        w->TrackBar1Change();  // sets the slider's range
        w->TrackBar1->setValue(120);
        QCoreApplication::processEvents();
    }
    testing::TestApp t;
    TForm1* w = nullptr;
};

void BM_SliderStepAndFullRepaint(benchmark::State& state) {
    Schematic s;
    int position = 120;
    for (auto _ : state) {
        position = position == 120 ? 121 : 120;
        s.w->TrackBar1->setValue(position);
        s.w->repaint();
    }
}
BENCHMARK(BM_SliderStepAndFullRepaint)->Unit(benchmark::kMicrosecond);

void BM_FullRepaint(benchmark::State& state) {
    Schematic s;
    for (auto _ : state) s.w->repaint();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

void BM_RotorTickRepaint(benchmark::State& state) {
    Schematic s;
    for (auto _ : state) {
        s.w->Timer1Timer();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RotorTickRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
