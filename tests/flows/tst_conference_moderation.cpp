// Moderation of a server conference in the signed-in program: the user makes a call a conference
// by adding people to it, and the Communication menu's entries and those of each participant mute,
// unmute, lock and dismiss through the conference, whose answers every participant row follows.
// A conference the far end hosts (scripted) takes the user without the right: the same requests
// are refused by the service, which the user is shown, and nobody changes.

#include "application_test.h"
#include "menu_entries.h"
#include "message_boxes.h"
#include "session_fixture.h"
#include "settle.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_id.h"
#include "Providers/menu_action_provider.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/Menu/Bar/menu_action_store.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_ids.h"
#include "Utils/Menu/Contexts/comms_participants_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/services/xmpp/xmpp_moderated_my_room_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/server.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <memory>

using namespace SessionRoad;
using Utils::CommunicationSessionUiData;
using Utils::MenuBar::ActionId;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Data::CommsSessionParticipant;

namespace {
const QString aliceAddress = QStringLiteral("sip:alice.martin@velmora.test");
const QString brunoAddress = QStringLiteral("sip:bruno.keller@velmora.test");
const QString chloeAddress = QStringLiteral("sip:chloe.dubois@velmora.test");
const QString ninaAddress = QStringLiteral("sip:nina.sorensen@velmora.test");

} // namespace

class TestConferenceModeration : public QObject
{
    Q_OBJECT
public:
    explicit TestConferenceModeration(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void initTestCase()
    {
        m_QmlWarnings = watchQmlWarnings();
        QVERIFY(startAndSignInWithChat(m_App));
    }

    void cleanup()
    {
        TestSupport::closeMessageWindows();
        QVERIFY2(m_QmlWarnings->isEmpty(), qPrintable(m_QmlWarnings->join('\n')));
    }

    // The user adds two people to a call: it becomes a conference the user moderates. Mute All,
    // Unmute All, the lock and a participant's own Mute and Dismiss act on it, and each row
    // follows what the conference did.
    void theHostModeratesTheConferenceThroughTheMenus()
    {
        CommunicationSession* session = connectedCall(aliceAddress, QStringLiteral("alice.martin"));
        QVERIFY(session);
        QVERIFY(!session->getMeetMeConferenceStarted());
        QVERIFY(controller()->addParticipants(session, { brunoAddress, chloeAddress }));
        QTRY_VERIFY(session->getMeetMeConferenceStarted());
        QVERIFY(session->isSessionOwner());
        QVERIFY(session->isGroup());
        CommunicationSessionUiData* uiData = m_App->commsWindowManager()->getCommsUiDataForSession(session);
        QVERIFY(uiData);
        Utils::MenuBarHandler* menuBar = uiData->getMenuBarHandler();
        QVERIFY(menuBar);
        const QList<CommsSessionParticipant*> others = session->getParticipants()->getParticipantsExcludeSelf();
        QCOMPARE(others.size(), 3);
        QTRY_VERIFY(!participant(session, brunoAddress)->isPending());

        // The user's own menu offers the conference's controls.
        std::unique_ptr<QMenu> own(new QMenu());
        uiData->getParticipantActions()->addOwnParticipantMenuActions(own.get(), session, false);
        QVERIFY2(menuEntry(own.get(), "Lock Audio Conference") && menuEntry(own.get(), "Mute All")
                && menuEntry(own.get(), "Unmute All"),
            qPrintable(menuTexts(own.get()).join(", ")));

        item(menuBar, ActionId::EMuteAllParticipants)->trigger();
        for (CommsSessionParticipant* other : others)
            QTRY_VERIFY2(other->getCallMuted(), qPrintable(other->address()));
        QVERIFY(!session->getParticipants()->getOwnParticipant()->getCallMuted());
        item(menuBar, ActionId::EUnmuteAllParticipants)->trigger();
        for (CommsSessionParticipant* other : others)
            QTRY_VERIFY2(!other->getCallMuted(), qPrintable(other->address()));

        // Unmute All while the user is muted unmutes the user as well.
        QSignalSpy unmuteSelf(uiData->getParticipantActions(), &Utils::Actions::ParticipantMenuActions::unmuteSelf);
        session->getCall()->muteMicrophone();
        QTRY_VERIFY(session->getParticipants()->getOwnParticipant()->getCallMuted());
        item(menuBar, ActionId::EUnmuteAllParticipants)->trigger();
        QTRY_COMPARE(unmuteSelf.count(), 1);
        session->getCall()->unmuteMicrophone();

        // The lock entries follow the conference.
        Utils::Menu::MenuItem* lock = item(menuBar, ActionId::ELockAudioConference);
        Utils::Menu::MenuItem* unlock = item(menuBar, ActionId::EUnlockAudioConference);
        QTRY_VERIFY(lock->isVisible());
        QVERIFY(!unlock->isVisible());
        lock->trigger();
        QTRY_VERIFY(session->getMeetMeConferenceLocked());
        QTRY_VERIFY(unlock->isVisible());
        QVERIFY(!lock->isVisible());
        std::unique_ptr<QMenu> locked(new QMenu());
        uiData->getParticipantActions()->addOwnParticipantMenuActions(locked.get(), session, false);
        QVERIFY(menuEntry(locked.get(), "Unlock Audio Conference"));
        unlock->trigger();
        QTRY_VERIFY(!session->getMeetMeConferenceLocked());

        // One participant's own entries: Mute shows while unmuted, then Unmute; Dismiss takes
        // that participant, and only it, out of the call.
        CommsSessionParticipant* bruno = participant(session, brunoAddress);
        CommsSessionParticipant* chloe = participant(session, chloeAddress);
        Utils::Menu::MenuItem* mute = participantItem(menuBar, bruno, ActionId::EMuteParticipant);
        Utils::Menu::MenuItem* unmute = participantItem(menuBar, bruno, ActionId::EUnmuteParticipant);
        QVERIFY(mute && unmute);
        QVERIFY(mute->isVisible());
        QVERIFY(!unmute->isVisible());
        mute->trigger();
        QTRY_VERIFY(bruno->getCallMuted());
        QTRY_VERIFY(unmute->isVisible());
        QVERIFY(!mute->isVisible());
        QVERIFY(!chloe->getCallMuted());
        unmute->trigger();
        QTRY_VERIFY(!bruno->getCallMuted());

        // Dismissing one participant through the participant commands: it leaves the call, the
        // others stay.
        std::unique_ptr<QAction> dismiss(new QAction());
        Utils::Actions::ParticipantMenuActions::setParticipantIdsProperty(dismiss.get(), { chloe });
        QObject::connect(dismiss.get(), &QAction::triggered, uiData->getParticipantActions(),
            &Utils::Actions::ParticipantMenuActions::dismissTriggered);
        dismiss->trigger();
        QTRY_VERIFY(!chloe->inCall());
        QVERIFY(bruno->inCall());
        QVERIFY(participant(session, aliceAddress)->inCall());

        // A participant who leaves before the conference answers is left alone; the others of
        // the same request are muted.
        Zelcor::Communications::CallActionsHandler* conference = session->getParticipants()->getCallActionsHandler();
        QVERIFY(conference);
        CommsSessionParticipant* alice = participant(session, aliceAddress);
        conference->muteParticipants({ bruno, alice }, false);
        QVERIFY(session->getParticipants()->removeParticipant(brunoAddress));
        QTRY_VERIFY(alice->getCallMuted());

        // The conference ends with the call: its controls go, and the session may go with it.
        QPointer<CommunicationSession> held(session);
        QPointer<Zelcor::Communications::CallActionsHandler> controls(conference);
        session->getCall()->close();
        QTRY_VERIFY(!controls);
        QVERIFY(!held || !held->getMeetMeConferenceStarted());
        QVERIFY(!held || !held->getParticipants()->getCallActionsHandler());
    }

    // The far end hosts the conference the user's call is merged into: the user does not moderate
    // it, the menus offer no control, and the same requests sent anyway are refused by the
    // service, which the user is shown; nobody changes.
    void aConferenceHostedByTheFarEndRefusesTheUser()
    {
        CommunicationSession* session = connectedCall(ninaAddress, QStringLiteral("nina.sorensen"));
        QVERIFY(session);
        QVERIFY(playScript(m_App, R"({ "version": 1, "events": [
            { "at": 0, "event": "hostedConference", "with": "nina.sorensen",
              "members": [ "bruno.keller", "chloe.dubois" ] } ] })"));
        QTRY_VERIFY(session->getMeetMeConferenceStarted());
        QVERIFY(!session->isSessionOwner());
        QCOMPARE(session->getParticipants()->getParticipantsExcludeSelf().size(), 3);
        CommunicationSessionUiData* uiData = m_App->commsWindowManager()->getCommsUiDataForSession(session);
        QVERIFY(uiData);
        Utils::MenuBarHandler* menuBar = uiData->getMenuBarHandler();
        CommsSessionParticipant* bruno = participant(session, brunoAddress);
        QVERIFY(bruno);
        Utils::Menu::MenuItem* mute = participantItem(menuBar, bruno, ActionId::EMuteParticipant);
        QVERIFY(mute);
        QTRY_VERIFY(!mute->isVisible());

        // The lock entry shows to every participant; chosen, the user is told at once.
        const int shown = TestSupport::messageWindows(QStringLiteral("Not Allowed")).size();
        item(menuBar, ActionId::ELockAudioConference)->trigger();
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Not Allowed")).size(), shown + 1);
        QVERIFY(!session->getMeetMeConferenceLocked());

        const int boxes = TestSupport::messageWindows(QStringLiteral("Not Allowed")).size();
        Zelcor::Communications::CallActionsHandler* conference = session->getParticipants()->getCallActionsHandler();
        QVERIFY(conference);
        QSignalSpy refused(conference, &Zelcor::Communications::CallActionsHandler::requestRefused);
        conference->muteParticipants({ bruno }, false);
        conference->lockConference(true);
        QTRY_COMPARE(refused.count(), 2);
        QTRY_VERIFY(TestSupport::messageWindows(QStringLiteral("Not Allowed")).size() > boxes);
        QVERIFY(TestSupport::settle());
        QVERIFY(!bruno->getCallMuted());
        QVERIFY(!session->getMeetMeConferenceLocked());
        QPointer<CommunicationSession> held(session);
        session->getCall()->close();
        QTRY_VERIFY(!held || !held->getMeetMeConferenceStarted());
    }

    // The own menu of a personal room offers the three choices of who must ask to join; each is
    // asked of the server, whose answer checks the one that holds, also when a checked choice is
    // taken away again. The entries are wired once however often the menu opens, and a refusal
    // is shown.
    void theRoomLockEntriesAskTheServer()
    {
        using Providers::MenuActionId;
        Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler* handler = m_App->currentSession()->myRoomHandler();
        QVERIFY(handler);
        Providers::MenuActionProvider* provider = m_App->getMenuActionProvider();
        QAction* guests = provider->getAction(MenuActionId::ActionModeratedRoomLockedForGuest);
        QAction* everyone = provider->getAction(MenuActionId::ActionModeratedRoomLockedForAll);
        QAction* open = provider->getAction(MenuActionId::ActionModeratedRoomNotLocked);
        QVERIFY(guests && everyone && open);

        // The service holds no personal-room sessions: the test makes one.
        CommunicationSession room;
        room.setMyRoomSession(true);
        Utils::Actions::ParticipantMenuActions actions(m_App->currentSession(), nullptr, nullptr, nullptr);
        std::unique_ptr<QMenu> menu(new QMenu());
        actions.addOwnParticipantMenuActions(menu.get(), &room, false);
        std::unique_ptr<QMenu> again(new QMenu());
        actions.addOwnParticipantMenuActions(again.get(), &room, false);
        for (QAction* choice : { guests, everyone, open }) {
            QVERIFY2(menu->actions().contains(choice), qPrintable(menuTexts(menu.get()).join(", ")));
            QVERIFY(choice->isCheckable());
        }
        QVERIFY(menuEntry(menu.get(), "Copy Recent Attendee List"));

        const Zelcor::Simulation::Server* server = Zelcor::Simulation::Driver::instance()->server();
        const auto access = [server] {
            const Zelcor::Simulation::MyRoom myRoom = server->callServices().myRoom(QStringLiteral("demo"));
            return QPair<bool, bool>(myRoom.everyoneRequestsAccess, myRoom.guestsRequestAccess);
        };
        const auto checks = [&] {
            return QList<bool> { guests->isChecked(), everyone->isChecked(), open->isChecked() };
        };
        QSignalSpy answers(handler, &Zelcor::Services::Xmpp::XmppModeratedMyRoomHandler::serverSettingsReady);
        // The choices are on once the room's settings are read.
        handler->readModeratedMyRoomServerSettings();
        QTRY_COMPARE(answers.count(), 1);
        QCOMPARE(checks(), (QList<bool> { false, false, true }));
        everyone->trigger();
        QTRY_COMPARE(answers.count(), 2);
        QCOMPARE(access(), qMakePair(true, false));
        QCOMPARE(checks(), (QList<bool> { false, true, false }));
        // Chosen again, the check goes and comes back: it still holds.
        everyone->trigger();
        QTRY_COMPARE(answers.count(), 3);
        QCOMPARE(access(), qMakePair(true, false));
        QCOMPARE(checks(), (QList<bool> { false, true, false }));
        guests->trigger();
        QTRY_COMPARE(answers.count(), 4);
        QCOMPARE(access(), qMakePair(false, true));
        QCOMPARE(checks(), (QList<bool> { true, false, false }));
        open->trigger();
        QTRY_COMPARE(answers.count(), 5);
        QCOMPARE(access(), qMakePair(false, false));
        QCOMPARE(checks(), (QList<bool> { false, false, true }));

        const int boxes = TestSupport::messageWindows(QStringLiteral("Not Allowed")).size();
        emit handler->settingsChangeRefused(403, QStringLiteral("Only the room's owner or a moderator may lock it."));
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Not Allowed")).size(), boxes + 1);
    }

private:
    Zelcor::Controllers::CommsSessionController* controller() const
    {
        return m_App->currentSession()->commsSessionController();
    }

    // A call the user placed to `address`, answered by `userId`.
    CommunicationSession* connectedCall(const QString& address, const QString& userId)
    {
        if (!controller()->createCall(address, 4))
            return nullptr;
        CommunicationSession* session = nullptr;
        if (!QTest::qWaitFor([&] {
                session = controller()->getSession(address);
                return session && session->getCall() && m_App->commsWindowManager()->getCommsUiDataForSession(session);
            }))
            return nullptr;
        const QByteArray answer = QStringLiteral("{ \"version\": 1, \"events\": [ { \"at\": 0, \"event\": "
                                                 "\"remoteAnswer\", \"call\": \"%1\" } ] }")
                                      .arg(userId)
                                      .toUtf8();
        if (!playScript(m_App, answer))
            return nullptr;
        return QTest::qWaitFor([session] { return session->getCall()->isActive(); }) ? session : nullptr;
    }

    static CommsSessionParticipant* participant(const CommunicationSession* session, const QString& address)
    {
        const int row = session->getParticipants()->indexOf(address);
        return row < 0 ? nullptr : session->getParticipants()->getParticipants().at(row);
    }

    static Utils::Menu::MenuItem* item(Utils::MenuBarHandler* handler, int id)
    {
        return qobject_cast<Utils::Menu::MenuItem*>(handler->getMenuItem(id));
    }

    // The entry of the participant's own menu in the Communication menu's participants list.
    static Utils::Menu::MenuItem* participantItem(
        Utils::MenuBarHandler* handler, const CommsSessionParticipant* participant, int id)
    {
        for (Utils::CommsParticipantsHandler* participants :
            handler->findChildren<Utils::CommsParticipantsHandler*>()) {
            for (int position = 0; position < participants->slotCount(); ++position) {
                Utils::MenuActionStore* store = participants->storeAt(position);
                if (store && store->getParticipant() == participant)
                    return qobject_cast<Utils::Menu::MenuItem*>(store->getMenuItem(id));
            }
        }
        return nullptr;
    }

    SessionRoadApplication* m_App;
    QStringList* m_QmlWarnings = nullptr;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestConferenceModeration, SessionRoadApplication>(argc, argv);
}

#include "tst_conference_moderation.moc"
