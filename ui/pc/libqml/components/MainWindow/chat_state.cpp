/*
 * Keeps two flags, connected and offline mode, read from the session at construction and again in
 * update(); the other answers are worked out from the session at each call. They therefore need no
 * refreshing, but they also have no signal of their own. Without a session the flags stay false
 * and the answers are false.
 */
#include "libqml/components/MainWindow/chat_state.h"

#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/ipresence_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

namespace QML {

namespace {

bool chatConnected(const Zelcor::Sessions::SessionManagerBase* session)
{
    const Zelcor::Sessions::SubSession* chat = session ? session->getXmppSession() : nullptr;
    return chat && chat->getState() == Zelcor::Sessions::SubSession::Connected;
}

bool offlineMode(const Zelcor::Sessions::SessionManagerBase* session)
{
    const Zelcor::Controllers::IPresenceController* presence = session ? session->presenceController() : nullptr;
    return presence && presence->getOfflineMode();
}

} // namespace

ChatState::ChatState(
    Zelcor::Sessions::SessionManagerBase* session, const Zelcor::Configuration::Config* config, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_Config(config)
{
    if (!session)
        return;
    if (m_Config && m_Config->value(Zelcor::Configuration::Ids::XmppEnabled).toBool())
        m_Connected = chatConnected(session);
    m_OfflineMode = offlineMode(session);
}

bool ChatState::isEnabled() const
{
    const Zelcor::Sessions::SubSession* chat = m_Session ? m_Session->getXmppSession() : nullptr;
    return chat && chat->isEnabled() && m_Config && m_Config->value(Zelcor::Configuration::Ids::XmppEnabled).toBool();
}

bool ChatState::hasError() const
{
    if (!isEnabled())
        return false;
    // No null checks are needed here: isEnabled() has just established that the session and its
    // chat sub-session exist.
    const Zelcor::Sessions::SubSession* chat = m_Session->getXmppSession();
    const Zelcor::Sessions::SubSession::State state = chat->getState();
    // State None counts as an error only once the sub-session was started; before that it simply
    // has not begun to connect.
    return state == Zelcor::Sessions::SubSession::Reconnecting
        || (chat->isStarted() && state == Zelcor::Sessions::SubSession::None);
}

bool ChatState::isRosterReceived() const
{
    if (!m_Session)
        return false;
    // Offline mode is the stored flag, so this answer follows it only as of the last update().
    if (!isEnabled() || m_OfflineMode)
        return true;
    return chatConnected(m_Session) && m_Session->isXmppRosterReceived();
}

bool ChatState::hasGroups() const
{
    const auto contacts
        = m_Session ? m_Session->contactsManager() : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    return contacts && !contacts->groupList(false).isEmpty();
}

void ChatState::update()
{
    const bool connected = chatConnected(m_Session);
    // Offline mode is compared only after the connection has changed: an unchanged connection
    // emits nothing.
    if (!m_Session || connected == m_Connected)
        return;
    // Both flags are stored before the first signal, so a slot of either signal reads the new
    // pair.
    m_Connected = connected;
    const bool offline = offlineMode(m_Session);
    if (offline != m_OfflineMode) {
        m_OfflineMode = offline;
        emit offlineModeChanged();
    }
    emit connectStateChanged();
}

} // namespace QML
