#pragma once
// The participants of a communication session, one row each: the user first, then the parties
// in the order they came. Rows are inserted and removed one by one.

#include "zelcor/communications/call_actions_handler.h"
#include "zelcor/data/comms_session_participant.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QStringList>

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Data {
class CommsSessionParticipant;
}
namespace Utils {
class StringProvider;
}
namespace Models {

class CommsSessionParticipants : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        ParticipantRole = Qt::UserRole + 1,
        NameRole,
        AddressRole,
        OwnRole,
        PendingRole,
        ContactRole,
        CallRoleRole,
        // The participant object again, where menus read it.
        ParticipantObjectRole = Qt::UserRole + 70,
    };
    Q_ENUM(Role)

    explicit CommsSessionParticipants(QObject* parent = nullptr);

    // The program's texts for participant lists (not owned); null falls back to built-in texts.
    static void setStringProvider(Utils::StringProvider* provider);
    static Utils::StringProvider* stringProvider();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<Data::CommsSessionParticipant*> getParticipants() const { return m_Participants; }
    // The participants with these ids, in the order of the ids; unknown ids are left out.
    QList<Data::CommsSessionParticipant*> getParticipants(const QList<int>& ids) const;
    QList<Data::CommsSessionParticipant*> getParticipantsExcludeSelf() const;
    // Null before the user's own row is added.
    Data::CommsSessionParticipant* getOwnParticipant() const;
    // The controls of the session's server conference; null while it has none.
    Communications::CallActionsHandler* getCallActionsHandler() const { return m_CallActionsHandler.data(); }
    void setCallActionsHandler(Communications::CallActionsHandler* handler);
    bool hasOwner() const;
    // Participants other than the user.
    int remoteCount() const;

    // The user's own row; added once.
    void setOwnParticipant(const QString& address, const QString& name);
    // The first remote party (replaced when it changes).
    void setRemoteParty(Contacts::IContact* contact, const QString& address, const QString& name = QString());
    // A further party; nothing when the address is there already. Invited parties are pending
    // until joined.
    Data::CommsSessionParticipant* addParticipant(
        const QString& address, const QString& name, Contacts::IContact* contact, bool pending);
    bool setJoined(const QString& address);
    bool removeParticipant(const QString& address);
    int indexOf(const QString& address) const;

signals:
    void participantsCountChanged();
    void errorReceived(int error);
    void callActionsHandlerChanged();
    void hasOwnerChanged();
    // A participant with a contact changed (by the contact's id).
    void participantNameChanged(int contactId, QString name);
    // Names that came into the chat; `initialList`: those there already when the user came in.
    void participantsJoinedChat(QStringList names, bool initialList);
    void participantLeftChat(QString name, Zelcor::Data::CommsSessionParticipant::ChatAffiliation affiliation,
        Zelcor::Data::CommsSessionParticipant::ParticipantLeaveReason reason);
    // The name of a guest who waits to be let into the user's room, and of one let in.
    void participantGuestPending(QString name);
    void guestParticipantAccepted(QString name);

private:
    void insert(int row, Data::CommsSessionParticipant* participant);
    void rowChanged(Data::CommsSessionParticipant* participant);

    QList<Data::CommsSessionParticipant*> m_Participants;
    QPointer<Communications::CallActionsHandler> m_CallActionsHandler;
};

} // namespace Models
} // namespace Zelcor
