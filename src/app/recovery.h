// Autosave and recovery: while the design differs from its file, it is written to this copy's
// recovery file in the user's state folder, a while after a change and at once after a
// switching operation; a save, an open or a normal end removes the file. At start the files
// left by copies that are gone (a crash, a kill, a power cut) are offered back, one at a time.
// A running copy holds the lock beside its own file, so two copies never take each other's.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

#include "project/project_file.h"

namespace zaryanka {

class Application;

class Recovery : public QObject {
    Q_OBJECT
public:
    explicit Recovery(Application& app);
    ~Recovery() override;

    // Keeps this copy's recovery file in the folder (made when missing) from now on. False
    // when the folder cannot be used: the program then runs without recovery.
    bool start(const QString& folder, int intervalMs);
    bool started() const { return lock_ != nullptr; }

    // Once every window exists, and before anything is written: offers the designs of copies
    // that are gone, newest first. "Да" restores one (and no other is offered), "Нет" removes
    // it and offers the next, "Отмена" keeps them all for another start. Returns whether a
    // design was restored. Asked once a run; later calls do nothing.
    bool offerRecovery();

    // What the design is now and whether it differs from its file. switching: a switching
    // operation was seen, which is written at once; any other change is written when the
    // interval since it was seen is over.
    void seen(const project_file::Project& project, bool modified, bool switching);

    // This copy's recovery file (empty before start).
    const QString& filePath() const { return file_; }

private:
    void write(const project_file::Project& project);
    void removeFile();
    void intervalOver();

    Application& app_;
    QString folder_;
    QString file_;
    std::unique_ptr<QLockFile> lock_;
    QTimer interval_;
    bool offered_ = false;
    // What the file holds now; empty while there is no file.
    std::optional<project_file::Project> written_;
};

}  // namespace zaryanka
