// The windows a session's UI opens for its call: the share selector (once, however often asked,
// pausing a running share until the choice is cancelled), the share control panel once the share
// runs, closed again when it stops; the call's statistics window, one per call, for the tab the
// user looks at; and a meeting guest's meeting window. The share windows go with their owner
// without ending the share.

#include "log_file.h"
#include "plain_tab.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"
#include "simulated_session.h"
#include "top_level.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/session_share_windows.h"
#include "libqml/components/LiveMeeting/live_meeting_debug_window.h"
#include "libqml/components/call_debug_window.h"
#include "libqml/components/orsk_share_selector.h"
#include "libqml/components/share_control_panel.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/live_meeting_comms_session_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using Zelcor::Webcollab::WebcollabNew;

// Opens the real share, statistics and meeting windows, finds them among the program's top-level
// windows and checks when they appear and go. Most tests take an active call from answeredCall(),
// build the UI data or a bare SessionShareWindows over it, and then drive the share through the
// buttons or straight through WebcollabNew. Windows are held in QPointers, so a null pointer means
// that the window was deleted and not merely hidden. The simulated session is shared, which is why
// cleanup() hangs up and waits before the next caller rings.
class TestSessionUiWindows : public QObject
{
    Q_OBJECT

    TestSupport::SessionFixture m_Fixture;

    // An incoming call the user answered (each test's from another caller).
    Zelcor::Controllers::CommunicationSession* answeredCall(const QString& from)
    {
        // Null stands for both failures, no call offered or not active within 5000 ms, so the
        // tests need a single check.
        Zelcor::Controllers::CommunicationSession* session = m_Fixture.simulated()->offerIncomingCall(from);
        if (!session)
            return nullptr;
        session->getCall()->acceptAudioOnly();
        return QTest::qWaitFor([session] { return session->callActive(); }, 5000) ? session : nullptr;
    }

private slots:
    void initTestCase() { QVERIFY(m_Fixture.start()); }

    // Each test's call ends with it, so the next caller rings on a free line.
    void cleanup()
    {
        // Sessions whose last part ends go away: follow them through guarded pointers.
        QList<QPointer<Zelcor::Controllers::CommunicationSession>> sessions;
        // The sessions are copied to a list of their own first: closing a call can remove its
        // session from the controller's list, which must not happen while that list is walked.
        for (Zelcor::Controllers::CommunicationSession* session :
            m_Fixture.session()->commsSessionController()->commsList())
            sessions.append(session);
        for (const auto& session : qAsConst(sessions)) {
            if (session && session->getCall())
                session->getCall()->close();
        }
        // Hanging up takes effect later, so this waits. A session that was deleted meanwhile has a
        // null pointer and counts as ended.
        QTRY_VERIFY(std::none_of(
            sessions.cbegin(), sessions.cend(), [](const QPointer<Zelcor::Controllers::CommunicationSession>& session) {
                return session && session->callActive();
            }));
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    // The whole way through the windows: the selector opens, its start button replaces it with the
    // control panel, and stopping the share removes the panel.
    void shareFromTheCall()
    {
        TestSupport::QmlWarningGuard guard;
        Zelcor::Controllers::CommunicationSession* session = answeredCall(QStringLiteral("alice.martin"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());

        uiData.openOrskTargetSelector();
        uiData.openOrskTargetSelector();
        QCOMPARE(TestSupport::topLevels<QML::OrskShareSelector>().size(), 1);
        QPointer<QML::OrskShareSelector> selector = TestSupport::topLevels<QML::OrskShareSelector>().first();
        QVERIFY(selector->isVisible());
        QVERIFY(uiData.shareDialogVisible());
        // Opening the selector has already made the user the owner of a share in preparation,
        // before any source was confirmed.
        auto* webcollab = qobject_cast<WebcollabNew*>(session->getWebCollab());
        QVERIFY(webcollab && webcollab->isOwner() && webcollab->isPreparingShare());

        QQuickItem* start = TestSupport::findItem(selector.data(), QStringLiteral("startSharingButton"));
        // The button comes on once the share can start; a click before that would do nothing.
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(TestSupport::click(start));
        QTRY_VERIFY(!selector);
        // Preparing ends together with the selector, while the state reaches Sharing only later
        // and is awaited.
        QVERIFY(!webcollab->isPreparingShare());
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Sharing));
        QCOMPARE(TestSupport::topLevels<QML::ShareControlPanel>().size(), 1);
        QPointer<QML::ShareControlPanel> panel = TestSupport::topLevels<QML::ShareControlPanel>().first();
        QVERIFY(panel->isVisible());

        // Stopped on the share itself and not through the panel, which shows that the panel
        // follows the state.
        webcollab->stopShare();
        QTRY_VERIFY(!panel);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // The share stops when the user closes the panel.
    void closingThePanelStopsTheShare()
    {
        Zelcor::Controllers::CommunicationSession* session = answeredCall(QStringLiteral("bruno.keller"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        uiData.openOrskTargetSelector();
        auto* webcollab = qobject_cast<WebcollabNew*>(session->getWebCollab());
        // startShare() is called directly here, so the test itself has to wait until the share is
        // ready, as the selector's button would.
        QTRY_VERIFY(webcollab->canStart());
        webcollab->startShare();
        QTRY_COMPARE(TestSupport::topLevels<QML::ShareControlPanel>().size(), 1);
        TestSupport::topLevels<QML::ShareControlPanel>().first()->close();
        // Back to Joined: the share has ended, but the user is still in the collaboration.
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Joined));
    }

    // Choosing another source pauses the running share; cancelling the choice resumes it.
    void theSelectorPausesARunningShareUntilCancelled()
    {
        Zelcor::Controllers::CommunicationSession* session = answeredCall(QStringLiteral("daniel.novak"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        uiData.openOrskTargetSelector();
        auto* webcollab = qobject_cast<WebcollabNew*>(session->getWebCollab());
        QTRY_VERIFY(webcollab->canStart());
        webcollab->startShare();
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Sharing));
        // The first selector has to be gone before the next step, so that the one found afterwards
        // is the newly opened one. The share keeps running.
        uiData.closeOrskTargetSelector();
        QTRY_VERIFY(TestSupport::topLevels<QML::OrskShareSelector>().isEmpty());

        uiData.openOrskTargetSelector();
        // The pause comes from opening the selector; nothing has been chosen yet.
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::SharePaused));
        QPointer<QML::OrskShareSelector> selector = TestSupport::topLevels<QML::OrskShareSelector>().first();
        QVERIFY(TestSupport::click(TestSupport::findItem(selector.data(), QStringLiteral("cancelButton"))));
        // Cancelling brings the state back to Sharing without another startShare().
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Sharing));
        QTRY_VERIFY(!selector);
        QVERIFY(!uiData.shareDialogVisible());
        webcollab->stopShare();
    }

    // The share windows serve any tab; when they go, the panel's going stops nothing.
    void theShareWindowsGoWithoutEndingTheShare()
    {
        Zelcor::Controllers::CommunicationSession* session = answeredCall(QStringLiteral("hugo.silva"));
        QVERIFY(session);
        PlainTab tab;
        // Created on the heap because the test deletes it while the share is running. The tab is
        // declared earlier and outlives it.
        auto* windows = new Utils::SessionShareWindows(&tab, session, m_Fixture.session(), nullptr);
        QSignalSpy dialog(windows, &Utils::SessionShareWindows::shareDialogVisibleChanged);
        windows->openOrskTargetSelector();
        QVERIFY(windows->shareDialogVisible());
        QCOMPARE(dialog.count(), 1);
        auto* webcollab = Utils::SessionShareWindows::webcollabOf(session);
        QVERIFY(webcollab);
        QTRY_VERIFY(webcollab->canStart());
        webcollab->startShare();
        QTRY_COMPARE(webcollab->getState(), int(WebcollabNew::Sharing));
        // No CommunicationSessionUiData is involved here, so the test itself tells the windows to
        // look at the share's state; the panel appears after that.
        windows->followShareState();
        QTRY_COMPARE(TestSupport::topLevels<QML::ShareControlPanel>().size(), 1);

        delete windows;
        QTRY_VERIFY(TestSupport::topLevels<QML::ShareControlPanel>().isEmpty());
        QVERIFY(TestSupport::topLevels<QML::OrskShareSelector>().isEmpty());
        // The contrast to closingThePanelStopsTheShare: there the user closes the panel, here it
        // goes with its owner and the state stays Sharing.
        QCOMPARE(webcollab->getState(), int(WebcollabNew::Sharing));
        webcollab->stopShare();
    }

    // The personal client has no meeting of the live-meeting service: no window, a logged failure.
    void noMeetingDebugWindowInThePersonalClient()
    {
        // Has to exist before the request, so that it catches the message the request logs.
        TestSupport::LogFile log;
        Zelcor::Controllers::CommunicationSession session;
        Utils::CommunicationSessionUiData uiData(&session, nullptr, m_Fixture.session());
        uiData.showLMSessionDebugWindow();
        QVERIFY(TestSupport::topLevels<QML::LiveMeetingDebugWindow>().isEmpty());
        QVERIFY(log.contains(QStringLiteral("lmCommsSessionCtrl failed. Returning from failed assertion")));
    }

    // A meeting guest's session (run mode 4) shows its meeting's window once; it closes with the
    // meeting.
    void meetingDebugWindowOnceAndClosedWithItsMeeting()
    {
        TestSupport::QmlWarningGuard guard;
        // The run mode is a static setting of the whole program. It has to be LiveMeeting while
        // the guest session is made, and is put back at once so that later tests see Desktop.
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::LiveMeeting);
        auto guest = TestSupport::SimulatedSession::demo();
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::Desktop);
        // The cast succeeds only if the session was given a live-meeting controller, so the check
        // after it also confirms that the run mode took effect.
        auto* meetings = qobject_cast<Zelcor::Controllers::LiveMeetingCommsSessionController*>(
            guest->session()->commsSessionController());
        QVERIFY(meetings);
        // Held by a plain pointer, because the test ends the meeting itself by deleting it further
        // down.
        auto* meeting = new Zelcor::Sessions::LiveMeetingSession(QStringLiteral("Weekly Review"));
        meetings->setLiveMeetingSession(meeting);

        Zelcor::Controllers::CommunicationSession session;
        Utils::CommunicationSessionUiData uiData(&session, nullptr, guest->session());
        uiData.showLMSessionDebugWindow();
        uiData.showLMSessionDebugWindow();
        QCOMPARE(TestSupport::topLevels<QML::LiveMeetingDebugWindow>().size(), 1);
        QPointer<QML::LiveMeetingDebugWindow> window = TestSupport::topLevels<QML::LiveMeetingDebugWindow>().first();
        QVERIFY(window->isVisible());
        QCOMPARE(window->title(), QStringLiteral("Live Meeting Debug Window"));
        QCOMPARE(window->liveMeetingSession(), meeting);
        QCOMPARE(TestSupport::findItem(window.data(), QStringLiteral("sessionNameField"))->property("text").toString(),
            QStringLiteral("Weekly Review"));

        // Nothing closes the window directly; it has to notice that its meeting is gone.
        delete meeting;
        QTRY_VERIFY(!window);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    void callDebugWindowOncePerCall()
    {
        Zelcor::Controllers::CommunicationSession* session = answeredCall(QStringLiteral("chloe.dubois"));
        QVERIFY(session);
        Utils::CommunicationSessionUiData uiData(session, nullptr, m_Fixture.session());
        // Only the tab the user looks at answers the window's shortcut.
        uiData.setIsActiveTab(false);
        uiData.showCallDebugInfoWindow();
        QVERIFY(TestSupport::topLevels<QML::CallDebugWindow>().isEmpty());

        uiData.setIsActiveTab(true);
        uiData.showCallDebugInfoWindow();
        // Asked for twice in a row, yet one window is expected: the second request must find the
        // first window.
        uiData.showCallDebugInfoWindow();
        QCOMPARE(TestSupport::topLevels<QML::CallDebugWindow>().size(), 1);
        QPointer<QML::CallDebugWindow> window = TestSupport::topLevels<QML::CallDebugWindow>().first();
        QVERIFY(window->isVisible());
        QVERIFY(window->debugInfo());

        // The window goes with its call.
        session->getCall()->close();
        QTRY_VERIFY(!window);
    }
};

// Supplies main(); moc's output is included after it because the Q_OBJECT class is defined in this
// .cpp file.
QTEST_MAIN(TestSessionUiWindows)
#include "tst_session_ui_windows.moc"
