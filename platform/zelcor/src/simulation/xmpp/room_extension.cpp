/*
 * Plays the part of a multi-user chat service for the simulated XMPP server. A stanza sent to the
 * room domain enters at handleStanza, which passes it by tag and query namespace to the handlers
 * for presence, messages, owner forms, member administration or the room list. The rooms
 * themselves live in world()->rooms(). What is kept here is m_Occupants, which maps a room id to
 * the full JIDs of its clients and their nicks, and m_Kicked, which holds the directory ids taken
 * out of a room. Scripted events enter through sendFromMember, sendMemberPresence and
 * moderateMember, and need a client to have joined before they reach anyone.
 */
#include "simulation/xmpp/room_extension.h"

#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"

#include "simulation/simulation_log.h"
#include "simulation/xmpp/encodable_stanza.h"

#include <QDomElement>
#include <QXmlStreamWriter>
#include <QXmppDataForm.h>
#include <QXmppDiscoveryIq.h>
#include <QXmppMessage.h>
#include <QXmppMucIq.h>
#include <QXmppPresence.h>
#include <QXmppServer.h>
#include <QXmppUtils.h>

namespace Zelcor {
namespace Simulation {

namespace {
const QString MucOwnerNamespace = QStringLiteral("http://jabber.org/protocol/muc#owner");
const QString MucAdminNamespace = QStringLiteral("http://jabber.org/protocol/muc#admin");
const QString ConfigFormType = QStringLiteral("http://jabber.org/protocol/muc#roomconfig");
// Status codes of a join: the presence is the user's own; the room was made by this join.
const int OwnPresence = 110;
const int RoomCreated = 201;
// Status of an occupant a moderator took out.
const int KickedStatus = 307;

// Takes the label before the value, while the QXmpp constructor wants the value first. The false
// marks the field as not required.
QXmppDataForm::Field field(
    QXmppDataForm::Field::Type type, const QString& key, const QString& label, const QVariant& value)
{
    QXmppDataForm::Field result(type, key, value, false, label);
    return result;
}

// Looks for the query child in the given namespace. An empty name returns the query itself,
// otherwise its first child of that name. The result is a null element when either is absent, so
// callers test isNull().
QDomElement childOf(const QDomElement& stanza, const QString& name, const QString& ns)
{
    for (QDomElement child = stanza.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("query") && child.namespaceURI() == ns)
            return name.isEmpty() ? child : child.firstChildElement(name);
    }
    return QDomElement();
}
} // namespace

RoomExtension::RoomExtension(XmppHost* host)
    : WorldExtension(host)
{
    // A room can go by a client's destroy request or by some other change to the world. Listening
    // to the signal covers both, which is why handleOwner sends the occupants nothing itself after
    // deleteRoom. Passing this as context ends the connection with the extension.
    connect(&host->server()->rooms(), &Rooms::roomRemoved, this,
        [this](const QString&, const QString& roomId) { leaveAll(roomId); });
}

// The return value says whether the stanza was for the rooms, not whether it succeeded: true also
// covers stanzas that were refused or dropped. False means that its domain is another one.
bool RoomExtension::handleStanza(const QDomElement& stanza)
{
    const QString to = stanza.attribute(QStringLiteral("to"));
    if (QXmppUtils::jidToDomain(to) != host()->roomDomain())
        return false;
    const QString account = senderAccount(stanza);
    // A sender without an account gets no answer, but the stanza still counts as taken.
    if (account.isEmpty())
        return true;
    const QString tag = stanza.tagName();
    if (tag == QLatin1String("presence")) {
        handlePresence(stanza, account);
    } else if (tag == QLatin1String("message")) {
        handleMessage(stanza, account);
    } else if (tag == QLatin1String("iq")) {
        // Discovery is answered for the bare domain alone, so a discovery query to a single room
        // ends in the last branch as not implemented. That branch checks for get and set because a
        // result or an error must not be answered with another error.
        if (!childOf(stanza, QString(), MucOwnerNamespace).isNull())
            handleOwner(stanza, account);
        else if (!childOf(stanza, QString(), MucAdminNamespace).isNull())
            handleAdmin(stanza, account);
        else if (QXmppDiscoveryIq::isDiscoveryIq(stanza) && to == host()->roomDomain())
            answerRoomList(stanza, account);
        else if (stanza.attribute(QStringLiteral("type")) == QLatin1String("get")
            || stanza.attribute(QStringLiteral("type")) == QLatin1String("set"))
            replyError(stanza, QXmppStanza::Error::Cancel, QXmppStanza::Error::FeatureNotImplemented);
    }
    return true;
}

void RoomExtension::handlePresence(const QDomElement& stanza, const QString& account)
{
    QXmppPresence presence;
    presence.parse(stanza);
    const QString roomId = Zelcor::Utils::bareJid(presence.to());
    if (presence.type() == QXmppPresence::Unavailable) {
        // The nick has to be read before the remove below, which deletes it along with the entry.
        const QString nick = m_Occupants.value(roomId).value(presence.from());
        // Nothing removed means the client was not in this room, so there is neither a record nor
        // an answer.
        if (m_Occupants[roomId].remove(presence.from()) == 0)
            return;
        recorder()->record(QStringLiteral("room left"), { { "room", roomId } });
        // Runs after the removal, so the leaving client is not among those told. It gets its own
        // presence below, marked with 110 as being about itself.
        tellOccupantLeft(roomId, nick);
        QXmppPresence gone(QXmppPresence::Unavailable);
        gone.setFrom(presence.to());
        gone.setTo(presence.from());
        gone.setMucStatusCodes({ OwnPresence });
        sendEncodable(server(), gone);
        return;
    }
    // The resource is the nick, and without one there is no name to join under. Errors,
    // subscriptions and probes are dropped here too.
    if (presence.type() != QXmppPresence::Available || QXmppUtils::jidToResource(presence.to()).isEmpty())
        return;
    // A presence change in a room the client is in already; a join (it carries the room element)
    // from an address the room still lists is a client that came back before its old stream's
    // end was seen, and is answered as any join.
    if (m_Occupants.value(roomId).contains(presence.from()) && !presence.isMucSupported())
        return;
    join(presence, account);
}

// Works in a fixed order: find or make the room, check membership, check the password, enter the
// client in m_Occupants, then send the others' presences, the client's own and last the subject.
// The refusals all return before m_Occupants is touched, so a refused client is not entered as an
// occupant.
void RoomExtension::join(const QXmppPresence& presence, const QString& account)
{
    const QString roomId = Zelcor::Utils::bareJid(presence.to());
    const QString ownId = world()->accounts().account(account).directoryId;
    // Joining an existing room yields { 110 }; a join that makes the room yields { 110, 201 }, by
    // which the client knows that it may configure it.
    QList<int> codes { OwnPresence };
    Room room = world()->rooms().room(account, roomId);
    // An empty id is how the lookup says that this account finds no such room. Joining then
    // creates it, named after the part before the @.
    if (room.id.isEmpty()) {
        Room made;
        made.id = roomId;
        made.name = QXmppUtils::jidToUser(roomId);
        QString error;
        if (world()->rooms().createRoom(account, made, QString(), &error).isEmpty()) {
            SIMULATION_LOG_WARNING << "Room " << roomId << " not made: " << error;
            refusePresence(presence, QXmppStanza::Error::NotAllowed);
            return;
        }
        // The local object holds just an id and a name. Reading the room back gives it as stored,
        // with the owner that the checks below compare against.
        room = world()->rooms().room(account, roomId);
        codes << RoomCreated;
    }
    // The owner is handled apart from memberIds: it passes the members-only check by this flag,
    // and is put in front of the member list further down.
    const bool owner = room.ownerId == ownId;
    if (room.membersOnly && !owner && !room.memberIds.contains(ownId)) {
        refusePresence(presence, QXmppStanza::Error::RegistrationRequired);
        return;
    }
    // The password travels in the join presence only; it is checked against the digest and dropped.
    if (room.isPasswordProtected() && !world()->rooms().checkRoomPassword(account, roomId, presence.mucPassword())) {
        refusePresence(presence, QXmppStanza::Error::NotAuthorized);
        return;
    }
    recorder()->record(QStringLiteral("room joined"), { { "room", roomId } });
    const QString nick = QXmppUtils::jidToResource(presence.to());
    // Copied before the insert, so the loop below sees those who were there earlier. On a rejoin
    // from the same address the copy still holds the old entry, which the loop skips, and the
    // insert replaces its nick.
    const QMap<QString, QString> clients = m_Occupants.value(roomId);
    m_Occupants[roomId].insert(presence.from(), nick);

    // The other clients in the room come first as themselves, and are told of the one who joined;
    // a member with a client in the room is that client, not the directory's idea of it.
    QSet<QString> present { ownId };
    for (auto it = clients.cbegin(); it != clients.cend(); ++it) {
        if (it.key() == presence.from())
            continue;
        // Clients are keyed by address, members by directory id. Going through the account links
        // the two, and a member with two clients adds one id to the set but two presences to the
        // room.
        const QString clientId = world()->accounts().account(host()->accountOf(it.key())).directoryId;
        present.insert(clientId);
        // Two presences per pair: the newcomer learns of the client already there, and that client
        // learns of the newcomer.
        sendEncodable(server(), occupantPresence(room, clientId, it.key(), it.value(), presence.from()));
        sendEncodable(server(), occupantPresence(room, ownId, presence.from(), nick, it.key()));
    }
    QStringList others = room.memberIds;
    if (!owner)
        others.prepend(room.ownerId);
    // Members without a client here are shown from the directory, as if they sat in the room. Left
    // out are ids the directory does not know, users already shown through a client, users whose
    // presence state is 2, and those kicked.
    for (const QString& memberId : qAsConst(others)) {
        const DirectoryUser user = world()->directory().user(memberId);
        if (user.id.isEmpty() || present.contains(user.id) || world()->directory().presence(user.id).state == 2
            || m_Kicked.value(roomId).contains(user.id))
            continue;
        sendEncodable(server(), memberPresence(room, user, presence.from()));
    }
    // Joining ends a kick. If the id stayed in the set, later joiners would not be shown this
    // member from the directory once its client had left.
    m_Kicked[roomId].remove(ownId);
    // The user's own presence follows all the others, so a client that meets code 110 knows the
    // list of occupants is complete.
    QXmppPresence own;
    own.setFrom(presence.to());
    own.setTo(presence.from());
    QXmppMucItem item;
    item.setJid(presence.from());
    item.setAffiliation(affiliationOf(room, ownId));
    item.setRole(item.affiliation() == QXmppMucItem::MemberAffiliation ? QXmppMucItem::ParticipantRole
                                                                       : QXmppMucItem::ModeratorRole);
    own.setMucItem(item);
    own.setMucStatusCodes(codes);
    sendEncodable(server(), own);

    sendSubject(roomId, room.subject, presence.from());
}

// Written by hand with a stream writer rather than through QXmppMessage, and sent from the bare
// room address because the subject belongs to the room and not to an occupant.
void RoomExtension::sendSubject(const QString& roomId, const QString& subject, const QString& to)
{
    // The subject ends every join, an empty one too: a client waits for it before it counts itself
    // in, and a message writes no subject element when its subject is empty.
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("message"));
    // Called after the start element, so the declaration lands on the message element itself.
    writer.writeDefaultNamespace(QStringLiteral("jabber:client"));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("groupchat"));
    writer.writeAttribute(QStringLiteral("from"), roomId);
    writer.writeAttribute(QStringLiteral("to"), to);
    // Writes the element even when the text is empty, which is what the join relies on.
    writer.writeTextElement(QStringLiteral("subject"), subject);
    writer.writeEndElement();
    sendWritten(to, xml);
}

// Describes a real client: the nick it joined with and its full JID. memberPresence is the
// counterpart for a member known from the directory alone.
QXmppPresence RoomExtension::occupantPresence(
    const Room& room, const QString& directoryId, const QString& fullJid, const QString& nick, const QString& to) const
{
    QXmppPresence presence;
    presence.setFrom(room.id + QLatin1Char('/') + nick);
    presence.setTo(to);
    QXmppMucItem item;
    item.setJid(fullJid);
    item.setAffiliation(affiliationOf(room, directoryId));
    // The role follows from the affiliation. An id in moderatorIds gives admin and so moderator;
    // an id in none of the room's lists gives no affiliation and so participant.
    const bool moderating
        = item.affiliation() == QXmppMucItem::OwnerAffiliation || item.affiliation() == QXmppMucItem::AdminAffiliation;
    item.setRole(moderating ? QXmppMucItem::ModeratorRole : QXmppMucItem::ParticipantRole);
    presence.setMucItem(item);
    return presence;
}

// Sends to whoever m_Occupants lists at the time of the call, so callers remove the leaving client
// first. The nick is passed in because the entry that held it is gone by then.
void RoomExtension::tellOccupantLeft(const QString& roomId, const QString& nick)
{
    const QMap<QString, QString> occupants = m_Occupants.value(roomId);
    for (auto it = occupants.cbegin(); it != occupants.cend(); ++it) {
        QXmppPresence gone(QXmppPresence::Unavailable);
        gone.setFrom(roomId + QLatin1Char('/') + nick);
        gone.setTo(it.key());
        QXmppMucItem item;
        item.setRole(QXmppMucItem::NoRole);
        gone.setMucItem(item);
        sendEncodable(server(), gone);
    }
}

// Takes a client out of all the rooms it was in after its stream ended. Unlike a leave by
// presence, the client itself is sent nothing, as there is no stream left to carry it.
void RoomExtension::removeOccupant(const QString& fullJid)
{
    for (auto room = m_Occupants.begin(); room != m_Occupants.end(); ++room) {
        // As in handlePresence, the nick is fetched ahead of the removal. Only the inner map
        // changes during this walk, and tellOccupantLeft reads with value(), which adds no entry,
        // so the outer iterator stays valid.
        const QString nick = room->value(fullJid);
        if (room->remove(fullJid) == 0)
            continue;
        SIMULATION_LOG_INFO << fullJid << " is out of " << room.key() << ": its stream ended";
        tellOccupantLeft(room.key(), nick);
    }
}

// The refusal comes from the room and nick the client asked for, with the addresses of its
// presence swapped, so the client can match it to its attempt.
void RoomExtension::refusePresence(const QXmppPresence& presence, QXmppStanza::Error::Condition condition)
{
    QXmppPresence refusal(QXmppPresence::Error);
    refusal.setFrom(presence.to());
    refusal.setTo(presence.from());
    refusal.setError(QXmppStanza::Error(
        condition == QXmppStanza::Error::NotAuthorized ? QXmppStanza::Error::Auth : QXmppStanza::Error::Cancel,
        condition));
    sendEncodable(server(), refusal);
}

void RoomExtension::handleMessage(const QDomElement& stanza, const QString& account)
{
    Q_UNUSED(account)
    QXmppMessage message;
    message.parse(stanza);
    const QString roomId = Zelcor::Utils::bareJid(message.to());
    // Being in the room is decided by the full address, so a second client of the same account has
    // to join for itself. An empty nick can stand for absence because a join without a nick is not
    // accepted.
    const QString nick = m_Occupants.value(roomId).value(message.from());
    if (nick.isEmpty()) {
        SIMULATION_LOG_WARNING << "Room message from '" << message.from() << "', who is not in " << roomId
                               << ", refused";
        QXmppMessage error;
        error.setType(QXmppMessage::Error);
        error.setFrom(message.to());
        error.setTo(message.from());
        error.setError(QXmppStanza::Error(QXmppStanza::Error::Cancel, QXmppStanza::Error::NotAcceptable));
        sendEncodable(server(), error);
        return;
    }
    // Checked after occupancy, so an outsider gets the error whatever it sent, while an occupant's
    // message of another type or without a body is dropped in silence.
    if (message.type() != QXmppMessage::GroupChat || message.body().isEmpty())
        return;
    // Recorded once here, before the copies, however many occupants there are.
    recorder()->record(QStringLiteral("message sent"), { { "to", roomId }, { "text", message.body() } });
    // The room sends every message back to its occupants, the sender's own included.
    const QMap<QString, QString> occupants = m_Occupants.value(roomId);
    for (auto it = occupants.cbegin(); it != occupants.cend(); ++it) {
        // The copy is sent as room/nick, not from the sender's own address. Keeping the id lets
        // the sender recognise its own message when it comes back.
        QXmppMessage copy(roomId + QLatin1Char('/') + nick, it.key(), message.body());
        copy.setType(QXmppMessage::GroupChat);
        copy.setId(message.id());
        sendEncodable(server(), copy);
    }
}

// Serves the owner's requests: destroying the room, fetching the configuration form and submitting
// it. A missing room is reported before ownership is checked, and both checks come before any
// branch, so the branches can rely on the sender being the owner.
void RoomExtension::handleOwner(const QDomElement& stanza, const QString& account)
{
    const QString roomId = Zelcor::Utils::bareJid(stanza.attribute(QStringLiteral("to")));
    const Room room = world()->rooms().room(account, roomId);
    const QString ownId = world()->accounts().account(account).directoryId;
    if (room.id.isEmpty()) {
        replyError(stanza, QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound);
        return;
    }
    if (room.ownerId != ownId) {
        replyError(stanza, QXmppStanza::Error::Auth, QXmppStanza::Error::Forbidden);
        return;
    }
    const QString type = stanza.attribute(QStringLiteral("type"));
    // Has to come before the form handling. A destroy is also an iq of type set, and without a
    // submitted form it would pass through the code below and be answered with a result while the
    // room still existed.
    if (!childOf(stanza, QStringLiteral("destroy"), MucOwnerNamespace).isNull() && type == QLatin1String("set")) {
        // Recorded before the attempt, so the entry shows the request even when deleteRoom refuses
        // it.
        recorder()->record(QStringLiteral("room destroyed"), { { "room", roomId } });
        const ChangeResult result = world()->rooms().deleteRoom(account, roomId);
        if (!result.accepted) {
            replyError(stanza, QXmppStanza::Error::Cancel, QXmppStanza::Error::NotAllowed);
            return;
        }
        // The answer is built from the raw attributes, since no request object has been parsed
        // yet. The id is what ties it to the client's request.
        QXmppIq done(QXmppIq::Result);
        done.setId(stanza.attribute(QStringLiteral("id")));
        done.setFrom(roomId);
        done.setTo(stanza.attribute(QStringLiteral("from")));
        sendEncodable(server(), done);
        return;
    }
    QXmppMucOwnerIq request;
    request.parse(stanza);
    if (request.type() == QXmppIq::Get) {
        recorder()->record(QStringLiteral("room configuration requested"), { { "room", roomId } });
        QXmppMucOwnerIq answer;
        answer.setForm(configurationForm(room));
        replyResult(request, answer);
        return;
    }
    if (request.type() != QXmppIq::Set)
        return;
    recorder()->record(QStringLiteral("room configured"), { { "room", roomId } });
    QString error;
    // A form that is not a submission, such as a cancelled one, skips applyForm and still gets a
    // plain result.
    if (request.form().type() == QXmppDataForm::Submit && !applyForm(account, room, request.form(), &error)) {
        SIMULATION_LOG_WARNING << "Room " << roomId << " configuration refused: " << error;
        replyError(stanza, QXmppStanza::Error::Modify, QXmppStanza::Error::NotAcceptable);
        return;
    }
    QXmppMucOwnerIq done;
    replyResult(request, done);
}

// Fills the form with the room's present values. The keys must match those applyForm compares, or
// a submitted field is ignored. The room's subject travels in the description field.
QXmppDataForm RoomExtension::configurationForm(const Room& room)
{
    using Field = QXmppDataForm::Field;
    QXmppDataForm form(QXmppDataForm::Form);
    form.setTitle(QStringLiteral("Configuration of %1").arg(room.name));
    form.setFields({ field(Field::HiddenField, QStringLiteral("FORM_TYPE"), QString(), ConfigFormType),
        field(Field::TextSingleField, QStringLiteral("muc#roomconfig_roomname"), QStringLiteral("Name"), room.name),
        field(
            Field::TextSingleField, QStringLiteral("muc#roomconfig_roomdesc"), QStringLiteral("Subject"), room.subject),
        field(Field::BooleanField, QStringLiteral("muc#roomconfig_persistentroom"), QStringLiteral("Persistent"),
            room.persistent),
        field(Field::BooleanField, QStringLiteral("muc#roomconfig_publicroom"), QStringLiteral("Public"),
            room.publicRoom),
        field(Field::BooleanField, QStringLiteral("muc#roomconfig_membersonly"), QStringLiteral("Members only"),
            room.membersOnly),
        field(Field::BooleanField, QStringLiteral("muc#roomconfig_passwordprotectedroom"),
            QStringLiteral("Password protected"), room.isPasswordProtected()),
        // The password itself never leaves the server.
        field(Field::TextPrivateField, QStringLiteral("muc#roomconfig_roomsecret"), QStringLiteral("Password"),
            QString()),
        field(Field::TextSingleField, QStringLiteral("muc#maxhistoryfetch"), QStringLiteral("History"),
            QString::number(room.maxHistoryFetch)) });
    return form;
}

// Works on its own copy of the room, so a field the client leaves out keeps its value and a
// refusal leaves the caller's room as it was. On false, error holds the reason.
bool RoomExtension::applyForm(const QString& account, Room room, const QXmppDataForm& form, QString* error)
{
    QString password;
    // Starts from the present state, so a form without the protection field neither adds nor
    // removes a password.
    bool protectedRoom = room.isPasswordProtected();
    // Password and protection flag are collected first and acted on after the loop, because fields
    // may come in any order. Unknown keys, FORM_TYPE among them, are passed over, and a history
    // value that is not a number becomes 0.
    for (const QXmppDataForm::Field& entry : form.fields()) {
        const QString key = entry.key();
        const QVariant value = entry.value();
        // Flags arrive as 1 or as true, depending on how the value was written; other text, an
        // empty value included, counts as off.
        const bool flag = value.toString() == QLatin1String("1") || value.toString() == QLatin1String("true");
        if (key == QLatin1String("muc#roomconfig_roomname"))
            room.name = value.toString();
        else if (key == QLatin1String("muc#roomconfig_roomdesc"))
            room.subject = value.toString();
        else if (key == QLatin1String("muc#roomconfig_persistentroom"))
            room.persistent = flag;
        else if (key == QLatin1String("muc#roomconfig_publicroom"))
            room.publicRoom = flag;
        else if (key == QLatin1String("muc#roomconfig_membersonly"))
            room.membersOnly = flag;
        else if (key == QLatin1String("muc#roomconfig_passwordprotectedroom"))
            protectedRoom = flag;
        else if (key == QLatin1String("muc#roomconfig_roomsecret"))
            password = value.toString();
        else if (key == QLatin1String("muc#maxhistoryfetch"))
            room.maxHistoryFetch = value.toString().toInt();
    }
    // Refused before anything is stored. Protection switched on with an empty password passes only
    // if the room already has a password to keep.
    if (protectedRoom && password.isEmpty() && !room.isPasswordProtected()) {
        *error = QStringLiteral("a protected room needs a password");
        return false;
    }
    // The configuration goes first and the password after it, so a refused configuration leaves
    // the password alone.
    const ChangeResult result = world()->rooms().configureRoom(account, room);
    if (!result.accepted) {
        *error = result.text;
        return false;
    }
    // An empty password field keeps the password the room has.
    if (!protectedRoom && room.isPasswordProtected())
        world()->rooms().setRoomPassword(account, room.id, QString());
    else if (protectedRoom && !password.isEmpty())
        world()->rooms().setRoomPassword(account, room.id, password);
    return true;
}

// A get lists the members or the owner. A set with a single item may be a moderation; any other
// set is read as a removal of members.
void RoomExtension::handleAdmin(const QDomElement& stanza, const QString& account)
{
    QXmppMucAdminIq request;
    request.parse(stanza);
    const QString roomId = Zelcor::Utils::bareJid(request.to());
    const Room room = world()->rooms().room(account, roomId);
    if (room.id.isEmpty()) {
        replyError(stanza, QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound);
        return;
    }
    if (request.type() == QXmppIq::Get) {
        const QList<QXmppMucItem> asked = request.items();
        // The first item's affiliation chooses the list, and a request without items is taken as
        // one for the members. Affiliations other than member and owner get an empty list.
        const auto affiliation = asked.isEmpty() ? QXmppMucItem::MemberAffiliation : asked.first().affiliation();
        QStringList ids;
        if (affiliation == QXmppMucItem::MemberAffiliation)
            ids = room.memberIds;
        else if (affiliation == QXmppMucItem::OwnerAffiliation)
            ids << room.ownerId;
        QList<QXmppMucItem> items;
        for (const QString& id : qAsConst(ids)) {
            QXmppMucItem item;
            item.setAffiliation(affiliation);
            item.setJid(host()->jidOfDirectoryUser(id));
            // An id for which the host has no JID is left out, as an item without an address would
            // tell the client nothing.
            if (!item.jid().isEmpty())
                items << item;
        }
        recorder()->record(QStringLiteral("room members requested"), { { "room", roomId } });
        QXmppMucAdminIq answer;
        answer.setItems(items);
        replyResult(request, answer);
        return;
    }
    if (request.type() != QXmppIq::Set)
        return;
    // True means the item was a moderation and has been answered already, so nothing more may be
    // sent. False hands it on to the removal below.
    if (request.items().size() == 1 && handleModeration(stanza, account, room, request.items().first()))
        return;
    QStringList removed;
    for (const QXmppMucItem& item : request.items()) {
        const QString id = host()->directoryIdOf(item.jid());
        // An item counts as a removal only with the affiliation none and an address the host can
        // turn into a directory id; others are passed over without an error.
        if (item.affiliation() == QXmppMucItem::NoAffiliation && !id.isEmpty())
            removed << id;
    }
    recorder()->record(QStringLiteral("room members removed"), { { "room", roomId }, { "members", removed } });
    const ChangeResult result = world()->rooms().removeRoomMembers(account, roomId, removed);
    if (!result.accepted) {
        replyError(stanza, QXmppStanza::Error::Auth, QXmppStanza::Error::Forbidden);
        return;
    }
    QXmppMucAdminIq done;
    replyResult(request, done);
}

void RoomExtension::answerRoomList(const QDomElement& stanza, const QString& account)
{
    QXmppDiscoveryIq request;
    request.parse(stanza);
    // The room domain lists items here; a discovery info query reaches this point too and is
    // refused.
    if (request.type() != QXmppIq::Get || request.queryType() != QXmppDiscoveryIq::ItemsQuery) {
        replyError(stanza, QXmppStanza::Error::Cancel, QXmppStanza::Error::FeatureNotImplemented);
        return;
    }
    QList<QXmppDiscoveryIq::Item> items;
    for (const Room& room : world()->rooms().rooms(account)) {
        QXmppDiscoveryIq::Item item;
        item.setJid(room.id);
        item.setName(room.name);
        items << item;
    }
    QXmppDiscoveryIq answer;
    answer.setQueryType(QXmppDiscoveryIq::ItemsQuery);
    answer.setItems(items);
    replyResult(request, answer);
}

// Lets a directory member speak in the room without a client. The message goes to clients of the
// given account alone, and the result tells whether at least one was sent.
bool RoomExtension::sendFromMember(
    const QString& account, const QString& roomId, const QString& fromId, const QString& text)
{
    const QMap<QString, QString> occupants = m_Occupants.value(roomId);
    bool sent = false;
    for (auto it = occupants.cbegin(); it != occupants.cend(); ++it) {
        if (host()->accountOf(it.key()) != account)
            continue;
        // Uses the display name as nick, as memberPresence does, so the client can match the
        // message to the occupant it was shown.
        QXmppMessage message(roomId + QLatin1Char('/') + world()->directory().user(fromId).displayName, it.key(), text);
        message.setType(QXmppMessage::GroupChat);
        // The send stands before the || so that it runs for each matching client. The other way
        // round, the first success would keep the rest from being sent.
        sent = sendEncodable(server(), message) || sent;
    }
    return sent;
}

// Shows a directory member coming in or, with left set, going out, to the clients of one account.
// A return also clears the member's kick, even when no client was there to be told.
bool RoomExtension::sendMemberPresence(const QString& account, const QString& roomId, const QString& fromId, bool left)
{
    const DirectoryUser user = world()->directory().user(fromId);
    const Room room = world()->rooms().room(account, roomId);
    const QMap<QString, QString> occupants = m_Occupants.value(roomId);
    bool sent = false;
    for (auto it = occupants.cbegin(); it != occupants.cend(); ++it) {
        if (host()->accountOf(it.key()) != account)
            continue;
        QXmppPresence presence = memberPresence(room, user, it.key());
        if (left) {
            presence.setType(QXmppPresence::Unavailable);
            QXmppMucItem item = presence.mucItem();
            item.setRole(QXmppMucItem::NoRole);
            presence.setMucItem(item);
        }
        sent = sendEncodable(server(), presence) || sent;
    }
    // Coming in again ends a kick.
    if (!left)
        m_Kicked[roomId].remove(fromId);
    return sent;
}

// The order decides: a moderator is listed among the members too, so moderatorIds must be asked
// before memberIds. An id in both comes out as admin, not as member.
QXmppMucItem::Affiliation RoomExtension::affiliationOf(const Room& room, const QString& userId) const
{
    if (userId == room.ownerId)
        return QXmppMucItem::OwnerAffiliation;
    if (room.moderatorIds.contains(userId))
        return QXmppMucItem::AdminAffiliation;
    return room.memberIds.contains(userId) ? QXmppMucItem::MemberAffiliation : QXmppMucItem::NoAffiliation;
}

QXmppPresence RoomExtension::memberPresence(const Room& room, const DirectoryUser& user, const QString& to) const
{
    QXmppPresence presence;
    presence.setFrom(room.id + QLatin1Char('/') + user.displayName);
    presence.setTo(to);
    QXmppMucItem item;
    item.setJid(user.jid);
    item.setAffiliation(affiliationOf(room, user.id));
    const bool moderating
        = item.affiliation() == QXmppMucItem::OwnerAffiliation || item.affiliation() == QXmppMucItem::AdminAffiliation;
    item.setRole(moderating ? QXmppMucItem::ModeratorRole : QXmppMucItem::ParticipantRole);
    presence.setMucItem(item);
    return presence;
}

// Returns false, with nothing sent or recorded, when the item asks for no moderation. In all other
// cases the request has been answered, refusals included, and the result is true.
bool RoomExtension::handleModeration(
    const QDomElement& stanza, const QString& account, const Room& room, const QXmppMucItem& item)
{
    // The role is tested first, so an item with role none is a kick whatever its affiliation.
    // Affiliation none without a role matches nothing here and goes back to handleAdmin as a
    // removal.
    Moderation change;
    if (item.role() == QXmppMucItem::NoRole)
        change = Kick;
    else if (item.affiliation() == QXmppMucItem::AdminAffiliation)
        change = Promote;
    else if (item.affiliation() == QXmppMucItem::MemberAffiliation)
        change = Demote;
    else
        return false;
    const QString ownId = world()->accounts().account(account).directoryId;
    const QString targetId = host()->directoryIdOf(item.jid());
    const QXmppMucItem::Affiliation own = affiliationOf(room, ownId);
    const QXmppMucItem::Affiliation target = affiliationOf(room, targetId);
    // Indexed by change, so the order must follow the Moderation enum; applyModeration holds a
    // second list with the same rule.
    const QStringList names { QStringLiteral("kick"), QStringLiteral("promote"), QStringLiteral("demote") };
    recorder()->record(QStringLiteral("room moderation requested"),
        { { "room", room.id }, { "member", targetId }, { "change", names.at(change) } });
    // The rank the room gives each standing: only a higher rank moderates a lower one.
    const auto rank = [](QXmppMucItem::Affiliation affiliation) {
        return affiliation == QXmppMucItem::OwnerAffiliation ? 3
            : affiliation == QXmppMucItem::AdminAffiliation  ? 2
                                                             : 1;
    };
    // An admin may kick a member (2 > 1) but not another admin (2 > 2 fails), and a plain member
    // may kick nobody. Promoting and demoting are for the owner alone. An unknown target ranks 1
    // as well, so it can pass here and is caught below.
    const bool allowed
        = change == Kick ? rank(own) >= 2 && rank(own) > rank(target) : own == QXmppMucItem::OwnerAffiliation;
    if (!allowed) {
        SIMULATION_LOG_WARNING << "Room " << room.id << ": " << names.at(change) << " of '" << targetId
                               << "' refused, the user does not moderate it";
        replyError(stanza, QXmppStanza::Error::Auth, QXmppStanza::Error::Forbidden);
        return true;
    }
    // A kick may hit someone who is not a member, as in an open room, while promoting and demoting
    // need an entry in memberIds.
    if (targetId.isEmpty() || target == QXmppMucItem::OwnerAffiliation
        || (change != Kick && !room.memberIds.contains(targetId))) {
        replyError(stanza, QXmppStanza::Error::Cancel, QXmppStanza::Error::ItemNotFound);
        return true;
    }
    // A kick changes nothing in the stored room, so the member keeps its membership and may join
    // again.
    if (change != Kick) {
        const ChangeResult result = world()->rooms().setRoomModerator(account, room.id, targetId, change == Promote);
        if (!result.accepted) {
            replyError(stanza, QXmppStanza::Error::Auth, QXmppStanza::Error::Forbidden);
            return true;
        }
    }
    // The room is read again because the one passed in predates setRoomModerator. With the old
    // copy, the presences would show the affiliation from before the change.
    applyModeration(world()->rooms().room(account, room.id), targetId, change);
    QXmppMucAdminIq done;
    QXmppMucAdminIq request;
    request.parse(stanza);
    replyResult(request, done);
    return true;
}

// The scripted way to the same changes, without the rank check. It needs a known room, a listed
// member and at least one client in the room, and returns false otherwise.
bool RoomExtension::moderateMember(
    const QString& account, const QString& roomId, const QString& memberId, Moderation change)
{
    const Room room = world()->rooms().room(account, roomId);
    if (room.id.isEmpty() || !room.memberIds.contains(memberId) || m_Occupants.value(roomId).isEmpty())
        return false;
    // A scripted change carries the owner's authority, whoever the account is.
    if (change != Kick
        && !world()->rooms().setRoomModerator(account, roomId, memberId, change == Promote, false).accepted)
        return false;
    applyModeration(world()->rooms().room(account, roomId), memberId, change);
    return true;
}

// Carries out a change already decided on: notes it, takes kicked clients out, then tells those
// who remain. The room passed in must already hold the new moderators, as the presences take their
// affiliation from it.
void RoomExtension::applyModeration(const Room& room, const QString& memberId, Moderation change)
{
    const DirectoryUser user = world()->directory().user(memberId);
    const QStringList names { QStringLiteral("kicked"), QStringLiteral("promoted"), QStringLiteral("demoted") };
    recorder()->record(
        QStringLiteral("room member ") + names.at(change), { { "room", room.id }, { "member", memberId } });
    // A reference, not a copy as elsewhere: kicked clients are erased from the live map, so the
    // second loop reaches just those who stay.
    QMap<QString, QString>& occupants = m_Occupants[room.id];
    if (change == Kick) {
        // Keeps join from showing the member out of the directory to later clients, until the
        // member joins or is brought back by sendMemberPresence.
        m_Kicked[room.id].insert(memberId);
        // A client of the member itself leaves the room.
        for (auto it = occupants.begin(); it != occupants.end();) {
            // Compared by directory id, not by address, so that all clients of the member go out,
            // under whatever nick they joined.
            if (world()->accounts().account(host()->accountOf(it.key())).directoryId != memberId) {
                ++it;
                continue;
            }
            // Built from the entry before it is erased. Code 110 tells the client that the
            // presence is about itself, 307 that it was kicked and did not leave.
            QXmppPresence gone(QXmppPresence::Unavailable);
            gone.setFrom(room.id + QLatin1Char('/') + it.value());
            gone.setTo(it.key());
            gone.setMucStatusCodes({ OwnPresence, KickedStatus });
            sendEncodable(server(), gone);
            it = occupants.erase(it);
        }
    }
    for (auto it = occupants.cbegin(); it != occupants.cend(); ++it) {
        // After a promotion or demotion this is an ordinary available presence with the new
        // affiliation and role. A kick turns it into an unavailable one with role none and code
        // 307.
        QXmppPresence presence = memberPresence(room, user, it.key());
        if (change == Kick) {
            presence.setType(QXmppPresence::Unavailable);
            QXmppMucItem item = presence.mucItem();
            item.setRole(QXmppMucItem::NoRole);
            presence.setMucItem(item);
            presence.setMucStatusCodes({ KickedStatus });
        }
        sendEncodable(server(), presence);
    }
}

void RoomExtension::leaveAll(const QString& roomId)
{
    // Takes the whole entry out before sending, so the room has no occupants left when the
    // presences go out. A room nobody had joined gives an empty map and nothing is sent.
    const QMap<QString, QString> occupants = m_Occupants.take(roomId);
    for (auto it = occupants.cbegin(); it != occupants.cend(); ++it) {
        QXmppPresence gone(QXmppPresence::Unavailable);
        gone.setFrom(roomId + QLatin1Char('/') + it.value());
        gone.setTo(it.key());
        gone.setMucStatusCodes({ OwnPresence });
        sendEncodable(server(), gone);
    }
}

} // namespace Simulation
} // namespace Zelcor
