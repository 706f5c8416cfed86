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

    // "Открыть" (Ctrl+O): asks about unsaved changes, then for the file.
    void open();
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

    const QString& path() const { return path_; }
    // The lab task's block of the open project (empty when it has none): kept as the file had
    // it, so saving hands it back.
    const std::string& assignment() const { return assignment_; }

private:
    // Asks about unsaved changes; false when the student cancels (or the save failed).
    bool mayDiscard();
    QString askForName(bool forSaving);

    Application& app_;
    QString path_;
    std::optional<project_file::Project> baseline_;
    std::string assignment_;
};

}  // namespace zaryanka
