#pragma once
// One-to-one chats over XMPP: a message to a client signed in here is routed to it; what is sent
// to a directory user (a message, a typing state, a file offer) is also written to the Recorder,
// and the echo contact answers. Messages both ways go into the account's chat history. A message
// to an address that is neither a directory user, a client nor a room is refused with an error
// stanza.

#include "simulation/xmpp/world_extension.h"

class QXmppMessage;

namespace Zelcor {
namespace Simulation {

class ChatExtension : public WorldExtension
{
    Q_OBJECT
public:
    explicit ChatExtension(XmppHost* host);

    QString extensionName() const override { return QStringLiteral("chat"); }
    bool handleStanza(const QDomElement& stanza) override;

private:
    // A stanza the client of `account` sent to the directory user `peerId`.
    void received(const QXmppMessage& message, const QString& account, const QString& peerId);
    void refuse(const QXmppMessage& message);
};

} // namespace Simulation
} // namespace Zelcor
