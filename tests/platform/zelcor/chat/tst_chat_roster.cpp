// The chat roster of the session's client: the peers and names the server lists, the changes the
// own server pushes (and only those), and a roster forgotten with the stream and asked for again.

#include "chat_fixture.h"

#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/services/xmpp/xmpp_debug_console_stream.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/server/directory.h"
#include "zelcor/utils/bare_jid.h"

#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppRosterManager.h>
#include <QtTest>

#include <algorithm>

using Fixture::Alice;
using Fixture::ChatFixture;
using Fixture::Echo;
using Zelcor::Services::Xmpp::ChatRoster;
using Zelcor::Sessions::SubSession;

namespace {
const int Timeout = 10000;
const QString NewPeer = QStringLiteral("new.peer@velmora.test");
} // namespace

class TestChatRoster : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ChatFixture> m_Chat;

    Zelcor::Sessions::XmppSession* xmpp() const { return m_Chat->session()->getXmppSession(); }
    ChatRoster* roster() const { return xmpp()->getChatRoster(); }

private slots:
    void init()
    {
        m_Chat.reset(new ChatFixture);
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    // Every directory user with a chat address but the user, by address, with the directory's
    // names; the client keeps no roster of its own beside it.
    void theServersPeersAndNames()
    {
        QVERIFY(roster()->isRosterReceived());
        QVERIFY(!xmpp()->getXmppClient()->findExtension<QXmppRosterManager>());
        const QString own = Zelcor::Utils::bareJid(xmpp()->getOwnJid());
        QStringList expected;
        for (const Zelcor::Simulation::DirectoryUser& user : m_Chat->server()->directory().users()) {
            const QString jid = Zelcor::Utils::bareJid(user.jid);
            if (!jid.isEmpty() && jid != own)
                expected << jid;
        }
        std::sort(expected.begin(), expected.end());
        QVERIFY(expected.size() > 2);
        QCOMPARE(roster()->bareJids(), expected);
        QCOMPARE(roster()->name(Alice), QStringLiteral("Alice Martin"));
        QVERIFY(!roster()->contains(own));
        QVERIFY(roster()->name(NewPeer).isEmpty());
        // A chat with a listed peer is titled with the roster's name; with anyone else none is made.
        Zelcor::Controllers::XmppChat* chat = m_Chat->chats()->getCreateChat(Alice + QStringLiteral("/desk"));
        QVERIFY(chat);
        QCOMPARE(chat->getTitle(), QStringLiteral("Alice Martin"));
        QVERIFY(!m_Chat->chats()->getCreateChat(NewPeer));
    }

    // A name XML cannot carry comes replaced, one with markup characters as it is, and the stream
    // and the rest of the roster stay.
    void anUnencodableNameArrivesReplaced()
    {
        Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
        auto userOf = [&data](const QString& jid) {
            return std::find_if(
                data.directory.begin(), data.directory.end(), [&jid](const Zelcor::Simulation::DirectoryUser& user) {
                    return Zelcor::Utils::bareJid(user.jid) == jid;
                });
        };
        const auto alice = userOf(Alice);
        const auto echo = userOf(Echo);
        QVERIFY(alice != data.directory.end() && echo != data.directory.end());
        alice->displayName = QStringLiteral("Alice ") + QChar(0xD800);
        echo->displayName = QStringLiteral("Echo & \"Sons\" <Ltd> 'n' Co");
        m_Chat.reset(new ChatFixture(data));
        QVERIFY(m_Chat->connect());
        QCOMPARE(roster()->name(Alice), QStringLiteral("Alice ") + QChar(QChar::ReplacementCharacter));
        QCOMPARE(roster()->name(Echo), QStringLiteral("Echo & \"Sons\" <Ltd> 'n' Co"));
        QVERIFY(roster()->bareJids().size() > 2);
        QCOMPARE(xmpp()->getState(), SubSession::Connected);
    }

    void pushesFromTheOwnServerOnly_data()
    {
        // In `stanza`, %1 is the user's bare address; `reply` is the type of what the client sends
        // back, empty for nothing.
        QTest::addColumn<QString>("stanza");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reply");
        const QString item = QStringLiteral("<item jid='%1' name='New Peer' subscription='both'/>").arg(NewPeer);
        const auto push = [](const QString& from, const QString& items) {
            return QStringLiteral("<iq type='set' id='push-1'%1><query xmlns='jabber:iq:roster'>%2</query></iq>")
                .arg(from.isEmpty() ? QString() : QStringLiteral(" from='%1'").arg(from), items);
        };
        QTest::newRow("a new peer from the server") << push(QString(), item) << NewPeer << true << "New Peer"
                                                    << "result";
        QTest::newRow("a new name from the own account")
            << push(QStringLiteral("%1"), QStringLiteral("<item jid='%1' name='Alice M.'/>").arg(Alice)) << Alice
            << true << "Alice M."
            << "result";
        QTest::newRow("a removal from the domain")
            << push(QStringLiteral("velmora.test"), QStringLiteral("<item jid='%1' subscription='remove'/>").arg(Alice))
            << Alice << false << ""
            << "result";
        QTest::newRow("from a peer") << push(Alice, item) << NewPeer << false << ""
                                     << "";
        QTest::newRow("from another resource of the account")
            << push(QStringLiteral("%1/other"), item) << NewPeer << false << ""
            << "";
        QTest::newRow("two items at once") << push(QString(), item + item) << NewPeer << false << ""
                                           << "error";
        QTest::newRow("an answer to no request")
            << QStringLiteral("<iq type='result' id='push-1'><query xmlns='jabber:iq:roster'>%1</query></iq>").arg(item)
            << NewPeer << false << ""
            << "";
    }
    void pushesFromTheOwnServerOnly()
    {
        QFETCH(QString, stanza);
        QFETCH(QString, peer);
        QFETCH(bool, listed);
        QFETCH(QString, name);
        QFETCH(QString, reply);
        QStringList sent;
        QObject context; // the connection ends with the list
        connect(xmpp()->getXmppClient(), &QXmppClient::logMessage, &context,
            [&sent](QXmppLogger::MessageType type, const QString& text) {
                if (type == QXmppLogger::SentMessage && text.contains(QLatin1String("push-1")))
                    sent << text;
            });
        const int size = roster()->bareJids().size();
        auto* console = Zelcor::Services::Xmpp::XmppDebugConsoleStream::forClient(xmpp()->getXmppClient());
        QVERIFY(console->emulateReceivedData(stanza.arg(Zelcor::Utils::bareJid(xmpp()->getOwnJid()))));
        QCOMPARE(roster()->contains(peer), listed);
        QCOMPARE(roster()->name(peer), name);
        QCOMPARE(roster()->bareJids().size() - size, int(listed) - int(peer == Alice));
        QVERIFY(roster()->isRosterReceived());
        QCOMPARE(sent.size(), reply.isEmpty() ? 0 : 1);
        if (!reply.isEmpty())
            QVERIFY2(sent.first().contains(QStringLiteral("type=\"%1\"").arg(reply)), qPrintable(sent.first()));
    }

    // Many changes in a row (each leaves its old text behind until the roster is written anew)
    // keep every peer and its latest name.
    void manyPushesKeepEveryPeerAndTheLatestName()
    {
        auto* console = Zelcor::Services::Xmpp::XmppDebugConsoleStream::forClient(xmpp()->getXmppClient());
        const auto push = [console](const QString& jid, const QString& attributes) {
            return console->emulateReceivedData(
                QStringLiteral("<iq type='set' id='p'><query xmlns='jabber:iq:roster'><item jid='%1' %2/></query></iq>")
                    .arg(jid, attributes));
        };
        QStringList expected = roster()->bareJids();
        for (int round = 0; round < 40; ++round) {
            QVERIFY(push(Alice, QStringLiteral("name='Alice %1'").arg(round)));
            QVERIFY(push(NewPeer, QStringLiteral("name='Peer %1'").arg(round)));
            if (round % 2)
                QVERIFY(push(NewPeer, QStringLiteral("subscription='remove'")));
        }
        QCOMPARE(roster()->bareJids(), expected);
        QCOMPARE(roster()->name(Alice), QStringLiteral("Alice 39"));
        QVERIFY(!roster()->contains(NewPeer));
        QVERIFY(push(QStringLiteral("Zed@Velmora.test/desk"), QStringLiteral("name='\u00c9mile \u2603'")));
        expected << QStringLiteral("zed@velmora.test");
        std::sort(expected.begin(), expected.end());
        QCOMPARE(roster()->bareJids(), expected);
        QCOMPARE(roster()->name(QStringLiteral("zed@velmora.test")), QString::fromUtf8("\u00c9mile \u2603"));
        for (const QString& jid : expected)
            QVERIFY2(roster()->contains(jid), qPrintable(jid));
    }

    // With stream management a drop keeps the roster while the stream might be resumed; a stream
    // that is not resumed forgets it until its own answer (messages that come meanwhile wait for
    // it). A stop forgets it too.
    void forgottenWithTheStreamAndAskedForAgain()
    {
        QSignalSpy received(roster(), &ChatRoster::rosterReceived);
        QList<bool> whenDropped;
        QObject context; // the connection ends with the list
        connect(xmpp()->getXmppClient(), &QXmppClient::disconnected, &context,
            [this, &whenDropped] { whenDropped << (roster()->isRosterReceived() || !roster()->bareJids().isEmpty()); });
        m_Chat->driver()->dropChatConnections();
        QTRY_COMPARE_WITH_TIMEOUT(whenDropped, QList<bool> { true }, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, Timeout);
        QCOMPARE(xmpp()->getState(), SubSession::Connected);
        QCOMPARE(roster()->name(Alice), QStringLiteral("Alice Martin"));

        m_Chat->session()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::None, Timeout);
        QVERIFY(!roster()->isRosterReceived());
        QVERIFY(roster()->bareJids().isEmpty());
        QVERIFY(!roster()->contains(Alice));
    }
};

QTEST_MAIN(TestChatRoster)
#include "tst_chat_roster.moc"
