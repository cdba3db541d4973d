// The meeting guest's sign-in window over a meeting object of its own: the reason a meeting
// ended, the joining line, and the guest-name form with its stored name (application key 30).

#include "libqml/components/LiveMeeting/livemeeting_login_window.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "window_items.h"
#include "zelcor/sessions/live_meeting_participant.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Zelcor::Sessions::LiveMeetingParticipant;
using Zelcor::Sessions::LiveMeetingSession;
using Zelcor::Sessions::LiveMeeting::CloseCode;

namespace {

// False means hidden or not found, so a missing item does not crash the caller. Visibility is the
// effective one: an item inside a hidden parent counts as hidden too.
bool itemVisible(QQuickWindow* window, const char* objectName)
{
    QQuickItem* item = TestSupport::findItem(window, QString::fromLatin1(objectName));
    return item && item->isVisible();
}

// Opens the settings anew on each call, so it reads what was stored and not a value the window
// holds. With nothing stored the result is an empty string.
QString storedGuestName()
{
    const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    return settings.value(Zelcor::Setting::Keys::LiveMeetingGuestName).toString();
}

} // namespace

// Apart from the engine, the cases share the stored guest name. Only the guest-name case depends
// on it, and it writes its own value first.
class TestLiveMeetingLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }

    // Two sources can give a reason: the close code set on the window and the error of the meeting
    // itself. The text column is the line expected from both together. The description column
    // follows the meeting's error alone, so it equals notStarted in every row.
    void closeCodeShowsItsReason_data()
    {
        QTest::addColumn<int>("closeCode");
        QTest::addColumn<bool>("notStarted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("description");
        QTest::newRow("none") << 0 << false << QString() << false;
        // The codes are cast to int because setCloseCode() is given a plain number, which also
        // allows the row with 99.
        QTest::newRow("dismissed") << int(CloseCode::Dismissed) << false
                                   << "The owner has dismissed you from the meeting." << false;
        QTest::newRow("closed") << int(CloseCode::Closed) << false << "The meeting was closed by the owner." << false;
        QTest::newRow("time limit") << int(CloseCode::TimeLimitReached) << false
                                    << "Meeting ended. The meeting time limit was reached." << false;
        QTest::newRow("not found") << int(CloseCode::NotFound) << false
                                   << "Meeting cannot be found. Contact meeting organizer." << false;
        QTest::newRow("not started code")
            << int(CloseCode::NotStarted) << false << "Meeting has not yet started." << false;
        QTest::newRow("network lost") << int(CloseCode::NetworkLost) << false
                                      << "Cannot join meeting. Network connection problem." << false;
        // A code of no text of its own leaves room for the meeting's own "not started" only.
        QTest::newRow("unknown code") << 99 << false << QString() << false;
        QTest::newRow("asleep") << int(CloseCode::ClosedWhileSleeping) << false << QString() << false;
        // Close code 0 gives no reason of its own, so the meeting's error supplies the text. It is
        // the same line as in the row before with the NotStarted code, but this time with the
        // description.
        QTest::newRow("meeting not started") << 0 << true << "Meeting has not yet started." << true;
        // With both present, the close code picks the text, while the description still shows
        // because of the meeting's error.
        QTest::newRow("code wins over meeting")
            << int(CloseCode::Closed) << true << "The meeting was closed by the owner." << true;
    }
    void closeCodeShowsItsReason()
    {
        QFETCH(int, closeCode);
        QFETCH(bool, notStarted);
        QFETCH(QString, text);
        QFETCH(bool, description);
        TestSupport::QmlWarningGuard guard;
        QML::LiveMeetingLoginWindow window;
        LiveMeetingSession meeting(QStringLiteral("Weekly planning"));
        // A connecting meeting would show the joining line, so when that line is hidden below, the
        // reason must be the cause.
        meeting.setState(Zelcor::Sessions::SubSession::Connecting);
        if (notStarted)
            meeting.setErrorCode(LiveMeetingSession::NotStarted);
        // The meeting already carries its state and error when it is handed over. The window has
        // to read them at that moment, as no change signal will follow.
        window.setLiveMeetingSession(&meeting);
        window.setCloseCode(closeCode);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(WindowItems::text(&window, QStringLiteral("errorText")), text);
        QCOMPARE(itemVisible(&window, "errorFrame"), !text.isEmpty());
        QCOMPARE(itemVisible(&window, "errorDescription"), description);
        // The joining line stands only while no reason is shown.
        QCOMPARE(itemVisible(&window, "joiningAnimation"), text.isEmpty());
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    void joiningLineFollowsTheMeeting()
    {
        TestSupport::QmlWarningGuard guard;
        QML::LiveMeetingLoginWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The line needs a meeting, and that meeting must be connecting: it is hidden with no
        // meeting, still hidden with an idle one, and appears on the change to Connecting.
        QVERIFY(!itemVisible(&window, "joiningAnimation"));

        LiveMeetingSession meeting(QStringLiteral("Weekly planning"));
        window.setLiveMeetingSession(&meeting);
        QVERIFY(!itemVisible(&window, "joiningAnimation"));
        meeting.setState(Zelcor::Sessions::SubSession::Connecting);
        QVERIFY(itemVisible(&window, "joiningAnimation"));

        // Setting false twice must signal once. The line then goes although the meeting is still
        // connecting, so this switch overrides the state.
        QSignalSpy visibility(&window, &QML::LiveMeetingLoginWindow::connectingAnimationVisibilityChanged);
        window.setConnectingAnimationVisibility(false);
        window.setConnectingAnimationVisibility(false);
        QCOMPARE(visibility.count(), 1);
        QVERIFY(!itemVisible(&window, "joiningAnimation"));
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    void guestNameFormStoresAndSendsTheName()
    {
        {
            // The block ends the life of this Settings object before the window exists, so the
            // name is in place when the form is filled.
            Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
            settings.setValue(Zelcor::Setting::Keys::LiveMeetingGuestName, QStringLiteral("Ada Lovelace"));
        }
        TestSupport::QmlWarningGuard guard;
        QML::LiveMeetingLoginWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        LiveMeetingSession meeting(QStringLiteral("Weekly planning"));
        window.setLiveMeetingSession(&meeting);
        // Listens to the window's signal, not the meeting's, so it counts the requests that the
        // window has taken up.
        QSignalSpy asked(&window, &QML::LiveMeetingLoginWindow::askForGuestName);

        // Only a guest is asked.
        LiveMeetingParticipant member(QStringLiteral("m"), LiveMeetingParticipant::Member, QString(), false);
        // Neither a member nor a null participant may raise the signal or open the form.
        meeting.askGuestName(&member);
        meeting.askGuestName(nullptr);
        QCOMPARE(asked.count(), 0);
        QVERIFY(!itemVisible(&window, "guestForm"));

        LiveMeetingParticipant guest(QStringLiteral("g"), LiveMeetingParticipant::Guest, QString(), false);
        // Connecting is set first, since otherwise the joining line would be hidden anyway and the
        // check below would prove nothing.
        meeting.setState(Zelcor::Sessions::SubSession::Connecting);
        meeting.askGuestName(&guest);
        QCOMPARE(asked.count(), 1);
        QVERIFY(itemVisible(&window, "guestForm"));
        // The joining line would lie over the form's button.
        QVERIFY(!itemVisible(&window, "joiningAnimation"));
        QCOMPARE(WindowItems::text(&window, QStringLiteral("meetingName")), QStringLiteral("Weekly planning"));
        QQuickItem* field = TestSupport::findItem(&window, QStringLiteral("guestNameField"));
        QQuickItem* button = TestSupport::findItem(&window, QStringLiteral("joinMeetingButton"));
        QVERIFY(field && button);
        // The guest itself has an empty name, so the text can only come from the stored one.
        QCOMPARE(field->property("text").toString(), QStringLiteral("Ada Lovelace"));

        // An empty field cannot join.
        field->setProperty("text", QString());
        QVERIFY(!button->isEnabled());
        // This signal is what the Enter key raises in a text field. It does not pass through the
        // disabled button, so the form needs its own check for an empty name: it stays open and
        // the guest stays unnamed.
        QMetaObject::invokeMethod(field, "accepted");
        QVERIFY(itemVisible(&window, "guestForm"));
        QCOMPARE(guest.getName(), QString());

        // Set up after the failed attempt, so the count starts with the first valid name.
        QSignalSpy named(&window, &QML::LiveMeetingLoginWindow::guestNameChanged);
        field->setProperty("text", QStringLiteral("Grace Hopper"));
        QVERIFY(button->isEnabled());
        QVERIFY(TestSupport::click(button));
        // One click has four results, checked in turn: the form closes, the guest gets the name,
        // the settings keep it, and the signal is sent once.
        QTRY_VERIFY(!itemVisible(&window, "guestForm"));
        QCOMPARE(guest.getName(), QStringLiteral("Grace Hopper"));
        QCOMPARE(storedGuestName(), QStringLiteral("Grace Hopper"));
        QCOMPARE(named.count(), 1);

        // The same name again is sent again; asked twice, the participant hears it once.
        meeting.askGuestName(&guest);
        window.setGuestName(QStringLiteral("Grace Hopper"));
        // Unlike the animation switch, this signal is not held back when the value is unchanged.
        // The participant has asked and needs an answer, so the count goes from 1 to 2.
        QCOMPARE(named.count(), 2);

        // Another meeting hides the form until it asks.
        meeting.askGuestName(&guest);
        QVERIFY(itemVisible(&window, "guestForm"));
        LiveMeetingSession other(QStringLiteral("Design review"));
        // The window must also stop listening to the former meeting. Three requests were counted
        // up to here, and the one the old meeting makes below must not become a fourth.
        window.setLiveMeetingSession(&other);
        QVERIFY(!itemVisible(&window, "guestForm"));
        meeting.askGuestName(&guest);
        QCOMPARE(asked.count(), 3);
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    void closingTheWindowAsksToQuit()
    {
        TestSupport::QmlWarningGuard guard;
        // On the heap, because the window deletes itself after closing; the QPointer shows when
        // that has happened.
        QPointer<QML::LiveMeetingLoginWindow> window = new QML::LiveMeetingLoginWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QCOMPARE(window->minimumSize(), QSize(492, 380));
        QSignalSpy closed(window.data(), &QML::LiveMeetingLoginWindow::windowClosed);
        window->close();
        // The signal must have been sent by the time close() returns, whereas the deletion may
        // follow later and is waited for.
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(window.isNull());
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

private:
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestLiveMeetingLoginWindow)
#include "tst_live_meeting_login_window.moc"
