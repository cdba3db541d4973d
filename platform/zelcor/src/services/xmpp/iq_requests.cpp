/*
 * Matches replies to requests through m_Pending, which maps the id of a sent IQ to the function
 * waiting for it. send adds an entry, and handleStanza removes it when the result or error
 * arrives.
 */
#include "services/xmpp/iq_requests.h"

#include <QXmppClient.h>
#include <QXmppIq.h>

namespace Zelcor {
namespace Services {
namespace Xmpp {

bool IqRequests::send(QXmppIq& request, Answer answer)
{
    if (!client() || !client()->sendPacket(request))
        return false;
    m_Pending.insert(request.id(), std::move(answer));
    return true;
}

bool IqRequests::handleStanza(const QDomElement& stanza)
{
    const QString type = stanza.attribute(QStringLiteral("type"));
    if (stanza.tagName() != QLatin1String("iq") || (type != QLatin1String("result") && type != QLatin1String("error")))
        return false;
    const auto found = m_Pending.find(stanza.attribute(QStringLiteral("id")));
    if (found == m_Pending.end())
        return false;
    const Answer answer = found.value();
    // Removed before the call, so the function may itself send a request and change m_Pending, and
    // a second reply with the same id finds nothing.
    m_Pending.erase(found);
    answer(stanza);
    return true;
}

QString IqRequests::errorCondition(const QDomElement& reply)
{
    if (reply.attribute(QStringLiteral("type")) != QLatin1String("error"))
        return QString();
    const QDomElement condition = reply.firstChildElement(QStringLiteral("error")).firstChildElement();
    return condition.isNull() ? QStringLiteral("undefined-condition") : condition.tagName();
}

} // namespace Xmpp
} // namespace Services
} // namespace Zelcor
