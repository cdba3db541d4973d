#pragma once
// Requests to the XMPP server whose answers the caller waits for: each is sent with its own id,
// and the result or error with that id goes to the caller's function, before any other extension
// of the client sees it.

#include <QDomElement>
#include <QHash>
#include <QXmppClientExtension.h>

#include <functional>

class QXmppIq;

namespace Zelcor {
namespace Services {
namespace Xmpp {

class IqRequests : public QXmppClientExtension
{
    Q_OBJECT
public:
    using Answer = std::function<void(const QDomElement& reply)>;

    // False when the client could not send it; `answer` is then never called.
    bool send(QXmppIq& request, Answer answer);
    bool handleStanza(const QDomElement& stanza) override;

    // The defined condition of an error reply ("forbidden", ...); empty for a result.
    static QString errorCondition(const QDomElement& reply);

private:
    QHash<QString, Answer> m_Pending;
};

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
