#pragma once
// The other people of the session the meeting-room screen shows, one row each, for its
// participant list: the rows of the session's participants without the user's own. Each row
// carries `contact` (the participant's contact, null without one) and `participant` (`inCall`,
// `isOwner` and the `state` bits of Data::CommsSessionParticipant::StateBit).

#include <QPointer>
#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Controllers {
class CommunicationSession;
}
namespace Models {

class ConferenceRoomParticipants : public QSortFilterProxyModel
{
    Q_OBJECT
    // One of the participants owns the session's room.
    Q_PROPERTY(bool hasOwner READ hasOwner NOTIFY hasOwnerChanged)
public:
    enum Role { ContactRole = Qt::UserRole + 100, ParticipantRole };
    Q_ENUM(Role)

    explicit ConferenceRoomParticipants(QObject* parent = nullptr);

    // Follows `session`'s participants; null empties the model.
    void setSession(Controllers::CommunicationSession* session);

    bool hasOwner() const;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void hasOwnerChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    // Every row's call and share marks change with the session's call and share.
    void refreshMarks();

    QPointer<Controllers::CommunicationSession> m_Session;
};

} // namespace Models
} // namespace Zelcor
