// The sign-in road of the client: a request to the server, its answer later, the session opened
// or the error reported; and the session's close.

#include "zelcor/client.h"

#include "zelcor/contacts/contacts.h"
#include "zelcor/login_handler.h"
#include "zelcor/qvi/qvi_credentials_control.h"
#include "zelcor/services/calendar_manager.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/conference_room_helper.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor_logging.h"

namespace Zelcor {

using Sessions::SessionManagerBase;

// Signing in takes two delayed steps: the first checks the password, the second opens the session.
// A new call while one is pending is not refused but replaces it. If attempt 5 is waiting and
// attempt 6 starts, the step of 5 finds 6 in m_SignInAttempt and returns, so only 6 is answered.
void Client::signIn(const QString& userName, const QString& password)
{
    if (m_Session || m_Closing) {
        ZELCOR_LOG_WARNING << "A session is open; sign in refused";
        return;
    }
    const int attempt = ++m_SignInAttempt;
    m_SigningIn = true;
    Simulation::Clock::later(this, [this, attempt, userName, password] {
        if (attempt != m_SignInAttempt)
            return;
        const Simulation::SignInResult result = m_Server->accounts().authenticate(userName, password);
        if (!result.succeeded()) {
            // The server's error number is cast without a check, so its values must agree with
            // SessionManagerBase::Error.
            failSignIn(static_cast<SessionManagerBase::Error>(result.error));
            return;
        }
        // The password is right: the session's configuration comes next.
        m_LoginHandler->setLoginState(LoginHandler::FetchingIntraLoginInfo);
        // The number is compared again because the sign-in can be cancelled or replaced between
        // the two steps.
        Simulation::Clock::later(this, [this, attempt, userName, password, result] {
            if (attempt == m_SignInAttempt)
                openSession(userName, password, result.passwordExpiryDays);
        });
    });
}

// The queued steps are not removed; they find their number out of date and do nothing. No signal
// is sent, so a caller that wants the failure shown calls failSignIn afterwards.
void Client::cancelSignIn()
{
    ++m_SignInAttempt;
    m_SigningIn = false;
}

void Client::failSignIn(SessionManagerBase::Error error)
{
    m_SigningIn = false;
    ZELCOR_LOG_WARNING << "Sign-in failed: " << SessionManagerBase::enumToString(error);
    // The state first: the program's error box closes with the next state change.
    m_LoginHandler->signInFailed(error);
    // No session was made, so the pointer is null and the state is Connecting; closeSession
    // reports its errors with Disconnected instead.
    emit sessionError(nullptr, SessionManagerBase::Connecting, error);
}

void Client::openSession(const QString& userName, const QString& password, int passwordExpiryDays)
{
    using namespace Utils::Credentials;
    m_SigningIn = false;
    UserCredentials credentials;
    // The three entries share one name and password, but only ServiceId carries the expiry. With 5
    // days, ServiceId gets 5 and the others NoExpiry; with -1 all three get NoExpiry. Zero still
    // counts as an expiry.
    for (int type : { Sip, Xmpp, ServiceId }) {
        credentials.setCredentials(type,
            CredentialsData(userName, password,
                type == ServiceId && passwordExpiryDays >= 0 ? passwordExpiryDays : CredentialsData::NoExpiry));
    }
    m_Credentials->setUserCredentials(credentials);
    m_LoginHandler->storeChoices();
    if (m_LoginHandler->getRememberPassword())
        m_Credentials->rememberPassword(userName, password);
    else
        m_Credentials->forgetPassword(userName);
    m_Credentials->noteUserName(userName);

    auto* session = new SessionManagerBase(m_Server, userName, m_Credentials, m_Updates, this);
    // Set before sessionOpened is sent, so that listeners already find the session in the client.
    m_Session = session;
    // The room shows the meetings of the calendar its setup chose.
    if (m_ConferenceRoomHelper && session->calendarManager())
        session->calendarManager()->setCalendarName(
            m_ConferenceRoomHelper->getValue(Utils::ConferenceRoomHelper::CalendarName).toString());
    connect(session->contactsManager().data(), &Contacts::Contacts::rosterReceived, this,
        &Client::xmppRosterReceivedChanged);
    ZELCOR_LOG_INFO << "Session opened for " << userName;
    m_LoginHandler->signedIn();
    emit sessionOpened(*session);
    if (m_Session != session)
        return; // closed by a listener
    if (Qvi::QviCredentialsControl* control = session->getQviCredentialsControl())
        connect(control, &Qvi::QviCredentialsControl::credentialsUpdateNeeded, this, &Client::credentialsUpdateNeeded);
    // Started after sessionOpened, so listeners that connect to the session there are in place
    // before it starts.
    session->start();
    if (passwordExpiryDays >= 0) {
        if (session->getQviCredentialsControl())
            session->getQviCredentialsControl()->setExpiryNotification(passwordExpiryDays);
        // Queued with the session as its context, since the notice belongs to this session only.
        // The true is the onlyNotify flag of onPasswordExpiring.
        Simulation::Clock::later(
            session, [this, passwordExpiryDays] { emit credentialsUpdateNeeded(passwordExpiryDays, true); });
    }
}

// The close has two halves. The first announces it and stops the session; the second, run later,
// resets the sub-sessions, tells the listeners and lets the session go. In between, m_Session is
// still set and m_Closing turns further calls away.
void Client::closeSession(SessionManagerBase::Error error)
{
    if (!m_Session || m_Closing)
        return;
    SessionManagerBase* session = m_Session;
    // Set before startingLogout, so a listener that asks for a close again does not begin a second
    // one.
    m_Closing = true;
    ZELCOR_LOG_INFO << "Closing the session of " << session->userName();
    emit startingLogout();
    m_LoginHandler->setLoginState(LoginHandler::SigningOut);
    session->stop();
    Simulation::Clock::later(this, [this, session, error] {
        for (Sessions::SubSession* subSession : session->getSubSessions())
            subSession->setState(Sessions::SubSession::None);
        emit sessionClosed(*session);
        // Cleared only after sessionClosed, whose listeners may still use the session, but before
        // sessionEnded, so that a sign-in begun from there is not refused.
        m_Session = nullptr;
        m_Closing = false;
        m_Credentials->clearUserCredentials();
        session->deleteLater();
        m_LoginHandler->sessionEnded();
        ZELCOR_LOG_INFO << "Session closed";
        // The error comes after the login handler has left the signing-out state, for the same
        // reason as in failSignIn. NoError sends nothing.
        if (error != SessionManagerBase::NoError)
            emit sessionError(nullptr, SessionManagerBase::Disconnected, error);
        if (m_QuitAfterClose) {
            // Cleared before quit is sent, so the wish is used up and cannot act on a later close.
            m_QuitAfterClose = false;
            ZELCOR_LOG_INFO << "Quitting";
            emit quit();
        }
    });
}

} // namespace Zelcor
