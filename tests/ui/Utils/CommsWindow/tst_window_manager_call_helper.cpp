// The call helper over the demo account: an incoming call's popup and ring and what ends them,
// distinctive and silent alert-info values (and values naming files, which never reach the
// player), the "Confirm Call" question during an active call, and calls that come without a
// party or end before their popup.

#include "created_sessions.h"
#include "log_file.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/window_manager_call_helper.h"
#include "Utils/Sounds/incoming_call_player.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
namespace Ids = Zelcor::Configuration::Ids;
namespace Keys = Zelcor::Setting::Keys;

namespace {
// The ring expected when no other is chosen: init() leaves the user's ring file empty, and the
// player then uses this one.
const QString ConfiguredRing = QStringLiteral(":/sounds/ringing.wav");
// The ring expected for an alert-info value that names Bellcore-dr3.
const QString Dr3 = QStringLiteral(":/sounds/dr3_ShortShortLong.wav");
} // namespace

// Records the sessions whose communications UI the helper asks to show.
class RecordingWindowManager : public Utils::CommunicationsWindowManager
{
    Q_OBJECT
public:
    using CommunicationsWindowManager::CommunicationsWindowManager;
    // The entries are guarded pointers: a session deleted later reads as null here instead of
    // dangling. The order is that of the requests.
    QList<QPointer<CommunicationSession>> shown;

public slots:
    // Replaces the real opening of a window, so a test can tell from the list which sessions were
    // to be shown and how often.
    void showCommsUi(Zelcor::Controllers::CommunicationSession* session, bool force) override
    {
        // The helper is expected to ask without force. On a failure the macro returns at once, so
        // a forced request is not added to the list either.
        QVERIFY(!force);
        shown.append(session);
    }
};

// The session and the UI helper last for the whole run, while notifications, window manager and
// call helper are built anew for each test. The fixture's driver plays the far end: it offers
// calls and hangs them up. Results are read in three places: popups from m_Notifications, sounds
// from the recorder and requests for a session's UI from m_Manager.
class TestWindowManagerCallHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The log file comes before the session and is dropped after it, so it is there for the
        // session's whole life.
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Fixture.start());
        m_UiHelper = std::make_unique<Utils::CommunicationSessionUiHelper>(session(), nullptr);
    }

    void init()
    {
        m_Fixture.beginTest();
        // Settings and configuration outlive a test, and init() also runs before each data row.
        // Without these values a row that hides popups or turns the confirmation off would change
        // the tests after it.
        Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
        userSettings.setValue(Keys::IncomingRingFile, QString());
        userSettings.setValue(Keys::IncomingRingOn, true);
        userSettings.setValue(Keys::ConfirmCallDuringActiveCall, true);
        session()->config()->setValue(Ids::HideNotifications, QString());
        session()->config()->setValue(Ids::MuteAlerts, QString());
        session()->config()->setValue(Ids::ShowAudioOnlyCalls, true);

        // Each object is handed to the next: the notifications to the window manager, and both to
        // the call helper. cleanup() takes them down in the opposite order.
        m_Notifications = std::make_unique<NotificationManager>();
        m_Notifications->setCommunicationSessionUiHelper(m_UiHelper.get());
        m_Manager
            = std::make_unique<RecordingWindowManager>(m_Notifications.get(), session()->contactsManager(), nullptr);
        m_Helper = std::make_unique<Utils::WindowManagerCallHelper>();
        QVERIFY(m_Helper->Initialize(session(), nullptr, m_Manager.get(), m_Notifications.get()));
        // Cleared last, so nothing recorded during the set-up counts in a test.
        recorder()->clear();
    }

    void cleanup()
    {
        // Calls are closed while helper, manager and notifications still exist, so these can react
        // to the end of a call as they do in use. This also clears up after a test that stopped at
        // a failed check.
        for (const Zelcor::MediaEngine::Call& call : session()->callController()->getCalls())
            call->close();
        // A closed call leaves the controller's list only after some events have run. Taking the
        // helper down earlier would leave live calls for the next test.
        QTRY_VERIFY(session()->callController()->getCalls().isEmpty());
        TestSupport::closeMessageWindows();
        m_Helper.reset();
        m_Manager.reset();
        m_Notifications.reset();
        m_Fixture.endTest();
    }

    void cleanupTestCase()
    {
        m_UiHelper.reset();
        m_Fixture.stop();
        m_Log.reset();
    }

    // One popup and one ring however often the manager asks; the far end's hang-up closes the
    // popup and stops the ring.
    void incomingCallPopsUpAndRingsUntilHungUp()
    {
        QSignalSpy playing(m_Helper.get(), &Utils::WindowManagerCallHelper::playingIncomingCallAlert);
        QSignalSpy stopping(m_Helper.get(), &Utils::WindowManagerCallHelper::stoppingIncomingCallAlert);
        CommunicationSession* alice = incomingCall(QStringLiteral("alice.martin"));
        QVERIFY(alice);
        Utils::CommunicationSessionUiData* uiData = uiDataFor(alice);
        // The same call is announced twice on purpose. The counts of one popup, one played sound
        // and one signal below show that the second request changes nothing.
        m_Helper->showCallNotification(uiData, false);
        m_Helper->showCallNotification(uiData, false);

        QCOMPARE(m_Notifications->notifications().size(), 1);
        QCOMPARE(played(), QStringList(ConfiguredRing));
        QCOMPARE(playing.count(), 1);
        QCOMPARE(alice->getCall()->callerName(), QStringLiteral("Alice Martin"));

        m_Fixture.driver()->hangUpCall(alice->getCall()->getCallId());
        // The hang-up arrives through the event loop, so the test waits for the popup to go. The
        // ring has stopped by then and is checked directly.
        QTRY_VERIFY(m_Notifications->notifications().isEmpty());
        QCOMPARE(stopped(), QStringList(ConfiguredRing));
        QCOMPARE(stopping.count(), 1);
    }

    // A flood of calls opens a bounded stack of popups; the rest wait in order and open as popups
    // close, each tied to its own call; a call that ends while it waits never gets one.
    void aFloodOfCallsKeepsTheStackBounded()
    {
        const int open = NotificationManager::MaximumOpen;
        const int waiting = 12;
        QList<CommunicationSession*> sessions;
        // The ids are noted now because a session may no longer have its call after the hang-up.
        QList<int> callIds;
        for (int i = 0; i < open + waiting; ++i) {
            CommunicationSession* call = incomingCall(QStringLiteral("alice.martin"));
            QVERIFY(call);
            m_Helper->showCallNotification(uiDataFor(call), false);
            sessions << call;
            callIds << call->getCall()->getCallId();
        }
        QCOMPARE(m_Notifications->notifications().size(), open);
        QCOMPARE(m_Notifications->waitingCount(), waiting);
        const auto popupOf = [this, &sessions](int index) {
            return m_Notifications->findNotification(
                sessions.at(index), NotificationManager::NotificationType::CallNotification);
        };

        // With N popups open, calls 0 to N-1 are on show and N to N+11 wait. Call N ends while
        // waiting, which leaves 11. Then calls 0, 1 and 2 end and their places go to N+1, N+2 and
        // N+3, which leaves 8, that is 12 - 4. Call N+4 is now first in line.
        m_Fixture.driver()->hangUpCall(callIds.at(open));
        for (int i = 0; i < 3; ++i)
            m_Fixture.driver()->hangUpCall(callIds.at(i));
        QTRY_COMPARE(m_Notifications->waitingCount(), waiting - 4);
        QCOMPARE(m_Notifications->notifications().size(), open);
        QVERIFY(!popupOf(open));
        QVERIFY(popupOf(open + 1) && popupOf(open + 2) && popupOf(open + 3));
        QVERIFY(!popupOf(open + 4));

        // A popup that waited closes with its call.
        m_Fixture.driver()->hangUpCall(callIds.at(open + 1));
        QTRY_VERIFY(!popupOf(open + 1));
        // The place freed by call N+1 goes to N+4, so the number of open popups stays the same.
        QTRY_VERIFY(popupOf(open + 4));
        QCOMPARE(m_Notifications->notifications().size(), open);
    }

    // Answering from the popup connects the call, asks the manager for the session's UI and ends
    // popup and ring; ignoring the popup stops the ring.
    void answersOrIgnoresFromThePopup()
    {
        CommunicationSession* bruno = incomingCall(QStringLiteral("bruno.keller"));
        m_Helper->showCallNotification(uiDataFor(bruno), false);
        QCOMPARE(m_Notifications->notifications().size(), 1);
        // The click goes to the button in the popup itself, so the way from the popup to the call
        // is tested as well.
        QVERIFY(TestSupport::click(
            TestSupport::findItem(m_Notifications->notifications().first(), QStringLiteral("audioButton"))));
        QTRY_COMPARE(bruno->getCall()->getCallState(), int(CallBasePtr::InACall));
        QCOMPARE(m_Manager->shown, QList<QPointer<CommunicationSession>>({ bruno }));
        QTRY_VERIFY(m_Notifications->notifications().isEmpty());
        // Answering may stop the sound more than once, so this asks only that the ring is among
        // the stopped files.
        QVERIFY(stopped().contains(ConfiguredRing));

        // From here on, played() and stopped() speak of the second call only.
        recorder()->clear();
        Utils::CommunicationSessionUiData* uiData = uiDataFor(incomingCall(QStringLiteral("chloe.dubois")));
        m_Helper->showCallNotification(uiData, false);
        QVERIFY(!played().isEmpty());
        // The signal stands for the user ignoring the popup. The ring stops within the emit, while
        // the popup may take some events to close.
        emit uiData->callNotificationIgnored();
        QVERIFY(!stopped().isEmpty());
        QTRY_VERIFY(m_Notifications->notifications().isEmpty());
        // Still the one entry from the answered call: ignoring a call asks for no UI.
        QCOMPARE(m_Manager->shown.size(), 1);
    }

    // A placed call rings back from the far end's ringing until it answers.
    void ringBackUntilAnswered()
    {
        // The collector must exist before the call is placed, or it would miss the new session.
        TestSupport::CreatedSessions created(session()->commsSessionController());
        QVERIFY(session()->commsSessionController()->createCall(QStringLiteral("+15550100"), 4));
        QCOMPARE(created.count(), 1);
        auto* placed = created.first();
        m_Helper->connectSignals(placed);
        // Connecting the same session twice must not double its signals. The list of played sounds
        // below has a single entry, so a second ring-back would fail it.
        m_Helper->connectSignals(placed);
        QTRY_COMPARE(placed->getCall()->getCallState(), int(CallBasePtr::InACall));
        QCOMPARE(played(), QStringList(QStringLiteral(":/sounds/calling.wav")));
        QVERIFY(stopped().contains(QStringLiteral(":/sounds/calling.wav")));
    }

    // Popup and ring have separate expectations, since hiding the one must not silence the other.
    // The value "message" does not concern calls, so both stay on in that row.
    void quietConfiguration_data()
    {
        QTest::addColumn<QString>("hide");
        QTest::addColumn<QString>("mute");
        QTest::addColumn<bool>("popup");
        QTest::addColumn<bool>("ring");
        QTest::newRow("popups hidden for calls") << "call"
                                                 << "" << false << true;
        QTest::newRow("popups hidden for all") << "all"
                                               << "" << false << true;
        QTest::newRow("popups hidden for messages") << "message"
                                                    << "" << true << true;
        QTest::newRow("sounds muted for all") << ""
                                              << "all" << true << false;
        QTest::newRow("both quiet") << "call"
                                    << "call" << false << false;
    }

    void quietConfiguration()
    {
        QFETCH(QString, hide);
        QFETCH(QString, mute);
        QFETCH(bool, popup);
        QFETCH(bool, ring);
        session()->config()->setValue(Ids::HideNotifications, hide);
        session()->config()->setValue(Ids::MuteAlerts, mute);
        QSignalSpy playing(m_Helper.get(), &Utils::WindowManagerCallHelper::playingIncomingCallAlert);
        // No alert-info is set, so any ring here is the configured one and only the two
        // configuration values decide.
        m_Helper->showCallNotification(uiDataFor(incomingCall(QStringLiteral("chloe.dubois"))), false);
        QCOMPARE(m_Notifications->notifications().size(), popup ? 1 : 0);
        QCOMPARE(playing.count(), ring ? 1 : 0);
        QCOMPARE(played().size(), ring ? 1 : 0);
    }

    // Only the fixed table of alert-info values chooses a ring: a value naming a file falls back
    // to the configured ring, so nothing outside the program's sounds is ever read.
    void alertInfoChoosesTheRing_data()
    {
        // An empty ring in a row means that silence is expected, with no sound played and no
        // signal. The two spellings of Bellcore-dr3 show that case does not matter, and the last
        // row shows that the bare name of an existing sound does not choose it.
        QTest::addColumn<QByteArray>("alertInfo");
        QTest::addColumn<QString>("ring");
        QTest::newRow("distinctive") << QByteArray("<http://127.0.0.1/Bellcore-dr3>") << Dr3;
        QTest::newRow("distinctive, other case") << QByteArray("<HTTP://127.0.0.1/bellcore-DR3>") << Dr3;
        QTest::newRow("silent in capitals") << QByteArray("<HTTP://127.0.0.1/SILENT>") << QString();
        QTest::newRow("relative path") << QByteArray("../../etc/passwd") << ConfiguredRing;
        QTest::newRow("absolute path") << QByteArray("/etc/passwd") << ConfiguredRing;
        QTest::newRow("path in the address") << QByteArray("<http://127.0.0.1/../../../etc/passwd>") << ConfiguredRing;
        QTest::newRow("file address") << QByteArray("<file:///etc/passwd>") << ConfiguredRing;
        QTest::newRow("sound name") << QByteArray("dr3_ShortShortLong.wav") << ConfiguredRing;
    }

    void alertInfoChoosesTheRing()
    {
        QFETCH(QByteArray, alertInfo);
        QFETCH(QString, ring);
        QSignalSpy playing(m_Helper.get(), &Utils::WindowManagerCallHelper::playingIncomingCallAlert);
        CommunicationSession* daniel = incomingCall(QStringLiteral("daniel.novak"));
        // The ring is chosen when the call is announced, so the value has to be set before
        // showCallNotification().
        daniel->getCall()->setAlerting(1, alertInfo);
        m_Helper->showCallNotification(uiDataFor(daniel), false);

        QCOMPARE(played(), ring.isEmpty() ? QStringList() : QStringList(ring));
        QCOMPARE(playing.count(), ring.isEmpty() ? 0 : 1);
        // Holds for the silent row too: whatever was asked for, the player's file is one from the
        // Qt resources built into the program.
        QVERIFY(m_Helper->incomingSound()->getFile().startsWith(QLatin1String(":/sounds/")));
    }

    // A distinctive ring lasts one call: once it is answered (and over), the next call rings with
    // the configured file.
    void nextCallRingsTheConfiguredRing()
    {
        CommunicationSession* first = incomingCall(QStringLiteral("alice.martin"));
        first->getCall()->setAlerting(1, "<http://127.0.0.1/Bellcore-dr3>");
        m_Helper->showCallNotification(uiDataFor(first), false);
        // Answering ends the distinctive ring. The call is then closed as well, because a call
        // that comes during another one is not announced with the configured ring.
        first->getCall()->accept();
        QTRY_VERIFY(stopped().contains(Dr3));
        first->getCall()->close();
        QTRY_VERIFY(session()->callController()->getCalls().isEmpty());
        // The ring hears that no call is active on a later turn of the event loop.
        QTRY_VERIFY(m_Helper->incomingSound()->getFile() != QLatin1String(":/sounds/call_waiting.wav"));

        recorder()->clear();
        m_Helper->showCallNotification(uiDataFor(incomingCall(QStringLiteral("bruno.keller"))), false);
        QTRY_COMPARE(played(), QStringList(ConfiguredRing));
    }

    void confirmCallDuringActiveCall_data()
    {
        // "asked" and "answered" are separate because a call can be answered without a question,
        // as in the row with the setting off.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("answered");
        QTest::newRow("yes") << "yes" << true << true;
        QTest::newRow("no") << "no" << true << false;
        QTest::newRow("answered again") << "again" << true << true;
        QTest::newRow("never asked (setting 34 off)") << "off" << false << true;
    }

    // Answering a second call while one is active asks first; Yes answers it (holding the first)
    // and asks the manager to show it, No ends it, answering the same call again confirms.
    void confirmCallDuringActiveCall()
    {
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, answered);
        // The helper was initialized before this change, so the row also shows that the setting is
        // read when a call is answered and not kept from the start.
        if (answer == QLatin1String("off"))
            Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                .setValue(Keys::ConfirmCallDuringActiveCall, false);
        CommunicationSession* active = incomingCall(QStringLiteral("alice.martin"));
        active->getCall()->accept();
        // The first call must really be active, as otherwise there is nothing to put on hold and
        // no question to ask.
        QTRY_COMPARE(active->getCall()->getCallState(), int(CallBasePtr::InACall));

        CommunicationSession* second = incomingCall(QStringLiteral("bruno.keller"));
        // Guarded, because a call ended by No may be deleted before the last checks.
        QPointer<CallBasePtr> call = second->getCall();
        m_Helper->showCallNotification(uiDataFor(second), false);
        // The call is accepted directly, not through the popup or the helper. The question must
        // come up on this way as well.
        call->accept();
        // Checked without waiting: the question opens within accept().
        QCOMPARE(bool(m_Helper->callConfirmationWindow()), asked);
        // The popup goes as soon as the user has tried to answer, even while the question is still
        // open.
        QTRY_VERIFY(m_Notifications->notifications().isEmpty());
        if (asked) {
            Dialogs::MessageWindow* box = nullptr;
            // The macro evaluates its expression again on each try, so box ends up as the window
            // that was found. The extra parentheses mark the assignment as intended.
            QTRY_VERIFY((box = TestSupport::messageWindow(QStringLiteral("Confirm Call"))));
            QCOMPARE(TestSupport::messageText(box),
                QStringLiteral("Answering a call will put the active call on hold. Do you want to continue?"));
            if (answer == QLatin1String("again"))
                call->accept();
            else
                QVERIFY(TestSupport::clickButton(
                    box, answer == QLatin1String("yes") ? QDialogButtonBox::Yes : QDialogButtonBox::No));
            QTRY_VERIFY(!m_Helper->callConfirmationWindow());
            QTRY_COMPARE(TestSupport::messageWindows().size(), 0);
        }
        if (answered) {
            QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
            QCOMPARE(m_Manager->shown.size(), 1);
            QCOMPARE(m_Manager->shown.first(), second);
        } else {
            // The ended call may already be deleted, so null counts as ended too.
            QTRY_VERIFY(!call || call->isEnded());
            QVERIFY(m_Manager->shown.isEmpty());
        }
    }

    // A third call asking while the second one's question is open leaves that question to the
    // second call: nothing is answered until the user says yes, and the third call gets its own
    // question once the first is answered; a waiting call that ends is asked about no more.
    void secondCallWaitsForItsOwnConfirmation_data()
    {
        QTest::addColumn<bool>("thirdHangsUpWhileWaiting");
        QTest::newRow("third asked next") << false;
        QTest::newRow("third ends while waiting") << true;
    }

    void secondCallWaitsForItsOwnConfirmation()
    {
        QFETCH(bool, thirdHangsUpWhileWaiting);
        CommunicationSession* active = incomingCall(QStringLiteral("alice.martin"));
        active->getCall()->accept();
        QTRY_COMPARE(active->getCall()->getCallState(), int(CallBasePtr::InACall));
        CommunicationSession* second = incomingCall(QStringLiteral("bruno.keller"));
        CommunicationSession* third = incomingCall(QStringLiteral("chloe.dubois"));
        // Guarded, as the third call ends in both rows and may be deleted before it is checked.
        QPointer<CallBasePtr> thirdCall = third->getCall();
        second->getCall()->accept();
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Confirm Call")).size(), 1);
        // Kept as a guarded pointer, so the test can see below when this box is really gone.
        QPointer<Dialogs::MessageWindow> secondBox = m_Helper->callConfirmationWindow();
        thirdCall->accept();
        // Gives a wrongly opened second box time to appear before the checks that there is none.
        QTest::qWait(50);
        QCOMPARE(m_Helper->callConfirmationWindow(), secondBox.data());
        QCOMPARE(TestSupport::messageWindows(QStringLiteral("Confirm Call")).size(), 1);
        // Both calls still ring: asking for the third neither answers it nor counts as a Yes for
        // the second.
        QVERIFY(second->getCall()->isRinging());
        QVERIFY(thirdCall->isRinging());
        QVERIFY(m_Manager->shown.isEmpty());
        if (thirdHangsUpWhileWaiting) {
            m_Fixture.driver()->hangUpCall(thirdCall->getCallId());
            QTRY_VERIFY(!thirdCall || thirdCall->isEnded());
        }

        QVERIFY(TestSupport::clickButton(secondBox, QDialogButtonBox::Yes));
        QTRY_COMPARE(second->getCall()->getCallState(), int(CallBasePtr::InACall));
        QCOMPARE(m_Manager->shown, QList<QPointer<CommunicationSession>>({ second }));
        if (thirdHangsUpWhileWaiting) {
            // Again a wait for something that must not come, here a question about the call that
            // has ended.
            QTest::qWait(50);
            QVERIFY(!m_Helper->callConfirmationWindow());
            QCOMPARE(TestSupport::messageWindows(QStringLiteral("Confirm Call")).size(), 0);
            return;
        }
        Dialogs::MessageWindow* thirdBox = nullptr;
        // The first box has to be gone before the next one is fetched. Otherwise thirdBox could be
        // the old window and the No would go to the wrong question.
        QTRY_VERIFY(secondBox.isNull());
        QTRY_VERIFY((thirdBox = m_Helper->callConfirmationWindow()));
        QVERIFY(thirdCall->isRinging());
        QVERIFY(TestSupport::clickButton(thirdBox, QDialogButtonBox::No));
        QTRY_VERIFY(!thirdCall || thirdCall->isEnded());
        // The list is unchanged: the refused call was never to be shown.
        QCOMPARE(m_Manager->shown, QList<QPointer<CommunicationSession>>({ second }));
    }

    // A call that goes away before the question is answered takes its box with it.
    void confirmationClosesWithItsCall()
    {
        CommunicationSession* active = incomingCall(QStringLiteral("alice.martin"));
        active->getCall()->accept();
        QTRY_COMPARE(active->getCall()->getCallState(), int(CallBasePtr::InACall));
        CommunicationSession* second = incomingCall(QStringLiteral("bruno.keller"));
        second->getCall()->accept();
        QVERIFY(m_Helper->callConfirmationWindow());
        // The far end hangs up, so the box must close without an answer, and nobody is asked to
        // show the session.
        m_Fixture.driver()->hangUpCall(second->getCall()->getCallId());
        QTRY_VERIFY(!m_Helper->callConfirmationWindow());
        QVERIFY(m_Manager->shown.isEmpty());
    }

    // No party, or a call over before its popup: nothing shows, nothing rings, nothing breaks.
    void callsWithoutPartyOrAlreadyOver()
    {
        CommunicationSession bare;
        // Session, call and UI data are built by hand, because a call offered by the driver comes
        // with its caller.
        CallBasePtr partyless(nullptr, 1, true, CallBasePtr::Audio, QString(), QString());
        // Puts the call in the incoming state, as no server reports it here.
        partyless.applyState(CallBasePtr::Incoming);
        bare.setCall(&partyless);
        Utils::CommunicationSessionUiData bareUi(&bare);
        m_Helper->showCallNotification(&bareUi, false);
        QCOMPARE(partyless.callerName(), QStringLiteral("Unknown"));
        // A call without a party still rings once and goes by the name "Unknown". Silence is
        // expected only for the call further down that is already over.
        QCOMPARE(played().size(), 1);
        partyless.close();
        QTRY_VERIFY(m_Notifications->notifications().isEmpty());

        recorder()->clear();
        CommunicationSession* hugo = incomingCall(QStringLiteral("hugo.silva"));
        // The manager lets the UI data go with its session.
        QPointer<Utils::CommunicationSessionUiData> uiData = uiDataFor(hugo);
        QPointer<CallBasePtr> over = hugo->getCall();
        over->close();
        QTRY_VERIFY(!over || over->isEnded());
        // The UI data may still exist at this point although its call has ended. After the pending
        // deletions below the same request is made again, and the guarded pointer may then be
        // null. Neither may bring up a popup or a ring.
        m_Helper->showCallNotification(uiData, false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_Helper->showCallNotification(uiData, false);
        // A null argument must be ignored as well, without a sound.
        m_Helper->startIncomingRinger(nullptr);
        QVERIFY(m_Notifications->notifications().isEmpty());
        QVERIFY(played().isEmpty());
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }

    // Gives the files in the order they were recorded, repeats included. Comparing the result with
    // a list of one file therefore checks the file and that it came exactly once.
    QStringList soundFiles(const QString& kind) const
    {
        QStringList files;
        for (const Zelcor::Simulation::RecordedRequest& request : recorder()->requests(kind))
            files.append(request.details.value(QStringLiteral("file")).toString());
        return files;
    }
    QStringList played() const { return soundFiles(QStringLiteral("sound played")); }
    QStringList stopped() const { return soundFiles(QStringLiteral("sound stopped")); }

    CommunicationSession* incomingCall(const QString& from)
    {
        // The collector listens before the call is offered, and the session must be announced
        // during the offer, as nothing waits for it. Null means that the offer failed or that no
        // session came. The session is not the caller's to delete.
        TestSupport::CreatedSessions created(session()->commsSessionController());
        if (!m_Fixture.driver()->offerIncomingCall(from) || created.isEmpty())
            return nullptr;
        return created.first();
    }

    // The session's UI data, kept by the window manager as its own.
    Utils::CommunicationSessionUiData* uiDataFor(CommunicationSession* session)
    {
        // The manager keeps the UI data, so a test must not delete it, and must guard the pointer
        // if it uses it after the call has ended.
        return m_Manager->createCommsUiData(session, 0);
    }

    // Destroyed in reverse order, from the helper to the log file, which matches the order used in
    // cleanup() and cleanupTestCase().
    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Utils::CommunicationSessionUiHelper> m_UiHelper;
    std::unique_ptr<NotificationManager> m_Notifications;
    std::unique_ptr<RecordingWindowManager> m_Manager;
    std::unique_ptr<Utils::WindowManagerCallHelper> m_Helper;
};

QTEST_MAIN(TestWindowManagerCallHelper)
#include "tst_window_manager_call_helper.moc"
