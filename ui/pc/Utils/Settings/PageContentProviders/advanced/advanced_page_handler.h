#pragma once
// The Advanced settings page: the troubleshooting switches and buttons (logging, analytics, the
// log folder and clearing the logs), the proxy choice and the account's credentials.

#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "zelcor/utils/credentials/user_credentials.h"

#include <QPointer>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
}
} // namespace Zelcor

namespace Utils {
namespace Settings {

class SettingsItem;
class SettingsSection;

class AdvancedPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit AdvancedPageHandler(QObject* parent);

    void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const SettingsItem& item, bool languageRefresh) const override;
    QString getText(const SettingsItem& item, bool languageRefresh) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool languageRefresh) const override;

signals:
    void enableBasicLogging(bool on);
    void enableAdvancedLogging(bool on);
    void clearAllLogs();
    void openLogsFolder();
    void myRoomDialInNumberChanged(const QString& number);
    void myRoomHostPinChanged(const QString& pin);
    void myRoomPin1Changed(const QString& pin);
    void myRoomPin2Changed(const QString& pin);
    void credentialsChanged(const Zelcor::Utils::Credentials::UserCredentials& newCredentials,
        const Zelcor::Utils::Credentials::CredentialsData& oldCredentials, int type);

public slots:
    // Asks before the logs are deleted; only "Delete Logs" emits clearAllLogs.
    void clearAllLogsConfirmation();
    // The directory's credentials item committed a new pair.
    void saveLdapCredentials();
    // The meeting room's data from the server; shown, not stored.
    void onMyRoomDataChanged(const QString& bridgeId, const QString& dialinNumber, const QString& conferenceId,
        const QString& moderatorCode, const QString& securityPin);

private:
    void populateTroubleshootSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    SettingsItem* addLoggingSwitches(SettingsSection* section, QObject* itemParent);
    void addAnalyticsSwitch(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void populateCredentialsSettings(SettingsSection* section, QObject* itemParent);
    void addCredentialItems(SettingsSection* section, bool withAccount, QObject* itemParent);
    void addMyRoomItems(SettingsSection* section, QObject* itemParent);
    void updateCredentials(int type, const SettingsItem* item);
    QString myRoomText(SettingsItemTextId::Value textId) const;
    bool setMyRoomText(SettingsItemTextId::Value textId, const QString& text);
    // Whether any meeting-room field shows: a read-only field without a value is hidden.
    bool myRoomFieldsShown() const;

    QPointer<Zelcor::Sessions::SessionManagerBase> m_Session;
    QString m_MyRoomDialInNumber;
    QString m_MyRoomHostPin;
    QString m_MyRoomPin1;
    QString m_MyRoomPin2;
    bool m_MyRoomReadOnly = false;
    QPointer<SettingsItem> m_CallBridgeLabel;
};

} // namespace Settings
} // namespace Utils
