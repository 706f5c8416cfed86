#include "app/project_files.h"

#include <QDir>
#include <QFileInfo>

#include <QPushButton>

#include "app/application.h"
#include "app/example_project.h"
#include "app/project_loader.h"
#include "app/recent_projects.h"
#include "app/schematic_window.h"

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
    return differsFromBaseline(captureProject(app_));
}

bool ProjectFiles::differsFromBaseline(const project_file::Project& project) const {
    return baseline_ && project != *baseline_;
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
            : app_.settings().startIn(UserSettings::kProjectDialog,
                                      forSaving ? QStringLiteral("Проект.zaryanka") : QString());
    const std::string chosen = app_.dialogs().chooseProjectFile(
        forSaving ? FileDialogKind::Save : FileDialogKind::Open, start.toStdString());
    if (chosen.empty()) return {};
    QString path = QString::fromStdString(forSaving ? project_file::withExtension(chosen) : chosen);
    return QFileInfo(path).absoluteFilePath();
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
        if (chosen >= 0 && chosen < recent.size()) {
            openRecent(recent[chosen]);
            return;
        }
    }
    if (!mayDiscard()) return;
    const QString path = askForName(false);
    if (!path.isEmpty()) openFile(path);
}

void ProjectFiles::openRecent(const QString& path) {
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

void ProjectFiles::remember(const QString& path) {
    std::vector<std::string> list;
    for (const QString& p : app_.settings().recentProjects()) list.push_back(p.toStdString());
    QStringList kept;
    for (const std::string& p : recent_projects::withOpened(list, path.toStdString())) {
        kept.push_back(QString::fromStdString(p));
    }
    app_.settings().setRecentProjects(kept);
    app_.settings().chose(UserSettings::kProjectDialog, path);
}

bool ProjectFiles::asStarted() {
    return path_.isEmpty() && !hasUnsavedChanges() &&
           app_.windows().Form1->Button4->text() == QString::fromUtf8(example::kStartCaption);
}

void ProjectFiles::restore(const project_file::Project& project, const QString& document) {
    replayProject(app_, project, asStarted());
    path_ = document;
    if (!document.isEmpty()) {
        if (const OpenedFile file = readProjectFile(document); file.project) {
            baseline_ = *file.project;
        }
    }
    app_.documentChanged();
}

bool ProjectFiles::openFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const OpenedFile opened = readProjectFile(absolute);
    if (!opened.project) {
        app_.dialogs().error(opened.problem);
        return false;
    }
    replayProject(app_, *opened.project, asStarted());
    path_ = absolute;
    takeBaseline();
    remember(absolute);
    app_.documentChanged();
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
    remember(path);
    app_.documentChanged();
    return true;
}

}  // namespace zaryanka
