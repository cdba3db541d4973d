/*
 * Attaches an actions provider to each session that has none, whether it is already in the
 * controller's list or announced later, and takes it off again before the session or this object
 * goes.
 */
#include "Utils/ConferenceRoom/room_session_actions.h"

#include "Providers/provider_factory.h"
#include "Utils/app_logging.h"
#include "zelcor/actions/action.h"
#include "zelcor/actions/provider.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"

namespace Utils {

using Zelcor::Controllers::CommunicationSession;

RoomSessionActions::RoomSessionActions(
    Zelcor::Controllers::CommsSessionController* controller, Providers::Factory* factory, QObject* parent)
    : QObject(parent)
    , m_Factory(factory)
{
    ASSERT_RETURN(controller && factory);
    CHECKED_CONNECT(controller, &Zelcor::Controllers::CommsSessionController::sessionCreated, this,
        [this](CommunicationSession* session, bool) { provide(session); });
    for (CommunicationSession* session : controller->commsList())
        provide(session);
}

RoomSessionActions::~RoomSessionActions()
{
    // The providers made here go with this object; their sessions keep no dangling pointer.
    for (auto* provider : findChildren<Zelcor::Actions::Provider*>(QString(), Qt::FindDirectChildrenOnly)) {
        auto* session = qobject_cast<CommunicationSession*>(provider->getActionSource());
        // A session that has since been given another provider keeps it.
        if (session && session->actionsProvider() == provider)
            session->setActionsProvider(nullptr);
    }
}

void RoomSessionActions::provide(CommunicationSession* session)
{
    // A session met twice, in the list and through the signal, still gets one provider, because
    // the second call finds it set.
    if (!session || session->actionsProvider() || !m_Factory)
        return;
    // The destructor looks for providers among the direct children of the object passed here.
    Zelcor::Actions::Provider* provider = m_Factory->createActionsProvider(this, false, nullptr);
    provider->setAcceptedActions({ Zelcor::Actions::Action::Call, Zelcor::Actions::Action::VideoCall }, true);
    provider->setActionSource(session);
    session->setActionsProvider(provider);
    // Gone before the session is, so that it never reads a session being destroyed.
    QPointer<Zelcor::Actions::Provider> guard(provider);
    CHECKED_CONNECT(session, &CommunicationSession::aboutToBeDestroyed, this, [session, guard] {
        // The provider may have gone first; the session's pointer is then left as it is.
        if (!guard)
            return;
        // Cleared before the delete, so the session never points to a deleted provider.
        session->setActionsProvider(nullptr);
        delete guard.data();
    });
}

} // namespace Utils
