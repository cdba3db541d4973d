/*
 * Turns log calls into single escaped lines and appends them to a size-limited file in the data
 * folder's "logs" subfolder, with stderr as mirror and fallback. A record goes from write() past
 * the threshold of its logger and through formatLine() to emitLocked(), which opens or rotates the
 * file as needed. Configuration, folder and file are each set up on first need; restart(),
 * setDataFolder() and copyConfiguration() drop all three, so the next use finds them afresh.
 * Public methods that touch this state take the mutex through SinkLock, and methods ending in
 * Locked expect it to be held already.
 */
#include "log_sink.h"

#include "qor/core/file/owner_only_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace Qor {
namespace Core {
namespace Logging {

namespace {

// Set while this thread holds the sink's lock. A Qt message raised meanwhile (Qt's messages are
// routed back into the log) must not wait for that lock: it goes to stderr.
thread_local bool t_InSink = false;

// Couples the mutex with the thread's flag. The mutex is not recursive, so code running under this
// lock must call the ...Locked methods and not a public one that would build a second SinkLock and
// wait for itself.
class SinkLock
{
public:
    explicit SinkLock(QMutex* mutex)
        : m_Locker(mutex)
    {
        // m_Locker is initialized before this body runs, so a thread still waiting for the mutex
        // does not count as inside the sink.
        t_InSink = true;
    }
    // The body runs before m_Locker is destroyed, so the flag is cleared while the mutex is still
    // held.
    ~SinkLock() { t_InSink = false; }

private:
    QMutexLocker m_Locker;
};

// Names are padded to five characters so that the field after them starts in the same column.
const char* levelName(Level level)
{
    switch (level) {
    case LevelDebug:
        return "DEBUG";
    case LevelInfo:
        return "INFO ";
    case LevelWarning:
        return "WARN ";
    case LevelError:
        return "ERROR";
    case LevelFatal:
        return "FATAL";
    default:
        return "OTHER";
    }
}

// A record is one line: line breaks, tabs and the other control characters in any field are
// written as escapes (\n, \r, \t, \xHH, \uHHHH), so no logged text can begin a record of its own.
QString escapeControlCharacters(const QString& text)
{
    auto isControl = [](char16_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029; };
    if (std::none_of(text.cbegin(), text.cend(), [&](QChar c) { return isControl(c.unicode()); }))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (!isControl(code))
            escaped += c;
        else if (code == '\n')
            escaped += QLatin1String("\\n");
        else if (code == '\r')
            escaped += QLatin1String("\\r");
        else if (code == '\t')
            escaped += QLatin1String("\\t");
        else if (code <= 0xff)
            escaped += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
        else
            escaped += QStringLiteral("\\u%1").arg(int(code), 4, 16, QLatin1Char('0'));
    }
    return escaped;
}

QString defaultDataFolder()
{
    // Before the application has a name the writable location would be the bare data folder
    // shared by every program; keep our files apart there.
    if (QCoreApplication::applicationName().isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/qor");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// The log holds user names and every message a second start passed on: owner-only (0600) from
// its first byte, an older file made so when it is opened again; a pipe in its place is refused.
bool openOwnerOnly(QFile* file, QString* reason)
{
    // This has to come before open(), which would otherwise create a missing file with the default
    // permissions.
    if (!File::prepareOwnerOnlyFile(file->fileName(), reason))
        return false;
    if (file->open(QIODevice::WriteOnly | QIODevice::Append))
        return true;
    *reason = file->errorString();
    return false;
}

} // namespace

LogSink& LogSink::instance()
{
    // Never destroyed: records made while static objects are torn down still find it.
    static LogSink* sink = new LogSink;
    return *sink;
}

const QString& LogSink::logFileName()
{
    static const QString name = QStringLiteral("qor.log");
    return name;
}

const QString& LogSink::configurationFileName()
{
    static const QString name = QStringLiteral("qor_logging.ini");
    return name;
}

void LogSink::write(
    const QString& file, int line, const QString& function, Level level, const QString& loggerName, const QString& text)
{
    // formatLine() is static and reads no member, so it works without the lock. The threshold is
    // not consulted here, since it belongs to the state the lock protects.
    if (t_InSink) {
        const QByteArray formatted = formatLine(file, line, function, level, loggerName, text);
        std::fwrite(formatted.constData(), 1, static_cast<size_t>(formatted.size()), stderr);
        return;
    }
    SinkLock lock(&m_Mutex);
    if (!m_Started)
        return;
    // Thresholds come from the configuration, so it must be loaded before the comparison. A level
    // equal to the threshold is written.
    ensureConfigurationLocked();
    if (thresholdOfLevel(level) >= m_Configuration.threshold(loggerName))
        emitLocked(formatLine(file, line, function, level, loggerName, text));
}

QByteArray LogSink::formatLine(
    const QString& file, int line, const QString& function, Level level, const QString& loggerName, const QString& text)
{
    // Plain concatenation: a '%' in any field must stay as written.
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    const QString thread = QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()), 16);
    const QString result = time + QLatin1Char(' ') + QLatin1String(levelName(level)) + QStringLiteral(" [") + loggerName
        + QStringLiteral("] [") + thread + QStringLiteral("] ") + (file.isEmpty() ? QStringLiteral("-") : file)
        + QLatin1Char(':') + QString::number(line) + QLatin1Char(' ')
        + (function.isEmpty() ? QStringLiteral("-") : function) + QStringLiteral(" - ") + text;
    // Escaping covers the joined line, so no field can be missed, and the newline is added
    // afterwards to remain the only real one.
    return escapeControlCharacters(result).toUtf8() + '\n';
}

void LogSink::emitLocked(const QByteArray& line)
{
    bool written = false;
    if (ensureFileLocked()) {
        // With a limit of 1000, a file of 950 bytes and a line of 60 rotate first, since 1010 is
        // over. An empty file takes a line of whatever length; otherwise an oversized line would
        // rotate an empty file.
        if (m_File.size() > 0 && m_File.size() + line.size() > m_Configuration.maxFileSize)
            rotateLocked();
        // A rotation may have failed to reopen the file; written then stays false and the record
        // goes to stderr.
        if (m_File.isOpen()) {
            written = m_File.write(line) == line.size();
            m_File.flush();
        }
    }
    // A record the file did not take goes to stderr rather than nowhere.
    if (mirrorLocked() || !written) {
        std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
        std::fflush(stderr);
    }
}

void LogSink::ensureConfigurationLocked()
{
    if (m_ConfigurationLoaded)
        return;
    m_ConfigurationLoaded = true;
    const QString path = QDir(dataFolderLocked()).filePath(configurationFileName());
    m_Configuration = LogConfiguration::load(path);
    // Problems bypass the threshold check, so they are recorded even if the configuration silences
    // this logger. m_Configuration is assigned before the loop because emitLocked() reads the
    // rotation limits from it.
    for (const QString& problem : m_Configuration.problems)
        emitLocked(formatLine(QString::fromUtf8(__FILE__), __LINE__, QStringLiteral("LogSink::loadConfiguration"),
            LevelWarning, QStringLiteral("QorLogger"), problem));
}

bool LogSink::ensureFileLocked()
{
    if (m_File.isOpen())
        return true;
    // A failed open is not retried for each record. closeFileLocked() clears the flag, so stop(),
    // restart(), clearLogs() or a change of folder allows another attempt.
    if (m_FileFailed)
        return false;
    const QString folder = QDir(dataFolderLocked()).filePath(QStringLiteral("logs"));
    m_File.setFileName(QDir(folder).filePath(logFileName()));
    // The data folder is made in its own step because makeOwnerOnlyFolder() restricts just the
    // last folder of the path it creates.
    const bool folderReady = File::makeOwnerOnlyFolder(dataFolderLocked()) && File::makeOwnerOnlyFolder(folder);
    QString reason = QStringLiteral("cannot create the folder");
    if (!folderReady || !openOwnerOnly(&m_File, &reason)) {
        // Said once; records go to stderr until logging is restarted.
        m_FileFailed = true;
        const QByteArray notice = (QStringLiteral("Cannot open log file ") + m_File.fileName() + QStringLiteral(" (")
            + reason + QStringLiteral("); logging to stderr\n"))
                                      .toUtf8();
        std::fwrite(notice.constData(), 1, static_cast<size_t>(notice.size()), stderr);
        return false;
    }
    return true;
}

// With maxFiles 3, qor.log.3 is removed, .2 becomes .3, .1 becomes .2 and qor.log becomes .1. The
// walk runs from the highest number down because QFile::rename() does not overwrite, so each
// target must be vacated first. With 0 the current file is deleted and nothing is kept.
void LogSink::rotateLocked()
{
    const QString base = m_File.fileName();
    m_File.close();
    const int kept = m_Configuration.maxFiles;
    QFile::remove(base + QLatin1Char('.') + QString::number(kept));
    for (int i = kept - 1; i >= 1; --i)
        QFile::rename(base + QLatin1Char('.') + QString::number(i), base + QLatin1Char('.') + QString::number(i + 1));
    if (kept > 0)
        QFile::rename(base, base + QStringLiteral(".1"));
    else
        QFile::remove(base);
    m_File.setFileName(base);
    QString reason;
    if (!openOwnerOnly(&m_File, &reason))
        m_FileFailed = true;
}

void LogSink::closeFileLocked()
{
    if (m_File.isOpen())
        m_File.close();
    m_FileFailed = false;
}

// A stopped sink answers ThresholdOff without reading the configuration.
int LogSink::threshold(const QString& loggerName)
{
    SinkLock lock(&m_Mutex);
    if (!m_Started)
        return ThresholdOff;
    ensureConfigurationLocked();
    return m_Configuration.threshold(loggerName);
}

// The loaded configuration and the resolved folder are kept; restart() is what discards them.
bool LogSink::stop()
{
    SinkLock lock(&m_Mutex);
    m_Started = false;
    closeFileLocked();
    return true;
}

void LogSink::restart()
{
    SinkLock lock(&m_Mutex);
    closeFileLocked();
    m_ResolvedFolder.clear();
    m_ConfigurationLoaded = false;
    m_Started = true;
}

bool LogSink::isStarted()
{
    SinkLock lock(&m_Mutex);
    return m_Started;
}

// Files are closed before they are removed, and the sink ends up started or stopped as the
// argument says, even if a removal failed. The result is false when a matching file could not be
// removed; with no files there it is true.
bool LogSink::clearLogs(bool restart)
{
    SinkLock lock(&m_Mutex);
    closeFileLocked();
    QDir folder(QDir(dataFolderLocked()).filePath(QStringLiteral("logs")));
    // Matches qor.log and qor.log.3 but not qor.log.old, so other files in the folder stay.
    static const QRegularExpression rotated(QStringLiteral("^qor\\.log(\\.\\d+)?$"));
    bool removedAll = true;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names)
        if (rotated.match(name).hasMatch() && !folder.remove(name))
            removedAll = false;
    m_Started = restart;
    m_ConfigurationLoaded = false;
    return removedAll;
}

// A configuration already in the target folder is left as it is and counts as success. Apart from
// an empty toFolder, which changes nothing, the sink moves to the new folder even when the result
// is false.
bool LogSink::copyConfiguration(const QString& fromFolder, const QString& toFolder)
{
    if (toFolder.isEmpty())
        return false;
    SinkLock lock(&m_Mutex);
    const QString target = QDir(toFolder).filePath(configurationFileName());
    bool present = QFileInfo::exists(target);
    if (!present) {
        const QString source = QDir(fromFolder).filePath(configurationFileName());
        present = QFileInfo::exists(source) && QDir().mkpath(toFolder) && LogConfiguration::copy(source, target);
    }
    closeFileLocked();
    m_DataFolder = QDir::cleanPath(toFolder);
    m_ResolvedFolder.clear();
    m_ConfigurationLoaded = false;
    return present;
}

void LogSink::setDataFolder(const QString& folder)
{
    SinkLock lock(&m_Mutex);
    closeFileLocked();
    m_DataFolder = folder.isEmpty() ? QString() : QDir::cleanPath(folder);
    m_ResolvedFolder.clear();
    m_ConfigurationLoaded = false;
}

QString LogSink::dataFolder()
{
    SinkLock lock(&m_Mutex);
    return dataFolderLocked();
}

QString LogSink::dataFolderLocked()
{
    // The default depends on the application name, so a name set after the first use has no effect
    // until the cached folder is cleared.
    if (m_ResolvedFolder.isEmpty())
        m_ResolvedFolder = m_DataFolder.isEmpty() ? defaultDataFolder() : m_DataFolder;
    return m_ResolvedFolder;
}

void LogSink::setMirror(bool mirror)
{
    SinkLock lock(&m_Mutex);
    m_Mirror = mirror ? 1 : 0;
}

bool LogSink::mirror()
{
    SinkLock lock(&m_Mutex);
    return mirrorLocked();
}

bool LogSink::mirrorLocked()
{
    // The environment is read once, on first need, and just the exact value "1" turns the mirror
    // on. An earlier setMirror() takes precedence, because m_Mirror is then no longer negative.
    if (m_Mirror < 0)
        m_Mirror = qgetenv("QOR_LOG_STDERR") == "1" ? 1 : 0;
    return m_Mirror == 1;
}

} // namespace Logging
} // namespace Core
} // namespace Qor
