#pragma once
// Contact data the XMPP server keeps: vCards (XEP-0054), asked for over the session's client. A
// vCard of a user with a personal meeting room carries the room's chat address in an extension
// element <x xmlns="urn:velmora:vcard:confchat"><confchat>room address</confchat></x> inside the
// vCard; the card handed on carries it as a stanza extension (confChatOf). Only the
// answer to a request of this service counts: a card sent unasked, or from another address than
// the one asked, is ignored.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QXmppClient;
class QXmppVCardIq;
class QXmppVCardManager;

namespace Zelcor {
namespace Services {
namespace Xmpp {

class XmppContactDataService : public QObject
{
    Q_OBJECT
public:
    static const char* confChatNamespace();
    // The room address of a vCard's extension; empty when it has none.
    static QString confChatOf(const QXmppVCardIq& vcard);

    XmppContactDataService(QXmppClient* client, QObject* parent = nullptr);

    // Asks the server for the vCard of a bare JID; the answer arrives as vCardReceivedForJid.
    // The server is asked every time, so forceRefresh changes nothing here.
    void requestVCard(const QString& jid, bool forceRefresh);

signals:
    void vCardReceivedForJid(const QXmppVCardIq& vcard, const QString& bareJid);

private:
    class ConfChatReader;
    void onVCard(const QXmppVCardIq& vcard);

    QPointer<QXmppClient> m_Client;
    QPointer<QXmppVCardManager> m_Cards;
    QPointer<ConfChatReader> m_Reader; // on the client, which owns it
    QHash<QString, QString> m_Asked; // request id -> bare address asked for
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
