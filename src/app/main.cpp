// Зарянка: a teaching simulator of the power supply of a village fed by two wind turbines and
// a diesel set.
//
//   zaryanka [FILE]                                    the simulator, with the project FILE open
//   zaryanka --check FILE... [--wind SPEED]... [--json]  the design check, without a display
//   zaryanka --help | --version                          the usage, the version
//   zaryanka --variants TASK STUDENTS.csv OUTDIR         a lab task's variant files and key
//   zaryanka --grade TASK FILES... [--csv F] [--json]     a lab task's grades, without a display
//   zaryanka --report FILE OUT.pdf                        the lab report, without a display
#include <QApplication>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "app/application.h"
#include "app/recovery_file.h"
#include "app/report_command.h"
#include "common/message_boxes.h"
#include "common/safe_file.h"
#include "project/lab_grading.h"
#include "project/lab_variants.h"
#include "project/project_check.h"

int main(int argc, char* argv[]) {
    // The lab's commands need no display either; each is the command line's first word.
    if (argc > 1 && std::strcmp(argv[1], "--variants") == 0) {
        return zaryanka::lab::runVariantsCommand(argc, argv, std::cout, std::cerr);
    }
    if (argc > 1 && std::strcmp(argv[1], "--grade") == 0) {
        return zaryanka::lab::runGradeCommand(argc, argv, std::cout, std::cerr);
    }
    if (argc > 1 && std::strcmp(argv[1], "--report") == 0) {
        return zaryanka::report::runReportCommand(argc, argv);
    }
    // The help, the version and the check need no display: they are decided before the
    // toolkit is started, which ends the program when there is no display to connect to.
    if (const auto status = zaryanka::check::runWithoutDisplay(argc, argv, ZARYANKA_VERSION,
                                                               std::cout, std::cerr)) {
        return *status;
    }
    // A relative name is taken from the folder the program was started in, before anything
    // else can look at the working directory. The name stays the system's bytes: one that is
    // not valid UTF-8 (written on a machine with another code page) would not survive a QString.
    std::string projectPath;
    if (argc > 1 && argv[1][0] != '-') projectPath = zaryanka::safe_file::absolutePath(argv[1]);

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
    // The settings file and the lock files are named after these: set once, here.
    QCoreApplication::setOrganizationName(QStringLiteral("zaryanka"));
    QCoreApplication::setApplicationName(QStringLiteral("zaryanka"));
    fonts.join();
    zaryanka::installQtTranslations(qtApp);
    QApplication::setQuitOnLastWindowClosed(false);  // only the schematic's close ends the run
    zaryanka::Application app(std::make_unique<zaryanka::MessageBoxes>(),
                              zaryanka::localeDecimalSeparator());
    app.settings().useUserSettings();
    app.recovery().start(
        QString::fromStdString(
            zaryanka::recovery_file::folder(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))),
        zaryanka::recovery_file::intervalMs(std::getenv("ZARYANKA_AUTOSAVE_SECONDS")));
    app.createAndShowMainWindowFirst();
    if (!projectPath.empty()) {
        // Once the schematic is up: the project needs every window, and a box about a bad
        // file should stand over the schematic. A design recovered from a copy that died
        // is what the student worked on last: it comes first, and instead of the file.
        QTimer::singleShot(0, &app, [&app, projectPath] {
            if (!app.recovery().offerRecovery()) app.projectFiles().openSystemPath(projectPath);
        });
    }
    return QApplication::exec();
}
