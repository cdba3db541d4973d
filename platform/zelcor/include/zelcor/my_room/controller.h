#pragma once
// The user's personal meeting room. It is ready once the XMPP sub-session that carries the
// room's chat is connected.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Sessions {
class SubSession;
}
namespace MyRoom {

class Controller : public QObject
{
    Q_OBJECT
public:
    Controller(const QString& roomChat, Sessions::SubSession* xmpp, QObject* parent = nullptr);

    bool isReady() const { return m_Ready; }
    QString roomChat() const { return m_RoomChat; }
    // Whether a chat address (with or without "xmpp:" and a resource) is the room's chat.
    bool isMyRoomChat(const QString& chat) const;

public slots:
    // Opens the room for a chat address (the user's own room when empty).
    void startMyRoom(const QString& chat);
    void preferencesChanged();

signals:
    void myRoomReady();

private:
    void followXmpp();

    QString m_RoomChat;
    QPointer<Sessions::SubSession> m_Xmpp;
    bool m_Ready = false;
};

} // namespace MyRoom
} // namespace Zelcor
