/*
 * Registers a program as the desktop's handler for a link scheme by means of desktop entries and
 * the associations files. registerLinkHandler() looks for an installed entry that starts the same
 * program, writes one in the user's applications folder if there is none, and then asks xdg-mime
 * to make it the default unless it already is. Reading an entry undoes what writing did, so
 * execArgument() and entryProgram() must stay each other's inverse. WrittenMark ties writing and
 * removal together: a user entry without that line is neither overwritten nor deleted.
 */
#include "winapi/xdg_link_handler.h"

#include "winapi_log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace WinApi {
namespace Xdg {

namespace {

// Marks an entry this program wrote, so it never replaces or removes one the user wrote.
const QString WrittenMark = QStringLiteral("X-Tarnel-Link-Handler=true");
// Entries and associations are a few lines; anything much larger is no file of ours to read.
constexpr qint64 MaximumFileSize = 256 * 1024;

// The scheme is put in lower case because groupValue() compares keys exactly: "Foo" becomes
// x-scheme-handler/foo.
QString schemeType(const QString& scheme)
{
    return QStringLiteral("x-scheme-handler/") + scheme.toLower();
}

QString userEntryPath(const QString& entryId)
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation)).filePath(entryId);
}

// A file that is missing, too large or unreadable gives no lines, so callers find no value and no
// mark in it.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (file.size() > MaximumFileSize || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// The value of a key in one group of a desktop entry or an associations file, as written.
QString groupValue(const QStringList& lines, const QString& group, const QString& key)
{
    bool inGroup = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each header switches the state, so keys of later groups, such as a desktop action
            // with its own Exec, are not taken for this one.
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // The first match wins. The key must be equal as a whole, so a translated "Name[de]" is
        // not found as "Name".
        if (inGroup && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return QString();
}

// The value's own escapes (\s \n \t \r \\) undone.
QString unescapeValue(const QString& value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        // A lone backslash at the end has nothing to escape and is kept.
        if (value.at(i) != QLatin1Char('\\') || i + 1 == value.size()) {
            out += value.at(i);
            continue;
        }
        const QChar next = value.at(++i);
        // A doubled backslash gives one, and an unknown escape gives its second character.
        out += next == QLatin1Char('s') ? QChar(' ')
            : next == QLatin1Char('n')  ? QChar('\n')
            : next == QLatin1Char('t')  ? QChar('\t')
            : next == QLatin1Char('r')  ? QChar('\r')
                                        : next;
    }
    return out;
}

// The first argument of an Exec line (value escapes already undone).
QString firstExecArgument(const QString& exec)
{
    const QString text = exec.trimmed();
    // Without an opening quote the argument ends at the first blank; quoted, it runs to the
    // closing quote and a backslash takes the next character literally.
    if (!text.startsWith(QLatin1Char('"')))
        return text.section(QLatin1Char(' '), 0, 0);
    QString argument;
    for (int i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size())
            argument += text.at(++i);
        else if (c == QLatin1Char('"'))
            return argument;
        else
            argument += c;
    }
    return QString(); // no closing quote
}

// Canonical paths resolve symbolic links, so a link and its target count as one program. The path
// is empty for a file that does not exist; the check keeps two missing programs from being equal.
bool sameProgram(const QString& a, const QString& b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

// The associations files in the order the desktop reads them, the desktop's own before the
// common one in each folder.
QStringList associationFiles()
{
    QStringList names;
    // With XDG_CURRENT_DESKTOP set to "One:Two" each folder is asked for one-mimeapps.list,
    // two-mimeapps.list and then mimeapps.list.
    for (const QString& desktop :
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        names << desktop.toLower() + QStringLiteral("-mimeapps.list");
    names << QStringLiteral("mimeapps.list");
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    folders += QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    QStringList files;
    for (const QString& folder : qAsConst(folders)) {
        for (const QString& name : qAsConst(names))
            files << QDir(folder).filePath(name);
    }
    return files;
}

// The entry id must end in ".desktop", which registerLinkHandler() checks: the icon name is the id
// with that many characters cut off.
QString entryText(const LinkHandler& handler, const QString& exec)
{
    QString name = handler.name;
    // A line break in the name would end the Name line and start another one in the entry.
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString icon = handler.entryId;
    icon.chop(QStringLiteral(".desktop").size());
    // All values go into one arg() call, which does not look for place markers in text it has just
    // inserted; a path holding "%1" survives. The %u is no marker for arg() and stays for the
    // launcher, which puts the link there.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Exec=%2 %u\n"
                          "Icon=%3\n"
                          "Terminal=false\n"
                          "NoDisplay=true\n"
                          "MimeType=%4;\n"
                          "StartupWMClass=%5\n"
                          "%6\n")
        .arg(name, exec, icon, schemeType(handler.scheme), handler.windowClass, WrittenMark);
}

bool writeUserEntry(const LinkHandler& handler)
{
    const QString exec = execArgument(handler.program);
    if (exec.isEmpty()) {
        WINAPI_LOG_ERROR << "The program's path cannot stand in a desktop entry: " << handler.program;
        return false;
    }
    const QString path = userEntryPath(handler.entryId);
    const QByteArray content = entryText(handler, exec).toUtf8();
    QFile current(path);
    // An entry that already has this exact content is not written again.
    if (current.open(QIODevice::ReadOnly) && current.read(MaximumFileSize) == content)
        return true;
    current.close();
    // QSaveFile writes to a temporary file and replaces the entry on commit(), so a failure leaves
    // the old entry whole. Its folder has to exist before open().
    QSaveFile file(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly)
        || file.write(content) != content.size() || !file.commit()) {
        WINAPI_LOG_ERROR << "Cannot write the link handler's desktop entry " << path << ": " << file.errorString();
        return false;
    }
    WINAPI_LOG_INFO << "Link handler's desktop entry written: " << path;
    return true;
}

} // namespace

// Writes a program path as one argument of an Exec line, or returns an empty string if it is empty
// or holds a line break. "/opt/50%" becomes /opt/50%% without quotes, while "/opt/my app" is put
// in quotes.
QString execArgument(const QString& text)
{
    if (text.isEmpty() || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QString();
    // A percent sign would read as a field code.
    QString argument = text;
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // Quoted only where the format asks for it: some readers of Exec lines split at blanks only.
    static const QString reserved = QStringLiteral(" \t\"'\\><~|&;$*?#()`");
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return reserved.contains(c); }))
        return argument;
    QString quoted;
    for (const QChar c : qAsConst(argument)) {
        // Inside quotes these four characters need a backslash of their own.
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // A second layer: the value is unescaped as a string before the quotes are read, so each
    // backslash is doubled. A path /opt/a$b is first /opt/a\$b and ends as "/opt/a\\$b", quotes
    // included.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A name without a slash is looked up in the applications folders. The layers are undone in the
// reverse order of execArgument(): value escapes, then quotes, then doubled percent signs. Only
// the program is returned, without its arguments, and an empty string if none can be read.
QString entryProgram(const QString& entryIdOrPath)
{
    const QString path = entryIdOrPath.contains(QLatin1Char('/'))
        ? entryIdOrPath
        : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entryIdOrPath);
    if (path.isEmpty())
        return QString();
    QString program = firstExecArgument(
        unescapeValue(groupValue(readLines(path), QStringLiteral("Desktop Entry"), QStringLiteral("Exec"))));
    program.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return program;
}

QString defaultLinkHandler(const QString& scheme)
{
    const QString type = schemeType(scheme);
    for (const QString& file : associationFiles()) {
        const QString value = groupValue(readLines(file), QStringLiteral("Default Applications"), type);
        for (const QString& entry : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // An associated entry that is no longer installed is passed over, and the next one in
            // the list or in a later file gets its turn.
            if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, entry.trimmed()).isEmpty())
                return entry.trimmed();
        }
    }
    return QString();
}

bool registerLinkHandler(const LinkHandler& handler)
{
    if (handler.scheme.isEmpty() || !handler.entryId.endsWith(QLatin1String(".desktop"))
        || handler.entryId.contains(QLatin1Char('/'))) {
        WINAPI_LOG_ERROR << "No link handler entry for scheme '" << handler.scheme << "' named '" << handler.entryId
                         << "'";
        return false;
    }
    const QString userEntry = userEntryPath(handler.entryId);
    bool installed = false;
    // An entry in any applications folder will do, the system's included, if it starts this very
    // program; then no user entry is written.
    for (const QString& entry : QStandardPaths::locateAll(QStandardPaths::ApplicationsLocation, handler.entryId)) {
        if (sameProgram(entryProgram(entry), handler.program))
            installed = true;
    }
    if (!installed) {
        const bool userWroteOne = QFileInfo::exists(userEntry) && !readLines(userEntry).contains(WrittenMark);
        if (userWroteOne) {
            WINAPI_LOG_WARNING << "The desktop entry " << userEntry << " is not this program's; it is left alone";
        } else if (!writeUserEntry(handler)) {
            return false;
        }
    }
    // On a repeated call with the association in place, nothing is started.
    if (defaultLinkHandler(handler.scheme) == handler.entryId)
        return true;
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) {
        WINAPI_LOG_WARNING << "No xdg-mime: links of " << handler.scheme << " do not reach this program";
        return false;
    }
    // In the background: the desktop's tools may take a while, and the answer changes nothing here.
    if (!QProcess::startDetached(xdgMime, { QStringLiteral("default"), handler.entryId, schemeType(handler.scheme) })) {
        WINAPI_LOG_ERROR << "xdg-mime could not be started";
        return false;
    }
    WINAPI_LOG_INFO << "Default handler of " << schemeType(handler.scheme) << " set to " << handler.entryId;
    // True means that xdg-mime was started, not that it has finished; defaultLinkHandler() may
    // still give the old entry right after this.
    return true;
}

// False only if deleting fails: an entry that is missing or lacks the mark counts as done. The
// associations files are not changed, but defaultLinkHandler() skips an entry it cannot locate.
bool removeLinkHandlerEntry(const QString& entryId)
{
    const QString path = userEntryPath(entryId);
    if (!QFileInfo::exists(path) || !readLines(path).contains(WrittenMark))
        return true;
    return QFile::remove(path);
}

} // namespace Xdg
} // namespace WinApi
