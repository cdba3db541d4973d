// The call menu of a session as its page builds it from the session's UI data, over the demo
// account: the entries and their sub-menus, the recording icons as the recording goes, adding a
// participant by contact or by address, the text of a failed conference control request, and a
// lone contact card whose closing ends its session.

#include "log_file.h"
#include "session_actions_fixture.h"
#include "settle.h"

#include "Utils/Actions/communications_window_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/contactcard_data.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/recorder.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Actions = Utils::Actions::CommunicationsWindowMenuActions;
using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

namespace {

// Reads the text through Qt's property system, since the sub-menus hand out plain QObject
// pointers. An object without a "text" property would give an empty string, so the result keeps
// one entry for each action, in menu order.
QStringList textsOf(const QList<QObject*>& actions)
{
    QStringList texts;
    for (const QObject* action : actions)
        texts.append(action->property("text").toString());
    return texts;
}

// The addresses of the participants the client asked the server to add.
QStringList participantsAsked(const Zelcor::Simulation::Recorder* recorder)
{
    QStringList addresses;
    // The addresses of all the matching requests run into one list, so a comparison with a single
    // address also fails when the same request was sent twice.
    for (const Zelcor::Simulation::RecordedRequest& request : recorder->requests(QStringLiteral("participants added")))
        addresses += request.details.value(QStringLiteral("participants")).toStringList();
    return addresses;
}

} // namespace

// The tests share one fixture and one demo session. Qt Test runs the slots in the order of their
// declaration and calls cleanup after each of them, so a test builds its own calls and UI data and
// leaves the record mode to cleanup.
class TestSessionCallMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The log comes before the fixture and goes after it, so it is there for the whole of the
        // fixture's start and shutdown.
        m_Log = std::make_unique<TestSupport::LogFile>();
        m_Fixture = std::make_unique<Fixture::SessionActions>();
        QVERIFY(m_Fixture->start());
        // The mode that the tests start from; recordingEntries relies on it for the recording
        // sub-menu.
        m_Fixture->session()->callController()->setRecordMode(CallBasePtr::RecordOnDemandWithPause);
    }

    // Runs after each data row too, and also when a failed check has left a test early. The UI
    // data of a test are locals and already destroyed by then.
    void cleanup()
    {
        m_Fixture->endAll();
        // recordingAlways changes the mode for the whole controller; without this the tests after
        // it would run with every call recorded.
        m_Fixture->session()->callController()->setRecordMode(CallBasePtr::RecordOnDemandWithPause);
    }

    void cleanupTestCase()
    {
        m_Fixture.reset();
        m_Log.reset();
    }

    // Alone, transfer and conference open their panes; with another call their sub-menus list it
    // after the "new" entry.
    void transferAndConferenceSubMenus()
    {
        CommunicationSession* first = m_Fixture->placeAnsweredCall(QStringLiteral("+15550100"));
        QVERIFY(first);
        const std::unique_ptr<CommunicationSessionUiData> alone = m_Fixture->uiDataFor(first);
        QVERIFY(alone->getCallMenuAction(Actions::ActionTransferCall));
        QVERIFY(alone->getMenuActions()->getAction(Actions::ActionTransferCallNew));
        // An empty sub-menu means that the entry itself acts, which the trigger below shows by
        // opening the transfer pane.
        QVERIFY(alone->getCallSubMenu(Actions::ActionTransferCall).isEmpty());
        QVERIFY(alone->getCallSubMenu(Actions::ActionAddParticipants).isEmpty());

        qobject_cast<QAction*>(alone->getCallMenuAction(Actions::ActionTransferCall))->trigger();
        QVERIFY(alone->callTransferVisible());

        CommunicationSession* second = m_Fixture->answerCallFrom(QStringLiteral("bruno.keller"));
        QVERIFY(second);
        // Built for the second call while the first is still up, so the first is the one other
        // call to list: two entries, "new" and +15550100.
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(second);
        const QString other = QStringLiteral("+15550100");
        const QList<QObject*> transfer = uiData->getCallSubMenu(Actions::ActionTransferCall);
        QCOMPARE(transfer.size(), 2);
        QCOMPARE(transfer.first(), uiData->getMenuActions()->getAction(Actions::ActionTransferCallNew));
        QVERIFY2(textsOf(transfer).last().contains(other), qPrintable(textsOf(transfer).join('|')));
        const QList<QObject*> conference = uiData->getCallSubMenu(Actions::ActionAddParticipants);
        QCOMPARE(conference.size(), 2);
        QCOMPARE(conference.first(), uiData->getMenuActions()->getAction(Actions::ActionAddParticipantsNew));
        QVERIFY(uiData->getCallSubMenu(Actions::ActionCallPark).isEmpty());
    }

    // With pause and resume the recording entries live in their sub-menu; its record entry shows
    // what a click does next.
    void recordingEntries()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(QStringLiteral("+15550100"));
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        Actions* actions = uiData->getMenuActions();
        QVERIFY(uiData->getCallMenuAction(Actions::ActionCallRecordSubmenu));
        // The same id is missing from the call menu itself but found among the actions on the next
        // line: the action exists and only its place is the sub-menu.
        QVERIFY(!uiData->getCallMenuAction(Actions::ActionCallRecordStart));
        QObject* start = actions->getAction(Actions::ActionCallRecordStart);
        QObject* stop = actions->getAction(Actions::ActionCallRecordStop);
        QCOMPARE(uiData->getCallSubMenu(Actions::ActionCallRecordSubmenu), (QList<QObject*> { start, stop }));

        CallBasePtr* call = session->getCall();
        // Each state is paired with the icon of the next click: while recording it is pause, while
        // paused it is resume. An unavailable recording falls back to the icon of a stopped one.
        const QList<QPair<int, QString>> states { { CallBasePtr::RecordingStopped, "record_call.png" },
            { CallBasePtr::Recording, "pause_recording.png" }, { CallBasePtr::RecordingPaused, "resume_recording.png" },
            { CallBasePtr::RecordingUnavailable, "record_call.png" } };
        for (const auto& state : states) {
            call->setCallRecordingState(state.first);
            QVERIFY2(uiData->getCallActionIcon(start).endsWith(
                         QStringLiteral("windows/CommunicationsWindow/advanced_call/") + state.second),
                qPrintable(uiData->getCallActionIcon(start)));
        }
        // The loop has left the call in RecordingUnavailable; the stop entry keeps its own icon
        // even so, and an action outside recording has none.
        QVERIFY(uiData->getCallActionIcon(stop).endsWith(QStringLiteral("stop_recording.png")));
        QVERIFY(uiData->getCallActionIcon(actions->getAction(Actions::ActionHoldCall)).isEmpty());
    }

    // Every call recorded: the one entry only pauses.
    void recordingAlways()
    {
        m_Fixture->session()->callController()->setRecordMode(CallBasePtr::RecordAlways);
        CommunicationSession* session = m_Fixture->placeAnsweredCall(QStringLiteral("+15550100"));
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        QObject* start = uiData->getCallMenuAction(Actions::ActionCallRecordStart);
        QVERIFY(start);
        QVERIFY(uiData->getCallSubMenu(Actions::ActionCallRecordSubmenu).isEmpty());
        // With pause and resume this same state gives record_call.png; here it gives
        // pause_recording.png, so the record mode decides over the call's state.
        session->getCall()->setCallRecordingState(CallBasePtr::RecordingStopped);
        QVERIFY(uiData->getCallActionIcon(start).endsWith(QStringLiteral("pause_recording.png")));
    }

    void addingAParticipant()
    {
        CommunicationSession* session = m_Fixture->placeAnsweredCall(QStringLiteral("+15550100"));
        QVERIFY(session);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(session);
        const Zelcor::Contacts::ContactPtr bruno
            = m_Fixture->session()->contactsManager()->getCreateContact(QStringLiteral("bruno.keller"), false, false);
        QVERIFY(bruno);

        // By contact, no look-up; by an address, the address; no address, nobody.
        m_Fixture->recorder()->clear();
        uiData->addParticipant(QString(), bruno->id());
        // The request may reach the recorder only after the event loop has run, hence the retried
        // comparison. The recorder is cleared before each step so that an earlier request can't
        // satisfy a later one.
        QTRY_COMPARE(participantsAsked(m_Fixture->recorder()), QStringList { bruno->callAddress() });
        m_Fixture->recorder()->clear();
        // An id of -1 stands for no contact, which leaves the address to decide.
        uiData->addParticipant(QStringLiteral("+15550177"), -1);
        QTRY_COMPARE(participantsAsked(m_Fixture->recorder()), QStringList { QStringLiteral("+15550177") });
        m_Fixture->recorder()->clear();
        uiData->addParticipant(QString(), -1);
        // An empty list would match at once, before a late request could show up, so the wait has
        // to come before the check.
        QVERIFY(TestSupport::settle());
        QVERIFY(participantsAsked(m_Fixture->recorder()).isEmpty());
    }

    // A contact card on a session with nothing going on is the whole tab: closing it ends the
    // session.
    void closingALoneContactCardEndsTheSession()
    {
        // Declared before its UI data, so it is destroyed after them.
        CommunicationSession alone(m_Fixture->comms(), 990, m_Fixture->config(), false);
        const std::unique_ptr<CommunicationSessionUiData> uiData = m_Fixture->uiDataFor(&alone);
        uiData->setContactCardMode(Zelcor::Utils::ContactCardModes::ViewMode);
        m_Fixture->recorder()->clear();
        emit uiData->getContactCardData()->close();
        // Compared without retrying: the session must have closed by the time the signal's
        // emission returns.
        QCOMPARE(m_Fixture->recorder()->requests(QStringLiteral("session closed")).size(), 1);
    }

    void conferenceControlErrorText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("dismiss") << 0 << "Dismiss participant failed";
        QTest::newRow("lock") << 1 << "Lock conference failed";
        QTest::newRow("unlock") << 2 << "Unlock conference failed";
        QTest::newRow("mute") << 3 << "Mute participant failed";
        QTest::newRow("unmute") << 4 << "Unmute participant failed";
        // The first value past the known types 0 to 4; it gives no text.
        QTest::newRow("unknown") << 5 << "";
    }

    void conferenceControlErrorText()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        CommunicationSessionUiData uiData;
        QVERIFY(uiData.sovraMeError().isEmpty());
        QSignalSpy changed(&uiData, &CommunicationSessionUiData::sovraMeErrorChanged);
        uiData.onSovraMeErrorReceived(type);
        QCOMPARE(uiData.sovraMeError(), text);
        // Holds for the unknown type as well: its text goes from empty to empty, yet the change is
        // still signalled once.
        QCOMPARE(changed.count(), 1);
    }

private:
    std::unique_ptr<TestSupport::LogFile> m_Log;
    std::unique_ptr<Fixture::SessionActions> m_Fixture;
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included here, after the class.
QTEST_MAIN(TestSessionCallMenu)
#include "tst_session_call_menu.moc"
