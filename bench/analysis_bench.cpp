// The analysis of the worked example: the sweep over the whole slider range (271 silent runs
// on a copy of the project) and the year's figures from it, against the 50 ms a recomputation
// may take while the window is shown; the window's whole recomputation with its chart, bands
// and table (offscreen); and the input fingerprint, compared on every 100 ms tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QSlider>

#include "analysis/analysis_window.h"
#include "plant/wind_analysis.h"
#include "schematic/schematic_window.h"
#include "support/sample_plant.h"
#include "support/test_app.h"

namespace {

using namespace zaryanka;

constexpr int kExampleMaximum = 270;

void BM_SweepAndYear(benchmark::State& bench) {
    ProjectState project;
    testing::configureExamplePlant(project);
    for (auto _ : bench) {
        const WindSweep sweep = sweepWindRange(project, kExampleMaximum);
        const YearFigures year = yearFigures(sweep, {6.0, 2.0}, 55.0);
        benchmark::DoNotOptimize(year.dieselEnergy);
    }
    bench.counters["budget_ms"] = 50;
}
BENCHMARK(BM_SweepAndYear)->Unit(benchmark::kMillisecond);

void BM_InputFingerprint(benchmark::State& bench) {
    ProjectState project;
    testing::configureExamplePlant(project);
    for (auto _ : bench) benchmark::DoNotOptimize(analysisInputs(project));
}
BENCHMARK(BM_InputFingerprint)->Unit(benchmark::kMicrosecond);

void BM_WindowRecompute(benchmark::State& bench) {
    testing::TestApp t;
    t.app->setBackgroundRuns(false);
    t.windows().Form1->Button4->click();  // the example project
    t.windows().Form1->TrackBar1->setValue(120);
    AnalysisWindow& w = *t.windows().Analysis;
    w.showNonModal();
    QCoreApplication::processEvents();
    for (auto _ : bench) {
        w.recompute();
        QCoreApplication::processEvents();  // the chart's layout and the window's paint
    }
    bench.counters["budget_ms"] = 50;
}
BENCHMARK(BM_WindowRecompute)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
