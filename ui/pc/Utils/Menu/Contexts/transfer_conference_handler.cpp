/*
 * Keeps one menu entry per other session and hands the chosen session, paired with the own one, to
 * the controller. The constructor adds the sessions that already exist and then follows the
 * controller's signals; onSessionCreated connects a session and makes its entry, onSessionRemoved
 * takes the entry out. State changes of either side lead to checkMenuItemVisibility, which decides
 * whether an entry shows. m_MenuItems links sessions to entries and is what the slots consult to
 * see whether a session is listed.
 */
#include "Utils/Menu/Contexts/transfer_conference_handler.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Model/aggregation_enabler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/actions_helper.h"
#include "Utils/app_logging.h"
#include "Utils/property_notifier_11.h"
#include "zelcor/actions/action.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"

namespace Utils {

using Zelcor::Actions::Action;
using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;

TransferConferenceHandler::TransferConferenceHandler(Menu::MenuModel* menu, bool isTransfer, const QString& ownIdentity,
    CommunicationsWindowManager* commsWindowManager, CommsSessionController* commsSessionController,
    CommunicationSession* session, QObject* parent)
    : QObject(parent)
    , m_Menu(menu)
    , m_Session(session)
    , m_CommsSessionController(commsSessionController)
    , m_CommsWindowManager(commsWindowManager)
    , m_IsTransfer(isTransfer)
    , m_OwnIdentity(ownIdentity)
{
    LOG_INFO << static_cast<const void*>(this) << " session: " << static_cast<const void*>(session);
    // Without any one of these four the handler stays unconnected and adds no entries.
    ASSERT_RETURN(m_Menu);
    ASSERT_RETURN(m_Session);
    ASSERT_RETURN(m_CommsSessionController);
    ASSERT_RETURN(m_CommsWindowManager);
    connectToSession(session);
    for (CommunicationSession* other : commsSessionController->commsList()) {
        // The own session is connected above but gets no entry, as it cannot be its own target;
        // onSessionCreated asserts the same.
        if (other != session)
            onSessionCreated(other);
    }
    CHECKED_CONNECT(commsSessionController, &CommsSessionController::sessionCreated, this,
        &TransferConferenceHandler::onSessionCreated);
    CHECKED_CONNECT(commsSessionController, &CommsSessionController::sessionDestroyed, this,
        &TransferConferenceHandler::onSessionRemoved);
    CHECKED_CONNECT(commsSessionController, &CommsSessionController::sessionReady, this,
        &TransferConferenceHandler::onSessionModified);
    CHECKED_CONNECT(commsSessionController, &CommsSessionController::addingSessionsToConferenceChanged, this, [this]() {
        if (m_CommsSessionController)
            onSessionAddingToConference(m_CommsSessionController->isAddingSessionsToConference());
    });
    // An entry made before its session's UI data takes the title once the UI data is made.
    CHECKED_CONNECT(m_CommsWindowManager.data(), &CommunicationsWindowManager::commsUiDataCreated, this,
        [this](CommunicationSessionUiData* uiData) {
            // Null UI data gives a null session, for which entryFor finds nothing, since
            // createMenuItem refuses null sessions.
            CommunicationSession* other = uiData ? uiData->getSession() : nullptr;
            if (Menu::MenuItem* entry = entryFor(other))
                bindTitle(other, entry);
        });
}

TransferConferenceHandler::~TransferConferenceHandler()
{
    LOG_INFO << static_cast<const void*>(this);
}

Menu::MenuItem* TransferConferenceHandler::entryFor(const CommunicationSession* other) const
{
    // Null both for a session without an entry and for an entry the menu has deleted meanwhile, as
    // the hash holds QPointers. The const_cast serves only to match the key type.
    return m_MenuItems.value(const_cast<CommunicationSession*>(other)).data();
}

void TransferConferenceHandler::connectToSession(CommunicationSession* session)
{
    CHECKED_CONNECT(session, &CommunicationSession::sessionStateChanged, this,
        [this](CommunicationSession* changed) { onSessionModified(changed); });
    // Whether a transfer is possible follows the call's state too (held, answered, ended).
    CHECKED_CONNECT(
        session, &CommunicationSession::callStateChanged, this, [this, session]() { onSessionModified(session); });
    // Passes null, so onSessionModified has to find the session through sender().
    CHECKED_CONNECT(
        session, &CommunicationSession::allowedToInviteChanged, this, [this]() { onSessionModified(nullptr); });
    // The own session's end: its entries would otherwise stay, acting for no session.
    // A session that ends leaves the menus at once, before the controller lets it go; the own
    // session's end takes every entry, which would otherwise act for no session.
    CHECKED_CONNECT(
        session, &CommunicationSession::aboutToBeDestroyed, this, [this, session]() { onSessionRemoved(session); });
}

void TransferConferenceHandler::onSessionCreated(CommunicationSession* sess)
{
    ASSERT_RETURN(sess != m_Session);
    // A session already listed is not connected again, or each of its signals would run the slots
    // twice. Null falls through to the assertion in createMenuItem.
    if (sess && !m_MenuItems.contains(sess))
        connectToSession(sess);
    createMenuItem(sess);
}

void TransferConferenceHandler::createMenuItem(CommunicationSession* session)
{
    ASSERT_RETURN(m_CommsWindowManager);
    ASSERT_RETURN(m_Menu);
    ASSERT_RETURN(session);
    ASSERT_RETURN(!m_MenuItems.contains(session));
    Menu::MenuItem* entry = m_Menu->createMenuItem(QString());
    // Listed before checkMenuItemVisibility runs below, which looks the entry up here.
    m_MenuItems.insert(session, entry);
    bindTitle(session, entry);
    m_Menu->addMenuItem(entry, insertionRow());
    // Guarded, because the entry could be triggered after its session is gone; the choice then
    // does nothing.
    QPointer<CommunicationSession> other(session);
    CHECKED_CONNECT(entry, &Menu::MenuItem::triggered, this, [this, other]() {
        if (other)
            trigger(other);
    });
    checkMenuItemVisibility(session);
}

// The entry reads the session's tab title; a session whose UI data comes later is bound again then.
void TransferConferenceHandler::bindTitle(CommunicationSession* session, Menu::MenuItem* entry)
{
    CommunicationSessionUiData* uiData
        = m_CommsWindowManager ? m_CommsWindowManager->getCommsUiDataForSession(session) : nullptr;
    // Called when the entry is made and again when UI data appears. The property on the entry
    // marks the first success, so that the title is not connected twice.
    if (!uiData || entry->property("titleBound").toBool())
        return;
    entry->setProperty("titleBound", true);
    QPointer<CommunicationSessionUiData> guard(uiData);
    // The entry was created with an empty text, so the title is needed at once and not just at the
    // next titleChanged.
    Functor::connectAndExec(
        [entry, guard]() {
            if (guard)
                entry->setText(ActionsHelper::literalMenuText(guard->getTitle()));
        },
        entry, uiData, &TabData::titleChanged);
}

void TransferConferenceHandler::trigger(CommunicationSession* session)
{
    ASSERT_RETURN(m_CommsSessionController);
    // The own session is gone: there is nothing to transfer or join.
    ASSERT_RETURN(m_Session);
    // Merging is tested first and wins over the kind of menu: a pair being joined sends 40, any
    // other pair sends Transfer or Conference according to m_IsTransfer.
    const int id = areSessionsBeingMergedAsConference(session) ? AddToConferenceId
        : m_IsTransfer                                         ? int(Action::Transfer)
                                                               : int(Action::Conference);
    LOG_DEBUG << "Triggering id: " << id;
    m_CommsSessionController->handleActionWithId(id, m_Session, session);
}

// Holds in either direction: one session of the pair is being added to a conference and the
// controller reports the other as being added too. A missing session or controller gives false.
bool TransferConferenceHandler::areSessionsBeingMergedAsConference(const CommunicationSession* sess) const
{
    if (!m_Session || !sess || !m_CommsSessionController)
        return false;
    return (m_Session->isBeingAddedToConference() && m_CommsSessionController->isSessionBeingAddedToConference(sess))
        || (sess->isBeingAddedToConference() && m_CommsSessionController->isSessionBeingAddedToConference(m_Session));
}

void TransferConferenceHandler::checkMenuItemVisibility(CommunicationSession* sess)
{
    ASSERT_RETURN(m_Session && sess);
    // While sessions are being added to a conference, transfer targets are hidden altogether, and
    // a conference target shows only if it belongs to the pair being merged. Outside that phase,
    // canTransferWith or a nonzero set of conferencing options is enough.
    bool allowed = false;
    if (m_IsTransfer)
        allowed = m_Session->canTransferWith(sess) && !m_AddingToConference;
    else
        allowed = m_Session->getConferencingOptions(sess, m_OwnIdentity) != 0
            && (!m_AddingToConference || areSessionsBeingMergedAsConference(sess));
    // During an executive call the executive transfer entries serve instead.
    const bool executive = m_IsTransfer && m_Session->getCall() && m_Session->getCall()->isExecutiveCall();
    Menu::MenuItem* entry = entryFor(sess);
    if (!entry) {
        LOG_WARNING << "No menu item found.";
        return;
    }
    entry->getAggregator()->setVisibleBySender(allowed && !executive, this);
}

void TransferConferenceHandler::onSessionModified(CommunicationSession* sess)
{
    // sender() names a session only while one of its signals is being delivered to this object; a
    // null argument from anywhere else ends at the next test.
    CommunicationSession* session = sess ? sess : qobject_cast<CommunicationSession*>(sender());
    if (!session)
        return;
    // Each entry depends on the own session as well as on its target, so a change of the own
    // session rechecks them all, a change of another session just its own entry.
    if (session == m_Session) {
        const QList<CommunicationSession*> others = m_MenuItems.keys();
        for (CommunicationSession* other : others)
            checkMenuItemVisibility(other);
    } else if (m_MenuItems.contains(session)) {
        checkMenuItemVisibility(session);
    }
}

void TransferConferenceHandler::onSessionRemoved(CommunicationSession* sess)
{
    if (sess && sess == m_Session) {
        LOG_ERROR << Q_FUNC_INFO << "condition: ( sess != m_Session ) failed";
        // Cleared first, so that a second announcement of the own session no longer matches and
        // ends at the contains test, where it has no entry.
        m_Session = nullptr;
        // A copy of the keys, because each onSessionRemoved below takes an element out of the
        // hash.
        const QList<CommunicationSession*> others = m_MenuItems.keys();
        for (CommunicationSession* other : others)
            onSessionRemoved(other);
        return;
    }
    // Announced once by the session's own end and again by the controller: the second does nothing.
    if (!m_MenuItems.contains(sess))
        return;
    // Taken out of the hash before the menu is touched, so that later signals of this session find
    // no entry. The menu may already have deleted the item, hence the QPointer.
    const QPointer<Menu::MenuItem> entry = m_MenuItems.take(sess);
    if (entry && m_Menu)
        m_Menu->removeMenuItem(entry.data());
}

void TransferConferenceHandler::onSessionAddingToConference(bool addToConference)
{
    LOG_DEBUG << "adding to conference: " << addToConference;
    if (addToConference == m_AddingToConference)
        return;
    // Stored before the loop, as checkMenuItemVisibility reads it.
    m_AddingToConference = addToConference;
    if (!m_CommsSessionController)
        return;
    for (CommunicationSession* session : m_CommsSessionController->commsList()) {
        // The own session is in the controller's list too, but has no entry and is passed over.
        if (m_MenuItems.contains(session))
            checkMenuItemVisibility(session);
    }
}

// Before the separator that ends the targets' place: the third in Transfer To (after the
// transfer-to-executive block), the first in Conference With; appended when the menu has fewer.
int TransferConferenceHandler::insertionRow() const
{
    // With separators at rows 2, 5 and 8, Transfer To returns 8. The new entry pushes that
    // separator to row 9, where the next target goes, so targets stand in the order they were
    // added.
    const int wanted = m_IsTransfer ? 3 : 1;
    int separators = 0;
    for (int row = 0; m_Menu && row < m_Menu->rowCount(); ++row) {
        // The count rises only on separator rows, because && skips the increment for other items.
        if (m_Menu->getItemAt(row)->isSeparator() && ++separators == wanted)
            return row;
    }
    // Also the result when the menu is gone, as the loop then does not run.
    return -1;
}

} // namespace Utils
