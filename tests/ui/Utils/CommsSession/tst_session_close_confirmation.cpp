// Closing a session's tab or quitting from it while a call or share runs asks first, with texts
// and a button that fit the session; the user's answer closes, hides or quits, or leaves all as is.

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/session_close_confirmation.h"
#include "application_test.h"
#include "kelo_application.h"
#include "message_boxes.h"
#include "plain_tab.h"
#include "settle.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/models/comms_session_participants.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_new.h"

#include <QAction>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::CommunicationSessionUiData;
using Zelcor::Controllers::CommunicationSession;
using Zelcor::MediaEngine::CallBasePtr;
using Zelcor::Setting::Settings;
using Zelcor::Webcollab::WebcollabNew;

namespace {

// What a case's session holds.
struct Shape
{
    // Any value from 0 up makes Session build a call of that type; -1 leaves the session without
    // one.
    int callType = -1; // none
    bool incoming = false; // the user is not the owner
    bool group = false;
    bool share = false;
    bool liveMeeting = false;
    // Selects the run mode, which is set through a static call and so outlives the session unless
    // it is put back.
    bool ucaas = false;
};

// A session of that shape with its UI data.
struct Session
{
    // The run mode is set first and the UI data is built last, so the UI data starts on a session
    // that already has its call, participants and share.
    explicit Session(const Shape& shape)
        : session(nullptr, 1, nullptr, shape.incoming)
        , webcollab(QStringLiteral("share-1"))
    {
        Settings::setRunMode(shape.ucaas ? Settings::DesktopUCaaS : Settings::Desktop);
        if (shape.callType >= 0) {
            call = std::make_unique<CallBasePtr>(
                nullptr, 1, shape.incoming, shape.callType, QStringLiteral("sip:amartin@example.org"), QString());
            session.setCall(call.get());
            session.setCallActive(true);
        }
        if (shape.group) {
            // A group is made by adding two participants; without this the session gets none from
            // here.
            for (const char* address : { "sip:amartin@example.org", "sip:bkeller@example.org" })
                session.getParticipants()->addParticipant(QLatin1String(address), QString(), nullptr, false);
        }
        if (shape.share) {
            webcollab.setJoined();
            session.setWebCollab(&webcollab);
        }
        session.setLiveMeetingSession(shape.liveMeeting);
        uiData = std::make_unique<CommunicationSessionUiData>(&session);
    }
    ~Session()
    {
        // The UI data goes first because it was built on a pointer to the session. The session
        // then drops its share and call, since both members are destroyed before it and would
        // leave it with dangling pointers.
        uiData.reset();
        session.setWebCollab(nullptr);
        session.setCall(static_cast<CallBasePtr*>(nullptr));
        // Puts the mode back so that a UCaaS row does not change the rows and tests after it.
        Settings::setRunMode(Settings::Desktop);
    }

    // Declared first, so destroyed last: the members below are handed to it or point to it.
    CommunicationSession session;
    WebcollabNew webcollab;
    std::unique_ptr<CallBasePtr> call;
    std::unique_ptr<CommunicationSessionUiData> uiData;
};

// Shared by the one-to-one row and the plain tab test, which expect the same text.
const QString EndsYourCall = QStringLiteral("Closing this tab/window will end your call.");

} // namespace

// Lets Shape be a test data column that QFETCH can read. The macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Shape)

class TestSessionCloseConfirmation : public QObject
{
    Q_OBJECT
public:
    explicit TestSessionCloseConfirmation(KELOApplication* application)
        : m_Application(application)
    { }

private slots:
    // If this fails, Qt Test runs none of the tests below.
    void initTestCase() { QVERIFY(m_Application->initialize()); }

    void cleanup()
    {
        // Runs after each test and row, also when a check failed and returned early, so neither an
        // open question nor a switched-off setting reaches the next one.
        TestSupport::closeMessageWindows();
        Settings(Zelcor::Setting::SettingKey::User).setValue(Zelcor::Setting::Keys::ConfirmCloseActiveSession, true);
    }

    // The question's title, text and confirming button; no title: closing does not ask.
    void askingFitsTheSession_data()
    {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("confirm");
        const QString ending = QStringLiteral("Ending Communication");

        Shape call;
        call.callType = CallBasePtr::Audio;
        QTest::newRow("one-to-one call") << call << ending << EndsYourCall << "End Call";
        // The call is active here too; its type alone makes the difference from the row above.
        Shape phoneCall;
        phoneCall.callType = CallBasePtr::Qvi;
        QTest::newRow("call through the phone") << phoneCall << ""
                                                << ""
                                                << "";
        QTest::newRow("nothing running") << Shape() << ""
                                         << ""
                                         << "";

        Shape ownGroup;
        ownGroup.callType = CallBasePtr::AudioConference;
        ownGroup.group = true;
        ownGroup.share = true;
        QTest::newRow("own group with call and share")
            << ownGroup << ending
            << "Calls and sharing for participants may be affected.\nDo you still want to end this communication?"
            << "Leave Group";
        // Each row has stored its own copy of the shape, so changing it here leaves the row above
        // as it was.
        ownGroup.share = false;
        QTest::newRow("own group with a call")
            << ownGroup << ending
            << "Calls for participants may be affected.\nDo you still want to end this communication?"
            << "Leave Group";
        Shape shareOnly;
        shareOnly.group = true;
        shareOnly.share = true;
        QTest::newRow("own group sharing")
            << shareOnly << ending
            << "Sharing for participants may be affected.\nDo you still want to end this communication?"
            << "Leave Group";
        // Only the run mode differs from the row above, and with it the question disappears.
        shareOnly.ucaas = true;
        QTest::newRow("own group sharing, UCaaS") << shareOnly << ""
                                                  << ""
                                                  << "";

        // The only row where the user is not the owner. It has a plain audio call, yet the live
        // meeting's wording takes the place of the "End Call" one.
        Shape guest;
        guest.callType = CallBasePtr::Audio;
        guest.incoming = true;
        guest.liveMeeting = true;
        QTest::newRow("live-meeting guest") << guest << "Leave Meeting"
                                            << "Are you sure you want to leave the meeting?"
                                            << "Leave Meeting";
    }

    void askingFitsTheSession()
    {
        QFETCH(Shape, shape);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, confirm);
        Session session(shape);
        QSignalSpy closed(&session.session, &CommunicationSession::closed);

        // closeUi returns true when it needs no answer and false when it asks, so the result has
        // to agree with whether the row has a title.
        QCOMPARE(session.uiData->closeUi(), title.isEmpty());
        if (title.isEmpty()) {
            // Waiting comes before the check, since a window that opens a little late would
            // otherwise go unnoticed.
            QVERIFY(TestSupport::settle());
            QVERIFY(TestSupport::messageWindows().isEmpty());
            return;
        }
        QTRY_COMPARE(TestSupport::messageWindows().size(), 1);
        Dialogs::MessageWindow* box = TestSupport::messageWindow();
        QCOMPARE(box->windowTitle(), title);
        QCOMPARE(TestSupport::messageText(box), text);
        // The order counts as well: the confirming button first, then Cancel.
        QCOMPARE(TestSupport::buttonTexts(box), (QStringList { confirm, QStringLiteral("Cancel") }));
        // Asking alone must not close the session.
        QCOMPARE(closed.count(), 0);
    }

    void neverAsksWhenSwitchedOff()
    {
        // Written to the user's settings, not to this session, which is why cleanup() switches it
        // on again.
        Settings(Zelcor::Setting::SettingKey::User).setValue(Zelcor::Setting::Keys::ConfirmCloseActiveSession, false);
        Shape call;
        call.callType = CallBasePtr::Audio;
        Session session(call);
        QSignalSpy closed(&session.session, &CommunicationSession::closed);
        QVERIFY(session.uiData->closeUi());
        // The true result and the signal belong together: with no question to answer, the session
        // closes without any further step.
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(TestSupport::messageWindows().isEmpty());
    }

    void answering_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }

    void answering()
    {
        QFETCH(bool, confirm);
        Shape call;
        call.callType = CallBasePtr::Audio;
        Session session(call);
        QSignalSpy closed(&session.session, &CommunicationSession::closed);
        session.uiData->closeUi();
        QTRY_VERIFY(TestSupport::messageWindow());
        // The button is found by its text, so "End Call" has to stay the label for an active
        // one-to-one audio call.
        QVERIFY(TestSupport::clickButton(
            TestSupport::messageWindow(), confirm ? QStringLiteral("End Call") : QStringLiteral("Cancel")));
        QTRY_VERIFY(TestSupport::messageWindows().isEmpty());
        // Read once the window is gone, so the answer has been taken: one signal for "End Call",
        // none for "Cancel".
        QCOMPARE(closed.count(), confirm ? 1 : 0);
    }

    // Closing, then quitting while the question is open, leaves one question whose answer quits.
    void quitWhileAskingToClose()
    {
        QAction* quit = m_Application->getMenuActionProvider()->getAction(Providers::MenuActionId::ActionQuit);
        // Only whether Quit was triggered matters here, not the application quitting.
        QVERIFY(QObject::disconnect(quit, &QAction::triggered, nullptr, nullptr));
        // Created after the disconnect above, which cuts every connection of the signal and would
        // silence the spy too.
        QSignalSpy quitting(quit, &QAction::triggered);
        Shape call;
        call.callType = CallBasePtr::Audio;
        Session session(call);
        QSignalSpy closed(&session.session, &CommunicationSession::closed);

        session.uiData->closeUi();
        // Arrives while the first question is still unanswered. It must reuse that question and
        // change what "End Call" leads to.
        session.uiData->quit();
        QTRY_VERIFY(TestSupport::messageWindow());
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        QVERIFY(TestSupport::clickButton(TestSupport::messageWindow(), QStringLiteral("End Call")));
        QTRY_COMPARE(quitting.count(), 1);
        // The answer triggers Quit in place of the earlier close, so the session does not report
        // itself closed.
        QCOMPARE(closed.count(), 0);
    }

    // The call runs on the user's phone: confirming ends the share and hides the tab only.
    void confirmedWithAPhoneCallKeepsTheCall()
    {
        // A phone call alone closes without a question, as a row above shows; the share in a group
        // is what brings it up here.
        Shape shape;
        shape.callType = CallBasePtr::Qvi;
        shape.group = true;
        shape.share = true;
        Session session(shape);
        // Starts from a shown tab, so that NoUiShown below can only come from the answer.
        session.uiData->setUiShowMode(Utils::CommsUIDefs::ShownInTab);
        QSignalSpy closed(&session.session, &CommunicationSession::closed);
        session.uiData->closeUi();
        QTRY_VERIFY(TestSupport::messageWindow());
        QVERIFY(TestSupport::clickButton(TestSupport::messageWindow(), QStringLiteral("Leave Group")));
        QTRY_COMPARE(session.uiData->getUiShowMode(), Utils::CommsUIDefs::NoUiShown);
        // The share has left the session while the session itself stays open, hence no closed
        // signal.
        QVERIFY(!session.session.getWebCollab());
        QCOMPARE(closed.count(), 0);
    }

    // The question goes with the session's UI data, unanswered.
    void goesWithTheUiData()
    {
        Shape call;
        call.callType = CallBasePtr::Audio;
        auto session = std::make_unique<Session>(call);
        QSignalSpy closed(&session->session, &CommunicationSession::closed);
        session->uiData->closeUi();
        QTRY_COMPARE(TestSupport::messageWindows().size(), 1);
        // Only the UI data goes; the session lives on, so the spy could still catch a close caused
        // by losing the window. The destructor's later reset of the empty pointer does nothing.
        session->uiData.reset();
        QTRY_VERIFY(TestSupport::messageWindows().isEmpty());
        QCOMPARE(closed.count(), 0);
    }

    // The confirmation serves any tab: asked twice it shows one window, and it takes the window
    // with it when it goes.
    void confirmsForAPlainTab()
    {
        CommunicationSession session;
        CallBasePtr call(nullptr, 1, false, CallBasePtr::Audio, QStringLiteral("sip:amartin@example.org"), QString());
        session.setCall(&call);
        session.setCallActive(true);
        PlainTab tab;
        // Held by a raw pointer because deleting it is itself a step of the test. It works
        // straight on a tab and a session, without CommunicationSessionUiData.
        auto* confirmation = new Utils::SessionCloseConfirmation(&tab, &session, nullptr);
        QVERIFY(!confirmation->canCloseWithoutConfirmation());
        confirmation->open(false, false);
        // The second call differs in its last argument, and still no second window may appear.
        confirmation->open(false, true);
        QTRY_COMPARE(TestSupport::messageWindows().size(), 1);
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow()), EndsYourCall);
        delete confirmation;
        QTRY_VERIFY(TestSupport::messageWindows().isEmpty());
        // The call is declared after the session and so is destroyed before it; the session must
        // let go of it first.
        session.setCall(static_cast<CallBasePtr*>(nullptr));
    }

private:
    KELOApplication* m_Application;
};

// The test class needs the application in its constructor, so it is started through this helper
// and not through QTEST_MAIN.
int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestSessionCloseConfirmation>(argc, argv);
}

#include "tst_session_close_confirmation.moc"
