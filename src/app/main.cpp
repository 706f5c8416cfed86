// Зарянка: a teaching simulator of the power supply of a village fed by two wind turbines and
// a diesel set. The program reads no configuration and writes no files.
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

#include "app/application.h"
#include "common/message_boxes.h"

int main(int argc, char* argv[]) {
    // Loading the font configuration is the largest single cost before the schematic can be
    // shown, and the first label would pay it; it needs nothing from Qt, so it runs on a
    // second core while Qt connects to the display. Fontconfig's start is safe from any thread.
    std::thread fonts([] { FcInit(); });
    QApplication qtApp(argc, argv);
    fonts.join();
    QApplication::setQuitOnLastWindowClosed(false);  // only the schematic's close ends the run
    zaryanka::Application app(std::make_unique<zaryanka::MessageBoxes>(),
                              zaryanka::localeDecimalSeparator());
    app.createAndShowMainWindowFirst();
    return QApplication::exec();
}
