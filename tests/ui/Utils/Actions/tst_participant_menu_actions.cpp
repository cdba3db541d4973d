// The participant commands of a session over a server conference: mute and unmute (one, all,
// toggled), self-unmute, dismissal that keeps protected participants in the call, the refusal of
// a user who does not moderate, the pending-participants confirmation, and the participant
// menus with their moderation matrix.

#include "menu_entries.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "settle.h"
#include "simulated_session.h"

#include "Dialogs/message_window.h"
#include "Utils/Actions/participant_menu_actions.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "zelcor/communications/call_actions_handler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using TestSupport::SimulatedSession;
using Utils::Actions::ParticipantMenuActions;
using Zelcor::Communications::CallActionsHandler;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::Data::CommsSessionParticipant;

namespace {

const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Bruno = QStringLiteral("bruno.keller@velmora.test");
const QString Chloe = QStringLiteral("chloe.dubois@velmora.test");
// Not added by init(), unlike the three above, so the dismissal test can add this participant
// itself with an affiliation of its own choosing.
const QString Daniel = QStringLiteral("daniel.novak@velmora.test");
const QString Room = QStringLiteral("planning@conference.velmora.test");

// A chat room whose own affiliation the test sets.
class RoomChat : public Zelcor::Controllers::ChatInterface
{
public:
    // Both values go in through QObject's property system. isOwner() reads the affiliation back
    // the same way, so RoomChat(7) is the owner's view of the room, while RoomChat(6) and
    // RoomChat(5) are not.
    explicit RoomChat(int ownAffiliation)
    {
        setProperty("ownAffiliation", ownAffiliation);
        setProperty("chatId", Room);
    }
    // Agrees with isGroupChat() and isMultiUserRoom() below, so the chat answers as a room
    // whichever of the three is asked.
    Zelcor::Controllers::ChatType::Value getChatType() const override
    {
        return Zelcor::Controllers::ChatType::GroupChat;
    }
    bool isGroupChat() const override { return true; }
    bool isMultiUserRoom() const override { return true; }
    bool isOwner() const override { return property("ownAffiliation").toInt() == 7; }
    QString getRoomName() const override { return QStringLiteral("Planning"); }
    QString getRoomId() const override { return Room; }
    QString getTitle() const override { return getRoomName(); }
    QString getLatestMessageText() const override { return QString(); }
    // The room names no occupants of its own; the tests pass participants from the session's own
    // list to the menu code.
    QStringList getParticipantJids() const override { return {}; }
    void requestRoomConfiguration() override { }
};

} // namespace

// The simulated service is started once and shared by the whole run, while the communication
// session, its UI data and its conference handler are rebuilt around every test, so mutes, locks
// and removals do not carry over.
class TestParticipantMenuActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Made before the simulated session and released after it in cleanupTestCase().
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        m_Simulated = std::make_unique<SimulatedSession>(
            SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json")), QStringLiteral("demo"));
        // The rosters have to be there before init() runs, because contact() looks its JIDs up in
        // this session's contacts manager. A failure here makes Qt Test skip the test functions.
        QVERIFY(m_Simulated->startWithRosters());
    }

    // Runs before each test function and again before each data row, so every row of the
    // moderation matrix starts from the same three unmuted participants.
    void init()
    {
        m_Session = std::make_unique<CommunicationSession>();
        // The user is kept apart from the others: the tests reach this entry through
        // getOwnParticipant(), and muting or dismissing everybody is expected to leave it alone.
        m_Session->getParticipants()->setOwnParticipant(QStringLiteral("demo.user@velmora.test"), QString());
        for (const QString& jid : { Alice, Bruno, Chloe })
            m_Session->getParticipants()->addParticipant(jid, QString(), contact(jid), false);
        // The UI data and the handler are both built on the session and receive plain pointers
        // into it, so the session must exist first and outlive them.
        m_UiData = std::make_unique<Utils::CommunicationSessionUiData>(m_Session.get(), nullptr, session());
        m_Handler = std::make_unique<CallActionsHandler>(m_Session->getParticipants(), true);
        // Only a plain pointer is handed over and m_Handler keeps the ownership. Without this link
        // the participant commands would have no conference to act on.
        m_Session->getParticipants()->setCallActionsHandler(m_Handler.get());
    }

    // Windows are closed first because later tests count the open "Not Allowed" boxes and would
    // find leftovers. The session goes last, since the UI data and the handler were built on it.
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        m_UiData.reset();
        m_Handler.reset();
        m_Session.reset();
    }

    void cleanupTestCase()
    {
        m_Simulated.reset();
        m_Engine.reset();
    }

    // Mute and unmute of the chosen participants, toggled for one, and of everybody else.
    void mutingFollowsTheChosenParticipants()
    {
        CommsSessionParticipant* alice = participant(Alice);
        CommsSessionParticipant* bruno = participant(Bruno);
        QAction trigger;
        // The choice travels as participant ids stored on the action. The slot is therefore
        // reached through the action's triggered signal, as from a real menu, and not called
        // directly.
        ParticipantMenuActions::setParticipantIdsProperty(&trigger, { alice, bruno });
        connect(&trigger, &QAction::triggered, actions(), &ParticipantMenuActions::muteTriggered);
        trigger.trigger();
        QVERIFY(alice->getCallMuted() && bruno->getCallMuted());
        // Was not among the stored ids, so the command must not have spread to the whole
        // conference.
        QVERIFY(!participant(Chloe)->getCallMuted());

        // Toggling acts on exactly one participant only.
        QAction toggle;
        // Both are still muted from the step above. With two ids the toggle has to do nothing, so
        // both stay muted.
        ParticipantMenuActions::setParticipantIdsProperty(&toggle, { alice, bruno });
        connect(&toggle, &QAction::triggered, actions(), &ParticipantMenuActions::toggleParticipantMute);
        toggle.trigger();
        QVERIFY(alice->getCallMuted() && bruno->getCallMuted());
        // Replaces the ids on the same action while its connection stays, so triggering it again
        // now toggles one participant: the first goes from muted to unmuted and the second is left
        // as it was.
        ParticipantMenuActions::setParticipantIdsProperty(&toggle, { alice });
        toggle.trigger();
        QVERIFY(!alice->getCallMuted());
        QVERIFY(bruno->getCallMuted());

        // Called by name with a QVariant, the way QML reaches it. invokeMethod returns false when
        // no invokable method matches, so this also guards the name and the signature.
        QVERIFY(QMetaObject::invokeMethod(
            actions(), "muteParticipant", Q_ARG(QVariant, QVariant::fromValue<QObject*>(bruno))));
        // Despite its name the method toggles: this participant was still muted, and the call
        // lifts the mute.
        QVERIFY(!bruno->getCallMuted());
        // Anything but a participant is ignored.
        QVERIFY(QMetaObject::invokeMethod(actions(), "muteParticipant", Q_ARG(QVariant, QVariant(42))));

        // All three are unmuted at this point, so the checks below can only pass through this
        // call.
        actions()->muteAllTriggered();
        for (const QString& jid : { Alice, Bruno, Chloe })
            QVERIFY(participant(jid)->getCallMuted());
        // The user's own mute is handled separately; unmuting everybody announces it through the
        // unmuteSelf signal, which the next test counts.
        QVERIFY(!m_Session->getParticipants()->getOwnParticipant()->getCallMuted());
    }

    // The second column is the expected number of unmuteSelf signals, not a flag: one when the
    // user was muted, none otherwise.
    void unmuteAllUnmutesTheUserOnce_data()
    {
        QTest::addColumn<bool>("selfMuted");
        QTest::addColumn<int>("unmuteSelf");
        QTest::newRow("user muted") << true << 1;
        QTest::newRow("user not muted") << false << 0;
    }

    void unmuteAllUnmutesTheUserOnce()
    {
        QFETCH(bool, selfMuted);
        QFETCH(int, unmuteSelf);
        actions()->muteAllTriggered();
        // Set by hand because muting everybody leaves the user's own state untouched.
        m_Session->getParticipants()->getOwnParticipant()->setCallMuted(selfMuted);
        // Attached after the muting, so it counts only what unmuting everybody emits.
        QSignalSpy self(actions(), &ParticipantMenuActions::unmuteSelf);
        actions()->unmuteAllTriggered();
        QCOMPARE(self.count(), unmuteSelf);
        for (const QString& jid : { Alice, Bruno, Chloe })
            QVERIFY(!participant(jid)->getCallMuted());
    }

    // The room's owner and the parties it protects stay in the call; only the others leave it.
    void dismissAllKeepsProtectedParticipantsInTheCall()
    {
        // The affiliation alone decides here. Being added is enough to be in the call, so the
        // inCall() checks below need no further setup.
        participant(Alice)->setChatAffiliation(CommsSessionParticipant::RoomOwner);
        participant(Bruno)->setChatAffiliation(CommsSessionParticipant::ServiceParty);
        // An outcast is also expected to stay in the call, so dismissal does not simply pick
        // everybody of low rank.
        auto* daniel = m_Session->getParticipants()->addParticipant(Daniel, QString(), contact(Daniel), false);
        daniel->setChatAffiliation(CommsSessionParticipant::Outcast);
        // A party without a contact is skipped, the rest go on.
        auto* stranger = m_Session->getParticipants()->addParticipant(
            QStringLiteral("guest@elsewhere.test"), QStringLiteral("Guest"), nullptr, false);

        actions()->dismissAllTriggered(QString(), nullptr);

        QVERIFY(participant(Alice)->inCall());
        QVERIFY(participant(Bruno)->inCall());
        QVERIFY(daniel->inCall());
        QVERIFY(stranger->inCall());
        // The one participant with a contact whose affiliation was not changed, and so the only
        // one to leave. The recorded reason tells this dismissal from leaving by choice.
        QVERIFY(!participant(Chloe)->inCall());
        QCOMPARE(participant(Chloe)->getParticipantLeaveReason(), int(CommsSessionParticipant::Kicked));
        QVERIFY(m_Session->getParticipants()->getOwnParticipant()->inCall());
    }

    // A user who does not moderate sends nothing from the slots; a conference that refuses a
    // request tells the user.
    void moderationIsCheckedByTheSlotsAndByTheService()
    {
        // A separate session for the user who does not moderate, so the fixture's own session
        // stays untouched for the second half. It is declared before the UI data and the handler
        // that point into it, hence destroyed after them.
        auto guest = std::make_unique<CommunicationSession>(nullptr, 77, nullptr, true);
        guest->getParticipants()->setOwnParticipant(QStringLiteral("demo.user@velmora.test"), QString());
        guest->getParticipants()->addParticipant(Alice, QString(), contact(Alice), false);
        Utils::CommunicationSessionUiData uiData(guest.get(), nullptr, session());
        CallActionsHandler conference(guest->getParticipants(), false);
        guest->getParticipants()->setCallActionsHandler(&conference);
        // Tells the two kinds of refusal apart: a count of zero shows that the slots stopped the
        // commands themselves, before any request came to the conference.
        QSignalSpy refused(&conference, &CallActionsHandler::requestRefused);

        uiData.getParticipantActions()->muteAllTriggered();
        uiData.getParticipantActions()->lockConferenceTriggered();
        QCOMPARE(refused.count(), 0);
        QVERIFY(!guest->getParticipants()->getParticipantsExcludeSelf().first()->getCallMuted());
        QVERIFY(!conference.isLocked());
        // The user is told at once, without the conference being asked.
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Not Allowed")).size(), 2);
        TestSupport::closeMessageWindows();
        // Waits until the first two boxes are really gone; otherwise they would be counted with
        // the single box expected at the end.
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Not Allowed")).size(), 0);

        // The owner's session over a conference that does not take the user as moderator.
        m_Handler->setModerator(false);
        actions()->lockConferenceTriggered();
        QCOMPARE(m_Handler->isLocked(), false);
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Not Allowed")).size(), 1);
    }

    // The last two columns count signals. A confirmed row expects exactly one of its own kind, a
    // cancelled row none of either.
    void pendingParticipantsAreAnsweredOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<int>("declined");
        QTest::newRow("accept confirmed") << true << "Accept" << 1 << 0;
        QTest::newRow("accept cancelled") << true << "Cancel" << 0 << 0;
        QTest::newRow("decline confirmed") << false << "Decline" << 0 << 1;
        QTest::newRow("decline cancelled") << false << "Cancel" << 0 << 0;
    }

    void pendingParticipantsAreAnsweredOnlyWhenConfirmed()
    {
        QFETCH(bool, accept);
        QFETCH(QString, button);
        QFETCH(int, accepted);
        QFETCH(int, declined);
        // Both signals are watched in every row, so accepting that also declined, or the reverse,
        // would fail.
        QSignalSpy acceptSpy(actions(), &ParticipantMenuActions::acceptAllPendingParticipants);
        QSignalSpy declineSpy(actions(), &ParticipantMenuActions::dismissAllPendingParticipants);
        // These slots only ask. The accept or dismiss signal is emitted after the matching button
        // is pressed in the box.
        if (accept)
            actions()->acceptAllPendingParticipantsTriggered();
        else
            actions()->dismissAllPendingParticipantsTriggered();
        const QString title = accept ? QStringLiteral("Confirm Acceptance") : QStringLiteral("Confirm Declining");
        Dialogs::MessageWindow* box = nullptr;
        // The box may appear only after a turn of the event loop, so the lookup is repeated until
        // it returns one. The extra parentheses mark the assignment as intended, and the pointer
        // found is used below.
        QTRY_VERIFY((box = TestSupport::messageWindow(title)));
        QCOMPARE(TestSupport::buttonTexts(box).size(), 2);
        QVERIFY(TestSupport::clickButton(box, button));
        // Compared without waiting, so the signal must have been emitted by the time the click
        // returns. For "decline cancelled" both counts are 0.
        QCOMPARE(acceptSpy.count(), accepted);
        QCOMPARE(declineSpy.count(), declined);
    }

    // The row names give the numbers their meaning: 7 owner, 6 moderator, 5 member, 4 guest, 3
    // protected party, 2 outcast. A row lists only the entries it cares about, not the whole menu;
    // entries in neither list are not checked.
    void participantMenuMatrix_data()
    {
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("affiliation");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QStringList moderation { "Promote to Moderator", "Demote from Moderator" };
        QTest::newRow("owner, member") << 7 << 5 << QStringList { "Dismiss from Chat", "Promote to Moderator" }
                                       << QStringList { "Demote from Moderator" };
        // Promotion is offered for a guest, but the contact entries are not. Whether dismissal is
        // offered is left open by this row.
        QTest::newRow("owner, guest") << 7 << 4 << QStringList { "Promote to Moderator" }
                                      << QStringList { "View Profile", "Edit Profile" };
        QTest::newRow("owner, moderator") << 7 << 6 << QStringList { "Dismiss from Chat", "Demote from Moderator" }
                                          << QStringList { "Promote to Moderator" };
        // Nothing is required to be present; the row only checks that rank changes and dismissal
        // are missing.
        QTest::newRow("owner, outcast") << 7 << 2 << QStringList()
                                        << (moderation + QStringList { "Dismiss from Chat" });
        QTest::newRow("owner, protected party")
            << 7 << 3 << QStringList { "View Profile" } << (moderation + QStringList { "Dismiss from Chat" });
        // A moderator may dismiss somebody of lower rank but not change ranks, which in these rows
        // only the owner can do. The next row shows that equal rank rules out dismissal too.
        QTest::newRow("moderator, member") << 6 << 5 << QStringList { "Dismiss from Chat" } << moderation;
        QTest::newRow("moderator, moderator")
            << 6 << 6 << QStringList { "View Profile" } << (moderation + QStringList { "Dismiss from Chat" });
        QTest::newRow("member, member") << 5 << 5 << QStringList { "View Profile" }
                                        << (moderation + QStringList { "Dismiss from Chat" });
    }

    // One participant in a chat room: dismissal, promotion and demotion by the own and the
    // participant's affiliation; guests and outcasts get no contact entries.
    void participantMenuMatrix()
    {
        QFETCH(int, own);
        QFETCH(int, affiliation);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        RoomChat chat(own);
        // The session gets a plain pointer to a chat that lives on this function's stack.
        m_Session->setChat(&chat, &chat);
        CommsSessionParticipant* alice = participant(Alice);
        // Puts the participant in the room as well as the call, so the chat entries apply; the
        // affiliation then picks the matrix row.
        alice->setInChat(true);
        alice->setChatAffiliation(affiliation);
        // The caller owns the returned menu here, so the smart pointer deletes it when the row
        // ends.
        std::unique_ptr<QMenu> menu(actions()->createParticipantMenu(m_Session.get(), { alice }));
        QVERIFY(menu);
        for (const QString& text : present)
            QVERIFY2(
                menuEntry(menu.get(), text), qPrintable(text + " missing from " + menuTexts(menu.get()).join(", ")));
        for (const QString& text : absent)
            QVERIFY2(!menuEntry(menu.get(), text), qPrintable(text + " in " + menuTexts(menu.get()).join(", ")));
        // A room keeps call controls out of its menus.
        QVERIFY(!menuEntry(menu.get(), "Mute") && !menuEntry(menu.get(), "Unmute"));
        // Every entry has to carry its room and its participant, because the slots learn from the
        // action's properties whom to act on. Separators carry neither and are passed over.
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            QCOMPARE(action->property("roomJid").toString(), Room);
            QCOMPARE(action->property("participantids").toList(), QVariantList { alice->getId() });
        }
        // The chat is destroyed at the end of this function while the session lives until
        // cleanup(), so the session lets go of it here.
        m_Session->setChat(nullptr, nullptr);
    }

    // The menu of one participant closes with it; several participants of a user who does not
    // moderate give the private group chat only.
    void menusOfLeavingAndSeveralParticipants()
    {
        // Affiliation 5 is a plain member, so no moderation entries can appear in the menus below.
        RoomChat chat(5);
        m_Session->setChat(&chat, &chat);
        // Watched rather than owned: the menu is expected to delete itself once its participant is
        // gone, and a smart pointer would then delete it a second time.
        QPointer<QMenu> menu(actions()->createParticipantMenu(m_Session.get(), { participant(Bruno) }));
        QVERIFY(menu);
        QVERIFY(m_Session->getParticipants()->removeParticipant(Bruno));
        // Waits because the menu need not be deleted within removeParticipant() itself.
        QTRY_VERIFY(!menu);

        std::unique_ptr<QMenu> several(
            actions()->createParticipantMenu(m_Session.get(), { participant(Alice), participant(Chloe) }));
        // The whole list is compared, so any additional entry would fail the check.
        QCOMPARE(menuTexts(several.get()), QStringList { "Private Group Chat" });
        // An empty choice still gives a menu, with the same single entry; only a missing session
        // gives none.
        std::unique_ptr<QMenu> none(actions()->createParticipantMenu(m_Session.get(), {}));
        QCOMPARE(menuTexts(none.get()), QStringList { "Private Group Chat" });
        QVERIFY(!actions()->createParticipantMenu(nullptr, {}));
        m_Session->setChat(nullptr, nullptr);
    }

    // The user's own menu over a conference: lock, mute all and dismiss all while others are
    // there; the lock entry follows the conference.
    void ownParticipantMenuOverAConference()
    {
        std::unique_ptr<QMenu> menu(new QMenu());
        // Unlike createParticipantMenu(), this fills a menu that the caller made and owns.
        actions()->addOwnParticipantMenuActions(menu.get(), m_Session.get(), false);
        // The parentheses around the list are needed: the preprocessor would otherwise split the
        // macro's arguments at the commas inside the braces.
        QCOMPARE(menuTexts(menu.get()),
            (QStringList { "Lock Audio Conference", "Mute All", "Unmute All", "Dismiss All from Chat" }));
        menuEntry(menu.get(), "Lock Audio Conference")->trigger();
        QVERIFY(m_Handler->isLocked());
        // A second menu is filled to read the state after locking, so the entry's text must come
        // from the conference at the time of filling.
        std::unique_ptr<QMenu> again(new QMenu());
        actions()->addOwnParticipantMenuActions(again.get(), m_Session.get(), false);
        QVERIFY(menuEntry(again.get(), "Unlock Audio Conference"));

        // Nobody else: no mute-all or dismiss-all.
        for (const QString& jid : { Alice, Bruno, Chloe })
            m_Session->getParticipants()->removeParticipant(jid);
        // The conference is still locked from the step above, so the one entry left offers to
        // unlock it.
        std::unique_ptr<QMenu> alone(new QMenu());
        actions()->addOwnParticipantMenuActions(alone.get(), m_Session.get(), false);
        QCOMPARE(menuTexts(alone.get()), QStringList { "Unlock Audio Conference" });
    }

    void ownMenuAllowsParticipantShares_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::newRow("the room's owner") << true;
        QTest::newRow("a participant of another's room") << false;
    }
    // The own menu offers Allow Participant to Share over a share room, ticked from the room's
    // state; the owner's choice reaches the room, anybody else is refused by the service and told.
    void ownMenuAllowsParticipantShares()
    {
        // The flag is passed to the share room as its last argument and decides every expected
        // value below.
        QFETCH(bool, owner);
        Zelcor::Webcollab::WebcollabNew share(QStringLiteral("planning-share"), nullptr, owner);
        share.setJoined();
        m_Session->setWebCollab(&share);
        std::unique_ptr<QMenu> menu(new QMenu());
        actions()->addOwnParticipantMenuActions(menu.get(), m_Session.get(), false);
        // Checks the entry's position as well as its presence, which also makes the lookup on the
        // next line sure to find it.
        QCOMPARE(menuTexts(menu.get()).constLast(), QStringLiteral("Allow Participant to Share"));
        QAction* allow = menuEntry(menu.get(), "Allow Participant to Share");
        // Ticked from the start, because the new room allows participants to share until told
        // otherwise.
        QVERIFY(allow->isCheckable() && allow->isChecked());

        allow->trigger();
        QVERIFY(allow->isChecked()); // the tick waits for the service's answer
        // Lets the pending answer arrive before the state is compared.
        QVERIFY(TestSupport::settle());
        // For the owner the choice goes through: sharing turns off, the tick clears and no box
        // opens. For anybody else sharing stays on, the tick stays and one box opens.
        QCOMPARE(share.isParticipantShareEnabled(), !owner);
        QCOMPARE(allow->isChecked(), !owner);
        QCOMPARE(TestSupport::messageWindows(QStringLiteral("Not Allowed")).size(), owner ? 0 : 1);
        // A menu opened later shows the state the room has now.
        std::unique_ptr<QMenu> again(new QMenu());
        actions()->addOwnParticipantMenuActions(again.get(), m_Session.get(), false);
        QCOMPARE(menuEntry(again.get(), "Allow Participant to Share")->isChecked(), !owner);
        // The share room is a local as well, so the session must drop its pointer before the room
        // is destroyed.
        m_Session->setWebCollab(nullptr);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Simulated->session(); }
    // Valid only between init() and cleanup(), since the actions belong to the UI data rebuilt for
    // each test.
    ParticipantMenuActions* actions() const { return m_UiData->getParticipantActions(); }

    // Returns the bare pointer, so nothing here prolongs the contact's life; the simulated session
    // has to outlast every participant made from it.
    Zelcor::Contacts::IContact* contact(const QString& jid) const
    {
        return session()->contactsManager()->getContactByJid(jid).data();
    }

    // Gives null for a JID that is not in the list, for instance after removeParticipant(). The
    // tests use the result unchecked, so they ask only for participants still present.
    CommsSessionParticipant* participant(const QString& jid) const
    {
        const int row = m_Session->getParticipants()->indexOf(jid);
        return row < 0 ? nullptr : m_Session->getParticipants()->getParticipants().at(row);
    }

    // Declared in the order of dependence. Members are destroyed in reverse, so even without the
    // explicit resets the handler and UI data would go before the session, and the engine last.
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<SimulatedSession> m_Simulated;
    std::unique_ptr<CommunicationSession> m_Session;
    std::unique_ptr<Utils::CommunicationSessionUiData> m_UiData;
    std::unique_ptr<CallActionsHandler> m_Handler;
};

QTEST_MAIN(TestParticipantMenuActions)
#include "tst_participant_menu_actions.moc"
