#include "settings_store.h"

#include "zelcor/setting/settings.h"
#include "zelcor/utils/path.h"
#include "zelcor_logging.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

namespace Zelcor {
namespace Setting {

namespace {

// QSettings reports a broken file only to the first reader of the process, so the store checks
// the lines itself: blank, comment, "[section]", "key=value", or the continuation of a value.
bool isWellFormedIni(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    bool continuation = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const bool continued = continuation;
        continuation = line.endsWith('\\');
        if (continued || line.isEmpty() || line.startsWith(';') || line.startsWith('#') || line.contains('='))
            continue;
        if (line.startsWith('[') && line.endsWith(']'))
            continue;
        return false;
    }
    return true;
}

} // namespace

SettingsStore& SettingsStore::instance()
{
    static SettingsStore store;
    return store;
}

QString SettingsStore::defaultFolder(int group)
{
    switch (group) {
    case SettingKey::ConfRoomApp:
        return Utils::Path::confRoomAppDataPath();
    case SettingKey::Install:
        return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : Utils::Path::writableDataPath();
    default:
        return Utils::Path::writableDataPath();
    }
}

void SettingsStore::setFolder(int group, const QString& folder)
{
    QMutexLocker lock(&m_Mutex);
    m_Folders.insert(group, folder);
}

QString SettingsStore::filePath(int group)
{
    QMutexLocker lock(&m_Mutex);
    const QString folder = m_Folders.value(group, defaultFolder(group));
    return QDir(folder).filePath(Settings::fileName(group));
}

QSettings* SettingsStore::open(int group)
{
    const QString folder = m_Folders.value(group, defaultFolder(group));
    const QString path = QDir(folder).filePath(Settings::fileName(group));
    auto found = m_Files.find(path);
    if (found != m_Files.end())
        return found->get();

    const QFileInfo info(path);
    auto settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    if (info.exists() && (!info.isFile() || !info.isReadable())) {
        ZELCOR_LOG_ERROR << "Settings file " << path << " cannot be read; defaults are used.";
    } else if (info.exists() && (settings->status() == QSettings::FormatError || !isWellFormedIni(path))) {
        // A write would silently drop the lines that do not parse: keep the file as it was, then
        // go on with a clean file holding what could be read.
        const QString backup = path + QStringLiteral(".corrupt-")
            + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        if (QFile::copy(path, backup)) {
            QVariantMap readable;
            for (const QString& key : settings->allKeys())
                readable.insert(key, settings->value(key));
            settings.reset();
            QFile::remove(path);
            settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
            for (auto it = readable.constBegin(); it != readable.constEnd(); ++it)
                settings->setValue(it.key(), it.value());
            settings->sync();
            ZELCOR_LOG_ERROR
                << "Settings file " << path << " is not a valid INI file; its content was kept in " << backup
                << " and the readable values stay in use.";
        } else {
            m_ReadOnly.insert(settings.get());
            ZELCOR_LOG_ERROR << "Settings file " << path
                                                    << " is not a valid INI file and cannot be copied; it is left "
                                                       "untouched and changes are not stored.";
        }
    }
    m_Files.insert(path, settings);
    return settings.get();
}

QVariant SettingsStore::value(int group, const QString& key, const QVariant& defaultValue, bool* found)
{
    QMutexLocker lock(&m_Mutex);
    QSettings* settings = open(group);
    // Picks up what another process stored since the last read.
    settings->sync();
    const bool present = settings->contains(key);
    if (found)
        *found = present;
    return present ? settings->value(key) : defaultValue;
}

bool SettingsStore::setValue(int group, const QString& key, const QVariant& value)
{
    QMutexLocker lock(&m_Mutex);
    QSettings* settings = open(group);
    if (m_ReadOnly.contains(settings)) {
        ZELCOR_LOG_ERROR
            << "Not storing " << key << ": " << settings->fileName() << " is kept untouched";
        return false;
    }
    const QString folder = QFileInfo(settings->fileName()).absolutePath();
    if (!QDir().mkpath(folder)) {
        ZELCOR_LOG_ERROR << "Cannot create settings folder " << folder;
        return false;
    }
    settings->setValue(key, value);
    settings->sync();
    if (settings->status() == QSettings::AccessError) {
        ZELCOR_LOG_ERROR << "Cannot write " << key << " to " << settings->fileName();
        // Forget the value that did not reach the file, so reads stay honest.
        settings->remove(key);
        return false;
    }
    return true;
}

} // namespace Setting
} // namespace Zelcor
