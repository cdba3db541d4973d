/*
 * Writes what a session is about into a JSON document, one function for each aspect. The chat,
 * call and share writers compare the old and new sub-state bits: an aspect present in either is
 * written, so its end is still reported once, and one absent from both has keys blanked. They
 * share the top-level "type" and "subtype" keys, so the order in which a caller runs them decides
 * which aspect the document names. Contacts may be null throughout, since the small readers at the
 * top turn a null contact into empty values.
 */
#include "Utils/CommsSession/ostrel_json_writers.h"

#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/utils/json_builder.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QVariantList>

namespace Utils {
namespace OstrelJson {

namespace {

namespace Properties = Zelcor::Contacts::Properties;

// Calls the given getter, or returns an empty string for a null contact, so the writers can pass
// contacts on unchecked.
QString text(const IContact* contact, QString (IContact::*value)() const)
{
    return contact ? (contact->*value)() : QString();
}

QString property(const IContact* contact, Properties::Key key)
{
    return contact ? contact->getProperty(key).toString() : QString();
}

// Pairs of phone kind and number. Their order matters, because getContextIdOf and
// writeContactNumbers take the first pair as the contact's main number.
QList<QPair<int, QString>> phonesOf(const IContact* contact)
{
    return contact ? contact->phoneNumbers() : QList<QPair<int, QString>>();
}

// The name suffix of a phone kind ("work", "mobile", "personal"); empty for other kinds.
QString phoneKindName(int kind)
{
    switch (kind) {
    case Properties::WorkPhone:
        return QStringLiteral("work");
    case Properties::MobilePhone:
        return QStringLiteral("mobile");
    case Properties::HomePhone:
        return QStringLiteral("personal");
    default:
        return QString();
    }
}

bool has(uint state, uint bit)
{
    return (state & bit) != 0;
}

// Derives the event from the change of CallBit and, for a call that goes on, from its state. From
// 1 to 3 the call has just begun and the direction is given; from 3 to 1 it is "callEnded"; from 3
// to 3 the call's state decides.
QString callSubtype(const Zelcor::MediaEngine::CallBasePtr* call, uint oldState, uint newState)
{
    const QString byDirection
        = call && call->isIncoming() ? QStringLiteral("callIncoming") : QStringLiteral("callOutgoing");
    // Tested first because a call that has ended may no longer have a call object.
    if (!has(newState, CallBit))
        return QStringLiteral("callEnded");
    // A call that has just begun is reported by direction whatever its state; without a call
    // object there is no state to read, and the direction comes out as outgoing.
    if (!has(oldState, CallBit) || !call)
        return byDirection;
    switch (call->getCallState()) {
    case 7:
    case 8:
    case 9:
        return QStringLiteral("callHold");
    case 10:
        return QStringLiteral("callUnHold");
    default:
        return byDirection;
    }
}

// Assumes ShareBit is set in at least one state, which updateJsonForShareCtx checks first. From 4
// to 4 is an update and from 4 to 0 the end; from 0 to 4 the share is new and the direction picks
// received or started.
QString shareSubtype(uint oldState, uint newState, bool incoming)
{
    if (has(oldState, ShareBit))
        return has(newState, ShareBit) ? QStringLiteral("shareUpdate") : QStringLiteral("shareEnd");
    return incoming ? QStringLiteral("shareReceived") : QStringLiteral("shareStarted");
}

// One element of the "participants" array. The call number fills both "phone" and "remote_Number"
// and is empty for someone outside the call; the contact's own numbers go in separately by kind.
QVariantMap participantEntry(const IContact* contact, const QString& ownUserId, const QString& callNumber)
{
    QVariantMap profile { { QStringLiteral("jid"), text(contact, &IContact::jid) },
        { QStringLiteral("name"), composedName(contact) }, { QStringLiteral("email"), text(contact, &IContact::email) },
        { QStringLiteral("phone"), callNumber }, { QStringLiteral("remote_Number"), callNumber },
        { QStringLiteral("remote_sip"), text(contact, &IContact::sipAddress) }, { QStringLiteral("avatar"), QString() },
        { QStringLiteral("addr"),
            QVariantMap { { QStringLiteral("street"), property(contact, Properties::Street) },
                { QStringLiteral("city"), property(contact, Properties::City) }, { QStringLiteral("state"), QString() },
                { QStringLiteral("country"), property(contact, Properties::Country) },
                { QStringLiteral("postal"), property(contact, Properties::PostalCode) } } } };
    // Kinds without a name are left out. Insert replaces an existing key, so of two work numbers
    // the later one stays.
    for (const auto& phone : phonesOf(contact)) {
        const QString kind = phoneKindName(phone.first);
        if (!kind.isEmpty())
            profile.insert(QStringLiteral("remote_phone_") + kind, phone.second);
    }
    return { { QStringLiteral("contextId"), getContextIdOf(contact) }, { QStringLiteral("hvId"), ownUserId },
        { QStringLiteral("contextHvId"), text(contact, &IContact::directoryId) },
        { QStringLiteral("buddy_profile"), profile } };
}

} // namespace

QString composedName(const IContact* contact)
{
    if (!contact)
        return QString();
    // Needs both parts: Ann and Lee give "Ann,Lee", with no space after the comma, while Ann alone
    // falls through to the display name.
    if (!contact->firstName().isEmpty() && !contact->lastName().isEmpty())
        return QStringLiteral("%1,%2").arg(contact->firstName(), contact->lastName());
    return contact->displayName();
}

QString getContextIdOf(const IContact* contact)
{
    if (!contact)
        return QString();
    // The order is the priority, and the first value that is not empty wins. A contact with only
    // an e-mail address and a phone is identified by the e-mail address.
    for (const QString& id : { contact->jid(), contact->directoryId(), contact->email() }) {
        if (!id.isEmpty())
            return id;
    }
    const auto phones = contact->phoneNumbers();
    return phones.isEmpty() ? QString() : phones.first().second;
}

void updateJsonForChatCtx(JsonBuilder& json, CommunicationSession* /*session*/, uint oldState, uint newState,
    const IContact* ownContact, const IContact* contact)
{
    // Clears only "type". Run after the call or share writer, this would wipe the type they had
    // set.
    if (!has(oldState | newState, ChatBit)) {
        LOG_OTHER << "No chat.";
        json.set(QStringLiteral("type"), QString());
        return;
    }
    LOG_OTHER << "Chat";
    json.set(QStringLiteral("type"), QStringLiteral("chat"));
    json.set(QStringLiteral("subtype"), QString());
    json.set(QStringLiteral("hvId"), text(ownContact, &IContact::directoryId));
    json.set(QStringLiteral("contextId"), getContextIdOf(contact));
    const QString user = QStringLiteral("user_profile");
    json.set(QStringList { user, QStringLiteral("jid") }, text(ownContact, &IContact::jid));
    json.set(QStringList { user, QStringLiteral("name") }, composedName(ownContact));
    json.set(QStringList { user, QStringLiteral("email") }, text(ownContact, &IContact::email));
    const QString buddy = QStringLiteral("buddy_profile");
    json.set(QStringList { buddy, QStringLiteral("jid") }, text(contact, &IContact::jid));
    // The other party goes by display name here, while the user's own name and the share writer
    // use composedName, so the two profiles can differ in form.
    json.set(QStringList { buddy, QStringLiteral("name") }, text(contact, &IContact::displayName));
    json.set(QStringList { buddy, QStringLiteral("email") }, text(contact, &IContact::email));
    // Nested, so the numbers join the names and addresses already in the two profiles.
    writeContactNumbers(json, ownContact, contact, true);
}

void updateJsonForCallCtx(JsonBuilder& json, CommunicationSession* session, uint oldState, uint newState,
    const IContact* ownContact, const IContact* contact)
{
    const Zelcor::MediaEngine::CallBasePtr* call = session ? session->getCall() : nullptr;
    // With no call before or after, only the two keys that describe the remote caller are emptied.
    // "type" and "subtype" are left alone, so what the chat writer put there survives.
    if (!has(oldState | newState, CallBit)) {
        LOG_OTHER << "No call.";
        json.set(QStringLiteral("remote_Number"), QString());
        json.set(QStringLiteral("callerId"), QString());
        return;
    }
    LOG_OTHER << "Call";
    json.set(QStringLiteral("type"), QStringLiteral("call"));
    json.set(QStringLiteral("hvId"), text(ownContact, &IContact::directoryId));
    json.set(QStringLiteral("subtype"), callSubtype(call, oldState, newState));
    // While the chat is active the numbers are not written at the top level; the chat writer puts
    // them inside the profiles instead.
    if (session && !session->chatActive())
        writeContactNumbers(json, ownContact, contact, false);
    // Written after the subtype and whether or not a call object still exists; without one both
    // values become empty, also in the "callEnded" document.
    json.set(QStringLiteral("remote_Number"), call ? call->getPhoneNumber() : QString());
    json.set(QStringLiteral("callerId"), call ? call->callerName() : QString());
}

void updateJsonForShareCtx(JsonBuilder& json, CommunicationSession* session, uint oldState, uint newState,
    bool incoming, const IContact* ownContact, const IContact* contact)
{
    // The keys that belong to a share alone; they are blanked together when there is none, so that
    // no detail of an earlier share lingers.
    const QStringList shareKeys { QStringLiteral("userJid"), QStringLiteral("userName"), QStringLiteral("srcId"),
        QStringLiteral("srcName"), QStringLiteral("shareRoomId") };
    if (!has(oldState | newState, ShareBit)) {
        LOG_OTHER << "No share.";
        for (const QString& key : shareKeys)
            json.set(key, QString());
        return;
    }
    LOG_OTHER << "Share";
    json.set(QStringLiteral("type"), QStringLiteral("share"));
    json.set(QStringLiteral("hvId"), text(ownContact, &IContact::directoryId));
    json.set(QStringLiteral("subtype"), shareSubtype(oldState, newState, incoming));
    json.set(QStringLiteral("userJid"), text(ownContact, &IContact::jid));
    json.set(QStringLiteral("userName"), composedName(ownContact));
    json.set(QStringLiteral("srcId"), text(contact, &IContact::jid));
    json.set(QStringLiteral("srcName"), composedName(contact));
    // The cast gives null for a missing web collaboration or one of another class, and the room id
    // key is then not written.
    if (const auto* share = session ? qobject_cast<Zelcor::Webcollab::WebcollabNew*>(session->getWebCollab()) : nullptr)
        json.set(QStringLiteral("shareRoomId"), share->getShareId());
}

bool updateJsonForParticipants(JsonBuilder& json, CommunicationSession* session, const IContact* ownContact)
{
    const Zelcor::Models::CommsSessionParticipants* participants = session ? session->getParticipants() : nullptr;
    // Returns before touching the document, so false means that an earlier "participants" value is
    // still in place.
    if (!participants)
        return false;
    const Zelcor::MediaEngine::CallBasePtr* call = session->getCall();
    const QString ownUserId = text(ownContact, &IContact::directoryId);
    QVariantList entries;
    for (const Zelcor::Data::CommsSessionParticipant* participant : participants->getParticipants()) {
        if (!participant || participant->isOwnParticipant())
            continue;
        const int role = participant->getCallParticipantRole();
        // Roles 2 and 3 count as being in the call below; a participant with another role still
        // gets an entry, but with an empty call number.
        LOG_DEBUG << "Call role: " << role << "; call: " << call;
        // Only someone who is in the call has the call's number.
        const bool inCall = call && (role == 2 || role == 3);
        LOG_DEBUG << (inCall ? "Ongoing call and in role." : "No call or in role.");
        entries.append(
            participantEntry(participant->getContact(), ownUserId, inCall ? call->getPhoneNumber() : QString()));
    }
    // Replaces the whole array, so people who have left disappear. With nobody but the user
    // present, the array is empty and the result is still true.
    json.set(QStringLiteral("participants"), entries);
    return true;
}

void writeContactNumbers(JsonBuilder& json, const IContact* ownContact, const IContact* remoteContact, bool nested)
{
    // One place decides the shape: nested gives user_profile with user_sip inside it, otherwise
    // user_sip stands at the top level. The prefixes user_ and remote_ keep the two sides apart in
    // the flat form.
    auto write = [&json, nested](const QString& profile, const QString& key, const QString& value) {
        if (nested)
            json.set(QStringList { profile, key }, value);
        else
            json.set(key, value);
    };
    const QString user = QStringLiteral("user_profile");
    const auto ownPhones = phonesOf(ownContact);
    // The first number is the main one whatever its kind; it is written again below under its kind
    // if that kind has a name.
    if (!ownPhones.isEmpty())
        write(user, QStringLiteral("user_Number"), ownPhones.first().second);
    for (const auto& phone : ownPhones) {
        const QString kind = phoneKindName(phone.first);
        if (!kind.isEmpty())
            write(user, QStringLiteral("user_phone_") + kind, phone.second);
    }
    write(user, QStringLiteral("user_sip"), text(ownContact, &IContact::sipAddress));

    const QString buddy = QStringLiteral("buddy_profile");
    // The remote side has no main number here; the call writer sets "remote_Number" itself, from
    // the call rather than the contact.
    for (const auto& phone : phonesOf(remoteContact)) {
        const QString kind = phoneKindName(phone.first);
        if (!kind.isEmpty())
            write(buddy, QStringLiteral("remote_phone_") + kind, phone.second);
    }
    write(buddy, QStringLiteral("remote_sip"), text(remoteContact, &IContact::sipAddress));
}

} // namespace OstrelJson
} // namespace Utils
