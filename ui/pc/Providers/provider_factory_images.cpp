#include "Providers/provider_factory.h"

#include "Providers/avatar_image_provider.h"
#include "Providers/flipped_image_provider.h"
#include "Providers/scrapepreviewprovider.h"
#include "Utils/app_logging.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Providers {

QQmlImageProviderBase* Factory::createAvatarImageProvider()
{
    Zelcor::Presence::PresenceOnDemandHandler* podHandler
        = m_Session ? m_Session->findChild<Zelcor::Presence::PresenceOnDemandHandler*>() : nullptr;
    auto* provider = new AvatarImageProvider(m_Contacts, podHandler);
    // The session announces a presence-on-demand handler that comes later, when it has that signal.
    const char* const podSignal = "presenceOnDemandFeatureEnabled(Zelcor::Presence::PresenceOnDemandHandler*)";
    if (m_Session && m_Session->metaObject()->indexOfSignal(podSignal) >= 0)
        CHECKED_CONNECT(m_Session.data(),
            SIGNAL(presenceOnDemandFeatureEnabled(Zelcor::Presence::PresenceOnDemandHandler*)), provider,
            SLOT(onPODHandlerChanged(Zelcor::Presence::PresenceOnDemandHandler*)));
    return provider;
}

QQmlImageProviderBase* Factory::createPreviewImageProvider()
{
    auto* controller = m_Session ? m_Session->findChild<Zelcor::Webcollab::WebcollabControllerNew*>() : nullptr;
    if (!controller)
        return nullptr;
    return new ScrapePreviewProvider(controller);
}

QQmlImageProviderBase* Factory::createFlippedImageProvider()
{
    return FlippedImageProvider::instance();
}

} // namespace Providers
