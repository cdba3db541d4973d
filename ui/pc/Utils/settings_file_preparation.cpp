/*
 * Brings the INI file into shape in two independent steps, seeding from a template and renaming
 * old keys. Both first make sure that the path holds a regular file, and they write through
 * QSettings only after it parsed without error. Migration does nothing when the file is missing,
 * so old keys that come with a template are moved only if seeding ran before it.
 */
#include "Utils/settings_file_preparation.h"

#include "Utils/app_logging.h"
#include "zelcor/setting/keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Utils {
namespace {

// Writing into a file QSettings could not parse would drop its unreadable lines.
bool writable(const QSettings& settings)
{
    // The constructor has already loaded the file, so a parse error shows in status() before
    // anything is written.
    if (settings.status() == QSettings::NoError)
        return true;
    LOG_ERROR << "Settings file " << settings.fileName() << " cannot be read as INI; it is left as it is";
    return false;
}

// Moves one boolean. A value already stored under the new key wins, and the old key is removed
// either way, so a second run finds nothing to do. In connector mode the boolean becomes a word: a
// stored "true" turns into "all", a stored "false" into "first-party".
void migrateKey(QSettings& settings, const QString& oldKey, bool oldDefault, const QString& newKey, bool connectorMode)
{
    if (!settings.contains(oldKey))
        return;
    const bool oldValue = settings.value(oldKey, oldDefault).toBool();
    LOG_DEBUG << "Removing " << oldKey << " = " << oldValue;
    if (!settings.contains(newKey)) {
        if (connectorMode) {
            const QString value = oldValue ? QStringLiteral("all") : QStringLiteral("first-party");
            LOG_DEBUG << "Going to set " << newKey << " as value: " << value;
            settings.setValue(newKey, value);
        } else {
            settings.setValue(newKey, oldValue);
        }
    }
    settings.remove(oldKey);
}

// A pipe or device in the settings file's place would hold the start until something writes to it:
// only a regular file is read; anything else stays as it is and the defaults hold.
bool isReadable(const QString& path)
{
    const QFileInfo info(path);
    // A missing file passes, because the callers handle that case themselves.
    if (!info.exists() || info.isFile())
        return true;
    LOG_ERROR << "Settings file " << path << " is not a regular file; it is not read and the defaults are used";
    return false;
}

} // namespace

void SettingsFilePreparation::seedFromTemplate(
    const QString& dataFolder, const QString& iniPath, const QString& templatePath)
{
    if (!QFile::exists(templatePath) || !isReadable(iniPath) || !isReadable(templatePath))
        return;
    if (QFile::exists(iniPath)) {
        const QString key = Zelcor::Setting::SettingKey::getKeyStr(Zelcor::Setting::Keys::ManagedDefaults);
        QSettings ini(iniPath, QSettings::IniFormat);
        const QSettings deployment(templatePath, QSettings::IniFormat);
        // The flag is copied only when it is true in the template and absent from the settings; a
        // false already stored there stays. The writable() test comes last, so its error is logged
        // only when a write was due.
        if (!ini.contains(key) && deployment.value(key, false).toBool() && writable(ini)) {
            ini.setValue(key, true);
            ini.sync();
        }
        return;
    }
    // The result is not checked here: if the folder cannot be created, the copy below fails and
    // logs it.
    QDir().mkpath(dataFolder);
    if (!QFile::copy(templatePath, iniPath)) {
        LOG_ERROR << "Cannot copy " << templatePath << " to " << iniPath;
        return;
    }
    // A copy of a resource keeps the resource's read-only mode; the settings must stay writable.
    QFile::setPermissions(iniPath, QFile::permissions(iniPath) | QFile::ReadOwner | QFile::WriteOwner);
}

void SettingsFilePreparation::migrateKeys(const QString& iniPath)
{
    if (!QFile::exists(iniPath)) {
        LOG_DEBUG << "File: " << iniPath << " did not exist.";
        return;
    }
    if (!isReadable(iniPath))
        return;
    QSettings settings(iniPath, QSettings::IniFormat);
    if (!writable(settings))
        return;
    migrateKey(settings, QStringLiteral("security/api_provider_enabled"), false,
        QStringLiteral("settings/api_provider_allow_connectors"), true);
    migrateKey(settings, QStringLiteral("settings/api_provider_noconfirmations"), false,
        QStringLiteral("settings/api_connection_no_confirmation"), false);
    migrateKey(settings, QStringLiteral("settings/api_provider_confirmations_accept"), true,
        QStringLiteral("settings/api_connection_accept_by_default"), false);
    // Writes now instead of in the destructor, so that the status below can report a failed write.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        LOG_ERROR << "Cannot write the migrated settings to " << iniPath;
}

} // namespace Utils
