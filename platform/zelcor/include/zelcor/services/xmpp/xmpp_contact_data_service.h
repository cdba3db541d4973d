#pragma once
// Contact data the XMPP server keeps: vCards of directory users. A vCard of a user with a
// personal meeting room carries the room's chat address in an extension element
// <x xmlns="urn:velmora:vcard:confchat"><confchat>room address</confchat></x>.

#include <QObject>
#include <QPointer>
#include <QString>

class QXmppVCardIq;

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Services {
namespace Xmpp {

class XmppContactDataService : public QObject
{
    Q_OBJECT
public:
    static const char* confChatNamespace();
    // The room address of a vCard's extension; empty when it has none.
    static QString confChatOf(const QXmppVCardIq& vcard);

    XmppContactDataService(Simulation::Server* server, QObject* parent = nullptr);

    // Asks the server for the vCard of a bare JID; the answer arrives as vCardReceivedForJid.
    // The server is asked every time, so forceRefresh changes nothing here.
    void requestVCard(const QString& jid, bool forceRefresh);

signals:
    void vCardReceivedForJid(const QXmppVCardIq& vcard, const QString& bareJid);

private:
    QPointer<Simulation::Server> m_Server;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
