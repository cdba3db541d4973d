#pragma once
// The participants of a live meeting as a list model: the display role is the name, and each row
// carries the participant's id, by which the meeting's commands address them.

#include <QAbstractListModel>
#include <QList>

namespace Zelcor {
namespace Sessions {

class LiveMeetingParticipant;

class LiveMeetingParticipants : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Roles { IdRole = Qt::UserRole + 1, OwnerRole, MutedRole };

    explicit LiveMeetingParticipants(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The participant stays owned by its parent; its row leaves the list as it is destroyed.
    void append(LiveMeetingParticipant* participant);
    void remove(LiveMeetingParticipant* participant);
    LiveMeetingParticipant* find(const QString& id) const;
    QList<LiveMeetingParticipant*> participants() const { return m_Participants; }

signals:
    void countChanged();

private:
    void rowChanged(LiveMeetingParticipant* participant);

    QList<LiveMeetingParticipant*> m_Participants;
};

} // namespace Sessions
} // namespace Zelcor
