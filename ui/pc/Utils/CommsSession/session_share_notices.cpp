// Utils::SessionShareNotices: what the session's share tells the user: the error text of a failed
// or closing share, the share's notices in the chat, who shares, and the invitation to a share on
// another meeting system, and the alert that waits while the user shares a screen.

#include "Utils/CommsSession/session_share_notices.h"

#include "Models/Chat/message_model.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/session_share_windows.h"
#include "Utils/app_logging.h"
#include "Utils/shared_screen_state.h"
#include "Utils/string_helper.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/share_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/setting/settings.h"
#include "zelcor/webcollab/webcollab_controller_new.h"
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

// The web collaboration controller is fetched once, here, and stays null without a session
// manager. The session, the manager and the controller are held as QPointers because they can go
// before this object does, so the slots check them before use.
SessionShareNotices::SessionShareNotices(CommunicationSessionUiData* uiData, CommunicationSession* session,
    Zelcor::Sessions::SessionManagerBase* sessionManager)
    : QObject(uiData)
    , m_UiData(uiData)
    , m_Session(session)
    , m_SessionManager(sessionManager)
    , m_WebcollabController(sessionManager ? sessionManager->webcollabController() : nullptr)
{ }

// The signal goes out only when the text differs, so the same failure reported twice is announced
// once. An empty text clears the error.
void SessionShareNotices::setOrskError(const QString& error)
{
    if (error == m_OrskError)
        return;
    m_OrskError = error;
    emit orskErrorChanged();
}

// Turns a code and the stage that failed into a user text. The stage chooses the table: the same
// code reads differently for a start, a connection and an initiation.
void SessionShareNotices::onOrskError(uint code, OrskClient::ErrorType type)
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
    // A code without a text, or a type outside the cases above, leaves the error already shown in
    // place rather than clearing it.
    if (text.isEmpty())
        return;
    LOG_INFO << QStringLiteral("Showing error for error code %1 and type %2").arg(code).arg(int(type));
    setOrskError(text);
}

// Brings a share handler's error onto the same path as the other share errors. ConnectionLost
// becomes onOrskError(4, ConnectError); every other error becomes a StartError with that same code
// 4.
void SessionShareNotices::onShareHandlerStoppedOnError(ShareHandler::Error error)
{
    LOG_INFO << "showing error for share handler stopped on error: " << ShareHandler::enumToString(error);
    onOrskError(ShareHandlerErrorCode,
        error == ShareHandler::ConnectionLost ? OrskClient::ConnectError : OrskClient::StartError);
}

void SessionShareNotices::onShareStoppedForContentDestroyed()
{
    //: ERROR
    setOrskError(tr("Unable to continue share, selected application or screen not available."));
}

// Must be reached through a signal of the WebcollabNew, because sender() names the room that is
// closing. Called directly, sender() is null and nothing is shown. The time is cut to whole
// minutes: 300 seconds read as 5, 150 as 2.
void SessionShareNotices::onRoomIsClosing(uint secs)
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

// Connects the share to the chat and to this object, then decides about the alert. It can run
// repeatedly for one session, as each external invitation comes through here too, hence the
// UNIQUE_CONNECT form for this object's own slots.
void SessionShareNotices::addShareNotifications()
{
    CommunicationSession* session = m_Session.data();
    if (!session)
        return;
    // May be null for a session without a message model. The error and sharer connections below
    // are still made then; only the chat's notices are left out.
    Models::Chat::MessageModel* messageModel = m_UiData->getMessageModel();
    // The session's own room counts once the user is in it; until then an invitation to a share
    // elsewhere is the session's share.
    WebcollabNew* webcollab = SessionShareWindows::webcollabOf(m_Session);
    if (webcollab && webcollab->isInUse()) {
        if (messageModel)
            messageModel->connectWebcollabSignals(
                webcollab, session->getSessionKind() == CommunicationSession::LiveMeetingSession);
        UNIQUE_CONNECT(webcollab, &WebcollabNew::roomIsClosing, this, &SessionShareNotices::onRoomIsClosing);
        UNIQUE_CONNECT(webcollab, &WebcollabNew::stoppedForContentDestroyed, this,
            &SessionShareNotices::onShareStoppedForContentDestroyed);
        UNIQUE_CONNECT(
            webcollab, &WebcollabNew::currentSharerChanged, this, &SessionShareNotices::onCurrentSharerChanged);
    } else if (QObject* external = session->getExternalWebCollab()) {
        if (messageModel)
            messageModel->connectExternalWebcollabSignal(external);
    }
    // Neither a session without a UI nor a live meeting gets an alert. The connections above are
    // made for them all the same.
    if (m_UiData->getUiShowMode() == CommsUIDefs::NoUiShown || session->isLiveMeetingSession())
        return;
    // While the user shares a screen the window waits rather than jump in front of the share.
    if (getSharedScreenState() != NoScreenShared)
        activateWindowAfterShare();
    else
        emit alertWindow(0);
}

// Undoes only the chat's part. The share's connections to this object's own slots stay, so a later
// addShareNotifications meets them again.
void SessionShareNotices::removeShareNotifications()
{
    Models::Chat::MessageModel* messageModel = m_UiData->getMessageModel();
    LOG_OTHER << "message model: " << messageModel;
    if (messageModel && SessionShareWindows::webcollabOf(m_Session))
        messageModel->disconnectWebcollabSignals(SessionShareWindows::webcollabOf(m_Session));
}

// The order matters: the notices are connected first, so the chat can already be listening when
// the invitation is accepted.
void SessionShareNotices::handleExternalShareInvitation()
{
    addShareNotifications();
    joinExternalShareIfUiVisible();
}

// Accepts only while the UI is visible. For a hidden session the invitation is left alone, and
// this slot has to be called again once the UI shows.
void SessionShareNotices::joinExternalShareIfUiVisible()
{
    if (m_UiData->uiVisible() && m_Session)
        m_Session->acceptExternalWebcollabInvitation();
}

// An empty new jid means that nobody took over the share, and no signal is sent for it.
void SessionShareNotices::onCurrentSharerChanged(const QString& oldSharerJid, const QString& newSharerJid)
{
    Q_UNUSED(oldSharerJid)
    if (newSharerJid.isEmpty())
        return;
    // The sharer's id is looked up in one of three ways. The UCaaS variant translates the jid
    // first and comes before the meeting check; a live meeting's id is matched against the
    // contacts' Uid property; otherwise the jid is used as it stands.
    Zelcor::Contacts::ContactPtr contact;
    if (m_SessionManager && m_SessionManager->contactsManager()) {
        const auto contacts = m_SessionManager->contactsManager();
        if (Zelcor::Setting::Settings::isUCaaSVariant() && m_Session)
            contact = contacts->getContactByJid(m_Session->translateJid(newSharerJid));
        else if (m_Session && m_Session->isLiveMeetingSession())
            contact = contacts->getContact(Zelcor::Contacts::Properties::Uid, newSharerJid);
        else
            contact = contacts->getContactByJid(newSharerJid);
    }
    // An unknown contact and one with an empty display name both fall back to the id as it was
    // received, so the signal carries a name that is not empty.
    const QString name = contact ? contact->displayName() : QString();
    emit currentSharerChanged(name.isEmpty() ? newSharerJid : name, isUsersJid(newSharerJid));
}

// Compares without the resource and without regard to case: "Ann/desk" is cut to "Ann" and matches
// an own jid of "ann". Only the passed jid is cut, so the own one has to come without a resource.
// An unknown own jid matches nobody.
bool SessionShareNotices::isUsersJid(const QString& jid) const
{
    const Zelcor::Sessions::XmppSession* xmpp = m_SessionManager ? m_SessionManager->getXmppSession() : nullptr;
    const QString own = xmpp ? xmpp->getOwnJid() : QString();
    // The sharer may be named by a full jid (with its resource).
    const QString bare = jid.section(QLatin1Char('/'), 0, 0);
    return !own.isEmpty() && bare.compare(own, Qt::CaseInsensitive) == 0;
}

// Arms two triggers, and whichever comes first settles the alert: the share's end sends it through
// onShareOngoingChanged, the window's activation cancels it through
// onWindowPendingActivationActivated. With no share ongoing there is nothing to wait for, and it
// returns.
void SessionShareNotices::activateWindowAfterShare()
{
    ASSERT_RETURN(m_WebcollabController);
    if (!m_WebcollabController->isShareOngoing())
        return;
    UNIQUE_CONNECT(m_WebcollabController.data(), &Zelcor::Webcollab::WebcollabControllerNew::shareOngoingChanged, this,
        &SessionShareNotices::onShareOngoingChanged);
    // Without a window only the end of the share can settle the alert.
    if (QWindow* window = m_UiData->getWindow())
        UNIQUE_CONNECT(window, &QWindow::activeChanged, this, &SessionShareNotices::onWindowPendingActivationActivated);
}

// Works once per arming: it disconnects itself before it looks at the state, so later shares raise
// no alert unless activateWindowAfterShare runs again.
void SessionShareNotices::onShareOngoingChanged()
{
    if (!m_WebcollabController)
        return;
    disconnect(m_WebcollabController.data(), &Zelcor::Webcollab::WebcollabControllerNew::shareOngoingChanged, this,
        &SessionShareNotices::onShareOngoingChanged);
    if (!m_WebcollabController->isShareOngoing())
        emit alertWindow(0);
}

// Dropping the controller's connection is what cancels the alert, since onShareOngoingChanged is
// then no longer called when the share ends.
void SessionShareNotices::onWindowPendingActivationActivated()
{
    // The user looked at the window: no alert is owed any more.
    if (m_WebcollabController)
        disconnect(m_WebcollabController.data(), &Zelcor::Webcollab::WebcollabControllerNew::shareOngoingChanged, this,
            &SessionShareNotices::onShareOngoingChanged);
    // This slot stays connected until the window is really active, as activeChanged is also sent
    // when a window loses activation.
    QWindow* window = m_UiData->getWindow();
    if (window && window->isActive())
        disconnect(window, &QWindow::activeChanged, this, &SessionShareNotices::onWindowPendingActivationActivated);
}

} // namespace Utils
