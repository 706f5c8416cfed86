// What watching the design for changes costs: reading the whole project out of the windows
// (done once after the student's input settles, and when the autosave interval is over),
// against the 100 ms tick's look at the switching, which reads the state alone. The first is
// why the windows are not read on every tick. And what opening the worked example's file costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "app/project_loader.h"
#include "app/recovery_file.h"
#include "project/project_file.h"
#include "schematic/schematic_window.h"
#include "support/test_app.h"

using namespace zaryanka;

namespace {

struct Example {
    Example() { t.windows().Form1->Button4Click(); }
    testing::TestApp t;
};

void captureTheProject(benchmark::State& s) {
    Example e;
    for (auto _ : s) benchmark::DoNotOptimize(captureProject(*e.t.app));
}
BENCHMARK(captureTheProject)->Unit(benchmark::kMicrosecond);

void lookAtTheSwitching(benchmark::State& s) {
    Example e;
    for (auto _ : s) {
        benchmark::DoNotOptimize(
            recovery_file::operated(project_file::switchingOf(e.t.app->state())));
    }
}
BENCHMARK(lookAtTheSwitching)->Unit(benchmark::kMicrosecond);

// Opening the worked example's file, as "Открыть" replays it into a program that shows another
// design (read once: the file's reading is not the GUI thread's cost being measured).
void openTheWorkedExample(benchmark::State& s) {
    Example e;
    const project_file::Project example = captureProject(*e.t.app);
    e.t.app->setBoxesMuted(true);
    for (auto _ : s) {
        replayProject(*e.t.app, example, false);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(openTheWorkedExample)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
