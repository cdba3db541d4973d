// The chat stream's depth bound. The input drives a stanza of elements opened and closed (and
// text between them); the scanner refuses it exactly when it nests deeper than the bound, in any
// split of the bytes. The input itself, as raw stream bytes, passes only within the bounds.

#include "stanza_fuzz_support.h"

KELO_FUZZ_SETUP

using Zelcor::Services::Xmpp::StanzaScanner;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const StanzaScanner::Limits limits;

    // Depth from the input: each byte opens (0-1), closes (2) or writes text (3), by its low bits.
    QByteArray stanza = "<message from='peer@velmora.test/x'>";
    QList<QByteArray> open;
    int deepest = 1;
    for (const char c : input) {
        const int op = static_cast<unsigned char>(c) & 3;
        const QByteArray name = "e" + QByteArray::number((static_cast<unsigned char>(c) >> 2) % 5);
        if (op < 2) {
            stanza += "<" + name + (op ? " a='1'>" : ">");
            open.append(name);
            deepest = qMax(deepest, open.size() + 1);
        } else if (op == 2 && !open.isEmpty()) {
            stanza += "</" + open.takeLast() + ">";
        } else {
            stanza += "t&amp;";
        }
    }
    while (!open.isEmpty())
        stanza += "</" + open.takeLast() + ">";
    stanza += "</message>";
    StanzaScanner built(limits);
    const StanzaScanner::Verdict verdict = Fuzz::feedInPieces(built, Fuzz::streamHeader() + stanza, input);
    Fuzz::expect(verdict == (deepest > limits.depth ? StanzaScanner::TooDeep : StanzaScanner::Fine));

    const QByteArray raw = Fuzz::streamHeader() + input;
    StanzaScanner scanner(limits);
    if (Fuzz::feedInPieces(scanner, raw, input.right(7)) == StanzaScanner::Fine)
        Fuzz::expectWithinBounds(raw, limits);
    return 0;
}
