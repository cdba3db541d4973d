// The meeting-room console over a signed-in room session: what it publishes, the session error
// texts, the idle cursor, an incoming call from ringing to the call screen with its key tones,
// video added on the far end's request with its areas and controls, a room's conference with its
// participants, an idle session closed after the question, and a close request during a call.

#include "Models/conf_room_error_info_model.h"
#include "Providers/provider_factory.h"
#include "Utils/ConferenceRoom/idle_cursor_hider.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"
#include "simulated_session.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/conference_room_comms_session_controller.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/video_renderer_simulated.h"
#include "zelcor/services/calendar_manager.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/branding_handler.h"
#include "zelcor/utils/google_analytics_helper.h"

#include <QAbstractItemModelTester>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QML::ConferenceRoomAppWindow;
using Error = Zelcor::Sessions::SessionManagerBase::Error;
using State = Zelcor::Sessions::SessionManagerBase::State;
using Zelcor::Controllers::ConferenceRoomCommsSessionController;
using Zelcor::MediaEngine::CallBasePtr;

class TestConferenceRoomAppWindow : public QObject
{
    Q_OBJECT

    TestSupport::SessionFixture m_Fixture;
    QPointer<ConferenceRoomAppWindow> m_Window;
    std::unique_ptr<Providers::Factory> m_Factory;

    ConferenceRoomCommsSessionController* controller() const
    {
        return qobject_cast<ConferenceRoomCommsSessionController*>(m_Fixture.session()->commsSessionController());
    }
    // The console over the signed-in session with its providers, as the application wires it.
    void signIn()
    {
        m_Window->setSessionManager(m_Fixture.session());
        m_Factory = std::make_unique<Providers::Factory>(
            m_Fixture.session(), m_Fixture.session()->contactsManager(), nullptr);
        m_Window->setProvidersFactory(m_Factory.get());
    }
    void click(const char* name)
    {
        QQuickItem* target = item(name);
        QVERIFY2(target, name);
        QTest::mouseClick(m_Window.data(), Qt::LeftButton, Qt::NoModifier,
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
    }
    void typeText(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(m_Window.data(), character.toLatin1());
    }
    QQuickItem* item(const char* name) const
    {
        return TestSupport::findItem(m_Window->contentItem(), QString::fromLatin1(name));
    }
    bool shown(const char* name) const
    {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }
    QString text(const char* name) const
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    // Opens the search view, types `name` and picks its one match with Enter.
    bool pickedInSearch(const QString& name)
    {
        QQuickItem* button = item("crView_search");
        if (!button)
            return false;
        QTest::mouseClick(m_Window.data(), Qt::LeftButton, Qt::NoModifier,
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
        if (!QTest::qWaitFor([this] { return shown("crSearchView"); }))
            return false;
        typeText(name);
        if (!QTest::qWaitFor([this] { return item("crSearchResults")->property("count").toInt() == 1; }))
            return false;
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        return true;
    }
    // Bruno calls the room and the console answers: the call screen of a running voice call.
    CallBasePtr* answeredCall()
    {
        Zelcor::Controllers::CommunicationSession* session
            = m_Fixture.simulated()->offerIncomingCall(QStringLiteral("bruno.keller"));
        if (!session || !QTest::qWaitFor([this] { return shown("crAnswerButton"); }))
            return nullptr;
        click("crAnswerButton");
        CallBasePtr* call = session->getCall();
        if (!QTest::qWaitFor([call] { return call->getCallState() == CallBasePtr::InACall; })
            || !QTest::qWaitFor([this] { return shown("crCommunicationView"); }))
            return nullptr;
        return call;
    }

private slots:
    void initTestCase()
    {
        qunsetenv("ZELCOR_RUN_MODE");
        Zelcor::Setting::Settings::setRunMode(2);
        QVERIFY(m_Fixture.start());
    }
    void cleanupTestCase()
    {
        m_Fixture.stop();
        Zelcor::Setting::Settings::setRunMode(0);
    }
    void init()
    {
        m_Fixture.beginTest();
        m_Window = new ConferenceRoomAppWindow(true, true);
        m_Window->initialize();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.data()));
    }
    void cleanup()
    {
        delete m_Window.data();
        m_Factory.reset();
        m_Fixture.endTest();
    }

    void publishesTheSession()
    {
        QVERIFY(!m_Window->commsSessionController());
        QVERIFY(!m_Window->errorInfoModel());
        QSignalSpy controllerChanged(m_Window.data(), &ConferenceRoomAppWindow::commsSessionControllerChanged);
        m_Window->setSessionManager(m_Fixture.session());
        QCOMPARE(controllerChanged.count(), 1);
        QVERIFY(controller());
        QCOMPARE(m_Window->commsSessionController(), controller());
        QVERIFY(m_Window->contactSearch());
        QVERIFY(m_Window->contactForDialpad());
        QVERIFY(m_Window->screensaverHandler());
        QVERIFY(m_Window->errorInfoModel());
        QAbstractItemModelTester tester(m_Window->errorInfoModel());
        QCOMPARE(m_Window->roomName(), QStringLiteral("Demo User"));

        // The calendar learns its words: the seven keywords first, once each.
        const QStringList keywords = m_Fixture.session()->calendarManager()->keywords();
        QCOMPARE(keywords.mid(0, 7),
            (QStringList {
                "Conference PIN", "Conference ID", "Participant PIN", "PIN", "Access code", "Pass code", "pc" }));
        QCOMPARE(QStringList(keywords).removeDuplicates(), 0);
        QCOMPARE(m_Fixture.session()->calendarManager()->myRoomWords().first(), QStringLiteral("My Room"));

        // The same session again changes nothing.
        m_Window->setSessionManager(m_Fixture.session());
        QCOMPARE(controllerChanged.count(), 1);
        QTRY_VERIFY(shown("crMainView"));
    }

    void sessionErrorTexts_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("shown");
        const QString authentication
            = "Unable to sign in because of an authentication issue. Please contact your administrator.";
        QTest::newRow("0 clears") << 0 << QString();
        QTest::newRow("1 connection")
            << 1
            << "Application is unable to connect to the server. Check your internet connection. If the problem "
               "persists please contact your administrator.";
        QTest::newRow("2 authentication") << 2 << authentication;
        QTest::newRow("3 server") << 3
                                  << "Connection to server failed. Try again later. If the problem persists please "
                                     "contact your administrator.";
        QTest::newRow("4 server unavailable") << 4
                                              << "Connection to server failed. Try again later. If the problem "
                                                 "persists please contact your administrator.";
        QTest::newRow("5 keeps") << 5 << authentication;
        QTest::newRow("7 not registered")
            << 7 << "This device is not properly registered. Please contact your system administrator.";
        QTest::newRow("8 configuration") << 8 << "Configuration error, please contact your administrator.";
        QTest::newRow("9 keeps") << 9 << authentication;
    }
    void sessionErrorTexts()
    {
        QFETCH(int, error);
        QFETCH(QString, shown);
        QSignalSpy changed(m_Window.data(), &ConferenceRoomAppWindow::sessionErrorChanged);
        m_Window->onSessionError(nullptr, State::Disconnected, Error::AuthenticationError);
        m_Window->onSessionError(nullptr, State::Disconnected, static_cast<Error>(error));
        QCOMPARE(m_Window->sessionError(), shown);
        QCOMPARE(changed.count(), 2);
        // While an error is shown, only the error fills the content area.
        QTRY_COMPARE(this->shown("crSessionError"), !shown.isEmpty());
        QCOMPARE(this->shown("crViewSelector"), shown.isEmpty());
    }

    // The room's own background that cannot be drawn gives way to the built-in one, and the
    // console tells that its configuration is wrong.
    void brokenBrandingPictureFallsBack()
    {
        const QUrl builtIn(QStringLiteral("qrc:/windows/ConferenceRoom/background.png"));
        QTRY_VERIFY(item("crBackground"));
        QTRY_COMPARE(item("crBackground")->property("status").toInt(), 1); // Image.Ready
        QCOMPARE(item("crBackground")->property("source").toUrl(), builtIn);
        QVERIFY(!shown("crConfigurationError"));

        QTemporaryDir folder;
        QFile broken(folder.filePath(QStringLiteral("background.png")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no picture in here");
        broken.close();
        auto* branding = qobject_cast<Zelcor::Utils::BrandingHandler*>(m_Window->brandingHandler());
        QVERIFY(branding);
        branding->setClientResources(broken.fileName(), QString(), QString(), QString());
        branding->downloadResources();
        QTRY_VERIFY(shown("crConfigurationError"));
        QTRY_COMPARE(item("crBackground")->property("source").toUrl(), builtIn);
        QTRY_COMPARE(item("crBackground")->property("status").toInt(), 1);
        // The picture's decoding error is the warning this case is about.
        m_Fixture.guard()->clear();
    }

    // Keys restart the idle stretch without showing the cursor; only the mouse shows it.
    void idleCursor()
    {
        Utils::IdleCursorHider* hider = m_Window->cursorHider();
        QCOMPARE(hider->timer().interval(), 3000);
        QVERIFY(hider->timer().isActive());
        m_Window->hideCursor();
        QVERIFY(hider->isCursorHidden());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

        QTest::keyClick(m_Window.data(), Qt::Key_A);
        QVERIFY(hider->isCursorHidden());
        QVERIFY(hider->timer().isActive());

        QTest::mouseMove(m_Window.data(), QPoint(20, 20));
        QTest::mouseMove(m_Window.data(), QPoint(40, 40));
        QTRY_VERIFY(!hider->isCursorHidden());
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(hider->timer().isActive());

        // An open log-upload dialog keeps the cursor.
        m_Window->onLogsUploadDialogVisibilityChanged(true);
        m_Window->hideCursor();
        QVERIFY(!hider->isCursorHidden());
        m_Window->onLogsUploadDialogVisibilityChanged(false);
        QVERIFY(hider->timer().isActive());
        QTRY_VERIFY_WITH_TIMEOUT(hider->isCursorHidden(), 6000);
        m_Window->restoreCursor();
    }

    void incomingCallToCallScreenWithTones()
    {
        m_Window->setSessionManager(m_Fixture.session());
        Zelcor::Controllers::CommunicationSession* session
            = m_Fixture.simulated()->offerIncomingCall(QStringLiteral("bruno.keller"));
        QVERIFY(session && session->getCall());
        QVERIFY(controller()->isIncomingCallRinging());
        QTRY_VERIFY(shown("crIncomingCall"));
        QVERIFY(!shown("crViewSelector"));

        QQuickItem* answer = item("crAnswerButton");
        QVERIFY(answer);
        QTest::mouseClick(m_Window.data(), Qt::LeftButton, Qt::NoModifier,
            answer->mapToScene(QPointF(answer->width() / 2, answer->height() / 2)).toPoint());
        QTRY_VERIFY(session->getCall() && session->getCall()->isActive());
        QTRY_VERIFY(shown("crCommunicationView"));
        // A one-to-one voice call: the number it is on and the in-call dial pad; full screen and
        // the own video wait for video.
        QCOMPARE(item("crDialInNumber")->property("text").toString(), session->getCall()->callerName());
        QVERIFY(shown("crInCallDialpad"));
        QVERIFY(!shown("crParticipantList"));
        QVERIFY(!item("crFullScreenButton")->isEnabled());
        QVERIFY(!item("crHideOwnVideoButton")->isEnabled());
        QVERIFY(item("crEndCallButton")->isEnabled());

        m_Fixture.recorder()->clear();
        QTest::keyClick(m_Window.data(), Qt::Key_5, Qt::NoModifier);
        QTest::keyClick(m_Window.data(), Qt::Key_NumberSign, Qt::NoModifier);
        const auto tones = m_Fixture.recorder()->requests(QStringLiteral("tones sent"));
        QCOMPARE(tones.size(), 2);
        QCOMPARE(tones.at(0).details.value("tones").toString(), QStringLiteral("5"));
        QCOMPARE(tones.at(1).details.value("tones").toString(), QStringLiteral("#"));

        // In the in-call dial pad's field a letter sends its group's digit and Enter sends "#".
        QQuickItem* digits = item("crInCallDialpad")->findChild<QQuickItem*>(QStringLiteral("crDialpadField"));
        QVERIFY(digits);
        QVERIFY(!item("crInCallDialpad")->findChild<QQuickItem*>(QStringLiteral("crDialpadDelete"))->isVisible());
        digits->forceActiveFocus();
        m_Fixture.recorder()->clear();
        QTest::keyClick(m_Window.data(), Qt::Key_J);
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        const auto fieldTones = m_Fixture.recorder()->requests(QStringLiteral("tones sent"));
        QCOMPARE(fieldTones.size(), 2);
        QCOMPARE(fieldTones.at(0).details.value("tones").toString(), QStringLiteral("5"));
        QCOMPARE(fieldTones.at(1).details.value("tones").toString(), QStringLiteral("#"));
        QCOMPARE(digits->property("text").toString(), QStringLiteral("5"));

        // A close request during the call ends the call and keeps the console and its analytics.
        Zelcor::Utils::GoogleAnalyticsHelper::getInstance().start();
        QCloseEvent close;
        QCoreApplication::sendEvent(m_Window.data(), &close);
        QVERIFY(!close.isAccepted());
        QVERIFY(Zelcor::Utils::GoogleAnalyticsHelper::getInstance().isRunning());
        QTRY_VERIFY(!controller()->getCurrentCommsSession());
        QTRY_VERIFY(shown("crMainView"));

        QCloseEvent second;
        QCoreApplication::sendEvent(m_Window.data(), &second);
        QVERIFY(second.isAccepted());
        QVERIFY(!Zelcor::Utils::GoogleAnalyticsHelper::getInstance().isRunning());
        QTRY_VERIFY(!m_Window);
    }

    // The far end offers video in a running voice call: ADD VIDEO takes it and the call's video
    // runs in the console's areas; DECLINE keeps the voice call. The question never times out.
    void videoOfferedInAVoiceCall_data()
    {
        QTest::addColumn<bool>("takeVideo");
        QTest::newRow("ADD VIDEO") << true;
        QTest::newRow("DECLINE") << false;
    }
    void videoOfferedInAVoiceCall()
    {
        QFETCH(bool, takeVideo);
        signIn();
        CallBasePtr* call = answeredCall();
        QVERIFY(call);
        QCOMPARE(text("crCallTimer"), QStringLiteral("00:00"));
        QVERIFY(!shown("crVideoUpgrade"));
        QVERIFY(!shown("crRemoteVideo"));

        m_Fixture.driver()->changeCallState(call->getCallId(), CallBasePtr::WaitingForUs);
        QTRY_VERIFY(shown("crVideoUpgrade"));
        QCOMPARE(text("crAnswerButton"), QStringLiteral("ADD VIDEO"));
        QVERIFY(!shown("crIncomingCaller"));
        QObject* timeout = item("crVideoUpgrade")->findChild<QObject*>(QStringLiteral("crIncomingCallTimeout"));
        QVERIFY(timeout);
        QVERIFY(!timeout->property("running").toBool());

        m_Fixture.recorder()->clear();
        click(takeVideo ? "crAnswerButton" : "crDeclineButton");
        const auto answers = m_Fixture.recorder()->requests(QStringLiteral("video request answered"));
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.first().details.value("video").toBool(), takeVideo);
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
        QTRY_VERIFY(!shown("crVideoUpgrade"));
        QCOMPARE(call->isVideoCall(), takeVideo);
        QTRY_COMPARE(shown("crRemoteVideo"), takeVideo);
        QCOMPARE(shown("crOwnVideo"), takeVideo);
        QCOMPARE(shown("crAudioCallDetails"), !takeVideo);
        QCOMPARE(item("crFullScreenButton")->isEnabled(), takeVideo);
        // The call renders into the areas shown, and only into them.
        QCOMPARE(call->getRemoteVideoRenderer().isValid(), takeVideo);
        QCOMPARE(call->getLocalVideoRenderer().isValid(), takeVideo);
        if (!takeVideo) {
            call->close();
            QTRY_VERIFY(shown("crMainView"));
            return;
        }

        // The room's own camera picture runs in its area.
        QTRY_VERIFY(call->isFeedingLocalVideo());
        auto* own = qobject_cast<Zelcor::MediaEngine::SimulatedVideoRenderer*>(
            call->getLocalVideoRenderer().value<QObject*>());
        QVERIFY(own);
        QTRY_VERIFY(!own->getCurrentFrame().isNull());

        // Hide My Video takes the own picture away; full screen hides the left pane.
        click("crHideOwnVideoButton");
        QTRY_VERIFY(!shown("crOwnVideo"));
        QVERIFY(!call->getLocalVideoRenderer().isValid());
        QVERIFY(!call->isFeedingLocalVideo());
        QVERIFY(shown("crLeftPane"));
        QTest::keyClick(m_Window.data(), Qt::Key_F11);
        QTRY_VERIFY(!shown("crLeftPane"));
        QTest::keyClick(m_Window.data(), Qt::Key_Escape);
        QTRY_VERIFY(shown("crLeftPane"));
        call->close();
        QTRY_VERIFY(shown("crMainView"));
    }

    // With video the controls hide when their time runs out; the muted call then shows the large
    // mute icon. A press on the video brings the controls back without acting on a button.
    void controlsHideOverVideoAndComeBackOnAPress()
    {
        signIn();
        CallBasePtr* call = answeredCall();
        QVERIFY(call);
        QQuickItem* controls = item("crSessionControls");
        QObject* hideTimer = controls->findChild<QObject*>(QStringLiteral("crSessionControlsHideTimer"));
        QVERIFY(hideTimer);
        // Without video the controls stay.
        QVERIFY(QMetaObject::invokeMethod(hideTimer, "triggered"));
        QVERIFY(controls->property("shown").toBool());

        call->toggleVideo();
        QTRY_VERIFY(shown("crRemoteVideo"));
        call->muteMicrophone();
        QTRY_VERIFY(call->microphoneMuted());
        QCOMPARE(text("crMuteButton"), QString()); // the texts wait for the mouse or a key
        // The mouse rests on the video: a press there is no move that would show the controls.
        QQuickItem* video = item("crMediaArea");
        const QPoint onVideo = video->mapToScene(QPointF(video->width() / 2, video->height() / 2)).toPoint();
        QTest::mouseMove(m_Window.data(), onVideo);
        QVERIFY(QMetaObject::invokeMethod(hideTimer, "triggered"));
        QVERIFY(!controls->property("shown").toBool());
        QTRY_VERIFY(!controls->isVisible());
        QTRY_VERIFY(shown("crMutedIcon"));

        m_Fixture.recorder()->clear();
        QTest::mouseClick(m_Window.data(), Qt::LeftButton, Qt::NoModifier, onVideo);
        QVERIFY(controls->property("shown").toBool());
        QTRY_VERIFY(!shown("crMutedIcon"));
        QVERIFY(call->microphoneMuted());
        QVERIFY(call->isVideoCall());
        QVERIFY(m_Fixture.recorder()->requests(QStringLiteral("call closed")).isEmpty());
        // Pressed again beside the buttons, they hide.
        QTest::mouseClick(m_Window.data(), Qt::LeftButton, Qt::NoModifier, onVideo);
        QVERIFY(!controls->property("shown").toBool());

        // A key press shows the texts of the buttons.
        QTest::keyClick(m_Window.data(), Qt::Key_Shift);
        QTRY_COMPARE(text("crMuteButton"), QStringLiteral("Unmute Voice"));
        call->close();
        QTRY_VERIFY(shown("crMainView"));
    }

    // A screen shared in the call fills the screen, under the name of who shares it; when the
    // share ends, full screen ends with it.
    void sharedScreenIsShownFullScreen()
    {
        signIn();
        CallBasePtr* call = answeredCall();
        QVERIFY(call);
        QVERIFY(!shown("crWebcollabWidget"));
        QVERIFY(m_Fixture.driver()->startShareFromPeer(QStringLiteral("bruno.keller"), QStringLiteral("room-share")));
        QTRY_VERIFY(shown("crWebcollabWidget"));
        QTRY_VERIFY(!shown("crLeftPane"));
        QVERIFY(item("crFullScreenButton")->property("checked").toBool());
        QTRY_COMPARE(text("crSharePresenterName"), QStringLiteral("Viewing: Bruno Keller"));
        QVERIFY(!shown("crAudioCallDetails"));

        QVERIFY(m_Fixture.driver()->changeSharer(QStringLiteral("room-share"), QString()));
        QTRY_VERIFY(!shown("crWebcollabWidget"));
        QVERIFY(!item("crFullScreenButton")->property("checked").toBool());
        QVERIFY(shown("crLeftPane"));
        QVERIFY(shown("crAudioCallDetails"));
        call->close();
        QTRY_VERIFY(shown("crMainView"));
    }

    // Joining a contact's room is a conference on its bridge: the conference id, the participant
    // list instead of the dial pad, and Leave Room, which ends it.
    void joinedRoomIsAConference()
    {
        signIn();
        QVERIFY(pickedInSearch(QStringLiteral("Alice")));
        QTRY_VERIFY(shown("crCommunicationView"));
        Zelcor::Controllers::CommunicationSession* session = controller()->getCurrentCommsSession();
        QVERIFY(session && session->isGroup());
        QCOMPARE(session->bridgeDialInNumber(), QStringLiteral("+15550600"));
        QCOMPARE(text("crConferenceId"), QStringLiteral("Conference ID 411286"));
        QVERIFY(!text("crDialInNumber").isEmpty());
        QVERIFY(shown("crParticipantList"));
        QVERIFY(!shown("crInCallDialpad"));
        QTRY_VERIFY(shown("crParticipantRoom"));
        QCOMPARE(text("crParticipantRoomName"), QStringLiteral("Room: Alice Martin"));
        QCOMPARE(text("crCallHeading"), QStringLiteral("VOICE CONFERENCE"));

        QAbstractItemModel* participants = controller()->participantModel();
        QAbstractItemModelTester tester(participants);
        QVERIFY(participants->rowCount() >= 1);
        const QVariantMap party
            = participants->data(participants->index(0, 0), participants->roleNames().key("participant")).toMap();
        QCOMPARE(party.value("inCall").toBool(), true);
        QCOMPARE(party.value("isOwner").toBool(), false);

        QVERIFY(shown("crLeaveRoomButton"));
        click("crLeaveRoomButton");
        QTRY_VERIFY(shown("crMainView"));
        QCOMPARE(participants->rowCount(), 0);
    }

    // A session left without call or share is closed after the idle time and the question's
    // grace time; a key while the question shows keeps it.
    void idleSessionIsClosedAfterTheQuestion()
    {
        signIn();
        QVERIFY(m_Fixture.driver()->sendChat(QStringLiteral("bruno.keller"), QStringLiteral("Anyone in the room?")));
        QTRY_VERIFY(controller()->getCurrentCommsSession());
        QPointer<Zelcor::Controllers::CommunicationSession> session = controller()->getCurrentCommsSession();
        QTRY_VERIFY(shown("crCommunicationView"));
        QVERIFY(!shown("crIdleTerminationNotice"));

        controller()->setSessionTerminationTimes(10, 60000);
        QTRY_VERIFY(controller()->askingSessionTermination());
        QTRY_VERIFY(shown("crIdleTerminationNotice"));
        QTest::keyClick(m_Window.data(), Qt::Key_Shift);
        QVERIFY(!controller()->askingSessionTermination());
        QTRY_VERIFY(!shown("crIdleTerminationNotice"));
        QVERIFY(session);

        controller()->setSessionTerminationTimes(10, 10);
        QTRY_VERIFY(!session || session->getState() == Zelcor::Controllers::CommunicationSession::None);
        QVERIFY(!controller()->askingSessionTermination());
        QTRY_VERIFY(shown("crMainView"));
        controller()->setSessionTerminationTimes(ConferenceRoomCommsSessionController::DefaultIdleSessionMs,
            ConferenceRoomCommsSessionController::DefaultTerminationGraceMs);
    }

    // The conference's organiser sends the room out: the call ends and the console says by whom,
    // until the next session comes. A dismissal from a call the room is not in changes nothing.
    void dismissedRoomIsTold()
    {
        signIn();
        CallBasePtr* call = answeredCall();
        QVERIFY(call);
        const int callId = call->getCallId();
        m_Fixture.driver()->dismissFromCall(callId + 1000, QStringLiteral("alice.martin"));
        QVERIFY(!controller()->showDismissMessage());
        QVERIFY(call->isActive());

        m_Fixture.driver()->dismissFromCall(callId, QStringLiteral("alice.martin"));
        QVERIFY(controller()->showDismissMessage());
        QCOMPARE(controller()->dismissedBy(), QStringLiteral("Alice Martin"));
        QTRY_VERIFY(shown("crDismissedView"));
        QCOMPARE(text("crDismissedBy"), QStringLiteral("by Alice Martin"));
        QVERIFY(!shown("crCalendarEvents") && !shown("crSearchView"));

        QVERIFY(m_Fixture.simulated()->offerIncomingCall(QStringLiteral("bruno.keller")));
        QVERIFY(!controller()->showDismissMessage());
        QTRY_VERIFY(shown("crIncomingCall"));
        controller()->getCurrentCommsSession()->close();
        QTRY_VERIFY(shown("crMainView"));
        QVERIFY(!shown("crDismissedView"));
    }

    // The script's dismissal from the meeting with the far end (the "dismissed" event) sends the
    // room out as the organiser's does; one from a chat leaves the call alone.
    void scriptedDismissalFromTheMeetingIsTold()
    {
        signIn();
        CallBasePtr* call = answeredCall();
        QVERIFY(call);
        using Driver = Zelcor::Simulation::Driver;
        QVERIFY(m_Fixture.driver()->dismissFromSession(
            QStringLiteral("bruno.keller"), Driver::DismissedFromChat, QStringLiteral("bruno.keller")));
        QVERIFY(!controller()->showDismissMessage());
        QVERIFY(call->isActive());

        QVERIFY(m_Fixture.driver()->dismissFromSession(
            QStringLiteral("bruno.keller"), Driver::DismissedFromMeeting, QStringLiteral("bruno.keller")));
        QVERIFY(controller()->showDismissMessage());
        QTRY_VERIFY(shown("crDismissedView"));
        QCOMPARE(text("crDismissedBy"), QStringLiteral("by Bruno Keller"));
        QVERIFY(call->isEnded());
    }

    // NOT NOW stops the countdown for good: nothing is installed when its time would have run out.
    // A countdown left to run installs at its end.
    void updateCountdownCanBeStopped()
    {
        signIn();
        QSignalSpy installing(m_Window.data(), &QML::ConferenceRoomAppWindow::updateAvailable);
        m_Window->onUpdateAvailableAndReady();
        QTRY_VERIFY(shown("crUpdateNotification"));
        QTRY_VERIFY(text("crUpdateNotificationText").contains(QStringLiteral("09 : 59")));
        QQuickItem* countdown = item("crUpdateNotification");
        countdown->setProperty("remainingSeconds", 2);
        click("crUpdateStopButton");
        QTRY_VERIFY(!shown("crUpdateNotification"));
        QVERIFY(m_Window->versionUpdateNotification().isEmpty());
        installing.clear();
        QTest::qWait(2500);
        QCOMPARE(installing.count(), 0);

        m_Window->onUpdateAvailableAndReady();
        QTRY_VERIFY(shown("crUpdateNotification"));
        installing.clear();
        item("crUpdateNotification")->setProperty("remainingSeconds", 1);
        QTRY_COMPARE_WITH_TIMEOUT(installing.count(), 1, 5000);
        QCOMPARE(installing.first().first().toBool(), false);
        m_Window->cancelUpdateInstallation();
    }

    void unansweredCallIsClosedAfterAMinute()
    {
        m_Window->setSessionManager(m_Fixture.session());
        Zelcor::Controllers::CommunicationSession* session
            = m_Fixture.simulated()->offerIncomingCall(QStringLiteral("bruno.keller"));
        QVERIFY(session);
        QPointer<CallBasePtr> call = session->getCall();
        QTRY_VERIFY(shown("crIncomingCall"));
        QObject* timeout = m_Window->contentItem()->findChild<QObject*>(QStringLiteral("crIncomingCallTimeout"));
        QVERIFY(timeout);
        QCOMPARE(timeout->property("interval").toInt(), 60000);
        QVERIFY(timeout->property("running").toBool());
        QVERIFY(QMetaObject::invokeMethod(timeout, "triggered"));
        QTRY_VERIFY(!call || !call->isIncoming() || call->getCallState() == CallBasePtr::Disconnected);
        QTRY_VERIFY(!controller()->isIncomingCallRinging());
        QTRY_VERIFY(shown("crMainView"));
    }

    // A number typed on the dial pad is called by its CALL button; the field is empty again, and
    // the call names the colleague the number belongs to.
    void dialledNumberIsCalled()
    {
        signIn();
        QTRY_VERIFY(shown("crView_dialpad"));
        click("crView_dialpad");
        QTRY_VERIFY(shown("crDialpadView"));
        QQuickItem* field = item("crDialpadField");
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());
        QVERIFY(!item("crDialButton")->isEnabled());
        typeText(QStringLiteral("5550123"));
        QCOMPARE(field->property("text").toString(), QStringLiteral("5550123"));
        QTRY_VERIFY(item("crDialButton")->isEnabled());

        m_Fixture.recorder()->clear();
        click("crDialButton");
        const auto placed = m_Fixture.recorder()->requests(QStringLiteral("call placed"));
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().details.value(QStringLiteral("to")).toString(), QStringLiteral("5550123"));
        QTRY_VERIFY(controller()->getCurrentCommsSession());
        QTRY_VERIFY(shown("crCommunicationView"));
        QCOMPARE(text("crCallParty"), QStringLiteral("5550123"));
        controller()->getCurrentCommsSession()->close();
        QTRY_VERIFY(shown("crMainView"));

        // A colleague's number, typed without its "+": the call shows whom it reached.
        click("crView_dialpad");
        QTRY_VERIFY(shown("crDialpadView"));
        QTRY_VERIFY(item("crDialpadField")->hasActiveFocus());
        typeText(QStringLiteral("155501003"));
        QTRY_VERIFY(item("crDialButton")->isEnabled());
        click("crDialButton");
        QTRY_VERIFY(shown("crCommunicationView"));
        QTRY_COMPARE(text("crCallParty"), QStringLiteral("Bruno Keller 155501003"));
        controller()->getCurrentCommsSession()->close();
        QTRY_VERIFY(shown("crMainView"));
    }

    // A press on delete removes the last digit; held, four more go one by one, then the rest.
    void holdingDeleteClearsTheNumber()
    {
        signIn();
        QTRY_VERIFY(shown("crView_dialpad"));
        click("crView_dialpad");
        QTRY_VERIFY(shown("crDialpadView"));
        QQuickItem* field = item("crDialpadField");
        QTRY_VERIFY(field->hasActiveFocus());
        typeText(QStringLiteral("5550123"));
        QQuickItem* button = item("crDialpadDelete");
        QVERIFY(button && button->isVisible());
        QObject* repeat = button->findChild<QObject*>(QStringLiteral("crDialpadDeleteRepeat"));
        QVERIFY(repeat);
        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mousePress(m_Window.data(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(field->property("text").toString(), QStringLiteral("555012"));
        QVERIFY(repeat->property("running").toBool());
        const QStringList after = { "55501", "5550", "555", "55", "" };
        for (const QString& expected : after) {
            QVERIFY(QMetaObject::invokeMethod(repeat, "triggered"));
            QCOMPARE(field->property("text").toString(), expected);
        }
        QVERIFY(!repeat->property("running").toBool());
        QTest::mouseRelease(m_Window.data(), Qt::LeftButton, Qt::NoModifier, centre);
    }

    // The search view lists the directory's matches. Enter on a contact with a room joins it on
    // its bridge; a contact without one gets the question whether to call instead.
    void searchJoinsOrCallsAContact()
    {
        signIn();
        click("crView_search");
        QTRY_VERIFY(shown("crSearchView"));
        QQuickItem* results = item("crSearchResults");
        QQuickItem* status = item("crSearchStatus");
        QQuickItem* field = item("crSearchField");
        QVERIFY(results && status && field);

        typeText(QStringLiteral("zzqx"));
        QTRY_COMPARE(status->property("text").toString(), QStringLiteral("No match found"));
        QCOMPARE(results->property("count").toInt(), 0);

        field->setProperty("text", QString());
        typeText(QStringLiteral("Alice"));
        QTRY_COMPARE(results->property("count").toInt(), 1);
        QAbstractItemModelTester tester(m_Window->contactSearchModel());
        QCOMPARE(status->property("text").toString(), QString());
        m_Fixture.recorder()->clear();
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        auto placed = m_Fixture.recorder()->requests(QStringLiteral("call placed"));
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().details.value(QStringLiteral("to")).toString(), QStringLiteral("+15550600"));
        QTRY_VERIFY(shown("crCommunicationView"));
        controller()->getCurrentCommsSession()->close();
        QTRY_VERIFY(shown("crMainView"));

        // Bruno has no room: the box asks, CALL calls his number.
        m_Fixture.recorder()->clear();
        QVERIFY(pickedInSearch(QStringLiteral("Bruno")));
        QTRY_VERIFY(shown("crJoinRoomError"));
        QCOMPARE(item("crJoinRoomErrorText")->property("text").toString(),
            QStringLiteral("Bruno Keller - Room unavailable. Make a voice call?"));
        QVERIFY(m_Fixture.recorder()->requests(QStringLiteral("call placed")).isEmpty());
        QTRY_VERIFY(item("crJoinRoomCallButton")->hasActiveFocus());
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        placed = m_Fixture.recorder()->requests(QStringLiteral("call placed"));
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().details.value(QStringLiteral("to")).toString(), QStringLiteral("+155501003"));
        QTRY_VERIFY(shown("crCommunicationView"));
        controller()->getCurrentCommsSession()->close();
        QTRY_VERIFY(shown("crMainView"));
    }

    // The question closes with CANCEL or when the search text changes.
    void joinRoomErrorCloses()
    {
        signIn();
        QVERIFY(pickedInSearch(QStringLiteral("Bruno")));
        QTRY_VERIFY(shown("crJoinRoomError"));
        click("crJoinRoomCancelButton");
        QTRY_VERIFY(!shown("crJoinRoomError"));

        QQuickItem* field = item("crSearchField");
        field->forceActiveFocus();
        QTest::keyClick(m_Window.data(), Qt::Key_Return);
        QTRY_VERIFY(shown("crJoinRoomError"));
        field->forceActiveFocus();
        QTest::keyClick(m_Window.data(), Qt::Key_X);
        QTRY_VERIFY(!shown("crJoinRoomError"));
    }

    void errorBannerKeepsOnlyCallAndChatRows()
    {
        Models::ConfRoomErrorInfoModel model(m_Fixture.session(), true, nullptr);
        QAbstractItemModelTester tester(&model);
        const int before = model.rowCount();
        for (int id : { 3, 5, 9, 13 }) {
            Models::ErrorInfoModel::ErrorInfo info;
            info.id = static_cast<Models::ErrorInfoModel::Id>(id);
            info.title = QStringLiteral("desktop banner");
            model.addData(info);
        }
        QCOMPARE(model.rowCount(), before);
        Models::ErrorInfoModel::ErrorInfo sip;
        sip.id = Models::ErrorInfoModel::SIP;
        model.fillErrorInfo(sip);
        QCOMPARE(sip.title,
            QStringLiteral("Calls are currently unavailable. If the problem persists, contact your administrator."));
        model.addData(sip);
        model.addData(sip);
        QCOMPARE(model.rowCount(), before + 1);
    }
};

QTEST_MAIN(TestConferenceRoomAppWindow)
#include "tst_conference_room_app_window.moc"
