#pragma once
// One participant of a communication session: the user, or a party of the call or chat. A
// party is an action source offering what its contact (or its address) offers.

#include "zelcor/actions/source.h"
#include "zelcor/contacts/icontact.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Data {

class CommsSessionParticipant : public Actions::Source
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(bool own READ isOwnParticipant CONSTANT)
    Q_PROPERTY(bool pending READ isPending NOTIFY changed)
public:
    // What the participant is in a meeting: 2 a moderator, 3 an attendee.
    enum CallParticipantRole { NoRole = 0, Moderator = 2, Attendee = 3 };
    Q_ENUM(CallParticipantRole)
    // A room member's standing, as the room tells it when someone leaves: 2 a guest the owner
    // declined, 4 a guest of the user's own room.
    enum ChatAffiliation { NoAffiliation = 0, Member = 1, Outcast = 2, Admin = 3, RoomGuest = 4 };
    Q_ENUM(ChatAffiliation)
    enum ParticipantLeaveReason { LeftByThemselves = 0, Kicked = 1, Banned = 2 };
    Q_ENUM(ParticipantLeaveReason)
    // Bits of a participant's state as participant lists show it: 4 the participant is in the
    // session's share.
    enum StateBit { Webcollab = 4 };
    Q_ENUM(StateBit)

    CommsSessionParticipant(
        const QString& address, const QString& name, Contacts::IContact* contact, bool own, QObject* parent = nullptr);

    QString address() const { return m_Address; }
    // The contact's name when there is a contact, else the name given, else the address.
    QString name() const;
    void setName(const QString& name);
    Contacts::IContact* getContact() const { return m_Contact.data(); }
    bool isOwnParticipant() const { return m_Own; }
    int getCallParticipantRole() const { return m_Role; }
    void setCallParticipantRole(int role);
    // Invited, not joined yet.
    bool isPending() const { return m_Pending; }
    void setPending(bool pending);
    bool inCall() const { return m_InCall; }
    void setInCall(bool inCall);
    bool inChat() const { return m_InChat; }
    void setInChat(bool inChat);

    // ---- as an action source; the user's own row offers nothing
    QList<Actions::ActionData> getActions() override;
    int getSourceType() override { return ParticipantSource; }
    QString getAddress() const override { return m_Address; }

signals:
    void changed();

private:
    template <typename T> void update(T& field, const T& value);

    QString m_Address;
    QString m_Name;
    QPointer<Contacts::IContact> m_Contact;
    bool m_Own;
    int m_Role = NoRole;
    bool m_Pending = false;
    bool m_InCall = true;
    bool m_InChat = false;
};

} // namespace Data
} // namespace Zelcor
