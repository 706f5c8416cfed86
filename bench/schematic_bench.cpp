// The schematic's cost per slider step: one run of the power balance with its display, and a
// full repaint of the window (static plan, colouring, rotors, readouts) on the offscreen
// platform. Also the repaint alone and the cheap repaint of a rotor tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>

#include "app/schematic_window.h"
#include "support/sample_plant.h"
#include "support/test_app.h"

using namespace zaryanka;

namespace {

struct Schematic {
    Schematic() {
        testing::configureExamplePlant(t.state());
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
