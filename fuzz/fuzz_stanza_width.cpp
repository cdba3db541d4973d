// The chat stream's width bounds: attributes per element and a stanza's size. The input chooses
// how many attributes each of a few elements gets and how long their values are; the scanner
// refuses the stanza exactly when an element has more attributes than the bound or the stanza is
// larger than its size bound, in any split of the bytes.

#include "stanza_fuzz_support.h"

KELO_FUZZ_SETUP

using Zelcor::Services::Xmpp::StanzaScanner;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    StanzaScanner::Limits limits;
    // A small size bound, so that inputs of a few kilobytes reach it.
    limits.stanzaBytes = 4096;

    QByteArray stanza = "<presence from='peer@velmora.test/x'>";
    int widest = 1;
    for (int element = 0; element + 1 < input.size() && element < 16; element += 2) {
        const int attributes = static_cast<unsigned char>(input.at(element)) / 2;
        const int valueLength = static_cast<unsigned char>(input.at(element + 1)) % 40;
        stanza += "<x";
        for (int i = 0; i < attributes; ++i)
            stanza += " a" + QByteArray::number(i) + "=\"" + QByteArray(valueLength, 'v') + "\"";
        stanza += "/>";
        widest = qMax(widest, attributes);
    }
    stanza += "</presence>";
    StanzaScanner scanner(limits);
    const StanzaScanner::Verdict verdict = Fuzz::feedInPieces(scanner, Fuzz::streamHeader() + stanza, input);
    if (widest > limits.attributesPerElement)
        Fuzz::expect(verdict == StanzaScanner::TooManyAttributes || verdict == StanzaScanner::TooLarge);
    else if (stanza.size() > limits.stanzaBytes)
        Fuzz::expect(verdict == StanzaScanner::TooLarge);
    else
        Fuzz::expect(verdict == StanzaScanner::Fine);

    const QByteArray raw = Fuzz::streamHeader() + input;
    StanzaScanner rawScanner(limits);
    if (Fuzz::feedInPieces(rawScanner, raw, input.left(5)) == StanzaScanner::Fine)
        Fuzz::expectWithinBounds(raw, limits);
    return 0;
}
