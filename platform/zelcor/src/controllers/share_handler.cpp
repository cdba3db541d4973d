/*
 * Links a web collaboration session to whoever shows its sharing state. The session's change
 * signals are passed on, questions are answered from its current state, and start, pause and stop
 * go straight to it; with no session the questions answer false and the commands do nothing. The
 * active flag and the error report are the handler's own.
 */
#include "zelcor/controllers/share_handler.h"

#include "utils/enum_names.h"
#include "zelcor/webcollab/webcollab_new.h"

namespace Zelcor {
namespace Controllers {

ShareHandler::ShareHandler(Webcollab::WebcollabNew* webcollab, QObject* parent)
    : QObject(parent)
    , m_Webcollab(webcollab)
{
    // Registered so that an Error can travel in a queued signal or a QVariant.
    qRegisterMetaType<Error>();
    if (webcollab) {
        connect(webcollab, &Webcollab::WebcollabNew::preparingShareChanged, this, &ShareHandler::preparingChanged);
        connect(webcollab, &Webcollab::WebcollabNew::isFloorHolderChanged, this, &ShareHandler::presenterChanged);
        connect(webcollab, &Webcollab::WebcollabNew::participantShareEnabledChanged, this,
            &ShareHandler::participantShareEnabledChanged);
    }
}

Webcollab::WebcollabNew* ShareHandler::webcollab() const
{
    return m_Webcollab.data();
}

QString ShareHandler::enumToString(Error error)
{
    return Utils::enumName<Error>(error);
}

bool ShareHandler::isSessionOwner() const
{
    return m_Webcollab && m_Webcollab->isOwner();
}

bool ShareHandler::isParticipantShareEnabled() const
{
    return m_Webcollab && m_Webcollab->isParticipantShareEnabled();
}

bool ShareHandler::isPreparing() const
{
    return m_Webcollab && m_Webcollab->isPreparingShare();
}

bool ShareHandler::isPresenter() const
{
    return m_Webcollab && m_Webcollab->isFloorHolder();
}

void ShareHandler::startShare()
{
    if (m_Webcollab)
        m_Webcollab->startShare();
}

void ShareHandler::pauseShare()
{
    if (m_Webcollab)
        m_Webcollab->pauseShare();
}

void ShareHandler::stopShare()
{
    if (m_Webcollab)
        m_Webcollab->stopShare();
}

void ShareHandler::setActive(bool active)
{
    if (active == m_Active)
        return;
    m_Active = active;
    emit activeChanged();
}

void ShareHandler::reportStoppedOnError(Error error)
{
    // The flag drops first, so a listener of stoppedOnError already finds the share inactive.
    setActive(false);
    emit stoppedOnError(error);
}

} // namespace Controllers
} // namespace Zelcor
