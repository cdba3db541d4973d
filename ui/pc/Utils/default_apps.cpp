/*
 * Decides whether a link protocol has a default program by asking several sources in turn, from
 * the user's own choices to machine-wide ones, until one leads to something that exists on disk.
 * The sources yield a program name, an icon path or a command line, which the lookup functions
 * reduce to a name and search for in ever wider places. The lookup functions write foundPath only
 * when they return true. The protocol check uses just their verdict and drops the path.
 */
#include "Utils/default_apps.h"

#include "Utils/app_logging.h"

#include <winapi/registry.h>
#include <winapi/xdg_link_handler.h>

#include <QDir>
#include <QFileInfo>

namespace Utils {

namespace {
const Qt::CaseSensitivity kNoCase = Qt::CaseInsensitive;

// A class key's verdict: it names a program when it has an icon and an open command; the
// executable is taken from the icon path.
bool lookupFromClassKey(const QString& keyPath)
{
    // In the value names below, a trailing "/." stands for the default value of a key, as
    // QSettings writes it.
    WinApi::RegistrySettings key(keyPath);
    LOG_DEBUG << "Found keys: " << key.allKeys();
    const QString icon = key.value(QStringLiteral("DefaultIcon/.")).toString();
    if (icon.isEmpty())
        return false;
    LOG_DEBUG << "Has default icon set.";
    // The command only has to be present; it is not what gets looked up.
    const QString command = key.value(QStringLiteral("shell/open/command/.")).toString();
    if (command.isEmpty())
        return false;
    LOG_DEBUG << "Has shell cmd '" << command << "' set.";
    LOG_INFO << "Default app '" << key.value(QStringLiteral("FriendlyTypeName")).toString() << "' found.";
    QString path;
    return lookupExecutableFromCmd(icon, path);
}

// The desktop's own associations: the entry the user chose for the protocol's links, and whether
// the program it starts is there.
bool lookupFromDesktopAssociations(const QString& protocol)
{
    const QString entry = WinApi::Xdg::defaultLinkHandler(protocol);
    if (entry.isEmpty())
        return false;
    const QString program = WinApi::Xdg::entryProgram(entry);
    LOG_INFO << "Desktop's default app for " << protocol << ": " << entry << " (" << program << ")";
    QString path;
    // An association alone is not enough: an entry without a program, or with one that cannot be
    // found, counts as no default app.
    return !program.isEmpty() && lookupExecutable(program, path);
}
} // namespace

// Each later source is asked only while nothing has been found. The protocol is given without a
// colon, as in "mailto", because it is pasted into key names and compared with that exact text.
bool DefaultApps::isDefaultAppSetForProtocol(const QString& protocol)
{
    LOG_DEBUG << "Looking for default app for protocol: " << protocol;
    if (protocol.isEmpty()) {
        LOG_WARNING << "No valid search data given.";
        return false;
    }
    bool found = false;
    QString path;

    WinApi::RegistrySettings openWith(QStringLiteral(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\%1\\OpenWithList")
                                          .arg(protocol));
    LOG_DEBUG << "Found keys: " << openWith.allKeys();
    if (openWith.contains(QStringLiteral("MRUList"))) {
        const QString mru = openWith.value(QStringLiteral("MRUList")).toString();
        LOG_DEBUG << "Has MRUList: " << mru;
        // Each character of MRUList names another value of the same key. With "ba", the value "b"
        // is tried first, and "a" only if "b" is empty. The first value with text decides, and if
        // its program is missing the search moves on to the class keys.
        for (const QChar item : mru) {
            LOG_DEBUG << "Item '" << item << "' in mru's.";
            const QString value = openWith.value(QString(item)).toString();
            if (value.isEmpty())
                continue;
            found = lookupExecutable(value, path);
            break;
        }
    }
    if (!found)
        found = lookupFromClassKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\%1").arg(protocol));
    if (!found)
        found = lookupFromClassKey(QStringLiteral("HKEY_CLASSES_ROOT\\%1").arg(protocol));
    if (!found)
        found = lookupFromDesktopAssociations(protocol);
    if (!found && protocol == QLatin1String("mailto")) {
        WinApi::RegistrySettings clients(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail"));
        const QStringList keys = clients.allKeys();
        LOG_DEBUG << "Found keys: " << keys;
        for (const QString& key : keys) {
            // The part before this ending differs with each mail client, so the keys are matched
            // by their tail, whatever its case.
            if (!key.endsWith(QLatin1String("/Protocols/mailto/shell/open/command/."), kNoCase))
                continue;
            QString value = clients.value(key).toString();
            LOG_INFO << "Has shell command key '" << key << "'";
            LOG_INFO << "Has shell command value '" << value << "'";
            if (value.isEmpty())
                continue;
            if (value.startsWith(QLatin1Char('"'))) {
                // Keeps what stands between the quotes and drops the arguments. For "C:\m.exe" %1
                // with its quotes, the closing quote is at index 9, so the 8 characters from index
                // 1 remain. Without a closing quote everything after the first one is kept.
                const int end = value.indexOf(QLatin1Char('"'), 1);
                value = end > 0 ? value.mid(1, end - 1) : value.mid(1);
            }
            found = lookupExecutableFromCmd(value, path);
            LOG_INFO << "Executable " << (found ? "" : "not ") << "found";
        }
    }
    LOG_INFO << "Found default app for protocol " << protocol << " : " << found;
    return found;
}

bool lookupExecutableFromCmd(const QString& text, QString& foundPath)
{
    QString kept = text;
    if (text.contains(QLatin1Char(','))) {
        const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
        // "C:\App\app.exe,0" has two parts and becomes "C:\App\app.exe". With more than two parts
        // the commas may belong to the path, so the text stays whole.
        if (parts.size() == 2)
            kept = parts.first();
    }
    LOG_DEBUG << "Searching: " << kept;
    if (kept.isEmpty())
        return false;
    return lookupExecutable(kept, foundPath);
}

// Tries, in this order, the name as a path, the system's search path, the direct subfolders of the
// program folders, a link in the applications location, and last a folder of that name there. The
// first hit wins.
bool lookupExecutable(const QString& name, QString& foundPath)
{
    LOG_DEBUG << "Looking for '" << name << "'";
    if (name.isEmpty())
        return false;
    const QFileInfo info(name);
    if (info.exists()) {
        foundPath = info.absoluteFilePath();
        LOG_INFO << "Found '" << foundPath << "' from system having been set as default app.";
        return true;
    }
    // findExecutable adds the executable suffixes itself on Windows, and elsewhere programs carry
    // none, so the bare name serves both.
    QString base = name;
    if (base.endsWith(QLatin1String(".exe"), kNoCase))
        base.remove(QStringLiteral(".exe"), kNoCase);
    LOG_DEBUG << "Looking for '" << base << "'' as .exe and .bat from System paths ...";
    QString path = QStandardPaths::findExecutable(base);
    if (!path.isEmpty()) {
        foundPath = path;
        LOG_INFO << "Found '" << path << "' from system for set default app.";
        return true;
    }

    QStringList programFolders { QStringLiteral("C:\\Program Files (x86)"), QStringLiteral("C:\\Program Files") };
    const QString programFiles = qEnvironmentVariable("PROGRAMFILES");
    // Removing before appending keeps the folder from being searched twice when PROGRAMFILES is
    // one of the two fixed paths.
    programFolders.removeAll(programFiles);
    programFolders.append(programFiles);
    LOG_DEBUG << "Looking from " << programFolders;
    QStringList searchPaths;
    for (const QString& folder : qAsConst(programFolders)) {
        const QDir dir(folder);
        // An unset PROGRAMFILES leaves an empty entry in the list. QDir would take that for the
        // current directory, so it has to be skipped here.
        if (folder.isEmpty() || !dir.exists())
            continue;
        LOG_DEBUG << "Dir " << dir.absolutePath() << " exists.";
        // Only one level is collected, so a program deeper down, such as in a "bin" folder, is not
        // found by this step.
        for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            searchPaths.append(folder + QDir::separator() + sub);
    }
    LOG_DEBUG << "Search paths: " << searchPaths;
    LOG_DEBUG << "Looking for '" << base << "'' as .exe and .bat from program paths ...";
    // Called with an empty list, findExecutable would search the system path again, which has
    // already failed above.
    if (!searchPaths.isEmpty()) {
        path = QStandardPaths::findExecutable(base, searchPaths);
        if (!path.isEmpty()) {
            foundPath = path;
            LOG_INFO << "Found '" << path << "' for set default app.";
            return true;
        }
    }

    const QString locationName = QStandardPaths::displayName(QStandardPaths::ApplicationsLocation);
    QString link = name;
    // "mail.exe" has 8 characters, so the first 4 are kept and the link is "mail.lnk"; a name
    // without the suffix just gets ".lnk" added.
    if (link.endsWith(QLatin1String(".exe"), kNoCase))
        link = link.left(link.size() - 4) + QStringLiteral(".lnk");
    else
        link += QStringLiteral(".lnk");
    LOG_DEBUG << "Looking for " << link << " from std paths '" << locationName << "'...";
    if (lookupFileOrFolderFromSystem(link, QStandardPaths::ApplicationsLocation, QStandardPaths::LocateFile, foundPath))
        return true;

    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // "mail.exe" gives the folder "mail". A name whose only dot comes first gives an empty one,
    // which the lookup below rejects.
    const QString folder = dot >= 0 ? name.left(dot) : name;
    LOG_DEBUG << "Looking for " << folder << " folder from std paths " << locationName << "...";
    return lookupFileOrFolderFromSystem(
        folder, QStandardPaths::ApplicationsLocation, QStandardPaths::LocateDirectory, foundPath);
}

bool lookupFileOrFolderFromSystem(const QString& name, QStandardPaths::StandardLocation location,
    QStandardPaths::LocateOptions options, QString& foundPath)
{
    if (name.isEmpty())
        return false;
    const QString path = QStandardPaths::locate(location, name, options);
    if (path.isEmpty())
        return false;
    foundPath = path;
    LOG_INFO << "Found '" << path << "' for search value '" << name << "' of default app.";
    return true;
}

} // namespace Utils
