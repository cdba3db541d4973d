// A session's menu actions over the demo account: which actions a call or a broadcast chat gets
// under the server's configuration and record mode, which are enabled in each call state, the
// texts that follow the call, the chat and where the session is shown, and what triggering them
// asks of the server.

#include "log_file.h"
#include "message_boxes.h"
#include "recorded_changes.h"
#include "session_actions_fixture.h"

#include "Dialogs/message_window.h"
#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "libqml/window/qml_window.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

using Actions = Utils::Actions::CommunicationsWindowMenuActions;
using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
namespace Ids = Zelcor::Configuration::Ids;

using ConfigValues = QMap<int, QVariant>;
// QTest::addColumn and QFETCH carry a column's value in a QVariant, so its type has to be known to
// the meta-type system. The alias matters as well: the macro takes one argument, and the comma in
// QMap<int, QVariant> would split it in two.
Q_DECLARE_METATYPE(ConfigValues)

namespace {

const QString Number = QStringLiteral("+15550100");
// Every call action whose enabled state follows the call.
const QList<int> CallActions { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };

// "0 2 3": lists of types compare readably.
QString listed(const QList<int>& types)
{
    // The order of the input is kept and nothing is sorted, so two lists compare equal only when
    // their types come in the same order.
    QStringList numbers;
    for (int type : types)
        numbers.append(QString::number(type));
    return numbers.join(QLatin1Char(' '));
}

// Probes each value from -1 to 30 and keeps those that have an action. The result is in ascending
// order, so an expected list must be ascending too, and a new type above 30 needs a wider range
// here or it goes unnoticed.
QString typesOf(const Actions* actions)
{
    QList<int> types;
    for (int type = -1; type <= 30; ++type) {
        if (actions->getAction(Actions::ActionType(type)))
            types.append(type);
    }
    return listed(types);
}

// A type without an action is left out just like a disabled one, so this alone does not tell
// whether an action exists. The result follows the order of `among`.
QString enabledOf(const Actions* actions, const QList<int>& among)
{
    QList<int> enabled;
    for (int type : among) {
        const QAction* action = actions->getAction(Actions::ActionType(type));
        if (action && action->isEnabled())
            enabled.append(type);
    }
    return listed(enabled);
}

QString text(const Actions* actions, Actions::ActionType type)
{
    const QAction* action = actions->getAction(type);
    return action ? action->text() : QStringLiteral("<none>");
}

// Tells whether the action exists, not whether it did anything: QAction ignores a trigger while it
// is disabled, and the result is still true. Tests therefore check the effect separately. The
// pointer is only tested after the trigger, not followed.
bool trigger(Actions* actions, Actions::ActionType type)
{
    QAction* action = actions->getAction(type);
    if (action)
        action->trigger();
    return action;
}

// Works on its own copy of `types`, so one base list can serve many rows. Removing a type that is
// not in the list changes nothing.
QList<int> without(QList<int> types, const QList<int>& removed)
{
    for (int type : removed)
        types.removeAll(type);
    return types;
}

} // namespace

// A window whose window system keeps it where it is.
class RefusingWindow : public QML::Window
{
public:
    // The same arguments as the plain window in alwaysOnTopFollowsTheWindow(), so the two differ
    // only in how they answer setAlwaysOnTop().
    RefusingWindow()
        : QML::Window(false, false, nullptr)
    { }
    // Reports failure without calling the base class, so this call leaves the window's own on-top
    // state untouched.
    bool setAlwaysOnTop(bool) override { return false; }
};

// One signed-in fixture serves all the tests, and cleanup() is what keeps them apart. A test
// typically gets a session from the fixture, makes UI data for it, triggers actions and waits with
// QTRY_ macros while the simulated server answers through the event loop. The UI data is local to
// the test, so it is gone before cleanup() ends the sessions. Configuration and record mode are
// shared state: a test sets them before it places its call.
class TestCommunicationsWindowMenuActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Fixture = std::make_unique<Fixture::SessionActions>();
        QVERIFY(m_Fixture->start());
        // These are the settings that the rows of actionSet_data() change. A row that changes
        // another one must add its id here, or the changed value stays in force for the tests that
        // follow.
        for (int id : { Ids::TransferEnabled, Ids::CallRecordingEnabled, Ids::AudioCallsEnabled, Ids::VideoCallsEnabled,
                 Ids::CallFromPhoneEnabled, Ids::ChatEnabled })
            m_Configured.insert(id, m_Fixture->config()->value(id));
    }

    // Runs after every test function and every data row, also when a check failed and the function
    // returned early, so tests need not undo their settings themselves. The record mode goes back
    // to a fixed value, the one with pause, which the recording steps of the other tests count on.
    void cleanup()
    {
        m_Fixture->endAll();
        for (auto it = m_Configured.cbegin(); it != m_Configured.cend(); ++it)
            m_Fixture->config()->setValue(it.key(), it.value());
        m_Fixture->session()->callController()->setRecordMode(CallBasePtr::RecordOnDemandWithPause);
    }

    // The reverse of the order of creation: the log object outlives the fixture and whatever
    // happens while the session is taken down.
    void cleanupTestCase()
    {
        m_Fixture.reset();
        m_Log.reset();
    }

    void actionSet_data()
    {
        QTest::addColumn<bool>("broadcast");
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<int>("recordMode");
        QTest::addColumn<QList<int>>("expected");
        // The full set of an answered call with nothing switched off. The other call rows take
        // types away from it, so a new call action has to be added here once, in ascending order.
        const QList<int> call { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 21, 22 };
        const int pauseMode = CallBasePtr::RecordOnDemandWithPause;
        QTest::newRow("call") << false << ConfigValues() << pauseMode << call;
        QTest::newRow("transfer off") << false << ConfigValues { { Ids::TransferEnabled, false } } << pauseMode
                                      << without(call, { 4, 5 });
        // Only the mode with pause has the sub-menu (9) and a separate stop action (11). Here 10,
        // the start action, is left as the single recording action.
        QTest::newRow("record on demand")
            << false << ConfigValues() << int(CallBasePtr::RecordOnDemand) << without(call, { 9, 11 });
        QTest::newRow("record always") << false << ConfigValues() << int(CallBasePtr::RecordAlways)
                                       << without(call, { 9, 11 });
        // With recording ruled out the start action goes too, the same result as switching
        // recording off in the configuration.
        QTest::newRow("record never") << false << ConfigValues() << int(CallBasePtr::RecordNever)
                                      << without(call, { 9, 10, 11 });
        QTest::newRow("recording off") << false << ConfigValues { { Ids::CallRecordingEnabled, false } } << pauseMode
                                       << without(call, { 9, 10, 11 });
        QTest::newRow("no call kind offered")
            << false
            << ConfigValues { { Ids::AudioCallsEnabled, false }, { Ids::VideoCallsEnabled, false },
                   { Ids::CallFromPhoneEnabled, false } }
            << pauseMode << without(call, { 3, 6 }); // conference needs audio calls

        QTest::newRow("chat off") << false << ConfigValues { { Ids::ChatEnabled, false } } << pauseMode
                                  << without(call, { 12 });
        // No call type from 2 to 11 appears without a call, and type 1 appears in the broadcast
        // rows alone. The chat type 12 still depends on the configuration, as the next row shows.
        QTest::newRow("broadcast") << true << ConfigValues() << pauseMode << QList<int> { 0, 1, 12, 20, 21, 22 };
        QTest::newRow("broadcast, chat off")
            << true << ConfigValues { { Ids::ChatEnabled, false } } << pauseMode << QList<int> { 0, 1, 20, 21, 22 };
    }

    // Which actions exist is decided once, from the session's kind, the configuration and the
    // call's record mode; every other type reads as null.
    void actionSet()
    {
        QFETCH(bool, broadcast);
        QFETCH(ConfigValues, config);
        QFETCH(int, recordMode);
        QFETCH(QList<int>, expected);
        // The configuration and the record mode have to be in place before the call is placed and
        // its UI data made. Changed later, they would not alter a set of actions that already
        // exists.
        for (auto it = config.cbegin(); it != config.cend(); ++it)
            m_Fixture->config()->setValue(it.key(), it.value());
        m_Fixture->session()->callController()->setRecordMode(recordMode);

        std::unique_ptr<CommunicationSession> own;
        Fixture::BroadcastChat chat;
        CommunicationSession* session = nullptr;
        // The server carries no broadcast, so this session is built by hand, has no call and is
        // owned by `own`. A placed call's session is not owned here. `session` stands for either
        // one in the checks below.
        if (broadcast) {
            own = std::make_unique<CommunicationSession>(nullptr, 1, m_Fixture->config(), false);
            own->setChat(&chat, &chat);
            session = own.get();
        } else {
            session = m_Fixture->placeAnsweredCall(Number);
            QVERIFY(session);
        }
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        // typesOf() looks at every type in its range, so the row fails on an action too many as
        // well as on a missing one.
        QCOMPARE(typesOf(uiData->getMenuActions()), listed(expected));

        // Mode 5 keeps start and stop in the sub-menu of "Record Call".
        if (QAction* holder = uiData->getMenuActions()->getAction(Actions::ActionCallRecordSubmenu)) {
            // Reached only in the rows whose set contains the sub-menu. In the other rows
            // getAction() returns null and the check is passed over.
            QVERIFY(holder->menu());
            // Compares pointers: the sub-menu must hold the very actions that getAction() returns,
            // start before stop, so that a change of text or enabled state shows in both places.
            QCOMPARE(holder->menu()->actions(),
                QList<QAction*>({ uiData->getMenuActions()->getAction(Actions::ActionCallRecordStart),
                    uiData->getMenuActions()->getAction(Actions::ActionCallRecordStop) }));
        }
    }

    // Each row names the complete enabled set among CallActions, so an action that is wrongly
    // enabled fails the row just as a missing one does.
    void enableRules_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QList<int>>("enabled");
        // The stop action, 11, is missing because nothing is being recorded yet. The "recording"
        // row is this one with 11 added.
        QTest::newRow("active") << "active" << QList<int> { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        // Compared with the active call, mute (2) and the recording actions (9 and 10) are gone,
        // while hold (3) stays so that the call can be resumed.
        QTest::newRow("held here") << "held" << QList<int> { 0, 3, 4, 5, 6, 7, 8 };
        QTest::newRow("held by the far end") << "remote hold" << QList<int> { 0 };
        // The user's own hold comes off again while the far end holds too.
        QTest::newRow("held by both") << "both hold" << QList<int> { 0, 3 };
        QTest::newRow("recording") << "recording" << QList<int> { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 };
        QTest::newRow("from the user's phone") << "phone" << QList<int> { 0, 3, 4, 5, 6, 7, 8, 9, 10 };
        // The mute action keeps its state when the call's session is lost.
        QTest::newRow("session lost") << "lost" << QList<int> { 0, 2 };
        // Compared with the active call, 4, 5 and 8 are gone. 4 and 5 are the two types that also
        // disappear when transfer is switched off.
        QTest::newRow("second leg of a transfer") << "associated" << QList<int> { 0, 2, 3, 6, 7, 9, 10 };
    }

    // The call actions follow the call's state from the moment the call is activated.
    void enableRules()
    {
        QFETCH(QString, situation);
        QFETCH(QList<int>, enabled);
        // Whether a call runs on the user's phone is settled when it is placed, so this situation
        // is chosen here. The others are brought about on a call that is already answered.
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number, situation == "phone" ? 6 : 4);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        Actions* actions = uiData->getMenuActions();
        CallBasePtr* call = session->getCall();

        // "active" and "phone" match no branch: their call is checked just as it was answered.
        if (situation == "held") {
            QVERIFY(trigger(actions, Actions::ActionHoldCall));
            QTRY_COMPARE(call->getCallState(), int(CallBasePtr::LocalHold));
        } else if (situation == "remote hold") {
            // The far end's hold comes from the driver, since the session's own hold action only
            // makes the local one.
            m_Fixture->driver()->holdCall(call->getCallId(), true);
            QTRY_COMPARE(call->getCallState(), int(CallBasePtr::RemoteHold));
        } else if (situation == "both hold") {
            // The user's hold has to come first. Once the far end holds, only the end action (0)
            // is enabled, so a trigger of the hold action would be ignored and the call would
            // never reach BothHold.
            QVERIFY(trigger(actions, Actions::ActionHoldCall));
            QTRY_COMPARE(call->getCallState(), int(CallBasePtr::LocalHold));
            m_Fixture->driver()->holdCall(call->getCallId(), true);
            QTRY_COMPARE(call->getCallState(), int(CallBasePtr::BothHold));
            QCOMPARE(actions->getAction(Actions::ActionHoldCall)->text(), QStringLiteral("Un&hold Call"));
        } else if (situation == "recording") {
            QVERIFY(trigger(actions, Actions::ActionCallRecordStart));
            QTRY_COMPARE(call->getCallRecordingState(), int(CallBasePtr::Recording));
        } else if (situation == "lost") {
            // Set directly on the call, with no server involved. Nothing waits afterwards, so the
            // actions have to follow within this very call; the same holds for the associated call
            // below.
            call->setSessionLost(true);
        } else if (situation == "associated") {
            session->setHasAssociatedFirstCall(true);
        }
        // Compared at once, without QTRY: when the call has reached its new state, the actions
        // must already match it.
        QCOMPARE(enabledOf(actions, CallActions), listed(enabled));
    }

    void muteOnlyForTheUsersOwnMicrophone_data()
    {
        QTest::addColumn<int>("callType");
        QTest::addColumn<bool>("muteEnabled");
        QTest::newRow("audio") << int(CallBasePtr::Audio) << true;
        QTest::newRow("video") << int(CallBasePtr::Video) << true;
        QTest::newRow("from the phone") << int(CallBasePtr::Qvi) << false;
        QTest::newRow("phone conference") << int(CallBasePtr::QviConference) << false;
    }

    // A call that runs on the user's phone has no microphone here to mute, whatever its state.
    void muteOnlyForTheUsersOwnMicrophone()
    {
        QFETCH(int, callType);
        QFETCH(bool, muteEnabled);
        CommunicationSession session(nullptr, 1, m_Fixture->config(), false);
        CallBasePtr call(nullptr, 1, false, callType, Number, QString());
        session.setCall(&call);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(&session);
        // The call is put into the active state by hand and the actions are refreshed explicitly,
        // so the result does not depend on a server or on events still to be delivered.
        call.setCallState(CallBasePtr::InACall);
        uiData->getMenuActions()->refreshCallSpecificActions();
        QCOMPARE(uiData->getMenuActions()->getAction(Actions::ActionMuteMic)->isEnabled(), muteEnabled);
        // Hold is enabled for every call type. This shows that the refresh did enable call
        // actions, so a disabled mute action is due to the type of the call and not to its state.
        QVERIFY(uiData->getMenuActions()->getAction(Actions::ActionHoldCall)->isEnabled());
    }

    // Before the call is activated its actions stay as created: disabled (the end action follows
    // the session from the start). Activating twice is as activating once.
    void callActionsWaitForTheCall()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        // Built directly, because the fixture's uiDataFor() returns UI data whose actions already
        // follow the call, and the state before activation could not be seen.
        CommunicationSessionUiData uiData(session, m_Fixture->factory(), m_Fixture->session());
        QCOMPARE(enabledOf(uiData.getMenuActions(), CallActions), QStringLiteral("0"));
        // The second activation must leave the enabled set alone. The list expected below is that
        // of the "active" row in enableRules_data().
        uiData.activateCall();
        uiData.activateCall();
        QCOMPARE(enabledOf(uiData.getMenuActions(), CallActions), QStringLiteral("0 2 3 4 5 6 7 8 9 10"));
    }

    // The texts follow the call's hold, mute and recording state and where the session shows.
    void textsFollowTheSession()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        Actions* actions = uiData->getMenuActions();
        CallBasePtr* call = session->getCall();
        QCOMPARE(text(actions, Actions::ActionEndCommunications), QStringLiteral("End Call"));
        QCOMPARE(text(actions, Actions::ActionHoldCall), QStringLiteral("&Hold Call"));
        QCOMPARE(text(actions, Actions::ActionMuteMic), QStringLiteral("Mute Microphone"));
        QCOMPARE(text(actions, Actions::ActionCallRecordStart), QStringLiteral("&Start Recording"));
        QCOMPARE(text(actions, Actions::ActionOpenTabOrWindow), QStringLiteral("Show Tab"));
        QCOMPARE(text(actions, Actions::ActionCloseTabOrWindow), QStringLiteral("Close Tab"));

        // The wait is for the call and the text is then compared at once, so the text has to
        // change together with the call's mute state.
        QVERIFY(trigger(actions, Actions::ActionMuteMic));
        QTRY_VERIFY(call->microphoneMuted());
        QCOMPARE(text(actions, Actions::ActionMuteMic), QStringLiteral("Unmute Microphone"));
        // One action goes through start, pause and resume, each trigger acting on the state the
        // call is in. The wait after each trigger is needed, or the next one could still act on
        // the old state.
        QVERIFY(trigger(actions, Actions::ActionCallRecordStart));
        QTRY_COMPARE(text(actions, Actions::ActionCallRecordStart), QStringLiteral("&Pause Recording"));
        QVERIFY(trigger(actions, Actions::ActionCallRecordStart));
        QTRY_COMPARE(text(actions, Actions::ActionCallRecordStart), QStringLiteral("R&esume Recording"));
        // Hold comes last on purpose: a held call has its mute and recording actions disabled, as
        // the "held here" row shows, so the triggers above would do nothing after it.
        QVERIFY(trigger(actions, Actions::ActionHoldCall));
        QTRY_COMPARE(text(actions, Actions::ActionHoldCall), QStringLiteral("Un&hold Call"));

        // Only the show mode changes here. The call stays held with its recording paused, and the
        // language change below relies on that.
        uiData->setUiShowMode(Utils::CommsUIDefs::ShownInWindow);
        QCOMPARE(text(actions, Actions::ActionOpenTabOrWindow), QStringLiteral("Show Window"));
        QCOMPARE(text(actions, Actions::ActionCloseTabOrWindow), QStringLiteral("Close Window"));

        // A language change sets every text anew from the current state.
        actions->getAction(Actions::ActionHoldCall)->setText(QString());
        // The hold text was blanked just before, so finding it again proves that it was set anew.
        // sendEvent() delivers the event before it returns, so no wait is needed. The recording
        // text must come back as "Resume", not as the "Start" it was created with.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(actions, &change);
        QCOMPARE(text(actions, Actions::ActionHoldCall), QStringLiteral("Un&hold Call"));
        QCOMPARE(text(actions, Actions::ActionCallRecordStart), QStringLiteral("R&esume Recording"));
    }

    // A call recorded always shows "Pause" while recording has not started.
    void alwaysRecordedCallOffersPause()
    {
        // The mode belongs to the call, so it is set before the call is placed. cleanup() puts the
        // usual mode back.
        m_Fixture->session()->callController()->setRecordMode(CallBasePtr::RecordAlways);
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        QCOMPARE(text(uiData->getMenuActions(), Actions::ActionCallRecordStart), QStringLiteral("&Pause Recording"));
    }

    // A chat on its own is ended by the end action, which names it.
    void chatOnlySessionEndsItsChat()
    {
        // A QPointer, because the session may be deleted when its chat ends. The wait at the end
        // accepts either a deleted session or one whose chat is no longer active.
        const QPointer<CommunicationSession> session = m_Fixture->acceptChatFrom(QStringLiteral("bruno.keller"));
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        Actions* actions = uiData->getMenuActions();
        QCOMPARE(enabledOf(actions, { 0, 12 }), QStringLiteral("0 12"));
        QCOMPARE(text(actions, Actions::ActionEndCommunications), QStringLiteral("End Chat"));
        // Of the call actions only the end action is enabled. Whether the others exist is not
        // checked here, since enabledOf() treats missing and disabled alike.
        QCOMPARE(enabledOf(actions, CallActions), QStringLiteral("0"));
        QVERIFY(trigger(actions, Actions::ActionEndCommunications));
        QTRY_VERIFY(!session || !session->chatActive());
    }

    // Deleting the chat history asks first; "No" with "Never ask again" ticked deletes nothing but
    // stops the question.
    void deleteChatHistoryAsksUntilToldNotTo()
    {
        Zelcor::Setting::Settings userSettings(Zelcor::Setting::SettingKey::User);
        // The answer is kept in the user settings and not in the session, so the test sets its own
        // starting value and puts the question back on at the end.
        userSettings.setValue(Zelcor::Setting::Keys::ConfirmDeleteChatHistory, true);
        const QPointer<CommunicationSession> session = m_Fixture->acceptChatFrom(QStringLiteral("bruno.keller"));
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        QVERIFY(trigger(uiData->getMenuActions(), Actions::ActionDeleteChatHistory));
        // trigger() has returned while the question is still to be answered, so asking does not
        // block the caller. The action stays enabled meanwhile.
        QVERIFY(uiData->getMenuActions()->getAction(Actions::ActionDeleteChatHistory)->isEnabled());
        Dialogs::MessageWindow* box = nullptr;
        QTRY_VERIFY((box = TestSupport::messageWindow(QStringLiteral("Confirm Removal"))));
        QCOMPARE(TestSupport::messageText(box), QStringLiteral("Are you sure you want to delete the chat history?"));
        // The tick is passed on before the button is clicked, because the answer closes the
        // question and the choice is stored along with it.
        box->newerAskAgainStateChanged(Qt::Checked);
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::No));
        // The default given here is true, so false can only come from a value that was really
        // stored.
        QVERIFY(!userSettings.value(Zelcor::Setting::Keys::ConfirmDeleteChatHistory, true).toBool());
        // No box may be left over: the check after the second trigger looks for one by the same
        // title and would find the old one.
        TestSupport::closeMessageWindows();

        QVERIFY(trigger(uiData->getMenuActions(), Actions::ActionDeleteChatHistory));
        QVERIFY(!TestSupport::messageWindow(QStringLiteral("Confirm Removal")));
        userSettings.setValue(Zelcor::Setting::Keys::ConfirmDeleteChatHistory, true);
    }

    // Hold, resume and hang up reach the server through the call.
    void triggersReachTheServer()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        Actions* actions = uiData->getMenuActions();
        // The call may be deleted once it has ended, so it is watched through a QPointer and the
        // last wait accepts a null one.
        const QPointer<CallBasePtr> call = session->getCall();
        // Cleared after the call is set up, so that the list compared at the end holds only what
        // the three triggers asked for.
        m_Fixture->recorder()->clear();

        QVERIFY(trigger(actions, Actions::ActionHoldCall));
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::LocalHold));
        // The same action resumes the call because it is now held. Without the wait above, this
        // trigger could still meet a call that is not on hold yet.
        QVERIFY(trigger(actions, Actions::ActionHoldCall));
        QTRY_COMPARE(call->getCallState(), int(CallBasePtr::InACall));
        QVERIFY(trigger(actions, Actions::ActionEndCommunications));
        QTRY_VERIFY(!call || call->isEnded());
        QCOMPARE(TestSupport::changesAsked(*m_Fixture->recorder()),
            QStringList({ "call held", "call resumed", "call closed" }));
    }

    // The pane actions open their pane; "Close Tab" closes the session's UI.
    void paneAndTabActions()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        Actions* actions = uiData->getMenuActions();
        QSignalSpy shown(uiData.get(), qOverload<>(&CommunicationSessionUiData::showAndActivateWindow));
        QVERIFY(trigger(actions, Actions::ActionTransferCallNew));
        QVERIFY(uiData->callTransferVisible());
        QCOMPARE(shown.count(), 1);
        QVERIFY(trigger(actions, Actions::ActionAddParticipantsNew));
        // The panes exclude one another: opening this one must have closed the transfer pane, and
        // the next step checks the same for the park pane.
        QVERIFY(uiData->addParticipantsVisible() && !uiData->callTransferVisible());
        QVERIFY(trigger(actions, Actions::ActionCallPark));
        QVERIFY(uiData->callParkVisible() && !uiData->addParticipantsVisible());
        QSignalSpy hide(uiData.get(), &CommunicationSessionUiData::hideWindow);
        QVERIFY(trigger(actions, Actions::ActionHideAudioOnlyWindow));
        QCOMPARE(hide.count(), 1);
    }

    // The always-on-top action follows the communications window both ways while it exists.
    void alwaysOnTopFollowsTheWindow()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(Number);
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        Actions* actions = uiData->getMenuActions();
        // Starts without an always-on-top action, so the one found below belongs to the window of
        // this test.
        actions->removeAlwaysOnTopAction();
        QML::Window window(false, false, nullptr);
        actions->addAlwaysOnTopAction(&window);
        QAction* onTop = actions->getAction(Actions::ActionAlwaysOnTop);
        QVERIFY(onTop && onTop->isCheckable() && !onTop->isChecked());
        QCOMPARE(onTop->text(), QStringLiteral("Always on Top"));
        onTop->trigger();
        QVERIFY(window.isAlwaysOnTop());
        // The other direction: the window is changed directly and the action's mark has to follow.
        window.setAlwaysOnTop(false);
        QVERIFY(!onTop->isChecked());

        // A window that refuses leaves the mark as it was.
        RefusingWindow refusing;
        actions->addAlwaysOnTopAction(&refusing);
        // Fetched again, because adding an action for another window may have replaced the one
        // that `onTop` pointed to.
        onTop = actions->getAction(Actions::ActionAlwaysOnTop);
        // QAction switches the mark of a checkable action before it reports the trigger, so the
        // mark has to be taken back once the window has refused.
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        actions->removeAlwaysOnTopAction();
        QVERIFY(!actions->getAction(Actions::ActionAlwaysOnTop));
    }

    void typesInLogs()
    {
        QCOMPARE(Actions::typeLogText(Actions::ActionHoldCall),
            QStringLiteral("Utils::Actions::CommunicationsWindowMenuActions::ActionType(ActionHoldCall)"));
        // A value without a name is written as its number, so a log line stays usable for any
        // type.
        QCOMPARE(Actions::typeLogText(99),
            QStringLiteral("Utils::Actions::CommunicationsWindowMenuActions::ActionType(99)"));
    }

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<Fixture::SessionActions> m_Fixture;
    ConfigValues m_Configured;
};

QTEST_MAIN(TestCommunicationsWindowMenuActions)
#include "tst_communications_window_menu_actions.moc"
