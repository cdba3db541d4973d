#pragma once
// One chat message as the chat models hold it.

#include <QDateTime>
#include <QMetaType>
#include <QString>

namespace Zelcor {
namespace Data {
namespace Message {

enum Direction { Outgoing = 0, Incoming = 1 };

class Data
{
public:
    Data() = default;
    Data(Direction direction, const QString& text, const QString& sender, const QDateTime& time,
        const QString& id = QString());

    Direction getDirection() const { return m_Direction; }
    QString getText() const { return m_Text; }
    // The bare address of who wrote it; in a room, the room address and the writer's nick.
    QString getSender() const { return m_Sender; }
    // In UTC.
    QDateTime getTime() const { return m_Time; }
    QString getId() const { return m_Id; }
    bool isRead() const { return m_Read; }
    void setRead(bool read) { m_Read = read; }

private:
    Direction m_Direction = Incoming;
    QString m_Text;
    QString m_Sender;
    QDateTime m_Time;
    QString m_Id;
    bool m_Read = true;
};

} // namespace Message
} // namespace Data
} // namespace Zelcor

Q_DECLARE_METATYPE(Zelcor::Data::Message::Data)
