/*
 * Writes and removes the desktop entry that starts the program at sign-in. Writing checks the
 * path, creates the folder, then saves the generated text; the path of the entry is worked out
 * afresh by each operation. Failures are logged and returned as false.
 */
#include "Utils/autostart_entry.h"

#include "Utils/app_logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace Utils {

namespace {
// Exec's quoting rules: the path goes in double quotes, in which ", `, $ and \ are escaped; a
// per cent sign, a field code otherwise, is doubled.
QString quotedExec(const QString& executable)
{
    QString quoted;
    for (const QChar c : executable) {
        // The backslash goes in front of the special character. For example, /opt/a$b%c comes out
        // as "/opt/a\$b%%c", with the quotes included.
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

QString AutostartEntry::filePath()
{
    // The generic location has no application subfolder, which matters because the session looks
    // in the shared autostart folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/velmora.desktop");
}

QByteArray AutostartEntry::content(const QString& executable)
{
    return QByteArrayLiteral("[Desktop Entry]\n"
                             "Type=Application\n"
                             "Name=Velmora\n")
        + "Exec=" + quotedExec(executable).toUtf8()
        + "\n"
          "Terminal=false\n"
          "X-GNOME-Autostart-enabled=true\n";
}

bool AutostartEntry::write(const QString& executable)
{
    // A line break in the path would start a key of its own.
    if (executable.contains(QLatin1Char('\n')) || executable.contains(QLatin1Char('\r'))) {
        LOG_WARNING << "Not starting a program whose path holds a line break at sign-in";
        return false;
    }
    const QString path = filePath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        LOG_WARNING << "Cannot create the autostart folder for " << path;
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the entry only in commit(), so a failure
    // at any of these steps leaves an earlier entry as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(content(executable)) < 0 || !file.commit()) {
        LOG_WARNING << "Cannot write the autostart entry " << path << ": " << file.errorString();
        return false;
    }
    return true;
}

bool AutostartEntry::remove()
{
    QFile file(filePath());
    // An entry that is already gone counts as success, so removing twice does no harm.
    if (!file.exists() || file.remove())
        return true;
    LOG_WARNING << "Cannot remove the autostart entry " << file.fileName() << ": " << file.errorString();
    return false;
}

} // namespace Utils
