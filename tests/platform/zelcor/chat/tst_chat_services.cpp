// What else the chat session carries over its loopback XMPP connection: the directory's presence
// and vCards, the console's stream, and the guest-link and moderated-room handlers.

#include "chat_fixture.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/smileys_model.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/services/xmpp/xmpp_contact_data_service.h"
#include "zelcor/services/xmpp/xmpp_debug_console_stream.h"
#include "zelcor/services/xmpp/xmpp_guest_handler.h"
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server/directory.h"
#include "zelcor/simulation/xmpp_host.h"
#include "zelcor/utils/bare_jid.h"

#include <QAbstractItemModelTester>
#include <QHash>
#include <QSet>
#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppMessage.h>
#include <QXmppPresence.h>
#include <QXmppVCardIq.h>
#include <QXmppVCardManager.h>
#include <QtTest>

using Fixture::Alice;
using Fixture::ChatFixture;
using Zelcor::Services::Xmpp::XmppDebugConsoleStream;

// Lets a QVariant hold a vCard, which `value<QXmppVCardIq>()` needs to read one back from a signal
// spy's arguments. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QXmppVCardIq)

namespace {
// Milliseconds, an upper limit: the QTRY macros return as soon as their condition holds.
const int Timeout = 5000;
// The full address, resource included, because ReceivedPresence files stanzas by their exact
// sender; the bare address would find nothing.
const QString AliceWorld = QStringLiteral("alice.martin@velmora.test/world");

// The presence stanzas a client receives: the last one of each address that is not unavailable.
class ReceivedPresence : public QObject
{
public:
    // Sees just what arrives after it is made, so create it before the change or the sign-in whose
    // presence matters.
    explicit ReceivedPresence(QXmppClient* client)
    {
        // A busy or away user still sends type Available, with the difference in the status type,
        // so such a user stays in the list. Other types, such as subscription requests, leave it
        // as it is.
        connect(client, &QXmppClient::presenceReceived, this, [this](const QXmppPresence& presence) {
            if (presence.type() == QXmppPresence::Available)
                m_Last.insert(presence.from(), presence);
            else if (presence.type() == QXmppPresence::Unavailable)
                m_Last.remove(presence.from());
        });
    }
    bool contains(const QString& jid) const { return m_Last.contains(jid); }
    // An address not in the list gives a default presence with an empty status text, so a test can
    // poll this before the stanza has come.
    QXmppPresence of(const QString& jid) const { return m_Last.value(jid); }

private:
    QHash<QString, QXmppPresence> m_Last;
};
} // namespace

// A new connected fixture for each test keeps changes to the directory or the session from
// reaching the next one. Tests that need other data, or that watch the sign-in itself, replace the
// fixture and connect it themselves.
class TestChatServices : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ChatFixture> m_Chat;

    // Looked up at each call because the client goes with the fixture: a pointer kept across
    // `m_Chat.reset()` would dangle.
    QXmppClient* client() const { return m_Chat->session()->getXmppSession()->getXmppClient(); }

private slots:
    void init()
    {
        m_Chat.reset(new ChatFixture);
        // A failure here makes Qt Test skip the test function, so the tests can take a connected
        // session for granted.
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    void directoryPresenceAndCards()
    {
        const Zelcor::Services::Xmpp::ChatRoster* roster = m_Chat->session()->getXmppSession()->getChatRoster();
        QVERIFY(roster->contains(Alice));
        QVERIFY(!roster->contains(m_Chat->session()->getXmppSession()->getOwnJid()));
        // The directory's initial presence may still be arriving: wait for Alice's new state.
        const ReceivedPresence received(client());
        QVERIFY(m_Chat->driver()->changePresence(QStringLiteral("alice.martin"), 19, QStringLiteral("In a meeting")));
        // The wait is on the text because it tells the new state from the initial one. The status
        // type comes in the same stanza and needs no wait of its own.
        QTRY_COMPARE_WITH_TIMEOUT(received.of(AliceWorld).statusText(), QStringLiteral("In a meeting"), Timeout);
        QCOMPARE(received.of(AliceWorld).availableStatusType(), QXmppPresence::DND);
        QVERIFY(m_Chat->driver()->changePresence(QStringLiteral("alice.martin"), 2));
        // This proves a removal since the wait above has already seen the entry there.
        QTRY_VERIFY_WITH_TIMEOUT(!received.contains(AliceWorld), Timeout);

        auto* cards = client()->findExtension<QXmppVCardManager>();
        QStringList names;
        QObject context; // the connection ends with the list
        // Connected ahead of the request so that the answer cannot be missed.
        connect(cards, &QXmppVCardManager::vCardReceived, &context,
            [&names](const QXmppVCardIq& card) { names << card.fullName(); });
        cards->requestVCard(Alice);
        QTRY_COMPARE_WITH_TIMEOUT(names, QStringList { QStringLiteral("Alice Martin") }, Timeout);
    }

    // The session's cards come from the server's vCards, the personal room among them; a card
    // nobody asked for, or from another address than the one asked, is not taken.
    void cardsAreTheServersVCards()
    {
        using Zelcor::Services::Xmpp::XmppContactDataService;
        // The spy copies the signal's arguments by their run-time type, so the type is registered
        // before the spy is made.
        qRegisterMetaType<QXmppVCardIq>();
        XmppContactDataService* cards = m_Chat->session()->getXmppSession()->getXmppContactDataService();
        QVERIFY(cards);
        QSignalSpy received(cards, &XmppContactDataService::vCardReceivedForJid);
        // An answer to no request, sent ahead of the real ones. If it were taken, the spy would
        // end with three cards instead of two.
        QXmppVCardIq stray(Alice);
        stray.setType(QXmppIq::Result);
        stray.setFrom(Alice);
        stray.setTo(m_Chat->session()->getXmppSession()->getOwnJid() + QStringLiteral("/velmora"));
        stray.setFullName(QStringLiteral("Not Alice"));
        QVERIFY(Zelcor::Simulation::XmppHost::of(m_Chat->server())->send(stray));
        cards->requestVCard(QStringLiteral("Demo.User@velmora.test/desk"), false);
        cards->requestVCard(Alice, false);
        QCOMPARE(received.count(), 0); // the answers come later
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, Timeout);
        QHash<QString, QXmppVCardIq> byJid;
        // The signal carries the card first and the address second. A later card for the same
        // address would replace the earlier one here, so the spy's count, not this hash, shows
        // duplicates.
        for (const QList<QVariant>& answer : qAsConst(received))
            byJid.insert(answer.at(1).toString(), answer.at(0).value<QXmppVCardIq>());
        const QXmppVCardIq demo = byJid.value(QStringLiteral("demo.user@velmora.test"));
        QCOMPARE(demo.fullName(), QStringLiteral("Demo User"));
        QCOMPARE(XmppContactDataService::confChatOf(demo), QStringLiteral("my-room-demo@conference.velmora.test"));
        const QXmppVCardIq alice = byJid.value(Alice);
        QCOMPARE(alice.fullName(), QStringLiteral("Alice Martin"));
        QCOMPARE(XmppContactDataService::confChatOf(alice), QString());
        // The wait above ends the moment two cards are in; this leaves time for an unwanted third
        // to show up.
        QTest::qWait(50);
        QCOMPARE(received.count(), 2);
    }

    // Someone known by a chat address only (a chat's participant) gets the details of the
    // address's vCard.
    void aContactKnownByItsAddressGetsItsCard()
    {
        const Zelcor::Simulation::Directory& directory = m_Chat->server()->directory();
        const auto contacts = m_Chat->session()->contactsManager();
        Zelcor::Simulation::DirectoryUser stranger;
        // Any match will do, and the last one is kept. The user needs a title, so that its change
        // from empty shows the card's arrival, and must not be a contact yet, or the details could
        // already be there.
        for (const Zelcor::Simulation::DirectoryUser& user : directory.users()) {
            if (!user.jid.isEmpty() && !user.title.isEmpty() && !contacts->getContactByJid(user.jid))
                stranger = user;
        }
        QVERIFY(!stranger.id.isEmpty());
        const Zelcor::Contacts::ContactPtr contact = contacts->getCreateContact(stranger.jid, true, false);
        QVERIFY(contact);
        QCOMPARE(contact->title(), QString());
        // The name and the address below are read without waiting, so they have to be set by the
        // time the title is seen.
        QTRY_COMPARE_WITH_TIMEOUT(contact->title(), stranger.title, Timeout);
        QCOMPARE(contact->displayName(), stranger.displayName);
        QCOMPARE(contact->email(), stranger.email);
    }

    // A large directory's presence reaches the client over several turns, whole: every user not
    // offline, each with the state it has when it goes out.
    void aLargeDirectorysPresenceArrivesWhole()
    {
        Zelcor::Simulation::GeneratorOptions options;
        options.directoryUsers = 3000;
        options.contacts = 100;
        Zelcor::Simulation::ServiceData data;
        QString error;
        QVERIFY2(Zelcor::Simulation::DataLoader::parse(Zelcor::Simulation::generateServiceData(options), &data, &error),
            qPrintable(error));
        m_Chat.reset(new ChatFixture(data));
        // Made between building the fixture and connecting it, so that not even the first presence
        // of the sign-in is missed.
        const ReceivedPresence received(client());
        QVERIFY(m_Chat->connect());
        const Zelcor::Simulation::Directory& directory = m_Chat->server()->directory();
        const QString own = m_Chat->session()->getXmppSession()->getOwnJid();
        QSet<QString> expected;
        for (const Zelcor::Simulation::DirectoryUser& user : directory.users()) {
            // State 2 is the one that arrives as unavailable, as in directoryPresenceAndCards(),
            // so such users would never be counted as arrived.
            if (!user.jid.isEmpty() && directory.presence(user.id).state != 2
                && Zelcor::Utils::bareJid(user.jid) != Zelcor::Utils::bareJid(own))
                expected.insert(Zelcor::Utils::bareJid(user.jid));
        }
        // Keeps the test from passing on a handful of users, where sending in several turns would
        // not be put to the test.
        QVERIFY(expected.size() > 1000);
        // Adds one for each expected address that is present, and is worked out anew at each poll.
        // Presence from anyone else does not count.
        const auto arrived = [&received, &expected] {
            int count = 0;
            for (const QString& jid : expected)
                count += received.contains(jid + QStringLiteral("/world"));
            return count;
        };
        // A change made right after connecting, likely while the presence still goes out, is
        // what the client ends with.
        QVERIFY(m_Chat->driver()->changePresence(QStringLiteral("alice.martin"), 19, QStringLiteral("Late change")));
        QTRY_COMPARE_WITH_TIMEOUT(arrived(), expected.size(), 30000);
        // Fails too if Alice's older state goes out after the change, as the last stanza received
        // wins.
        QCOMPARE(received.of(AliceWorld).statusText(), QStringLiteral("Late change"));
    }

    // Each sign-in says that the server keeps presence rules; the room server is told when it
    // becomes known, not again for the same server.
    void signInAnnouncesPresenceRulesAndTheRoomServer()
    {
        // The fixture from init() has already signed in; a new one lets the spies be in place
        // before the first sign-in.
        m_Chat.reset(new ChatFixture);
        Zelcor::Sessions::XmppSession* chat = m_Chat->session()->getXmppSession();
        QSignalSpy rules(chat, &Zelcor::Sessions::XmppSession::presenceRulesEnabled);
        QSignalSpy rooms(chat, &Zelcor::Sessions::XmppSession::mucServerChanged);
        QVERIFY(m_Chat->connect());
        QCOMPARE(rules.count(), 1);
        QCOMPARE(rooms.count(), 1);
        QCOMPARE(rooms.at(0).at(0).toString(), chat->getMucServer());
        QVERIFY(chat->getMucServer().startsWith(QLatin1String("conference.")));

        chat->stop();
        // The new start waits until the stop is complete, so that it is a sign-in of its own.
        QTRY_COMPARE_WITH_TIMEOUT(chat->getState(), Zelcor::Sessions::SubSession::None, Timeout);
        chat->start();
        QTRY_COMPARE_WITH_TIMEOUT(chat->getState(), Zelcor::Sessions::SubSession::Connected, Timeout);
        QCOMPARE(rules.count(), 2);
        QCOMPARE(rooms.count(), 1);
    }

    void smileys()
    {
        Zelcor::Models::SmileysModel* smileys = m_Chat->chats()->getSmileys();
        // Checks the model's consistency now and on each change it signals, and reports a breach
        // as a test failure.
        QAbstractItemModelTester tester(smileys, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(smileys->rowCount() > 0);
        // Only a code standing alone is a smiley.
        QCOMPARE(smileys->replaceSmileys(QStringLiteral("ok :) f(:)x)")), QStringLiteral("ok \U0001F642 f(:)x)"));
    }

    void consoleStreamSendsReceivesAndRunsScripts()
    {
        XmppDebugConsoleStream* stream = XmppDebugConsoleStream::forClient(client());
        QVERIFY(stream);
        QVERIFY(!XmppDebugConsoleStream::forClient(nullptr));
        // One call takes one stanza: two side by side are refused, just like text that is not XML.
        QVERIFY(!stream->emulateSentData(QStringLiteral("<message/><message/>")));
        QVERIFY(!stream->emulateSentData(QStringLiteral("not xml")));

        // Sent as typed; the server stamps the sender, and records it like any message.
        QVERIFY(stream->emulateSentData(
            QStringLiteral("<message to='%1' type='chat'><body>typed</body></message>").arg(Alice)));
        QTRY_COMPARE_WITH_TIMEOUT(m_Chat->recorded(QStringLiteral("message sent")).size(), 1, Timeout);
        QCOMPARE(
            m_Chat->recorded(QStringLiteral("message sent")).first().value("text").toString(), QStringLiteral("typed"));

        QStringList received;
        QObject context; // the connection ends with the list
        connect(client(), &QXmppClient::messageReceived, &context,
            [&received](const QXmppMessage& message) { received << message.body(); });
        QVERIFY(stream->emulateReceivedData(
            QStringLiteral("<message from='%1/x' type='chat'><body>as if</body></message>").arg(Alice)));
        // Compared without a wait: the client handles the emulated stanza within the call, and the
        // server never sees it.
        QCOMPARE(received, QStringList { QStringLiteral("as if") });

        QSignalSpy ran(stream, &XmppDebugConsoleStream::scriptRun);
        const QString script = QStringLiteral("<script><send><message to='%1' type='chat'><body>one</body></message>"
                                              "</send><receive><presence from='%1/x'/></receive><other/></script>")
                                   .arg(Alice);
        // The send and the receive count as steps and the unknown `other` element does not, hence
        // 2. A script that does not parse gives -1 and no scriptRun signal.
        QCOMPARE(stream->emulateScriptedData(QStringLiteral("two steps"), script), 2);
        QCOMPARE(ran.count(), 1);
        QCOMPARE(stream->emulateScriptedData(QStringLiteral("broken"), QStringLiteral("<script>")), -1);
        // Two in all: "typed" from above and the script's "one". The emulated "as if" was never
        // sent, so it is not among them.
        QTRY_COMPARE_WITH_TIMEOUT(m_Chat->recorded(QStringLiteral("message sent")).size(), 2, Timeout);
    }

    void guestLinksAndModeratedRoomSettings()
    {
        Zelcor::Services::Xmpp::XmppGuestHandler* guests = m_Chat->session()->guestHandler();
        QVERIFY(guests);
        QVERIFY(guests->featureActionsEnabled());
        QSignalSpy link(guests, &Zelcor::Services::Xmpp::XmppGuestHandler::invitationGenerated);
        guests->generateInvitation();
        QTRY_COMPARE_WITH_TIMEOUT(link.count(), 1, Timeout);
        // The link is the signal's second argument; what follows `key=` is left unchecked.
        QVERIFY(link.at(0).at(1).toString().contains(QLatin1String("/guest/my-room-demo?key=")));
        QCOMPARE(m_Chat->recorded(QStringLiteral("guest link requested")).size(), 1);

        Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler* room = m_Chat->session()->myRoomHandler();
        QVERIFY(room);
        QSignalSpy settings(room, &Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler::serverSettingsReady);
        room->readModeratedMyRoomServerSettings();
        QTRY_COMPARE_WITH_TIMEOUT(settings.count(), 1, Timeout);

        // Signed out, the guest-link actions go off.
        QSignalSpy actions(guests, &Zelcor::Services::Xmpp::XmppGuestHandler::enableFeatureActions);
        // The spy is made just before the stop, so the first signal it holds comes from signing
        // out and not from the sign-in.
        m_Chat->session()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(actions.count(), 1, Timeout);
        QCOMPARE(actions.at(0).at(0).toBool(), false);
    }
};

// Runs under a QCoreApplication, without a display, so nothing in these tests may need a window.
QTEST_GUILESS_MAIN(TestChatServices)
#include "tst_chat_services.moc"
