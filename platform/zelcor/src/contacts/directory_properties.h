/*
 * Turns a directory user's record into the property-keyed fields a contact holds. One function
 * fills a field set that the caller already owns, the next does so for a fresh set, and the last
 * turns that set into a map for callers that work with plain QVariants. A separate helper writes a
 * user's meeting room into such a map, where it replaces whatever the directory gave for the same
 * keys.
 */
#pragma once
// A directory user's details as contact properties.

#include "zelcor/contacts/contact_fields.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/simulation/service_data.h"

#include <QMap>
#include <QVariant>

#include <iterator>
#include <utility>

namespace Zelcor {
namespace Contacts {

// Adds the user's details to `fields`.
inline void addDirectoryFields(ContactFields& fields, const Simulation::DirectoryUser& user)
{
    // The pairs refer to strings inside `user`, so no text is copied to build the table. Both arms
    // of the choice for BlfAddress are members of `user` too: extension "204" gives "204", an
    // empty extension gives the SIP URI.
    const std::pair<Properties::Key, const QString&> details[] = { { Properties::DisplayName, user.displayName },
        { Properties::FirstName, user.firstName }, { Properties::LastName, user.lastName },
        { Properties::Jid, user.jid }, { Properties::Uri, user.sipUri }, { Properties::WorkPhone, user.workPhone },
        { Properties::MobilePhone, user.mobilePhone }, { Properties::HomePhone, user.homePhone },
        { Properties::Extension, user.extension }, { Properties::Email, user.email }, { Properties::Title, user.title },
        { Properties::Department, user.department }, { Properties::Location, user.location },
        { Properties::Street, user.street }, { Properties::PostalCode, user.postalCode },
        { Properties::City, user.city }, { Properties::Country, user.country }, { Properties::Pager, user.pager },
        { Properties::Web, user.web }, { Properties::ConfNumber, user.conferenceNumber },
        { Properties::ConfId, user.conferenceId }, { Properties::Uid, user.id },
        { Properties::BlfAddress, user.extension.isEmpty() ? user.sipUri : user.extension } };
    // And the few a stored contact adds.
    fields.reserveTexts(fields.size() + int(std::size(details)) + 2);
    // Empty details are inserted as well, unlike a stored contact's own, which are skipped when
    // empty so that they don't blank out the directory's.
    for (const auto& detail : details)
        fields.insert(detail.first, detail.second);
}

inline ContactFields directoryFields(const Simulation::DirectoryUser& user)
{
    ContactFields fields;
    addDirectoryFields(fields, user);
    return fields;
}

inline QMap<int, QVariant> directoryProperties(const Simulation::DirectoryUser& user)
{
    return directoryFields(user).toMap();
}

// The user's own meeting room, on the own contact: how to dial in and the room's chat.
inline void insertMyRoomProperties(QMap<int, QVariant>& properties, const Simulation::MyRoom& room)
{
    properties.insert(Properties::ConfNumber, room.dialInNumber);
    properties.insert(Properties::ConfId, room.conferenceId);
    properties.insert(Properties::SecurityPin, room.securityPin);
    properties.insert(Properties::ModeratorPin, room.moderatorPin);
    properties.insert(Properties::BridgeId, room.bridgeId);
    // The conference id and security PIN go in a second time, under the keys for the room itself.
    properties.insert(Properties::RoomId, room.conferenceId);
    properties.insert(Properties::RoomPin, room.securityPin);
    properties.insert(Properties::MyRoomChat, room.roomId);
}

} // namespace Contacts
} // namespace Zelcor
