// What a window may ask of the program around it: the one project state, the message
// service, the user's decimal separator, the runs of the power balance, and the other windows
// by their reference names ("Form4", "jch7", "Pr18i19"). The application implements it, so a
// window reaches a window of another folder without including that window's header.
#pragma once

#include <string_view>

class QTimer;

namespace zaryanka {

class Dialogs;
class FormWindow;
class ProjectModel;
struct ProjectState;
class UserSettings;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // The design and the state blocks it computes into.
    virtual ProjectModel& model() = 0;
    virtual ProjectState& state() = 0;
    virtual Dialogs& dialogs() = 0;
    virtual char decimalSeparator() const = 0;

    // The window of a reference name, or nullptr.
    // Asking may create the windows after the schematic, hence not const.
    virtual FormWindow* window(std::string_view referenceName) = 0;
    // Shows a window without blocking the caller. Shown while a modal window is up, it becomes
    // that window's transient child and takes input, whichever window opened it (openedFrom,
    // the opener, decides nothing any more; a caller may leave it out).
    virtual void showWindow(std::string_view referenceName, FormWindow* openedFrom = nullptr) = 0;
    virtual void showWindowModal(std::string_view referenceName) = 0;
    // Shows "РАСЧЁТ", the calculation behind the verdicts of a line window ("Ln2", with the
    // circuit: 0 f=const, 1 f=var), of a fuse window ("Pr4i5") or of the balance ("Balance").
    virtual void showCalculation(std::string_view referenceName, int circuit = 0) = 0;
    // Shows a line or fuse window in its silent-refresh state (it recomputes and closes).
    virtual void refreshSilently(std::string_view referenceName) = 0;
    // Shows the handbook at the section of the window of that system name ("TLn1"): F1.
    virtual void showHandbook(std::string_view className) = 0;

    // The three runs of the power balance.
    virtual void runMainBalance() = 0;
    virtual void runDistributionBalance() = 0;
    virtual void runSilentBalance() = 0;
    // The program's one 100 ms tick, from start-up to the end: it runs the silent balance and
    // the model's tick, and the shown windows that follow the plant refresh on it after them.
    // One timer for all of them, so the process wakes once per tick, not once per window.
    virtual QTimer& sharedTick() = 0;

    // A window closed: the schematic (and the distribution device window while it is shown)
    // repaint, which runs the pending calculations.
    virtual void requestRepaint() = 0;
    // Whether the window of a reference name is made and shown (asking makes none).
    virtual bool windowShown(std::string_view referenceName) const = 0;

    // The project as a document, for the schematic's buttons and keys: open, save, save under
    // another name; and before the program closes, whether an unsaved change may go (asked
    // with "Да" / "Нет" / "Отмена"; false: the student stays).
    virtual void openProject() = 0;
    virtual void saveProject() = 0;
    virtual void saveProjectAs() = 0;
    virtual bool confirmClose() = 0;
    // "Пр. проекта" and "Обнуление": the worked example loaded, or what it wrote cleared.
    virtual void loadExample() = 0;
    virtual void resetExample() = 0;
    // What is remembered between runs.
    virtual UserSettings& settings() = 0;
};

}  // namespace zaryanka
