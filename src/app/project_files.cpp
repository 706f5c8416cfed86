/*
 * Keeps the design in the windows tied to one project file through three values: the file's path,
 * the design that counts as unchanged, and the file's fingerprint. Opening reads the whole file
 * before it replays the design into the program; saving compares fingerprints, captures the design
 * and writes it. Both replace the three values only once the read or write has worked, so a
 * failure leaves the earlier document in force. openFile() and saveTo() only encode their path and
 * hand it to the system-path versions, which do the work.
 */
#include "app/project_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include "app/application.h"
#include "app/project_loader.h"
#include "app/recent_projects.h"
#include "app/task_window.h"
#include "app/window_set.h"
#include "schematic/schematic_window.h"

namespace zaryanka {

namespace {
constexpr const char* kSaveChanges = "Сохранить изменения в проекте?";
constexpr const char* kChangedOnDisk = "Файл изменён другой программой. Перезаписать?";

// The name a box shows: bytes that are not UTF-8 show as replacement marks, the rest as typed.
std::string fileName(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(safe_file::baseName(path))).toStdString();
}

std::string systemPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
}  // namespace

ProjectFiles::ProjectFiles(Application& app) : app_(app) {}

void ProjectFiles::takeBaseline() {
    baseline_ = captureProject(app_);
}

bool ProjectFiles::hasUnsavedChanges() {
    // Before the windows after the schematic exist nothing can have been entered.
    if (!app_.allWindowsCreated()) return false;
    if (!baseline_) return false;
    return differsFromBaseline(captureProject(app_));
}

bool ProjectFiles::differsFromBaseline(const project_file::Project& project) const {
    return baseline_ && project != *baseline_;
}

bool ProjectFiles::mayDiscard() {
    if (!hasUnsavedChanges()) return true;
    switch (app_.dialogs().question(kSaveChanges)) {
        case Answer::Yes:
            // Yes hands back the result of save(), so a cancelled file dialog, a refused overwrite
            // or a failed write stops the caller just as Cancel does.
            return save();
        case Answer::No:
            return true;
        case Answer::Cancel:
            break;
    }
    return false;
}

bool ProjectFiles::confirmClose() {
    return mayDiscard();
}

// Encoding this text again would not give back the bytes of a name that is not valid UTF-8, so
// opening and saving here use path_ itself.
QString ProjectFiles::path() const {
    return QFile::decodeName(QByteArray::fromStdString(path_));
}

std::string ProjectFiles::askForName(bool forSaving) {
    // The program works in its pictures folder; projects belong with the student's files.
    const std::string start = !path_.empty()
                                  ? path_
                                  : systemPath(app_.settings().startIn(
                                        UserSettings::kProjectDialog,
                                        forSaving ? QStringLiteral("Проект.zaryanka") : QString()));
    const std::string chosen = app_.dialogs().chooseProjectFile(
        forSaving ? FileDialogKind::Save : FileDialogKind::Open, start);
    if (chosen.empty()) return {};
    // The absolute form lets mayOverwrite() recognise the project's own file by comparing strings.
    return safe_file::absolutePath(forSaving ? project_file::withExtension(chosen) : chosen);
}

void ProjectFiles::open() {
    const QStringList recent = app_.settings().recentProjects();
    if (!recent.isEmpty()) {
        std::vector<std::string> entries;
        const std::string home = QDir::homePath().toStdString();
        for (qsizetype i = 0; i < recent.size(); ++i) {
            entries.push_back(recent_projects::menuText(static_cast<std::size_t>(i),
                                                        recent[i].toStdString(), home));
        }
        const QPushButton* button = app_.windows().Form1->OpenButton;
        const QPoint under = button->mapToGlobal(QPoint(0, button->height()));
        const int chosen = app_.dialogs().chooseRecentProject(
            entries, recent_projects::kOtherProject, under.x(), under.y());
        if (chosen == Dialogs::kNoChoice) return;
        // With three recent projects the indices 0 to 2 open one of them; any other index falls
        // through to the file dialog.
        if (chosen >= 0 && chosen < recent.size()) {
            openRecent(recent[chosen]);
            return;
        }
    }
    if (!mayDiscard()) return;
    const std::string path = askForName(false);
    if (!path.empty()) openSystemPath(path);
}

void ProjectFiles::openRecent(const QString& path) {
    // Checked before the unsaved-changes question, so a missing file does not make the student
    // save or drop a design for nothing.
    if (!QFileInfo(path).isFile()) {
        QStringList recent = app_.settings().recentProjects();
        recent.removeAll(path);
        app_.settings().setRecentProjects(recent);
        app_.dialogs().warning(recent_projects::missingMessage(path.toStdString()));
        return;
    }
    if (!mayDiscard()) return;
    openFile(path);
}

void ProjectFiles::remember(const std::string& systemName) {
    // The list and the settings keep texts: a name that is not valid UTF-8 is remembered as
    // its text shows it.
    const QString path = QFile::decodeName(QByteArray::fromStdString(systemName));
    std::vector<std::string> list;
    for (const QString& p : app_.settings().recentProjects()) list.push_back(p.toStdString());
    QStringList kept;
    for (const std::string& p : recent_projects::withOpened(list, path.toStdString())) {
        kept.push_back(QString::fromStdString(p));
    }
    app_.settings().setRecentProjects(kept);
    app_.settings().chose(UserSettings::kProjectDialog, path);
}

// Must be asked before path_ is set: with a path it is false, and the first open after the start
// would then go through the reset.
bool ProjectFiles::asStarted() {
    return path_.empty() && !hasUnsavedChanges() && !app_.state().art1per1State.leftStart;
}

void ProjectFiles::restore(const project_file::Project& project, const QString& document) {
    replayProject(app_, project, asStarted());
    path_ = document.isEmpty() ? std::string() : systemPath(document);
    if (!path_.empty()) {
        // The baseline comes from the file, not from the design just replayed, so what was
        // recovered beyond the last save still counts as unsaved. Without a readable file the
        // earlier baseline stays.
        if (const project_file::FileReadResult file = project_file::readFile(path_); file.project) {
            baseline_ = *file.project;
            onDisk_ = file.fingerprint;
        }
    }
    app_.documentChanged();
}

bool ProjectFiles::openFile(const QString& path) {
    return openSystemPath(systemPath(path));
}

const std::string& ProjectFiles::assignment() const {
    return app_.model().assignment();
}

// Does not ask about unsaved changes: open() and openRecent() do so before they get here, and any
// other caller has to see to it.
bool ProjectFiles::openSystemPath(const std::string& given) {
    const std::string path = safe_file::absolutePath(given);
    const project_file::FileReadResult opened = project_file::readFile(path);
    if (!opened.project) {
        app_.dialogs().error(project_file::openFailedMessage(fileName(path), opened.problem));
        return false;
    }
    replayProject(app_, *opened.project, asStarted());
    path_ = path;
    onDisk_ = opened.fingerprint;
    app_.model().setAssignment(opened.project->assignment);
    app_.windows().Form1->showAssignment(app_.model().assignment());
    if (TaskWindow* task = app_.windows().Task) task->showDesign();
    // Captured from the model after the replay, not copied from the file, so a value the model
    // holds differently from the file is not taken for the student's edit.
    takeBaseline();
    remember(path);
    app_.documentChanged();
    return true;
}

bool ProjectFiles::save() {
    if (path_.empty()) return saveAs();
    return saveToSystemPath(path_);
}

bool ProjectFiles::saveAs() {
    const std::string path = askForName(true);
    if (path.empty()) return false;
    return saveToSystemPath(path);
}

bool ProjectFiles::mayOverwrite(const std::string& path) {
    // Only the file read or written here has a state to compare with; replacing another file
    // was confirmed in the file dialog. A file deleted since holds nothing to lose.
    if (path != path_ || !onDisk_) return true;
    safe_file::Fingerprint now;
    if (!safe_file::fingerprint(path, now) || now == *onDisk_) return true;
    return app_.dialogs().yesNoQuestion(kChangedOnDisk) == Answer::Yes;
}

bool ProjectFiles::saveTo(const QString& path) {
    return saveToSystemPath(systemPath(path));
}

bool ProjectFiles::saveToSystemPath(const std::string& given) {
    const std::string path = safe_file::absolutePath(given);
    if (!mayOverwrite(path)) return false;
    // One capture serves both the file and the baseline, so the baseline is exactly what was
    // handed to writeFile().
    const project_file::Project project = captureProject(app_);
    const safe_file::SaveResult saved = project_file::writeFile(path, project);
    if (!saved.ok) {
        app_.dialogs().error("Не удалось сохранить проект «" + fileName(path) +
                             "»: " + saved.reason);
        return false;
    }
    // Set only after a successful write: a failed save under a new name leaves the project with
    // its old file, and its changes still count as unsaved.
    path_ = path;
    baseline_ = project;
    onDisk_ = saved.fingerprint;
    remember(path);
    app_.documentChanged();
    return true;
}

}  // namespace zaryanka
