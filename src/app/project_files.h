// Opening and saving projects from the schematic: the file dialogs, the messages, the file the
// project was last opened from or saved to, and whether anything changed since.
#pragma once

#include <QString>

#include <optional>

#include "app/project_file.h"

namespace zaryanka {

class Application;

class ProjectFiles {
public:
    explicit ProjectFiles(Application& app);

    // "Открыть" (Ctrl+O): offers the recent projects in a menu under the button, when there
    // are any, then asks about unsaved changes and, unless one was chosen, for the file.
    void open();
    // A project of the recent list: one that is not there any more is dropped from the list
    // with one message.
    void openRecent(const QString& path);
    // Opens this file; a file that cannot be read gets one error box and changes nothing.
    bool openFile(const QString& path);
    // "Сохранить" (Ctrl+S): to the file of the project, or under a name asked for.
    bool save();
    // Ctrl+Shift+S: always under a name asked for.
    bool saveAs();
    bool saveTo(const QString& path);

    // Whether the student changed anything since the start, the last open or the last save.
    bool hasUnsavedChanges();
    // Closing the schematic: asks "Сохранить изменения в проекте?" when something changed.
    // Returns whether the program may end.
    bool confirmClose();
    // What counts as unchanged: the project as it is now.
    void takeBaseline();
    // Whether this project differs from the one of the start, the last open or the last save.
    bool differsFromBaseline(const project_file::Project& project) const;
    // A design recovered after the program died: typed back into the windows, with the file
    // it belonged to, and changed where it differs from that file (from the start without one).
    void restore(const project_file::Project& project, const QString& document);

    const QString& path() const { return path_; }

private:
    // Asks about unsaved changes; false when the student cancels (or the save failed).
    bool mayDiscard();
    QString askForName(bool forSaving);
    // Nothing opened, entered or loaded since the start: the program is as it started.
    bool asStarted();
    // A file opened or saved: first among the recent projects, its folder the dialog's next.
    void remember(const QString& path);

    Application& app_;
    QString path_;
    std::optional<project_file::Project> baseline_;
};

}  // namespace zaryanka
