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
    Q_PROPERTY(bool inCall READ inCall NOTIFY changed)
    Q_PROPERTY(bool muted READ getCallMuted NOTIFY participantMuteChanged)
    Q_PROPERTY(QString callHalfId READ getCallHalfId NOTIFY changed)
    Q_PROPERTY(int state READ getState NOTIFY changed)
    Q_PROPERTY(int chatAffiliation READ getChatAffiliation NOTIFY changed)
public:
    // What the participant is in a meeting: 2 a moderator, 3 an attendee.
    enum CallParticipantRole { NoRole = 0, Moderator = 2, Attendee = 3 };
    Q_ENUM(CallParticipantRole)
    // A room member's standing. 2 a guest the owner declined and 3 the room service's own party
    // are never moderated; 4 a guest of a personal room; 6 a moderator, 7 the room's owner.
    enum ChatAffiliation {
        NoAffiliation = 0,
        Outcast = 2,
        ServiceParty = 3,
        RoomGuest = 4,
        Member = 5,
        RoomModerator = 6,
        RoomOwner = 7
    };
    Q_ENUM(ChatAffiliation)
    enum ParticipantLeaveReason { LeftByThemselves = 0, Kicked = 1, Banned = 2 };
    Q_ENUM(ParticipantLeaveReason)
    // Bits of getState(): 1 the participant is in the chat, 2 in the call, 4 in the session's
    // share; and of getParticipantCallState().
    enum StateBit { InChatBit = 1, InCallBit = 2, Webcollab = 4 };
    Q_ENUM(StateBit)
    enum CallStateBit { MutedBit = 2 };

    CommsSessionParticipant(
        const QString& address, const QString& name, Contacts::IContact* contact, bool own, QObject* parent = nullptr);

    // Unique among the participants of this process; never 0.
    int getId() const { return m_Id; }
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
    // InChatBit and InCallBit.
    int getState() const;

    // ---- moderation facts
    // The participant's real address in the chat room; empty outside a room.
    QString getChatUserId() const { return m_ChatUserId; }
    void setChatUserId(const QString& id);
    // The participant's id in a live meeting; empty outside one.
    QString getLMParticipantId() const { return m_LMParticipantId; }
    void setLMParticipantId(const QString& id);
    int getChatAffiliation() const { return m_ChatAffiliation; }
    void setChatAffiliation(int affiliation);
    // MutedBit while the conference holds the participant muted.
    int getParticipantCallState() const { return m_CallMuted ? MutedBit : 0; }
    bool getCallMuted() const { return m_CallMuted; }
    void setCallMuted(bool muted);
    // The participant's own leg of a server conference; empty when it has none.
    QString getCallHalfId() const { return m_CallHalfId; }
    void setCallHalfId(const QString& id);
    int getParticipantLeaveReason() const { return m_LeaveReason; }
    void setParticipantLeaveReason(int reason) { m_LeaveReason = reason; }

    // ---- as an action source; the user's own row offers nothing
    QList<Actions::ActionData> getActions() override;
    int getSourceType() override { return ParticipantSource; }
    QString getAddress() const override { return m_Address; }

signals:
    void changed();
    void participantMuteChanged();
    // The participant's call leg ended (it left the call, or was dismissed from it).
    void participantCallClosed();

private:
    template <typename T> void update(T& field, const T& value);

    int m_Id;
    QString m_Address;
    QString m_Name;
    QPointer<Contacts::IContact> m_Contact;
    bool m_Own;
    int m_Role = NoRole;
    bool m_Pending = false;
    bool m_InCall = true;
    bool m_InChat = false;
    QString m_ChatUserId;
    QString m_LMParticipantId;
    int m_ChatAffiliation = NoAffiliation;
    bool m_CallMuted = false;
    QString m_CallHalfId;
    int m_LeaveReason = LeftByThemselves;
};

} // namespace Data
} // namespace Zelcor
