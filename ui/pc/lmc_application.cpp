/*
 * Runs a meeting program that shows a sign-in window until a session opens, and the meeting's own
 * window from then on. Links enter through handleDalvioUrl, which brings the current meeting
 * forward, asks before leaving it for another, or signs in. Switching meetings stops the old
 * session and hands the link back to handleDalvioUrl once that session manager is destroyed. When
 * a session closes, its close code is stored; showLoginWindow uses it, the joining flag and an
 * open question to choose between keeping the program and quitting.
 */
#include "lmc_application.h"

#include "Dialogs/message_window.h"
#include "Providers/menu_action_provider.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/LiveMeeting/lm_comms_window_helper.h"
#include "Utils/Settings/settings_configuration.h"
#include "Utils/Settings/settings_model.h"
#include "Utils/app_logging.h"
#include "Utils/image_provider_helper.h"
#include "i18n.h"
#include "libqml/components/LiveMeeting/livemeeting_login_window.h"
#include "libqml/components/communications_window.h"
#include "libqml/components/settings_window.h"
#include "zelcor/api_provider/controller.h"
#include "zelcor/client.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/sessions/live_meeting_session.h"
#include "zelcor/sessions/live_meeting_session_manager.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/google_analytics_helper.h"
#include "zelcor/utils/native_event_observer.h"
#include "zelcor/utils/path.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using Zelcor::Sessions::LiveMeetingSessionManager;
using Zelcor::Sessions::SessionManagerBase;

LiveMeetingApplication::LiveMeetingApplication(int& argc, char** argv)
    : Application(argc, argv, false)
{
    Zelcor::Setting::Settings::setUseUserLocalDb(false);
    Zelcor::Setting::Settings::setPath(Zelcor::Setting::SettingKey::User, Zelcor::Utils::Path::writableDataPath());
    QAction* quit = quitAction();
    // Triggering the quit action, from a menu or from code here such as showLoginWindow, thus ends
    // in the quitting signal.
    CHECKED_CONNECT(quit, &QAction::triggered, this, &Application::quitting);
    CHECKED_CONNECT(this, &Application::mandatoryUpdateStarted, this, &LiveMeetingApplication::onMandatoryUpdateStart);
}

LiveMeetingApplication::~LiveMeetingApplication()
{
    // The windows go before the call controller and the configuration, because initialize built
    // the settings pages on those two.
    delete m_SettingsWindow.data();
    delete m_LmLoginWindow.data();
    delete m_JoinNewMeetingDialog.data();
    delete m_RefusedLinkDialog.data();
    LiveMeetingSessionManager::destroyCallController();
    LiveMeetingSessionManager::destroyConfig();
}

QML::LiveMeetingLoginWindow* LiveMeetingApplication::loginWindow() const
{
    return m_LmLoginWindow.data();
}

Utils::LiveMeeting::CommsWindowHelper* LiveMeetingApplication::commsWindowHelper() const
{
    return m_CommsWindowHelper.data();
}

Dialogs::MessageWindow* LiveMeetingApplication::joinNewMeetingDialog() const
{
    return m_JoinNewMeetingDialog.data();
}

QML::SettingsWindow* LiveMeetingApplication::settingsWindow() const
{
    return m_SettingsWindow.data();
}

QString LiveMeetingApplication::refusedLinkText()
{
    return tr("This meeting link cannot be opened. Only meeting links of the meeting service that this "
              "installation uses are followed.");
}

QString LiveMeetingApplication::loggableUrl(const QUrl& url)
{
    // User info, query and fragment can carry credentials or meeting passwords, so they stay out
    // of the log. Scheme, host and path remain, cut to 256 characters.
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).left(256);
}

bool LiveMeetingApplication::event(QEvent* event)
{
    // The question's texts were translated once, when it was created, so they must be set again
    // for the new language.
    if (event->type() == QEvent::LanguageChange)
        setDialogTexts();
    return Application::event(event);
}

bool LiveMeetingApplication::initialize()
{
    if (Application::initialize() && m_Client) {
        // Call controller and configuration are created here, before any meeting, because the
        // settings pages need both.
        Zelcor::MediaEngine::CallControllerBase* calls
            = LiveMeetingSessionManager::getCreateCallController(m_Client, m_Client->getNativeEventObserver());
        Zelcor::Configuration::Config* config = LiveMeetingSessionManager::getCreateConfig();
        if (m_SettingsModel)
            m_SettingsModel->createPages(Utils::Settings::SettingsConfig(calls, config), true);
        CHECKED_CONNECT(
            m_Client, &Zelcor::Client::meetingLinkRefused, this, &LiveMeetingApplication::onMeetingLinkRefused);
    }
    // The answer is whether a sign-in window exists, not what the base class returned.
    return !m_LmLoginWindow.isNull();
}

bool LiveMeetingApplication::isAlwaysOnTop()
{
    // The message dialogs here take this value, so that they are not hidden behind a window that
    // stays on top.
    QML::Window* window = currentWindow();
    return window && window->isAlwaysOnTop();
}

QString LiveMeetingApplication::getLanguage()
{
    const QString systemLocale = QLocale(QLocale::system().uiLanguages().value(0)).name();
    LOG_INFO << "systemLocale: " << systemLocale;
    const QMap<QString, QString> languages = I18N::languageNames();
    QString language = QStringLiteral("en");
    // The full locale is tried before the bare language. For a first system language "de-DE" the
    // candidates are "de_DE" and "de"; if neither is a known key, "en" stays.
    for (const QString& candidate : { systemLocale, systemLocale.left(2) }) {
        if (languages.contains(candidate)) {
            language = candidate;
            break;
        }
    }
    LOG_INFO << "language: " << language;
    Zelcor::Utils::GoogleAnalyticsHelper::getInstance().setApplicationLanguage(language);
    return language;
}

Zelcor::Services::ShortcutDialController* LiveMeetingApplication::createShortcutDialController()
{
    return nullptr;
}

bool LiveMeetingApplication::createInitialWindow()
{
    if (m_LmLoginWindow)
        LOG_ERROR << "!m_LmLoginWindow failed";
    m_LmLoginWindow = new QML::LiveMeetingLoginWindow();
    QAction* quit = quitAction();
    // Closing the sign-in window quits the program through the same action as the menu entry.
    CHECKED_CONNECT(m_LmLoginWindow.data(), &QML::LiveMeetingLoginWindow::windowClosed, quit, &QAction::trigger);
    // Set before showing, so that the window opens with the reason the last meeting ended.
    m_LmLoginWindow->setCloseCode(m_CloseCode);
    m_LmLoginWindow->showAndActivate();
    return true;
}

QAction* LiveMeetingApplication::quitAction() const
{
    // Null while there is no menu action provider, so check it wherever that can be the case.
    return m_MenuActionProvider ? m_MenuActionProvider->getAction(Providers::MenuActionId::ActionQuit) : nullptr;
}

LiveMeetingSessionManager* LiveMeetingApplication::currentMeeting() const
{
    // Null without a client, without a session, and for a session of another type.
    return m_Client ? qobject_cast<LiveMeetingSessionManager*>(m_Client->currentSession()) : nullptr;
}

QML::Window* LiveMeetingApplication::currentWindow() const
{
    // The sign-in window comes first; cbSessionOpened deletes it, and from then on the meeting's
    // window is the current one.
    if (m_LmLoginWindow)
        return m_LmLoginWindow.data();
    if (m_CommsWindowHelper)
        return m_CommsWindowHelper->window();
    return nullptr;
}

void LiveMeetingApplication::applicationActivated()
{
    if (QML::Window* window = currentWindow())
        window->showAndActivate();
}

// Chooses between keeping the program open on the sign-in window and quitting. A close code, a
// switch of meetings or an open question keeps it; so does a sleeping computer. With none of these
// the quit action is triggered.
void LiveMeetingApplication::showLoginWindow()
{
    // An open "Join New Meeting?" question keeps the program for the user's answer.
    if (m_CloseCode != 0 || m_JoiningNewMeeting || m_JoinNewMeetingDialog) {
        // The flag covers one switch only. Left set, it would keep the program open after a later
        // meeting that ended without a reason.
        m_JoiningNewMeeting = false;
        if (!m_LmLoginWindow) {
            createInitialWindow();
        } else {
            m_LmLoginWindow->setCloseCode(m_CloseCode);
            m_LmLoginWindow->showAndActivate();
        }
        return;
    }
    Zelcor::Utils::NativeEventObserver* observer = getNativeEventObserver();
    if (observer && observer->isSleeping()) {
        if (!m_LmLoginWindow)
            createInitialWindow();
        // This code goes to the window alone and m_CloseCode stays 0, so code that asks whether a
        // reason is on display must look at the window as well.
        m_LmLoginWindow->setCloseCode(Zelcor::Sessions::LiveMeeting::ClosedWhileSleeping);
        return;
    }
    if (QAction* quit = quitAction())
        quit->activate(QAction::Trigger);
}

void LiveMeetingApplication::afterProxyInitialized()
{ }

void LiveMeetingApplication::cbSessionOpened(SessionManagerBase& session)
{
    // Deleted first, so that currentWindow no longer returns it once the meeting has its own
    // window.
    delete m_LmLoginWindow.data();
    m_CurrentSession = &session;
    if (auto* meeting = qobject_cast<LiveMeetingSessionManager*>(&session)) {
        CHECKED_CONNECT(meeting, &LiveMeetingSessionManager::liveMeetingErrorChanged, this,
            &LiveMeetingApplication::onLMSessionErrorChanged);
    }
    // Created before the window helper and the image providers, which both receive it.
    m_ProvidersFactory = new Providers::Factory(&session, session.contactsManager(), nullptr, &session);
    m_CommsWindowHelper = new Utils::LiveMeeting::CommsWindowHelper(&session, m_ProvidersFactory, this);
    if (m_ApiProviderController)
        m_ApiProviderController->Initialize(session.contactsManager(), &session, session.config());
    if (Zelcor::Controllers::CommsSessionController* comms = session.commsSessionController()) {
        // Communication sessions reach the window helper through this signal, so it is connected
        // while the session is being set up.
        CHECKED_CONNECT(comms, &Zelcor::Controllers::CommsSessionController::sessionCreated, m_CommsWindowHelper.data(),
            &Utils::LiveMeeting::CommsWindowHelper::commsSessionCreated);
    }
    if (m_ImageProviderHelper)
        m_ImageProviderHelper->addSessionImageProviders(m_ProvidersFactory);
    auto& analytics = Zelcor::Utils::GoogleAnalyticsHelper::getInstance();
    analytics.setEnabled(true);
    analytics.setOn(true);
    analytics.start();
}

void LiveMeetingApplication::cbSessionClosed(SessionManagerBase& session)
{
    ASSERT_RETURN(!m_CurrentSession || m_CurrentSession == &session);
    // Reset first, so that a session without a close code does not inherit the one of an earlier
    // meeting.
    m_CloseCode = 0;
    if (auto* meeting = qobject_cast<LiveMeetingSessionManager*>(&session)) {
        if (meeting->lmSession())
            m_CloseCode = meeting->lmSession()->getCloseCode();
    }
    m_CurrentSession = nullptr;
    // The helper was built on this session, so it is deleted before the base class goes on with
    // the closing.
    delete m_CommsWindowHelper.data();
    Application::cbSessionClosed(session);
}

// Entry point for a meeting link, also used by joinNewMeeting once no meeting is left. What
// happens depends on the current meeting: the same link activates its window, another one leads to
// the question or a refusal, and without a meeting the client signs in.
void LiveMeetingApplication::handleDalvioUrl(const QUrl& url)
{
    if (!url.isValid()) {
        LOG_WARNING << "trying to join invalid dalvio url: " << loggableUrl(url);
        return;
    }
    LOG_INFO << "trying to join dalvio url: " << loggableUrl(url);
    LiveMeetingSessionManager* meeting = currentMeeting();
    if (meeting) {
        // The scheme is ignored, so a link to the current meeting that differs only there does not
        // ask the user to leave it.
        if (meeting->getUrl().matches(url, QUrl::RemoveScheme)) {
            applicationActivated();
            return;
        }
        // Another meeting: only a link the client would follow may ask to leave this one.
        if (!m_Client->isAllowedMeetingUrl(url)) {
            onMeetingLinkRefused();
            return;
        }
        askJoinNewMeeting(url);
        return;
    }

    LOG_INFO << loggableUrl(url);
    // A new attempt drops the reason the last meeting ended, both here and in the window, so that
    // the old message does not remain during the sign-in.
    if (m_CloseCode != 0) {
        m_CloseCode = 0;
        if (m_LmLoginWindow)
            m_LmLoginWindow->setCloseCode(0);
    }
    if (!m_Client || !m_Client->signin(url))
        return;
    // Stored only after the client accepted the link, because onLMSessionErrorChanged joins the
    // stored link again.
    setDalvioUrl(url);
    // Asked again, since signin may have created the session that was missing above.
    meeting = currentMeeting();
    if (meeting && m_LmLoginWindow) {
        CHECKED_CONNECT(meeting, &LiveMeetingSessionManager::liveMeetingSessionChanged, m_LmLoginWindow.data(),
            &QML::LiveMeetingLoginWindow::setLiveMeetingSession);
    }
}

void LiveMeetingApplication::askJoinNewMeeting(const QUrl& url)
{
    // There is one question at a time: a second link brings the open one forward and only
    // exchanges the link it carries.
    if (m_JoinNewMeetingDialog) {
        m_JoinNewMeetingDialog->showAndActivate();
    } else {
        m_JoinNewMeetingDialog = Dialogs::MessageWindow::showMessage(tr("Join New Meeting"),
            tr("<b>Join New Meeting?</b><br/><br/>Joining new meeting will remove you from current meeting."),
            isAlwaysOnTop(), QDialogButtonBox::Cancel);
        ASSERT_RETURN(m_JoinNewMeetingDialog);
        // The text contains bold and line break tags, which have to be rendered.
        m_JoinNewMeetingDialog->messageLabel()->setTextFormat(Qt::RichText);
        m_JoinNewMeetingDialog->addButton(tr("Join Now"), QDialogButtonBox::AcceptRole, true);
        // A session closing elsewhere must neither hide nor delete the question.
        disconnect(&m_WindowManager, nullptr, m_JoinNewMeetingDialog.data(), nullptr);
        CHECKED_CONNECT(m_JoinNewMeetingDialog.data(), &Dialogs::MessageWindow::messageAccepted, this,
            &LiveMeetingApplication::onCloseSessionAndJoinNew);
        // The question is the user's alone: the current meeting ending on its own answers nothing
        // (the link came from outside), and "Join Now" then joins without a meeting to leave.
        ASSERT_RETURN(m_MenuActionProvider);
        CHECKED_CONNECT(quitAction(), &QAction::triggered, m_JoinNewMeetingDialog.data(), &QWidget::close);
    }
    // A later link while the question is open replaces the pending one.
    m_JoinNewMeetingDialog->setData(QVariant::fromValue(url));
}

void LiveMeetingApplication::joinNewMeeting(const QUrl& url)
{
    ASSERT_RETURN(url.isValid());
    LiveMeetingSessionManager* meeting = currentMeeting();
    if (!meeting) {
        handleDalvioUrl(url);
        return;
    }
    // Tells showLoginWindow that the coming end of the session is part of a switch and must not
    // quit the program.
    m_JoiningNewMeeting = true;
    // Connected before stop, so that the end cannot be missed. Calling handleDalvioUrl while the
    // old meeting is still current would ask the question again. The link is captured by value
    // because the caller's may be gone by then.
    CHECKED_CONNECT(meeting, &QObject::destroyed, this, [this, url] { handleDalvioUrl(url); });
    meeting->stop(SessionManagerBase::NoError);
}

void LiveMeetingApplication::setDialogTexts()
{
    if (!m_JoinNewMeetingDialog)
        return;
    // These texts repeat those in askJoinNewMeeting; change both together, or the wording will
    // differ after a language change.
    m_JoinNewMeetingDialog->setTitle(tr("Join New Meeting"));
    m_JoinNewMeetingDialog->setMessageText(
        tr("<b>Join New Meeting?</b><br/><br/>Joining new meeting will remove you from current meeting."));
    QPushButton* button = m_JoinNewMeetingDialog->defaultButton();
    ASSERT_RETURN(button);
    button->setText(tr("Join Now"));
}

void LiveMeetingApplication::onMandatoryUpdateStart()
{
    // The sign-in window may already be gone, for instance during a meeting; then there is no
    // animation to stop.
    if (m_LmLoginWindow)
        m_LmLoginWindow->setConnectingAnimationVisibility(false);
}

void LiveMeetingApplication::onCloseSessionAndJoinNew()
{
    ASSERT_RETURN(sender() && m_JoinNewMeetingDialog == sender());
    // Answered once: the end of the old meeting must not accept a second time.
    const QUrl url = m_JoinNewMeetingDialog->data().toUrl();
    m_JoinNewMeetingDialog->setData(QVariant());
    // A second acceptance finds the emptied data, which gives an invalid link, and does nothing.
    if (url.isValid())
        joinNewMeeting(url);
}

void LiveMeetingApplication::onLMSessionErrorChanged(bool error)
{
    SessionManagerBase* current = m_Client ? m_Client->currentSession() : nullptr;
    // Acts only on an error that appears while the session is already logged out. An error being
    // cleared, or one in a session in any other state, is left alone.
    if (!error || !current || current->getState() != SessionManagerBase::LoggedOut)
        return;
    LOG_INFO << "live meeting session error. joining to " << loggableUrl(m_DalvioUrl)
             << " after logged out with current session";
    // The logged-out session can still be the current one; joinNewMeeting then stops it and joins
    // after it is destroyed.
    joinNewMeeting(m_DalvioUrl);
}

void LiveMeetingApplication::onMeetingLinkRefused()
{
    // Repeated refusals bring the open message forward instead of stacking new ones.
    if (m_RefusedLinkDialog) {
        m_RefusedLinkDialog->showAndActivate();
        return;
    }
    m_RefusedLinkDialog = Dialogs::MessageWindow::showMessage(
        QCoreApplication::applicationName(), refusedLinkText(), isAlwaysOnTop(), QDialogButtonBox::Ok);
    // Without a meeting, and with no reason of an ended one to show, the sign-in window would
    // stay empty behind the answer: it goes with it, and the program with it.
    CHECKED_CONNECT(m_RefusedLinkDialog.data(), &Dialogs::MessageWindow::closed, this, [this] {
        // The window's own code is checked besides m_CloseCode, because the sleep code is set on
        // the window only. During a switch of meetings the window stays, as the next sign-in needs
        // it.
        if (!currentMeeting() && m_LmLoginWindow && !m_JoiningNewMeeting && m_CloseCode == 0
            && m_LmLoginWindow->closeCode() == 0)
            m_LmLoginWindow->close();
    });
}

void LiveMeetingApplication::showSettings()
{
    // Created on first use and then reused for as long as it exists.
    if (!m_SettingsWindow)
        m_SettingsWindow = new QML::SettingsWindow(m_SettingsModel);
    m_SettingsWindow->showAndActivate();
    // The view is counted only during a session; cbSessionOpened is also where analytics is
    // started.
    if (m_CurrentSession)
        Zelcor::Utils::GoogleAnalyticsHelper::getInstance().screenviewHit(QStringLiteral("settingsView"));
}
