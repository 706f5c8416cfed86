// A test's files read and written whole: a saved project to change, a changed one to open.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <string>

namespace zaryanka::testing {

inline std::string readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    return f.readAll().toStdString();
}

// Written under this name in the folder; the path.
inline QString writeText(const QTemporaryDir& dir, const QString& name, const std::string& text) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    f.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

}  // namespace zaryanka::testing
