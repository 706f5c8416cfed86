// Зарянка: a teaching simulator of the power supply of a village fed by two wind turbines and
// a diesel set. The program reads no configuration and writes no files.
#include <QApplication>

#include "app/application.h"
#include "common/message_boxes.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // only the schematic's close ends the run
    zaryanka::Application app(std::make_unique<zaryanka::MessageBoxes>(),
                              zaryanka::localeDecimalSeparator());
    app.createAndShowMainWindowFirst();
    return QApplication::exec();
}
