// The meeting guest (run mode 4) in process, on the simulated meeting service: a link joins its
// meeting and one communications window shows it; the same meeting only comes forward; another
// meeting asks once; the reasons a meeting ended show in the sign-in window; a guest gives a
// name; the meeting's call ending ends the session; a meeting error rejoins; links to other
// hosts are refused before anything is contacted; and a meeting ending while awake quits.

#include "Dialogs/message_window.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/LiveMeeting/lm_comms_window_helper.h"
#include "Utils/Settings/settings_item.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/Settings/settings_page.h"
#include "Utils/Settings/settings_page_type.h"
#include "Utils/Settings/settings_section.h"
#include "Utils/Sounds/temporary_file_player.h"
#include "application_test.h"
#include "libqml/components/LiveMeeting/live_meeting_debug_window.h"
#include "libqml/components/LiveMeeting/livemeeting_login_window.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/settings_window.h"
#include "lmc_application.h"
#include "message_boxes.h"
#include "settings_items.h"
#include "settle.h"
#include "top_level.h"
#include "zelcor/client.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/media_engine/imedia_handler_audio.h"
#include "zelcor/media_engine/media_handler_base.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/live_meeting_session_manager.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/utils/native_event_observer.h"

#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using Zelcor::Sessions::LiveMeetingSessionManager;
namespace CloseCode = Zelcor::Sessions::LiveMeeting;

namespace {

class TestedApplication : public LiveMeetingApplication
{
public:
    using LiveMeetingApplication::handleDalvioUrl;
    using LiveMeetingApplication::LiveMeetingApplication;
};

QUrl meetingLink(const QString& meeting, const QString& scheme = QStringLiteral("dalvio"))
{
    return QUrl(scheme + QStringLiteral("://meet.velmora.test/") + meeting);
}

} // namespace

class TestLiveMeetingApplication : public QObject
{
    Q_OBJECT
public:
    explicit TestLiveMeetingApplication(TestedApplication* application)
        : m_Application(application)
    { }

private:
    Zelcor::Client* client() const { return m_Application->getClient(); }
    LiveMeetingSessionManager* meeting() const
    {
        return qobject_cast<LiveMeetingSessionManager*>(client()->currentSession());
    }
    Zelcor::Simulation::Driver* driver() const { return Zelcor::Simulation::Driver::instance(); }

    // Joins a meeting that lets the guest in at once and waits for its window.
    bool joinOpenMeeting(const QString& id)
    {
        m_Application->handleDalvioUrl(meetingLink(id));
        return QTest::qWaitFor(
                   [this] {
                       return m_Application->commsWindowHelper() && m_Application->commsWindowHelper()->window();
                   },
                   10000)
            && meeting() && !m_Application->loginWindow();
    }

    // Ends the current meeting with a close code and waits for the sign-in window.
    bool endMeeting(int closeCode)
    {
        driver()->endLiveMeeting(closeCode);
        return QTest::qWaitFor([this] { return !client()->currentSession(); }) && TestSupport::settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Application->initialize());
        QVERIFY(m_Application->loginWindow());
        QTRY_VERIFY(m_Application->loginWindow()->isVisible());
        QTRY_VERIFY(client()->isServerReady());
    }

    void cleanup() { TestSupport::closeMessageWindows(); }

    void linkJoinsIntoOneWindow()
    {
        QPointer<QML::LiveMeetingLoginWindow> login = m_Application->loginWindow();
        QSignalSpy bound(login.data(), &QML::LiveMeetingLoginWindow::liveMeetingSessionChanged);
        m_Application->handleDalvioUrl(meetingLink(QStringLiteral("1002")));
        QVERIFY(meeting());
        // The sign-in window shows the meeting being joined until the session opens.
        QTRY_COMPARE(bound.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_Application->commsWindowHelper() && m_Application->commsWindowHelper()->window(), 10000);
        QVERIFY(login.isNull());
        QCOMPARE(m_Application->getSettingsSource().data(), client()->currentSession());

        // The same meeting again, also by the other scheme, only comes forward.
        QML::CommunicationsWindow* window = m_Application->commsWindowHelper()->window();
        // Titled by the meeting's name, not by the number its call dials.
        QTRY_COMPARE(window->title(), QStringLiteral("Design review"));
        m_Application->handleDalvioUrl(meetingLink(QStringLiteral("1002")));
        m_Application->handleDalvioUrl(meetingLink(QStringLiteral("1002"), QStringLiteral("dalvios")));
        QVERIFY(TestSupport::settle());
        QVERIFY(!m_Application->joinNewMeetingDialog());
        QCOMPARE(m_Application->commsWindowHelper()->window(), window);
    }

    void ownerSeesTheDebugWindowWithTheMeeting()
    {
        QVERIFY(meeting());
        Utils::CommunicationSessionUiData* uiData = m_Application->commsWindowHelper()->uiData();
        QVERIFY(uiData);
        QML::CommunicationsWindow* meetingWindow = m_Application->commsWindowHelper()->window();
        emit meetingWindow->showLMSessionDebugWindow();
        QTRY_COMPARE(TestSupport::topLevels<QML::LiveMeetingDebugWindow>().size(), 1);
        // It opens on the screen, over the meeting's window.
        QML::LiveMeetingDebugWindow* debug = TestSupport::topLevels<QML::LiveMeetingDebugWindow>().first();
        QTRY_VERIFY(debug->isVisible());
        const QRect screen = debug->screen()->availableGeometry();
        QVERIFY2(screen.contains(debug->frameGeometry()),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(debug->x())
                           .arg(debug->y())
                           .arg(debug->width())
                           .arg(debug->height())));
        QVERIFY(debug->frameGeometry().intersects(meetingWindow->frameGeometry()));
    }

    // One meeting, one window: a second communication session replaces the first one's window;
    // its ringing plays the ringback, opening stops it.
    void secondCommunicationSessionReplacesTheWindow()
    {
        Utils::LiveMeeting::CommsWindowHelper* helper = m_Application->commsWindowHelper();
        QVERIFY(helper);
        QPointer<QML::CommunicationsWindow> first = helper->window();
        QVERIFY(first);
        Zelcor::Controllers::CommunicationSession second;
        helper->commsSessionCreated(&second, false, Zelcor::Utils::ContactCardModes::Mode(0));
        QVERIFY(first.isNull());
        QVERIFY(helper->window());
        QCOMPARE(helper->uiData()->getSession(), &second);
        QCOMPARE(TestSupport::topLevels<QML::CommunicationsWindow>().size(), 1);

        Zelcor::MediaEngine::MediaHandlerBase* engine = Zelcor::MediaEngine::MediaHandlerBase::m_This;
        Zelcor::MediaEngine::IMediaHandlerAudio* audio = engine ? engine->audio() : nullptr;
        const int plays = audio ? audio->soundPlayRequests() : 0;
        emit second.ringing(Zelcor::MediaEngine::Call());
        if (audio)
            QCOMPARE(audio->soundPlayRequests(), plays + 1);
        emit second.opened();
        QVERIFY(helper->ringback()->isStopped());
    }

    void settingsOpenInTheirOwnWindow()
    {
        m_Application->openPreferences(Utils::Settings::SettingsPageType::Advanced);
        QPointer<QML::SettingsWindow> window = m_Application->settingsWindow();
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        m_Application->openPreferences(Utils::Settings::SettingsPageType::Advanced);
        QCOMPARE(m_Application->settingsWindow(), window.data());
        window->close();
        QTRY_VERIFY(window.isNull());
    }

    void otherLinksAskOnceAndJoinTheLast()
    {
        QVERIFY(meeting());
        QPointer<LiveMeetingSessionManager> first = meeting();
        m_Application->handleDalvioUrl(meetingLink(QStringLiteral("1001")));
        m_Application->handleDalvioUrl(meetingLink(QStringLiteral("1003")));
        QTRY_COMPARE(TestSupport::messageWindows(QStringLiteral("Join New Meeting")).size(), 1);
        Dialogs::MessageWindow* question = m_Application->joinNewMeetingDialog();
        QVERIFY(question);
        QVERIFY(TestSupport::buttonTexts(question).contains(QStringLiteral("Join Now")));

        // A link to a host the installation does not use asks nothing and keeps the question.
        m_Application->handleDalvioUrl(QUrl(QStringLiteral("dalvio://meet.elsewhere.example/1001")));
        QTRY_VERIFY(TestSupport::messageWindow(QCoreApplication::applicationName()));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(QCoreApplication::applicationName())),
            LiveMeetingApplication::refusedLinkText());
        QCOMPARE(first.data(), meeting());

        QVERIFY(TestSupport::clickButton(question, QStringLiteral("Join Now")));
        QTRY_VERIFY(first.isNull());
        QTRY_VERIFY(meeting());
        QCOMPARE(meeting()->getUrl(), meetingLink(QStringLiteral("1003")));
        // That meeting has not begun: the sign-in window says so and waits.
        QTRY_VERIFY(m_Application->loginWindow() && m_Application->loginWindow()->liveMeetingSession());
        QTRY_COMPARE(meeting()->lmSession()->errorCode(), int(Zelcor::Sessions::LiveMeetingSession::NotStarted));
    }

    void meetingEndedDuringSignInShowsItsReason()
    {
        QVERIFY(meeting());
        QVERIFY(endMeeting(CloseCode::Closed));
        QVERIFY(m_Application->loginWindow());
        QCOMPARE(m_Application->loginWindow()->closeCode(), int(CloseCode::Closed));
        QCOMPARE(m_Application->closeCode(), int(CloseCode::Closed));
    }

    void guestGivesANameToJoin()
    {
        // A new link clears the old reason before it signs in.
        m_Application->handleDalvioUrl(meetingLink(QStringLiteral("1001")));
        QPointer<QML::LiveMeetingLoginWindow> login = m_Application->loginWindow();
        QVERIFY(login);
        QCOMPARE(login->closeCode(), 0);
        QSignalSpy asked(login.data(), &QML::LiveMeetingLoginWindow::askForGuestName);
        QTRY_COMPARE(asked.count(), 1);
        QVERIFY(TestSupport::settle());
        QVERIFY(!m_Application->commsWindowHelper());

        login->setGuestName(QStringLiteral("Grace Hopper"));
        const Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
        QCOMPARE(
            settings.value(Zelcor::Setting::Keys::LiveMeetingGuestName).toString(), QStringLiteral("Grace Hopper"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_Application->commsWindowHelper() && m_Application->commsWindowHelper()->window(), 10000);
        QCOMPARE(meeting()->lmSession()->ownParticipant()->getName(), QStringLiteral("Grace Hopper"));
    }

    void meetingErrorRejoinsTheStoredLink()
    {
        QPointer<LiveMeetingSessionManager> current = meeting();
        QVERIFY(current);
        // An error that did not log the session out changes nothing.
        driver()->setLiveMeetingError(false);
        QVERIFY(TestSupport::settle());
        QCOMPARE(meeting(), current.data());

        driver()->setLiveMeetingError(true);
        QTRY_VERIFY(current.isNull());
        QTRY_VERIFY(meeting());
        QCOMPARE(meeting()->getUrl(), meetingLink(QStringLiteral("1001")));
        // Ended before the meeting service answered the link, the reason still shows.
        QVERIFY(endMeeting(CloseCode::NotFound));
        QCOMPARE(m_Application->loginWindow()->closeCode(), int(CloseCode::NotFound));
    }

    void leavingTheCallWhileAsleepKeepsTheSignInWindow()
    {
        QVERIFY(joinOpenMeeting(QStringLiteral("1002")));
        Zelcor::Controllers::CommunicationSession* session = m_Application->commsWindowHelper()->uiData()->getSession();
        QVERIFY(session);
        QPointer<QML::CommunicationsWindow> window = m_Application->commsWindowHelper()->window();
        client()->getNativeEventObserver()->setSleeping(true);
        int closed = 0;
        // Counted while this case runs only: the count lives on its stack.
        QObject counting;
        connect(client(), &Zelcor::Client::sessionClosed, &counting, [&closed] { ++closed; });
        session->close();
        QTRY_VERIFY(window.isNull());
        QTRY_VERIFY(!client()->currentSession());
        QVERIFY(TestSupport::settle());
        QCOMPARE(closed, 1);
        QVERIFY(m_Application->loginWindow());
        QCOMPARE(m_Application->loginWindow()->closeCode(), int(CloseCode::ClosedWhileSleeping));
        client()->getNativeEventObserver()->setSleeping(false);
    }

    void refusedLinkContactsNothing()
    {
        m_Application->handleDalvioUrl(QUrl(QStringLiteral("https://meet.velmora.test/1002")));
        m_Application->handleDalvioUrl(QUrl(QStringLiteral("dalvio://guest:secret@meet.velmora.test/1002")));
        m_Application->handleDalvioUrl(QUrl(QStringLiteral("dalvio://meet.velmora.test/") + QString(3000, 'x')));
        QVERIFY(TestSupport::settle());
        QVERIFY(!client()->currentSession());
        QCOMPARE(TestSupport::messageWindows(QCoreApplication::applicationName()).size(), 1);
        QVERIFY(m_Application->loginWindow());
    }

    // A meeting that ends while "Join New Meeting?" is open answers nothing: the program stays for
    // the user, and only "Join Now" joins the other meeting.
    void anEndedMeetingLeavesTheQuestionToTheUser()
    {
        QVERIFY(joinOpenMeeting(QStringLiteral("1002")));
        m_Application->handleDalvioUrl(meetingLink(QStringLiteral("1003")));
        QTRY_VERIFY(m_Application->joinNewMeetingDialog());
        QPointer<Dialogs::MessageWindow> question = m_Application->joinNewMeetingDialog();
        int quitting = 0;
        connect(m_Application, &Application::quitting, this, [&quitting] { ++quitting; });
        driver()->endLiveMeeting(0);
        QTRY_VERIFY(!client()->currentSession());
        QVERIFY(TestSupport::settle());
        disconnect(m_Application, &Application::quitting, this, nullptr);
        QCOMPARE(quitting, 0);
        QVERIFY(question);
        QVERIFY(!client()->currentSession());
        QVERIFY(m_Application->loginWindow());

        QVERIFY(TestSupport::clickButton(question, QStringLiteral("Join Now")));
        QTRY_VERIFY(meeting());
        QCOMPARE(meeting()->getUrl(), meetingLink(QStringLiteral("1003")));
        QVERIFY(endMeeting(CloseCode::Closed));
    }

    void guestCallStartsAsTheAudioVideoPageSays_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::addColumn<bool>("video");
        QTest::newRow("muted") << true << false;
        QTest::newRow("with video") << false << true;
        QTest::newRow("neither") << false << false;
    }

    // "Always start with my audio muted" and "Always start with my video on" of the guest's
    // Audio/Video page decide how the meeting's call starts.
    void guestCallStartsAsTheAudioVideoPageSays()
    {
        QFETCH(bool, muted);
        QFETCH(bool, video);
        Utils::Settings::SettingsItem* mutedSwitch
            = mediaItem(Utils::Settings::SettingsItemTextId::StartCallWithAudioMuted);
        Utils::Settings::SettingsItem* videoSwitch
            = mediaItem(Utils::Settings::SettingsItemTextId::StartCallWithVideoOn);
        QVERIFY(mutedSwitch && videoSwitch);
        // The call is made when the meeting opens: from no meeting.
        if (meeting())
            QVERIFY(endMeeting(CloseCode::Closed));
        mutedSwitch->setOn(muted);
        videoSwitch->setOn(video);

        QVERIFY(joinOpenMeeting(QStringLiteral("1002")));
        Zelcor::Controllers::CommunicationSession* session = m_Application->commsWindowHelper()->uiData()->getSession();
        QVERIFY(session);
        QTRY_VERIFY(session->getCall());
        QCOMPARE(session->getCall()->microphoneMuted(), muted);
        QCOMPARE(session->getCall()->getCallType() == Zelcor::MediaEngine::CallBasePtr::Video, video);
        QVERIFY(endMeeting(CloseCode::Closed));
        mutedSwitch->setOn(false);
        videoSwitch->setOn(false);
    }

    // Last: the program quits.
    void meetingEndedAwakeQuits()
    {
        QVERIFY(joinOpenMeeting(QStringLiteral("1002")));
        int quitting = 0;
        connect(m_Application, &Application::quitting, this, [&quitting] { ++quitting; });
        driver()->endLiveMeeting(0);
        QTRY_COMPARE(quitting, 1);
        disconnect(m_Application, &Application::quitting, this, nullptr);
    }

private:
    // An item of the guest's Audio/Video page.
    Utils::Settings::SettingsItem* mediaItem(Utils::Settings::SettingsItemTextId::Value textId) const
    {
        auto* model = m_Application->findChild<Utils::Settings::SettingsModel*>();
        if (!model)
            return nullptr;
        for (Utils::Settings::SettingsPage* page : model->pages()) {
            if (page->getType() != Utils::Settings::SettingsPageType::Media)
                continue;
            for (const Utils::Settings::SettingsSection* section : page->getSections()) {
                if (Utils::Settings::SettingsItem* found = TestSupport::findSettingsItem(section->getItems(), textId))
                    return found;
            }
        }
        return nullptr;
    }

    TestedApplication* m_Application;
};

int main(int argc, char** argv)
{
    // After the start-up steps, which reset the run mode to the default.
    return TestSupport::runApplicationTest<TestLiveMeetingApplication, TestedApplication>(argc, argv,
        [](TestedApplication*) { Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::LiveMeeting); });
}

#include "tst_live_meeting_application.moc"
