// The status evaluation: which rows the state of the session and its sub-sessions calls for.

#include "Models/error_info_model.h"

#include "Utils/app_logging.h"
#include "application.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/controllers/lync_controller.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QDateTime>

namespace Models {

namespace {

using Zelcor::Sessions::SessionManagerBase;
using Zelcor::Sessions::SubSession;
namespace Ids = Zelcor::Configuration::Ids;

// The session state in which the sub-sessions' states mean something to the user.
constexpr SessionManagerBase::State OperatingState = SessionManagerBase::Connected;

QVariant configValue(const SessionManagerBase* session, int id)
{
    const Zelcor::Configuration::Config* config = session->config();
    // Without a configuration the result is an invalid QVariant, which reads as false or 0 in the
    // callers. The session itself must not be null.
    return config ? config->value(id) : QVariant();
}

// Rows raised by an event of their own: the status evaluation leaves them to that event's
// counterpart, so that a cause that persists keeps its row.
bool isRaisedByEventOnly(ErrorInfoModel::Id id)
{
    // getCurrentErrors collects none of these four ids. Without this exemption
    // updateSessionStatuses would take their absence as a sign that the cause is gone and remove
    // the rows at the next state change.
    return id == ErrorInfoModel::QVICallLogs || id == ErrorInfoModel::CommsSessionLimit
        || id == ErrorInfoModel::AutomaticUpdateDownloadError
        || id == ErrorInfoModel::AutomaticUpdateDownloadInProgress;
}

} // namespace

bool ErrorInfoModel::isSessionAvailable(const SubSession* sess)
{
    // A sub-session that is missing or was never started is no fault to report, so it counts as
    // available. Callers that see a missing one differently test for null themselves, as the SIP
    // check in getCurrentErrors does.
    if (!sess || !sess->isStarted())
        return true;
    switch (sess->getState()) {
    case SubSession::None:
    case SubSession::Initialized:
    case SubSession::Disconnecting:
    case SubSession::Reconnecting:
        return false;
    default:
        // In the remaining states the sub-session counts as available unless it is busy
        // reconnecting.
        return !sess->reconnectionActive();
    }
}

bool ErrorInfoModel::isPasswordExpiryNoticeDue() const
{
    const Zelcor::Qvi::QviCredentialsControl* control = m_Session ? m_Session->getQviCredentialsControl() : nullptr;
    // Without a pending reminder the control has no days to tell.
    if (!control || !control->hasExpiryNotification())
        return false;
    const int days = control->getDaysToPasswordExpiry();
    const int threshold = configValue(m_Session, Ids::PasswordExpiryWarningDays).toInt();
    // With a threshold of 7, a password with 10 days left gives no notice, while 7 days left does.
    // A negative count means that it has expired and passes whatever the threshold is. A missing
    // configuration value reads as 0, so the notice then starts on the last day.
    if (days >= 0 && days > threshold)
        return false;
    const qint64 dismissedMs = Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                                   .value(Zelcor::Setting::Keys::PasswordExpiryNoticeDismissedAt, 0)
                                   .toLongLong();
    const QDateTime dismissed = QDateTime::fromMSecsSinceEpoch(dismissedMs, Qt::LocalTime);
    // Calendar days count, not 24 hours: a notice dismissed at 23:50 is due again at 00:10. If it
    // was never dismissed, the stored default 0 lies in 1970 and the notice is due. The absolute
    // value covers a clock that has been set back.
    return qAbs(dismissed.date().daysTo(QDate::currentDate())) >= 1;
}

// Besides building the list this can remove the password and Lync rows from the model, so callers
// must not hold row numbers across the call.
QList<ErrorInfoModel::ErrorInfo> ErrorInfoModel::getCurrentErrors()
{
    QList<ErrorInfo> list;
    if (!m_Session)
        return list;

    // Offline mode chosen by the user counts as available, as does a disabled sub-session. Without
    // offline mode, a missing XMPP session is reported as unavailable.
    bool xmppAvailable = false;
    const Zelcor::Controllers::IPresenceController* presence = m_Session->presenceController();
    const SubSession* xmpp = m_Session->getXmppSession();
    if (presence && presence->getOfflineMode())
        xmppAvailable = true;
    else if (xmpp)
        xmppAvailable = !xmpp->isEnabled() || isSessionAvailable(xmpp);

    const SubSession* sip = m_Session->getSipSession();
    const bool sipAvailable = sip && (!sip->isEnabled() || isSessionAvailable(sip));

    const bool emergencyWarning = configValue(m_Session, Ids::EmergencyCallsWarning).toBool()
        && !configValue(m_Session, Ids::EmergencyCallsSupported).toBool();

    const SubSession* qvi = m_Session->getQviSession();
    const bool qviWanted = configValue(m_Session, Ids::CallFromPhoneEnabled).toBool()
        || configValue(m_Session, Ids::CallSettingsEnabled).toBool();
    // This service matters only if one of the two features that use it is switched on; otherwise
    // its state raises no row.
    const bool qviAvailable = !qvi || !qvi->isEnabled() || !qviWanted || (!m_Reconnecting && isSessionAvailable(qvi));

    if (!m_Reconnecting) {
        if (!qviAvailable)
            collect(QVI, list);
        // Separate mode can report both services side by side. In combined mode the two failing
        // together ask for the single id XMPPAndSIP, and one failing alone asks for its own id.
        if (!m_CombineSessionErrors) {
            if (!xmppAvailable)
                collect(XMPP, list);
            if (!sipAvailable)
                collect(SIP, list);
        } else if (!xmppAvailable && !sipAvailable) {
            collect(XMPPAndSIP, list);
        } else if (!xmppAvailable) {
            collect(XMPP, list);
        } else if (!sipAvailable) {
            collect(SIP, list);
        }
        if (emergencyWarning)
            collect(EmergencyCalls, list);
        LOG_OTHER << "";
        addMissingLDAPServicesIfNeeded(list);
    }
    // During a reconnection the notice is only refreshed if it is already shown, not newly added.
    // Removing the row lets updateSessionStatuses add it again with current texts, since addData
    // would skip an id that is present.
    if ((!m_Reconnecting || indexOf(QVICredentials) >= 0) && isPasswordExpiryNoticeDue()) {
        removeData(QVICredentials);
        collect(QVICredentials, list, true);
    }
    if (!m_Session->isOutlookAvailable())
        collect(Outlook, list);
    const Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts = m_Session->contactsManager();
    if (contacts && contacts->isReadOnlyMode())
        collect(ReadOnlyContacts, list);
    if (const Zelcor::Controllers::LyncController* lync = m_Session->getLyncController()) {
        if (lync->isConnected())
            removeData(LyncConnection);
        else
            collect(LyncConnection, list);
    }
    if (m_Session->isAutoReconfigureAvailable())
        collect(AutoReconfigureAvailable, list);
    const auto* application = Application::current();
    if (application && application->isApiEnabledWithoutServers())
        collect(ApiNotAvailable, list);
    return list;
}

void ErrorInfoModel::addMissingLDAPServicesIfNeeded(QList<ErrorInfo>& list)
{
    LOG_OTHER << "";
    bool appendCredentialsRow = false;
    // The flag passed in is read again afterwards and picks between two LDAP records that differ
    // in their title. m_Session must be set, which getCurrentErrors has checked by then.
    if (m_Session->isLdapAuthenticated(appendCredentialsRow))
        return;
    if (!appendCredentialsRow) {
        LOG_OTHER << "Creating.";
        collect(LDAP, list);
        return;
    }
    LOG_OTHER << "Appending.";
    list.append(ldapCredentialsRecord(tr("Corporate Directory (LDAP) Error",
        "ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.")));
}

ErrorInfoModel::ErrorInfo ErrorInfoModel::ldapCredentialsRecord(const QString& title)
{
    ErrorInfo info;
    info.id = LDAP;
    fillLdapTexts(info);
    info.title = title;
    return info;
}

void ErrorInfoModel::ldapQueryAuthenticationFailed(bool networkError)
{
    LOG_OTHER << "";
    ErrorInfo info;
    info.id = LDAP;
    info.ldapNetworkError = networkError;
    fillLdapTexts(info);
    // fillLdapTexts supplies a title for the network case alone, so the credentials case gets its
    // title here. If an LDAP row is already shown, addData drops this record and the earlier
    // reason stays visible.
    if (!networkError) {
        info.title = tr("Corporate Directory (LDAP) Error",
            "ERROR TITLE for Your LDAP credentials seem to be unavailable or invalid. %1.");
    }
    addData(info);
}

void ErrorInfoModel::ldapQueryAuthenticationFixed()
{
    LOG_OTHER << "";
    removeData(LDAP);
}

void ErrorInfoModel::updateSessionStatuses()
{
    // In any other state the rows stay untouched, since the sub-sessions' states say nothing
    // useful then.
    if (!m_Session || m_Session->getState() != OperatingState) {
        LOG_OTHER << "Not operating. Returning.";
        return;
    }
    // Must be taken before the loop starts, because the evaluation may itself remove rows.
    const QList<ErrorInfo> current = getCurrentErrors();
    if (current.isEmpty() && m_Rows.isEmpty())
        return;
    // Goes backwards so that a removal shifts only rows already visited. For example, with rows
    // SIP and QVICallLogs and only XMPP in the current list, QVICallLogs is kept, SIP is removed
    // and XMPP is then appended.
    for (int row = m_Rows.size() - 1; row >= 0; --row) {
        const Id id = m_Rows.at(row).id;
        if (isRaisedByEventOnly(id))
            continue;
        bool found = false;
        for (const ErrorInfo& info : current) {
            LOG_OTHER << "Looking for data: " << int(info.id) << " text: " << info.title;
            if (info.id == id) {
                LOG_OTHER << "Found.";
                found = true;
                break;
            }
        }
        if (!found) {
            LOG_OTHER << "Did not find. Removing at " << row;
            removeDataAt(row);
        }
    }
    for (const ErrorInfo& info : current) {
        LOG_OTHER << "Adding data: " << int(info.id) << " text: " << info.title;
        // Ids that are still shown are skipped by addData, so a lasting error keeps its row and
        // its open window.
        addData(info);
    }
}

} // namespace Models
