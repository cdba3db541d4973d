// Utils::CommunicationSessionUiData: the document for the contextual page beside the session:
// built when the page first loads, rebuilt when the session's party or the user changes, and
// updated as the chat, call, share or the group's people change.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Utils/CommsSession/ostrel_json_writers.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/hashed_hex.h"
#include "zelcor/utils/json_builder.h"

#include <QXmppUtils.h>

namespace Utils {

using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Utils::JsonBuilder;
using namespace OstrelJson;

namespace {

// Maintains one JSON document, m_OstrelJsonRoot, about the user and the other party or group.
// initializeOstrelJson lays down the skeleton and the watchers, ostrelJsonModified writes the
// fields that depend on the parties, and updateJsonFromSessionStateChanged applies later state
// changes. An empty root means the document is not built or has been released: only then does
// initialization build it, and state changes are dropped meanwhile. Writers go through a
// JsonBuilder on the root, whose hasChanges decides whether contextualJsonChanged is emitted;
// getContextualJson then gives out the text.
const QStringList AddressKeys { QStringLiteral("street"), QStringLiteral("city"), QStringLiteral("state"),
    QStringLiteral("country"), QStringLiteral("postal") };

// The empty skeleton of a profile: the page expects these members even when nothing is known.
void writeEmptyProfile(JsonBuilder& json, const QString& profile, const QStringList& members)
{
    for (const QString& member : members)
        json.set(QStringList { profile, member }, QString());
    // The address is one level deeper than the other members: for "buddy_profile" this sets
    // buddy_profile, address, street and so on, each to an empty string.
    for (const QString& key : AddressKeys)
        json.set(QStringList { profile, QStringLiteral("address"), key }, QString());
}

// The user's own room takes the group form even when isGroup() is false. The session must not be
// null.
bool isGroupForm(const CommunicationSession* session)
{
    return session->isMyRoomSession() || session->isGroup();
}

// The room test comes first, so a session that is both a room of the user and a group is written
// as "myRoom".
QString groupType(const CommunicationSession* session)
{
    return session->isMyRoomSession() ? QStringLiteral("myRoom") : QStringLiteral("groupChat");
}

} // namespace

// Contact id 0 is the user. The result is null without a session manager or contacts, so callers
// have to check it.
IContact* CommunicationSessionUiData::ownContact() const
{
    const auto contacts = m_SessionManager ? m_SessionManager->contactsManager()
                                           : Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts>();
    return contacts ? contacts->getContact(0).data() : nullptr;
}

// An existing document is never rebuilt here; notify only decides whether it is announced again. A
// fresh build is announced through ostrelJsonModified instead, whatever notify says.
void CommunicationSessionUiData::initializeOstrelJson(bool notify)
{
    if (!m_OstrelJsonRoot.isEmpty()) {
        if (notify)
            emit contextualJsonChanged();
        return;
    }
    ASSERT_RETURN(m_Session);
    LOG_DEBUG << "Initializing ostrel json for " << this;

    // Built again after every release: the previous watchers go first.
    for (const QMetaObject::Connection& connection : qAsConst(m_OstrelJsonConnections))
        disconnect(connection);
    // If old watchers were kept, a second build would leave two on the same signal and each
    // contact change would run ostrelJsonModified twice.
    m_OstrelJsonConnections.clear();
    // m_OstrelVisible is read when the signal arrives, not when the connection is made: a page
    // visible at that moment is reloaded, a hidden one only gets the changed document.
    m_OstrelJsonConnections.append(connect(m_Session.data(), &CommunicationSession::contactChanged, this, [this] {
        LOG_OTHER << "Manage ostrel json, contact changed.";
        ostrelJsonModified(m_OstrelVisible);
    }));
    if (IContact* own = ownContact()) {
        m_OstrelJsonConnections.append(connect(own, &IContact::modified, this, [this] {
            LOG_OTHER << "Manage ostrel json, own contact modified.";
            ostrelJsonModified(m_OstrelVisible);
        }));
    }

    {
        // The extra scope ends this builder before ostrelJsonModified opens its own on the same
        // root.
        JsonBuilder json(m_OstrelJsonRoot);
        // A group gets no buddy_profile, and its subtype stays unset so that the first
        // ostrelJsonModified can make it "initial".
        if (isGroupForm(m_Session)) {
            json.set(QStringLiteral("type"), groupType(m_Session));
        } else {
            json.set(QStringLiteral("type"), QStringLiteral("gadget"));
            json.set(QStringLiteral("subtype"), QStringLiteral("expanded"));
            writeEmptyProfile(
                json, QStringLiteral("buddy_profile"), { QStringLiteral("phone"), QStringLiteral("avatar") });
        }
        writeEmptyProfile(json, QStringLiteral("user_profile"),
            { QStringLiteral("name"), QStringLiteral("phone"), QStringLiteral("avatar") });
    }
    // The remaining fields are filled by the same code that handles later changes; false asks for
    // an update of the page, not a reload.
    ostrelJsonModified(false);
}

// Rewrites the fields that depend on the parties. With reload set, reloadComponent is emitted even
// if nothing changed; otherwise contextualJsonChanged is emitted only when some value did.
void CommunicationSessionUiData::ostrelJsonModified(bool reload)
{
    ASSERT_RETURN(m_Session);
    CommunicationSession* session = m_Session.data();
    IContact* contact = session->getContact();
    // A session outside a group that has lost its contact has nobody to describe, so its document
    // is released.
    if (!session->isGroup() && !contact) {
        sessionChangedOstrelJsonNotNeeded();
        return;
    }
    if (m_OstrelJsonRoot.isEmpty())
        LOG_ERROR << "!m_OstrelJsonRoot.isEmpty() failed";
    const IContact* own = ownContact();
    ASSERT_RETURN(own);

    JsonBuilder json(m_OstrelJsonRoot);
    json.set(QStringLiteral("hvId"), own->directoryId());
    json.set(QStringList { QStringLiteral("user_profile"), QStringLiteral("email") }, own->email());
    json.set(QStringList { QStringLiteral("user_profile"), QStringLiteral("jid") }, own->jid());
    // The contact is certain to be set in this branch: not being in group form implies isGroup()
    // is false, and that case without a contact has already returned.
    if (!isGroupForm(session)) {
        json.set(QStringLiteral("contextId"), getContextIdOf(contact));
        const QString buddy = QStringLiteral("buddy_profile");
        json.set(QStringList { buddy, QStringLiteral("jid") }, contact->jid());
        json.set(QStringList { buddy, QStringLiteral("name") }, contact->displayName());
        json.set(QStringList { buddy, QStringLiteral("phone") }, contact->mainPhone());
        json.set(QStringList { buddy, QStringLiteral("email") }, contact->email());
        // What runs now is written as if it had just started.
        const uint state = session->getState();
        updateJsonForChatCtx(json, session, 0, state, own, contact);
        updateJsonForCallCtx(json, session, 0, state, own, contact);
        updateJsonForShareCtx(json, session, 0, state, false, own, contact);
    } else {
        json.set(QStringLiteral("contextId"), getOstrelGroupContextId());
        // The type is written again because the session may have become a group after the skeleton
        // was built as "gadget".
        json.set(QStringLiteral("type"), groupType(session));
        json.set(QStringList { QStringLiteral("user_profile"), QStringLiteral("name") }, composedName(own));
        // The subtype moves one way over successive calls: unset or "expanded" becomes "initial",
        // the next call makes it "update", and there it stays.
        const QString subtype = m_OstrelJsonRoot.value(QStringLiteral("subtype")).toString();
        if (subtype != QLatin1String("update"))
            json.set(QStringLiteral("subtype"),
                subtype == QLatin1String("initial") ? QStringLiteral("update") : QStringLiteral("initial"));
        LOG_DEBUG << "Json modified.";
        writeParticipants(json);
    }

    if (reload)
        emit reloadComponent();
    else if (json.hasChanges())
        emit contextualJsonChanged();
}

// Both callers set the subtype before calling this, and that order is needed: the "initial" test
// below reads it back from the root. If the participants writer returns false, nothing is
// connected.
void CommunicationSessionUiData::writeParticipants(JsonBuilder& json)
{
    if (!updateJsonForParticipants(json, m_Session, ownContact()))
        return;
    // The group's document follows its people once the page has it.
    if (m_OstrelJsonRoot.value(QStringLiteral("subtype")).toString() == QLatin1String("initial"))
        UNIQUE_CONNECT(m_Session->getParticipants(),
            &Zelcor::Models::CommsSessionParticipants::participantsCountChanged, this,
            &CommunicationSessionUiData::handleParticipantsChanged);
}

void CommunicationSessionUiData::handleParticipantsChanged()
{
    // The connection can outlive the group, so the session is checked again at each signal.
    if (!m_Session || !m_Session->isGroup())
        return;
    LOG_INFO << "Handling participant change, no reload.";
    // This call also moves the subtype from "initial" to "update", since the first document has
    // been written by now.
    ostrelJsonModified(false);
}

// Writes the change but emits nothing; the return value tells the caller whether there is
// something to announce.
bool CommunicationSessionUiData::updateJsonFromSessionStateChanged(
    CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    LOG_OTHER << "Old: " << oldState << " New: " << newState << " Incoming: " << incoming;
    // Dropping the change loses nothing: a later build reads the session's current state afresh in
    // ostrelJsonModified.
    if (m_OstrelJsonRoot.isEmpty()) {
        LOG_WARNING << "Ostrel json not ready yet.";
        return false;
    }
    // A state with RoomBit needs no contact, while any other state without one releases the
    // document.
    if (!session || (!(newState & RoomBit) && !session->getContact())) {
        sessionChangedOstrelJsonNotNeeded();
        return false;
    }
    const IContact* own = ownContact();
    ASSERT_RETURN_VALUE(own, false);

    JsonBuilder json(m_OstrelJsonRoot);
    if (newState & RoomBit) {
        // Entering a room from a state without RoomBit gives "initial", unless the subtype is
        // already "update". When both the old and the new state carry RoomBit, it is "update".
        const bool wasUpdate = (oldState & RoomBit)
            || m_OstrelJsonRoot.value(QStringLiteral("subtype")).toString() == QLatin1String("update");
        json.set(QStringLiteral("subtype"), wasUpdate ? QStringLiteral("update") : QStringLiteral("initial"));
        LOG_DEBUG << "State updated.";
        writeParticipants(json);
    } else {
        IContact* contact = session->getContact();
        // Here the writers get the real old state, so they see the transition, unlike the full
        // write in ostrelJsonModified, which passes 0.
        updateJsonForChatCtx(json, session, oldState, newState, own, contact);
        updateJsonForCallCtx(json, session, oldState, newState, own, contact);
        updateJsonForShareCtx(json, session, oldState, newState, incoming, own, contact);
    }
    LOG_DEBUG << "Json changed: " << json.hasChanges();
    return json.hasChanges();
}

// followSessionState runs for each change, even when there is no document to update.
void CommunicationSessionUiData::onSessionStateChanged(
    CommunicationSession* session, uint oldState, uint newState, bool incoming)
{
    followSessionState(session, oldState, newState);
    if (updateJsonFromSessionStateChanged(session, oldState, newState, incoming)) {
        LOG_INFO << "Emitting change.";
        emit contextualJsonChanged();
    }
}

// Clearing the root is what makes the next initializeOstrelJson start again from the skeleton.
void CommunicationSessionUiData::sessionChangedOstrelJsonNotNeeded()
{
    LOG_DEBUG << "releasing ostrel json root for " << this;
    m_OstrelJsonRoot.clear();
    setOstrelEnabled(false);
}

QString CommunicationSessionUiData::getContextualJson() const
{
    // With neither a contact nor a group there is no one to describe, and the caller gets a null
    // string, not an empty JSON object.
    if (!m_Session || (!m_Session->getContact() && !m_Session->isGroup()))
        return QString();
    const QString text = JsonBuilder::toString(m_OstrelJsonRoot, false);
    // The document names the user and the other parties: the log gets only its size and digest.
    LOG_DEBUG << "Returning JSON for Ostrel webview: " << text.size() << " characters, "
              << Zelcor::Utils::toHashedHex(text);
    return text;
}

QString CommunicationSessionUiData::getOstrelGroupContextId() const
{
    const Zelcor::Controllers::ChatInterface* chat = m_Session ? m_Session->getChatInterface() : nullptr;
    if (!m_Session || !m_Session->isGroup() || !chat) {
        LOG_WARNING << "No context id available.";
        return QString();
    }
    // Only the part before the "@" is used, so "team@rooms" becomes "team". An id without "@" is
    // kept whole; jidToUser would turn it into an empty string.
    QString id = chat->getRoomId();
    if (id.contains(QLatin1Char('@')))
        id = QXmppUtils::jidToUser(id);
    LOG_INFO << "Use w/out domain: " << id;
    return id;
}

} // namespace Utils
