/*
 * Gives the text that names a contact's personal room, and passes guest link events on, one as a
 * signal and one as a recorded request.
 */
#include "zelcor/contacts/icontact.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Zelcor {
namespace Sessions {

bool SessionManagerBase::getMyRoomAudioInfo(const Contacts::IContact* contact, QString& text) const
{
    if (!contact || contact->myRoomAddress().isEmpty())
        return false;
    text = contact->myRoomAddress();
    // Address "room@x" with conference id "42" gives "room@x ID 42".
    if (!contact->conferenceId().isEmpty())
        text += QStringLiteral(" ID ") + contact->conferenceId();
    return true;
}

void SessionManagerBase::notifyGuestJoinLinkReceived(const QString& guestLink)
{
    emit guestJoinLinkReceived(guestLink);
}

void SessionManagerBase::guestLinkCopied()
{
    recordRequest(QStringLiteral("guest link copied"));
}

} // namespace Sessions
} // namespace Zelcor
