// The document a session gives the contextual page: one-to-one call and chat documents, the
// group's "initial" then "update", which context wins when several run, the names and ids it
// derives from contacts, when it is built and released, and that any text in it stays valid JSON.

#include "log_file.h"
#include "session_fixture.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/ostrel_json_writers.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/chat_interface.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/data/comms_session_participant.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::CommunicationSessionUiData;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
namespace Properties = Zelcor::Contacts::Properties;

namespace {

// A group chat in a room of the chat server.
class RoomChat : public Zelcor::Controllers::ChatInterface
{
public:
    // Returns the zero value of the type; that this is a group in a room is told by the two flags
    // below.
    Zelcor::Controllers::ChatType::Value getChatType() const override { return {}; }
    bool isGroupChat() const override { return true; }
    bool isMultiUserRoom() const override { return true; }
    bool isOwner() const override { return true; }
    QString getRoomName() const override { return QStringLiteral("Planning"); }
    // A full room address. The group document uses only the part before the "@" as its contextId,
    // "room42".
    QString getRoomId() const override { return QStringLiteral("room42@conference.demo.test"); }
    QString getTitle() const override { return getRoomName(); }
    QString getLatestMessageText() const override { return QString(); }
    QStringList getParticipantJids() const override { return {}; }
    void requestRoomConfiguration() override { }
};

// Text that does not parse, including an empty string, is logged and gives an empty object. Later
// lookups then return empty values, so the comparisons of the test fail with the offending text in
// the log.
QJsonObject parsed(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning() << "Not JSON:" << error.errorString() << text;
    return document.object();
}

} // namespace

class TestOstrelJson : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The log is opened before the fixture starts and closed after it stops, so it spans the
        // whole session.
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Fixture.start());
        m_Own = contacts()->getContact(0).data();
        QVERIFY(m_Own);
        // The contact is picked by position, so the name is checked at once; a changed demo
        // directory then stops the run here and not in some later comparison.
        m_Alice = contacts()->getContact(2).data();
        QVERIFY(m_Alice && m_Alice->displayName() == QStringLiteral("Alice Martin"));
    }

    void cleanupTestCase()
    {
        m_Fixture.stop();
        m_Log.reset();
    }

    // An outgoing call while the chat is open: the call's context with the numbers inside the
    // profiles; once the chat closes, a rebuild puts them at the top.
    void oneToOneOutgoingCall()
    {
        CommunicationSession session;
        session.setContact(m_Alice);
        // A plain object is enough as a chat here: the interface argument is null, and the
        // document takes its names and ids from the contact.
        QObject chat;
        session.setChat(&chat, nullptr);
        session.setChatActive(true);
        CallBasePtr call(nullptr, 1, false, 0, QStringLiteral("5551234"), QStringLiteral("Alice Martin"));
        session.setCall(&call);
        // With both a chat and a call the state is 3. The same number is passed below as the state
        // before each change.
        QCOMPARE(session.getState(), uint(3));

        CommunicationSessionUiData uiData(&session, nullptr, m_Fixture.session());
        QSignalSpy changed(&uiData, &CommunicationSessionUiData::contextualJsonChanged);
        // The first load builds the document and announces it once.
        uiData.initializeOstrelJson(true);
        QCOMPARE(changed.count(), 1);
        QJsonObject json = parsed(uiData.getContextualJson());
        QCOMPARE(json.value("type").toString(), QStringLiteral("call"));
        QCOMPARE(json.value("subtype").toString(), QStringLiteral("callOutgoing"));
        // The hvId names the signed-in user, while contextId names the other party, here by chat
        // address.
        QCOMPARE(json.value("hvId").toString(), m_Own->directoryId());
        QCOMPARE(json.value("contextId").toString(), m_Alice->jid());
        QCOMPARE(json.value("remote_Number").toString(), QStringLiteral("5551234"));
        const QJsonObject buddy = json.value("buddy_profile").toObject();
        QCOMPARE(buddy.value("name").toString(), QStringLiteral("Alice Martin"));
        QCOMPARE(buddy.value("remote_sip").toString(), m_Alice->sipAddress());
        QVERIFY(buddy.value("address").toObject().contains("postal"));
        QVERIFY(json.value("user_profile").toObject().contains("user_sip"));
        // A missing key and an empty string both read as empty text through toString(), so the
        // absence of the top-level keys is checked with contains().
        QVERIFY(!json.contains("user_sip") && !json.contains("remote_sip"));

        session.setChatActive(false);
        // The rebuild is asked for explicitly after the chat closes; the document is then read
        // anew, since the parsed object is only a copy.
        uiData.ostrelJsonModified(false);
        json = parsed(uiData.getContextualJson());
        QCOMPARE(json.value("remote_sip").toString(), m_Alice->sipAddress());
        QCOMPARE(json.value("user_sip").toString(), m_Own->sipAddress());

        // Later changes name what happened to the call.
        call.setCallState(7);
        // The session state is 3 before and after, yet the document changes: the new call state 7
        // alone turns the subtype into "callHold".
        QVERIFY(uiData.updateJsonFromSessionStateChanged(&session, 3, 3, false));
        QCOMPARE(parsed(uiData.getContextualJson()).value("subtype").toString(), QStringLiteral("callHold"));
        // The cast gives the null pointer the call type. With the call gone the state passed goes
        // from 3 to 1, the subtype becomes "callEnded", and no number is left.
        session.setCall(static_cast<CallBasePtr*>(nullptr));
        QVERIFY(uiData.updateJsonFromSessionStateChanged(&session, 3, 1, false));
        json = parsed(uiData.getContextualJson());
        QCOMPARE(json.value("subtype").toString(), QStringLiteral("callEnded"));
        QCOMPARE(json.value("remote_Number").toString(), QString());
    }

    // With several contexts the last writer's type stays: share over call over chat.
    void contextPrecedence_data()
    {
        // The three flags switch the contexts on, and the last two columns hold what the document
        // must then say. Each row adds one context to the one before, so the winning type is
        // visible step by step.
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("call");
        QTest::addColumn<bool>("share");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("subtype");
        QTest::newRow("chat") << true << false << false << "chat"
                              << "";
        QTest::newRow("chat and call") << true << true << false << "call"
                                       << "callOutgoing";
        QTest::newRow("chat, call and share") << true << true << true << "share"
                                              << "shareStarted";
        // With a contact but no context the document is still written: its type is empty and its
        // subtype is "expanded".
        QTest::newRow("nothing yet") << false << false << false << ""
                                     << "expanded";
    }

    void contextPrecedence()
    {
        QFETCH(bool, chat);
        QFETCH(bool, call);
        QFETCH(bool, share);
        CommunicationSession session;
        session.setContact(m_Alice);
        QObject chatObject;
        // The call is created for each row but reaches the session only when the row asks for it.
        CallBasePtr callObject(nullptr, 1, false, 0, QStringLiteral("5551234"), QString());
        if (chat)
            session.setChat(&chatObject, nullptr);
        if (call)
            session.setCall(&callObject);
        session.setShareActive(share);
        CommunicationSessionUiData uiData(&session, nullptr, m_Fixture.session());
        uiData.initializeOstrelJson(false);
        const QJsonObject json = parsed(uiData.getContextualJson());
        // QTEST compares with the named column of the current row, which is why type and subtype
        // need no QFETCH.
        QTEST(json.value("type").toString(), "type");
        QTEST(json.value("subtype").toString(), "subtype");
        // The source name appears only with a share and joins first and last name with a comma and
        // no space. Without a share the key reads as empty.
        QCOMPARE(json.value("srcName").toString(), share ? QStringLiteral("Alice,Martin") : QString());
    }

    // A room's first document says "initial", every later one "update"; the user is not listed,
    // and someone in the call carries its number.
    void groupDocuments()
    {
        CommunicationSession session;
        RoomChat room;
        QObject chatObject;
        // Unlike the one-to-one tests, this one passes the interface too, because the group flags
        // and the room id come from it.
        session.setChat(&chatObject, &room);
        session.setRoomActive(true);
        auto* people = session.getParticipants();
        // The own participant is set apart from the others, which is how the list can leave the
        // user out and hold a single entry.
        people->setOwnParticipant(m_Own->sipAddress(), m_Own->displayName());
        IContact* other = contacts()->getContact(3).data();
        QVERIFY(other);
        // The returned row is given call role 2, so her entry carries the number of the session's
        // call, "8000".
        people->addParticipant(m_Alice->sipAddress(), m_Alice->displayName(), m_Alice, false)
            ->setCallParticipantRole(2);
        CallBasePtr call(nullptr, 1, false, 0, QStringLiteral("8000"), QString());
        session.setCall(&call);

        CommunicationSessionUiData uiData(&session, nullptr, m_Fixture.session());
        uiData.initializeOstrelJson(false);
        QJsonObject json = parsed(uiData.getContextualJson());
        QCOMPARE(json.value("type").toString(), QStringLiteral("groupChat"));
        QCOMPARE(json.value("subtype").toString(), QStringLiteral("initial"));
        QCOMPARE(json.value("contextId").toString(), QStringLiteral("room42"));
        QJsonArray entries = json.value("participants").toArray();
        QCOMPARE(entries.size(), 1);
        const QJsonObject alice = entries.first().toObject();
        // Inside an entry hvId still names the signed-in user, not the participant the entry is
        // about.
        QCOMPARE(alice.value("hvId").toString(), m_Own->directoryId());
        QCOMPARE(alice.value("buddy_profile").toObject().value("remote_Number").toString(), QStringLiteral("8000"));
        // The group entry keeps its address under "addr", whereas the one-to-one profile uses
        // "address". The state reads as empty text whether the key is missing or blank.
        QCOMPARE(alice.value("buddy_profile").toObject().value("addr").toObject().value("state").toString(), QString());

        // A newcomer rebuilds the document; from now on it says "update".
        QSignalSpy changed(&uiData, &CommunicationSessionUiData::contextualJsonChanged);
        // No rebuild is requested here: the UI data follows the participants model and emits
        // exactly one change for the new row.
        people->addParticipant(other->sipAddress(), other->displayName(), other, false);
        QCOMPARE(changed.count(), 1);
        json = parsed(uiData.getContextualJson());
        QCOMPARE(json.value("subtype").toString(), QStringLiteral("update"));
        QCOMPARE(json.value("participants").toArray().size(), 2);
        // An explicit rebuild without any change in the group does not go back to "initial".
        uiData.ostrelJsonModified(false);
        QCOMPARE(parsed(uiData.getContextualJson()).value("subtype").toString(), QStringLiteral("update"));
    }

    void namesAndContextIds_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("contextId");
        // A QVariantMap has string keys, so each property number is stored as text and turned back
        // into a key by the test.
        auto fields = [](std::initializer_list<std::pair<const int, QVariant>> list) {
            QVariantMap map;
            for (const auto& field : list)
                map.insert(QString::number(field.first), field.second);
            return map;
        };
        // A first and a last name together give "Ann,Lee", and the display name is not used. The
        // contextId is the chat address, the only address this contact has.
        QTest::newRow("first and last") << fields({ { Properties::FirstName, "Ann" }, { Properties::LastName, "Lee" },
            { Properties::DisplayName, "Ann Lee" }, { Properties::Jid, "ann@x" } })
                                        << "Ann,Lee"
                                        << "ann@x";
        // A first name alone is not enough for the comma form, so the display name "Ann L." is
        // used. The directory id serves as contextId.
        QTest::newRow("only a first name") << fields(
            { { Properties::FirstName, "Ann" }, { Properties::DisplayName, "Ann L." }, { Properties::Uid, "ann.lee" } })
                                           << "Ann L."
                                           << "ann.lee";
        QTest::newRow("e-mail") << fields({ { Properties::DisplayName, "Ann" }, { Properties::Email, "a@x" } }) << "Ann"
                                << "a@x";
        // With phones only, the work number wins over the mobile one, although it is listed
        // second. No name property is set, so the name is empty.
        QTest::newRow("phone only") << fields(
            { { Properties::MobilePhone, "0170" }, { Properties::WorkPhone, "0711" } })
                                    << ""
                                    << "0711";
        QTest::newRow("nothing") << fields({}) << ""
                                 << "";
    }

    void namesAndContextIds()
    {
        QFETCH(QVariantMap, fields);
        // A new contact for each row, so properties set by one row cannot leak into the next.
        IContact contact;
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            contact.setProperty(Properties::Key(it.key().toInt()), it.value());
        QTEST(Utils::OstrelJson::composedName(&contact), "name");
        QTEST(Utils::OstrelJson::getContextIdOf(&contact), "contextId");
    }

    // Nothing is written before the page first loads; a session without contact or group has
    // nothing to say, so its document is dropped and the pane turned off.
    void builtOnFirstLoadAndReleased()
    {
        CommunicationSession session;
        session.setContact(m_Alice);
        QObject chat;
        session.setChat(&chat, nullptr);
        CommunicationSessionUiData uiData(&session, nullptr, m_Fixture.session());
        // An update before the first load is refused and returns false, although the session
        // already has a contact and a chat.
        QVERIFY(!uiData.updateJsonFromSessionStateChanged(&session, 0, 1, false));
        uiData.initializeOstrelJson(false);
        // Attached after the first build, so it counts only the repeated loads. The two calls
        // below must give one signal together, not two.
        QSignalSpy changed(&uiData, &CommunicationSessionUiData::contextualJsonChanged);
        uiData.initializeOstrelJson(false);
        uiData.initializeOstrelJson(true);
        QCOMPARE(changed.count(), 1);

        // The chat is still there, but without a contact or a group it cannot be described. The
        // update returns false, the pane is switched off and the text becomes empty.
        session.setContact(nullptr);
        QVERIFY(!uiData.updateJsonFromSessionStateChanged(&session, 1, 1, false));
        QVERIFY(!uiData.ostrelEnabled());
        QCOMPARE(uiData.getContextualJson(), QString());
    }

    // Quotes, backslashes, line breaks and control characters in names stay readable JSON.
    void anyTextStaysValidJson()
    {
        IContact awkward;
        // The blank after \x1f also ends the hex escape. The comparison below is made with the
        // decoded value, so an escape that drops or doubles a character would show.
        const QString name = QStringLiteral("Q\"uote \\ back\nslash\t\x01\x1f </script>");
        awkward.setProperty(Properties::DisplayName, name);
        // The quote in the address covers a second path, since the address is written as contextId
        // and not as a name.
        awkward.setProperty(Properties::Jid, QStringLiteral("odd\"@x"));
        CommunicationSession session;
        session.setContact(&awkward);
        QObject chat;
        session.setChat(&chat, nullptr);
        CommunicationSessionUiData uiData(&session, nullptr, m_Fixture.session());
        uiData.initializeOstrelJson(false);
        const QJsonObject json = parsed(uiData.getContextualJson());
        QCOMPARE(json.value("buddy_profile").toObject().value("name").toString(), name);
        QCOMPARE(json.value("contextId").toString(), QStringLiteral("odd\"@x"));
    }

private:
    Zelcor::Contacts::Contacts* contacts() const { return m_Fixture.session()->contactsManager().data(); }

    // Declared before the fixture, so it is also destroyed after it if the cleanup slot has not
    // released it.
    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    // Both pointers are borrowed from the contacts of the running session and set in initTestCase.
    // They are not deleted here and must not be used once the fixture has stopped.
    IContact* m_Own = nullptr;
    IContact* m_Alice = nullptr;
};

// Supplies main() and runs the private slots in the order of their declaration, with the once-only
// setup and cleanup around them.
QTEST_MAIN(TestOstrelJson)
#include "tst_ostrel_json.moc"
