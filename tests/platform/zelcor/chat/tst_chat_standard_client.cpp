// A standard XMPP client (python3-slixmpp, from Debian) against the simulated server on loopback,
// beside the program's own chat sub-session: it signs in with an account's password from the data
// file, learns what the server is, asks for presence subscriptions, joins a room to the end
// (occupants and subject), and chats one to one with the program both ways; its subscription
// request is the program's to answer, after which both see each other's presence, and its
// receipts, typing and vCards go both ways.

#include "chat_fixture.h"
#include "script_client.h"
#include "stderr_capture.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/presence/presence_state.h"
#include "zelcor/services/xmpp/chat_presence.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/xmpp_host.h"
#include "zelcor/utils/bare_jid.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QXmppPresence.h>
#include <QtTest>

using Fixture::Alice;
using Fixture::ChatFixture;
using Fixture::SalesRoom;
using TestSupport::StderrCapture;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::XmppChat;
using Zelcor::Models::ChatModel;
using Zelcor::Simulation::XmppHost;

namespace {
const int Timeout = 15000;
const QString DemoJid = QStringLiteral("demo.user@velmora.test");
const QString Bruno = QStringLiteral("bruno.keller@velmora.test");
const QString Nobody = QStringLiteral("nobody.here@velmora.test");

QString passwordOf(const QString& userName)
{
    for (const Zelcor::Simulation::Account& account : Zelcor::Simulation::DataLoader::builtIn().accounts) {
        if (account.userName == userName)
            return account.password;
    }
    return QString();
}

// The script as a second client at the program's own server: it runs its course.
class StandardClient : public TestSupport::ScriptClient
{
public:
    StandardClient()
        : ScriptClient(false)
    { }
    void start(quint16 port, const QString& jid, const QString& password, const QStringList& extra)
    {
        ScriptClient::start(QFINDTESTDATA("standard_client.py"),
            QStringList { QStringLiteral("--port"), QString::number(port), QStringLiteral("--jid"), jid,
                QStringLiteral("--seconds"), QStringLiteral("12") }
                + extra,
            QStringLiteral("STANDARD_CLIENT_PASSWORD"), password);
    }
};
} // namespace

class TestChatStandardClient : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ChatFixture> m_Chat;

    quint16 port() const { return XmppHost::of(m_Chat->server())->port(); }
    static QStringList subscriptionAnswers(const StandardClient& client)
    {
        QStringList answers;
        for (const QJsonObject& step : client.all(QStringLiteral("subscription")))
            answers << step.value(QStringLiteral("contact")).toString() + QLatin1Char(' ')
                    + step.value(QStringLiteral("answer")).toString();
        return answers;
    }

private slots:
    void initTestCase()
    {
        StderrCapture::mirrorLogToStderr();
        if (!TestSupport::ScriptClient::canRun())
            QSKIP("python3-slixmpp cannot be imported (install it from scripts/packages.txt)");
    }
    void init()
    {
        m_Chat.reset(new ChatFixture);
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    void signsInJoinsARoomAndChatsWithTheProgram_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<bool>("programInRoom");
        // The sales room is the outside client's own (Alice owns it), with the program in it; a new
        // room has no subject, and its join still ends with one.
        QTest::newRow("room with the program") << SalesRoom << QString() << true;
        QTest::newRow("new room") << QStringLiteral("outside-made@conference.velmora.test") << QString() << false;
    }
    void signsInJoinsARoomAndChatsWithTheProgram()
    {
        QFETCH(QString, room);
        QFETCH(QString, subject);
        QFETCH(bool, programInRoom);
        XmppChat* programRoom = nullptr;
        if (programInRoom) {
            programRoom = m_Chat->chats()->joinRoom(room);
            QVERIFY(programRoom);
            QTRY_COMPARE_WITH_TIMEOUT(programRoom->getState(), XmppChat::Joined, Timeout);
        }

        StandardClient outside;
        outside.start(port(), Alice, passwordOf(QStringLiteral("alice")),
            { QStringLiteral("--peer"), DemoJid, QStringLiteral("--text"), QStringLiteral("Hello from outside"),
                QStringLiteral("--room"), room, QStringLiteral("--nick"), QStringLiteral("Outside"),
                QStringLiteral("--subscribe"), Bruno, QStringLiteral("--subscribe"), Nobody,
                QStringLiteral("--ask-version"), DemoJid + QStringLiteral("/velmora") });
        QVERIFY2(!outside.waitFor(QStringLiteral("signed in")).isEmpty(), qPrintable(outside.steps()));

        // The server says what it implements and nothing else, answers a ping, and names its
        // software without the system under it.
        const QJsonObject features = outside.waitFor(QStringLiteral("features"));
        QCOMPARE(features.value(QStringLiteral("features")).toVariant().toStringList(),
            (QStringList { QStringLiteral("http://jabber.org/protocol/disco#info"),
                QStringLiteral("http://jabber.org/protocol/disco#items"), QStringLiteral("jabber:iq:roster"),
                QStringLiteral("jabber:iq:version"), QStringLiteral("urn:xmpp:ping"), QStringLiteral("vcard-temp") }));
        QVERIFY(!outside.waitFor(QStringLiteral("pong")).isEmpty());
        const QJsonObject version = outside.waitFor(QStringLiteral("version"));
        QVERIFY2(!version.value(QStringLiteral("name")).toString().isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(version.value(QStringLiteral("os")).toString(), QString());
        // The program's own client answers the same question without its operating system.
        const QJsonObject programVersion = outside.waitFor(QStringLiteral("peer version"));
        QVERIFY2(!programVersion.isEmpty(), qPrintable(outside.steps()));
        QVERIFY(!programVersion.value(QStringLiteral("name")).toString().isEmpty());
        QCOMPARE(programVersion.value(QStringLiteral("os")).toString(), QString());

        // The directory is everyone's roster, subscribed both ways: a request to a directory user
        // is approved at once, one to an address nobody has is refused.
        QTRY_COMPARE_WITH_TIMEOUT(subscriptionAnswers(outside),
            (QStringList { Bruno + QStringLiteral(" subscribed"), Nobody + QStringLiteral(" unsubscribed") }), Timeout);
        QCOMPARE(m_Chat->recorded(QStringLiteral("presence subscription")).size(), 2);

        const QJsonObject joined = outside.waitFor(QStringLiteral("joined"));
        QVERIFY2(!joined.isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(joined.value(QStringLiteral("subject")).toString(), subject);
        const QStringList occupants = joined.value(QStringLiteral("occupants")).toVariant().toStringList();
        QVERIFY2(occupants.contains(QStringLiteral("demo.user")) == programInRoom,
            qPrintable(occupants.join(QLatin1Char(','))));

        // One to one, both ways, between the program and the outside client.
        QVERIFY(!outside.waitFor(QStringLiteral("sent")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_Chat->chats()->getChat(Alice), Timeout);
        XmppChat* chat = m_Chat->chats()->getChat(Alice);
        ChatModel* messages = chat->getChatModel();
        QTRY_VERIFY_WITH_TIMEOUT(messages->rowCount() > 0, Timeout);
        const QModelIndex last = messages->index(messages->rowCount() - 1);
        QCOMPARE(last.data(ChatModel::TextRole).toString(), QStringLiteral("Hello from outside"));
        QCOMPARE(last.data(ChatModel::DirectionRole).toInt(), 1);
        QVERIFY(chat->sendMessage(QStringLiteral("Hello from inside")));
        const QJsonObject received = outside.waitFor(QStringLiteral("received"));
        QVERIFY2(!received.isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(received.value(QStringLiteral("text")).toString(), QStringLiteral("Hello from inside"));
        QCOMPARE(outside.exitCode(), 0);
    }

    // The outside client shows itself away, reads the demo user's vCard and asks to see the demo
    // user's presence: the program is asked (its presence requests), and its answer reaches the
    // client with a roster push. Accepted, the client sees the program's presence and chats with
    // it, with a receipt and typing both ways; declined, it hears the program's resource go.
    void aSubscriptionRequestIsTheProgramsToAnswer_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("declined") << false;
    }
    void aSubscriptionRequestIsTheProgramsToAnswer()
    {
        QFETCH(bool, accepted);
        Zelcor::Contacts::Contacts* contacts = m_Chat->session()->contactsManager().data();
        QSignalSpy asked(contacts, &Zelcor::Contacts::Contacts::presenceRequestReceived);
        StandardClient outside;
        outside.start(port(), Alice, passwordOf(QStringLiteral("alice")),
            { QStringLiteral("--presence"), QStringLiteral("--peer"), DemoJid, QStringLiteral("--text"),
                QStringLiteral("Hello with a receipt") });

        const QJsonObject card = outside.waitFor(QStringLiteral("vcard"));
        QVERIFY2(!card.isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(card.value(QStringLiteral("name")).toString(), QStringLiteral("Demo User"));
        QCOMPARE(card.value(QStringLiteral("title")).toString(),
            m_Chat->server()->directory().user(QStringLiteral("demo.user")).title);

        // Alice's contact shows what her client says of itself, over XMPP.
        const Zelcor::Contacts::ContactPtr alice = contacts->getContactByJid(Alice);
        QVERIFY(alice && alice->getPresenceData());
        QTRY_COMPARE_WITH_TIMEOUT(alice->getPresenceData()->statusText(), QStringLiteral("Outside and away"), Timeout);
        QCOMPARE(alice->getPresenceData()->internalPresence(), int(Zelcor::Presence::PresenceState::Away));

        QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, Timeout);
        IContact* asking = asked.at(0).at(0).value<IContact*>();
        QCOMPARE(Zelcor::Utils::bareJid(asking->jid()), Alice);
        const auto waiting = [this] {
            QStringList from;
            for (const Zelcor::Simulation::PresenceRequest& request :
                m_Chat->server()->contacts().presenceRequests(QStringLiteral("demo")))
                from << request.fromId;
            return from;
        };
        QVERIFY(waiting().contains(QStringLiteral("alice.martin")));
        if (accepted)
            asking->acceptRequest();
        else
            asking->rejectRequest();
        const QJsonObject answer = outside.waitFor(QStringLiteral("answer"));
        QVERIFY2(!answer.isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(answer.value(QStringLiteral("kind")).toString(),
            accepted ? QStringLiteral("subscribed") : QStringLiteral("unsubscribed"));
        const QJsonObject push = outside.waitFor(QStringLiteral("roster push"));
        QVERIFY2(!push.isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(push.value(QStringLiteral("subscription")).toString(),
            accepted ? QStringLiteral("both") : QStringLiteral("from"));
        // The whole roster says the same of the program's user; the rest is as the directory has
        // it, mutual, without the asker.
        const QJsonObject roster
            = outside.waitFor(QStringLiteral("roster")).value(QStringLiteral("subscriptions")).toObject();
        QVERIFY2(!roster.isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(roster.value(DemoJid).toString(), push.value(QStringLiteral("subscription")).toString());
        QCOMPARE(roster.value(Bruno).toString(), QStringLiteral("both"));
        QVERIFY(!roster.contains(Alice));
        QVERIFY(!waiting().contains(QStringLiteral("alice.martin")));
        if (!accepted) {
            QCOMPARE(outside.waitFor(QStringLiteral("peer gone")).value(QStringLiteral("resource")).toString(),
                QStringLiteral("velmora"));
            QCOMPARE(outside.exitCode(), 0);
            return;
        }

        // The program's own presence, as its client told the server.
        const QJsonObject seen = outside.waitFor(QStringLiteral("peer presence"));
        QVERIFY2(!seen.isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(seen.value(QStringLiteral("resource")).toString(), QStringLiteral("velmora"));
        const int own = contacts->getContact(0)->getPresenceData()->internalPresence();
        const QHash<int, QString> shows { { QXmppPresence::Online, QString() },
            { QXmppPresence::Away, QStringLiteral("away") }, { QXmppPresence::XA, QStringLiteral("xa") },
            { QXmppPresence::DND, QStringLiteral("dnd") } };
        QCOMPARE(seen.value(QStringLiteral("show")).toString(),
            shows.value(Zelcor::Services::Xmpp::ChatPresence::presenceFor(own, QString()).availableStatusType()));

        // The message shown in the chat is confirmed; typing goes both ways.
        const QJsonObject sent = outside.waitFor(QStringLiteral("sent"));
        const QJsonObject receipt = outside.waitFor(QStringLiteral("receipt"));
        QVERIFY2(!receipt.isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(receipt.value(QStringLiteral("id")).toString(), sent.value(QStringLiteral("id")).toString());
        XmppChat* chat = m_Chat->chats()->getChat(Alice);
        QVERIFY(chat);
        QSignalSpy typers(chat, &XmppChat::typersChanged);
        QVERIFY(!outside.waitFor(QStringLiteral("typing sent")).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!typers.isEmpty(), Timeout);
        QCOMPARE(typers.last().at(0).toStringList(), QStringList { Alice });
        chat->setTyping(true);
        QVERIFY2(!outside.waitFor(QStringLiteral("peer typing")).isEmpty(), qPrintable(outside.steps()));
        QVERIFY(chat->sendMessage(QStringLiteral("Seen you typing")));
        QCOMPARE(outside.waitFor(QStringLiteral("received")).value(QStringLiteral("text")).toString(),
            QStringLiteral("Seen you typing"));
        QCOMPARE(outside.exitCode(), 0);
    }

    // A standard client with stream management: its stream, kept while its connection is broken,
    // is resumed, not bound again, and what the program wrote meanwhile arrives once; a stream no
    // longer kept is refused, and the client binds afresh.
    void aStandardClientResumesItsStream_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept") << true;
        QTest::newRow("no longer kept") << false;
    }
    void aStandardClientResumesItsStream()
    {
        QFETCH(bool, kept);
        TestSupport::ScriptClient outside(false);
        outside.start(QFINDTESTDATA("resuming_client.py"),
            { QStringLiteral("--port"), QString::number(port()), QStringLiteral("--jid"), Alice,
                QStringLiteral("--peer"), DemoJid, QStringLiteral("--last"), QStringLiteral("and after") },
            QStringLiteral("STANDARD_CLIENT_PASSWORD"), passwordOf(QStringLiteral("alice")));
        const QJsonObject managed = outside.waitFor(QStringLiteral("managed"));
        QVERIFY2(managed.value(QStringLiteral("resumable")).toBool(), qPrintable(outside.steps()));
        XmppChat* chat = m_Chat->chats()->getCreateChat(Alice);
        QVERIFY(chat);
        XmppHost* host = XmppHost::of(m_Chat->server());
        host->cutClientConnections(Alice);
        if (kept) {
            QVERIFY(chat->sendMessage(QStringLiteral("while you were away")));
        } else {
            host->endWaitingStreams();
        }
        QVERIFY2(!outside.waitFor(QStringLiteral("connection lost")).isEmpty(), qPrintable(outside.steps()));
        QTRY_COMPARE_WITH_TIMEOUT(
            outside.all(kept ? QStringLiteral("resumed") : QStringLiteral("signed in")).size(), kept ? 1 : 2, Timeout);
        if (kept)
            QVERIFY(!outside.waitFor(QStringLiteral("received")).isEmpty());
        QVERIFY(chat->sendMessage(QStringLiteral("and after")));
        QVERIFY2(!outside
                      .waitFor(QStringLiteral("received"),
                          [](const QJsonObject& step) {
                              return step.value(QStringLiteral("text")).toString() == QLatin1String("and after");
                          })
                      .isEmpty(),
            qPrintable(outside.steps()));
        QCOMPARE(outside.exitCode(), 0);
        QCOMPARE(outside.count(QStringLiteral("received"), QStringLiteral("while you were away")), kept ? 1 : 0);
        QCOMPARE(outside.all(QStringLiteral("bound")).size(), kept ? 1 : 2);
        QCOMPARE(outside.all(QStringLiteral("resumed")).size(), kept ? 1 : 0);
    }

    void aWrongPasswordIsRefused_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("wrong") << QStringLiteral("not-the-password");
        QTest::newRow("another account's") << passwordOf(QStringLiteral("demo"));
        QTest::newRow("empty") << QString();
    }
    void aWrongPasswordIsRefused()
    {
        QFETCH(QString, password);
        StandardClient outside;
        outside.start(port(), Alice, password,
            { QStringLiteral("--peer"), DemoJid, QStringLiteral("--text"), QStringLiteral("never sent") });
        QVERIFY2(!outside.waitFor(QStringLiteral("refused")).isEmpty(), qPrintable(outside.steps()));
        QCOMPARE(outside.exitCode(), 1);
        QCOMPARE(XmppHost::of(m_Chat->server())->connectedClients().size(), 1);
    }
};

QTEST_MAIN(TestChatStandardClient)
#include "tst_chat_standard_client.moc"
