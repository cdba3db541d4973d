// Smaller objects of the core library: the configuration's XML form, telephone links, room
// addresses and the contact vCards the XMPP server hands out.

#include "qor/xml/parser.h"
#include "winapi/registry.h"
#include "zelcor/communications/tel_and_callto_uri_scheme_handler.h"
#include "zelcor/configuration/config.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/registry_handling/registry_writer.h"
#include "zelcor/services/xmpp/xmpp_jid_validator.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/error_helpers.h"
#include "zelcor/utils/hashed_hex.h"
#include "zelcor/utils/json_builder.h"
#include "zelcor/utils/json_helper.h"
#include "zelcor/utils/web_button_helper.h"

#include <QSignalSpy>
#include <QtTest>

using Zelcor::Communications::TelAndCalltoUriSchemeHandler;
using Zelcor::Configuration::Config;
namespace Ids = Zelcor::Configuration::Ids;
using Zelcor::Services::Xmpp::XmppJidValidator;

// The slots are independent of each other, and each builds the objects it needs. None of them
// signs in to a server.
class TestCoreObjects : public QObject
{
    Q_OBJECT
private slots:
    void configurationSurvivesItsXmlForm()
    {
        // One value of each form the XML carries.
        const QMap<int, QVariant> values { { Ids::SignInOnlySession, false }, { Ids::LyncDefaultCallAction, 4 },
            { Ids::RoomHistorySize, 2.5 }, { Ids::CallTransferType, QStringLiteral("talk-first") },
            { Ids::VoicemailSettingsForm, QString() }, { Ids::ForbiddenFileExtensions, QStringList { ".exe", "<&>" } },
            { Ids::TestCallNumbers, QVariantList { QStringList { "en", "+1" }, QStringList { "fr", "+33" } } } };
        // The first half checks when the configuration signals, the second sends the changed
        // values through XML into a new Config and compares.
        Config config(values);
        QSignalSpy changed(&config, &Config::valueChanged);
        // The default call action is 4 already, so this call is silent; only the change to 5
        // counts.
        config.setValue(Ids::LyncDefaultCallAction, 4);
        config.setValue(Ids::LyncDefaultCallAction, 5);
        QCOMPARE(changed.count(), 1);
        const Config copy(config.getXml(), QStringLiteral("copy"), true, true);
        QVERIFY(copy.isValid());
        // Compares the whole map, nested lists and the empty text included, so a value lost on the
        // way shows up here even without a check of its own below.
        QCOMPARE(copy.values(), config.values());
        QCOMPARE(copy.value(Ids::RoomHistorySize).toDouble(), 2.5);
        // These characters are markup in XML and have to be escaped in writing and restored in
        // reading.
        QCOMPARE(copy.value(Ids::ForbiddenFileExtensions).toStringList().at(1), QStringLiteral("<&>"));
        const int unsentId = 999;
        // An id that was not in the XML gives an invalid QVariant, not a default value.
        QVERIFY(!copy.value(unsentId).isValid());
    }

    // "strictValid" is false in every row, since one unreadable item is enough to reject the
    // whole. "lenientCount" is the number of items that remain when unreadable ones are skipped.
    void badConfigurationXml_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("strictValid");
        QTest::addColumn<int>("lenientCount");
        QTest::newRow("not XML") << QByteArray("<configuration><item") << false << 0;
        QTest::newRow("other root") << QByteArray("<settings/>") << false << 0;
        // The id "x" is not a number, so that item falls away; item 4 remains, which makes one.
        QTest::newRow("bad id") << QByteArray(
            R"(<configuration><item id="x" type="bool">true</item><item id="4" type="bool">true</item></configuration>)")
                                << false << 1;
        // "four" cannot be read as an int and falls away. "yes" is accepted as a true bool, so
        // item 4 remains here too.
        QTest::newRow("bad number") << QByteArray(
            R"(<configuration><item id="8" type="int">four</item><item id="4" type="bool">yes</item></configuration>)")
                                    << false << 1;
        // The type of the single item is not known, so nothing is left.
        QTest::newRow("unknown type") << QByteArray(
            R"(<configuration><item id="8" type="blob">1</item></configuration>)")
                                      << false << 0;
    }
    void badConfigurationXml()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, strictValid);
        QFETCH(int, lenientCount);
        const Qor::Xml::Element root = Qor::Xml::Parser::parse(Qor::Bytes(xml));
        // The two objects differ only in the last argument: true rejects everything at the first
        // bad item, false keeps what can be read.
        const Config strict(root, QString(), false, true);
        QCOMPARE(strict.isValid(), strictValid);
        // A rejected configuration is empty as well as invalid: the readable item 4 of the two
        // mixed rows must not slip through.
        QVERIFY(strict.values().isEmpty());
        const Config lenient(root, QString(), false, false);
        QCOMPARE(lenient.values().size(), lenientCount);
        // The one readable item of the rows above.
        const int readableItemId = 4;
        if (lenientCount)
            QCOMPARE(lenient.value(readableItemId).toBool(), true);
    }

    // An empty address means the link is refused. The accepted forms come first, the refused ones
    // start at "empty".
    void telephoneLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        // Spaces, brackets and hyphens between the digits are kept as written.
        QTest::newRow("tel number") << "tel:+1 (555) 010-0200"
                                    << "+1 (555) 010-0200";
        // The scheme is recognised in any case, and the address ends before the semicolon.
        QTest::newRow("tel parameters dropped") << "TEL:+15550100;ext=12"
                                                << "+15550100";
        // The percent-encoding is undone before the characters are judged: %2B becomes the plus
        // sign.
        QTest::newRow("tel percent-encoded") << "tel:%2B4930123"
                                             << "+4930123";
        QTest::newRow("callto number") << "callto://+15550100"
                                       << "+15550100";
        QTest::newRow("callto address") << "callto:alice.martin@velmora.test"
                                        << "alice.martin@velmora.test";
        QTest::newRow("star code") << "tel:*72"
                                   << "*72";
        QTest::newRow("empty") << "tel:"
                               << "";
        QTest::newRow("letters") << "tel:call-me"
                                 << "";
        QTest::newRow("other scheme") << "sip:alice@velmora.test"
                                      << "";
        // Spaces inside a number are fine, as in the first row, but the text after this one makes
        // the entire link invalid; the number in front is not cut out and used.
        QTest::newRow("later arguments") << "tel:+15550100 --opengl"
                                         << "";
        // An address with an at sign is accepted under callto, as above, but not under tel.
        QTest::newRow("tel address") << "tel:alice@velmora.test"
                                     << "";
        // An at sign does not make every text an address: the semicolon and the spaces lead to
        // refusal.
        QTest::newRow("command characters") << "callto:a;rm -rf@x"
                                            << "";
        // Built as 65 equal digits, so its length is the one thing that can be wrong with it.
        QTest::newRow("too long") << "tel:" + QString(65, QLatin1Char('1')) << "";
    }
    void telephoneLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, address);
        QCOMPARE(TelAndCalltoUriSchemeHandler::addressOf(link), address);
        Zelcor::Controllers::CommsSessionController controller;
        // The handler holds a pointer to the controller, so the controller is declared first and
        // is destroyed last.
        TelAndCalltoUriSchemeHandler handler(&controller);
        QSignalSpy invalid(&handler, &TelAndCalltoUriSchemeHandler::invalidLinkError);
        handler.setUri(link);
        // The link goes through the handler as well, which must agree with addressOf: one error
        // signal for a refused link, none for an accepted one. The signal comes before setUri
        // returns, so nothing is waited for.
        QCOMPARE(invalid.count(), address.isEmpty() ? 1 : 0);
    }

    // Type 2 goes with addresses on a conference host and type 1 with those on a groupchat host.
    // Where type and host do not fit, or the address is malformed, the result is empty.
    void roomAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("room");
        // The "xmpp:" prefix and the resource "/ann" are removed and the address is put in lower
        // case.
        QTest::newRow("room") << "xmpp:Team@Conference.velmora.test/ann" << 2 << "team@conference.velmora.test";
        QTest::newRow("room asked as group chat") << "team@conference.velmora.test" << 1 << "";
        QTest::newRow("group chat") << "chat-1@groupchat.velmora.test" << 1 << "chat-1@groupchat.velmora.test";
        QTest::newRow("person") << "ann@velmora.test" << 2 << "";
        // "conference." with no domain after it does not count as a conference host.
        QTest::newRow("no domain") << "team@conference." << 2 << "";
        QTest::newRow("two at signs") << "a@b@conference.velmora.test" << 2 << "";
        QTest::newRow("unknown type") << "team@conference.velmora.test" << 7 << "";
    }
    void roomAddresses()
    {
        QFETCH(QString, address);
        QFETCH(int, type);
        QFETCH(QString, room);
        QCOMPARE(XmppJidValidator::getRoomJidPart(address, type), room);
    }

    void jsonReadAndWrite()
    {
        // (No raw string here: moc reads the two slashes of an address in one as a comment.)
        const Zelcor::Utils::JsonHelper reader(
            "{\"redirect_url\": \"https://x.test/?a=1\", \"inner\": {\"n\": [1, 2]}}");
        QVERIFY(reader.isValid());
        QVERIFY(reader.contains("redirect_url"));
        QCOMPARE(reader["redirect_url"].toString(), QStringLiteral("https://x.test/?a=1"));
        // search follows the keys from level to level: "inner" is an object, "n" in it the list of
        // two.
        QCOMPARE(reader.search({ "inner", "n" }).toList().size(), 2);
        // "n" is a list and has no keys, so going one step deeper gives an invalid value.
        QVERIFY(!reader.search({ "inner", "n", "deeper" }).isValid());
        QVERIFY(!reader["missing"].isValid());
        // Empty input, a list at the top level and a text that breaks off are all invalid; the
        // reader accepts an object only.
        for (const QByteArray& bad : { QByteArray(), QByteArray("[1, 2]"), QByteArray("{\"a\": ") })
            QVERIFY(!Zelcor::Utils::JsonHelper(bad).isValid());

        QVariantMap root { { "version", 1 } };
        {
            // The builder works on root itself, not on a copy. The block ends its life before root
            // is read below.
            Zelcor::Utils::JsonBuilder builder(root);
            // Writing the value that is already there does not count as a change.
            builder.set("version", 1);
            QVERIFY(!builder.hasChanges());
            // "ctx" and "call" do not exist yet; setting the value creates the levels in between.
            builder.set(QStringList { "ctx", "call", "state" }, 3);
            QVERIFY(builder.hasChanges());
        }
        QCOMPARE(root.value("ctx").toMap().value("call").toMap().value("state").toInt(), 3);
        // Writes the changed map as text and reads it again, so that writer and reader are checked
        // against each other.
        const Zelcor::Utils::JsonHelper back(Zelcor::Utils::JsonBuilder::toString(root, false).toUtf8());
        QCOMPARE(back.search({ "ctx", "call", "state" }).toInt(), 3);
        // The cast to const selects the constructor for a map that may not be changed.
        const Zelcor::Utils::JsonBuilder copy(static_cast<const QVariantMap&>(root));
        QVERIFY(!copy.toString(true).isEmpty());

        // The result is written as 64 lower-case hex digits, which stand for 32 bytes.
        QCOMPARE(Zelcor::Utils::toHashedHex("secret"),
            QStringLiteral("2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b"));
    }

    void webButtonPlaceholders()
    {
        QString url = QStringLiteral("https://panel.test/?lang={language}&t={token}&c={contact:email}");
        QVERIFY(Zelcor::Utils::WebButtonHelper::containsHVToken(url));
        QVERIFY(Zelcor::Utils::WebButtonHelper::containsContactToken(url));
        // The url is changed in place. The token is percent-encoded, so that its "&" and "="
        // cannot begin another parameter: "a&b=c" becomes "a%26b%3Dc". No contact is given, so the
        // contact placeholder stays as it was.
        Zelcor::Utils::WebButtonHelper::resolveUrl({}, nullptr, url, QStringLiteral("en"), QStringLiteral("a&b=c"));
        QCOMPARE(url, QStringLiteral("https://panel.test/?lang=en&t=a%26b%3Dc&c={contact:email}"));
    }

    void machineWideRegistryWritesAndErrorTexts()
    {
        using Zelcor::RegistryHandling::RegistryWriter;
        // The path is given without the name of the hive, which the writer supplies; reading the
        // value back below uses the full path.
        QVERIFY(
            RegistryWriter::writeToBothViewsInLocalMachine("SOFTWARE\\Tarnel\\Velmora\\Lync", "Name", "Velmora", 1));
        QCOMPARE(
            WinApi::RegistrySettings("HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnel\\Velmora\\Lync").value("Name").toString(),
            QStringLiteral("Velmora"));
        // A path that begins with another hive's name is refused, not created as a key of that
        // name.
        QVERIFY(!RegistryWriter::writeToBothViewsInLocalMachine("HKEY_CURRENT_USER\\SOFTWARE\\X", "Name", "v", 1));
        // The same call shape as the successful one above, but with 3 as the last argument, which
        // is not accepted.
        QVERIFY(!RegistryWriter::writeToBothViewsInLocalMachine("SOFTWARE\\X", "Name", "v", 3));
        QCOMPARE(Zelcor::Utils::ErrorHelpers::SystemErrorToString(5), QStringLiteral("Access is denied."));
        // A code without a system text still gives a readable message that contains the number.
        QCOMPARE(Zelcor::Utils::ErrorHelpers::SystemErrorToString(99999), QStringLiteral("System error 99999"));
    }
};

// These objects need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestCoreObjects)
#include "tst_core_objects.moc"
