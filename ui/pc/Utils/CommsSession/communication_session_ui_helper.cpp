/*
 * Turns a core session, contact or call into text for the UI and passes video renderers on to
 * calls. A session's title starts at getFormCommunicationTitle, which picks the contact-only,
 * room, group or one-to-one form; the group form draws on the participant lines, which end in
 * joinNames. Contact lookups go through contacts(), which asks the session manager for the store
 * afresh, so no contact or name is cached here. Both members are guarded pointers that turn null
 * when their object is destroyed, which is why they are tested before use.
 */
#include "Utils/CommsSession/communication_session_ui_helper.h"

#include "Utils/app_logging.h"
#include "zelcor/actions/call_services_enabler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QQuickItem>

#include <algorithm>

namespace Utils {

namespace {
using Zelcor::Controllers::ChatType::Value;
using Zelcor::MediaEngine::CallBasePtr;

// The core library's session kind 3 is titled by its contact alone.
constexpr int ContactTitledSessionKind = 3;
constexpr int MaxNamesShown = 3;
// Compared as text with the modes the executive handler returns; formExecutiveCallName treats a
// value that matches neither as "show the caller's number, leave the name alone".
const QString ExecutiveMode = QStringLiteral("Executive");
const QString OriginatorMode = QStringLiteral("Originator");

// The contact must not be null; callers check first. The result can still be empty when the
// contact has neither name, and formParticipantList then falls back to the address.
QString preferredName(const Zelcor::Contacts::IContact* contact)
{
    const QString display = contact->displayName();
    return display.isEmpty() ? contact->name() : display;
}
} // namespace

CommunicationSessionUiHelper::CommunicationSessionUiHelper(Zelcor::Sessions::SessionManagerBase* session,
    Zelcor::Actions::CallServicesEnabler* callServicesEnabler, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_CallServicesEnabler(callServicesEnabler)
{ }

// Null once the session manager is gone, so callers have to test the result before they look
// anything up.
Zelcor::Contacts::Contacts* CommunicationSessionUiHelper::contacts() const
{
    return m_Session ? m_Session->contactsManager().data() : nullptr;
}

// The cast yields null for null and for objects of another class, and the typed overload answers
// null with an empty title, so QML may pass whatever it holds.
QString CommunicationSessionUiHelper::getFormCommunicationTitle(QObject* commsSession) const
{
    return getFormCommunicationTitle(qobject_cast<Zelcor::Controllers::CommunicationSession*>(commsSession));
}

QString CommunicationSessionUiHelper::getFormCommunicationTitle(
    Zelcor::Controllers::CommunicationSession* session) const
{
    // A session in state 0 gets no title, even when its contact is already known.
    if (!contacts() || !session || session->getState() == 0)
        return QString();
    // Tested before the group check, so a session of this kind is titled by its contact even if it
    // also counts as a group. With no contact, or one without a display name, the application's
    // name stands in.
    if (session->getSessionKind() == ContactTitledSessionKind) {
        const Zelcor::Contacts::IContact* contact = session->getContact();
        const QString name = contact ? contact->displayName() : QString();
        return name.isEmpty() ? QCoreApplication::applicationName() : name;
    }
    const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface();
    // A broadcast takes the group form even when isGroup() is false. The room check sits inside
    // this branch, so isMyRoomSession() has no effect on a session that is neither group nor
    // broadcast.
    if (session->isGroup() || (chat && chat->isBroadcast()))
        return session->isMyRoomSession() ? myRoomTitle(session) : groupTitle(session);
    return oneToOneTitle(session);
}

QString CommunicationSessionUiHelper::myRoomTitle(Zelcor::Controllers::CommunicationSession* session) const
{
    const Zelcor::Contacts::IContact* contact = session->getContact();
    // Contact id 0 stands for the user, the same test by which formParticipantList leaves the user
    // out. This must come before the general contact case, or the user's own room would be titled
    // like somebody else's.
    if (contact && contact->id() == 0)
        return tr("My Room") + QLatin1Char(' ') + tr("(Owner)");
    if (contact)
        return Zelcor::Setting::Settings::isLiveMeetingVariant() ? contact->name()
                                                                 : tr("Room - %1").arg(contact->name());
    // Without a contact the room is named by the chat: its room name, else its second room id. The
    // title stays empty when there is no chat or both are empty.
    const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface();
    if (!chat)
        return QString();
    const QString room = chat->getRoomName().isEmpty() ? chat->getSecondRoomId() : chat->getRoomName();
    return room.isEmpty() ? QString() : tr("Room - %1").arg(room);
}

QString CommunicationSessionUiHelper::groupTitle(Zelcor::Controllers::CommunicationSession* session) const
{
    const Zelcor::Controllers::ChatInterface* chat = session->getChatInterface();
    const Zelcor::Contacts::IContact* contact = session->getContact();
    QString title;
    if (chat) {
        // Empty when the session has no participant model or holds nobody but the user; the cases
        // below then use the bare word instead of printing empty brackets.
        const QString participants = formParticipantList(session->getParticipants());
        switch (chat->getChatType()) {
        case Value::Broadcast:
            title = contact ? tr("Broadcast (%1)").arg(contact->name()) : tr("Broadcast");
            break;
        case Value::GroupBroadcast:
            title = participants.isEmpty() ? tr("Broadcast") : tr("Broadcast (%1)").arg(participants);
            break;
        case Value::GroupChat:
            // A room of the room service goes by its name; a chat of several people by its members.
            if (!chat->getRoomName().isEmpty())
                title = chat->getRoomName();
            else
                title = participants.isEmpty() ? tr("Chat") : tr("Chat (%1)").arg(participants);
            break;
        default:
            title = chat->getTitle();
            break;
        }
    }
    // Reached with an empty title when the session has no chat interface or the chat's own title
    // is empty. It has to run before the owner suffix is added, or a nameless chat would show only
    // "(Owner)".
    if (title.isEmpty())
        title = tr("Group");
    if (chat && chat->isOwner())
        title += QLatin1Char(' ') + tr("(Owner)");
    return title;
}

QString CommunicationSessionUiHelper::oneToOneTitle(Zelcor::Controllers::CommunicationSession* session) const
{
    QString title;
    // An incoming executive call is titled by its remote address, ahead of the contact. If the
    // address gives no name, the title is still empty and the contact is used below.
    const CallBasePtr* call = session->getCall();
    if (call && session->isExecutiveCall() && session->isIncoming())
        title = remotePartyName(call);
    const Zelcor::Contacts::IContact* contact = session->getContact();
    if (title.isEmpty() && contact) {
        title = session->getHasAssociatedFirstCall() ? tr("Transfer Call: %1").arg(contact->name())
                                                     : contact->callDisplayName();
    }
    // Compares the finished title with the service codes, so a call placed to such a code shows
    // what it does rather than the code itself. The test for an empty title keeps it from matching
    // a code that is not set.
    if (!title.isEmpty() && m_CallServicesEnabler) {
        if (title == m_CallServicesEnabler->getRetrieveCallParkCode())
            title = tr("Retrieve Parked Call");
        else if (title == m_CallServicesEnabler->getCallPullCode())
            title = tr("Pull Call");
    }
    return title;
}

// Takes an int so that QML can pass the state as a plain number. Several states share one text,
// for example all four hold states read "On Hold", and a value not listed here reads
// "Disconnected".
QString CommunicationSessionUiHelper::getCallStateText(int callState) const
{
    switch (callState) {
    case CallBasePtr::Calling:
    case CallBasePtr::RemoteRinging:
        return tr("Calling");
    case CallBasePtr::Incoming:
    case CallBasePtr::IncomingWaiting:
        return tr("Incoming Call");
    case CallBasePtr::InACall:
    case CallBasePtr::Answered:
        return tr("Call Active");
    case CallBasePtr::LocalHold:
    case CallBasePtr::RemoteHold:
    case CallBasePtr::BothHold:
    case CallBasePtr::HoldRequested:
        return tr("On Hold");
    default:
        return tr("Disconnected");
    }
}

QString CommunicationSessionUiHelper::getDisplayNameFromJid(const QString& jid) const
{
    Zelcor::Contacts::Contacts* store = contacts();
    const Zelcor::Contacts::ContactPtr contact = store ? store->getContactByJid(jid) : Zelcor::Contacts::ContactPtr();
    return contact ? preferredName(contact.data()) : QString();
}

QString CommunicationSessionUiHelper::getContactNameFromUid(const QString& uid) const
{
    Zelcor::Contacts::Contacts* store = contacts();
    const Zelcor::Contacts::ContactPtr contact
        = store ? store->getContact(Zelcor::Contacts::Properties::Uid, uid) : Zelcor::Contacts::ContactPtr();
    return contact ? contact->name() : QString();
}

QString CommunicationSessionUiHelper::getAvatarIdFromJid(const QString& jid) const
{
    Zelcor::Contacts::Contacts* store = contacts();
    const Zelcor::Contacts::ContactPtr contact = store ? store->getContactByJid(jid) : Zelcor::Contacts::ContactPtr();
    // Without a store, a contact or its presence data, the address below serves as the avatar id.
    if (contact && contact->getPresenceData())
        return contact->getPresenceData()->getAvatarId();
    return jid;
}

QString CommunicationSessionUiHelper::formParticipantList(const QStringList& participantJids) const
{
    Zelcor::Contacts::Contacts* store = contacts();
    if (!store)
        return QString();
    QStringList names;
    for (const QString& jid : participantJids) {
        // Looks the contact up by address and may create one for an unknown address, so building
        // this line can add to the store; a null result is skipped.
        const Zelcor::Contacts::ContactPtr contact = store->getCreateContact(jid, true, false);
        ASSERT_CONTINUE(contact);
        // A temporary contact may come without its address; setting it here ties the contact to
        // the address it was asked for.
        if (contact->isTemporary() && contact->jid().isEmpty())
            contact->setJid(jid);
        // Id 0 is the user, who is not listed among the others.
        if (contact->id() == 0)
            continue;
        // An address no one is known by is shown as it is.
        const QString name = preferredName(contact.data());
        names.append(name.isEmpty() ? jid : name);
    }
    return joinNames(names);
}

// Unlike the address form, this one reads contacts straight from the participant model, so it
// needs no store and creates no contacts.
QString CommunicationSessionUiHelper::formParticipantList(
    const Zelcor::Models::CommsSessionParticipants* participants) const
{
    if (!participants)
        return QString();
    QStringList names;
    for (const Zelcor::Data::CommsSessionParticipant* participant : participants->getParticipants()) {
        if (participant->isOwnParticipant())
            continue;
        // A participant the core library knows no contact of is shown by what it does know.
        const Zelcor::Contacts::IContact* contact = participant->getContact();
        names.append(contact ? preferredName(contact) : participant->name());
    }
    return joinNames(names);
}

// Takes the list by value because it sorts and shortens its own copy. Ben, Eva, Ann, Dan and Cem
// become "Ann, Ben, Cem, + 2 more".
QString CommunicationSessionUiHelper::joinNames(QStringList names)
{
    if (names.isEmpty())
        return QString();
    // Sorting comes before the cut, so the same people give the same line whatever order they
    // arrive in. The comparison is by character code, which puts capitals before small letters.
    std::sort(names.begin(), names.end());
    // Zero or negative for up to three names, which are then shown in full; five names give 5 - 3
    // = 2 left over.
    const int left = names.size() - MaxNamesShown;
    if (left > 0) {
        names = names.mid(0, MaxNamesShown);
        names.append(tr("+ %1 more").arg(left));
    }
    return names.join(tr(", "));
}

// The call must not be null. The result can be empty, which oneToOneTitle allows for by going on
// to the contact.
QString CommunicationSessionUiHelper::remotePartyName(const CallBasePtr* call)
{
    const Qor::Sip::UriPtr remote = call->getRemoteUri();
    return (remote.DisplayName().isNull() ? remote.Username() : remote.DisplayName()).toQString();
}

// Changes the name in place and leaves it as it is when there is no executive handler, call or
// executive to name. Outgoing calls ask the handler for the executive; incoming ones find the
// executive through the diversion address.
void CommunicationSessionUiHelper::formExecutiveCallName(QString& name, CallBasePtr* call) const
{
    Zelcor::Controllers::ExecutiveHandler* executives = m_Session ? m_Session->getExecutiveHandler() : nullptr;
    if (!executives || !call)
        return;
    if (!call->isIncoming()) {
        // Both values are put in with a single arg() call, so a percent sign followed by a digit
        // in the caller's name is not taken for a placeholder.
        if (const Zelcor::Contacts::IContact* executive = executives->getExecutiveCallContact())
            name = tr("%1 on behalf of %2").arg(name, executive->name());
        return;
    }
    const Qor::Sip::UriPtr diversion = call->getDiversionUri();
    Zelcor::Contacts::Contacts* store = contacts();
    // An incoming call without a diversion address was not passed on from an executive, so the
    // name needs no addition.
    if (diversion.isNull() || !store)
        return;
    const Zelcor::Contacts::ContactPtr executive
        = store->getCreateContact(diversion.Username().toQString(), false, false);
    if (!executive)
        return;
    const QString nameMode = executives->getNameMode(executive->id());
    const QString numberMode = executives->getNumberMode(executive->id());
    const QString remoteUser = call->getRemoteUri().Username().toQString();
    // For caller Ann at 100 and executive Bob: Originator name mode gives "Ann (100) is calling
    // for Bob", or "Ann is calling for Bob" when the number mode is Executive. In another name
    // mode the result is "Ann (100)", or just "Ann" when the number mode is Executive.
    if (nameMode == OriginatorMode) {
        const QString number = numberMode == ExecutiveMode ? QString() : QStringLiteral(" (%1)").arg(remoteUser);
        name = tr("%1%2 is calling for %3").arg(name, number, executive->name());
    } else if (numberMode != ExecutiveMode) {
        name += QStringLiteral(" (%1)").arg(remoteUser);
    }
}

void CommunicationSessionUiHelper::setVideoRenderer(bool local, QQuickItem* item, QObject* call) const
{
    // A null object or one that is not a call ends here, before the item is looked at.
    auto* callPtr = qobject_cast<CallBasePtr*>(call);
    if (!callPtr)
        return;
    qDebug() << (local ? "local" : "remote") << item;
    // The QML item "Video" (QML::VideoItem, above Utils) publishes its renderer as a property.
    const QVariant renderer = item && item->inherits("QML::VideoItem") ? item->property("renderer") : QVariant();
    // The renderer is an invalid variant when there is no item or the item is not a video item;
    // passing it on is what detaches the earlier renderer.
    if (local)
        callPtr->setLocalVideoRenderer(renderer);
    else
        callPtr->setRemoteVideoRenderer(renderer);
}

} // namespace Utils
