// What a stranger sends costs a bounded amount of work at either end. Deep, wide and huge stanzas
// and an unreadable fragment reach the signed-in client: it closes the stream at once, signs in
// again and still answers after each; what the user wrote meanwhile reaches the server once. The
// server's loopback port takes the same bounds from a process that never signed in, and closes a
// stream that does not sign in within a short time.

#include "chat_fixture.h"
#include "settle.h"

#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/xmpp_host.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QtTest>

using Fixture::Alice;
using Fixture::ChatFixture;
using Zelcor::Controllers::XmppChat;
using Zelcor::Models::ChatModel;
using Zelcor::Sessions::SubSession;

namespace {
const int Timeout = 10000;
// Well below the half minute the keep-alive pings take to find a stream that went silent.
const int PromptMs = 5000;
const QByteArray StreamHeader = QByteArrayLiteral("<?xml version='1.0'?><stream:stream to='velmora.test' "
                                                  "xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/"
                                                  "streams' version='1.0'>");

QByteArray deep(int depth)
{
    return "<message from='mallory@velmora.test/x' type='chat'>" + QByteArray("<a>").repeated(depth);
}

QByteArray wide(int attributes)
{
    QByteArray stanza = "<presence from='mallory@velmora.test/x'";
    for (int i = 0; i < attributes; ++i)
        stanza += " a" + QByteArray::number(i) + "='v'";
    return stanza + "/>";
}

QByteArray huge(int bytes)
{
    return "<message from='mallory@velmora.test/x' type='chat'><body>" + QByteArray(bytes, 'x') + "</body></message>";
}
} // namespace

class TestChatHostileStanzas : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ChatFixture> m_Chat;

    Zelcor::Sessions::XmppSession* xmpp() const { return m_Chat->session()->getXmppSession(); }
    Zelcor::Simulation::XmppHost* host() const { return Zelcor::Simulation::XmppHost::of(m_Chat->server()); }
    ChatModel* messagesOfAlice() const
    {
        XmppChat* chat = m_Chat->chats()->getChat(Alice);
        return chat ? chat->getChatModel() : nullptr;
    }
    // Alice's message reaches the client (again until one arrives: the server may route to the
    // closed stream until it has seen its end).
    bool aliceIsShown(const QString& text)
    {
        const int before = messagesOfAlice() ? messagesOfAlice()->rowCount() : 0;
        for (int attempt = 0; attempt < 10; ++attempt) {
            m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), text);
            if (QTest::qWaitFor(
                    [this, before] { return messagesOfAlice() && messagesOfAlice()->rowCount() > before; }, 2000))
                return true;
        }
        return false;
    }
    QStringList sentTexts() const
    {
        QStringList texts;
        for (const QVariantMap& sent : m_Chat->recorded(QStringLiteral("message sent")))
            texts << sent.value(QStringLiteral("text")).toString();
        return texts;
    }
    // A raw stream from a local process that never signs in; what the server wrote before it
    // closed, or empty when it stays open for `waitMs`.
    QByteArray strangerStream(const QByteArray& bytes, int waitMs)
    {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, host()->port());
        if (!socket.waitForConnected(Timeout))
            return "<not connected>";
        socket.write(StreamHeader);
        QByteArray answer;
        // Written in pieces, as a process would: the server reads as it goes, and its answer is
        // read at once (a server that closes on unread bytes resets the connection).
        for (int at = 0; at < bytes.size() && socket.state() == QAbstractSocket::ConnectedState; at += 16 * 1024) {
            socket.write(bytes.mid(at, 16 * 1024));
            socket.waitForBytesWritten(100);
            QCoreApplication::processEvents();
            if (socket.waitForReadyRead(20) || socket.bytesAvailable() > 0)
                answer += socket.readAll();
            if (answer.contains("</stream:error>"))
                break;
        }
        const bool closed = QTest::qWaitFor(
            [&socket, &answer] {
                if (socket.isOpen())
                    answer += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            waitMs);
        if (socket.isOpen())
            answer += socket.readAll();
        return closed ? answer : QByteArray();
    }

private slots:
    void init()
    {
        m_Chat.reset(new ChatFixture);
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    void theClientClosesAtOnceAndStillAnswers_data()
    {
        QTest::addColumn<QByteArray>("stanza");
        QTest::newRow("10,000 nested elements") << deep(10000);
        QTest::newRow("100,000 attributes") << wide(100000);
        QTest::newRow("an 8 MB body") << huge(8 * 1024 * 1024);
        QTest::newRow("an unreadable fragment") << QByteArray("<message from='mallory@velmora.test/x'><body>x</bdy>");
    }
    void theClientClosesAtOnceAndStillAnswers()
    {
        QFETCH(QByteArray, stanza);
        QList<int> states;
        QObject::connect(xmpp(), &SubSession::stateChanged, this,
            [&states](const SubSession*, SubSession::State state) { states.append(int(state)); });
        QElapsedTimer elapsed;
        elapsed.start();
        host()->writeToClientStreams(stanza);
        QTRY_VERIFY_WITH_TIMEOUT(states.contains(SubSession::Reconnecting), PromptMs);
        QVERIFY2(elapsed.elapsed() < PromptMs, qPrintable(QString::number(elapsed.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Connected, Timeout);
        QVERIFY(aliceIsShown(QStringLiteral("still there")));
        XmppChat* chat = m_Chat->chats()->getCreateChat(Alice);
        QVERIFY(chat->sendMessage(QStringLiteral("answer")));
        QTRY_COMPARE_WITH_TIMEOUT(sentTexts(), QStringList { QStringLiteral("answer") }, Timeout);
    }

    // Written before the fragment is read, while the stream comes back and after it: each
    // message reaches the server once, in order, and the chat shows each once.
    void messagesWrittenMeanwhileGoOnceAfterTheReconnection()
    {
        XmppChat* chat = m_Chat->chats()->getCreateChat(Alice);
        host()->writeToClientStreams("<message><body>x</message>");
        QVERIFY(chat->sendMessage(QStringLiteral("one")));
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Reconnecting, PromptMs);
        QVERIFY(chat->sendMessage(QStringLiteral("two")));
        QVERIFY(chat->sendMessage(QStringLiteral("three")));
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Connected, Timeout);
        QVERIFY(chat->sendMessage(QStringLiteral("four")));
        const QStringList all { "one", "two", "three", "four" };
        QTRY_COMPARE_WITH_TIMEOUT(sentTexts(), all, Timeout);
        QVERIFY(TestSupport::settle());
        QCOMPARE(sentTexts(), all);
        QStringList shown;
        for (int row = 0; row < chat->getChatModel()->rowCount(); ++row)
            shown << chat->getChatModel()->index(row).data(ChatModel::TextRole).toString();
        QCOMPARE(shown, all);
    }

    // Signed out while the stream comes back: the waiting message is reported as not sent.
    void aWaitingMessageIsReportedWhenChatIsSignedOut()
    {
        XmppChat* chat = m_Chat->chats()->getCreateChat(Alice);
        QSignalSpy failed(chat, &XmppChat::messageSendingFailed);
        host()->writeToClientStreams("<message><body>x</message>");
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Reconnecting, PromptMs);
        QVERIFY(chat->sendMessage(QStringLiteral("late")));
        xmpp()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, Timeout);
        QVERIFY(TestSupport::settle());
        QVERIFY(sentTexts().isEmpty());
    }

    void theServerBoundsStreamsBeforeSignIn_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("condition");
        QTest::newRow("30,000 nested elements") << QByteArray("<a>").repeated(30000) << QByteArray("policy-violation");
        QTest::newRow("100,000 attributes") << wide(100000) << QByteArray("policy-violation");
        QTest::newRow("a 2 MB stanza") << huge(2 * 1024 * 1024) << QByteArray("policy-violation");
        QTest::newRow("an unreadable fragment") << QByteArray("<iq><query></iq>") << QByteArray("not-well-formed");
    }
    void theServerBoundsStreamsBeforeSignIn()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, condition);
        const QByteArray answer = strangerStream(bytes, PromptMs);
        QVERIFY2(
            answer.contains("<" + condition + " xmlns='urn:ietf:params:xml:ns:xmpp-streams'/>"), answer.right(300));
        // The signed-in client is untouched.
        QCOMPARE(xmpp()->getState(), SubSession::Connected);
        QVERIFY(aliceIsShown(QStringLiteral("fine")));
    }

    void aStreamThatDoesNotSignInIsClosed()
    {
        QElapsedTimer elapsed;
        elapsed.start();
        const QByteArray answer = strangerStream(QByteArray(), 20000);
        QVERIFY2(answer.contains("<connection-timeout xmlns='urn:ietf:params:xml:ns:xmpp-streams'/>"), answer);
        QVERIFY(elapsed.elapsed() >= 9000);
        QCOMPARE(xmpp()->getState(), SubSession::Connected);
    }

    // The user's own stanza is bounded by the server too: a message too long for it is refused
    // here, and the stream stays.
    void aMessageTooLongForTheServerIsNotSent()
    {
        XmppChat* chat = m_Chat->chats()->getCreateChat(Alice);
        QSignalSpy failed(chat, &XmppChat::messageSendingFailed);
        QVERIFY(!chat->sendMessage(QString(300 * 1024, QLatin1Char('x'))));
        QCOMPARE(failed.count(), 1);
        QVERIFY(chat->sendMessage(QStringLiteral("short")));
        QTRY_COMPARE_WITH_TIMEOUT(sentTexts(), QStringList { QStringLiteral("short") }, Timeout);
        QCOMPARE(xmpp()->getState(), SubSession::Connected);
    }
};

QTEST_MAIN(TestChatHostileStanzas)
#include "tst_chat_hostile_stanzas.moc"
