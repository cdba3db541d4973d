/*
 * Supplies the image providers through which QML loads avatars, previews and flipped images. The
 * first two draw on the session: the avatar provider also works without a presence-on-demand
 * handler and can receive one later, while the preview provider is not made at all without a
 * sharing controller. The flipped one is a shared instance and needs no session.
 */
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
        = m_Session ? m_Session->getPresenceOnDemandHandler() : nullptr;
    auto* provider = new AvatarImageProvider(m_Contacts, podHandler);
    // A presence-on-demand handler that comes later reaches the provider too.
    if (m_Session)
        CHECKED_CONNECT(m_Session.data(), &Zelcor::Sessions::SessionManagerBase::presenceOnDemandFeatureEnabled,
            provider, &AvatarImageProvider::onPODHandlerChanged);
    return provider;
}

QQmlImageProviderBase* Factory::createPreviewImageProvider()
{
    // Looked up among the session's child objects; callers must expect null when there is none.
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
