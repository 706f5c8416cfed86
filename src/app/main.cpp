// Зарянка: a teaching simulator of the power supply of a village fed by two wind turbines and
// a diesel set.
//
//   zaryanka [FILE]                                    the simulator, with the project FILE open
//   zaryanka --check FILE... [--wind 6,12] [--json]    the design check, without a display
//   zaryanka --report FILE OUT.pdf                     the lab report, without a display
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstring>
#include <iostream>
#include <thread>

#include "app/application.h"
#include "app/project_check.h"
#include "app/report_command.h"
#include "common/message_boxes.h"

int main(int argc, char* argv[]) {
    // The check needs no display: it is decided before the toolkit is started.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            return zaryanka::check::runCommandLine(argc, argv, std::cout, std::cerr);
        }
        if (std::strcmp(argv[i], "--report") == 0) {
            return zaryanka::report::runReportCommand(argc, argv);
        }
    }
    // A relative name is taken from the folder the program was started in, before anything
    // else can look at the working directory.
    QString projectPath;
    if (argc > 1 && argv[1][0] != '-') projectPath = QString::fromLocal8Bit(argv[1]);

    // Loading the font configuration is the largest single cost before the schematic can be
    // shown, and the first label would pay it; it needs nothing from Qt, so it runs on a
    // second core while Qt connects to the display (about 7 ms of some 65 ms to the first
    // paint, bench_map_watch). Fontconfig reads the decimals of its files through localeconv(),
    // and QApplication's constructor sets the locale from the environment: the locale is set
    // from the environment here, before the thread starts, so the thread never sees it change
    // under it (the constructor then sets the same locale again, with the same data).
    std::setlocale(LC_ALL, "");
    std::thread fonts([] { FcInit(); });
    QApplication qtApp(argc, argv);
    fonts.join();
    if (!projectPath.isEmpty()) projectPath = QFileInfo(projectPath).absoluteFilePath();
    QApplication::setQuitOnLastWindowClosed(false);  // only the schematic's close ends the run
    zaryanka::Application app(std::make_unique<zaryanka::MessageBoxes>(),
                              zaryanka::localeDecimalSeparator());
    app.createAndShowMainWindowFirst();
    if (!projectPath.isEmpty()) {
        // Once the schematic is up: the project needs every window, and a box about a bad
        // file should stand over the schematic.
        QTimer::singleShot(0, &app,
                           [&app, projectPath] { app.projectFiles().openFile(projectPath); });
    }
    return QApplication::exec();
}
