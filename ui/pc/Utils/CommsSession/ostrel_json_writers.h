#pragma once
// The parts of the document that tells the contextual web page what a session is about: who the
// user and the other party are, and what goes on now (chat, call, share, the group's people).
// Each writer sets its keys through the builder, so the caller learns whether anything changed.

#include <QString>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Controllers {
class CommunicationSession;
}
namespace Utils {
class JsonBuilder;
}
} // namespace Zelcor

namespace Utils {
namespace OstrelJson {

using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Utils::JsonBuilder;

// The session's sub-state bits.
enum StateBits : uint { ChatBit = 1, CallBit = 2, ShareBit = 4, RoomBit = 8 };

// "First,Last" when both are set, else the display name.
QString composedName(const IContact* contact);
// What identifies the contact to the page: its IM address, else its user id, e-mail or first
// phone number; empty when it has none of them.
QString getContextIdOf(const IContact* contact);

void updateJsonForChatCtx(JsonBuilder& json, CommunicationSession* session, uint oldState, uint newState,
    const IContact* ownContact, const IContact* contact);
void updateJsonForCallCtx(JsonBuilder& json, CommunicationSession* session, uint oldState, uint newState,
    const IContact* ownContact, const IContact* contact);
void updateJsonForShareCtx(JsonBuilder& json, CommunicationSession* session, uint oldState, uint newState,
    bool incoming, const IContact* ownContact, const IContact* contact);
// The group's people but the user; false when the session keeps no participant list.
bool updateJsonForParticipants(JsonBuilder& json, CommunicationSession* session, const IContact* ownContact);
// The phone numbers and SIP addresses of both sides, inside their profiles when nested.
void writeContactNumbers(JsonBuilder& json, const IContact* ownContact, const IContact* remoteContact, bool nested);

} // namespace OstrelJson
} // namespace Utils
