#pragma once
// One group chat among the "To" field's search results, as its row hands it to the page: a
// conversation with several people (its participants) or one of the account's rooms (its
// address and name; choosing it joins the room).

#include <QObject>
#include <QStringList>

namespace Zelcor {
namespace Models {

class GroupChatEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList participantNames READ participantNames NOTIFY changed)
    Q_PROPERTY(QStringList participantJids READ participantJids NOTIFY changed)
    Q_PROPERTY(QString roomJid READ roomJid NOTIFY changed)

public:
    explicit GroupChatEntry(QObject* parent = nullptr);

    QStringList participantNames() const { return m_Names; }
    QStringList participantJids() const { return m_Jids; }
    // Empty for a conversation with several people.
    QString roomJid() const { return m_RoomJid; }

    void setParticipants(const QStringList& names, const QStringList& jids);
    // A room is shown by its name alone.
    void setRoom(const QString& roomJid, const QString& name);

signals:
    void changed();

private:
    QStringList m_Names;
    QStringList m_Jids;
    QString m_RoomJid;
};

} // namespace Models
} // namespace Zelcor
