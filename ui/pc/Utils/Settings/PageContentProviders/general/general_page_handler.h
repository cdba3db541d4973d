#pragma once
// The General settings page: the display language, the sign-in choices (remember password, sign
// in automatically, run at start-up, the password change), the always-ask notifications, the
// accessibility switches and the software update with its channel.

#include "Utils/Settings/PageContentProviders/page_content_provider.h"
#include "zelcor/qvi/qvi_error_info.h"
#include "zelcor/setting/setting_key.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Zelcor {
namespace Utils {
namespace Credentials {
class CredentialsManager;
}
} // namespace Utils
} // namespace Zelcor

namespace Utils {
class SessionStateWatcherEnabler;
namespace Settings {

class SettingsItem;
class SettingsSection;

class GeneralPageHandler : public PageContentProvider
{
    Q_OBJECT
public:
    explicit GeneralPageHandler(QObject* parent);

    // Display name -> code of the languages whose user-interface translation ("ui_<code>.qm") is
    // in the folder; codeToName is the build's language list (code -> display name).
    static QMap<QString, QString> offeredLanguages(const QMap<QString, QString>& codeToName, const QString& folder);
    // What the user's run key holds to start the program: its executable's path, quoted.
    static QString runOnStartupCommand();

public slots:
    void pageActiveChanged(bool active) override;

public:
    void populateSection(SettingsSection* section, const SettingsConfig& config, QObject* itemParent) override;
    QString getDescriptionText(const SettingsItem& item, bool languageRefresh) const override;
    QString getErrorText(const SettingsItem& item, bool languageRefresh) const override;
    QString getText(const SettingsItem& item, bool languageRefresh) const override;
    bool setText(const SettingsItem& item, const QString& text) override;
    QStringList getValues(const SettingsItem& item, bool languageRefresh) const override;
    QString getLanguageCode(const QString& language) const override;

signals:
    void updatePassword(const QString& currentPassword, const QString& newPassword);
    void updateChannelsChanged(const QStringList& channels);
    void updateChannelChanged(const QString& channel);
    void updateChannelChangedOnAvailability(const QString& channel);

public slots:
    void languageChanged(const QString& language);
    void savePassword(bool on);
    void passwordUpdateSwitchChanged(bool on);
    void checkAndUpdatePassword();
    void forgotPasswordClicked();
    void passwordChangeResult(bool success, const Zelcor::Qvi::QviErrorInfo& errorInfo);
    void checkPassword();
    void runOnStartUpChanged(bool on);
    void onUpdateChannelsChanged(const QStringList& channels);
    void onAutomaticUpdateEnabledChanged(bool enabled);

private:
    void initSection(const SettingsConfig& config);
    void populateLanguageSettings(SettingsSection* section, QObject* itemParent);
    void populateLoginSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void populateNotificationsSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void populateAccessibilitySettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    SettingsItem* populateRememberPasswordSettings(SettingsSection* section, QObject* itemParent);
    void populateSigninAutomaticallySettings(
        SettingsSection* section, SettingsItem* rememberPassword, QObject* itemParent);
    SettingsItem* addSwitch(SettingsSection* section, SettingsItemTextId::Value textId,
        const Zelcor::Setting::SettingKey& key, bool defaultValue, QObject* itemParent);
    void addPublishLocationSwitch(SettingsSection* section, QObject* itemParent);
    QString languageText() const;
    void populateRunOnStartupSettings(SettingsSection* section, QObject* itemParent);
    void setRunOnStartup();
    void populateUpdatePasswordSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    SettingsItem* addUpdatePasswordInputField(SettingsItemTextId::Value textId);
    bool readStoredPassword(QString& password) const;
    void setPasswordFieldsWaiting(bool waiting);
    // Keeps the password the server took as the one the credential store holds for the account.
    void storeChangedPassword(const QString& password);
    void populateSoftwareUpdateSettings(SettingsSection* section, const SettingsConfig& config, QObject* itemParent);
    void populateUpdateChannelDropDown();

    QPointer<SessionStateWatcherEnabler> m_NetworkEnabler;
    QMap<QString, QString> m_Languages;
    QString m_Language;
    QPointer<Zelcor::Utils::Credentials::CredentialsManager> m_CredentialsManager;
    QPointer<SettingsItem> m_UpdatePasswordItem;
    QString m_CurrentPassword;
    QPointer<SettingsItem> m_CurrentPasswordItem;
    QString m_NewPassword;
    QPointer<SettingsItem> m_NewPasswordItem;
    QString m_VerifyNewPassword;
    QPointer<SettingsItem> m_VerifyNewPasswordItem;
    // The new password of the change the server is working on: the one stored when it accepts.
    QString m_SentPassword;
    QPointer<SettingsItem> m_RunOnStartupItem;
    int m_PasswordErrorCode = 0;
    QString m_PasswordErrorText;
    QStringList m_UpdateChannels;
    QString m_UpdateChannel;
    QPointer<SettingsItem> m_AutomaticUpdateSwitch;
    QPointer<SettingsItem> m_AutomaticUpdateColumn;
};

} // namespace Settings
} // namespace Utils
