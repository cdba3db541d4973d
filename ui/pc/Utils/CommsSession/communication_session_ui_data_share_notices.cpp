// CommunicationSessionUiData: what the session's share tells the user: the error text of a failed
// or closing share, the share's notices in the chat, who shares, and the invitation to a share on
// another meeting system.

#include "Utils/CommsSession/communication_session_ui_data.h"

#include "Utils/app_logging.h"
#include "Utils/shared_screen_state.h"
#include "Utils/string_helper.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/share_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_external.h"
#include "zelcor/webcollab/webcollab_new.h"

namespace Utils {

using Zelcor::Controllers::CommunicationSession;
using Zelcor::Controllers::ShareHandler;
using Zelcor::Webcollab::WebcollabExternal;
using Zelcor::Webcollab::WebcollabNew;

namespace {
// The code a share handler's error is shown with.
const uint ShareHandlerErrorCode = 4;
} // namespace

// Listens to one kind of share only: the session's own webcollab comes first, and the external one
// is looked at just when there is no own one.
void CommunicationSessionUiData::connectWebcollabSignals()
{
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    if (WebcollabNew* webcollab = this->webcollab()) {
        UNIQUE_CONNECT(webcollab, &WebcollabNew::orskError, this, &CommunicationSessionUiData::onOrskError);
        UNIQUE_CONNECT(
            webcollab, &WebcollabNew::stateChanged, this, &CommunicationSessionUiData::webcollabStateChanged);
        // A change of floor holder goes through the same signal as a change of state, so a
        // listener of webcollabStateChanged must read the webcollab again to learn which it was.
        UNIQUE_CONNECT(
            webcollab, &WebcollabNew::isFloorHolderChanged, this, &CommunicationSessionUiData::webcollabStateChanged);
        UNIQUE_CONNECT(
            webcollab, &WebcollabNew::shareStopped, this, &CommunicationSessionUiData::onWebcollabShareStopped);
        // The share handler reports its errors apart from the webcollab's orskError;
        // onShareHandlerStoppedOnError brings both to the same error text.
        if (auto* handler = qobject_cast<ShareHandler*>(session->getShareHandler()))
            UNIQUE_CONNECT(handler, &ShareHandler::stoppedOnError, this,
                &CommunicationSessionUiData::onShareHandlerStoppedOnError);
    } else if (auto* external = qobject_cast<WebcollabExternal*>(session->getExternalWebCollab())) {
        UNIQUE_CONNECT(external, &WebcollabExternal::invitationReceived, this,
            &CommunicationSessionUiData::handleExternalShareInvitation);
    }
}

void CommunicationSessionUiData::onWebcollabShareStopped()
{
    handleShareChanged(false);
}

// Signals only when the text differs, so the same error reported twice in a row is announced once.
// The text stays until another one replaces it.
void CommunicationSessionUiData::setOrskError(const QString& error)
{
    if (error == m_OrskError)
        return;
    m_OrskError = error;
    emit orskErrorChanged();
}

// Picks the wording by the type of error and puts the code into it through StringHelper. Errors
// that come from a share handler arrive here too, with a fixed code.
void CommunicationSessionUiData::onOrskError(uint code, OrskClient::ErrorType type)
{
    // A meeting guest's share errors are the meeting's business.
    if (m_Session && m_Session->isLiveMeetingSession())
        return;
    QString text;
    switch (type) {
    case OrskClient::StartError:
        text = StringHelper::shareStartError(int(code));
        break;
    case OrskClient::ConnectError:
        text = StringHelper::shareConnectionError(int(code));
        break;
    case OrskClient::InitiateError:
        text = StringHelper::shareInitiationError(int(code));
        break;
    }
    // A type outside the three cases, or a code without a text, leaves the error now shown as it
    // is instead of blanking it.
    if (text.isEmpty())
        return;
    LOG_INFO << QStringLiteral("Showing error for error code %1 and type %2").arg(code).arg(int(type));
    setOrskError(text);
}

// Maps the handler's error to the types onOrskError knows. ConnectionLost gives the connection
// text for code 4, every other error the start text for code 4; the meeting guest's exception in
// onOrskError applies here as well.
void CommunicationSessionUiData::onShareHandlerStoppedOnError(ShareHandler::Error error)
{
    LOG_INFO << "showing error for share handler stopped on error: " << ShareHandler::enumToString(error);
    onOrskError(ShareHandlerErrorCode,
        error == ShareHandler::ConnectionLost ? OrskClient::ConnectError : OrskClient::StartError);
}

// Sets the text directly, since there is no code to look up; the check for a live meeting in
// onOrskError is therefore not passed through.
void CommunicationSessionUiData::onShareStoppedForContentDestroyed()
{
    //: ERROR
    setOrskError(tr("Unable to continue share, selected application or screen not available."));
}

// Must run as a slot of the webcollab: sender() is null in a direct call, and the method then
// returns. The time is cut to whole minutes, so 300 seconds are shown as 5 and 90 as 1.
void CommunicationSessionUiData::onRoomIsClosing(uint secs)
{
    // Only the room's owner can keep it open.
    const auto* webcollab = qobject_cast<const WebcollabNew*>(sender());
    if (!webcollab || !webcollab->isOwner())
        return;
    //: ERROR
    setOrskError(tr("Your share will close in %1 minute(s) due to inactivity unless you continue using the share "
                    "before that.")
                     .arg(secs / 60));
}

// Hooks the share up to the chat and the user, then draws attention to the window.
// followSessionState calls it when a share appears, handleExternalShareInvitation when an
// invitation arrives. The message model is optional; without it the window is still alerted.
void CommunicationSessionUiData::addShareNotifications()
{
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    if (WebcollabNew* webcollab = this->webcollab()) {
        if (m_MessageModel)
            m_MessageModel->connectWebcollabSignals(
                webcollab, session->getSessionKind() == CommunicationSession::LiveMeetingSession);
        UNIQUE_CONNECT(webcollab, &WebcollabNew::roomIsClosing, this, &CommunicationSessionUiData::onRoomIsClosing);
        UNIQUE_CONNECT(webcollab, &WebcollabNew::stoppedForContentDestroyed, this,
            &CommunicationSessionUiData::onShareStoppedForContentDestroyed);
        UNIQUE_CONNECT(
            webcollab, &WebcollabNew::currentSharerChanged, this, &CommunicationSessionUiData::onCurrentSharerChanged);
    } else if (QObject* external = session->getExternalWebCollab()) {
        // The external webcollab passes as a plain QObject, and the room-closing, lost-content and
        // sharer notices are connected for the session's own webcollab only.
        if (m_MessageModel)
            m_MessageModel->connectExternalWebcollabSignal(external);
    }
    if (getUiShowMode() == CommsUIDefs::NoUiShown || session->isLiveMeetingSession())
        return;
    // While the user shares a screen the window waits rather than jump in front of the share.
    if (getSharedScreenState() != NoScreenShared)
        activateWindowAfterShare();
    else
        emit alertWindow(0);
}

// Undoes only the message model's connections to the own webcollab. The signals that
// addShareNotifications connected to this object stay connected.
void CommunicationSessionUiData::removeShareNotifications()
{
    LOG_OTHER << "message model: " << m_MessageModel.data();
    if (m_MessageModel && webcollab())
        m_MessageModel->disconnectWebcollabSignals(webcollab());
}

// The notice is set up before joining, so the chat is already listening when the invitation is
// accepted.
void CommunicationSessionUiData::handleExternalShareInvitation()
{
    addShareNotifications();
    joinExternalShareIfUiVisible();
}

// With the window hidden the invitation is not accepted here. followSessionState tries again on a
// later state change if the external share is then ready to join.
void CommunicationSessionUiData::joinExternalShareIfUiVisible()
{
    if (uiVisible() && m_Session)
        m_Session->acceptExternalWebcollabInvitation();
}

// An empty new JID means there is no sharer to name, and no signal is sent.
void CommunicationSessionUiData::onCurrentSharerChanged(const QString& oldSharerJid, const QString& newSharerJid)
{
    Q_UNUSED(oldSharerJid)
    if (newSharerJid.isEmpty())
        return;
    Zelcor::Contacts::ContactPtr contact;
    // The kind of id decides the lookup: the UCaaS variant first translates the JID through the
    // session, a live meeting matches the value against the contacts' Uid, and otherwise it is
    // taken as a JID. The UCaaS test comes first and so wins for a meeting too.
    if (m_SessionManager && m_SessionManager->contactsManager()) {
        const auto contacts = m_SessionManager->contactsManager();
        if (Zelcor::Setting::Settings::isUCaaSVariant() && m_Session)
            contact = contacts->getContactByJid(m_Session->translateJid(newSharerJid));
        else if (m_Session && m_Session->isLiveMeetingSession())
            contact = contacts->getContact(Zelcor::Contacts::Properties::Uid, newSharerJid);
        else
            contact = contacts->getContactByJid(newSharerJid);
    }
    // A missing contact and a contact with an empty display name end alike: the raw id is shown,
    // so the user sees something.
    const QString name = contact ? contact->displayName() : QString();
    emit currentSharerChanged(name.isEmpty() ? newSharerJid : name);
}

} // namespace Utils
