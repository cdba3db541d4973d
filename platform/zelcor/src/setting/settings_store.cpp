#include "settings_store.h"

#include "zelcor/setting/settings.h"
#include "zelcor/utils/path.h"
#include "zelcor_logging.h"

#include "qor/core/file/ini_file.h"
#include "qor/core/file/owner_only_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

namespace Zelcor {
namespace Setting {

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
    return filePathLocked(group);
}

QString SettingsStore::filePathLocked(int group) const
{
    const QString folder = m_Folders.value(group, defaultFolder(group));
    return QDir(folder).filePath(Settings::fileName(group));
}

QSettings* SettingsStore::open(int group)
{
    const QString path = filePathLocked(group);
    auto found = m_Files.find(path);
    if (found != m_Files.end())
        return found->get();

    // Checked before QSettings reads the path: QSettings would hang on a pipe, and it reports a
    // broken file only to the first reader of the process.
    QString error;
    const Qor::Core::File::IniFileState state = Qor::Core::File::inspectIniFile(path, MaximumFileSize, &error);
    if (state == Qor::Core::File::IniFileState::Refused) {
        ZELCOR_LOG_ERROR << "Settings file " << path << " cannot be read; defaults are used. " << error
                         << "; changes are not stored.";
        m_Files.insert(path, nullptr);
        return nullptr;
    }
    bool readOnly = false;
    if (state == Qor::Core::File::IniFileState::Damaged) {
        // A write would silently drop the lines that do not parse: keep the file as it was, then
        // go on with a clean file holding what could be read.
        const QString backup = Qor::Core::File::replaceDamagedIniFile(path);
        readOnly = backup.isEmpty();
        if (readOnly)
            ZELCOR_LOG_ERROR << "Settings file " << path
                             << " is not a valid INI file and cannot be copied; it is left untouched and changes are "
                                "not stored.";
        else
            ZELCOR_LOG_ERROR << "Settings file " << path << " is not a valid INI file; its content was kept in "
                             << backup << " and the readable values stay in use.";
    } else if (state == Qor::Core::File::IniFileState::WellFormed) {
        // A file an earlier version left open to others is closed to them now.
        Qor::Core::File::prepareOwnerOnlyFile(path);
    }
    auto settings = std::make_shared<QSettings>(path, QSettings::IniFormat);
    if (readOnly)
        m_ReadOnly.insert(settings.get());
    m_Files.insert(path, settings);
    return settings.get();
}

QVariant SettingsStore::value(int group, const QString& key, const QVariant& defaultValue, bool* found)
{
    QMutexLocker lock(&m_Mutex);
    QSettings* settings = open(group);
    if (!settings) {
        if (found)
            *found = false;
        return defaultValue;
    }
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
    // QSettings keeps reporting its first error for good: after a failed write, the next write
    // starts from a fresh object (whose first sync also stores what the failed one put back).
    const QString path = filePathLocked(group);
    if (m_FailedFiles.contains(path))
        m_Files.remove(path);
    QSettings* settings = open(group);
    if (!settings || m_ReadOnly.contains(settings)) {
        ZELCOR_LOG_ERROR << "Not storing " << key << ": the file of settings group " << group << " is kept untouched";
        return false;
    }
    const QString folder = QFileInfo(settings->fileName()).absolutePath();
    if (!QDir().mkpath(folder)) {
        ZELCOR_LOG_ERROR << "Cannot create settings folder " << folder;
        return false;
    }
    // The file holds the user's name and choices: owner-only from its first byte, and QSettings
    // keeps that mode when it replaces the file on every write.
    QString error;
    if (!Qor::Core::File::prepareOwnerOnlyFile(settings->fileName(), &error)) {
        ZELCOR_LOG_ERROR << "Not storing " << key << ": " << error;
        return false;
    }
    const bool stored = settings->contains(key);
    const QVariant previous = settings->value(key);
    settings->setValue(key, value);
    settings->sync();
    if (settings->status() == QSettings::AccessError) {
        ZELCOR_LOG_ERROR << "Cannot write " << key << " to " << settings->fileName();
        // Back to what the file holds, so reads stay honest and a later write keeps the stored value.
        if (stored)
            settings->setValue(key, previous);
        else
            settings->remove(key);
        m_FailedFiles.insert(path);
        return false;
    }
    m_FailedFiles.remove(path);
    return true;
}

} // namespace Setting
} // namespace Zelcor
