// Chat stanzas both ways. Bytes the stream's bounds pass and that parse as a stanza are read as
// the client reads a message (body, chat state, invitation, file offer and acceptance); the same bytes as a peer's text
// (in UTF-16, so unpaired surrogates come through) are written by the simulated server and must reach the client as
// well-formed XML holding the same text where it was encodable.

#include "services/xmpp/file_offer.h"
#include "simulation/xmpp/encodable_stanza.h"
#include "stanza_fuzz_support.h"

#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QXmppMessage.h>

KELO_FUZZ_SETUP

namespace {

void readAsTheClientDoes(const QByteArray& bytes)
{
    // The client's stream builds no document of what its bounds refuse.
    Zelcor::Services::Xmpp::StanzaScanner scanner;
    if (scanner.feed(Fuzz::streamHeader() + bytes) != Zelcor::Services::Xmpp::StanzaScanner::Fine)
        return;
    QDomDocument document;
    if (!document.setContent(bytes, true))
        return;
    QXmppMessage message;
    message.parse(document.documentElement());
    message.body();
    message.state();
    message.mucInvitationJid();
    message.mucInvitationReason();
    QString id;
    QString name;
    qint64 size = 0;
    if (Zelcor::Services::Xmpp::FileOffer::read(message, &id, &name, &size))
        Fuzz::expect(!id.isEmpty() && !name.isEmpty() && size >= 0);
    if (Zelcor::Services::Xmpp::FileOffer::readAcceptance(message, &id))
        Fuzz::expect(!id.isEmpty());
}

void writeAsTheServerDoes(const QByteArray& bytes)
{
    const QString text(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
    const QString encodable = Zelcor::Simulation::encodableXmlText(text);
    Fuzz::expect(encodable.size() == text.size());
    Fuzz::expect(Zelcor::Simulation::encodableXmlText(encodable) == encodable);
    QXmppMessage message(QStringLiteral("alice@velmora.test/pc"), QStringLiteral("demo@velmora.test/pc"), text);
    message.setType(QXmppMessage::Chat);
    QString xml;
    QXmlStreamWriter writer(&xml);
    message.toXml(&writer);
    QDomDocument document;
    Fuzz::expect(document.setContent(Zelcor::Simulation::encodableXmlText(xml), true));
    QXmppMessage received;
    received.parse(document.documentElement());
    // What arrives: the writer leaves out the characters XML forbids and an unpaired surrogate
    // is a replacement character; a carriage return may read back as a line feed, and a body of
    // white space alone reads back empty (the document parser drops such text).
    QString kept;
    for (const QChar c : text) {
        if (c.isSurrogate() || Zelcor::Simulation::encodableXmlText(QString(c)) == QString(c))
            kept += c;
    }
    const QString expected = Zelcor::Simulation::encodableXmlText(kept);
    Fuzz::expect(received.body() == expected
        || received.body() == QString(expected).replace(QLatin1Char('\r'), QLatin1Char('\n'))
        || (received.body().isEmpty() && expected.trimmed().isEmpty()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    readAsTheClientDoes(bytes);
    writeAsTheServerDoes(bytes);
    return 0;
}
