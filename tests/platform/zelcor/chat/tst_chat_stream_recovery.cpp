// The chat stream survives what peers send and comes back after a drop: characters XML cannot
// carry reach the client as replacement characters and the stream goes on; a closed stream signs
// in again by itself while the session stays, and what arrives afterwards is shown; after a broken
// connection the server keeps the stream for a while (XEP-0198) and what came for it arrives once
// the client is back; a stop ends it.

#include "chat_fixture.h"
#include "settle.h"
#include "stderr_capture.h"

#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/xmpp_host.h"

#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppServer.h>
#include <QtTest>

using Fixture::Alice;
using Fixture::ChatFixture;
using Zelcor::Models::ChatModel;
using Zelcor::Sessions::SubSession;

namespace {
const int Timeout = 10000;
const QChar Replacement(QChar::ReplacementCharacter);
} // namespace

class TestChatStreamRecovery : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ChatFixture> m_Chat;

    Zelcor::Sessions::XmppSession* xmpp() const { return m_Chat->session()->getXmppSession(); }
    ChatModel* messagesOf(const QString& jid) const
    {
        Zelcor::Controllers::XmppChat* chat = m_Chat->chats()->getChat(jid);
        return chat ? chat->getChatModel() : nullptr;
    }
    // Whether the chat with Alice holds `count` messages, after waiting up to `timeout` ms.
    bool aliceHolds(int count, int timeout) const
    {
        return QTest::qWaitFor(
            [this, count] { return messagesOf(Alice) && messagesOf(Alice)->rowCount() >= count; }, timeout);
    }
    // Waits until the chat with Alice holds `count` messages; the last one's text.
    QString lastOfAlice(int count) const
    {
        if (!aliceHolds(count, Timeout))
            return QStringLiteral("<no message %1>").arg(count);
        ChatModel* messages = messagesOf(Alice);
        return messages->index(messages->rowCount() - 1).data(ChatModel::TextRole).toString();
    }
    // Sends `text` from Alice until the chat holds `count` messages, and gives the last one's text.
    // Until the server has seen a dropped or broken stream's end, it may still route a message to
    // that stream: the message goes again until one arrives.
    QString sendUntilShown(const QString& text, int count)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (!m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), text))
                return QStringLiteral("<not sent>");
            if (aliceHolds(count, 2000))
                break;
        }
        return lastOfAlice(count);
    }

private slots:
    void initTestCase() { TestSupport::StderrCapture::mirrorLogToStderr(); }
    void init()
    {
        m_Chat.reset(new ChatFixture);
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    void unencodableTextArrivesReplacedAndTheStreamGoesOn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString high(QChar(0xD800));
        const QString low(QChar(0xDC00));
        QTest::newRow("unpaired high surrogate") << "a" + high + "b"
                                                 << "a" + QString(Replacement) + "b";
        QTest::newRow("high surrogate at the end") << "end" + high << "end" + QString(Replacement);
        QTest::newRow("unpaired low surrogate") << low + "x" << QString(Replacement) + "x";
        // What XML forbids outright the server's writer leaves out.
        QTest::newRow("control character") << QStringLiteral("bell\x07") << "bell";
        QTest::newRow("non-character") << "x" + QString(QChar(0xFFFE)) << "x";
        QTest::newRow("a pair stays") << QString::fromUtf8("smile \xF0\x9F\x98\x80")
                                      << QString::fromUtf8("smile \xF0\x9F\x98\x80");
    }
    void unencodableTextArrivesReplacedAndTheStreamGoesOn()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), text));
        QCOMPARE(lastOfAlice(1), shown);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("next")));
        QCOMPARE(lastOfAlice(2), QStringLiteral("next"));
        QCOMPARE(xmpp()->getState(), SubSession::Connected);
    }

    // Presence status texts and file names go through the same writer.
    void unencodablePresenceAndFileNamesKeepTheStream()
    {
        const QString broken = QStringLiteral("away ") + QChar(0xDBFF);
        QVERIFY(m_Chat->driver()->changePresence(QStringLiteral("alice.martin"), 3, broken));
        QVERIFY(m_Chat->driver()->offerFile(QStringLiteral("alice.martin"), QStringLiteral("a") + QChar(0xDC01), 10));
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("still here")));
        QCOMPARE(lastOfAlice(1), QStringLiteral("still here"));
        QCOMPARE(xmpp()->getState(), SubSession::Connected);
    }

    void droppedStreamSignsInAgainByItself()
    {
        Zelcor::Simulation::XmppHost* host = Zelcor::Simulation::XmppHost::of(m_Chat->server());
        QList<int> states;
        QObject::connect(xmpp(), &SubSession::stateChanged, this,
            [&states](const SubSession*, SubSession::State state) { states.append(int(state)); });
        for (int drop = 1; drop <= 3; ++drop) {
            states.clear();
            m_Chat->driver()->dropChatConnections();
            QTRY_VERIFY_WITH_TIMEOUT(states.contains(SubSession::Reconnecting), Timeout);
            QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Connected, Timeout);
            QTRY_COMPARE_WITH_TIMEOUT(host->connectedClients().size(), 1, Timeout);
            QVERIFY(!states.contains(SubSession::None));
            const QString text = QStringLiteral("after drop %1").arg(drop);
            QCOMPARE(sendUntilShown(text, drop), text);
        }
    }

    // A connection that breaks under the stream (neither end closed it): the server keeps the
    // stream for the client to resume, the program (whose XMPP library cannot resume) is refused
    // and signs in afresh, and what came for the kept stream meanwhile arrives once.
    void brokenConnectionLosesNothing()
    {
        Zelcor::Simulation::XmppHost* host = Zelcor::Simulation::XmppHost::of(m_Chat->server());
        QXmppClient* client = xmpp()->getXmppClient();
        QTRY_COMPARE_WITH_TIMEOUT(client->streamManagementState(), QXmppClient::NewStream, Timeout);
        QSignalSpy binds(host->findChild<QXmppServer*>(), &QXmppServer::clientConnected);
        const QSet<QString> connected = host->connectedClients();
        host->cutClientConnections();
        QTRY_VERIFY_WITH_TIMEOUT(xmpp()->getState() != SubSession::Connected, Timeout);
        // The kept stream is still the program's address at the server.
        QCOMPARE(host->connectedClients(), connected);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("while you were cut off")));
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Connected, Timeout);
        QCOMPARE(lastOfAlice(1), QStringLiteral("while you were cut off"));
        QCOMPARE(binds.count(), 1);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("and after")));
        QCOMPARE(lastOfAlice(2), QStringLiteral("and after"));
        QVERIFY(TestSupport::settle());
        QCOMPARE(messagesOf(Alice)->rowCount(), 2);
        QCOMPARE(host->connectedClients(), connected);
    }

    // A stream that no longer waits cannot be resumed: the client is refused and signs in afresh.
    void streamNoLongerKeptIsSignedInAfresh()
    {
        Zelcor::Simulation::XmppHost* host = Zelcor::Simulation::XmppHost::of(m_Chat->server());
        QXmppClient* client = xmpp()->getXmppClient();
        QTRY_COMPARE_WITH_TIMEOUT(client->streamManagementState(), QXmppClient::NewStream, Timeout);
        QSignalSpy binds(host->findChild<QXmppServer*>(), &QXmppServer::clientConnected);
        host->cutClientConnections();
        host->endWaitingStreams();
        QTRY_VERIFY_WITH_TIMEOUT(xmpp()->getState() != SubSession::Connected, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Connected, Timeout);
        QCOMPARE(client->streamManagementState(), QXmppClient::NewStream);
        QCOMPARE(binds.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(host->connectedClients().size(), 1, Timeout);
        QCOMPARE(sendUntilShown(QStringLiteral("signed in afresh"), 1), QStringLiteral("signed in afresh"));
    }

    // A message that reaches the new stream before its roster does waits for the roster and is
    // shown then.
    void messageBeforeTheNewRosterIsShown()
    {
        QXmppClient* client = xmpp()->getXmppClient();
        bool sent = false;
        QObject::connect(client, &QXmppClient::connected, this, [this, &sent] {
            sent = m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("early"));
        });
        m_Chat->driver()->dropChatConnections();
        QTRY_VERIFY_WITH_TIMEOUT(sent, Timeout);
        QCOMPARE(lastOfAlice(1), QStringLiteral("early"));
    }

    // A stream that stays open but can no longer be read is found by the pings and signed in
    // again, well before a minute is over.
    void brokenStreamIsNoticedAndSignedInAgain()
    {
        QList<int> states;
        QObject::connect(xmpp(), &SubSession::stateChanged, this,
            [&states](const SubSession*, SubSession::State state) { states.append(int(state)); });
        Zelcor::Simulation::XmppHost* host = Zelcor::Simulation::XmppHost::of(m_Chat->server());
        host->breakClientStreams();
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(SubSession::Reconnecting), 45000);
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Connected, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(host->connectedClients().size(), 1, Timeout);
        QCOMPARE(sendUntilShown(QStringLiteral("back"), 1), QStringLiteral("back"));
    }

    // Signed out, a drop is not answered; stopping while the sign-in waits ends it too.
    void stoppedSessionStaysSignedOut()
    {
        Zelcor::Simulation::XmppHost* host = Zelcor::Simulation::XmppHost::of(m_Chat->server());
        m_Chat->driver()->dropChatConnections();
        xmpp()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::None, Timeout);
        QVERIFY(TestSupport::settle());
        QCOMPARE(xmpp()->getState(), SubSession::None);
        QCOMPARE(host->connectedClients().size(), 0);
        QVERIFY(!xmpp()->getXmppClient()->isConnected());
    }
};

QTEST_MAIN(TestChatStreamRecovery)
#include "tst_chat_stream_recovery.moc"
