// Chats belong to communication sessions: one session per conversation, whether it began as a
// call or a chat; a session lets its chat go on the chat side too; the watcher of the actions
// framework counts the sessions, and over its limit a chat-only session makes room; a session
// offers what can still be added to it.

#include "chat_fixture.h"
#include "created_sessions.h"
#include "stderr_capture.h"

#include "zelcor/actions/actions_provider_factory.h"
#include "zelcor/actions/comms_session_watcher_enabler.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/driver.h"

#include <QSignalSpy>
#include <QtTest>

using Fixture::Alice;
using Fixture::ChatFixture;
using Zelcor::Actions::Action;
using Zelcor::Controllers::CommsSessionController;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::XmppChat;

namespace {
// Runs the program's chat and session controllers against a simulated peer. The tests act either
// as the peer, through driver(), or as the user, through chats() and the sessions themselves. What
// the peer does arrives through the event loop, so the tests wait with the QTRY_ macros before
// they compare session lists, states and signal counts. Signal spies count only what happens after
// they are made, so where each one is created decides what its count means.
const int Timeout = 5000;
const QString Bruno = QStringLiteral("bruno.keller@velmora.test");
// A session's state is a bit mask, so a session with a call and a chat equals the two flags
// joined. The constants are uint so that QCOMPARE gets the same type on both sides.
const uint ChatOnly = CommunicationSession::Chat;
const uint CallAndChat = CommunicationSession::Chat | CommunicationSession::CallState;

// Reads the default display role of column 0 as an int, row by row. The list keeps the model's
// order, so comparing it checks the order of the actions as well as which ones are there.
QList<int> rowIds(const QAbstractItemModel& model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.append(model.index(row, 0).data().toInt());
    return ids;
}
} // namespace

// Qt Test calls init() and cleanup() around each data row too, so both rows of a data-driven test
// start with a fixture and session list of their own.
class TestChatSessions : public QObject
{
    Q_OBJECT
private:
    // Replaced in init() and destroyed in cleanup(). Controllers, sessions and chats reached
    // through it must not be kept from one test to the next.
    QScopedPointer<ChatFixture> m_Chat;

    CommsSessionController* comms() const { return m_Chat->session()->commsSessionController(); }
    // Only looks the chat up: the tests rely on null when there is none. getCreateChat() is the
    // call that opens one.
    XmppChat* chatWith(const QString& jid) const { return m_Chat->chats()->getChat(jid); }

private slots:
    // oneDropIsOneSignInAgain() reads log records out of captured stderr, so the log has to be
    // written there first.
    void initTestCase() { TestSupport::StderrCapture::mirrorLogToStderr(); }
    void init()
    {
        m_Chat.reset(new ChatFixture);
        // A failed check in init() makes Qt Test skip the test function, so no test runs on a
        // fixture that did not connect.
        QVERIFY(m_Chat->connect());
    }
    void cleanup() { m_Chat.reset(); }

    void aChatFromSomeoneInACallJoinsThatCallsSession()
    {
        TestSupport::CreatedSessions created(comms());
        QVERIFY(m_Chat->driver()->offerIncomingCall(QStringLiteral("alice.martin")));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, Timeout);
        CommunicationSession* session = created.at(0);
        QCOMPARE(session->getState(), uint(CommunicationSession::CallState));
        session->getCall()->accept();
        QTRY_VERIFY_WITH_TIMEOUT(session->callActive(), Timeout);
        // Made once the call is active, so the changes from ringing and answering are not counted
        // and the chat's arrival is the only one expected.
        QSignalSpy changed(session, &CommunicationSession::sessionStateChanged);

        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Can you hear me?")));
        QTRY_VERIFY_WITH_TIMEOUT(session->getChat(), Timeout);
        QCOMPARE(created.count(), 1);
        QCOMPARE(comms()->commsList(), QList<CommunicationSession*> { session });
        QCOMPARE(session->getChatInterface(), chatWith(Alice));
        QCOMPARE(session->getState(), CallAndChat);
        QCOMPARE(changed.count(), 1);
        // Arguments 1 and 2 are the state before and after: CallState alone, then CallState with
        // Chat added.
        QCOMPARE(changed.at(0).at(1).toUInt(), uint(CommunicationSession::CallState));
        QCOMPARE(changed.at(0).at(2).toUInt(), CallAndChat);

        // The call ends; the conversation goes on in the same session.
        session->getCall()->close();
        // Only the call's bit is cleared: CallAndChat becomes ChatOnly, and the session stays in
        // the list.
        QTRY_COMPARE_WITH_TIMEOUT(session->getState(), ChatOnly, Timeout);
        QCOMPARE(comms()->commsList(), QList<CommunicationSession*> { session });
    }

    void aChatWithNobodyElseOpensASessionOfItsOwn_data()
    {
        QTest::addColumn<bool>("incoming");
        QTest::newRow("the peer writes first") << true;
        QTest::newRow("the user starts it") << false;
    }

    void aChatWithNobodyElseOpensASessionOfItsOwn()
    {
        QFETCH(bool, incoming);
        TestSupport::CreatedSessions created(comms());
        QSignalSpy ready(comms(), &CommsSessionController::sessionReady);
        if (incoming)
            QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hello")));
        else
            QVERIFY(m_Chat->chats()->getCreateChat(Alice));
        // With the peer writing first, the session appears some time after sendChat() returns, so
        // the test waits for the signal. The count of created sessions then shows that just one
        // was opened.
        QTRY_COMPARE_WITH_TIMEOUT(ready.count(), 1, Timeout);
        QCOMPARE(created.count(), 1);
        QCOMPARE(created.incoming(0), incoming);
        CommunicationSession* session = created.at(0);
        QCOMPARE(session->getState(), ChatOnly);
        QCOMPARE(session->getChatInterface(), chatWith(Alice));
        QCOMPARE(session->jid(), Alice);
        QVERIFY(session->getContact());
        QCOMPARE(session->getContact()->jid(), Alice);
        QVERIFY(!session->isGroup());

        // A call with the same person joins the chat's session.
        QVERIFY(m_Chat->driver()->offerIncomingCall(QStringLiteral("alice.martin")));
        QTRY_COMPARE_WITH_TIMEOUT(session->getState(), CallAndChat, Timeout);
        QCOMPARE(created.count(), 1);

        // Closing the session ends the chat as well, so the peer's next message opens a new one.
        QPointer<CommunicationSession> closed(session);
        // The session is destroyed some time after close(), so from here on the raw pointer may
        // dangle. The QPointer turns null on destruction and is what the test watches.
        session->close();
        QTRY_VERIFY_WITH_TIMEOUT(!chatWith(Alice), Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!closed, Timeout);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Still there?")));
        // The count includes sessions already closed: the first one is still number 0, and the new
        // one is number 1.
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 2, Timeout);
        QCOMPARE(created.at(1)->getState(), ChatOnly);
        QVERIFY(created.incoming(1));
    }

    void aSessionIsFoundByTheAddressesItHasNow()
    {
        TestSupport::CreatedSessions created(comms());
        QVERIFY(m_Chat->chats()->getCreateChat(Alice));
        // Compared without waiting, because the session must already exist when getCreateChat()
        // returns.
        QCOMPARE(created.count(), 1);
        CommunicationSession* session = created.at(0);
        QCOMPARE(comms()->getSession(Alice.toUpper()), session); // without regard to case
        QCOMPARE(comms()->getSession(QStringLiteral("  ") + Alice), session);

        const QString elsewhere = QStringLiteral("someone.else@elsewhere.test");
        // Both addresses are changed so that nothing in the session still names Alice when the
        // lookup below expects null.
        session->setJid(elsewhere);
        session->setUri(elsewhere);
        QCOMPARE(comms()->getSession(Alice), nullptr);
        QCOMPARE(comms()->getSession(elsewhere.toUpper()), session);

        // A closed session is found no more, and the next chat with the address opens a new one.
        QPointer<CommunicationSession> closed(session);
        session->close();
        QTRY_VERIFY_WITH_TIMEOUT(!closed, Timeout);
        QCOMPARE(comms()->getSession(elsewhere), nullptr);
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Back again")));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 2, Timeout);
        QCOMPARE(comms()->getSession(Alice), created.at(1));
    }

    void aRoomIsAGroupSessionOfItsOwn()
    {
        TestSupport::CreatedSessions created(comms());
        QVERIFY(m_Chat->chats()->getCreateChat(Alice));
        XmppChat* room = m_Chat->chats()->joinRoom(Fixture::TeamRoom);
        QVERIFY(room);
        QCOMPARE(created.count(), 2);
        // Sessions are numbered in the order they were opened: 0 is the chat with Alice, 1 is the
        // room.
        CommunicationSession* session = created.at(1);
        QCOMPARE(session->getChatInterface(), room);
        QCOMPARE(session->jid(), Fixture::TeamRoom);
        QVERIFY(session->isGroup());
        QVERIFY(!created.at(0)->isGroup());
    }

    void overTheLimitAChatOnlySessionMakesRoom()
    {
        Zelcor::Actions::ActionsProviderFactory factory(m_Chat->session());
        Zelcor::Actions::CommsSessionWatcherEnabler* watcher = factory.getCommsSessionWatcherEnabler();
        // A second watcher on the same sessions, with a limit of two. The factory's watcher serves
        // as the comparison: it counts the same two sessions but still allows another chat.
        Zelcor::Actions::CommsSessionWatcherEnabler limited(2);
        limited.watch(comms());
        // As the application connects it.
        connect(&limited, &Zelcor::Actions::CommsSessionWatcherEnabler::commsSessionsLimitExceeded, comms(),
            &CommsSessionController::closeLastSessionWithChatOnly);

        QVERIFY(m_Chat->driver()->offerIncomingCall(QStringLiteral("alice.martin")));
        QTRY_COMPARE_WITH_TIMEOUT(limited.sessionCount(), 1, Timeout);
        QVERIFY(m_Chat->chats()->getCreateChat(Bruno));
        QTRY_COMPARE_WITH_TIMEOUT(limited.sessionCount(), 2, Timeout);
        QCOMPARE(watcher->sessionCount(), 2);
        QVERIFY(!limited.isEnabled(Action::Chat));
        QVERIFY(watcher->isEnabled(Action::Chat));
        QVERIFY(limited.requiresConfirmation(Action::Call)); // a call runs
        // The second session fills the limit without passing it, so Bruno's chat is still there.
        CommunicationSession* chatOnly = comms()->getSession(Bruno);
        QCOMPARE(chatOnly->getState(), ChatOnly);

        QSignalSpy exceeded(&limited, &Zelcor::Actions::CommsSessionWatcherEnabler::commsSessionsLimitExceeded);
        QPointer<CommunicationSession> spared(chatOnly);
        // The third session passes the limit. Of Alice's call, Bruno's chat and this call, only
        // the chat may be closed, which leaves two sessions that are both calls.
        QVERIFY(m_Chat->driver()->offerIncomingCall(QStringLiteral("chloe.dubois")));
        QTRY_COMPARE_WITH_TIMEOUT(exceeded.count(), 1, Timeout);
        QTRY_VERIFY_WITH_TIMEOUT(!spared, Timeout);
        QVERIFY(!chatWith(Bruno));
        QCOMPARE(comms()->commsList().size(), 2);
        for (CommunicationSession* session : comms()->commsList())
            QCOMPARE(session->getState(), uint(CommunicationSession::CallState));
        QCOMPARE(limited.sessionCount(), 2);
        QCOMPARE(watcher->sessionCount(), 2);
        // Checked again at the end, since making room must not raise the signal a second time.
        QCOMPARE(exceeded.count(), 1);
    }

    void aSessionOffersWhatItDoesNotRunYet()
    {
        TestSupport::CreatedSessions created(comms());
        QVERIFY(m_Chat->driver()->offerIncomingCall(QStringLiteral("alice.martin")));
        QTRY_COMPARE_WITH_TIMEOUT(created.count(), 1, Timeout);
        CommunicationSession* session = created.at(0);
        QCOMPARE(session->getSourceType(), int(Zelcor::Actions::Source::CommunicationSessionSource));

        Zelcor::Actions::Provider provider(m_Chat->session(), nullptr);
        // The provider is given six actions, and the lists below are what remains of them, in this
        // same order, for each state of the session.
        provider.setAcceptedActions(
            { Action::Chat, Action::Call, Action::VideoCall, Action::SendFile, Action::CallPark, Action::ViewProfile },
            true);
        provider.setActionSource(session);
        // Ringing: the call cannot be added again nor parked yet.
        QCOMPARE(rowIds(provider), (QList<int> { Action::Chat, Action::SendFile, Action::ViewProfile }));

        session->getCall()->accept();
        QTRY_VERIFY_WITH_TIMEOUT(session->getCall()->isActive(), Timeout);
        // Answered: the call action stays as the way to end the call.
        QCOMPARE(rowIds(provider),
            (QList<int> { Action::Chat, Action::Call, Action::SendFile, Action::CallPark, Action::ViewProfile }));
        // Once the chat runs in the session it can no longer be added, so Chat drops out and the
        // other four stay.
        QVERIFY(m_Chat->driver()->sendChat(QStringLiteral("alice.martin"), QStringLiteral("Hi")));
        QTRY_COMPARE_WITH_TIMEOUT(session->getState(), CallAndChat, Timeout);
        QCOMPARE(
            rowIds(provider), (QList<int> { Action::Call, Action::SendFile, Action::CallPark, Action::ViewProfile }));
        session->getCall()->close();
        QTRY_COMPARE_WITH_TIMEOUT(session->getState(), ChatOnly, Timeout);
        // With the call gone, Call and VideoCall can be added again and CallPark has nothing to
        // act on. Chat stays out because the chat still runs.
        QCOMPARE(
            rowIds(provider), (QList<int> { Action::Call, Action::VideoCall, Action::SendFile, Action::ViewProfile }));
    }

    // One dropped connection is one record of the drop and one sign-in again, however often the
    // client reports its end.
    void oneDropIsOneSignInAgain()
    {
        Zelcor::Sessions::XmppSession* xmpp = m_Chat->session()->getXmppSession();
        int reconnecting = 0;
        QObject::connect(xmpp, &Zelcor::Sessions::SubSession::stateChanged, this,
            [&reconnecting](const Zelcor::Sessions::SubSession*, Zelcor::Sessions::SubSession::State state) {
                // The comparison adds 1 for Reconnecting and 0 for other states, so a drop handled
                // twice would show as 2.
                reconnecting += state == Zelcor::Sessions::SubSession::Reconnecting;
            });
        // Capturing starts before the drop, so the records of the drop itself are included.
        TestSupport::StderrCapture log;
        m_Chat->driver()->dropChatConnections();
        // Reconnecting is awaited first: the session was connected before the drop, so waiting for
        // Connected alone could succeed before anything had happened.
        QTRY_COMPARE_WITH_TIMEOUT(reconnecting, 1, Timeout);
        QTRY_COMPARE_WITH_TIMEOUT(xmpp->getState(), Zelcor::Sessions::SubSession::Connected, Timeout);
        const QStringList records = log.records(QStringLiteral("ZelcorLogger"));
        QCOMPARE(records.filter(QStringLiteral("The XMPP server let the client go")).size(), 1);
        QCOMPARE(records.filter(QStringLiteral("XMPP sign-in again in")).size(), 1);
        // The wait above stops at the first Reconnecting, so this second look catches one that
        // came later, up to the new sign-in.
        QCOMPARE(reconnecting, 1);
    }
};

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the moc output has to
// be included after it.
QTEST_MAIN(TestChatSessions)
#include "tst_chat_sessions.moc"
