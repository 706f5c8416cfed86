// Зарянка: a teaching simulator of the power supply of a village fed by two wind turbines and
// a diesel set. The program reads no configuration and writes no files.
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <thread>

#include "app/application.h"
#include "common/message_boxes.h"

int main(int argc, char* argv[]) {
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
    QApplication::setQuitOnLastWindowClosed(false);  // only the schematic's close ends the run
    zaryanka::Application app(std::make_unique<zaryanka::MessageBoxes>(),
                              zaryanka::localeDecimalSeparator());
    app.createAndShowMainWindowFirst();
    return QApplication::exec();
}
