#pragma once
// One setting: the group it belongs to and its number inside that group.

#include <QString>

namespace Zelcor {
namespace Setting {

class SettingKey
{
public:
    // The groups; each group is stored in its own file.
    enum SettingType { User = 0, Application = 1, Proxy = 2, ConfRoomApp = 3, Install = 4 };

    // The numbered keys of each group; the program's keys have names in zelcor/setting/keys.h.
    enum class ApplicationKey : int {};
    enum class UserKey : int {};
    enum class ProxyKey : int {};
    enum class ConfRoomAppKey : int {};
    enum class InstallKey : int {};

    SettingKey(ApplicationKey key)
        : m_Type(Application)
        , m_Id(static_cast<int>(key))
    { }
    SettingKey(UserKey key)
        : m_Type(User)
        , m_Id(static_cast<int>(key))
    { }
    SettingKey(ProxyKey key)
        : m_Type(Proxy)
        , m_Id(static_cast<int>(key))
    { }
    SettingKey(ConfRoomAppKey key)
        : m_Type(ConfRoomApp)
        , m_Id(static_cast<int>(key))
    { }
    SettingKey(InstallKey key)
        : m_Type(Install)
        , m_Id(static_cast<int>(key))
    { }

    SettingType type() const { return m_Type; }
    int id() const { return m_Id; }

    // The key text under which the value stands in its group's INI file ("section/name").
    static QString getKeyStr(const SettingKey& key);

    static bool isValidType(int type) { return type >= User && type <= Install; }

private:
    SettingType m_Type;
    int m_Id;
};

} // namespace Setting
} // namespace Zelcor
