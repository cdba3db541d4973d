#include "zelcor/data/comms_session_participant.h"

#include "actions/party_actions.h"

namespace Zelcor {
namespace Data {

template <typename T> void CommsSessionParticipant::update(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

CommsSessionParticipant::CommsSessionParticipant(
    const QString& address, const QString& name, Contacts::IContact* contact, bool own, QObject* parent)
    : Actions::Source(parent)
    , m_Address(address)
    , m_Name(name)
    , m_Contact(contact)
    , m_Own(own)
{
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
    update(m_InCall, inCall);
}

void CommsSessionParticipant::setInChat(bool inChat)
{
    update(m_InChat, inChat);
}

} // namespace Data
} // namespace Zelcor
