/*
 * Gives typed access to one settings group at a time and holds the process-wide run switches. A
 * Settings object keeps only its group; values live in the shared SettingsStore, so two objects of
 * the same group see the same data. Reads and writes first check that the key belongs to the
 * group, then turn it into its stored name, and a successful write is announced through the shared
 * notifier.
 */
#include "zelcor/setting/settings.h"

#include "settings_store.h"
#include "zelcor/setting/settings_notifier.h"
#include "zelcor_logging.h"

#include <QAtomicInt>

namespace Zelcor {
namespace Setting {
namespace {

// Atomic because the static accessors below take no lock, whichever thread calls them.
QAtomicInt runMode(Settings::Desktop);
QAtomicInt renderer2d(1);

} // namespace

const QString Settings::KHelpFileUrl = QStringLiteral("qrc:/zelcor/pages/help.html");
const QString Settings::KForgotPasswordUrl = QStringLiteral("https://www.velmora.test/forgot-password");
const QString Settings::KDefaultDmUrl;

QString Settings::getAccessCode()
{
    return Settings(SettingKey::Application).value(Keys::AccessCode).toString();
}

void Settings::setAccessCode(const QString& code)
{
    Settings settings(SettingKey::Application);
    const SettingKey key { Keys::AccessCode };
    // An unchanged code is not written again, which also spares listeners a signal. The contains()
    // test covers an empty code that was never stored: value() gives an empty text for it too, so
    // comparing alone would skip the write.
    if (settings.value(key).toString() != code || !settings.contains(key))
        settings.setValue(key, code);
}

Settings::Settings(SettingKey::SettingType type, QObject* parent)
    : QObject(parent)
    , m_Type(type)
{ }

bool Settings::acceptsKey(const SettingKey& key, const char* function) const
{
    if (key.type() == m_Type)
        return true;
    // Logged as the caller's record: the caller passed the wrong key.
    Qor::Core::Logging::ApacheLogger(__FILE__, __LINE__, function, Qor::Core::Logging::LevelError, "ZelcorLogger")
            .stream()
        << "Key " << SettingKey::getKeyStr(key) << " does not belong to settings group " << static_cast<int>(m_Type);
    return false;
}

QVariant Settings::value(const SettingKey& key, const QVariant& defaultValue, bool) const
{
    if (!acceptsKey(key, "Settings::value"))
        return defaultValue;
    return SettingsStore::instance().value(m_Type, SettingKey::getKeyStr(key), defaultValue, nullptr);
}

bool Settings::setValue(const SettingKey& key, const QVariant& value)
{
    if (!acceptsKey(key, "Settings::setValue"))
        return false;
    if (!SettingsStore::instance().setValue(m_Type, SettingKey::getKeyStr(key), value))
        return false;
    // Emitted after the store has returned and released its mutex, so a directly connected slot
    // can read settings without deadlocking. It also fires when the new value equals the old one.
    emit getNotifier()->settingsChanged(m_Type, key.id(), value);
    return true;
}

bool Settings::contains(const SettingKey& key) const
{
    if (!acceptsKey(key, "Settings::contains"))
        return false;
    bool found = false;
    // The value is discarded; only the found flag matters, since a default result cannot tell a
    // missing key from a stored one.
    SettingsStore::instance().value(m_Type, SettingKey::getKeyStr(key), QVariant(), &found);
    return found;
}

void Settings::setPath(int group, const QString& folder)
{
    if (!SettingKey::isValidType(group)) {
        ZELCOR_LOG_ERROR << "Unknown settings group " << group;
        return;
    }
    // Nothing is moved: later reads and writes use the file in the new folder, and values in the
    // old one stay there.
    SettingsStore::instance().setFolder(group, folder);
}

QString Settings::filePath(int group)
{
    return SettingsStore::instance().filePath(group);
}

// The store joins this name to the group's folder, so changing one leaves existing files unread.
QString Settings::fileName(int group)
{
    switch (group) {
    case SettingKey::User:
        return QStringLiteral("user_setting.ini");
    case SettingKey::Application:
        return QStringLiteral("application_setting.ini");
    case SettingKey::Proxy:
        return QStringLiteral("proxy_setting.ini");
    case SettingKey::ConfRoomApp:
        return QStringLiteral("confroom_setting.ini");
    case SettingKey::Install:
        return QStringLiteral("install_setting.ini");
    }
    return QStringLiteral("unknown_setting.ini");
}

namespace {
QAtomicInt userLocalDb(1);
}

void Settings::setUseUserLocalDb(bool use)
{
    userLocalDb.storeRelease(use ? 1 : 0);
}

bool Settings::useUserLocalDb()
{
    return userLocalDb.loadAcquire() != 0;
}

// A non-empty environment variable wins over setRunMode() and is read again on each call. " 2 "
// gives 2, while "abc" gives -1 rather than falling back to the stored mode.
int Settings::getRunMode()
{
    const QByteArray fromEnvironment = qgetenv("ZELCOR_RUN_MODE");
    if (!fromEnvironment.isEmpty()) {
        bool ok = false;
        const int mode = fromEnvironment.trimmed().toInt(&ok);
        return ok ? mode : -1;
    }
    return runMode.loadAcquire();
}

void Settings::setRunMode(int mode)
{
    runMode.storeRelease(mode);
}

bool Settings::is2dRendererEnabled()
{
    return renderer2d.loadAcquire() != 0;
}

void Settings::setIs2dRendererEnabled(bool enabled)
{
    renderer2d.storeRelease(enabled ? 1 : 0);
}

bool Settings::isDesktopVariant()
{
    const int mode = getRunMode();
    return mode == Desktop || mode == DesktopUCaaS;
}

bool Settings::isDesktopUCaaSMode()
{
    return getRunMode() == DesktopUCaaS;
}

bool Settings::isDesktopCollaborateMode()
{
    return isDesktopVariant();
}

bool Settings::isConferenceRoomVariant()
{
    const int mode = getRunMode();
    return mode == ConferenceRoom || mode == ConferenceRoomUCaaS;
}

bool Settings::isLiveMeetingVariant()
{
    return getRunMode() == LiveMeeting;
}

bool Settings::isUCaaSVariant()
{
    const int mode = getRunMode();
    return mode == DesktopUCaaS || mode == ConferenceRoomUCaaS;
}

// The notifier belongs to the thread that makes the first call, which decides where queued
// connections from its signals start.
SettingsNotifier* Settings::getNotifier()
{
    // Lives as long as the process; created on first use.
    static SettingsNotifier* notifier = new SettingsNotifier;
    return notifier;
}

} // namespace Setting
} // namespace Zelcor
