// The first opening of every window: the time from show() until the window's first paint has
// been done, each window once, in the order of the window set, with the worked example's plant
// in the blocks (so the windows show figures, not only their start values). Each window is
// closed again before the next one opens. Runs on whatever platform Qt is given (a virtual X
// display in bench/compare.sh, offscreen under callgrind).
// Usage: bench_window_open [--plant]   prints one line per window: reference name, milliseconds
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/application.h"
#include "app/window_set.h"
#include "common/form_window.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"

namespace {

// Notes the first paint of a window or of any control in it.
class PaintSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen = true;
        return false;
    }
};

const char* const kWindows[] = {
    "Form2",  "Form3",   "Form4",   "Form5",  "Form6",  "Form11", "Form12", "Form13",
    "Form14", "Form15",  "Form16",  "jch4",   "jch6",   "jch5",   "jch7",   "jch1",
    "jch2",   "jch3",    "jch8",    "JchSex", "jchGar", "jchTep", "Ln1",    "Ln2",
    "Pr4i5",  "Pr6i7",   "Pr8i9",   "Pr10",   "jch9",   "jch10",  "JchPti", "jchHor",
    "Ln3",    "Pr18i19", "Pr20i21", "Form7",  "Form8"};

}  // namespace

// Called once before each window is asked for and once after the last: under callgrind
// (--dump-before=benchWindowOpening) each profile between two calls holds one window's
// making (when it is made on demand), its opening, first paint and hiding, and nothing else.
extern "C" __attribute__((noinline)) void benchWindowOpening(const char* name) {
    asm volatile("" : : "r"(name) : "memory");
}

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const bool plant = argc > 1 && std::strcmp(argv[1], "--plant") == 0;
    zaryanka::Application app(std::make_unique<zaryanka::RecordingDialogs>(), ',');
    app.createWindows();
    if (plant) zaryanka::testing::configureExamplePlant(app.state());
    app.showMainWindow();
    app.runMainBalance();
    // Past the schematic's own first paint and the work queued behind it.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    for (const char* name : kWindows) {
        benchWindowOpening(name);
        zaryanka::FormWindow* w = app.window(name);
        if (w == nullptr) {
            std::printf("%s -1\n", name);
            continue;
        }
        PaintSeen paint;
        // Children's paints count too: the window is painted when its controls are.
        w->installEventFilter(&paint);
        QElapsedTimer clock;
        clock.start();
        w->show();
        while (!paint.seen && clock.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        w->removeEventFilter(&paint);
        std::printf("%s %.2f\n", name, paint.seen ? ms : -1.0);
        std::fflush(stdout);
        w->hide();
        QCoreApplication::processEvents();
    }
    benchWindowOpening(nullptr);  // ends the last window's profile before the run's end
    return 0;
}
