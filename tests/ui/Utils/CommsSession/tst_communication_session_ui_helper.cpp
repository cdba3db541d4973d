// The session UI helper over the demo account's contacts: session titles for each kind of
// session, call-state texts, names and avatars by chat address, participant lines, executive
// call names and video renderers handed to calls.

#include "session_fixture.h"

#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "libqml/items/videoitem.h"
#include "zelcor/actions/call_services_enabler.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/controllers/executive_handler.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QtTest>

#include <memory>

using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::ChatType::Value;

namespace {

// The two codes also serve as call display names in the title table. There "*11" must come out as
// "Pull Call" and "*12" as "Retrieve Parked Call".
const QString PullCode = QStringLiteral("*11");
const QString ParkCode = QStringLiteral("*12");

// A chat as the helper reads it: kind, room facts and owner flag.
class FakeChat : public Zelcor::Controllers::ChatInterface
{
public:
    // The fields are public so that each title row can set them before the helper reads the chat.
    // The defaults describe a one-to-one chat that the user does not own.
    Value type = Value::OneToOne;
    bool broadcast = false;
    bool owner = false;
    QString roomName;
    QString secondRoomId;
    QString title;

    Value getChatType() const override { return type; }
    // This flag is independent of the type, so a broadcast row has to set both the flag and the
    // chat type.
    bool isBroadcast() const override { return broadcast; }
    // Derived from the type and true for GroupChat alone; a JoinRoom or GroupBroadcast chat
    // answers false here.
    bool isGroupChat() const override { return type == Value::GroupChat; }
    bool isMultiUserRoom() const override { return false; }
    bool isOwner() const override { return owner; }
    QString getRoomName() const override { return roomName; }
    // Stays empty in every case, so the row that expects "Room - room42" can get that text only
    // from the second room id.
    QString getRoomId() const override { return QString(); }
    QString getSecondRoomId() const override { return secondRoomId; }
    QString getTitle() const override { return title; }
    QString getLatestMessageText() const override { return QString(); }
    QStringList getParticipantJids() const override { return {}; }
    void requestRoomConfiguration() override { }
};

// What a title case is made of.
struct SessionShape
{
    QString contact; // directory id; "own" for the user; empty for none
    QStringList participants; // directory ids of further parties
    // Decides what the session is given: a chat when true, a bare call when false.
    bool withChat = false;
    Value chatType = Value::OneToOne;
    bool broadcast = false;
    bool owner = false;
    QString roomName;
    QString secondRoomId;
    QString chatTitle;
    bool myRoom = false;
    bool transfer = false;
    // Written to the directory contact rather than to the call, and ignored when the row names no
    // contact.
    QString callDisplayName;
};

} // namespace

// QtTest stores column values through the meta-type system, so the struct must be declared to it
// before addColumn and QFETCH use it. The macro specialises a global Qt template and therefore
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(SessionShape)

class TestCommunicationSessionUiHelper : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test. The fixture comes up first because the services
    // and the helper are both built on its session.
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // The roster arrives through the event loop, so this waits for it instead of checking
        // once. The tests look up contacts by id and address and would find nothing earlier.
        QTRY_VERIFY(contacts()->isRosterReceived());
        m_CallServices = std::make_unique<Zelcor::Actions::CallServicesEnabler>(m_Fixture.session());
        // The park code is the first argument and the pull code the second. Swapping them would
        // compile, since both are strings, and would exchange the last two titles of the table.
        m_CallServices->setFeatureCodes(ParkCode, PullCode);
        m_Helper = std::make_unique<Utils::CommunicationSessionUiHelper>(m_Fixture.session(), m_CallServices.get());
    }

    // Teardown runs against the order of construction: the helper holds a pointer to the services,
    // and both were built on the session that the fixture stops last.
    void cleanupTestCase()
    {
        m_Helper.reset();
        m_CallServices.reset();
        m_Fixture.stop();
    }

    void sessionTitles_data()
    {
        QTest::addColumn<SessionShape>("shape");
        QTest::addColumn<QString>("title");
        const QStringList two { QStringLiteral("alice.martin"), QStringLiteral("bruno.keller") };
        // Builds a personal-room session with two further parties. Only the contact differs
        // between callers, and an empty contact leaves the room to be titled by its name or id.
        auto room = [&two](const QString& contact) {
            SessionShape shape;
            shape.contact = contact;
            shape.participants = two;
            shape.withChat = true;
            shape.myRoom = true;
            return shape;
        };
        QTest::newRow("own room") << room(QStringLiteral("own")) << "My Room (Owner)";
        QTest::newRow("colleague's room") << room(QStringLiteral("alice.martin")) << "Room - Alice Martin";
        // Streaming a shape into a row stores a copy, so the same variable can be changed for the
        // next row without touching the rows already added.
        SessionShape named = room(QString());
        named.roomName = QStringLiteral("Launch");
        QTest::newRow("room by name") << named << "Room - Launch";
        // With the name cleared, the second room id takes its place in the title. Once that is
        // cleared too, the expected title is empty rather than a bare "Room - ".
        named.roomName.clear();
        named.secondRoomId = QStringLiteral("room42");
        QTest::newRow("room by second id") << named << "Room - room42";
        named.secondRoomId.clear();
        QTest::newRow("room without name") << named << "";

        SessionShape broadcast;
        broadcast.withChat = true;
        broadcast.broadcast = true;
        broadcast.chatType = Value::Broadcast;
        QTest::newRow("broadcast") << broadcast << "Broadcast";
        broadcast.contact = QStringLiteral("alice.martin");
        QTest::newRow("broadcast to a contact") << broadcast << "Broadcast (Alice Martin)";
        // A group broadcast takes the names in brackets from the participants, not from the
        // contact. Without participants the title is the plain word.
        broadcast.contact.clear();
        broadcast.chatType = Value::GroupBroadcast;
        QTest::newRow("group broadcast alone") << broadcast << "Broadcast";
        broadcast.participants = two;
        QTest::newRow("group broadcast") << broadcast << "Broadcast (Alice Martin, Bruno Keller)";

        SessionShape group;
        group.participants = two;
        group.withChat = true;
        group.chatType = Value::GroupChat;
        QTest::newRow("group chat") << group << "Chat (Alice Martin, Bruno Keller)";
        // A room name replaces the whole "Chat (...)" form, although both participants are still
        // in the session.
        group.roomName = QStringLiteral("Team room");
        QTest::newRow("named room") << group << "Team room";
        group.roomName.clear();
        // From here the title comes from the chat's own title, with " (Owner)" appended for the
        // owner. With no title the fallback is "Group", even though two participants could be
        // listed.
        group.chatType = Value::JoinRoom;
        group.chatTitle = QStringLiteral("Design room");
        group.owner = true;
        QTest::newRow("owned room") << group << "Design room (Owner)";
        group.chatTitle.clear();
        group.owner = false;
        QTest::newRow("room without title") << group << "Group";
        // Without a chat the test gives the session a call and, because there are two
        // participants, an active share. The title is again "Group".
        group.withChat = false;
        QTest::newRow("group without chat") << group << "Group";

        SessionShape call;
        call.contact = QStringLiteral("alice.martin");
        call.callDisplayName = QStringLiteral("Alice (mobile)");
        QTest::newRow("one to one") << call << "Alice (mobile)";
        // The contact still carries the display name "Alice (mobile)", yet a transfer is titled
        // with the directory name, "Alice Martin".
        call.transfer = true;
        QTest::newRow("transfer") << call << "Transfer Call: Alice Martin";
        call.transfer = false;
        // A feature code as display name is translated to what the call does, so the user never
        // sees "*11" or "*12" as a title.
        call.callDisplayName = PullCode;
        QTest::newRow("pull code") << call << "Pull Call";
        call.callDisplayName = ParkCode;
        QTest::newRow("park code") << call << "Retrieve Parked Call";
    }

    void sessionTitles()
    {
        QFETCH(SessionShape, shape);
        QFETCH(QString, title);
        // The chat and the call are declared before the session, so they are destroyed after it
        // and the pointers it was given stay good for its whole life.
        FakeChat chat;
        chat.type = shape.chatType;
        chat.broadcast = shape.broadcast;
        chat.owner = shape.owner;
        chat.roomName = shape.roomName;
        chat.secondRoomId = shape.secondRoomId;
        chat.title = shape.chatTitle;
        Zelcor::MediaEngine::CallBasePtr call;
        CommunicationSession session;
        Zelcor::Contacts::ContactPtr contact;
        // "own" is no directory id: it selects entry 0, the signed-in user. Other non-empty values
        // are looked up by Uid.
        if (shape.contact == QLatin1String("own"))
            contact = contacts()->getContact(0);
        else if (!shape.contact.isEmpty())
            contact = contacts()->getContact(Zelcor::Contacts::Properties::Uid, shape.contact);
        // Stops the row when a named contact is not in the directory; otherwise the session would
        // run with a null contact and test a different title rule.
        QVERIFY(shape.contact.isEmpty() || contact);
        // The contact is shared by all rows through the contacts manager, so this change outlives
        // the local session and is taken back at the end.
        if (contact && !shape.callDisplayName.isEmpty())
            contact->setCallDisplayName(shape.callDisplayName);
        session.setContact(contact.data());
        for (const QString& id : shape.participants) {
            const Zelcor::Contacts::ContactPtr party = contacts()->getContact(Zelcor::Contacts::Properties::Uid, id);
            QVERIFY(party);
            session.getParticipants()->addParticipant(party->jid(), QString(), party.data(), false);
        }
        session.setMyRoomSession(shape.myRoom);
        // One object serves as both arguments: the chat object and the interface through which its
        // kind, names and owner flag are read.
        if (shape.withChat)
            session.setChat(&chat, &chat);
        else
            session.setCall(&call);
        session.setHasAssociatedFirstCall(shape.transfer);
        // Only the row "group without chat" gets here, since the call rows have no participants.
        if (!shape.withChat && shape.participants.size() > 1)
            session.setShareActive(true);

        // The session is passed as a plain QObject pointer, so the helper has to find out by
        // itself that it is a session.
        QCOMPARE(m_Helper->getFormCommunicationTitle(static_cast<QObject*>(&session)), title);
        if (contact)
            contact->setCallDisplayName(QString());
    }

    // A contact alone earns no title: the session has neither chat, call nor share. A foreign
    // object and a null pointer give an empty string too, without failing.
    void noTitleWithoutASession()
    {
        CommunicationSession idle;
        idle.setContact(
            contacts()->getContact(Zelcor::Contacts::Properties::Uid, QStringLiteral("alice.martin")).data());
        QObject other;
        QCOMPARE(m_Helper->getFormCommunicationTitle(&idle), QString());
        QCOMPARE(m_Helper->getFormCommunicationTitle(&other), QString());
        QCOMPARE(m_Helper->getFormCommunicationTitle(static_cast<QObject*>(nullptr)), QString());
        Utils::CommunicationSessionUiHelper withoutSession(nullptr, nullptr);
        Zelcor::MediaEngine::CallBasePtr call;
        // The session now has a call and is no longer idle, so the empty title comes from the
        // helper that was built without a login session.
        idle.setCall(&call);
        QCOMPARE(withoutSession.getFormCommunicationTitle(&idle), QString());
    }

    // Several state numbers share one text. Numbers outside the four named groups, including 42
    // and -1, fall back to "Disconnected" instead of an empty text.
    void callStateTexts_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QString>("text");
        QTest::newRow("calling") << QList<int> { 1, 11 } << "Calling";
        QTest::newRow("incoming") << QList<int> { 2, 12 } << "Incoming Call";
        QTest::newRow("active") << QList<int> { 3, 5 } << "Call Active";
        QTest::newRow("held") << QList<int> { 7, 8, 9, 10 } << "On Hold";
        QTest::newRow("other") << QList<int> { 0, 4, 6, 42, -1 } << "Disconnected";
    }

    void callStateTexts()
    {
        QFETCH(QList<int>, states);
        QFETCH(QString, text);
        for (int state : states)
            QCOMPARE(m_Helper->getCallStateText(state), text);
    }

    void namesAndAvatarsByAddress()
    {
        const QString alice = QStringLiteral("alice.martin@velmora.test");
        const QString unknown = QStringLiteral("stranger@elsewhere.test");
        QCOMPARE(m_Helper->getDisplayNameFromJid(alice), QStringLiteral("Alice Martin"));
        // An unknown address gives an empty name, not the address itself; the avatar lookup below
        // behaves differently.
        QCOMPARE(m_Helper->getDisplayNameFromJid(unknown), QString());
        QCOMPARE(m_Helper->getContactNameFromUid(QStringLiteral("alice.martin")), QStringLiteral("Alice Martin"));
        QCOMPARE(m_Helper->getContactNameFromUid(QStringLiteral("nobody")), QString());
        const Zelcor::Contacts::ContactPtr contact = contacts()->getContactByJid(alice);
        // The presence data is checked as well because the next line reads through it.
        QVERIFY(contact && contact->getPresenceData());
        QCOMPARE(m_Helper->getAvatarIdFromJid(alice), contact->getPresenceData()->getAvatarId());
        // With no contact to ask, the address itself is returned as the avatar id, so the result
        // is never empty for this input.
        QCOMPARE(m_Helper->getAvatarIdFromJid(unknown), unknown);
    }

    void participantLines_data()
    {
        QTest::addColumn<QStringList>("jids");
        QTest::addColumn<QString>("line");
        auto jids = [](const QStringList& ids) {
            QStringList addresses;
            for (const QString& id : ids)
                addresses.append(id + QStringLiteral("@velmora.test"));
            return addresses;
        };
        QTest::newRow("none") << QStringList() << "";
        QTest::newRow("sorted") << jids({ "chloe.dubois", "alice.martin" }) << "Alice Martin, Chloe Dubois";
        QTest::newRow("own left out") << jids({ "demo.user", "bruno.keller" }) << "Bruno Keller";
        // An address without a contact is kept as it is and sorted among the names: it is passed
        // first but appears after "Bruno Keller".
        QTest::newRow("unknown address") << QStringList { "zed@elsewhere.test" } + jids({ "bruno.keller" })
                                         << "Bruno Keller, zed@elsewhere.test";
        // Three names are written out and the rest are counted: four give "+ 1 more", five "+ 2
        // more". The input is in reverse order, which shows that sorting comes before the cut:
        // Daniel is passed first here and is the one counted.
        QTest::newRow("four") << jids({ "daniel.novak", "chloe.dubois", "bruno.keller", "alice.martin" })
                              << "Alice Martin, Bruno Keller, Chloe Dubois, + 1 more";
        QTest::newRow("five") << jids({ "hugo.silva", "daniel.novak", "chloe.dubois", "bruno.keller", "alice.martin" })
                              << "Alice Martin, Bruno Keller, Chloe Dubois, + 2 more";
    }

    void participantLines()
    {
        QFETCH(QStringList, jids);
        QFETCH(QString, line);
        QCOMPARE(m_Helper->formParticipantList(jids), line);
    }

    // The user's own row stays out; a participant without a contact is named by what is known.
    void sessionParticipantLine()
    {
        // The model overload is tested here. Bruno is added with an empty name, so his comes from
        // the contact; "Reception" has no contact, so the name given with the row is used.
        CommunicationSession session;
        Zelcor::Models::CommsSessionParticipants* participants = session.getParticipants();
        participants->setOwnParticipant(QStringLiteral("demo.user@velmora.test"), QStringLiteral("Demo User"));
        participants->addParticipant(QStringLiteral("bruno.keller@velmora.test"), QString(),
            contacts()->getContact(Zelcor::Contacts::Properties::Uid, QStringLiteral("bruno.keller")).data(), false);
        participants->addParticipant(QStringLiteral("+15550100"), QStringLiteral("Reception"), nullptr, false);
        QCOMPARE(m_Helper->formParticipantList(participants), QStringLiteral("Bruno Keller, Reception"));
        QCOMPARE(m_Helper->formParticipantList(static_cast<const Zelcor::Models::CommsSessionParticipants*>(nullptr)),
            QString());
    }

    void executiveCallNames()
    {
        Zelcor::Controllers::ExecutiveHandler* executives = m_Fixture.session()->getExecutiveHandler();
        QVERIFY(executives);
        Zelcor::MediaEngine::CallBasePtr outgoing;
        // The name is an in-out argument and is carried through all three calls, so each
        // comparison builds on the previous result.
        QString name = QStringLiteral("Hugo Silva");
        m_Helper->formExecutiveCallName(name, &outgoing);
        QCOMPARE(name, QStringLiteral("Hugo Silva"));
        const Zelcor::Contacts::ContactPtr maria
            = contacts()->getContact(Zelcor::Contacts::Properties::Uid, QStringLiteral("maria.lopez"));
        QVERIFY(maria);
        executives->setExecutiveCallContact(maria.data());
        m_Helper->formExecutiveCallName(name, &outgoing);
        QCOMPARE(name, QStringLiteral("Hugo Silva on behalf of Maria Lopez"));
        // Clearing the executive contact leaves the shared handler as it was found. The last call
        // then has neither contact nor call, and the name must keep its single suffix rather than
        // gain a second one.
        executives->setExecutiveCallContact(nullptr);
        m_Helper->formExecutiveCallName(name, nullptr);
        QCOMPARE(name, QStringLiteral("Hugo Silva on behalf of Maria Lopez"));
    }

    void videoRenderersReachTheCall()
    {
        Zelcor::MediaEngine::CallBasePtr call;
        QML::VideoItem item;
        // The flag selects the side: true sets the local renderer, false the remote one. The call
        // keeps each in a QVariant, which is why the checks unwrap it to a QObject pointer.
        m_Helper->setVideoRenderer(true, &item, &call);
        m_Helper->setVideoRenderer(false, &item, &call);
        QCOMPARE(call.getLocalVideoRenderer().value<QObject*>(), item.renderer());
        QCOMPARE(call.getRemoteVideoRenderer().value<QObject*>(), item.renderer());
        // A null item clears the renderer of the chosen side only, so the remote one must still be
        // valid.
        m_Helper->setVideoRenderer(true, nullptr, &call);
        QVERIFY(!call.getLocalVideoRenderer().isValid());
        QVERIFY(call.getRemoteVideoRenderer().isValid());
        // An object that is not a call is ignored, and the real call keeps its remote renderer.
        QObject notACall;
        m_Helper->setVideoRenderer(false, nullptr, &notACall);
        QVERIFY(call.getRemoteVideoRenderer().isValid());
    }

private:
    // Usable only between the start and the stop of the fixture, because it goes through the
    // fixture's session on each call.
    Zelcor::Contacts::Contacts* contacts() const { return m_Fixture.session()->contactsManager().data(); }

    // Declared first and so destroyed last, after the helper and the services that were built on
    // its session.
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Zelcor::Actions::CallServicesEnabler> m_CallServices;
    std::unique_ptr<Utils::CommunicationSessionUiHelper> m_Helper;
};

// Generates main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in a source file, not in a header.
QTEST_MAIN(TestCommunicationSessionUiHelper)
#include "tst_communication_session_ui_helper.moc"
