/*
 * Maps a SettingKey to the string its value is stored under. Application and user keys are first
 * looked up by id in a table of fixed names; a key without an entry, or of another type, gets a
 * name built from its group and number. Settings calls getKeyStr() for every read and write, so
 * both must produce the same string for a stored value to be found again.
 */
#include "zelcor/setting/setting_key.h"

#include "zelcor/setting/keys.h"

#include <QHash>

namespace Zelcor {
namespace Setting {
namespace {

// Gives the plain int the tables are keyed by. It drops the key's type, so each type needs a table
// of its own.
int id(const SettingKey& key)
{
    return key.id();
}

// Keys with a name of their own; every other key is stored as "<group>/key_<id>".
const QHash<int, QString>& applicationKeyNames()
{
    // Built on the first call rather than at program start, and C++ makes that initialization
    // thread-safe. The strings are a storage format: after renaming one, values saved under the
    // old name are no longer found.
    static const QHash<int, QString> names {
        { id(Keys::AutoLogin), QStringLiteral("settings/auto_login") },
        { id(Keys::RememberPassword), QStringLiteral("settings/remember_password") },
        { id(Keys::OutputVolume), QStringLiteral("settings/output_volume") },
        { id(Keys::BasicLogging), QStringLiteral("logging/basic_logging") },
        { id(Keys::AdvancedLogging), QStringLiteral("logging/advanced_logging") },
        { id(Keys::ManagedDefaults), QStringLiteral("settings/managed_defaults") },
        { id(Keys::ApiConnectorsEnabled), QStringLiteral("settings/api_provider_connectors_enabled") },
        { id(Keys::ApiConnectorsAllowed), QStringLiteral("settings/api_provider_allow_connectors") },
        { id(Keys::Language), QStringLiteral("settings/language") },
        { id(Keys::QmlMenus), QStringLiteral("settings/qml_menus") },
        { id(Keys::AutomaticUpdate), QStringLiteral("update/automatic_update") },
        { id(Keys::UpdateChannel), QStringLiteral("update/update_channel") },
        { id(Keys::StayOnTop), QStringLiteral("settings/stay_on_top") },
        { id(Keys::ServiceDataFile), QStringLiteral("simulation/service_data_file") },
        { id(Keys::AccessCode), QStringLiteral("settings/access_code") },
    };
    return names;
}

const QHash<int, QString>& userKeyNames()
{
    static const QHash<int, QString> names {
        { id(Keys::ShowProfilePictures), QStringLiteral("contacts/show_profile_pictures") },
        { id(Keys::ConfirmCloseActiveSession), QStringLiteral("settings/confirm_close_active_session") },
        { id(Keys::ShowTooltips), QStringLiteral("settings/tooltips") },
    };
    return names;
}

QString groupName(SettingKey::SettingType type)
{
    switch (type) {
    case SettingKey::User:
        return QStringLiteral("user");
    case SettingKey::Application:
        return QStringLiteral("application");
    case SettingKey::Proxy:
        return QStringLiteral("proxy");
    case SettingKey::ConfRoomApp:
        return QStringLiteral("confroom");
    case SettingKey::Install:
        return QStringLiteral("install");
    }
    // Reached only by a value outside the listed types; without it such a call would return
    // nothing.
    return QStringLiteral("unknown");
}

} // namespace

QString SettingKey::getKeyStr(const SettingKey& key)
{
    const QHash<int, QString>* names = nullptr;
    if (key.type() == Application)
        names = &applicationKeyNames();
    else if (key.type() == User)
        names = &userKeyNames();
    if (names) {
        const auto found = names->constFind(key.id());
        if (found != names->constEnd())
            return *found;
    }
    // For example, a Proxy key with id 7 has no table and becomes "proxy/key_7".
    return groupName(key.type()) + QStringLiteral("/key_") + QString::number(key.id());
}

} // namespace Setting
} // namespace Zelcor
