// What the program remembers between runs for its user: the folder each file dialog was last
// in, the projects opened or saved last, the analysis window's wind figures and the place of
// the windows that may stand anywhere. Kept in memory alone until the program asks for the
// user's settings file, so tests and the command-line check leave nothing behind.
#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

class QSettings;
class QWidget;

namespace zaryanka {

class UserSettings {
public:
    UserSettings();
    ~UserSettings();

    // The user's settings of this program: the application's organisation and name give the
    // file (~/.config/zaryanka/zaryanka.conf, after XDG_CONFIG_HOME).
    void useUserSettings();
    // A settings file of its own (tests).
    void useFile(const QString& path);

    // The file dialogs by what they are for.
    static constexpr const char* kProjectDialog = "projects";
    static constexpr const char* kTableDialog = "table";
    static constexpr const char* kReportDialog = "report";
    // The folder the dialog was last left in, when it still exists; else the home folder.
    QString folder(const char* dialog) const;
    // Remembers the folder of the file the dialog chose.
    void chose(const char* dialog, const QString& file);
    // The dialog's start: the remembered folder with this file name.
    QString startIn(const char* dialog, const QString& fileName) const;

    QStringList recentProjects() const;
    void setRecentProjects(const QStringList& paths);

    std::optional<double> number(const char* key) const;
    void setNumber(const char* key, double value);

    // A window that may stand anywhere goes back where it was, if that is on a screen still.
    void placeWindow(QWidget& window, const char* key) const;
    void rememberPlace(const QWidget& window, const char* key);

private:
    QVariant value(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);

    std::unique_ptr<QSettings> store_;
    QHash<QString, QVariant> memory_;
};

}  // namespace zaryanka
