// One-to-one chat over a real XMPP connection on loopback: sign-in with the session's secret,
// messages and file offers from the simulated world into the chat and transfer models, what the
// user sends reaching the server, typing, and what is refused.

#include "chat_fixture.h"
#include "settle.h"
#include "stderr_capture.h"

#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/ft_adapter.h"
#include "zelcor/databases/comms.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/xmpp_host.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmppClient.h>
#include <QXmppMessage.h>
#include <QtTest>

using Fixture::Alice;
using Fixture::ChatFixture;
using Fixture::Echo;
using TestSupport::StderrCapture;
using Zelcor::Controllers::XmppChat;
using Zelcor::Models::ChatModel;
using Zelcor::Models::FTModel;
using Zelcor::Simulation::XmppHost;

namespace {
// Upper limit in milliseconds for each wait in this file. A wait ends as soon as its condition
// holds, so a higher value slows only the runs that fail.
const int Timeout = 5000;
} // namespace

// Qt Test runs each private slot without arguments as a test, apart from initTestCase, init and
// cleanup. A helper of that shape therefore belongs in the section above, or it would be run as a
// test too.
class TestChatMessages : public QObject
{
    Q_OBJECT
private:
    // Rebuilt for each test. The tests compare exact totals, such as one "message sent" record,
    // which hold only when nothing recorded by an earlier test is counted.
    QScopedPointer<ChatFixture> m_Chat;

    // Looks a chat up without creating it, so the result is null until a message or
    // getCreateChat() has made one. Tests that expect a chat from the peer wait first and take the
    // pointer afterwards.
    XmppChat* chatWith(const QString& jid) { return m_Chat->chats()->getChat(jid); }

private slots:
    // Has to run before any test that builds a StderrCapture, since those read the log from what
    // reaches stderr.
    void initTestCase() { StderrCapture::mirrorLogToStderr(); }
    void init()
    {
        m_Chat.reset(new ChatFixture);
        // A failure here keeps the test function from running, so the tests can take a signed-in
        // session for granted.
        QVERIFY(m_Chat->connect());
    }
    // By now the test function has returned and its spies, model testers and local models are
    // gone, so none of them outlives the session or store it points to.
    void cleanup() { m_Chat.reset(); }

    void signsInWithTheSessionSecret()
    {
        Zelcor::Sessions::XmppSession* xmpp = m_Chat->session()->getXmppSession();
        QCOMPARE(xmpp->getOwnJid(), QStringLiteral("demo.user@velmora.test"));
        QVERIFY(xmpp->getXmppClient()->isConnected());
        QVERIFY(m_Chat->session()->xmppChatController());
        QVERIFY(m_Chat->session()->ftController());
        QVERIFY(m_Chat->session()->commsDatabase());

        // Another client with a password that is neither the secret nor the account's is turned away.
        XmppHost* host = XmppHost::of(m_Chat->server());
        QXmppClient intruder;
        // Attached before connectToServer(), so an error raised early in the attempt is counted as
        // well.
        QSignalSpy failed(&intruder, &QXmppClient::error);
        QXmppConfiguration configuration;
        // With host and port given, the client goes straight to loopback and does not look the
        // domain up in DNS.
        configuration.setHost(QStringLiteral("127.0.0.1"));
        configuration.setPort(host->port());
        configuration.setDomain(host->domain());
        configuration.setUser(QStringLiteral("demo.user"));
        configuration.setPassword(QStringLiteral("not-the-password"));
        configuration.setResource(QStringLiteral("other"));
        // Without TLS, the error awaited below cannot come from a failed TLS negotiation.
        configuration.setStreamSecurityMode(QXmppConfiguration::TLSDisabled);
        // Otherwise the client would keep trying again after the refusal, while the checks below
        // expect it to stay disconnected.
        configuration.setAutoReconnectionEnabled(false);
        intruder.connectToServer(configuration);
        QTRY_VERIFY_WITH_TIMEOUT(!failed.isEmpty(), Timeout);
        QVERIFY(!intruder.isConnected());

        // Signing out ends the chat sub-session, and the secret of that session is spent.
        m_Chat->session()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(xmpp->getState(), Zelcor::Sessions::SubSession::None, Timeout);
        // The server learns of the end in its own time, so its list is awaited separately from the
        // client's state. Zero also means that the refused client left no entry behind.
        QTRY_COMPARE_WITH_TIMEOUT(host->connectedClients().size(), 0, Timeout);
    }

    void messagesAndFileOffersFromThePeerFillTheModels()
    {
        // Must exist before the first message goes out, because that message is what creates the
        // chat.
        QSignalSpy created(m_Chat->chats(), &Zelcor::Controllers::XmppChatController::chatCreated);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hello")));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, Timeout);
        XmppChat* chat = chatWith(Alice);
        QVERIFY(chat);
        QCOMPARE(created.at(0).at(0).value<XmppChat*>(), chat);
        ChatModel* messages = chat->getChatModel();
        QAbstractItemModelTester messageTester(messages, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Attached after "Hello" is already in the model, so it sees only the second message: two
        // rows below, but one signal.
        QSignalSpy added(messages, &ChatModel::messageAdded);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Are you there?")));
        QTRY_COMPARE_WITH_TIMEOUT(messages->rowCount(), 2, Timeout);
        // The second message went into the existing chat, so no further chat was announced.
        QCOMPARE(created.count(), 1);
        QCOMPARE(added.count(), 1);

        const QModelIndex last = messages->index(1);
        QCOMPARE(last.data(ChatModel::SenderRole).toString(), Alice);
        QCOMPARE(last.data(ChatModel::TextRole).toString(), QStringLiteral("Are you there?"));
        // In this model 1 is a received message and 0 a sent one. The transfer model below reports
        // 0 for a received offer, so direction values cannot be compared between the two.
        QCOMPARE(last.data(ChatModel::DirectionRole).toInt(), 1);
        QCOMPARE(last.data(ChatModel::UtcTimeRole).toDateTime().timeSpec(), Qt::UTC);
        // QDateTime compares moments rather than clock readings, so this holds in any time zone as
        // long as both roles stand for the same instant.
        QCOMPARE(last.data(ChatModel::LocalTimeRole).toDateTime(), last.data(ChatModel::UtcTimeRole).toDateTime());
        QCOMPARE(added.at(0).at(0).value<Zelcor::Data::Message::Data>().getText(), QStringLiteral("Are you there?"));
        // Both "Hello" and the second message count as unread; the null argument below clears them
        // together, from 2 to 0.
        QCOMPARE(messages->getUnreadMessageCount(), 2);
        QCOMPARE(chat->getLatestMessageText(), QStringLiteral("Are you there?"));
        messages->setMessagesRead(nullptr);
        QCOMPARE(messages->getUnreadMessageCount(), 0);

        // The model is created before the offer is made, so that the tester and the spy watch the
        // row being added.
        FTModel* transfers = m_Chat->session()->ftController()->getCreateFTModel(Alice);
        QAbstractItemModelTester transferTester(transfers, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy offered(transfers, &FTModel::newFTAdded);
        QVERIFY(m_Chat->driver()->offerFile(QStringLiteral("alice.martin"), QStringLiteral("plan.pdf"), 2048));
        QTRY_COMPARE_WITH_TIMEOUT(transfers->rowCount(), 1, Timeout);
        QCOMPARE(offered.count(), 1);
        const QModelIndex offer = transfers->index(0);
        QCOMPARE(offer.data(FTModel::TextRole).toString(), QStringLiteral("plan.pdf"));
        QCOMPARE(offer.data(FTModel::SenderRole).toString(), Alice);
        QCOMPARE(offer.data(FTModel::DirectionRole).toInt(), 0);
        QCOMPARE(offer.data(FTModel::AttachmentRole).toBool(), false);
        Zelcor::Data::FTAdapter* transfer = transfers->getLastFt();
        QCOMPARE(transfers->getFt(transfer->getId()), transfer);
        QVERIFY(!transfers->getFt(QStringLiteral("no-such-transfer")));
        QCOMPARE(transfer->getState(), Zelcor::Data::FTAdapter::Pending);
        QCOMPARE(transfer->getSize(), 2048);
        QCOMPARE(transfers->getUnreadFTCount(), 1);
        // Everything read through `transfer` comes before this call, so the test does not depend
        // on the object surviving the removal.
        transfers->removeAllTransfers();
        QCOMPARE(transfers->rowCount(), 0);
        QCOMPARE(transfers->getUnreadFTCount(), 0);
    }

    // Both ways, a message is logged as sent or received, never with what it says.
    void messageTextsStayOutOfTheLog()
    {
        // The random number makes the text unique to this run, so finding it in the log can only
        // mean that a message was written out.
        const QString secret = QStringLiteral("only-between-us-%1").arg(QRandomGenerator::global()->generate());
        StderrCapture log;
        XmppChat* chat = m_Chat->chats()->getCreateChat(Echo);
        QVERIFY(chat->sendMessage(secret));
        // Two rows are the user's message and the echo. The echo repeats the secret, so the
        // receiving side is already exercised here, before Alice sends it as well.
        QTRY_COMPARE_WITH_TIMEOUT(chat->getChatModel()->rowCount(), 2, Timeout);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), secret));
        QTRY_VERIFY_WITH_TIMEOUT(chatWith(Alice) && chatWith(Alice)->getChatModel()->rowCount() == 1, Timeout);
        const QByteArray written = log.text();
        // Shows that the capture really holds the log; with an empty capture the next check would
        // pass without proving anything.
        QVERIFY(written.contains("message sent"));
        QVERIFY2(!written.contains(secret.toUtf8()), written.constData());
    }

    void whatTheUserSendsReachesTheServer()
    {
        XmppChat* chat = m_Chat->chats()->getCreateChat(Echo);
        QVERIFY(chat);
        ChatModel* messages = chat->getChatModel();
        QAbstractItemModelTester tester(messages, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(chat->sendMessage(QStringLiteral("ping")));
        // Read without waiting: the user's own message must be in the model by the time
        // sendMessage() returns. The server's record comes over the connection and is awaited.
        QCOMPARE(messages->index(0).data(ChatModel::DirectionRole).toInt(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_Chat->recorded(QStringLiteral("message sent")).size(), 1, Timeout);
        QCOMPARE(m_Chat->recorded(QStringLiteral("message sent")).first(),
            (QVariantMap { { "to", Echo }, { "text", QStringLiteral("ping") } }));
        // The echo contact answers through the server.
        QTRY_COMPARE_WITH_TIMEOUT(messages->rowCount(), 2, Timeout);
        QCOMPARE(messages->index(1).data(ChatModel::TextRole).toString(), QStringLiteral("Echo: ping"));
        QCOMPARE(messages->index(1).data(ChatModel::DirectionRole).toInt(), 1);

        // The history goes from the model and the store, and the server is told.
        Zelcor::Databases::Comms* store = m_Chat->session()->commsDatabase();
        QCOMPARE(store->messages(chat->getContextId()).size(), 2);
        // The checks that follow do not wait, so the model, the store and the server's record must
        // all be up to date when this call returns.
        messages->deleteHistory();
        QCOMPARE(messages->rowCount(), 0);
        QVERIFY(store->messages(chat->getContextId()).isEmpty());
        QCOMPARE(m_Chat->recorded(QStringLiteral("chat history deleted")).size(), 1);
    }

    void historyComesBackForANewModelOfTheConversation()
    {
        XmppChat* chat = m_Chat->chats()->getCreateChat(Echo);
        QVERIFY(chat->sendMessage(QStringLiteral("one")));
        QTRY_COMPARE_WITH_TIMEOUT(chat->getChatModel()->rowCount(), 2, Timeout);
        Zelcor::Databases::Comms* store = m_Chat->session()->commsDatabase();
        // The capitals in the address must not matter: the lookup has to give the context the open
        // chat already uses, or the history would be split in two.
        const qint64 context = store->getContextId(QStringLiteral("ECHO.service@velmora.test"), 0, false);
        QCOMPARE(context, chat->getContextId());
        // A second model on the same store and context, independent of the chat's own. Its rows
        // come from the load below, oldest first: "one", then the echo.
        ChatModel reopened(store, nullptr, context, true);
        QAbstractItemModelTester tester(&reopened, QAbstractItemModelTester::FailureReportingMode::QtTest);
        reopened.appendMessagesByAge(0);
        QCOMPARE(reopened.rowCount(), 2);
        QCOMPARE(reopened.index(0).data(ChatModel::TextRole).toString(), QStringLiteral("one"));
        // A preview keeps nothing and loads nothing.
        ChatModel preview(store, nullptr, context, false);
        preview.appendMessagesByAge(-1);
        QCOMPARE(preview.rowCount(), 0);
    }

    void typingGoesBothWays()
    {
        // Creates the chat, since the typing spy needs an existing object to attach to.
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hi")));
        QTRY_VERIFY_WITH_TIMEOUT(chatWith(Alice), Timeout);
        XmppChat* chat = chatWith(Alice);
        QSignalSpy typers(chat, &XmppChat::typersChanged);
        // State 4 puts Alice in the list of typers and state 5 takes her out. Neither adds a row,
        // so the model still holds only "Hi" afterwards.
        QVERIFY(m_Chat->driver()->sendTyping(QStringLiteral("alice.martin"), 4));
        QTRY_COMPARE_WITH_TIMEOUT(typers.count(), 1, Timeout);
        QCOMPARE(typers.at(0).at(0).toStringList(), QStringList { Alice });
        QVERIFY(m_Chat->driver()->sendTyping(QStringLiteral("alice.martin"), 5));
        QTRY_COMPARE_WITH_TIMEOUT(typers.count(), 2, Timeout);
        QVERIFY(typers.at(1).at(0).toStringList().isEmpty());
        QCOMPARE(chat->getChatModel()->rowCount(), 1);

        chat->setTyping(true);
        QTRY_COMPARE_WITH_TIMEOUT(m_Chat->recorded(QStringLiteral("typing sent")).size(), 1, Timeout);
        QCOMPARE(m_Chat->recorded(QStringLiteral("typing sent")).first().value("to").toString(), Alice);
    }

    void fileTheServerRulesRefuseIsNotOffered()
    {
        QTemporaryDir folder;
        const QString allowed = folder.filePath(QStringLiteral("notes.txt"));
        QFile file(allowed);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes");
        // Closing flushes the five bytes of "notes" to disk; the offer recorded by the server must
        // carry that size.
        file.close();
        XmppChat* chat = m_Chat->chats()->getCreateChat(Alice);
        QSignalSpy refused(chat, &XmppChat::ftRejectedByExtension);
        // A file that does not exist is refused through the same signal, at once and with a null
        // result, although its extension is not the reason.
        QVERIFY(!chat->transferFile(folder.filePath(QStringLiteral("missing.txt"))));
        QCOMPARE(refused.count(), 1);
        Zelcor::Data::FTAdapter* sent = chat->transferFile(allowed);
        QVERIFY(sent);
        QCOMPARE(sent->getDirection(), int(Zelcor::Data::FTAdapter::Outgoing));
        QTRY_COMPARE_WITH_TIMEOUT(m_Chat->recorded(QStringLiteral("file offered")).size(), 1, Timeout);
        QCOMPARE(m_Chat->recorded(QStringLiteral("file offered")).first(),
            (QVariantMap { { "to", Alice }, { "name", QStringLiteral("notes.txt") }, { "size", qint64(5) } }));
        // The limit is inclusive: MaxFileSize itself passes and one byte more is too large. Both
        // calls pass null as the first argument, so the check has to work without that object.
        QVERIFY(Zelcor::Data::FTAdapter::isFileSizeTooLarge(nullptr, Zelcor::Data::FTAdapter::MaxFileSize + 1, true));
        QVERIFY(!Zelcor::Data::FTAdapter::isFileSizeTooLarge(nullptr, Zelcor::Data::FTAdapter::MaxFileSize, false));
    }

    void strangersAndUnknownNamesAreLoggedAndIgnored()
    {
        StderrCapture log;
        QSignalSpy created(m_Chat->chats(), &Zelcor::Controllers::XmppChatController::chatCreated);
        // A message from an address the roster does not hold, delivered by the server.
        QXmppMessage stranger(QStringLiteral("stranger@velmora.test/x"),
            m_Chat->session()->getXmppSession()->getOwnJid(), QStringLiteral("buy now"));
        stranger.setType(QXmppMessage::Chat);
        // Handed to the host directly, because the driver refuses names it does not know, as the
        // calls further down show.
        QVERIFY(XmppHost::of(m_Chat->server())->send(stranger));
        // The log record is the sign that the client has handled the message. Without this wait,
        // the zero count below could merely mean that it had not arrived yet.
        QTRY_VERIFY_WITH_TIMEOUT(
            log.records(QStringLiteral("ZelcorLogger")).join('\n').contains(QLatin1String("stranger@velmora.test")),
            Timeout);
        QCOMPARE(created.count(), 0);
        QVERIFY(!m_Chat->chats()->getChat(QStringLiteral("stranger@velmora.test")));
        // Even the creating lookup returns null for an address outside the roster, so a chat with
        // a stranger cannot be opened from this side either.
        QVERIFY(!m_Chat->chats()->getCreateChat(QStringLiteral("stranger@velmora.test")));

        // Driver events naming nobody, or a room the account does not have, are not sent.
        QVERIFY(!m_Chat->driver()->sendTyping(QStringLiteral("nobody"), 4));
        QVERIFY(!m_Chat->driver()->offerFile(QStringLiteral("nobody"), QStringLiteral("a.txt"), 1));
        // Alice is known, so here it is the state value 9 that gets refused.
        QVERIFY(!m_Chat->driver()->sendTyping(QStringLiteral("alice.martin"), 9));
        QVERIFY(!m_Chat->driver()->sendRoomMessage(QStringLiteral("demo"),
            QStringLiteral("nowhere@conference.velmora.test"), QStringLiteral("alice.martin"), QStringLiteral("hi")));
        QVERIFY(!m_Chat->driver()->inviteToRoom(
            QStringLiteral("demo"), QStringLiteral("nowhere@conference.velmora.test"), QStringLiteral("alice.martin")));
        // Taken without a wait, so the driver must have logged each refusal by the time its call
        // returned.
        const QString records = log.records(QStringLiteral("ZelcorLogger")).join('\n');
        QVERIFY(records.contains(QLatin1String("no directory user 'nobody'")));
        QVERIFY(records.contains(QLatin1String("no room 'nowhere@conference.velmora.test'")));
        // The count is taken once more after settling, to catch a chat that a refused event or the
        // stranger's message might create late.
        QVERIFY(TestSupport::settle());
        QCOMPARE(created.count(), 0);
    }
};

// Runs on QCoreApplication, so these tests need no display; the models are checked without any
// view.
QTEST_GUILESS_MAIN(TestChatMessages)
#include "tst_chat_messages.moc"
