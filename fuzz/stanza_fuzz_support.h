#pragma once
// What the stanza-bound targets share: the input as a stream after a header, fed to the scanner
// in pieces the input chooses, and the check that whatever the scanner passed keeps its bounds
// when an XML reader reads it.

#include "fuzz_support.h"
#include "services/xmpp/stanza_scanner.h"

#include <QXmlStreamReader>

namespace Fuzz {

inline const QByteArray& streamHeader()
{
    static const QByteArray header("<stream:stream xmlns='jabber:client' "
                                   "xmlns:stream='http://etherx.jabber.org/streams' version='1.0'>");
    return header;
}

// Feeds `stream` in pieces of 1 to 256 bytes, their sizes taken from `sizes`; the verdict.
inline Zelcor::Services::Xmpp::StanzaScanner::Verdict feedInPieces(
    Zelcor::Services::Xmpp::StanzaScanner& scanner, const QByteArray& stream, const QByteArray& sizes)
{
    using Zelcor::Services::Xmpp::StanzaScanner;
    StanzaScanner::Verdict verdict = StanzaScanner::Fine;
    int at = 0;
    for (int piece = 0; at < stream.size(); ++piece) {
        const int size = sizes.isEmpty() ? 64 : 1 + static_cast<unsigned char>(sizes.at(piece % sizes.size()));
        verdict = scanner.feed(stream.constData() + at, qMin(size, stream.size() - at));
        expect(scanner.heldBytes() <= scanner.limits().stanzaBytes + 1);
        if (verdict != StanzaScanner::Fine)
            break;
        at += size;
    }
    return verdict;
}

// What the scanner passed as a whole, read by an XML reader up to its first error: no element
// deeper and none with more attributes than the bounds (a second stream header starts anew).
inline void expectWithinBounds(const QByteArray& stream, const Zelcor::Services::Xmpp::StanzaScanner::Limits& limits)
{
    QXmlStreamReader reader(stream);
    int depth = 0;
    int roots = 0;
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (reader.qualifiedName() == QLatin1String("stream:stream") && ++roots > 1)
                return;
            ++depth;
            expect(depth <= limits.depth + 1);
            expect(reader.attributes().size() + reader.namespaceDeclarations().size() <= limits.attributesPerElement);
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
}

} // namespace Fuzz
