/*
 * Assembles a session and runs its life from start to shutdown. Given a server, it makes the
 * configuration, the sub-sessions on offer and then the controllers that work on them; the order
 * matters because later objects are handed earlier ones. Starting, stopping and reconnecting walk
 * one shared list of sub-sessions, whose state changes are passed on as a signal of the session.
 * Objects made here are children of the session, while the server, credentials and update handler
 * come from outside and may be missing, so the methods test for them.
 */
#include "zelcor/sessions/session_manager_base.h"

#include "utils/enum_names.h"
#include "zelcor/communications/tel_and_callto_uri_scheme_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/controllers/lync_controller.h"
#include "zelcor/controllers/outlook_calendar.h"
#include "zelcor/controllers/outlook_contact_integration.h"
#include "zelcor/controllers/search/signal_mediator.h"
#include "zelcor/my_room/controller.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/services/shortcut_dial_controller.h"
#include "zelcor/sessions/ostrel_login.h"
#include "zelcor/sessions/session_model.h"
#include "zelcor/sessions/sip/utils/blf_holder.h"
#include "zelcor/sessions/sip/utils/mwi_holder.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/version_update_control/version_update_handler.h"
#include "zelcor_logging.h"

#include <QUrl>

namespace Zelcor {
namespace Sessions {

namespace {
// Sub-session numbers, as the debug views show them.
const int SipId = 1;
const int XmppId = 2;
const int QviId = 3;
} // namespace

// The other constructors delegate here, so the model, the contacts and the user settings exist in
// every session, even one without a server.
SessionManagerBase::SessionManagerBase(QObject* parent)
    : QObject(parent)
    , m_SessionModel(new SessionModel(this))
    , m_Contacts(new Contacts::Contacts(this))
    , m_Settings(new Setting::Settings(Setting::SettingKey::User, this))
{ }

// Makes a session from configuration values alone: no server, no sub-sessions and no calls, so
// starting it only changes the state.
SessionManagerBase::SessionManagerBase(const QMap<int, QVariant>& configuration, QObject* parent)
    : SessionManagerBase(parent)
{
    m_Config = new Configuration::Config(configuration, this);
}

SessionManagerBase::SessionManagerBase(Simulation::Server* server, const QString& account,
    Utils::Credentials::CredentialsManager* credentials, VersionUpdateControl::VersionUpdateHandler* updates,
    QObject* parent)
    : SessionManagerBase(parent)
{
    m_Server = server;
    m_Account = account;
    m_Credentials = credentials;
    m_Updates = updates;
    // Without a server the session keeps just the account and the handlers passed in; no
    // configuration, sub-session or controller is made.
    if (!server)
        return;
    using Simulation::Feature;
    using Simulation::SubSessionKind;
    m_DisplayName = server->accounts().account(account).displayName;
    m_Config = new Configuration::Config(server->configuration().values(), this);

    const QString domain = server->domain();
    if (server->offersSubSession(SubSessionKind::Sip))
        m_Sip = new SubSession(SubSession::SIP, SipId, true, QStringLiteral("sip.") + domain, this);
    if (server->offersSubSession(SubSessionKind::Xmpp)) {
        const Simulation::XmppServerSetup& outside = server->xmppServerSetup();
        // The host is the outside server's when the setup names one, otherwise "xmpp." put before
        // the domain, so "example.org" gives "xmpp.example.org".
        m_Xmpp = new XmppSession(
            XmppId, true, outside.isSet() ? outside.host : QStringLiteral("xmpp.") + domain, server, account, this);
        // An outside chat server checks the password typed at sign-in, held by the credentials.
        m_Xmpp->setPasswordSource([this] {
            // The password is read each time the source is called, not copied now, so one entered
            // after this constructor has run is still found. Without credentials the result is an
            // empty string.
            return m_Credentials
                ? m_Credentials->getUserCredentials().getCredentials(Utils::Credentials::Xmpp).getPassword()
                : QString();
        });
    }
    if (server->offersSubSession(SubSessionKind::Qvi))
        m_Qvi = new QviSession(QviId, true, QUrl(server->signInSetup().address).host(), server, this);
    // Kinds the server does not offer are null here and are skipped. The casts give the braced
    // list a single element type. The order of this list is also the order in which sub-sessions
    // are later started, stopped and reconnected.
    for (SubSession* subSession : { m_Sip, static_cast<SubSession*>(m_Xmpp), static_cast<SubSession*>(m_Qvi) }) {
        if (subSession) {
            m_SubSessions.append(subSession);
            m_SessionModel->addSubSession(subSession);
            connect(subSession, &SubSession::stateChanged, this,
                [this](const SubSession* changed, SubSession::State state) {
                    emit subSessionStateChanged(this, changed, state);
                });
        }
    }

    // From here on the sub-sessions must exist: the calls objects look at m_Qvi, and the chat
    // objects need m_Xmpp. The calls objects in turn come before the tel handler, which takes the
    // communication sessions' controller, and before the chat objects, which hand that controller
    // their own.
    createContactsObjects();
    createCallsObjects();
    if (m_Sip) {
        m_TelAndCallto = new Communications::TelAndCalltoUriSchemeHandler(m_CommsSessionController, this);
        m_Mwi = new Sip::Utils::MwiHolder(server, account, m_Sip, this);
        if (server->offers(Feature::BusyLamps))
            m_Blf = new Sip::Utils::BlfHolder(!server->callServices().busyLampIds(account).isEmpty(), m_Sip, this);
    }
    if (m_Qvi) {
        m_QviCredentials = new Qvi::QviCredentialsControl(this);
        m_OstrelLogin = new OstrelLogin(this);
    }
    // Both the server's offer and a room of the account's own are needed. The room is given
    // m_Xmpp, which is null where the server offers no chat.
    if (server->offers(Feature::MyRoom) && server->callServices().hasMyRoom(account))
        m_MyRoom = new MyRoom::Controller(server->callServices().myRoom(account).roomId, m_Xmpp, this);
    if (server->offers(Feature::Lync))
        m_Lync = new Controllers::LyncController(this);
    if (server->offers(Feature::Outlook)) {
        m_OutlookCalendar = new Controllers::OutlookCalendar(this);
        m_OutlookContacts = new Controllers::OutlookContactIntegration(this);
    }
    createServicesObjects(server, account);
    createSearchObjects();
    createChatObjects();
}

// A meeting guest's session: a single SIP sub-session of the LMSip kind and the calls objects,
// with no chat, search or services objects. The guest account also serves as the display name.
SessionManagerBase::SessionManagerBase(
    Simulation::Server* server, const QString& guestAccount, Kind kind, QObject* parent)
    : SessionManagerBase(parent)
{
    Q_UNUSED(kind)
    m_Server = server;
    m_Account = guestAccount;
    m_DisplayName = guestAccount;
    if (!server)
        return;
    m_Config = new Configuration::Config(server->configuration().values(), this);
    m_Sip = new SubSession(SubSession::LMSip, SipId, true, QStringLiteral("sip.") + server->domain(), this);
    m_SubSessions.append(m_Sip);
    m_SessionModel->addSubSession(m_Sip);
    connect(m_Sip, &SubSession::stateChanged, this, [this](const SubSession* changed, SubSession::State state) {
        emit subSessionStateChanged(this, changed, state);
    });
    // The configuration and the sub-session are already in place, as the calls objects read the
    // first and the guest's calls come with the second.
    createCallsObjects();
}

SessionManagerBase::~SessionManagerBase() = default;

QString SessionManagerBase::enumToString(State state)
{
    return Utils::enumName<State>(state);
}

QString SessionManagerBase::enumToString(Error error)
{
    return Utils::enumName<Error>(error);
}

Simulation::Server* SessionManagerBase::server() const
{
    return m_Server;
}

Utils::SharedPointer<Contacts::Contacts> SessionManagerBase::contactsManager() const
{
    return Utils::SharedPointer<Contacts::Contacts>(m_Contacts);
}

VersionUpdateControl::VersionUpdateHandler* SessionManagerBase::getVersionUpdateHandler() const
{
    return m_Updates.data();
}

Utils::Credentials::CredentialsManager* SessionManagerBase::getCredentialsManager() const
{
    return m_Credentials.data();
}

void SessionManagerBase::setShortcutDialController(Services::ShortcutDialController* controller)
{
    m_ShortcutDial = controller;
}

Services::ShortcutDialController* SessionManagerBase::getShortcutDialController() const
{
    return m_ShortcutDial.data();
}

// The new state is stored before the signal, so a listener that reads it back gets the new value.
// Setting the same state again emits nothing.
void SessionManagerBase::setState(State state)
{
    if (state == m_State)
        return;
    m_State = state;
    emit stateChanged(state);
}

// The session reports Connected before any sub-session starts, so listeners hear of the session
// first and of its parts after. The login token is requested last, and only where there is a QVI
// sub-session.
void SessionManagerBase::start()
{
    setState(Connected);
    for (SubSession* subSession : qAsConst(m_SubSessions))
        subSession->start();
    if (m_OstrelLogin)
        m_OstrelLogin->requestToken();
}

// The session's own state goes to Disconnecting before the sub-sessions are told to stop; this
// method moves it no further.
void SessionManagerBase::stop()
{
    setState(Disconnecting);
    for (SubSession* subSession : qAsConst(m_SubSessions))
        subSession->stop();
}

void SessionManagerBase::setReconnecting(bool reconnecting)
{
    // Repeated calls and calls outside the Connected state change nothing, so each accepted start
    // or end of a reconnection is announced once.
    if (reconnecting == m_Reconnecting || m_State != Connected)
        return;
    m_Reconnecting = reconnecting;
    // Listeners hear of a reconnection before its sub-session changes, and of its end after them.
    if (reconnecting)
        emit reconnectionStateChanged(this, true);
    // Disabled sub-sessions keep their state, so the end of a reconnection does not mark them as
    // connected.
    for (SubSession* subSession : qAsConst(m_SubSessions)) {
        if (subSession->isEnabled())
            subSession->setState(reconnecting ? SubSession::Reconnecting : SubSession::Connected);
    }
    if (!reconnecting)
        emit reconnectionStateChanged(this, false);
    // Comes last: by now the sub-sessions are back to Connected and reconnectionStateChanged has
    // gone out with false.
    if (!reconnecting)
        emit reconnectingFinished();
}

bool SessionManagerBase::isLdapAuthenticated(bool& appendCredentialsRow) const
{
    appendCredentialsRow = false;
    return true;
}

void SessionManagerBase::onShowConfigureUpdateDialog()
{
    recordRequest(QStringLiteral("configuration update shown"));
}

// Null without a server, even when the session was built from configuration values, so callers
// must check the result.
Configuration::Config* SessionManagerBase::getConfigManager() const
{
    return m_Server ? m_Config : nullptr;
}

void SessionManagerBase::fetchConfigTriggeredByMenu()
{
    if (!m_Server || !m_Config) {
        ZELCOR_LOG_INFO << "No server; no configuration to fetch";
        return;
    }
    recordRequest(QStringLiteral("configuration fetched"));
    const QMap<int, QVariant> values = m_Server->configuration().values();
    // Values are written into the existing object, so those who hold its pointer see the update. A
    // key the server no longer has keeps its earlier value, since nothing is removed.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        m_Config->setValue(it.key(), it.value());
    // Sent once after the whole loop, so a listener does not read a half-updated configuration.
    emit configUpdated();
    if (m_Updates)
        m_Updates->checkForUpdate(true, false, 0);
}

void SessionManagerBase::fetchPersonalAssistantQVIStatus()
{
    if (!m_Server || !m_Server->offers(Simulation::Feature::PersonalAssistant)) {
        ZELCOR_LOG_INFO << "No personal assistant offered";
        return;
    }
    // The executive handler keeps the status (the server's pushes reach it too); without one the
    // account has no assistant.
    if (m_ExecutiveHandler)
        m_ExecutiveHandler->fetchPersonalAssistantStatus();
    else
        ZELCOR_LOG_INFO << "The account has no personal assistant";
}

// False as well when the account has no executive handler, so the answer does not tell "inactive"
// from "no assistant".
bool SessionManagerBase::personalAssistantActive() const
{
    return m_ExecutiveHandler && m_ExecutiveHandler->getPersonalAssistantQVIStatus();
}

void SessionManagerBase::clearManualMyRoomConfigIfVindel()
{
    if (m_Config && m_Config->value(Configuration::Ids::RoomsUseVindel).toBool())
        ZELCOR_LOG_INFO << "Rooms are on the external meeting service; no room set up by hand is used";
}

void SessionManagerBase::handleAboutToShutdown()
{
    ZELCOR_LOG_INFO << "The system shuts down; disconnecting";
    // Set before the signal and the stop, so code that either of them runs can already see that
    // this is a shutdown.
    m_ShuttingDown = true;
    emit aboutToShutdown();
    stop();
}

// Without a server the code is an empty string, which callers must be ready for.
QString SessionManagerBase::getCallPickupCode() const
{
    return m_Server ? m_Server->behaviour().callPickupCode() : QString();
}

void SessionManagerBase::preferencesChanged()
{ }

void SessionManagerBase::outlookFirstRunDialogAccepted(bool accepted, bool)
{
    // The answer is stored before the signal below, so a listener that reads the setting in
    // response finds the new value.
    Setting::Settings(Setting::SettingKey::User).setValue(Setting::Keys::OutlookContactSearchAllowed, accepted);
    // The answer switches the mail program's contact search.
    if (m_SearchSignals)
        emit m_SearchSignals->outlookFeatureChanged();
}

// Does nothing in a session that has no calls objects, such as one built without a server.
void SessionManagerBase::createMyRoomSession(const QString& chat)
{
    if (m_CommsSessionController)
        m_CommsSessionController->createMyRoomSession(QString(), chat, QString());
}

} // namespace Sessions
} // namespace Zelcor
