/*
 * Checks Parser::parse() from both sides: documents that must give a tree of Element values, and
 * input that must give an invalid element with an error text. The good cases walk from the root
 * through Children() and getAttribute() and compare names, text and values as UTF-8 bytes,
 * including namespaces and other input encodings. The bad cases run one table through a single
 * check, which also reads from the invalid element to show that it answers with nulls and empty
 * lists. Two further tests pin the nesting limit from its allowed side and show that a child stays
 * usable without its root.
 */
#include "qor/xml/parser.h"

#include <QtTest>

using Qor::Bytes;
using Qor::Xml::Element;
using Qor::Xml::Parser;

class TestXmlParser : public QObject
{
    Q_OBJECT
private slots:
    void readsTreeNamesAttributesAndText()
    {
        // The blanks and line breaks between the tags, the comment and the CDATA section are there
        // on purpose: the checks below depend on how each of them is treated.
        const Bytes xml("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<ringers version=\"2\">\n"
                        "  <ringer name=\"Classic\" file=\"ring1.wav\" default=\"true\"/>\n"
                        "  <!-- a comment -->\n"
                        "  <ringer name=\"B&amp;B\" file=\"ring2.wav\" defaultTeamTelephony=\"true\">text "
                        "<![CDATA[<raw>]]></ringer>\n"
                        "  <group><ringer name=\"nested\"/></group>\n"
                        "</ringers>\n");
        QString error;
        const Element root = Parser::parse(xml, 0, &error);
        QVERIFY2(root.isValid(), qPrintable(error));
        QVERIFY(error.isEmpty());
        QCOMPARE(root.Name(), Bytes("ringers"));
        QCOMPARE(root.getAttribute("version").Value(), Bytes("2"));

        const Qor::Container::List<Element> children = root.Children();
        // Only the direct child elements count: two ringers and the group. The comment, the white
        // space and the ringer inside the group add nothing.
        QCOMPARE(children.size(), 3);
        QCOMPARE(children[0].Name(), Bytes("ringer"));
        QCOMPARE(children[0].getAttribute("file", Bytes()).Value(), Bytes("ring1.wav"));
        QVERIFY(children[0].getAttribute("default").Value().toBool(false, true, nullptr));
        QVERIFY(children[0].Children().isEmpty());

        // The entity is resolved, so callers get the plain character and not the markup.
        QCOMPARE(children[1].getAttribute("name").Value(), Bytes("B&B"));
        // The text before the CDATA section and its content are joined into one value, and the
        // angle brackets inside it stay text instead of becoming an element.
        QCOMPARE(children[1].Text(), Bytes("text <raw>"));
        QCOMPARE(children[1].Attributes().size(), 3);

        // A missing attribute is invalid with a null value.
        const Qor::Xml::Attribute missing = children[1].getAttribute("default");
        QVERIFY(!missing.isValid());
        QVERIFY(missing.Value().isNull());
        // An attribute present but empty is valid and empty.
        QVERIFY(Parser::parse("<a b=\"\"/>", 0).getAttribute("b").isValid());

        QCOMPARE(children[2].Children().size(), 1);
        QCOMPARE(children[2].Children()[0].getAttribute("name").Value(), Bytes("nested"));
    }

    void namespaces()
    {
        // Two attributes share the local name "id": one belongs to urn:x through its prefix, the
        // other has no namespace. That is legal XML, and the lookups below must keep them apart.
        const Element root = Parser::parse("<c:config xmlns:c=\"urn:c\" xmlns:x=\"urn:x\" x:id=\"1\" id=\"2\">"
                                           "<c:item/></c:config>",
            0);
        QVERIFY(root.isValid());
        // Name() is the local part without the prefix; the namespace is asked for separately.
        QCOMPARE(root.Name(), Bytes("config"));
        QCOMPARE(root.Namespace(), Bytes("urn:c"));
        QCOMPARE(root.getAttribute("id", "urn:x").Value(), Bytes("1"));
        // The bare name finds the attribute without a prefix, although x:id stands before it in
        // the document. The next check reaches the other one by its name as written.
        QCOMPARE(root.getAttribute("id").Value(), Bytes("2"));
        QCOMPARE(root.getAttribute("x:id").Value(), Bytes("1"));
        // A namespace that does not match finds nothing; the lookup does not fall back to the
        // plain "id".
        QVERIFY(!root.getAttribute("id", "urn:other").isValid());
        // The child declares nothing itself: its prefix is resolved by the declaration on the
        // root.
        QCOMPARE(root.Children()[0].Namespace(), Bytes("urn:c"));
    }

    void encodings()
    {
        // In Latin-1 the byte E9 is the letter é. The document names its own encoding, which
        // EncodingDeclared follows.
        const QByteArray latin1("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a n=\"\xe9t\xe9\"/>");
        QCOMPARE(Parser::parse(latin1, Parser::EncodingDeclared).getAttribute("n").Value().toQString(),
            QString::fromUtf8("\xc3\xa9t\xc3\xa9"));
        // No declaration here, and a lone E9 is not valid UTF-8, so only the encoding argument
        // makes this readable. The value comes out as the two UTF-8 bytes C3 A9, the same as from
        // the UTF-8 input below.
        QCOMPARE(Parser::parse(QByteArray("<a n=\"\xe9\"/>"), Parser::EncodingLatin1).getAttribute("n").Value(),
            Bytes("\xc3\xa9"));
        QCOMPARE(Parser::parse(QByteArray("<a n=\"\xc3\xa9\"/>"), Parser::EncodingUtf8).getAttribute("n").Value(),
            Bytes("\xc3\xa9"));
    }

    void badInputGivesInvalidElement_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("encoding");

        // A null array and an empty one are separate rows, as both can reach the parser.
        QTest::newRow("null") << QByteArray() << 0;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("blanks") << QByteArray("  \n ") << 0;
        QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>") << 0;
        QTest::newRow("not xml") << QByteArray("hello world") << 0;
        QTest::newRow("unclosed") << QByteArray("<a><b></b>") << 0;
        QTest::newRow("mismatched") << QByteArray("<a><b></a></b>") << 0;
        QTest::newRow("two roots") << QByteArray("<a/><b/>") << 0;
        QTest::newRow("bad attribute") << QByteArray("<a b=c/>") << 0;
        QTest::newRow("duplicate attribute") << QByteArray("<a b=\"1\" b=\"2\"/>") << 0;
        QTest::newRow("undeclared prefix") << QByteArray("<p:a/>") << 0;
        QTest::newRow("undefined entity") << QByteArray("<a>&nope;</a>") << 0;
        // The length is given because the data starts with a zero byte, at which the array would
        // otherwise end, leaving it empty.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02<a/>", 6) << 0;
        QTest::newRow("cut in tag") << QByteArray("<a><b x=\"1") << 0;
        // The document itself is well formed, so the encoding value alone must cause the failure.
        QTest::newRow("unknown encoding value") << QByteArray("<a/>") << 9;
        // One level more than allowed, with every tag closed, so depth is the only thing wrong
        // with it.
        QTest::newRow("too deep") << (QByteArray("<a>").repeated(Parser::MaximumDepth + 1)
            + QByteArray("</a>").repeated(Parser::MaximumDepth + 1))
                                  << 0;
        // Each entity repeats the one before it many times, so the sizes multiply from level to
        // level: a few hundred bytes of input stand for megabytes of text.
        QTest::newRow("entity expansion bomb")
            << QByteArray("<!DOCTYPE a [<!ENTITY x \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\">"
                          "<!ENTITY y \"&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;&x;\">"
                          "<!ENTITY z \"&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;&y;\">"
                          "<!ENTITY w \"&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;&z;\">]>"
                          "<a>&w;&w;&w;&w;&w;&w;&w;&w;&w;&w;&w;&w;&w;&w;&w;&w;</a>")
            << 0;
    }

    void badInputGivesInvalidElement()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, encoding);
        QString error;
        const Element root = Parser::parse(input, encoding, &error);
        QVERIFY(!root.isValid());
        QVERIFY(root.isNull());
        // Every failure has to leave a message, just as the successful parse above has to leave
        // the string empty.
        QVERIFY(!error.isEmpty());
        // Reading an invalid element is safe and gives nothing.
        QVERIFY(root.Name().isNull());
        QVERIFY(root.Text().isNull());
        QVERIFY(root.Children().isEmpty());
        QVERIFY(!root.getAttribute("a").isValid());
    }

    void deepestAllowedDocumentParses()
    {
        // Exactly MaximumDepth nested elements: the counterpart of the "too deep" row, which has
        // one more.
        const QByteArray input
            = QByteArray("<a>").repeated(Parser::MaximumDepth) + QByteArray("</a>").repeated(Parser::MaximumDepth);
        Element element = Parser::parse(input, 0);
        int depth = 0;
        // Goes down through the first child each time. The innermost element has no children, so
        // the default Element, which is invalid, ends the loop.
        while (element.isValid()) {
            ++depth;
            const auto children = element.Children();
            element = children.isEmpty() ? Element() : children.first();
        }
        // Equality also proves that no level was silently cut off.
        QCOMPARE(depth, Parser::MaximumDepth);
    }

    void childOutlivesItsRoot()
    {
        Element child;
        {
            const Element root = Parser::parse("<a><b c=\"d\"/></a>", 0);
            // The root is destroyed at the end of this block, so the child must itself keep alive
            // whatever data it reads from afterwards.
            child = root.Children().first();
        }
        QCOMPARE(child.getAttribute("c").Value(), Bytes("d"));
    }
};

QTEST_GUILESS_MAIN(TestXmlParser)
#include "tst_xml_parser.moc"
