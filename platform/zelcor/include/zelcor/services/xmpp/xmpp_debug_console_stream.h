#pragma once
// What the XMPP console does to the session's stream, beside watching the client's log: raw data
// sent to the server, data handled as if the server had sent it, and scripts of both. One is
// attached to each session's client; forClient finds it.
//
// A script is XML: <script><send>stanza</send><receive>stanza</receive>...</script>, run in order.

#include <QObject>
#include <QString>

class QDomElement;
class QXmppClient;

namespace Zelcor {
namespace Services {
namespace Xmpp {

class XmppDebugConsoleStream : public QObject
{
    Q_OBJECT
public:
    // Attaches itself to the client (as its child).
    explicit XmppDebugConsoleStream(QXmppClient* client);

    // The stream of a client; null without one.
    static XmppDebugConsoleStream* forClient(const QXmppClient* client);

    // One stanza (an XML element) to the server. False when the text is not one element or the
    // client is not connected. The server stamps the sender, so nothing is sent in another's name.
    bool emulateSentData(const QString& text);
    // One stanza handled as if the server had sent it. False when the text is not one element.
    bool emulateReceivedData(const QString& text);
    // Runs a script; the number of stanzas it ran, -1 when the script is not readable.
    int emulateScriptedData(const QString& name, const QString& script);

signals:
    void scriptRun(const QString& name, int stanzas);

private:
    void receive(const QDomElement& stanza);

    QXmppClient* m_Client;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
