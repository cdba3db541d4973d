// What else the chat session carries over its loopback XMPP connection: the directory's presence
// and vCards, the console's stream, and the guest-link and moderated-room handlers.

#include "chat_fixture.h"

#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/models/smileys_model.h"
#include "zelcor/services/xmpp/xmpp_debug_console_stream.h"
#include "zelcor/services/xmpp/xmpp_guest_handler.h"
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QXmppClient.h>
#include <QXmppMessage.h>
#include <QXmppRosterManager.h>
#include <QXmppVCardIq.h>
#include <QXmppVCardManager.h>
#include <QtTest>

using Fixture::Alice;
using Fixture::ChatFixture;
using Zelcor::Services::Xmpp::XmppDebugConsoleStream;

namespace {
const int Timeout = 5000;
} // namespace

class TestChatServices : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<ChatFixture> m_Chat;

    QXmppClient* client() const { return m_Chat->session()->getXmppSession()->getXmppClient(); }

private slots:
    void init()
    {
        m_Chat.reset(new ChatFixture);
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    void directoryPresenceAndCards()
    {
        auto* roster = client()->findExtension<QXmppRosterManager>();
        QVERIFY(roster->getRosterBareJids().contains(Alice));
        QVERIFY(!roster->getRosterBareJids().contains(m_Chat->session()->getXmppSession()->getOwnJid()));
        QSignalSpy changed(roster, &QXmppRosterManager::presenceChanged);
        QVERIFY(m_Chat->driver()->changePresence(QStringLiteral("alice.martin"), 19, QStringLiteral("In a meeting")));
        QTRY_VERIFY_WITH_TIMEOUT(!changed.isEmpty() && changed.last().at(0).toString() == Alice, Timeout);
        const QXmppPresence presence = roster->getAllPresencesForBareJid(Alice).value(QStringLiteral("world"));
        QCOMPARE(presence.availableStatusType(), QXmppPresence::DND);
        QCOMPARE(presence.statusText(), QStringLiteral("In a meeting"));
        QVERIFY(m_Chat->driver()->changePresence(QStringLiteral("alice.martin"), 2));
        QTRY_VERIFY_WITH_TIMEOUT(roster->getAllPresencesForBareJid(Alice).isEmpty(), Timeout);

        auto* cards = client()->findExtension<QXmppVCardManager>();
        QStringList names;
        QObject context; // the connection ends with the list
        connect(cards, &QXmppVCardManager::vCardReceived, &context,
            [&names](const QXmppVCardIq& card) { names << card.fullName(); });
        cards->requestVCard(Alice);
        QTRY_COMPARE_WITH_TIMEOUT(names, QStringList { QStringLiteral("Alice Martin") }, Timeout);
    }

    // Each sign-in says that the server keeps presence rules; the room server is told when it
    // becomes known, not again for the same server.
    void signInAnnouncesPresenceRulesAndTheRoomServer()
    {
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
        QTRY_COMPARE_WITH_TIMEOUT(chat->getState(), Zelcor::Sessions::SubSession::None, Timeout);
        chat->start();
        QTRY_COMPARE_WITH_TIMEOUT(chat->getState(), Zelcor::Sessions::SubSession::Connected, Timeout);
        QCOMPARE(rules.count(), 2);
        QCOMPARE(rooms.count(), 1);
    }

    void smileys()
    {
        Zelcor::Models::SmileysModel* smileys = m_Chat->chats()->getSmileys();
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
        QCOMPARE(received, QStringList { QStringLiteral("as if") });

        QSignalSpy ran(stream, &XmppDebugConsoleStream::scriptRun);
        const QString script = QStringLiteral("<script><send><message to='%1' type='chat'><body>one</body></message>"
                                              "</send><receive><presence from='%1/x'/></receive><other/></script>")
                                   .arg(Alice);
        QCOMPARE(stream->emulateScriptedData(QStringLiteral("two steps"), script), 2);
        QCOMPARE(ran.count(), 1);
        QCOMPARE(stream->emulateScriptedData(QStringLiteral("broken"), QStringLiteral("<script>")), -1);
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
        QVERIFY(link.at(0).at(1).toString().contains(QLatin1String("/guest/my-room-demo?key=")));
        QCOMPARE(m_Chat->recorded(QStringLiteral("guest link requested")).size(), 1);

        Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler* room = m_Chat->session()->myRoomHandler();
        QVERIFY(room);
        QSignalSpy settings(room, &Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler::serverSettingsReady);
        room->readModeratedMyRoomServerSettings();
        QTRY_COMPARE_WITH_TIMEOUT(settings.count(), 1, Timeout);

        // Signed out, the guest-link actions go off.
        QSignalSpy actions(guests, &Zelcor::Services::Xmpp::XmppGuestHandler::enableFeatureActions);
        m_Chat->session()->stop();
        QTRY_COMPARE_WITH_TIMEOUT(actions.count(), 1, Timeout);
        QCOMPARE(actions.at(0).at(0).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestChatServices)
#include "tst_chat_services.moc"
