// The chat sub-session on an outside XMPP server: prosody from Debian on loopback, started by the
// test with its own certificates and accounts, and python3-slixmpp as a second client there. The
// sign-in takes STARTTLS with the certificate check (a server it cannot trust is refused) and
// SCRAM, the room service is found by discovery, and the program chats one to one both ways and
// in a room it creates.

#include "chat_fixture.h"
#include "cutting_proxy.h"
#include "prosody_server.h"
#include "script_client.h"
#include "stderr_capture.h"

#include "services/xmpp/server_discovery.h"

#include "zelcor/controllers/ft_controller.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/data/ft_adapter.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/models/ft_model.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/data_loader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QXmppClient.h>
#include <QXmppDataForm.h>
#include <QXmppMucManager.h>
#include <QtTest>

using Fixture::ChatFixture;
using TestSupport::ProsodyServer;
using TestSupport::StderrCapture;
using Zelcor::Controllers::XmppChat;
using Zelcor::Controllers::XmppChatController;
using Zelcor::Models::ChatModel;
using Zelcor::Sessions::SubSession;
using Zelcor::Sessions::XmppSession;

namespace {
// Milliseconds. The waits that use it end as soon as their condition holds, so the generous limit
// costs time only when something fails to happen.
const int Timeout = 15000;
// Used both to register the account in startServer and as the password source set in makeSession,
// so the two ends agree by construction. The phone in the carbons test signs in with it too.
const QString DemoPassword = QStringLiteral("demo-chat-secret");
const QString BobPassword = QStringLiteral("bob-chat-secret");

// The outside client at prosody, taking commands.
class OutsideClient : public TestSupport::ScriptClient
{
public:
    OutsideClient()
        : ScriptClient(true)
    { }
    // Hides the base class start and fills in the script's command line from the running server:
    // its port, the address to sign in as and the authority file to trust. The password is handed
    // over separately from the argument list. Callers then wait for the step "signed in" before
    // they give a command.
    void start(const ProsodyServer& prosody, const QString& jid, const QString& password)
    {
        ScriptClient::start(QFINDTESTDATA("outside_client.py"),
            { QStringLiteral("--port"), QString::number(prosody.port()), QStringLiteral("--jid"), jid,
                QStringLiteral("--ca"), prosody.caFile() },
            QStringLiteral("OUTSIDE_CLIENT_PASSWORD"), password);
    }
};

// Reads the message texts from first row to last. Comparing the result with a whole list therefore
// checks the content, the order and the number of messages in one go, so a doubled message fails
// the comparison. An empty model gives an empty list.
QStringList texts(const ChatModel* model)
{
    QStringList found;
    for (int row = 0; row < model->rowCount(); ++row)
        found << model->index(row, 0).data(ChatModel::TextRole).toString();
    return found;
}
} // namespace

class TestChatOutsideServer : public QObject
{
    Q_OBJECT
private:
    // Declared before the chat fixture, so it is destroyed after it: members go in reverse order,
    // and the program's session must not outlive the server it talks to. cleanup() keeps the same
    // order by hand.
    QScopedPointer<ProsodyServer> m_Prosody;
    QScopedPointer<ChatFixture> m_Chat;

    // The addresses are built from the running server's domain, so these helpers may be called
    // only after startServer has filled m_Prosody.
    QString demo() const { return QStringLiteral("demo@") + m_Prosody->domain(); }
    QString bob() const { return QStringLiteral("bob@") + m_Prosody->domain(); }
    // Reaches through m_Chat and so needs makeSession to have run. The pointer belongs to that
    // session: after another makeSession it must be asked for again.
    XmppSession* xmpp() const { return m_Chat->session()->getXmppSession(); }
    XmppChatController* chats() const { return m_Chat->chats(); }

    // The server with the accounts demo and bob, each in the other's roster; false: skip.
    bool startServer(ProsodyServer::Certificate certificate)
    {
        m_Prosody.reset(new ProsodyServer(certificate));
        // The chain stops at the first step that fails, and the server is started last, when
        // accounts and both roster entries are in place. On false the tests skip themselves and
        // print failure() as the reason.
        return m_Prosody->registerAccount(QStringLiteral("demo"), DemoPassword)
            && m_Prosody->registerAccount(QStringLiteral("bob"), BobPassword)
            && m_Prosody->addRosterEntry(QStringLiteral("demo"), bob(), QStringLiteral("Bob"))
            && m_Prosody->addRosterEntry(QStringLiteral("bob"), demo(), QStringLiteral("Demo")) && m_Prosody->start();
    }
    // The built-in data with the server named (reached at `port`, when not its own) and the demo
    // account's address on it.
    void makeSession(bool trustTestAuthority, quint16 port = 0)
    {
        // A local copy of the data, changed below and then given to the fixture. All changes have
        // to be made before the fixture is constructed from it.
        Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::builtIn();
        data.xmppServer.host = m_Prosody->host();
        // Zero stands for the server's own port. Another value, such as the port of the cutting
        // proxy, changes where the program connects while the domain still names the same server.
        data.xmppServer.port = port ? port : m_Prosody->port();
        data.xmppServer.domain = m_Prosody->domain();
        data.xmppServer.loopback = true;
        // Without this the test's authority stays unknown to the program, which is what the second
        // row of certificateCheck relies on to see the server refused.
        if (trustTestAuthority)
            data.xmppServer.caCertificates = m_Prosody->caFile();
        // Iterates by reference, since a change to a copy of the account would be lost. Accounts
        // with another user name keep the address they have.
        for (Zelcor::Simulation::Account& account : data.accounts) {
            if (account.userName == QLatin1String("demo"))
                account.xmppAddress = demo();
        }
        // Creates the session, so xmpp() is usable from here on. The password source is set
        // afterwards because it lives on that session, and before anyone starts it.
        m_Chat.reset(new ChatFixture(data));
        // What the credentials of a sign-in hand over: the password typed.
        xmpp()->setPasswordSource([] { return DemoPassword; });
    }
    // Signed in, with the room service found.
    bool signIn(quint16 port = 0)
    {
        makeSession(true, port);
        // Connecting and finding the room service are two steps: discovery may still be running
        // when the sign-in is through. A failed connect returns false at once without waiting for
        // discovery. Tests that need an address at the room service can rely on it after true.
        return m_Chat->connect() && QTest::qWaitFor([this] { return !xmpp()->getMucServer().isEmpty(); }, Timeout);
    }

private slots:
    void initTestCase()
    {
        StderrCapture::mirrorLogToStderr();
        // The error signal is recorded by QSignalSpy, which keeps arguments as QVariant. The type
        // has to be registered for the value to be read back with value<QXmppClient::Error>().
        qRegisterMetaType<QXmppClient::Error>();
        // A skip here, in initTestCase, skips the whole test class and not just one function.
        if (!TestSupport::ScriptClient::canRun())
            QSKIP("python3-slixmpp cannot be imported (install it from scripts/packages.txt)");
    }
    void cleanup()
    {
        // The session goes first, so that it closes while its server still exists. This also runs
        // after a test that failed or was skipped, which leaves both pointers null for the next
        // one.
        m_Chat.reset();
        m_Prosody.reset();
    }

    void certificateCheck_data()
    {
        QTest::addColumn<bool>("selfSigned");
        QTest::addColumn<bool>("trustTestAuthority");
        QTest::addColumn<bool>("signsIn");
        // Example: selfSigned false picks SignedByTestAuthority, trustTestAuthority true hands its
        // file to the program, and the sign-in is expected to work. The next row differs only in
        // the trust, so the trust alone decides between them.
        QTest::newRow("signed by an authority the data trusts") << false << true << true;
        QTest::newRow("signed by an authority nobody trusts") << false << false << false;
        // The authority is trusted here, yet it did not sign this certificate, so trusting it must
        // not help.
        QTest::newRow("self-signed") << true << true << false;
    }
    void certificateCheck()
    {
        QFETCH(bool, selfSigned);
        QFETCH(bool, trustTestAuthority);
        QFETCH(bool, signsIn);
        if (!startServer(selfSigned ? ProsodyServer::Certificate::SelfSigned
                                    : ProsodyServer::Certificate::SignedByTestAuthority))
            QSKIP(qPrintable(QStringLiteral("prosody cannot start here: ") + m_Prosody->failure()));
        makeSession(trustTestAuthority);
        // Placed between makeSession, which creates the client to listen to, and the start of the
        // session, so that no early error is missed.
        QSignalSpy errors(xmpp()->getXmppClient(), &QXmppClient::error);
        if (!signsIn) {
            // Started directly instead of through the fixture's connect(), because this connection
            // is meant to fail and the error is what the test waits for.
            m_Chat->session()->start();
            QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), Timeout);
            // Time for a sign-in that goes on despite the error to show itself. Without the pause
            // the checks below could pass too early.
            QTest::qWait(500);
            QVERIFY(xmpp()->getState() != SubSession::Connected);
            // A socket error means that the attempt ended at the connection. Refused credentials
            // would be reported as a different kind of error.
            QCOMPARE(errors.first().first().value<QXmppClient::Error>(), QXmppClient::SocketError);
            // The server's own view confirms the refusal: no account got as far as being
            // authenticated. The log is printed if one did.
            QVERIFY2(!m_Prosody->log().contains(QStringLiteral("Authenticated as")), qPrintable(m_Prosody->log()));
            return;
        }
        QVERIFY(m_Chat->connect());
        QCOMPARE(xmpp()->getOwnJid(), demo());
        // The server offers both; the stronger is taken, over TLS.
        QTRY_VERIFY_WITH_TIMEOUT(m_Prosody->log().contains(QStringLiteral("Authenticated as ") + demo()), Timeout);
        // Taken once the authentication line is there. The encryption and the offer of mechanisms
        // come earlier in the same sign-in, so they are already in this text.
        const QString log = m_Prosody->log();
        QVERIFY(log.contains(QStringLiteral("Stream encrypted")));
        // (in the server's own order, which varies)
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("Offering usable mechanisms: [^\\n]*SCRAM-SHA-1"))));
        // The part [^\n]* keeps the match within one log line, so a mechanism named further down
        // cannot satisfy it. PLAIN has to be on offer here, or its absence from the line of the
        // chosen mechanism would prove nothing.
        QVERIFY(log.contains(QRegularExpression(QStringLiteral("Offering usable mechanisms: [^\\n]*PLAIN"))));
        QVERIFY(log.contains(QStringLiteral("mechanism='SCRAM-SHA-1'")));
        QVERIFY(!log.contains(QStringLiteral("mechanism='PLAIN'")));
        // Found by discovery: the test's server has it under a name nobody would guess.
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getMucServer(), m_Prosody->roomService(), Timeout);
    }

    void wrongPasswordIsRefused()
    {
        if (!startServer(ProsodyServer::Certificate::SignedByTestAuthority))
            QSKIP(qPrintable(QStringLiteral("prosody cannot start here: ") + m_Prosody->failure()));
        makeSession(true);
        // Replaces the source that makeSession installed. It has to happen before start(), or the
        // session could sign in with the right password.
        xmpp()->setPasswordSource([] { return QStringLiteral("not the password"); });
        QSignalSpy errors(xmpp()->getXmppClient(), &QXmppClient::error);
        m_Chat->session()->start();
        QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), Timeout);
        QVERIFY(xmpp()->getState() != SubSession::Connected);
        // The account exists and the certificate is trusted, so the password is the one thing that
        // can keep this line out of the log.
        QVERIFY(!m_Prosody->log().contains(QStringLiteral("Authenticated as")));
    }

    void chatsOneToOneBothWays()
    {
        if (!startServer(ProsodyServer::Certificate::SignedByTestAuthority))
            QSKIP(qPrintable(QStringLiteral("prosody cannot start here: ") + m_Prosody->failure()));
        QVERIFY(signIn());
        OutsideClient peer;
        peer.start(*m_Prosody, bob(), BobPassword);
        // waitFor gives an empty object when the step does not come. The steps seen so far are
        // then printed, which shows how far the script got.
        QVERIFY2(!peer.waitFor(QStringLiteral("signed in")).isEmpty(), qPrintable(peer.steps()));

        // The chat is opened before anything is written. The peer's answer has to land in this
        // same object, which the comparison of its model below confirms.
        XmppChat* chat = chats()->getCreateChat(bob());
        QVERIFY(chat);
        QVERIFY(chat->sendMessage(QStringLiteral("Hello Bob")));
        const QJsonObject received = peer.waitFor(QStringLiteral("received"));
        QCOMPARE(received.value(QStringLiteral("text")).toString(), QStringLiteral("Hello Bob"));
        // The sender is compared with the plain address, without a resource after a slash.
        QCOMPARE(received.value(QStringLiteral("sender")).toString(), demo());

        // A command is a set of names and values: "do" picks the action and the others are its
        // parameters.
        peer.command({ { QStringLiteral("do"), QStringLiteral("message") }, { QStringLiteral("to"), demo() },
            { QStringLiteral("text"), QStringLiteral("Hello from outside") } });
        // Waits for the exact list, so the program's own message has to be there once and ahead of
        // the answer.
        QTRY_COMPARE_WITH_TIMEOUT(texts(chat->getChatModel()),
            QStringList({ QStringLiteral("Hello Bob"), QStringLiteral("Hello from outside") }), Timeout);
        const QModelIndex last = chat->getChatModel()->index(1, 0);
        QCOMPARE(last.data(ChatModel::SenderRole).toString(), bob());
        // Direction 1 marks a message from somebody else, 0 one of the user's own.
        QCOMPARE(last.data(ChatModel::DirectionRole).toInt(), 1);
    }

    void createsARoomBothSeeWithItsSubject()
    {
        if (!startServer(ProsodyServer::Certificate::SignedByTestAuthority))
            QSKIP(qPrintable(QStringLiteral("prosody cannot start here: ") + m_Prosody->failure()));
        QVERIFY(signIn());
        // The room does not exist on the freshly set up server, so joining it creates it and makes
        // the program's user its owner.
        const QString roomJid = QStringLiteral("planning@") + m_Prosody->roomService();
        QSignalSpy form(chats(), &XmppChatController::xmppRoomConfigReceived);
        XmppChat* room = chats()->joinRoom(roomJid);
        QVERIFY(room);
        // A new room waits for its owner's configuration; the defaults are taken as they come.
        QTRY_COMPARE_WITH_TIMEOUT(form.count(), 1, Timeout);
        // Argument 0 of the signal is the room and argument 1 the form. This is a copy, so it can
        // be turned into the answer while the recorded form stays as it was.
        QXmppDataForm answer = form.first().at(1).value<QXmppDataForm>();
        answer.setType(QXmppDataForm::Submit);
        chats()->roomConfigured(roomJid, answer);
        QTRY_COMPARE_WITH_TIMEOUT(room->getState(), XmppChat::Joined, Timeout);
        // Set before the peer joins, because the peer is expected to learn the subject on
        // entering.
        room->getRoom()->setSubject(QStringLiteral("Quarter planning"));

        OutsideClient peer;
        peer.start(*m_Prosody, bob(), BobPassword);
        QVERIFY2(!peer.waitFor(QStringLiteral("signed in")).isEmpty(), qPrintable(peer.steps()));
        peer.command({ { QStringLiteral("do"), QStringLiteral("join") }, { QStringLiteral("room"), roomJid },
            { QStringLiteral("nick"), QStringLiteral("bob") } });
        const QJsonObject joined = peer.waitFor(QStringLiteral("joined"));
        QVERIFY2(!joined.isEmpty(), qPrintable(peer.steps()));
        QCOMPARE(joined.value(QStringLiteral("subject")).toString(), QStringLiteral("Quarter planning"));
        // The two occupants are the program's user and the peer. The same number is then checked
        // from the program's side, where the peer's arrival may show a little later.
        QVERIFY2(
            joined.value(QStringLiteral("occupants")).toVariant().toStringList().size() == 2, qPrintable(peer.steps()));
        QTRY_COMPARE_WITH_TIMEOUT(room->getRoom()->participants().size(), 2, Timeout);
        // People in a room are addressed by the room and their nick, here planning@ the room
        // service with /bob after it, not by their account.
        QVERIFY(room->getRoom()->participants().contains(roomJid + QStringLiteral("/bob")));

        peer.command({ { QStringLiteral("do"), QStringLiteral("room message") }, { QStringLiteral("room"), roomJid },
            { QStringLiteral("text"), QStringLiteral("Agenda first") } });
        // Looks for the one text instead of comparing the whole list, so other rows in the room's
        // conversation do not matter.
        QTRY_VERIFY_WITH_TIMEOUT(texts(room->getChatModel()).contains(QStringLiteral("Agenda first")), Timeout);
        QVERIFY(room->sendMessage(QStringLiteral("Agreed")));
        // A room hands a message to its writer too, so the peer may also report its own "Agenda
        // first" as a room message. The condition picks out the one the program wrote.
        QVERIFY(!peer.waitFor(QStringLiteral("room message"),
                         [](const QJsonObject& step) {
                             return step.value(QStringLiteral("text")).toString() == QLatin1String("Agreed");
                         })
                     .isEmpty());
    }
    void conversationGoesOnAfterTheServerRestarts()
    {
        if (!startServer(ProsodyServer::Certificate::SignedByTestAuthority))
            QSKIP(qPrintable(QStringLiteral("prosody cannot start here: ") + m_Prosody->failure()));
        QVERIFY(signIn());
        const QString before = QStringLiteral("Before the restart");
        const QString away = QStringLiteral("Written while you were away");
        const QString after = QStringLiteral("After the restart");
        XmppChat* chat = chats()->getCreateChat(bob());
        QVERIFY(chat);
        {
            // This first peer lives until the end of the block. A new one takes over after the
            // restart, so its counts start from nothing.
            OutsideClient peer;
            peer.start(*m_Prosody, bob(), BobPassword);
            QVERIFY2(!peer.waitFor(QStringLiteral("signed in")).isEmpty(), qPrintable(peer.steps()));
            QVERIFY(chat->sendMessage(before));
            // Makes sure the first message was delivered before the server goes down. It is then
            // no longer pending, and must not turn up at the second peer.
            QVERIFY(!peer.waitFor(QStringLiteral("received")).isEmpty());
            QVERIFY(m_Prosody->restart());
        }
        // The peer is back first and writes before the program's stream is.
        OutsideClient peer;
        peer.start(*m_Prosody, bob(), BobPassword);
        QVERIFY2(!peer.waitFor(QStringLiteral("signed in")).isEmpty(), qPrintable(peer.steps()));
        peer.command({ { QStringLiteral("do"), QStringLiteral("message") }, { QStringLiteral("to"), demo() },
            { QStringLiteral("text"), away } });
        // The message has left the peer before the test goes on to wait for the program, which
        // gets no new start from the test and has to reconnect by itself.
        QVERIFY(!peer.waitFor(QStringLiteral("sent")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Connected, Timeout);
        // The restarted server has no stream to resume: a new one, and the archive brings the rest.
        QCOMPARE(xmpp()->getXmppClient()->streamManagementState(), QXmppClient::NewStream);
        // Waits for the missed text alone. The exact list is compared further down, when late
        // duplicates have had time to come in.
        QTRY_VERIFY_WITH_TIMEOUT(texts(chat->getChatModel()).contains(away), Timeout);
        QVERIFY(chat->sendMessage(after));
        QVERIFY(!peer.waitFor(QStringLiteral("received"),
                         [&after](const QJsonObject& step) {
                             return step.value(QStringLiteral("text")).toString() == after;
                         })
                     .isEmpty());
        // Nothing came twice on either side, whatever the server handed over again.
        QTest::qWait(1000);
        // Three texts, in the order they were written: the one from before the restart is kept,
        // the missed one is filled in behind it, and the new one comes last.
        QCOMPARE(texts(chat->getChatModel()), QStringList({ before, away, after }));
        QCOMPARE(peer.count(QStringLiteral("received"), after), 1);
        // That message went to the first peer. A second delivery to this account would make the
        // count 1.
        QCOMPARE(peer.count(QStringLiteral("received"), before), 0);
    }
    void receivesAFileSharedByUpload()
    {
        if (!startServer(ProsodyServer::Certificate::SignedByTestAuthority))
            QSKIP(qPrintable(QStringLiteral("prosody cannot start here: ") + m_Prosody->failure()));
        QVERIFY(signIn());
        // The upload service is known by the time signIn returns, and the peer is told to use this
        // same address below.
        QCOMPARE(xmpp()->serverOffer().uploadService, QStringLiteral("upload.") + m_Prosody->domain());
        QTemporaryDir folder;
        // The values i * 7 % 251 run from 0 to 250 and repeat after 251 bytes, for example 0 at i
        // = 0, 245 at i = 35 and 1 at i = 36. That period does not divide the usual block sizes: a
        // lost block of 4096 bytes shifts the pattern by 80, so the final comparison would notice
        // it.
        QByteArray content;
        for (int i = 0; i < 70000; ++i)
            content.append(char(i * 7 % 251));
        // The space in the name has to survive the way through a link and back, as the check of
        // getFileName() shows.
        const QString sent = folder.filePath(QStringLiteral("plan 2026.bin"));
        QFile file(sent);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        // Closing writes out what is still buffered, so the script finds the whole file when it
        // opens the path.
        file.close();
        Zelcor::Controllers::FtController* transfers = m_Chat->session()->ftController();
        // A folder apart from the one with the original, so that the file read back later cannot
        // be the one that was sent. Both go away with the temporary folder.
        transfers->setDownloadFolder(folder.filePath(QStringLiteral("received")));

        OutsideClient peer;
        peer.start(*m_Prosody, bob(), BobPassword);
        QVERIFY2(!peer.waitFor(QStringLiteral("signed in")).isEmpty(), qPrintable(peer.steps()));
        peer.command({ { QStringLiteral("do"), QStringLiteral("upload") },
            { QStringLiteral("service"), QStringLiteral("upload.") + m_Prosody->domain() },
            { QStringLiteral("path"), sent }, { QStringLiteral("to"), demo() } });
        const QJsonObject uploaded = peer.waitFor(QStringLiteral("uploaded"));
        QVERIFY2(!uploaded.isEmpty(), qPrintable(peer.steps()));

        Zelcor::Models::FTModel* offers = transfers->getCreateFTModel(bob());
        // The shared file shows up as one offer from the peer. It is accepted further down, and
        // the wait for Finished starts only then.
        QTRY_COMPARE_WITH_TIMEOUT(offers->rowCount(), 1, Timeout);
        Zelcor::Data::FTAdapter* offer = offers->getLastFt();
        QVERIFY(offer);
        QCOMPARE(offer->getFileName(), QStringLiteral("plan 2026.bin"));
        // The test has opened no chat with this contact, so it was the shared file that created
        // one. getChat looks it up again for the way back.
        QVERIFY(chats()->getChat(bob()));
        offer->accept();
        QTRY_COMPARE_WITH_TIMEOUT(offer->getState(), Zelcor::Data::FTAdapter::Finished, Timeout);
        QFile received(offer->getLocalFilePath());
        QVERIFY(received.open(QIODevice::ReadOnly));
        // Both folders are made absolute first, so a different spelling of the same path does not
        // fail the comparison.
        QCOMPARE(
            QFileInfo(received).dir().absolutePath(), QDir(folder.filePath(QStringLiteral("received"))).absolutePath());
        QVERIFY(received.readAll() == content);

        // And back: the program's file goes up the same way, and the link the peer gets serves it.
        XmppChat* chat = chats()->getChat(bob());
        Zelcor::Data::FTAdapter* sentBack = chat->transferFile(sent);
        QVERIFY(sentBack);
        QTRY_COMPARE_WITH_TIMEOUT(sentBack->getState(), Zelcor::Data::FTAdapter::Finished, Timeout);
        // The link reaches the peer as the text of an ordinary message, so the text can be taken
        // as the address to fetch.
        const QJsonObject link = peer.waitFor(QStringLiteral("received"));
        const QUrl url(link.value(QStringLiteral("text")).toString());
        QCOMPARE(url.host(), m_Prosody->host());
        QNetworkAccessManager network;
        // Fetched with a plain network client that has no part in the chat session. The link has
        // to work on its own.
        QNetworkReply* reply = network.get(QNetworkRequest(url));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), Timeout);
        // Checked before the content, so a failed request is reported as such and not as a
        // difference in bytes.
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(reply->readAll() == content);
        // The reply is also a child of the manager. If a check above ends the function early, it
        // goes with the manager instead.
        delete reply;
    }
    void showsWhatAnotherDeviceOfTheUserSent()
    {
        if (!startServer(ProsodyServer::Certificate::SignedByTestAuthority))
            QSKIP(qPrintable(QStringLiteral("prosody cannot start here: ") + m_Prosody->failure()));
        QVERIFY(signIn());
        // The server copies a message to the user's other devices only once they have asked for
        // it. If the phone wrote before this line appears in the log, no copy would come and the
        // test would wait in vain.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_Prosody->log().contains(demo() + QStringLiteral("/velmora enabled carbons")), Timeout);
        OutsideClient phone;
        // The second client signs in to the program's own account, as another device of the same
        // user.
        phone.start(*m_Prosody, demo(), DemoPassword);
        QVERIFY2(!phone.waitFor(QStringLiteral("signed in")).isEmpty(), qPrintable(phone.steps()));
        phone.command({ { QStringLiteral("do"), QStringLiteral("message") }, { QStringLiteral("to"), bob() },
            { QStringLiteral("text"), QStringLiteral("Sent from my phone") } });
        // No chat with this contact is open yet; the copy of the message has to create it. The
        // model is fetched only after the chat is there.
        QTRY_VERIFY_WITH_TIMEOUT(chats()->getChat(bob()), Timeout);
        const ChatModel* messages = chats()->getChat(bob())->getChatModel();
        QTRY_COMPARE_WITH_TIMEOUT(texts(messages), QStringList({ QStringLiteral("Sent from my phone") }), Timeout);
        // Direction 0: the message came in from the server, yet it counts as the user's own
        // because the user wrote it elsewhere.
        QCOMPARE(messages->index(0, 0).data(ChatModel::DirectionRole).toInt(), 0);
    }
    // The connection breaks under the stream (both ends see it reset). The server would resume the
    // stream, but the program's XMPP library cannot (its resumption names no stream): the server
    // refuses it, the program signs in afresh and catches up from the archive, and what the peer
    // wrote meanwhile comes once.
    void catchesUpAfterTheConnectionBreaks()
    {
        if (!startServer(ProsodyServer::Certificate::SignedByTestAuthority))
            QSKIP(qPrintable(QStringLiteral("prosody cannot start here: ") + m_Prosody->failure()));
        // Sits between the program and the server. The peer connects to the server's own port, so
        // cutting here breaks the program's connection and leaves the peer's alone.
        Fixture::CuttingProxy proxy(m_Prosody->port());
        QVERIFY(proxy.listen());
        QVERIFY(signIn(proxy.port()));
        QXmppClient* client = xmpp()->getXmppClient();
        // The break is made only when stream management is up on this first connection, which can
        // be a little after the sign-in.
        QTRY_COMPARE_WITH_TIMEOUT(client->streamManagementState(), QXmppClient::NewStream, Timeout);
        OutsideClient peer;
        peer.start(*m_Prosody, bob(), BobPassword);
        QVERIFY2(!peer.waitFor(QStringLiteral("signed in")).isEmpty(), qPrintable(peer.steps()));
        XmppChat* chat = chats()->getCreateChat(bob());
        QVERIFY(chat);
        const QString missed = QStringLiteral("Are you still there?");
        proxy.cut();
        // The loss has to be noticed before the test goes on. Otherwise the wait for Connected
        // below could be met by the old connection, and the message might not be a missed one at
        // all.
        QTRY_VERIFY_WITH_TIMEOUT(xmpp()->getState() != SubSession::Connected, Timeout);
        peer.command({ { QStringLiteral("do"), QStringLiteral("message") }, { QStringLiteral("to"), demo() },
            { QStringLiteral("text"), missed } });
        QVERIFY(!peer.waitFor(QStringLiteral("sent")).isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(xmpp()->getState(), SubSession::Connected, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(texts(chat->getChatModel()), QStringList({ missed }), Timeout);
        // One connection from before the cut and at least one after it. More are allowed, since
        // reconnecting may take several attempts.
        QVERIFY(proxy.connectionCount() >= 2);
        // The stream goes on both ways.
        QVERIFY(chat->sendMessage(QStringLiteral("Still here")));
        QVERIFY(!peer.waitFor(QStringLiteral("received")).isEmpty());
        // Leaves time for a repeated delivery to arrive, so that the exact list and the count of 1
        // below mean that nothing was doubled.
        QTest::qWait(1000);
        QCOMPARE(texts(chat->getChatModel()), QStringList({ missed, QStringLiteral("Still here") }));
        QCOMPARE(peer.count(QStringLiteral("received"), QStringLiteral("Still here")), 1);
    }
};

QTEST_MAIN(TestChatOutsideServer)
#include "tst_chat_outside_server.moc"
