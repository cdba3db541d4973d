#include "zelcor/data/comms_session_participant.h"

namespace Zelcor {
namespace Data {

CommsSessionParticipant::CommsSessionParticipant(
    const QString& address, const QString& name, Contacts::IContact* contact, bool own, QObject* parent)
    : QObject(parent)
    , m_Address(address)
    , m_Name(name)
    , m_Contact(contact)
    , m_Own(own)
{ }

QString CommsSessionParticipant::name() const
{
    if (m_Contact && !m_Contact->displayName().isEmpty())
        return m_Contact->displayName();
    return m_Name.isEmpty() ? m_Address : m_Name;
}

void CommsSessionParticipant::setName(const QString& name)
{
    if (name == m_Name)
        return;
    m_Name = name;
    emit changed();
}

void CommsSessionParticipant::setCallParticipantRole(int role)
{
    if (role == m_Role)
        return;
    m_Role = role;
    emit changed();
}

void CommsSessionParticipant::setPending(bool pending)
{
    if (pending == m_Pending)
        return;
    m_Pending = pending;
    emit changed();
}

void CommsSessionParticipant::setInCall(bool inCall)
{
    if (inCall == m_InCall)
        return;
    m_InCall = inCall;
    emit changed();
}

void CommsSessionParticipant::setInChat(bool inChat)
{
    if (inChat == m_InChat)
        return;
    m_InChat = inChat;
    emit changed();
}

} // namespace Data
} // namespace Zelcor
