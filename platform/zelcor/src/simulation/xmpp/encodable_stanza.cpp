/*
 * Writes a stanza out as XML, replaces what XML forbids and compares the two texts: an unchanged
 * stanza goes out as the packet it is, a changed one is parsed back and goes out as an element.
 */
#include "simulation/xmpp/encodable_stanza.h"

#include "simulation/simulation_log.h"

#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QXmppServer.h>
#include <QXmppStanza.h>

namespace Zelcor {
namespace Simulation {

namespace {
bool allowedInXml(uint code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
        || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}
} // namespace

QString encodableXmlText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A whole pair is copied and `++i` steps over its low half; a high surrogate that ends the
        // text fails the bound and is replaced below.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result.append(unit);
            result.append(text.at(++i));
            continue;
        }
        // One unit for one: U+0001 becomes U+FFFD, a tab stays.
        result.append(unit.isSurrogate() || !allowedInXml(unit.unicode()) ? QChar(QChar::ReplacementCharacter) : unit);
    }
    return result;
}

bool sendEncodable(QXmppServer* server, const QXmppStanza& stanza)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    stanza.toXml(&writer);
    const QString encodable = encodableXmlText(xml);
    if (encodable == xml)
        return server->sendPacket(stanza);
    QDomDocument document;
    // `true` turns on namespace processing, so the parsed elements carry their namespace URIs.
    if (!document.setContent(encodable, true)) {
        SIMULATION_LOG_WARNING << "Not sent: a stanza to " << stanza.to() << " is no XML";
        return false;
    }
    SIMULATION_LOG_INFO << "Characters XML cannot carry were replaced in a stanza to " << stanza.to();
    return server->sendElement(document.documentElement());
}

} // namespace Simulation
} // namespace Zelcor
