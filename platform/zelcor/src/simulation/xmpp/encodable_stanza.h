#pragma once
// What the simulated XMPP server writes is always well-formed: text from the world (a peer's
// message, a name, a status text) may hold characters an XML stream cannot carry, an unpaired
// surrogate or a control character, and one of them sent as is breaks the client's stream.

#include <QString>

class QXmppServer;
class QXmppStanza;

namespace Zelcor {
namespace Simulation {

// `text` with every unpaired surrogate and every character XML 1.0 forbids as U+FFFD.
QString encodableXmlText(const QString& text);
// Sends the stanza as the server routes it, its unencodable characters replaced first.
bool sendEncodable(QXmppServer* server, const QXmppStanza& stanza);

} // namespace Simulation
} // namespace Zelcor
