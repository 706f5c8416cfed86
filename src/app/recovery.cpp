#include "app/recovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include "app/application.h"
#include "app/project_loader.h"
#include "app/recovery_file.h"
#include "common/safe_file.h"

namespace zaryanka {

namespace {

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// A file left by a copy that is gone, with its lock now held by this copy.
struct Left {
    QString path;
    std::unique_ptr<QLockFile> lock;
    QDateTime written;
};

std::vector<Left> leftByCopiesGone(const QString& folder, const QString& own) {
    std::vector<Left> out;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files)) {
        const std::string name = info.fileName().toStdString();
        if (!recovery_file::isRecoveryFile(name) || info.absoluteFilePath() == own) continue;
        auto lock = std::make_unique<QLockFile>(dir.filePath(qs(recovery_file::lockName(name))));
        // The lock of a copy that runs is never taken, however old; one whose process is gone
        // (or that is missing after a power cut) is.
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) continue;
        out.push_back({info.absoluteFilePath(), std::move(lock), info.lastModified()});
    }
    std::sort(out.begin(), out.end(),
              [](const Left& a, const Left& b) { return a.written > b.written; });
    return out;
}

void removeLeft(Left& left) {
    QFile::remove(left.path);
    left.lock->unlock();  // removes the lock file
}

}  // namespace

Recovery::Recovery(Application& app) : app_(app) {
    interval_.setSingleShot(true);
    connect(&interval_, &QTimer::timeout, this, [this] { intervalOver(); });
}

Recovery::~Recovery() {
    // A normal end: the design was saved, or the student chose not to save it.
    if (started()) removeFile();
}

bool Recovery::start(const QString& folder, int intervalMs) {
    if (started()) return true;
    QDir dir;
    if (!dir.mkpath(folder)) return false;
    // The student's designs are nobody else's business on a shared machine.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const std::string name = recovery_file::fileName(QCoreApplication::applicationPid(),
                                                     QDateTime::currentMSecsSinceEpoch());
    auto lock =
        std::make_unique<QLockFile>(QDir(folder).filePath(qs(recovery_file::lockName(name))));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return false;
    folder_ = QDir(folder).absolutePath();
    file_ = QDir(folder_).filePath(qs(name));
    lock_ = std::move(lock);
    interval_.setInterval(intervalMs);
    return true;
}

bool Recovery::offerRecovery() {
    if (offered_ || !started()) return false;
    offered_ = true;
    app_.windows();  // the design needs every window
    std::vector<Left> left = leftByCopiesGone(folder_, file_);
    for (Left& l : left) {
        QFile file(l.path);
        std::optional<recovery_file::Recovered> recovered;
        if (file.open(QIODevice::ReadOnly) && file.size() <= qint64{project_file::kMaxFileBytes}) {
            const QByteArray bytes = file.readAll();
            recovered = recovery_file::read(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
        file.close();
        // Half a file cannot be: it is written beside and renamed. What cannot be read is
        // not a design of this program any more.
        if (!recovered) {
            removeLeft(l);
            continue;
        }
        const Answer answer =
            app_.dialogs().questionWithCaption(recovery_file::kCaption, recovery_file::kQuestion);
        if (answer == Answer::Cancel) break;
        if (answer == Answer::No) {
            removeLeft(l);
            continue;
        }
        app_.projectFiles().restore(recovered->project, qs(recovered->document));
        // The design is this copy's now: its own file holds it before the other one goes.
        write(captureProject(app_));
        removeLeft(l);
        return true;
    }
    // What the student did meanwhile (a click on the schematic before the windows after it
    // were all there) was not written while the question was open: it is looked at now.
    app_.documentChanged();
    return false;
}

void Recovery::seen(const project_file::Project& project, bool modified, bool switching) {
    if (!started() || !offered_) return;
    if (!modified) {
        interval_.stop();
        removeFile();
        return;
    }
    if (written_ && *written_ == project) return;
    if (switching) {
        interval_.stop();
        write(project);
    } else if (!interval_.isActive()) {
        interval_.start();
    }
}

void Recovery::intervalOver() {
    // The design as it is now, which may have changed again since the change was seen.
    const project_file::Project project = captureProject(app_);
    if (!app_.projectFiles().differsFromBaseline(project)) {
        removeFile();
    } else if (!written_ || *written_ != project) {
        write(project);
    }
}

void Recovery::write(const project_file::Project& project) {
    const std::string text =
        recovery_file::write(project, app_.projectFiles().path().toStdString());
    // Written beside and renamed: the last recovery file stays whole until the new one is, on
    // a full disk as well.
    if (safe_file::save(QFile::encodeName(file_).toStdString(), text).ok) written_ = project;
}

void Recovery::removeFile() {
    if (!written_) return;  // the file exists only once written
    QFile::remove(file_);
    written_.reset();
}

}  // namespace zaryanka
