#include "zelcor/setting/setting_key.h"

#include <QHash>

namespace Zelcor {
namespace Setting {
namespace {

// Keys with a name of their own; every other key is stored as "<group>/key_<id>".
const QHash<int, QString>& applicationKeyNames()
{
    static const QHash<int, QString> names {
        { 24, QStringLiteral("settings/auto_login") },
        { 25, QStringLiteral("settings/remember_password") },
        { 37, QStringLiteral("settings/output_volume") },
        { 44, QStringLiteral("logging/basic_logging") },
        { 45, QStringLiteral("logging/advanced_logging") },
        { 48, QStringLiteral("settings/managed_defaults") },
        { 49, QStringLiteral("settings/api_provider_connectors_enabled") },
        { 50, QStringLiteral("settings/api_provider_allow_connectors") },
        { 51, QStringLiteral("settings/language") },
        { 53, QStringLiteral("settings/qml_menus") },
        { 76, QStringLiteral("update/automatic_update") },
        { 78, QStringLiteral("update/update_channel") },
        { 80, QStringLiteral("settings/stay_on_top") },
        { 1000, QStringLiteral("simulation/service_data_file") },
        { 1001, QStringLiteral("settings/access_code") },
    };
    return names;
}

const QHash<int, QString>& userKeyNames()
{
    static const QHash<int, QString> names {
        { 2, QStringLiteral("contacts/show_profile_pictures") },
        { 36, QStringLiteral("settings/confirm_close_active_session") },
        { 38, QStringLiteral("settings/tooltips") },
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
    return groupName(key.type()) + QStringLiteral("/key_") + QString::number(key.id());
}

} // namespace Setting
} // namespace Zelcor
