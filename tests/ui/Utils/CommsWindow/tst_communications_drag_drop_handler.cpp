// Drops onto communications over the demo account: which drops are accepted, the question a
// single drop asks and what its buttons do at the service, the drops that add without asking,
// and id strings that are not lists of numbers.

#include "log_file.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "recorded_changes.h"
#include "scene.h"
#include "session_fixture.h"

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/CommsSession/delayed_add_participant.h"
#include "Utils/CommsWindow/communications_drag_drop_handler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/xmpp_chat_controller.h"
#include "zelcor/media_engine/call_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::CommunicationsDragDropHandler;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;

namespace {
// Contact ids of the demo roster.
const QString Alice = QStringLiteral("2");
// The numeric ids are handed to the handler as text, alone or joined with commas, so "5,4" means
// Daniel and then Chloe.
const QString Bruno = QStringLiteral("3");
const QString Chloe = QStringLiteral("4");
const QString Daniel = QStringLiteral("5");
// Rooms are looked up by this address as text, while contacts are looked up by the number their id
// converts to.
const QString TeamRoom = QStringLiteral("team-room@conference.velmora.test");
} // namespace

// One signed-in session and one UI helper serve the whole program, while the handler under test is
// made anew for each test. Tests bring calls and chats about through the simulated service, drop
// ids on a session, then look at the message windows and at the changes the recorder saw. Since
// the session is shared, a call or chat left over would change the outcome of the next test, which
// is why cleanup waits for both lists to run empty.
class TestCommunicationsDragDropHandler : public QObject
{
    Q_OBJECT

private slots:
    // The log comes first and is released last in cleanupTestCase, so it exists for the whole life
    // of the session. The UI helper takes the session and so can only be made once the fixture has
    // started.
    void initTestCase()
    {
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Fixture.start());
        m_UiHelper = std::make_unique<Utils::CommunicationSessionUiHelper>(session(), nullptr);
    }

    // Tests start with transfer switched on; one that needs it off replaces m_Handler itself.
    void init()
    {
        m_Fixture.beginTest();
        m_Handler = handler(true);
    }

    // The order runs from the outside in: questions, calls, sessions, then the handler, which goes
    // while the session it was built on still exists.
    void cleanup()
    {
        TestSupport::closeMessageWindows();
        // Closing a call does not empty the list at once, so the wait below must pass before the
        // sessions are closed.
        for (const Zelcor::MediaEngine::Call& call : session()->callController()->getCalls())
            call->close();
        QTRY_VERIFY(session()->callController()->getCalls().isEmpty());
        // A session may have a chat and no call, as the team room does, so closing the calls is
        // not enough to empty this list.
        for (CommunicationSession* open : controller()->commsList())
            open->close();
        QTRY_VERIFY(controller()->commsList().isEmpty());
        m_Handler.reset();
        m_Fixture.endTest();
    }

    void cleanupTestCase()
    {
        // The helper was built on the fixture's session and must go before the fixture stops it.
        m_UiHelper.reset();
        m_Fixture.stop();
        m_Log.reset();
    }

    // An empty side adds no comma: "" with "4,5" stays "4,5", and "3" with "" stays "3". A stray
    // comma would make an empty part, and such a list is refused whole.
    void mergesSelectionsInOrder()
    {
        QCOMPARE(m_Handler->mergeSelections(QString(), QStringLiteral("4,5")), QStringLiteral("4,5"));
        QCOMPARE(m_Handler->mergeSelections(QStringLiteral("3"), QString()), QStringLiteral("3"));
        QCOMPARE(m_Handler->mergeSelections(QStringLiteral("3"), QStringLiteral("4")), QStringLiteral("3,4"));
    }

    // Drag data may come from another program: anything but a list of numbers is refused whole,
    // never read as contact 0 (the user's own).
    void refusesIdsThatAreNotNumbers_data()
    {
        QTest::addColumn<QString>("ids");
        QTest::newRow("empty") << "";
        QTest::newRow("text") << "alice";
        QTest::newRow("text among ids") << "4,x";
        QTest::newRow("empty part") << "4,";
        QTest::newRow("blank") << " 4";
        QTest::newRow("sign") << "+4";
        QTest::newRow("number and text") << "4abc";
    }

    // Each id string is tried both as contacts and as communications, and the drop itself is made
    // even though the check said no, because handleDropOnCommunication must hold to the rules by
    // itself.
    void refusesIdsThatAreNotNumbers()
    {
        QFETCH(QString, ids);
        // The target is a proper active call, one that takes a good id, so the refusal can only
        // come from the ids.
        CommunicationSession* bruno = activeCall(QStringLiteral("bruno.keller"));
        // Whatever setting up the call recorded is dropped here; the empty list expected at the
        // end covers the drops alone.
        recorder()->clear();
        for (bool contacts : { false, true }) {
            QVERIFY(!m_Handler->checkDropAllowed(bruno, ids, contacts));
            m_Handler->handleDropOnCommunication(bruno, ids, contacts);
        }
        // Ids that cannot be read count as offline, which is the answer that keeps a meeting room
        // closed to them.
        QVERIFY(m_Handler->isAnyContactOffline(ids));
        // A question may be shown from the event loop rather than inside the drop, so pending
        // events run before its absence is checked.
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::messageWindows().isEmpty());
        QCOMPARE(TestSupport::changesAsked(*recorder()), QStringList());
    }

    // The drop rules over a held call (Alice), an active call (Bruno), a call still ringing here
    // (Chloe) and the team room's chat.
    void acceptsDropsByTheirRules()
    {
        // The order matters: answering Bruno second is what puts Alice on hold. Chloe's call is
        // offered and not answered, so it goes on ringing.
        CommunicationSession* alice = activeCall(QStringLiteral("alice.martin"));
        CommunicationSession* bruno = activeCall(QStringLiteral("bruno.keller"));
        QTRY_COMPARE(alice->getCall()->getCallState(), int(CallBasePtr::LocalHold));
        CommunicationSession* chloe = incomingCall(QStringLiteral("chloe.dubois"));
        CommunicationSession* room = teamRoom();
        QVERIFY(alice && bruno && chloe && room);

        struct Case
        {
            const char* name;
            CommunicationSession* target;
            QString ids;
            // Says how the ids are read: true for entries of the contact list, false for
            // communications that are already open.
            bool contacts;
            bool allowed;
        };
        // The same id can pass or fail by how it is read. Daniel, "5", has no session here:
        // dropped as a contact on Bruno's call he is accepted, dropped as a communication he is
        // refused. Two contacts, "5,4", are too many for the call but welcome in the chat room.
        const QList<Case> cases = {
            { "a call onto itself", bruno, Bruno, false, false },
            { "a held call onto the active call", bruno, Alice, false, true },
            { "the active call onto the held call", alice, Bruno, false, true },
            { "a ringing call onto the active call", bruno, Chloe, false, false },
            { "a call onto a chat room", room, Bruno, false, false },
            { "an id without a session", bruno, Daniel, false, false },
            { "one contact onto the active call", bruno, Daniel, true, true },
            { "several contacts onto the active call", bruno, Daniel + "," + Chloe, true, false },
            { "several communications onto the active call", bruno, Alice + "," + Chloe, false, false },
            { "several contacts onto the chat room", room, Daniel + "," + Chloe, true, true },
            { "no session", nullptr, Daniel, true, false },
        };
        // The row's name is the failure message, as a bare comparison in a loop would not tell
        // which rule broke.
        for (const Case& drop : cases)
            QVERIFY2(m_Handler->checkDropAllowed(drop.target, drop.ids, drop.contacts) == drop.allowed, drop.name);

        // A meeting room takes contacts unless one of them is offline.
        room->setMyRoomSession(true);
        // Both contacts are first brought to a state that does not count as offline, so the
        // refusal further down can only come from Daniel's change.
        for (const char* user : { "daniel.novak", "chloe.dubois" })
            QVERIFY(m_Fixture.driver()->changePresence(QString::fromLatin1(user), 9));
        QTRY_VERIFY(!m_Handler->isAnyContactOffline(Daniel + "," + Chloe));
        QVERIFY(m_Handler->checkDropAllowed(room, Daniel + "," + Chloe, true));
        // One offline contact is enough to refuse the whole drop: "5" is offline and "4" is not,
        // yet "5,4" is turned away just like "5" alone.
        QVERIFY(m_Fixture.driver()->changePresence(QStringLiteral("daniel.novak"), 2));
        QTRY_VERIFY(m_Handler->isAnyContactOffline(Daniel));
        QVERIFY(!m_Handler->isAnyContactOffline(Chloe));
        QVERIFY(!m_Handler->checkDropAllowed(room, Daniel + "," + Chloe, true));
        QVERIFY(!m_Handler->checkDropAllowed(room, Daniel, true));
    }

    // The question of a single drop: its title, its text and its buttons. A call without a
    // known party offers no transfer: there would be nobody to hand the call to.
    void asksBeforeJoiningTwoParties_data()
    {
        // An empty target stands for the team room's chat; otherwise it is the user who calls. The
        // button texts are listed in alphabetical order, since the test sorts what it finds before
        // comparing.
        QTest::addColumn<bool>("transferEnabled");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("call onto call") << true << "bruno.keller"
                                        << "Transfer or Conference"
                                        << "Do you want to transfer Alice Martin to Bruno Keller or start a conference?"
                                        << QStringList { "Cancel", "Conference", "Transfer" };
        QTest::newRow("call onto call, transfer off")
            << false << "bruno.keller"
            << "Conference"
            << "Do you want to start a conference call?" << QStringList { "Cancel", "Conference" };
        // Transfer is switched on here and still not offered, so the expected question equals that
        // of the row above.
        QTest::newRow("call onto a caller who is no contact")
            << true << "elena.rossi"
            << "Conference"
            << "Do you want to start a conference call?" << QStringList { "Cancel", "Conference" };
        QTest::newRow("contact onto chat room") << true << ""
                                                << "Chat room"
                                                << "Add Chloe Dubois to chat room?" << QStringList { "Cancel", "Chat" };
    }

    void asksBeforeJoiningTwoParties()
    {
        QFETCH(bool, transferEnabled);
        QFETCH(QString, target);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        // Replaces the handler made in init, as the transfer switch is given at construction.
        m_Handler = handler(transferEnabled);
        if (target.isEmpty()) {
            m_Handler->handleDropOnCommunication(teamRoom(), Chloe, true);
        } else {
            // Alice's call has to exist before the drop, because she is dropped as a
            // communication. Answering the target then puts her on hold, so this is a held call
            // dropped onto an active one.
            activeCall(QStringLiteral("alice.martin"));
            m_Handler->handleDropOnCommunication(activeCall(target), Alice, false);
        }
        Dialogs::MessageWindow* prompt = nullptr;
        // The assignment sits inside the condition so that each retry looks the window up again
        // and the last result is kept in prompt.
        QTRY_VERIFY((prompt = TestSupport::messageWindow(title)));
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        QCOMPARE(TestSupport::messageText(prompt), text);
        // The order of buttons in the window is not part of what is checked.
        QStringList shown = TestSupport::buttonTexts(prompt);
        shown.sort();
        QCOMPARE(shown, buttons);
    }

    // A button of the question reaches the service; Cancel, or the end of either call, adds
    // nobody and lets the pending addition go.
    void answersReachTheService_data()
    {
        // An empty answer presses nothing; the far end hangs up instead. The second column holds
        // what the service must have been asked, in order, so a transfer is two entries and a
        // cancel is none.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("transfer") << "Transfer" << QStringList { "call transferred", "call closed" };
        QTest::newRow("conference") << "Conference" << QStringList { "participants added" };
        QTest::newRow("cancel") << "Cancel" << QStringList();
        QTest::newRow("far end hangs up") << "" << QStringList();
    }

    void answersReachTheService()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, asked);
        CommunicationSession* alice = activeCall(QStringLiteral("alice.martin"));
        CommunicationSession* bruno = activeCall(QStringLiteral("bruno.keller"));
        // Both addresses are read before the question is answered, since a transfer or a hang-up
        // may take the sessions away before the comparison.
        const QString aliceAddress = alice->getContact()->callAddress();
        const QString brunoAddress = bruno->uri();
        m_Handler->handleDropOnCommunication(bruno, Alice, false);
        Dialogs::MessageWindow* prompt = nullptr;
        QTRY_VERIFY((prompt = TestSupport::messageWindow(QStringLiteral("Transfer or Conference"))));
        // The window is destroyed after its answer. The guarded pointer turns null then, so the
        // wait below never touches a dead window.
        QPointer<Dialogs::MessageWindow> guard(prompt);
        // The pending addition is a child object of the handler, which is how the test can see it
        // appear here and vanish later.
        QCOMPARE(m_Handler->findChildren<Utils::DelayedAddParticipant*>().size(), 1);
        // Answering the two calls has been recorded too; from here on the list holds what the
        // answer brings about.
        recorder()->clear();

        // Alice is the dropped party. Her call ends while the question is open, and the window
        // must then close without a click.
        if (answer.isEmpty())
            m_Fixture.driver()->hangUpCall(alice->getCall()->getCallId());
        else
            QVERIFY(TestSupport::clickButton(prompt, answer));
        QTRY_VERIFY(!guard);
        QTRY_VERIFY(m_Handler->findChildren<Utils::DelayedAddParticipant*>().isEmpty());
        QTRY_COMPARE(TestSupport::changesAsked(*recorder()), asked);

        if (answer == QLatin1String("Transfer")) {
            // Alice's call goes to Bruno; the user leaves both.
            QCOMPARE(recorder()->requests(QStringLiteral("call transferred")).first().details.value("to").toString(),
                brunoAddress);
        } else if (answer == QLatin1String("Conference")) {
            // The request names Alice alone: Bruno's call is the target she is added to, not a
            // participant to add.
            QCOMPARE(recorder()->requests(QStringLiteral("participants added")).first().details.value("participants"),
                QVariant(QStringList { aliceAddress }));
        }
    }

    // Several parties dropped are added at once; communications dropped leave their own chats.
    void addsSeveralWithoutAsking()
    {
        CommunicationSession* room = teamRoom();
        // The incoming message is what gives Daniel a session with a chat; without it there would
        // be no chat to leave.
        QVERIFY(m_Fixture.driver()->sendChat(QStringLiteral("daniel.novak"), QStringLiteral("Hi")));
        // The session may be deleted once its chat is left, hence a guarded pointer and a wait
        // that accepts either end.
        QPointer<CommunicationSession> daniel;
        QTRY_VERIFY((daniel = controller()->getSession(Daniel.toInt())) && daniel->getChat());
        daniel->setChatActive(true);
        recorder()->clear();

        // The ids are dropped as communications. Chloe has had no session set up in this test and
        // is expected among the added participants all the same.
        m_Handler->handleDropOnCommunication(room, Daniel + "," + Chloe, false);
        QCoreApplication::processEvents();
        QVERIFY(TestSupport::messageWindows().isEmpty());
        QTRY_VERIFY(!daniel || !daniel->getChat());
        const QList<Zelcor::Simulation::RecordedRequest> added
            = recorder()->requests(QStringLiteral("participants added"));
        // Both parties travel in one request, in the order they were dropped: "5,4" gives Daniel's
        // address and then Chloe's.
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first().details.value("participants").toStringList(),
            QStringList({ contact(Daniel)->jid(), contact(Chloe)->jid() }));
    }

    // The chat button of the question starts a chat with the dropped contacts.
    void chatButtonStartsAChat()
    {
        recorder()->clear();
        // The button's method is called directly, with no question shown. The request is read
        // right after it returns, so it must have been recorded by then.
        m_Handler->chatButtonClicked(Alice + "," + Bruno);
        const QList<Zelcor::Simulation::RecordedRequest> started = recorder()->requests(QStringLiteral("chat started"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().details.value("participants").toStringList(),
            QStringList({ contact(Alice)->jid(), contact(Bruno)->jid() }));
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Controllers::CommsSessionController* controller() const { return session()->commsSessionController(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }
    // For numeric ids only: the room's address would convert to 0, which is the user's own
    // contact. The pointer is borrowed and must not be deleted.
    Zelcor::Contacts::IContact* contact(const QString& id) const
    {
        return session()->contactsManager()->getContact(id.toInt()).data();
    }

    // The handler is given the helper as a plain pointer, so m_UiHelper has to be set before this
    // is called and has to outlive the result.
    std::unique_ptr<CommunicationsDragDropHandler> handler(bool transferEnabled) const
    {
        return std::make_unique<CommunicationsDragDropHandler>(session(), transferEnabled, m_UiHelper.get());
    }

    CommunicationSession* incomingCall(const QString& from) const
    {
        return m_Fixture.simulated()->offerIncomingCall(from);
    }

    // An answered call; answering holds the call that was active.
    CommunicationSession* activeCall(const QString& from) const
    {
        CommunicationSession* session = incomingCall(from);
        if (!session)
            return nullptr;
        session->getCall()->accept();
        // During another call the user confirms that it may be held.
        if (session->getCall()->getCallState() == CallBasePtr::IncomingWaiting)
            session->getCall()->cbCallConfirmed();
        // Gives null when the call does not become active within the default wait, as it does
        // above when no call was offered.
        if (!QTest::qWaitFor([session] { return session->getCall()->getCallState() == CallBasePtr::InACall; }))
            return nullptr;
        return session;
    }

    // Joining finishes later, so this waits until a session is found under the room's address and
    // reports itself a group. If the time runs out, the result may be null or not yet a group.
    CommunicationSession* teamRoom() const
    {
        session()->xmppChatController()->joinRoom(TeamRoom);
        CommunicationSession* room = nullptr;
        // The caller judges by what it finds.
        static_cast<void>(QTest::qWaitFor([&room, this] {
            room = controller()->getSession(TeamRoom);
            return room && room->isGroup();
        }));
        return room;
    }

    // Members are destroyed from the last to the first, so the handler goes before the helper, the
    // helper before the fixture and the log at the end, even if cleanupTestCase was not reached.
    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Utils::CommunicationSessionUiHelper> m_UiHelper;
    std::unique_ptr<CommunicationsDragDropHandler> m_Handler;
};

QTEST_MAIN(TestCommunicationsDragDropHandler)
#include "tst_communications_drag_drop_handler.moc"
