/*
 * Fills a menu with one entry for each action that createCommunicationActions offers for the
 * session. Signals of the controller and of the sessions do not rebuild the entries directly but
 * start a zero-interval timer, whose timeout runs refresh. The menu, actions, controller and
 * session are held by guarded pointers, because any of them may be gone by the time the timer
 * fires.
 */
#include "Utils/Menu/transfer_conference_handler.h"

#include "Utils/Menu/menu_item.h"
#include "Utils/Menu/menu_item_adapter.h"
#include "Utils/Menu/menu_model.h"
#include "Utils/app_logging.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

#include <QAction>

namespace Utils {

using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;

TransferConferenceHandler::TransferConferenceHandler(Menu::MenuModel* menu, bool isTransfer,
    Actions::CommunicationsWindowMenuActions* actions, CommsSessionController* controller,
    CommunicationSession* session)
    : QObject(menu)
    , m_Menu(menu)
    , m_IsTransfer(isTransfer)
    , m_Actions(actions)
    , m_Controller(controller)
    , m_Session(session)
{
    LOG_INFO << static_cast<const void*>(this) << " session: " << session;
    // Starting a running timer only restarts it, so five signals in one turn of the event loop
    // lead to one refresh.
    m_RefreshTimer.setSingleShot(true);
    m_RefreshTimer.setInterval(0);
    CHECKED_CONNECT(&m_RefreshTimer, &QTimer::timeout, this, &TransferConferenceHandler::refresh);
    // With a part missing, nothing is connected to the controller and the menu gets no entries.
    if (!m_Menu || !m_Actions || !m_Controller || !m_Session) {
        LOG_ERROR << "m_Menu && m_Actions && m_Controller && m_Session failed. Returning from failed assertion";
        return;
    }
    CHECKED_CONNECT(
        controller, &CommsSessionController::sessionCreated, this, &TransferConferenceHandler::scheduleRefresh);
    CHECKED_CONNECT(
        controller, &CommsSessionController::sessionReady, this, &TransferConferenceHandler::scheduleRefresh);
    CHECKED_CONNECT(
        controller, &CommsSessionController::sessionDestroyed, this, &TransferConferenceHandler::scheduleRefresh);
    CHECKED_CONNECT(controller, &CommsSessionController::addingSessionsToConferenceChanged, this,
        &TransferConferenceHandler::scheduleRefresh);
    // Run directly, so the entries are there as soon as the handler exists, not one turn later.
    refresh();
}

QList<Menu::MenuItem*> TransferConferenceHandler::entries() const
{
    QList<Menu::MenuItem*> result;
    for (const QPointer<Menu::MenuItem>& entry : m_Entries) {
        // An entry deleted elsewhere has become null in the list and is left out.
        if (entry)
            result.append(entry.data());
    }
    return result;
}

void TransferConferenceHandler::scheduleRefresh()
{
    m_RefreshTimer.start();
}

// Whether a session is a target depends on both calls' states, so every session is followed.
void TransferConferenceHandler::followSessions()
{
    // Runs at every refresh: the unique connections keep known sessions from being connected
    // twice, while a session created since the last refresh is picked up.
    for (CommunicationSession* session : m_Controller->commsList()) {
        UNIQUE_CONNECT(
            session, &CommunicationSession::sessionStateChanged, this, &TransferConferenceHandler::scheduleRefresh);
        UNIQUE_CONNECT(
            session, &CommunicationSession::callStateChanged, this, &TransferConferenceHandler::scheduleRefresh);
    }
}

void TransferConferenceHandler::refresh()
{
    if (!m_Menu)
        return;
    for (const QPointer<Menu::MenuItem>& entry : qAsConst(m_Entries)) {
        if (entry)
            m_Menu->removeMenuItem(entry.data());
    }
    m_Entries.clear();
    if (!m_Actions || !m_Controller || !m_Session)
        return;
    // Done before the targets are read, and for all sessions: one that is no target now may become
    // one through its next state change.
    followSessions();

    using Type = Actions::CommunicationsWindowMenuActions;
    // With the first separator at row 2 and three targets, the entries go to rows 2, 3 and 4 in
    // their given order and the separator moves to row 5. Without a separator the row stays -1 and
    // each entry is appended.
    int row = insertionRow();
    const QList<QAction*> targets = m_Actions->createCommunicationActions(
        m_Session, m_IsTransfer ? Type::ActionTransferCall : Type::ActionAddParticipants, this);
    for (QAction* target : targets) {
        Menu::MenuItem* entry = m_Menu->createMenuItem(target->text());
        // The entry owns the action it stands for.
        target->setParent(entry);
        new Menu::MenuItemAdapter(entry, target);
        m_Menu->addMenuItem(entry, row < 0 ? -1 : row++);
        m_Entries.append(entry);
    }
}

// Gives the row of the first separator, or -1 when there is none, which addMenuItem takes as an
// append.
int TransferConferenceHandler::insertionRow() const
{
    for (int row = 0; row < m_Menu->rowCount(); ++row) {
        if (m_Menu->getItemAt(row)->isSeparator())
            return row;
    }
    return -1;
}

} // namespace Utils
