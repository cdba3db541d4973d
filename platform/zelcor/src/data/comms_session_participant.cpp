/*
 * Represents one person in a chat or call session and tells listeners when something about them
 * changes. A linked contact takes precedence for the shown name and the offered actions, with the
 * stored name and address as fallback. Setters drop repeated values, so setting the same value
 * twice emits nothing the second time.
 */
#include "zelcor/data/comms_session_participant.h"

#include "actions/party_actions.h"

#include <atomic>

namespace Zelcor {
namespace Data {

namespace {
// The atomic counter is raised before it is returned, so ids start at 1 and threads creating
// participants at once get different ones.
int nextId()
{
    static std::atomic<int> last { 0 };
    return ++last;
}
} // namespace

template <typename T> void CommsSessionParticipant::update(T& field, const T& value)
{
    if (field == value)
        return;
    // Stored before the signal, so a slot on changed() that reads the participant sees the new
    // value.
    field = value;
    emit changed();
}

CommsSessionParticipant::CommsSessionParticipant(
    const QString& address, const QString& name, Contacts::IContact* contact, bool own, QObject* parent)
    : Actions::Source(parent)
    , m_Id(nextId())
    , m_Address(address)
    , m_Name(name)
    , m_Contact(contact)
    , m_Own(own)
{
    // getActions() returns the contact's own actions, so a change there has to be passed on as a
    // change here.
    if (contact)
        connect(contact, &Source::actionsChanged, this, &Source::actionsChanged);
}

QList<Actions::ActionData> CommsSessionParticipant::getActions()
{
    if (m_Own)
        return {};
    if (m_Contact)
        return m_Contact->getActions();
    return Actions::PartyActions::ofAddress(m_Address, QString());
}

QString CommsSessionParticipant::name() const
{
    if (m_Contact && !m_Contact->displayName().isEmpty())
        return m_Contact->displayName();
    return m_Name.isEmpty() ? m_Address : m_Name;
}

void CommsSessionParticipant::setName(const QString& name)
{
    update(m_Name, name);
}

void CommsSessionParticipant::setCallParticipantRole(int role)
{
    update(m_Role, role);
}

void CommsSessionParticipant::setPending(bool pending)
{
    update(m_Pending, pending);
}

void CommsSessionParticipant::setInCall(bool inCall)
{
    // Worked out before update() overwrites m_InCall. Only true to false counts as closing; false
    // to false emits nothing.
    const bool closed = m_InCall && !inCall;
    update(m_InCall, inCall);
    if (closed)
        emit participantCallClosed();
}

void CommsSessionParticipant::setInChat(bool inChat)
{
    update(m_InChat, inChat);
}

int CommsSessionParticipant::getState() const
{
    return (m_InChat ? InChatBit : 0) | (m_InCall ? InCallBit : 0);
}

void CommsSessionParticipant::setChatUserId(const QString& id)
{
    update(m_ChatUserId, id);
}

void CommsSessionParticipant::setLMParticipantId(const QString& id)
{
    update(m_LMParticipantId, id);
}

void CommsSessionParticipant::setChatAffiliation(int affiliation)
{
    update(m_ChatAffiliation, affiliation);
}

void CommsSessionParticipant::setCallMuted(bool muted)
{
    if (m_CallMuted == muted)
        return;
    m_CallMuted = muted;
    emit participantMuteChanged();
    emit changed();
}

void CommsSessionParticipant::setCallHalfId(const QString& id)
{
    update(m_CallHalfId, id);
}

} // namespace Data
} // namespace Zelcor
