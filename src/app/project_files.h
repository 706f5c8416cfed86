// Opening and saving projects from the schematic: the file dialogs, the messages, the file the
// project was last opened from or saved to, and whether anything changed since, in the
// program or on disk. Paths are kept as the system's bytes, so a name that is not valid UTF-8
// opens and saves like any other.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "common/safe_file.h"
#include "project/project_file.h"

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
    // The same for a path as the system spells it (the bytes given at start or by the dialog).
    bool openSystemPath(const std::string& path);
    // "Сохранить" (Ctrl+S): to the file of the project, or under a name asked for.
    bool save();
    // Ctrl+Shift+S: always under a name asked for.
    bool saveAs();
    // Saves there. When the file is the one opened or saved here and another program changed
    // it since, asks "Файл изменён другой программой. Перезаписать?" first. A save that fails
    // gets one error box and leaves the file as it was.
    bool saveTo(const QString& path);
    bool saveToSystemPath(const std::string& path);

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

    // The project's file for showing; empty before the first open or save.
    QString path() const;
    // The file the design belongs to, as undo keeps it with each step: its path, what it
    // holds and how it was on disk when this program last read or wrote it.
    struct Document {
        std::string path;
        std::optional<project_file::Project> baseline;
        std::optional<safe_file::Fingerprint> onDisk;
    };
    Document document() const { return {path_, baseline_, onDisk_}; }
    const std::optional<project_file::Project>& baseline() const { return baseline_; }
    // Undo across an open returns to the document the design came from.
    void restoreDocument(Document document) {
        path_ = std::move(document.path);
        baseline_ = std::move(document.baseline);
        onDisk_ = document.onDisk;
    }
    // The lab task's block of the open project (empty when it has none): kept as the file had
    // it, so saving hands it back.
    const std::string& assignment() const;

private:
    // Asks about unsaved changes; false when the student cancels (or the save failed).
    bool mayDiscard();
    // The chosen path as the system spells it, absolute; empty when the dialog is cancelled.
    std::string askForName(bool forSaving);
    // False when the file changed on disk since this program read or wrote it and the student
    // does not want to overwrite it.
    bool mayOverwrite(const std::string& path);
    // Nothing opened, entered or loaded since the start: the program is as it started.
    bool asStarted();
    // A file opened or saved: first among the recent projects, its folder the dialog's next.
    void remember(const std::string& path);

    Application& app_;
    std::string path_;
    std::optional<project_file::Project> baseline_;
    // The project's file as this program last read or wrote it.
    std::optional<safe_file::Fingerprint> onDisk_;
};

}  // namespace zaryanka
