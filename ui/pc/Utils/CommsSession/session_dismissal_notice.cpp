// Utils::SessionDismissalNotice: the window that tells the user of a dismissal from a session.

#include "Utils/CommsSession/session_dismissal_notice.h"

#include "Dialogs/message_window.h"
#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/communication_session.h"

namespace Utils {

namespace {
// The places a dismissal can come from.
const uint FromChat = 1;
const uint FromShare = 4;
const uint FromMeeting = 15;
} // namespace

// The session, the factory and the window are held in QPointers, so each may be destroyed before
// this object; the methods test them for null before use.
SessionDismissalNotice::SessionDismissalNotice(
    Zelcor::Controllers::CommunicationSession* session, Providers::Factory* factory, QObject* parent)
    : QObject(parent)
    , m_Session(session)
    , m_ProvidersFactory(factory)
{ }

void SessionDismissalNotice::onDismissed(uint whereState, const QString& dismisserName)
{
    QString title;
    QString text;
    switch (whereState) {
    case FromChat:
        // Read before handleDismissedFromSession() closes the collaboration: asked after that, it
        // could no longer tell a chat with a running share from a chat alone.
        if (m_Session && m_Session->webCollabActive()) {
            title = tr("Dismissed from Chat and Share");
            text = tr("You have been dismissed from chat and share by %1.").arg(dismisserName);
        } else {
            title = tr("Dismissed from Chat");
            text = tr("You have been dismissed from chat by %1.").arg(dismisserName);
        }
        break;
    case FromShare:
        title = tr("Dismissed from Share");
        text = tr("You have been dismissed from share.");
        break;
    case FromMeeting: {
        // The room is named by its owner: the session's contact where there is one.
        const QString owner
            = m_Session && m_Session->getContact() ? m_Session->getContact()->displayName() : dismisserName;
        title = tr("Dismissed from Meeting");
        // With the owner "Ann" the text ends in "in Ann's Room". A contact with an empty display
        // name does not fall back to the dismisser: the text then names nobody.
        text = owner.isEmpty() ? tr("You have been dismissed from the meeting.")
                               : tr("You have been dismissed from the meeting in %1's Room.").arg(owner);
        break;
    }
    default:
        break;
    }
    // False means a window is still open from an earlier dismissal; it was not touched, so the new
    // title and text are written into it here.
    if (!createDismissedDialog(title, text)) {
        m_DismissedDialog->setTitle(title);
        m_DismissedDialog->setMessageText(text);
    }
    handleDismissedFromSession();
}

bool SessionDismissalNotice::createDismissedDialog(const QString& title, const QString& text)
{
    if (m_DismissedDialog)
        return false;
    m_DismissedDialog = new Dialogs::MessageWindow(nullptr, title, text, false, QDialogButtonBox::Ok,
        m_ProvidersFactory && m_ProvidersFactory->isWindowAlwaysOnTop(), false, false, true);
    // Closing the window deletes it, which also clears the QPointer. The next dismissal therefore
    // finds null and makes a fresh window instead of using a dead one.
    m_DismissedDialog->setAttribute(Qt::WA_DeleteOnClose);
    m_DismissedDialog->setModal(false, Qt::NonModal);
    return true;
}

void SessionDismissalNotice::handleDismissedFromSession()
{
    if (!m_DismissedDialog)
        LOG_ERROR << "m_DismissedDialog failed";
    // Both end whichever place the dismissal came from. A session that is already gone skips this,
    // and the user still gets the notice.
    if (m_Session) {
        m_Session->closeWebcollab();
        m_Session->closeChat();
    }
    if (m_DismissedDialog)
        m_DismissedDialog->showAndActivate();
}

} // namespace Utils
