// How a session's UI data follows its session: the dismissal notices and their one window, the
// chat's messages dropped with the chat, the transfer button of a second call, the switch to voice told once, the
// alerts of an incoming message, and which calls go to a conference bridge. The session's own
// signals are emitted by hand; only the bridge look-up asks the signed-in demo session.

#include "log_file.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "Models/Chat/message_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/chat_model.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

// Builds sessions, calls and chats on the stack, attaches UI data to them, sets their state and
// emits the session's signals directly, then compares what the UI data shows or signals in turn.
// Most results are there as soon as the signal returns; message windows come later and are waited
// for. The fixture is shared by all tests and bracketed by init() and cleanup(), which run around
// each data row, but only the bridge tests pass its session to the UI data.
class TestSessionStateHandling : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        // Signed in and connected, because the bridge test needs the web-services sub-session,
        // which it checks for before asking.
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
    }
    void init() { m_Fixture.beginTest(); }
    void cleanup()
    {
        // A window left open would be counted by the next test, which looks at all message windows
        // there are.
        TestSupport::closeMessageWindows();
        m_Fixture.endTest();
    }
    void cleanupTestCase() { m_Fixture.stop(); }

    void dismissalNotices_data()
    {
        // The value alone does not settle the wording: 1 gives "chat" or "chat and share"
        // depending on whether the session is sharing.
        QTest::addColumn<uint>("where");
        QTest::addColumn<bool>("sharing");
        QTest::addColumn<bool>("withContact");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("chat") << 1u << false << false << "Dismissed from Chat"
                              << "You have been dismissed from chat by Max.";
        QTest::newRow("chat and share") << 1u << true << false << "Dismissed from Chat and Share"
                                        << "You have been dismissed from chat and share by Max.";
        QTest::newRow("share") << 4u << true << false << "Dismissed from Share"
                               << "You have been dismissed from share.";
        // The two meeting rows differ only in the contact. With one, the room bears the contact's
        // name; without one, it bears the name that came with the signal.
        QTest::newRow("meeting, named by the room's owner")
            << 15u << false << true << "Dismissed from Meeting"
            << "You have been dismissed from the meeting in Ann Owner's Room.";
        QTest::newRow("meeting, named by the dismisser") << 15u << false << false << "Dismissed from Meeting"
                                                         << "You have been dismissed from the meeting in Max's Room.";
    }

    // Every dismissal closes the chat and the share and tells the user why.
    void dismissalNotices()
    {
        QFETCH(uint, where);
        QFETCH(bool, sharing);
        QFETCH(bool, withContact);
        CommunicationSession session;
        Zelcor::Contacts::IContact owner;
        owner.setDisplayName(QStringLiteral("Ann Owner"));
        if (withContact)
            session.setContact(&owner);
        // setChat takes any QObject, so a bare one is enough to see that the dismissal removes it.
        QObject chat;
        session.setChat(&chat, nullptr);
        // The share flag is set before the signal, since the notice is worded from what the
        // session has at that moment.
        session.setShareActive(sharing);
        CommunicationSessionUiData uiData(&session);

        emit session.dismissed(where, QStringLiteral("Max"));
        Dialogs::MessageWindow* box = nullptr;
        // The inner parentheses hold an assignment that is tried again until the window exists, so
        // box is set once the macro passes.
        QTRY_VERIFY((box = TestSupport::messageWindow()));
        QTEST(box->windowTitle(), "title");
        QTEST(TestSupport::messageText(box), "text");
        QVERIFY(!session.getChat());
    }

    // A second dismissal while the first notice is open reuses its window.
    void aSecondDismissalReusesTheWindow()
    {
        CommunicationSession session;
        CommunicationSessionUiData uiData(&session);
        emit session.dismissed(1, QStringLiteral("Max"));
        // The first notice must be open before the second dismissal, or there would be no window
        // to reuse.
        QTRY_COMPARE(TestSupport::messageWindows().size(), 1);
        emit session.dismissed(4, QStringLiteral("Max"));
        // Gives a second window time to appear. Without it the count of 1 could pass simply
        // because it was read too early.
        QVERIFY(TestSupport::settle());
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        // The reused window takes both the title and the text of the later dismissal, so the first
        // notice is no longer readable.
        QCOMPARE(TestSupport::messageWindow()->windowTitle(), QStringLiteral("Dismissed from Share"));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow()),
            QStringLiteral("You have been dismissed from share."));
    }

    // Both conditions are needed: states 3, 7 and 8 show the button when a first call is
    // associated, state 2 does not, and state 3 without a first call does not either.
    void transferButtonOfASecondCall_data()
    {
        QTest::addColumn<bool>("associated");
        QTest::addColumn<int>("callState");
        QTest::addColumn<bool>("visible");
        QTest::newRow("connected") << true << 3 << true;
        QTest::newRow("held") << true << 7 << true;
        QTest::newRow("held by the far end") << true << 8 << true;
        QTest::newRow("ringing") << true << 2 << false;
        QTest::newRow("no first call") << false << 3 << false;
    }

    void transferButtonOfASecondCall()
    {
        QFETCH(bool, associated);
        QFETCH(int, callState);
        CommunicationSession session;
        CallBasePtr call(nullptr, 1, false, 0, QStringLiteral("5551234"), QString());
        session.setCall(&call);
        CommunicationSessionUiData uiData(&session);
        call.setCallState(callState);
        session.setHasAssociatedFirstCall(associated);
        // Emitted last, after the state and the first call are set, so that the UI data is told of
        // the call when both are in place.
        emit session.callStateChanged(&call);
        QTEST(uiData.callTransferButtonVisible(), "visible");
    }

    // The chat's messages go with the chat; the call the session still has keeps it open.
    void aChatThatEndsDropsItsMessages()
    {
        CommunicationSession session;
        CallBasePtr call(nullptr, 1, false, 0, QStringLiteral("5551234"), QString());
        session.setCall(&call);
        QObject chat;
        session.setChat(&chat, nullptr);
        CommunicationSessionUiData uiData(&session);
        auto* chatModel = new Zelcor::Models::ChatModel(nullptr, nullptr, 1, false, &uiData);
        uiData.setMessageModel(new Models::Chat::MessageModel(chatModel, nullptr, nullptr, {}));
        // Shows that a sorted model was there, which gives the null check after the chat's end its
        // meaning.
        QVERIFY(uiData.sortedMessageModel());
        // Made after setMessageModel(), so only the change caused by the chat's end is counted.
        QSignalSpy changed(&uiData, &CommunicationSessionUiData::messageModelChanged);

        session.setChat(nullptr, nullptr);
        QVERIFY(!uiData.getMessageModel());
        QVERIFY(!uiData.sortedMessageModel());
        QCOMPARE(changed.size(), 1);
        // The signal carries the new model, here null, so a view can let go of the old one from
        // the argument alone.
        QCOMPARE(changed.first().first().value<QAbstractItemModel*>(), nullptr);
    }

    // The session repeats its signal but the UI data passes on the first only: two emitted, one
    // told.
    void theSwitchToVoiceIsToldOnce()
    {
        CommunicationSession session;
        CommunicationSessionUiData uiData(&session);
        QSignalSpy told(&uiData, &CommunicationSessionUiData::videoCallDowngraded);
        emit session.videoCallDowngraded();
        emit session.videoCallDowngraded();
        QCOMPARE(told.count(), 1);
    }

    // A message alerts the window; it sounds only where the session is on screen.
    void anIncomingMessageAlerts_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("not shown") << false;
    }

    void anIncomingMessageAlerts()
    {
        QFETCH(bool, shown);
        CommunicationSession session;
        CommunicationSessionUiData uiData(&session);
        uiData.setUiShowMode(shown ? Utils::CommsUIDefs::ShownInTab : Utils::CommsUIDefs::NoUiShown);
        QSignalSpy alerted(&uiData, &CommunicationSessionUiData::alertUser);
        QSignalSpy window(&uiData, &CommunicationSessionUiData::alertWindow);
        QSignalSpy sound(&uiData, &CommunicationSessionUiData::playIncomingMessageSound);
        // Called directly in place of a real message. Both alerts are expected in either row; the
        // show mode changes only the sound.
        uiData.onIncomingMessage();
        QCOMPARE(alerted.count(), 1);
        QCOMPARE(alerted.first().first().toInt(), 1);
        QCOMPARE(window.count(), 1);
        QCOMPARE(sound.count(), shown ? 1 : 0);
    }

    // Covers two cases without a server: a session with no call, then one whose call has no
    // number. The answer is read anew after setCall(), on the same UI data.
    void aCallWithoutANumberIsNoBridgeCall()
    {
        CommunicationSession session;
        CommunicationSessionUiData uiData(&session);
        QVERIFY(!uiData.isBridgeSession());
        CallBasePtr call(nullptr, 1, false, 0, QString(), QString());
        session.setCall(&call);
        QVERIFY(!uiData.isBridgeSession());
    }

    // The built-in service knows one bridge of its own and one of the external meeting service.
    void bridgeCallsAreThoseTheServerKnows_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("bridge");
        QTest::newRow("the server's own bridge") << "+15550600" << true;
        QTest::newRow("the meeting service's bridge") << "+15550700" << true;
        QTest::newRow("a colleague") << "+15550601" << false;
        QTest::newRow("no number") << "" << false;
    }

    void bridgeCallsAreThoseTheServerKnows()
    {
        QFETCH(QString, number);
        // Without this sub-session each number would count as no bridge, and the rows expecting
        // false would pass for the wrong reason.
        QVERIFY(m_Fixture.session()->getQviSession());
        CommunicationSession session;
        CallBasePtr call(nullptr, 1, false, 0, number, QString());
        session.setCall(&call);
        // The session manager is the third argument; it is the only difference from withoutServer
        // below, which follows the same session and call.
        CommunicationSessionUiData uiData(&session, nullptr, m_Fixture.session());
        QTEST(uiData.isBridgeSession(), "bridge");
        // Without the web-services sub-session nothing is known of the number.
        CommunicationSessionUiData withoutServer(&session);
        QVERIFY(!withoutServer.isBridgeSession());
    }

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
    // Started without an engine: the calls in these tests are CallBasePtr objects they make
    // themselves. Declared after m_Log, it is destroyed before it.
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
};

// The class has Q_OBJECT in a .cpp file, so its generated .moc must be included at the end, after
// the class is complete.
QTEST_MAIN(TestSessionStateHandling)
#include "tst_session_state_handling.moc"
