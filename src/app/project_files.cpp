#include "app/project_files.h"

#include <QDir>
#include <QFileInfo>

#include <QPushButton>

#include "app/application.h"
#include "app/example_project.h"
#include "app/project_loader.h"
#include "app/schematic_window.h"
#include "app/window_set.h"

namespace zaryanka {

namespace {
constexpr const char* kSaveChanges = "Сохранить изменения в проекте?";

std::string fileName(const QString& path) {
    return QFileInfo(path).fileName().toStdString();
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

QString ProjectFiles::askForName(bool forSaving) {
    // The program works in its pictures folder; projects belong with the student's files.
    const QString start =
        !path_.isEmpty()
            ? path_
            : QDir::home().filePath(forSaving ? QStringLiteral("Проект.zaryanka") : QString());
    const std::string chosen = app_.dialogs().chooseProjectFile(
        forSaving ? FileDialogKind::Save : FileDialogKind::Open, start.toStdString());
    if (chosen.empty()) return {};
    QString path = QString::fromStdString(forSaving ? project_file::withExtension(chosen) : chosen);
    return QFileInfo(path).absoluteFilePath();
}

void ProjectFiles::open() {
    if (!mayDiscard()) return;
    const QString path = askForName(false);
    if (!path.isEmpty()) openFile(path);
}

bool ProjectFiles::openFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const OpenedFile opened = readProjectFile(absolute);
    if (!opened.project) {
        app_.dialogs().error(opened.problem);
        return false;
    }
    // Nothing opened, entered or loaded since the start: the program is as it started.
    const bool asStarted =
        path_.isEmpty() && !hasUnsavedChanges() &&
        app_.windows().Form1->Button4->text() == QString::fromUtf8(example::kStartCaption);
    replayProject(app_, *opened.project, asStarted);
    assignment_ = opened.project->assignment;
    app_.windows().Form1->showAssignment(assignment_);
    path_ = absolute;
    takeBaseline();
    return true;
}

bool ProjectFiles::save() {
    if (path_.isEmpty()) return saveAs();
    return saveTo(path_);
}

bool ProjectFiles::saveAs() {
    const QString path = askForName(true);
    if (path.isEmpty()) return false;
    return saveTo(path);
}

bool ProjectFiles::saveTo(const QString& path) {
    const project_file::Project project = captureProject(app_);
    QString reason;
    if (!writeProjectFile(path, project, reason)) {
        app_.dialogs().error("Не удалось сохранить проект «" + fileName(path) +
                             "»: " + reason.toStdString());
        return false;
    }
    path_ = path;
    baseline_ = project;
    return true;
}

}  // namespace zaryanka
