#pragma once
// One set of credentials on the Advanced page: a user name and a password. The directory's pair
// is edited as a pair: it is offered for saving only when the user commits both together.

#include "Utils/Settings/settings_item.h"

namespace Utils {
namespace Settings {

class SettingsCredentialItem : public SettingsItem
{
    Q_OBJECT
    Q_PROPERTY(QString username READ getUsername WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(QString password READ getPassword WRITE setPassword NOTIFY passwordChanged)
public:
    SettingsCredentialItem(PageContentProvider* provider, SettingsItemTextId::Value textId, QObject* parent);

    QString getUsername() const { return m_Username; }
    QString getPassword() const { return m_Password; }
    // Store and notify only a different value; nothing is saved by these.
    void setUsername(const QString& username);
    void setPassword(const QString& password);

    // The user finished editing: takes both values and, when either differs, emits committed once.
    Q_INVOKABLE void commit(const QString& username, const QString& password);

signals:
    void usernameChanged(const QString& username);
    void passwordChanged(const QString& password);
    void committed();

private:
    QString m_Username;
    QString m_Password;
};

} // namespace Settings
} // namespace Utils
