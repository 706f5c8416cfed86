#include "app/project_files.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

#include "app/application.h"
#include "app/project_loader.h"
#include "app/schematic_window.h"
#include "project/example_project.h"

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
    return captureProject(app_) != *baseline_;
}

bool ProjectFiles::mayDiscard() {
    if (!hasUnsavedChanges()) return true;
    switch (app_.dialogs().question(kSaveChanges)) {
        case Answer::Yes:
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

QString ProjectFiles::path() const {
    return QFile::decodeName(QByteArray::fromStdString(path_));
}

std::string ProjectFiles::askForName(bool forSaving) {
    // The program works in its pictures folder; projects belong with the student's files.
    const std::string start = !path_.empty()
                                  ? path_
                                  : systemPath(QDir::home().filePath(
                                        forSaving ? QStringLiteral("Проект.zaryanka") : QString()));
    const std::string chosen = app_.dialogs().chooseProjectFile(
        forSaving ? FileDialogKind::Save : FileDialogKind::Open, start);
    if (chosen.empty()) return {};
    return safe_file::absolutePath(forSaving ? project_file::withExtension(chosen) : chosen);
}

void ProjectFiles::open() {
    if (!mayDiscard()) return;
    const std::string path = askForName(false);
    if (!path.empty()) openSystemPath(path);
}

bool ProjectFiles::openFile(const QString& path) {
    return openSystemPath(systemPath(path));
}

bool ProjectFiles::openSystemPath(const std::string& given) {
    const std::string path = safe_file::absolutePath(given);
    const project_file::FileReadResult opened = project_file::readFile(path);
    if (!opened.project) {
        app_.dialogs().error(project_file::openFailedMessage(fileName(path), opened.problem));
        return false;
    }
    // Nothing opened, entered or loaded since the start: the program is as it started.
    const bool asStarted =
        path_.empty() && !hasUnsavedChanges() &&
        app_.windows().Form1->Button4->text() == QString::fromUtf8(example::kStartCaption);
    replayProject(app_, *opened.project, asStarted);
    path_ = path;
    onDisk_ = opened.fingerprint;
    takeBaseline();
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
    const project_file::Project project = captureProject(app_);
    const safe_file::SaveResult saved = project_file::writeFile(path, project);
    if (!saved.ok) {
        app_.dialogs().error("Не удалось сохранить проект «" + fileName(path) +
                             "»: " + saved.reason);
        return false;
    }
    path_ = path;
    baseline_ = project;
    onDisk_ = saved.fingerprint;
    return true;
}

}  // namespace zaryanka
