#pragma once
// One chat message as an object the scene can read: its text, who wrote it, when, and which way
// it went.

#include "zelcor/data/message.h"

#include <QObject>

namespace Zelcor {
namespace Data {
namespace Message {

class Interface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT)
    Q_PROPERTY(QString sender READ getSender CONSTANT)
    Q_PROPERTY(QDateTime time READ getTime CONSTANT)
    Q_PROPERTY(bool outgoing READ isOutgoing CONSTANT)
    Q_PROPERTY(bool read READ isRead NOTIFY readChanged)
public:
    explicit Interface(const Data& message, QObject* parent = nullptr);

    QString getText() const { return m_Message.getText(); }
    QString getSender() const { return m_Message.getSender(); }
    QDateTime getTime() const { return m_Message.getTime(); }
    bool isOutgoing() const { return m_Message.getDirection() == Outgoing; }
    bool isRead() const { return m_Message.isRead(); }
    void setRead(bool read);

signals:
    void readChanged();

private:
    Data m_Message;
};

} // namespace Message
} // namespace Data
} // namespace Zelcor
