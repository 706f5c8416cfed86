/*
 * Keeps the user's remembered values under slash-separated names, in a QSettings store once one is
 * opened and in a hash in memory until then. The public methods build a name with key or write it
 * out, then go through value and setValue, the one place where store or memory is chosen. Opening
 * a store copies nothing from memory, so it has to come before the first value worth keeping.
 */
#include "common/user_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace zaryanka {

namespace {
// QSettings reads the slash as a group separator: "folders" and "table" give "folders/table", the
// entry table in the group folders.
QString key(const char* group, const char* name) {
    return QString::fromLatin1(group) + QLatin1Char('/') + QString::fromLatin1(name);
}
}  // namespace

UserSettings::UserSettings() = default;
UserSettings::~UserSettings() = default;

void UserSettings::useUserSettings() {
    store_ = std::make_unique<QSettings>();
}

void UserSettings::useFile(const QString& path) {
    store_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QVariant UserSettings::value(const QString& name) const {
    if (store_) return store_->value(name);
    return memory_.value(name);
}

void UserSettings::setValue(const QString& name, const QVariant& value) {
    if (store_) {
        store_->setValue(name, value);
    } else {
        memory_.insert(name, value);
    }
}

QString UserSettings::folder(const char* dialog) const {
    const QString kept = value(key("folders", dialog)).toString();
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    return QDir::homePath();
}

void UserSettings::chose(const char* dialog, const QString& file) {
    setValue(key("folders", dialog), QFileInfo(file).absolutePath());
}

QString UserSettings::startIn(const char* dialog, const QString& fileName) const {
    return QDir(folder(dialog)).filePath(fileName);
}

QStringList UserSettings::recentProjects() const {
    return value(QStringLiteral("projects/recent")).toStringList();
}

void UserSettings::setRecentProjects(const QStringList& paths) {
    setValue(QStringLiteral("projects/recent"), paths);
}

std::optional<double> UserSettings::number(const char* name) const {
    bool ok = false;
    const double v = value(key("values", name)).toDouble(&ok);
    // A missing entry and text that is no number both leave ok false, so a stored 0 stays distinct
    // from nothing stored.
    if (!ok) return std::nullopt;
    return v;
}

void UserSettings::setNumber(const char* name, double v) {
    setValue(key("values", name), v);
}

void UserSettings::placeWindow(QWidget& window, const char* name) const {
    const QVariant kept = value(key("windows", name));
    if (!kept.isValid()) return;
    const QPoint place = kept.toPoint();
    // A screen that was there last time may be gone (a projector): the caption has to be
    // on one of the screens now, or the window stays where it was put.
    const QRect caption(place, QSize(window.frameGeometry().width(), 24));
    // One shared pixel is enough: an 800 px wide window kept at x = -790 has a caption reaching x
    // = 9, so a screen starting at 0 still takes it.
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(caption)) {
            window.move(place);
            return;
        }
    }
}

void UserSettings::rememberPlace(const QWidget& window, const char* name) {
    // For a top-level window pos() includes the frame, as move() expects, so the window does not
    // creep between runs.
    setValue(key("windows", name), window.pos());
}

}  // namespace zaryanka
