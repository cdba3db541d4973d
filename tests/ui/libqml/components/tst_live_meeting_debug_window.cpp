// The live meeting's debug window over meeting objects of its own: its fields (the token only as
// set or not), the owner's buttons for the owner only, commands that reach a participant by id
// even when two share a name, and the error line.

#include "libqml/components/LiveMeeting/live_meeting_debug_window.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "window_items.h"
#include "zelcor/sessions/live_meeting_participant.h"
#include "zelcor/sessions/live_meeting_participants.h"
#include "zelcor/sessions/live_meeting_session.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QtTest>

#include <memory>

using Zelcor::Sessions::LiveMeetingParticipant;
using Zelcor::Sessions::LiveMeetingSession;

namespace {

// A meeting with two participants of the same name and the guest, owner or not.
struct Meeting
{
    // Only the guest can be the owner; the other two never are. The guest's id equals the one
    // given to the session, and the participants are appended as first, second, guest, an order
    // the cases rely on when they pick a row by index.
    explicit Meeting(bool guestIsOwner)
        : session(QStringLiteral("Weekly planning"), QStringLiteral("guest-self"))
    {
        session.setConnection(QStringLiteral("https://mss.velmora.test/1001"), QStringLiteral("sip:1001@meet"),
            QStringLiteral("sip.velmora.test"), QStringLiteral("https://meet.velmora.test/numbers/1001"), true);
        session.setPstnNumbers({ QStringLiteral("+1 555 0700 1001") });
        // The session is passed as the parent, and this struct deletes nothing itself. A
        // participant that is dismissed or deleted leaves its pointer here dangling.
        first = new LiveMeetingParticipant(
            QStringLiteral("p-tom"), LiveMeetingParticipant::Member, QStringLiteral("Tom Reyes"), false, &session);
        second = new LiveMeetingParticipant(
            QStringLiteral("p-tom2"), LiveMeetingParticipant::Member, QStringLiteral("Tom Reyes"), false, &session);
        guest = new LiveMeetingParticipant(QStringLiteral("guest-self"), LiveMeetingParticipant::Member,
            QStringLiteral("Guest"), guestIsOwner, &session);
        for (LiveMeetingParticipant* participant : { first, second, guest })
            session.participants()->append(participant);
        session.setOwnParticipant(guest);
    }

    LiveMeetingSession session;
    LiveMeetingParticipant* first;
    LiveMeetingParticipant* second;
    LiveMeetingParticipant* guest;
};

// Walks the visual children rather than the QObject children, because the rows a view creates hang
// in the visual tree. Each item comes before its children and siblings keep the order of
// childItems(), so with three rows index 1 is taken as the second. The starting item must not be
// null.
QList<QQuickItem*> itemsNamed(QQuickItem* from, const QString& name)
{
    QList<QQuickItem*> found;
    if (from->objectName() == name)
        found.append(from);
    for (QQuickItem* child : from->childItems())
        found += itemsNamed(child, name);
    return found;
}

} // namespace

// Each case builds its own Meeting, so they share the engine only and do not depend on each
// other's order.
class TestLiveMeetingDebugWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    void participantsModelIsSound()
    {
        Meeting meeting(true);
        // The tester listens to the model and checks its consistency at every change it announces,
        // turning a breach into a test failure. The changes below are thus the real test; the row
        // count only closes it.
        QAbstractItemModelTester tester(
            meeting.session.participantsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Three ways for the list to change: a removal by command, a change of data, and a
        // participant deleted from outside. Of three rows, two go and the guest's remains.
        meeting.session.dismissParticipant(QStringLiteral("p-tom"));
        meeting.second->setName(QStringLiteral("Tom R."));
        // Nobody tells the list beforehand; it has to drop the row on its own when the object
        // dies.
        delete meeting.second;
        QCOMPARE(meeting.session.participantsModel()->rowCount(), 1);
    }

    void ownerButtonsForTheOwnerOnly_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::newRow("owner") << true;
        QTest::newRow("not owner") << false;
    }
    void ownerButtonsForTheOwnerOnly()
    {
        QFETCH(bool, owner);
        TestSupport::QmlWarningGuard guard;
        Meeting meeting(owner);
        QML::LiveMeetingDebugWindow window;
        window.setLiveMeetingSession(&meeting.session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.minimumSize(), QSize(550, 550));

        QCOMPARE(
            WindowItems::text(&window, QStringLiteral("mssUrlField")), QStringLiteral("https://mss.velmora.test/1001"));
        QCOMPARE(WindowItems::text(&window, QStringLiteral("authTokenField")), QStringLiteral("set"));
        QCOMPARE(WindowItems::text(&window, QStringLiteral("sessionNameField")), QStringLiteral("Weekly planning"));
        for (const char* name : { "muteAllButton", "unmuteAllButton", "closeConferenceButton" })
            QCOMPARE(TestSupport::findItem(&window, QString::fromLatin1(name))->isEnabled(), owner);
        // Waiting for all three rows must come before the loop below, which would pass without
        // checking anything if no row existed yet.
        QTRY_COMPARE(itemsNamed(window.contentItem(), QStringLiteral("participantRow")).size(), 3);
        for (QQuickItem* button : itemsNamed(window.contentItem(), QStringLiteral("dismissButton")))
            QCOMPARE(button->isEnabled(), owner);
        QCOMPARE(WindowItems::text(&window, QStringLiteral("meetingErrorText")), QStringLiteral("Error: None"));

        // Refused at the meeting service, a command shows in the error line.
        meeting.session.muteAll(true);
        // For the owner the command goes through: the line stays at None and the first participant
        // is muted. For anyone else it is refused with 403 and the first participant stays
        // unmuted.
        QCOMPARE(WindowItems::text(&window, QStringLiteral("meetingErrorText")),
            owner ? QStringLiteral("Error: None") : QStringLiteral("Error: command: muteAll, code: 403"));
        QCOMPARE(meeting.first->isMuted(), owner);
        // Another meeting starts with a clean error line.
        Meeting other(owner);
        // In the "not owner" run the line holds the 403 at this point, so that is the run in which
        // the change of meeting has something to clear.
        window.setLiveMeetingSession(&other.session);
        QCOMPARE(WindowItems::text(&window, QStringLiteral("meetingErrorText")), QStringLiteral("Error: None"));
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    void commandsReachTheParticipantById()
    {
        TestSupport::QmlWarningGuard guard;
        // Declared before the window and so destroyed after it: the window never outlives the
        // meeting it shows.
        Meeting meeting(true);
        QML::LiveMeetingDebugWindow window;
        window.setLiveMeetingSession(&meeting.session);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(itemsNamed(window.contentItem(), QStringLiteral("muteButton")).size(), 3);

        // The second "Tom Reyes" row mutes that participant, not the first of the name.
        const QList<QQuickItem*> muteButtons = itemsNamed(window.contentItem(), QStringLiteral("muteButton"));
        // Raises the button's signal directly, with no mouse position involved, so the row need
        // not lie within the visible part of the window. Index 1 is p-tom2.
        QMetaObject::invokeMethod(muteButtons.at(1), "clicked");
        QVERIFY(meeting.second->isMuted());
        QVERIFY(!meeting.first->isMuted());

        const QList<QQuickItem*> dismissButtons = itemsNamed(window.contentItem(), QStringLiteral("dismissButton"));
        QMetaObject::invokeMethod(dismissButtons.at(1), "clicked");
        // The row count shows that one participant went, the two lookups below which one. Since
        // both are called Tom Reyes, a command sent by name could have removed p-tom instead. The
        // pointer meeting.second is not used after this.
        QTRY_COMPARE(itemsNamed(window.contentItem(), QStringLiteral("participantRow")).size(), 2);
        QCOMPARE(meeting.session.participants()->find(QStringLiteral("p-tom2")), nullptr);
        QVERIFY(meeting.session.participants()->find(QStringLiteral("p-tom")));

        // A participant the meeting no longer has is reported, not guessed.
        meeting.session.muteParticipant(QStringLiteral("p-gone"), true);
        // The guest is the owner here, so the refusal is about the unknown id and gives 404, not
        // the 403 of a missing right.
        QCOMPARE(WindowItems::text(&window, QStringLiteral("meetingErrorText")),
            QStringLiteral("Error: command: muteParticipant, code: 404"));
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestLiveMeetingDebugWindow)
#include "tst_live_meeting_debug_window.moc"
