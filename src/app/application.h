// The application object: owns the one project state, the message service, the power balance
// and the window set, and ties the balance to the windows that show it.
#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

#include "plant/power_balance.h"
#include "plant/project_state.h"
#include "common/dialogs.h"

namespace zaryanka {

struct WindowSet;

class Application : public QObject {
    Q_OBJECT
public:
    // dialogs: the message service (message boxes in the program, a recorder in tests).
    // decimalSeparator: the user's, read once from the locale at start-up.
    Application(std::unique_ptr<Dialogs> dialogs, char decimalSeparator);
    ~Application() override;

    // Creates the 39 windows in their fixed order.
    void createWindows();
    // Shows the schematic, centred: the program's start.
    void showMainWindow();

    ProjectState& state() { return state_; }
    Dialogs& dialogs() { return *dialogs_; }
    PowerBalance& balance() { return balance_; }
    WindowSet& windows() { return *windows_; }
    char decimalSeparator() const { return separator_; }

    // The three runs of the power balance.
    void runMainBalance();
    void runDistributionBalance();
    void runSilentBalance();

    // A window closed: the schematic (and the distribution device window while it is shown)
    // repaint, which runs the pending calculations.
    void requestRepaint();

    QTimer& backgroundTimer() { return background_; }

private:
    class Controls;

    ProjectState state_;
    std::unique_ptr<Dialogs> dialogs_;
    char separator_;
    std::unique_ptr<Controls> controls_;
    PowerBalance balance_;
    std::unique_ptr<WindowSet> windows_;
    QTimer background_;  // the silent background run, every 100 ms for the whole run
};

// The decimal separator of the user's locale (a comma in the Russian locale).
char localeDecimalSeparator();

}  // namespace zaryanka
