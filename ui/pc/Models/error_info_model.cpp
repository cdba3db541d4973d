/*
 * Keeps a list of error and notice rows in step with a session and its helper services. Their
 * signals arrive in slots that raise or remove the row of an id or, when a sub-session changes
 * state, evaluate the whole list again. New records get their texts before addData appends them,
 * and m_Rows holds at most one row per id. Rows leave through removeDataAt, which also closes the
 * message window belonging to the row. A click comes back through showExtendedInfo, which opens
 * such a window or emits a signal where another dialog takes over.
 */
#include "Models/error_info_model.h"

#include "Dialogs/message_window.h"
#include "Utils/app_logging.h"
#include "Utils/qobject_language_change.h"
#include "zelcor/actions/enabler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/qvi_call_history.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/utils/network_interface_monitor.h"
#include "zelcor/utils/settings_value_bool.h"
#include "zelcor/version_update_control/version_update_handler.h"

#include <QEvent>
#include <QMetaEnum>
#include <QTimer>
#include <QWidget>

namespace Models {

namespace {

// The action whose enabling says whether another communication session may start.
constexpr int StartNewCommsSessionAction = 4;

} // namespace

ErrorInfoModel::ErrorInfoModel(
    Zelcor::Sessions::SessionManagerBase* session, bool combineSessionErrors, QObject* parent)
    : QAbstractListModel(parent)
    , m_Session(session)
    , m_CombineSessionErrors(combineSessionErrors)
    , m_ShowImmediately(
          new Zelcor::Utils::SettingsValueBool(Zelcor::Setting::Keys::ShowErrorDetailsImmediately, false, this))
{
    LOG_OTHER << "";
    // Without a session nothing is connected here, and rows can come only from slots that are
    // called or connected from outside. The helper methods below rely on this check and use
    // m_Session without testing it again.
    if (m_Session) {
        connectSessionStateSignals();
        connectQviCallHistorySignals();
        connectContactSignals();
        connectCredentialControlSignals();
        connectLyncSignals();
        connectAutomaticUpdateSignals();
        connectAutoReconfigureSignals();
    }
    handleOutlookPluginErrors();
    // With a widget as parent the model does not subscribe itself. Either way the refresh of the
    // texts happens in event(), once a LanguageChange event reaches this object.
    if (!qobject_cast<QWidget*>(parent))
        Utils::QObjectLanguageChange::Subscribe(this);
}

ErrorInfoModel::~ErrorInfoModel()
{
    LOG_OTHER << "";
}

void ErrorInfoModel::connectSessionStateSignals()
{
    CHECKED_CONNECT(m_Session, &Zelcor::Sessions::SessionManagerBase::subSessionStateChanged, this,
        &ErrorInfoModel::updateSessionStatuses);
    CHECKED_CONNECT(m_Session, &Zelcor::Sessions::SessionManagerBase::reconnectionStateChanged, this,
        &ErrorInfoModel::reconnectionStateChanged);
}

void ErrorInfoModel::connectQviCallHistorySignals()
{
    Zelcor::Controllers::QviCallHistory* history = m_Session->qviCallHistoryController();
    // A session may have no call history controller; the call log row is then never raised or
    // removed by a signal from here.
    if (!history)
        return;
    CHECKED_CONNECT(
        history, &Zelcor::Controllers::QviCallHistory::qviCallLogsReceived, this, &ErrorInfoModel::qviCallLogsReceived);
    CHECKED_CONNECT(history, &Zelcor::Controllers::QviCallHistory::qviCallLogsRetrievalFailed, this,
        &ErrorInfoModel::qviCallLogsRetrievalFailed);
}

void ErrorInfoModel::connectContactSignals()
{
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts = m_Session->contactsManager();
    if (!contacts)
        return;
    CHECKED_CONNECT(
        contacts.data(), &Zelcor::Contacts::Contacts::readOnlyChanged, this, &ErrorInfoModel::contactsReadOnlyChanged);
}

// Wires both directions: the model's own signals carry the user's choice to the control, and the
// control's signals add, refresh or remove the password row.
void ErrorInfoModel::connectCredentialControlSignals()
{
    Zelcor::Qvi::QviCredentialsControl* control = m_Session->getQviCredentialsControl();
    if (!control)
        return;
    using Zelcor::Qvi::QviCredentialsControl;
    CHECKED_CONNECT(
        this, &ErrorInfoModel::credentialUpdateSelected, control, &QviCredentialsControl::credentialsUpdateNeeded);
    CHECKED_CONNECT(this, &ErrorInfoModel::pwdExpiryNotifyIgnored, control,
        &QviCredentialsControl::storeNotificationCancelledTimeStamp);
    CHECKED_CONNECT(
        control, &QviCredentialsControl::notifyCredentialsExpiry, this, &ErrorInfoModel::notifyCredentialsExpiry);
    CHECKED_CONNECT(control, &QviCredentialsControl::removeExpiryNotification, this,
        [this] { removeCredentialsExpiryNotification(true); });
    // A failed password change passes false, which leaves the notice in place; a successful one
    // removes it.
    CHECKED_CONNECT(control, &QviCredentialsControl::passwordChangeResult, this,
        [this](bool succeeded) { removeCredentialsExpiryNotification(succeeded); });
}

void ErrorInfoModel::connectLyncSignals()
{
    CHECKED_CONNECT(
        m_Session, &Zelcor::Sessions::SessionManagerBase::lyncConnected, this, &ErrorInfoModel::onLyncConnectComplete);
}

void ErrorInfoModel::connectAutomaticUpdateSignals()
{
    Zelcor::VersionUpdateControl::VersionUpdateHandler* updates = m_Session->getVersionUpdateHandler();
    if (!updates)
        return;
    using Zelcor::VersionUpdateControl::VersionUpdateHandler;
    CHECKED_CONNECT(
        updates, &VersionUpdateHandler::updateDownloadError, this, &ErrorInfoModel::automaticUpdateDownloadFailed);
    // The start of a download drives two slots that touch different rows: this one adds the
    // progress row, the next one drops the error left by an earlier attempt. Neither depends on
    // the other having run first.
    CHECKED_CONNECT(updates, &VersionUpdateHandler::updateDownloadStarted, this,
        &ErrorInfoModel::automaticUpdateDownloadInProgress);
    CHECKED_CONNECT(
        updates, &VersionUpdateHandler::updateDownloadStarted, this, &ErrorInfoModel::automaticUpdateDownloadTriggered);
    CHECKED_CONNECT(
        updates, &VersionUpdateHandler::downloadComplete, this, &ErrorInfoModel::automaticUpdateDownloadComplete);
}

void ErrorInfoModel::connectAutoReconfigureSignals()
{
    CHECKED_CONNECT(m_Session, &Zelcor::Sessions::SessionManagerBase::autoReconfigureAvailable, this,
        &ErrorInfoModel::onAutoReconfigureAvailable);
    CHECKED_CONNECT(this, &ErrorInfoModel::showConfigureUpdateDialog, m_Session,
        &Zelcor::Sessions::SessionManagerBase::onShowConfigureUpdateDialog);
}

int ErrorInfoModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, meaning one of the rows, has no children.
    return parent.isValid() ? 0 : m_Rows.size();
}

QVariant ErrorInfoModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Rows.size())
        return QVariant();
    const ErrorInfo& info = m_Rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return info.title;
    case Qt::StatusTipRole:
        return info.description;
    case AllowIgnoreRole:
        return info.allowIgnore;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ErrorInfoModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(AllowIgnoreRole, "allowIgnore");
    return names;
}

bool ErrorInfoModel::event(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange)
        return QAbstractListModel::event(event);
    // The texts are stored in the rows, so they have to be fetched again in the new language.
    // Filling a copy of the record keeps its id, its ignore flag, its window and the LDAP network
    // flag. Where fillErrorInfo finds no matching condition the old texts stay. The empty role
    // list tells views that all roles may have changed.
    for (int row = 0; row < m_Rows.size(); ++row) {
        ErrorInfo info = m_Rows.at(row);
        fillErrorInfo(info);
        m_Rows[row] = info;
        emit dataChanged(index(row), index(row), {});
    }
    return true;
}

QString ErrorInfoModel::idName(int id)
{
    const QMetaEnum meta = QMetaEnum::fromType<Id>();
    const char* key = meta.valueToKey(id);
    // For id 0 this gives "Models::ErrorInfoModel::Id(SIP)"; a number outside the enum, such as
    // 99, appears as the number itself in the brackets.
    return QStringLiteral("%1::%2(%3)")
        .arg(QLatin1String(staticMetaObject.className()), QLatin1String(meta.enumName()),
            key ? QLatin1String(key) : QString::number(id));
}

ErrorInfoModel::ErrorInfo ErrorInfoModel::makeRecord(Id id, bool allowIgnore)
{
    ErrorInfo info;
    info.id = id;
    info.allowIgnore = allowIgnore;
    fillErrorInfo(info);
    return info;
}

// An empty title is the sign that fillErrorInfo had nothing to say for this id, for example
// because a feature is switched off. Adding such a record would show a blank banner.
void ErrorInfoModel::raise(Id id, bool allowIgnore)
{
    const ErrorInfo info = makeRecord(id, allowIgnore);
    if (!info.title.isEmpty())
        addData(info);
}

void ErrorInfoModel::collect(Id id, QList<ErrorInfo>& list, bool allowIgnore)
{
    const ErrorInfo info = makeRecord(id, allowIgnore);
    if (!info.title.isEmpty())
        list.append(info);
}

int ErrorInfoModel::indexOf(Id id) const
{
    for (int row = 0; row < m_Rows.size(); ++row) {
        if (m_Rows.at(row).id == id)
            return row;
    }
    return -1;
}

void ErrorInfoModel::addData(const ErrorInfo& info)
{
    // The row already shown wins and keeps its texts and its open window. A caller that wants new
    // texts for the same id must remove the row first, as notifyCredentialsExpiry does.
    if (indexOf(info.id) >= 0)
        return;
    LOG_INFO << "Error info raised: " << idName(info.id) << " text: " << info.title;
    const int row = m_Rows.size();
    beginInsertRows(QModelIndex(), row, row);
    m_Rows.append(info);
    endInsertRows();
    // Runs after endInsertRows, so views already know the row when its window or signal is
    // triggered.
    if (m_ShowImmediately->value())
        showExtendedInfo(row);
}

void ErrorInfoModel::removeData(Id id)
{
    LOG_OTHER << "Removing data: " << int(id);
    const int row = indexOf(id);
    if (row < 0)
        return;
    LOG_OTHER << "Found data at " << row;
    removeDataAt(row);
}

void ErrorInfoModel::removeDataAt(int index)
{
    ASSERT_RETURN(index >= 0 && index < m_Rows.size());
    beginRemoveRows(QModelIndex(), index, index);
    // The copy outlives the row: the log line and the closing of the window still need the record
    // after takeAt has removed it from the list. A null messageWindow means that the details were
    // never opened or that the window has since been destroyed.
    const ErrorInfo info = m_Rows.takeAt(index);
    LOG_INFO << "Removing error info: " << idName(info.id) << ", text: " << info.title;
    if (info.messageWindow)
        info.messageWindow->close();
    endRemoveRows();
}

void ErrorInfoModel::removeCredentialsExpiryNotification(bool remove)
{
    if (remove)
        removeData(QVICredentials);
}

// Takes one of three ways by id: the password row asks the credentials control, the configuration
// row emits a signal, and the others open a message window. An index out of range is ignored, so
// callers may pass the -1 that indexOf returns for a missing row.
void ErrorInfoModel::showExtendedInfo(int idx)
{
    if (idx < 0 || idx >= m_Rows.size())
        return;
    ErrorInfo& info = m_Rows[idx];
    LOG_INFO << "extended info clicked for: " << int(info.id);
    if (info.id == QVICredentials) {
        if (const Zelcor::Qvi::QviCredentialsControl* control
            = m_Session ? m_Session->getQviCredentialsControl() : nullptr) {
            const int days = control->getDaysToPasswordExpiry();
            LOG_INFO << "daysToExpiry: " << days;
            emit credentialUpdateSelected(days, true);
        }
        return;
    }
    if (info.id == AutoReconfigureAvailable) {
        emit showConfigureUpdateDialog();
        return;
    }
    // The QPointer turns null when the window is destroyed, so a later click builds a new one.
    // While the window still exists it is brought to the front again instead of being duplicated.
    if (!info.messageWindow) {
        // With openOptionsOnAccept at 0 the window merely informs and has just OK. With 1, set for
        // missing LDAP credentials, Cancel is added and accepting the message leads to the
        // settings page.
        const QDialogButtonBox::StandardButtons buttons = info.openOptionsOnAccept != 0
            ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
            : QDialogButtonBox::StandardButtons(QDialogButtonBox::Ok);
        info.messageWindow = new Dialogs::MessageWindow(
            nullptr, info.title, info.description, false, buttons, false, false, false, true);
        if (info.openOptionsOnAccept == 1) {
            CHECKED_CONNECT(info.messageWindow.data(), &Dialogs::MessageWindow::messageAccepted, this,
                &ErrorInfoModel::openPreferencesLDAP);
        }
    }
    // Showing waits until control returns to the event loop. The row may be gone by then, so the
    // lambda holds its own pointer instead of the reference into m_Rows. Passing the window as
    // context means that the call is dropped if the window is destroyed first.
    QPointer<Dialogs::MessageWindow> window = info.messageWindow;
    QTimer::singleShot(0, window.data(), [window] {
        window->show();
        window->raise();
        window->activateWindow();
    });
}

void ErrorInfoModel::infoIgnored(int idx)
{
    // Only the password notice can be dismissed by the user; for other rows the request has no
    // effect.
    if (idx < 0 || idx >= m_Rows.size() || m_Rows.at(idx).id != QVICredentials)
        return;
    // The row goes first, so whoever handles the signal finds the model without the notice.
    removeDataAt(idx);
    emit pwdExpiryNotifyIgnored();
}

void ErrorInfoModel::openPreferencesLDAP()
{
    emit settingsActivated(Utils::Settings::SettingsPageType::Advanced,
        Utils::Settings::SettingsSectionType::Credentials, Utils::Settings::SettingsItemTextId::LDAPCredentials);
}

void ErrorInfoModel::allowedToStartNewCommsSessionChanged()
{
    // Works only when invoked by a signal of an Enabler, because the state is read from sender().
    // A direct call finds no sender and changes nothing.
    const auto* enabler = qobject_cast<const Zelcor::Actions::Enabler*>(sender());
    if (!enabler)
        return;
    if (enabler->isEnabled(StartNewCommsSessionAction))
        removeData(CommsSessionLimit);
    else
        raise(CommsSessionLimit);
}

void ErrorInfoModel::onLyncConnectComplete(bool connected)
{
    if (connected)
        removeData(LyncConnection);
    else
        raise(LyncConnection);
}

void ErrorInfoModel::outlookFeatureChanged()
{
    // Without a session the condition fails and a row that is shown gets removed.
    if (m_Session && !m_Session->isOutlookAvailable())
        raise(Outlook);
    else
        removeData(Outlook);
}

void ErrorInfoModel::reconnectionStateChanged(Zelcor::Sessions::SessionManagerBase*, bool reconnecting)
{
    // The flag is set before the rows are cleared and holds back the connection rows in
    // getCurrentErrors while it is true. The clearing happens at both the start and the end of a
    // reconnection; errors that persist return with the next status evaluation.
    m_Reconnecting = reconnecting;
    clearAllNetworkRelatedData();
}

void ErrorInfoModel::clearAllNetworkRelatedData()
{
    static const QList<Id> networkIds = { QVI, XMPP, SIP, LDAP };
    for (Id id : networkIds) {
        LOG_OTHER << "Clearing: " << int(id);
        removeData(id);
    }
}

void ErrorInfoModel::contactsReadOnlyChanged(bool readOnly)
{
    if (readOnly)
        raise(ReadOnlyContacts);
    else
        removeData(ReadOnlyContacts);
}

void ErrorInfoModel::qviCallLogsReceived()
{
    removeData(QVICallLogs);
}

void ErrorInfoModel::qviCallLogsRetrievalFailed(Zelcor::Qvi::QviComponent::Error, const Zelcor::Qvi::QviErrorInfo&)
{
    // While the computer has no network, a failed retrieval leaves the rows as they are.
    if (Zelcor::Utils::NetworkInterfaceMonitor::instance()->isNetworkAvailable())
        raise(QVICallLogs);
}

void ErrorInfoModel::notifyCredentialsExpiry()
{
    // Removing the old row first lets the texts change, since addData skips an id already present.
    // A row that said the password expires soon can so come back saying that it has expired, or
    // stay away if the notice is no longer due.
    removeData(QVICredentials);
    if (isPasswordExpiryNoticeDue())
        raise(QVICredentials, true);
}

void ErrorInfoModel::automaticUpdateDownloadFailed(bool isMandatory)
{
    // The failure of a mandatory update adds no row here.
    if (!isMandatory)
        raise(AutomaticUpdateDownloadError);
}

void ErrorInfoModel::automaticUpdateDownloadTriggered()
{
    removeData(AutomaticUpdateDownloadError);
}

void ErrorInfoModel::automaticUpdateDownloadComplete()
{
    removeData(AutomaticUpdateDownloadInProgress);
}

void ErrorInfoModel::automaticUpdateDownloadInProgress()
{
    raise(AutomaticUpdateDownloadInProgress);
    // The details open at once, whatever the setting for immediate display says. The index is
    // looked up again because raise does not tell where the row is, or whether it was there
    // before.
    showExtendedInfo(indexOf(AutomaticUpdateDownloadInProgress));
}

void ErrorInfoModel::onAutoReconfigureAvailable()
{
    raise(AutoReconfigureAvailable);
    // For this id no message window is built: showExtendedInfo emits showConfigureUpdateDialog,
    // which the session receives.
    showExtendedInfo(indexOf(AutoReconfigureAvailable));
}

void ErrorInfoModel::handleOutlookPluginErrors()
{
    // This build has no mail-program plug-in helper whose set-up could fail.
}

} // namespace Models
