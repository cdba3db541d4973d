#pragma once
// The rows behind a window's error and notice banners: one row per condition the user should know
// about (calls or chat unavailable, directory credentials, a password about to expire, an update
// downloading, ...). The model follows the session and its services and adds and removes rows
// itself; the view only shows them and forwards "More" and the close mark.

#include "Utils/Settings/settings_item_text_id.h"
#include "Utils/Settings/settings_page_type.h"
#include "Utils/Settings/settings_section_type.h"
#include "zelcor/qvi/qvi_component.h"
#include "zelcor/qvi/qvi_error_info.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>

namespace Dialogs {
class MessageWindow;
}
namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
class SubSession;
} // namespace Sessions
namespace Utils {
class SettingsValueBool;
}
} // namespace Zelcor

namespace Models {

class ErrorInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Id {
        SIP = 0,
        XMPP = 1,
        XMPPAndSIP = 2,
        QVI = 3,
        QVICallLogs = 4,
        DNDActive = 5,
        CallForwardActive = 6,
        LDAP = 7,
        Outlook = 8,
        EmergencyCalls = 9,
        ReadOnlyContacts = 10,
        CommsSessionLimit = 11,
        QVICredentials = 12,
        AutomaticUpdateDownloadError = 13,
        AutomaticUpdateDownloadInProgress = 14,
        OutlookPlugin = 15,
        LyncConnection = 16,
        ApiNotAvailable = 17,
        AutoReconfigureAvailable = 18
    };
    Q_ENUM(Id)

    enum Role { AllowIgnoreRole = Qt::UserRole + 105 };

    struct ErrorInfo
    {
        Id id = SIP;
        QString title;
        QString description;
        QPointer<Dialogs::MessageWindow> messageWindow;
        int openOptionsOnAccept = 0;
        bool allowIgnore = false;
        // The directory row says the server cannot be reached rather than that credentials are
        // missing; kept so that a language change keeps that meaning.
        bool ldapNetworkError = false;
    };

    ErrorInfoModel(Zelcor::Sessions::SessionManagerBase* session, bool combineSessionErrors, QObject* parent);
    ~ErrorInfoModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool event(QEvent* event) override;

    // The texts of a record from its id; empty for ids without texts or whose condition fails.
    virtual void fillErrorInfo(ErrorInfo& info);
    // Appends a row unless one of the same id is shown.
    virtual void addData(const ErrorInfo& info);

    void removeData(Id id);
    void removeDataAt(int index);
    void removeCredentialsExpiryNotification(bool remove);
    // The rows the present state of the session calls for.
    QList<ErrorInfo> getCurrentErrors();
    void addMissingLDAPServicesIfNeeded(QList<ErrorInfo>& list);
    void clearAllNetworkRelatedData();
    void handleOutlookPluginErrors();

    // "Id(SIP)"-style name used in the log.
    static QString idName(int id);

signals:
    void settingsActivated(Utils::Settings::SettingsPageType::Value page,
        Utils::Settings::SettingsSectionType::Value section, Utils::Settings::SettingsItemTextId::Value item);
    void credentialUpdateSelected(int days, bool onlyNotify);
    void pwdExpiryNotifyIgnored();
    void showConfigureUpdateDialog();

public slots:
    void showExtendedInfo(int idx);
    void allowedToStartNewCommsSessionChanged();
    void infoIgnored(int idx);
    void onLyncConnectComplete(bool connected);
    void ldapQueryAuthenticationFailed(bool networkError);
    void ldapQueryAuthenticationFixed();
    void outlookFeatureChanged();
    bool isSessionAvailable(const Zelcor::Sessions::SubSession* sess);
    void updateSessionStatuses();
    void reconnectionStateChanged(Zelcor::Sessions::SessionManagerBase* sessionManager, bool reconnecting);
    void contactsReadOnlyChanged(bool readOnly);
    void qviCallLogsReceived();
    void qviCallLogsRetrievalFailed(Zelcor::Qvi::QviComponent::Error error, const Zelcor::Qvi::QviErrorInfo& info);
    void notifyCredentialsExpiry();
    void openPreferencesLDAP();
    void automaticUpdateDownloadFailed(bool isMandatory);
    void automaticUpdateDownloadTriggered();
    void automaticUpdateDownloadComplete();
    void automaticUpdateDownloadInProgress();
    void onAutoReconfigureAvailable();

private:
    ErrorInfo makeRecord(Id id, bool allowIgnore = false);
    // Fills and adds (raise) or fills and appends to a list (collect); a record without a title is
    // dropped.
    void raise(Id id, bool allowIgnore = false);
    void collect(Id id, QList<ErrorInfo>& list, bool allowIgnore = false);
    ErrorInfo ldapCredentialsRecord(const QString& title);
    int indexOf(Id id) const;
    bool isPasswordExpiryNoticeDue() const;
    void fillLdapTexts(ErrorInfo& info);

    void connectSessionStateSignals();
    void connectQviCallHistorySignals();
    void connectContactSignals();
    void connectCredentialControlSignals();
    void connectLyncSignals();
    void connectAutomaticUpdateSignals();
    void connectAutoReconfigureSignals();

    Zelcor::Sessions::SessionManagerBase* m_Session;
    bool m_Reconnecting = false;
    QList<ErrorInfo> m_Rows;
    bool m_CombineSessionErrors;
    Zelcor::Utils::SettingsValueBool* m_ShowImmediately;
};

} // namespace Models
