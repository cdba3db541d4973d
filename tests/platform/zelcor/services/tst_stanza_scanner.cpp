// The bounds on what an XMPP stream takes, read before any document is built: the depth, the
// attributes of an element and the size of a stanza, each at its bound and one past it, in one
// piece and byte by byte; the server's own stanzas may be larger; an unreadable stanza is told at
// once, and a stream that starts again after authentication is read as a new one.

#include "services/xmpp/stanza_scanner.h"

#include <QtTest>

using Zelcor::Services::Xmpp::StanzaScanner;

// Lets QtTest keep a verdict in a data column and fetch it again. The macro has to stand at global
// scope, ahead of the first use of the type.
Q_DECLARE_METATYPE(StanzaScanner::Verdict)

namespace {
// The stream element is left open on purpose, so whatever is fed after it is read as a stanza
// inside the stream, with both namespaces declared.
const QByteArray Header = QByteArrayLiteral("<?xml version='1.0'?><stream:stream xmlns='jabber:client' "
                                            "xmlns:stream='http://etherx.jabber.org/streams' id='1' version='1.0'>");
const QString Server = QStringLiteral("velmora.test");

// The message itself is the first level, so nested(3) is a message with two <a> elements inside
// it.
QByteArray nested(int depth)
{
    return "<message from='alice@velmora.test'>" + QByteArray("<a>").repeated(depth - 1)
        + QByteArray("</a>").repeated(depth - 1) + "</message>";
}

// Each attribute gets its own name, a0, a1 and so on; a repeated name would be malformed XML and
// give a different verdict.
QByteArray withAttributes(int count)
{
    QByteArray tag = "<presence";
    for (int i = 0; i < count; ++i)
        tag += " a" + QByteArray::number(i) + "='x'";
    return tag + "/>";
}

QByteArray withBody(const QByteArray& from, int size)
{
    const QByteArray start = "<message from='" + from + "'><body>";
    const QByteArray end = "</body></message>";
    return start + QByteArray(size - start.size() - end.size(), 'x') + end;
}

// Uses the default limits, and counts a stanza as the server's own only when its sender is exactly
// the server's name.
StanzaScanner scanner()
{
    return StanzaScanner(StanzaScanner::Limits(), [](const QString& from) { return from == Server; });
}
} // namespace

// Each verdict comes straight back from feed(), so the tests need neither an event loop nor a
// connection.
class TestStanzaScanner : public QObject
{
    Q_OBJECT
private slots:
    void boundsAndReadability_data()
    {
        QTest::addColumn<QByteArray>("stanza");
        QTest::addColumn<StanzaScanner::Verdict>("verdict");
        // The rows are built from the scanner's own defaults, so they stay at the bound and one
        // past it when a default changes.
        const StanzaScanner::Limits limits;
        QTest::newRow("plain message") << QByteArray("<message to='a@velmora.test'><body>hi &amp; bye</body></message>")
                                       << StanzaScanner::Fine;
        QTest::newRow("depth at the bound") << nested(limits.depth) << StanzaScanner::Fine;
        QTest::newRow("one deeper") << nested(limits.depth + 1) << StanzaScanner::TooDeep;
        QTest::newRow("10,000 deep") << nested(10000) << StanzaScanner::TooDeep;
        QTest::newRow("attributes at the bound") << withAttributes(limits.attributesPerElement) << StanzaScanner::Fine;
        QTest::newRow("one attribute more")
            << withAttributes(limits.attributesPerElement + 1) << StanzaScanner::TooManyAttributes;
        QTest::newRow("100,000 attributes") << withAttributes(100000) << StanzaScanner::TooManyAttributes;
        QTest::newRow("a peer's stanza at the size")
            << withBody("alice@velmora.test", int(limits.stanzaBytes)) << StanzaScanner::Fine;
        QTest::newRow("a peer's stanza one byte more")
            << withBody("alice@velmora.test", int(limits.stanzaBytes) + 1) << StanzaScanner::TooLarge;
        QTest::newRow("the server's own may be larger")
            << withBody(Server.toUtf8(), 4 * int(limits.stanzaBytes)) << StanzaScanner::Fine;
        QTest::newRow("mismatched end") << QByteArray("<message><body>x</message>") << StanzaScanner::NotWellFormed;
        QTest::newRow("unknown entity") << QByteArray("<message><body>&nope;</body></message>")
                                        << StanzaScanner::NotWellFormed;
        QTest::newRow("undeclared prefix") << QByteArray("<x:message/>") << StanzaScanner::NotWellFormed;
        // XML does not allow a bare < inside an attribute value, even though the quotes around it
        // are closed.
        QTest::newRow("a bracket in a value") << QByteArray("<message id='<'/>") << StanzaScanner::NotWellFormed;
        QTest::newRow("a document type") << QByteArray("<!DOCTYPE x [<!ENTITY a 'b'>]>")
                                         << StanzaScanner::NotWellFormed;
        QTest::newRow("comments and character data")
            << QByteArray("<!-- x --><message><body><![CDATA[<a>]]></body></message>") << StanzaScanner::Fine;
        // The first stream is never closed here. The stanza at the full depth passes only if the
        // second header starts the count again; left over levels would push it past the bound.
        QTest::newRow("a new stream after authentication")
            << QByteArray("<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>") + Header + nested(limits.depth)
            << StanzaScanner::Fine;
    }
    void boundsAndReadability()
    {
        QFETCH(QByteArray, stanza);
        QFETCH(StanzaScanner::Verdict, verdict);
        StanzaScanner whole = scanner();
        QCOMPARE(whole.feed(Header + stanza), verdict);
        // The largest stanza accepted in the table is the server's own, at four times the peer's
        // size, so that is what the held bytes are measured against.
        QVERIFY(whole.heldBytes() <= 4 * whole.limits().stanzaBytes + 1);
        // Skips the slow pass for the largest rows. The 10,000 deep stanza is 70,038 bytes and is
        // still fed byte by byte, while the one with 100,000 attributes is not.
        if (stanza.size() > 100000)
            return;
        StanzaScanner bytewise = scanner();
        StanzaScanner::Verdict last = bytewise.feed(Header);
        // A refusal may come long before the last byte. Comparing only the last verdict works
        // because a refused scanner keeps its verdict.
        for (const char c : qAsConst(stanza))
            last = bytewise.feed(&c, 1);
        QCOMPARE(last, verdict);
    }

    // A refusal comes at the bound, not after the whole stanza: the held bytes stay within it.
    void aHugeBodyIsRefusedAtItsBound()
    {
        // The local variable hides the function of the same name, even in its own initialiser, so
        // the call needs the leading colons.
        StanzaScanner scanner = ::scanner();
        scanner.feed(Header + "<message from='alice@velmora.test'><body>");
        const QByteArray chunk(64 * 1024, 'x');
        int chunks = 0;
        // chunks counts only the accepted pieces. The limit of 1000 ends the loop if no refusal
        // comes, and the checks below then fail.
        while (scanner.feed(chunk) == StanzaScanner::Fine && chunks < 1000)
            ++chunks;
        QCOMPARE(scanner.feed(chunk), StanzaScanner::TooLarge);
        // Four accepted pieces are 262,144 bytes, so the refusal has to come with the fifth at the
        // latest.
        QVERIFY(chunks <= 4);
        QVERIFY(scanner.heldBytes() <= scanner.limits().stanzaBytes + 1);
    }

    void manyStanzasInARowAndAReset()
    {
        StanzaScanner scanner = ::scanner();
        QCOMPARE(scanner.feed(Header), StanzaScanner::Fine);
        // About 4 MB pass through in total, yet each stanza is within the bound: the size is
        // counted per stanza, and a finished one is let go.
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(scanner.feed(withBody("alice@velmora.test", 4096) + " "), StanzaScanner::Fine);
        QVERIFY(scanner.heldBytes() < 4096);
        QCOMPARE(scanner.feed(nested(100)), StanzaScanner::TooDeep);
        // A new header restarts a healthy stream but does not lift a refusal; only reset() does.
        QCOMPARE(scanner.feed(Header), StanzaScanner::TooDeep); // stays refused
        scanner.reset();
        QCOMPARE(scanner.feed(Header + nested(3)), StanzaScanner::Fine);
    }
};

QTEST_APPLESS_MAIN(TestStanzaScanner)
#include "tst_stanza_scanner.moc"
