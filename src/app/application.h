// The application object: owns the one project state, the message service, the power balance
// and the window set, and ties the balance to the windows that show it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

#include "app/design_undo.h"
#include "app/project_files.h"
#include "app/recovery.h"
#include "app/window_set.h"
#include "common/dialogs.h"
#include "common/user_settings.h"
#include "common/window_host.h"
#include "plant/power_balance.h"
#include "plant/project_model.h"
#include "plant/project_state.h"

namespace zaryanka {

class HandbookWindow;
struct WindowSet;

class Application : public QObject, public WindowHost {
    Q_OBJECT
public:
    // dialogs: the message service (message boxes in the program, a recorder in tests).
    // decimalSeparator: the user's, read once from the locale at start-up.
    Application(std::unique_ptr<Dialogs> dialogs, char decimalSeparator);
    ~Application() override;

    // Creates every window at once: the fixed order, then those otherwise made on demand.
    void createWindows();
    // The program's start: the schematic is created and shown first, and the other windows
    // are created after its first paint, in their order, one between events, so that the
    // schematic answers input meanwhile (anything that asks for a window before then creates
    // all that are left at once).
    void createAndShowMainWindowFirst();
    // Shows the schematic, centred: the program's start.
    void showMainWindow();

    ProjectState& state() override { return model_.state(); }
    ProjectModel& model() override { return model_; }
    Dialogs& dialogs() override { return gate_; }
    // While muted, boxes are not shown (a question answers "Отмена").
    void setBoxesMuted(bool muted) { gate_.setMuted(muted); }
    PowerBalance& balance() { return balance_; }
    // Whether the windows after the schematic exist yet (asking for one creates them).
    bool allWindowsCreated() const { return windows_ && windows_->complete(); }
    WindowSet& windows() {
        ensureAllWindows();
        return *windows_;
    }
    char decimalSeparator() const override { return separator_; }

    FormWindow* window(std::string_view referenceName) override;
    void showWindow(std::string_view referenceName, FormWindow* openedFrom = nullptr) override;
    void showWindowModal(std::string_view referenceName) override;
    void refreshSilently(std::string_view referenceName) override;
    void showHandbook(std::string_view className) override;
    // The handbook's viewer, made when first asked for.
    HandbookWindow& handbook();
    void showCalculation(std::string_view referenceName, int circuit = 0) override;

    void runMainBalance() override;
    void runDistributionBalance() override;
    void runSilentBalance() override;
    void requestRepaint() override;
    bool windowShown(std::string_view referenceName) const override;
    void openProject() override;
    void saveProject() override;
    void saveProjectAs() override;
    bool confirmClose() override;
    void loadExample() override;
    void resetExample() override;
    // The design was replaced as a whole: every window made so far shows the model again.
    void showDesign();
    QTimer& sharedTick() override { return background_; }

    // Whether the 100 ms tick runs the silent balance. Tests that drive the balance step by
    // step turn it off; the model's tick (the cells' rules) and the shown windows' refresh
    // on the same tick go on.
    void setBackgroundRuns(bool on);
    // Whether the 100 ms tick sleeps: its last run found nothing changed and nothing has
    // happened since, so every further tick would repeat it to no effect.
    bool tickAsleep() const { return tickAsleep_; }

    // Opening and saving the project, and whether it changed since.
    ProjectFiles& projectFiles() { return projectFiles_; }
    // Undo and redo of the student's changes to the design.
    DesignUndo& undo() { return *undo_; }
    // What is remembered between runs (in memory alone until the program stores it).
    UserSettings& settings() override { return settings_; }
    // The recovery file of the design in progress (none until started).
    Recovery& recovery() { return recovery_; }

    // The design may have changed, or its file did (open, save): it is read now, the
    // schematic's title follows, and the recovery file. Input does this by itself a moment
    // after it comes, a switching operation on the next tick.
    void documentChanged() { designSeen(false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Controls;

    std::unique_ptr<Dialogs> dialogs_;
    GatedDialogs gate_;  // what every window and the balance talk to
    char separator_;
    ProjectModel model_;  // the design: every window shows it, the files read it
    std::unique_ptr<Controls> controls_;
    PowerBalance balance_;
    // Creates the windows after the schematic, once, and starts the 100 ms tick.
    void ensureAllWindows();
    // The start's creation of the windows after the schematic, a window at a time.
    void createWindowsInSlices();
    void createNextSlice();
    // Once every window exists, however they came: the 100 ms tick starts and the project as
    // it is then becomes the baseline of the unsaved changes.
    void startWithAllWindows();
    bool slicing_ = false;
    void designSeen(bool switching);
    // The 100 ms tick: a switching operation is seen from the state alone, without reading
    // the windows.
    void watchSwitching();
    void showDocumentTitle(bool modified);

    std::unique_ptr<WindowSet> windows_;
    // The one 100 ms tick for the whole run: the silent run, the model's tick, then the shown
    // windows that follow it.
    QTimer background_;
    bool backgroundRuns_ = true;
    // The tick sleeps while it would change nothing: a run that starts from what the run
    // before started from, with no event between them, repeats that run exactly. Any event
    // but the tick's own and the rotors' frames wakes it, in its rhythm since the start.
    void sharedTickFired();
    // Whether the state is what the last tick started from, less what moves without being
    // read by a tick; keeps it for the next tick's comparison.
    bool tickInputsUnchanged();
    bool quietEvent(const QObject* watched, const QEvent* event) const;
    void wakeTick();
    QElapsedTimer tickRhythm_;
    bool tickAsleep_ = false;
    bool stirred_ = true;  // an event came since the last tick
    bool tickSeen_ = false;
    ProjectState lastTickInputs_;
    int lastSliders_[4] = {};
    bool lastBackgroundRuns_ = true;
    std::unique_ptr<HandbookWindow> handbook_;
    ProjectFiles projectFiles_{*this};
    std::unique_ptr<DesignUndo> undo_;
    UserSettings settings_;
    Recovery recovery_{*this};
    QTimer settle_;  // from the student's input to the reading of the design
    bool watching_ = false;
    project_file::Switching operated_;
};

// The decimal separator of the user's locale (a comma in the Russian locale).
char localeDecimalSeparator();

// Qt's own texts in Russian, whatever the locale, as the rest of the interface: the file and
// print dialogs, the standard buttons, the context menus of the entry boxes. Debian ships
// them in qt6-translations-l10n; without it these texts stay English. Says whether they were
// found.
bool installQtTranslations(QCoreApplication& qtApp);

}  // namespace zaryanka
