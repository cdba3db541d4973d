/*
 * Holds a user name and a password that are edited together. Both setters drop an equal value
 * before they store and emit, and commit goes through both of them before it reports the pair.
 */
#include "Utils/Settings/PageContentProviders/advanced/settings_credential_item.h"

namespace Utils {
namespace Settings {

SettingsCredentialItem::SettingsCredentialItem(
    PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent)
    : SettingsItem(SettingsItemType::Credentials, provider, textId, parent)
{ }

void SettingsCredentialItem::setUsername(const QString& username)
{
    if (m_Username == username)
        return;
    m_Username = username;
    emit usernameChanged(username);
}

void SettingsCredentialItem::setPassword(const QString& password)
{
    if (m_Password == password)
        return;
    m_Password = password;
    emit passwordChanged(password);
}

void SettingsCredentialItem::commit(const QString& username, const QString& password)
{
    if (username == m_Username && password == m_Password)
        return;
    // Both values are in place before committed goes out, so its receiver reads a matching pair.
    setUsername(username);
    setPassword(password);
    emit committed();
}

} // namespace Settings
} // namespace Utils
