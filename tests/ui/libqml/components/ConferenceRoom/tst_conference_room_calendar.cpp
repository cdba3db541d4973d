// The meeting room's calendar from the service's data: the meetings of today that have not
// ended, each with what the console shows of it, and a join that calls the meeting's number.

#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "simulated_session.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/calendar_event_model.h"
#include "zelcor/services/calendar_event.h"
#include "zelcor/services/calendar_manager.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QQuickItem>
#include <QtTest>

#include <algorithm>
#include <memory>

using QML::ConferenceRoomAppWindow;
using Zelcor::Models::CalendarEventModel;
using Zelcor::Services::CalendarEvent;
using Zelcor::Simulation::CalendarMeeting;

namespace {

// Offsets are minutes from one clock reading, negative for the past: -90 and -60 make a meeting
// that ran for half an hour and ended an hour ago. The account is the one initTestCase opens the
// session with, and number and organizerId stay unset unless the caller fills them.
CalendarMeeting meeting(int id, const QString& summary, int startMinutes, int endMinutes)
{
    CalendarMeeting made;
    made.id = id;
    made.account = QStringLiteral("room.blue");
    made.summary = summary;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    made.start = now.addSecs(startMinutes * 60);
    made.end = now.addSecs(endMinutes * 60);
    return made;
}

} // namespace

// One simulated session serves the whole class, while each test gets a window and a warning guard
// of its own. What a test leaves in the session, such as an open call or recorded requests, is
// therefore still there for the next one.
class TestConferenceRoomCalendar : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::SimulatedSession> m_Room;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    // The window is created with plain new and deleted in cleanup; the QPointer turns null by
    // itself if it is destroyed earlier, and deleting null does nothing.
    QPointer<ConferenceRoomAppWindow> m_Window;

    // Null when there is no model or it has another type, which is why the tests poll for events()
    // together with isReady() before they use it.
    CalendarEventModel* events() const
    {
        return qobject_cast<CalendarEventModel*>(m_Room->session()->calendarManager()->getCalendarEventModel());
    }
    // The shown items of that name, in the order of the scene.
    static void collect(QQuickItem* from, const QString& name, QList<QQuickItem*>* found)
    {
        // A hidden child is skipped with everything below it. A match is still descended into, so
        // a nested item of the same name is found too.
        for (QQuickItem* child : from->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->objectName() == name)
                found->append(child);
            collect(child, name, found);
        }
    }
    QList<QQuickItem*> shown(const char* name) const
    {
        QList<QQuickItem*> found;
        collect(m_Window->contentItem(), QString::fromLatin1(name), &found);
        // The order of child items need not be the order on the screen, so the scene's y decides.
        // That lets a test treat shownEvents().at(1) as the second box from the top; items at the
        // same height keep the order in which they were found.
        std::stable_sort(found.begin(), found.end(),
            [](QQuickItem* a, QQuickItem* b) { return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y(); });
        return found;
    }
    QList<QQuickItem*> shownEvents() const { return shown("crEventDelegate"); }

private slots:
    void initTestCase()
    {
        // Removes a value inherited from the shell that starts the test, before the run mode is
        // set in code.
        qunsetenv("ZELCOR_RUN_MODE");
        Zelcor::Setting::Settings::setRunMode(2);
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        Zelcor::Simulation::ServiceData data
            = TestSupport::SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
        // Besides the example room's meetings: one that has ended, one whose title is markup.
        data.calendar.append(meeting(10, QStringLiteral("Ended stand-up"), -90, -60));
        // Runs from 30 to 60 minutes from now, so it belongs after the current meeting. Both
        // meetings have to be appended before the session is built, because the session receives
        // the data in its constructor.
        CalendarMeeting markup = meeting(11, QStringLiteral("<b>Board</b> <img src=x>"), 30, 60);
        markup.organizerId = QStringLiteral("chloe.dubois");
        markup.number = QStringLiteral("+15550600");
        data.calendar.append(markup);
        m_Room = std::make_unique<TestSupport::SimulatedSession>(data, QStringLiteral("room.blue"));
        QVERIFY(m_Room->start());
    }
    void cleanupTestCase()
    {
        m_Room.reset();
        m_Engine.reset();
        Zelcor::Setting::Settings::setRunMode(0);
    }
    void init()
    {
        // Created before the window, so that warnings given while the QML loads are caught as
        // well.
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Window = new ConferenceRoomAppWindow(true, true);
        m_Window->initialize();
        // The simulated click and key press need a window that is really on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.data()));
        m_Window->setSessionManager(m_Room->session());
    }
    void cleanup()
    {
        delete m_Window.data();
        // Objects released with deleteLater would otherwise wait for the event loop. Destroying
        // them now lets the guard see the warnings of the teardown before it is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(m_Guard->isClean(), qPrintable(m_Guard->report()));
        m_Guard.reset();
    }

    // The meetings that have not ended, by start, with their states and what each shows.
    void showsTodaysMeetings()
    {
        QTRY_VERIFY(events() && events()->isReady());
        QCOMPARE(m_Window->calendarEventModel(), events());
        // Checks the model's consistency at once and again on its changes for as long as the test
        // runs; a violation fails the test.
        QAbstractItemModelTester tester(events());
        // The stand-up that ended an hour ago must be missing; the markup meeting is one of the
        // four.
        QCOMPARE(events()->count(), 4);
        QStringList summaries;
        for (int row = 0; row < events()->count(); ++row)
            summaries << events()->eventAt(row)->summary();
        QCOMPARE(summaries,
            (QStringList { "Sprint review", "<b>Board</b> <img src=x>", "Call with the Basel office",
                "Facilities walk-through" }));

        // Row 0 is running now, so it can be joined, and it has a real organizer whose conference
        // number is the one that JOIN has to call.
        CalendarEvent* current = events()->eventAt(0);
        QVERIFY(current->onGoingMeeting() && current->readyToJoin());
        QVERIFY(!current->defaultGeneratedContact());
        QCOMPARE(current->organizerContact()->property("name").toString(), QStringLiteral("Alice Martin"));
        QCOMPARE(current->organizerContact()->property("conferenceNumber").toString(), QStringLiteral("+15550600"));
        CalendarEvent* later = events()->eventAt(2);
        QVERIFY(!later->onGoingMeeting() && !later->readyToJoin() && later->callOnlyContact());
        // Asking to join too early must be refused with false.
        QVERIFY(!later->joinIfReadyToJoin());
        // The last meeting has only a generated contact; its box tells the user to contact the
        // organizer, as checked below.
        QVERIFY(events()->eventAt(3)->defaultGeneratedContact());

        // On the screen: every meeting has a box, only the current one a JOIN button, the markup
        // title is shown as it is written.
        QTRY_COMPARE(shownEvents().size(), 4);
        const QList<QQuickItem*> joins = shown("crEventJoinButton");
        QCOMPARE(joins.size(), 1);
        QQuickItem* markupSummary = TestSupport::findItem(shownEvents().at(1), QStringLiteral("crEventSummary"));
        // A QML Text left at its default format guesses from the content and would render the tags
        // as rich text.
        QCOMPARE(markupSummary->property("textFormat").toInt(), int(Qt::PlainText));
        QQuickItem* location = TestSupport::findItem(shownEvents().at(3), QStringLiteral("crEventLocation"));
        QVERIFY(location->isVisible());
        QCOMPARE(location->property("text").toString(), QStringLiteral("Location: Contact organizer"));
        // findItem returns the item although it is hidden, unlike shown(), so the item's own
        // visibility has to be asked.
        QVERIFY(!TestSupport::findItem(shownEvents().at(0), QStringLiteral("crEventLocation"))->isVisible());
    }

    // JOIN calls the meeting's number and the call screen takes over; Ctrl+J joins the first
    // meeting that may be joined.
    void joinCallsTheMeetingsNumber_data()
    {
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("JOIN") << false;
        QTest::newRow("Ctrl+J") << true;
    }
    void joinCallsTheMeetingsNumber()
    {
        QFETCH(bool, byShortcut);
        QTRY_VERIFY(events() && events()->isReady());
        QTRY_COMPARE(shown("crEventJoinButton").size(), 1);
        QQuickItem* join = shown("crEventJoinButton").first();
        // The server is shared by both rows: without this, the call of the JOIN row would still be
        // recorded when Ctrl+J places its own, and the count below would be 2.
        m_Room->server()->recorder()->clear();
        if (byShortcut) {
            QTest::keyClick(m_Window.data(), Qt::Key_J, Qt::ControlModifier);
        } else {
            // The click takes window coordinates, so the button's centre is mapped from the item
            // to the scene first.
            QTest::mouseClick(m_Window.data(), Qt::LeftButton, Qt::NoModifier,
                join->mapToScene(QPointF(join->width() / 2, join->height() / 2)).toPoint());
        }
        // Read without waiting: the request has to be recorded by the time the click or key press
        // returns.
        const auto placed = m_Room->server()->recorder()->requests(QStringLiteral("call placed"));
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed.first().details.value(QStringLiteral("to")).toString(), QStringLiteral("+15550600"));
        QTRY_VERIFY(TestSupport::findItem(m_Window->contentItem(), QStringLiteral("crCommunicationView")));
        // Ends the call so that the shared session is idle again; the next row needs the main view
        // with its JOIN button.
        for (auto* session : m_Room->session()->commsSessionController()->commsList())
            session->close();
        QTRY_VERIFY(TestSupport::findItem(m_Window->contentItem(), QStringLiteral("crMainView")));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// or the program does not link.
QTEST_MAIN(TestConferenceRoomCalendar)
#include "tst_conference_room_calendar.moc"
