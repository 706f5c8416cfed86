// The schematic's cost per slider step: one run of the power balance with its display and the
// repaint it asks for (what the user waits for), the same with the distribution device window
// shown and its slider moved, and one step followed by a full repaint of the window (static
// plan, colouring, rotors, readouts) on the offscreen platform. Also the repaint alone, the
// cheap repaint of a rotor frame and the idle 100 ms tick. Medians: --benchmark_repetitions=N.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSlider>
#include <QTimer>

#include <cstdlib>

#include "app/window_set.h"
#include "plant/schematic/rotor.h"
#include "schematic/schematic_window.h"
#include "support/sample_plant.h"
#include "support/test_app.h"
#include "switchgear/distribution_window.h"

using namespace zaryanka;

namespace {

// A fixed number of iterations from ZARYANKA_BENCH_ITERATIONS (for instruction counts under
// valgrind, where timing the iterations makes no sense), else as many as the time asks.
benchmark::internal::Benchmark* fixedIterations(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond);
    if (const char* n = std::getenv("ZARYANKA_BENCH_ITERATIONS")) b->Iterations(std::atoi(n));
    return b;
}
#define ZARYANKA_BENCHMARK(f)                           \
    [[maybe_unused]] const auto* const f##_registered = \
        fixedIterations(benchmark::RegisterBenchmark(#f, f))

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

// Each iteration is a function of its own, so that an instruction count under callgrind
// (--toggle-collect=*benchSliderStep* and the like) gives the cost of one step, the set-up and two
// warming steps left out.
inline void stepSlider(QSlider* slider, int& position) {
    position = position == 120 ? 121 : 120;
    slider->setValue(position);
    QCoreApplication::processEvents();
}
[[gnu::noinline]] void benchSliderStep(QSlider* slider, int& position) {
    stepSlider(slider, position);
}

inline void turnRotors(TForm1* w) {
    w->Timer1Timer();
    w->Timer2Timer();
    QCoreApplication::processEvents();
}
[[gnu::noinline]] void benchRotorFrame(TForm1* w) {
    turnRotors(w);
}

// One shared 100 ms tick with every window created and none shown but the schematic, the
// worked example's plant at 0 m/s: what the program does while nobody touches it.
inline void fireTick(QTimer& tick) {
    QMetaObject::invokeMethod(&tick, "timeout");
    QCoreApplication::processEvents();
}
[[gnu::noinline]] void benchIdleTick(QTimer& tick) {
    fireTick(tick);
}
void BM_IdleTick(benchmark::State& state) {
    Schematic s;
    s.w->TrackBar1->setValue(0);
    QCoreApplication::processEvents();
    QTimer& tick = s.t.app->sharedTick();
    for (int i = 0; i < 3; ++i) fireTick(tick);  // the first paints the schematic at 0 m/s
    for (auto _ : state) benchIdleTick(tick);
}
ZARYANKA_BENCHMARK(BM_IdleTick);

// One step and the painting it causes: the labels, gauges and colouring that changed.
void BM_SliderStepWithItsRepaint(benchmark::State& state) {
    Schematic s;
    int position = 120;
    for (int i = 0; i < 2; ++i) stepSlider(s.w->TrackBar1, position);
    for (auto _ : state) benchSliderStep(s.w->TrackBar1, position);
}
ZARYANKA_BENCHMARK(BM_SliderStepWithItsRepaint);

// The distribution device window shown over the schematic, its slider moved: its own run,
// the main run it starts, and both windows' repaints.
void BM_DistributionSliderStepWithItsRepaint(benchmark::State& state) {
    Schematic s;
    TForm15* d = s.t.windows().Form15;
    d->show();
    d->TrackBar1->setValue(120);
    QCoreApplication::processEvents();
    int position = 120;
    for (int i = 0; i < 2; ++i) stepSlider(d->TrackBar1, position);
    for (auto _ : state) benchSliderStep(d->TrackBar1, position);
    d->hide();
}
ZARYANKA_BENCHMARK(BM_DistributionSliderStepWithItsRepaint);

void BM_SliderStepAndFullRepaint(benchmark::State& state) {
    Schematic s;
    int position = 120;
    for (auto _ : state) {
        position = position == 120 ? 121 : 120;
        s.w->TrackBar1->setValue(position);
        s.w->repaint();
    }
}
ZARYANKA_BENCHMARK(BM_SliderStepAndFullRepaint);

void BM_FullRepaint(benchmark::State& state) {
    Schematic s;
    for (auto _ : state) s.w->repaint();
}
ZARYANKA_BENCHMARK(BM_FullRepaint);

// One frame of both rotors turning at 12 m/s: both ticks and the repaint of their squares.
void BM_RotorFrame(benchmark::State& state) {
    Schematic s;
    // A whole turn first: the rotors' kept pictures are drawn the first time round.
    for (int i = 0; i < rotor::kCountsPerTurn; ++i) turnRotors(s.w);
    for (auto _ : state) benchRotorFrame(s.w);
}
ZARYANKA_BENCHMARK(BM_RotorFrame);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
