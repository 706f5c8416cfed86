// The real program's windows under a chosen plant, for the load and memory benchmarks: the
// same Application and windows as the program, the worked example's plant written into the
// blocks after the windows' creation, the slider at a wind speed, and optionally more
// windows shown. Message boxes are recorded, not shown, so nothing waits for a click.
// Usage: bench_plant_driver [--wind TENTHS_OF_M_PER_S] [--open N]
#include <QApplication>
#include <QSlider>

#include <cstdlib>
#include <cstring>

#include "app/application.h"
#include "app/window_set.h"
#include "schematic/schematic_window.h"
#include "support/recording_dialogs.h"
#include "support/sample_plant.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    int wind = 0;
    int open = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--wind") == 0) wind = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--open") == 0) open = std::atoi(argv[i + 1]);
    }
    zaryanka::Application app(std::make_unique<zaryanka::RecordingDialogs>(), ',');
    app.createWindows();
    zaryanka::testing::configureExamplePlant(app.state());
    app.showMainWindow();
    app.runMainBalance();  // sets the slider's range from the chosen turbines
    app.windows().Form1->TrackBar1->setValue(wind);
    app.runMainBalance();
    // The schematic and up to nine non-modal windows it opens.
    const char* others[] = {"Form2",  "Form3",  "Form4",  "Form5",  "Form6",
                            "Form11", "Form12", "Form13", "Form14", "Form15"};
    for (int i = 0; i + 1 < open && i < 10; ++i) app.showWindow(others[i]);
    return QApplication::exec();
}
