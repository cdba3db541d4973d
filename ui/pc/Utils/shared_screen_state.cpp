/*
 * Reduces the question to two rectangles: the overloads find the session, then its web
 * collaboration controller, and pass the shared screen and the main window's area to
 * sharedScreenState(). A missing link in that chain counts as nothing shared.
 */
#include "Utils/shared_screen_state.h"

#include "Utils/application_services.h"
#include "Utils/windowmanager.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/webcollab/webcollab_controller_new.h"

namespace Utils {

int getSharedScreenState()
{
    const auto* application = Utils::ApplicationServices::current();
    return getSharedScreenState(application ? application->getSettingsSource().data() : nullptr);
}

int getSharedScreenState(const Zelcor::Sessions::SessionManagerBase* session)
{
    const Zelcor::Webcollab::WebcollabControllerNew* webcollab = session ? session->webcollabController() : nullptr;
    if (!webcollab)
        return NoScreenShared;
    return sharedScreenState(webcollab->getSharedScreen(), WindowManager::mainWindowAvailableGeometry());
}

int sharedScreenState(const QRect& sharedScreen, const QRect& mainWindowArea)
{
    if (sharedScreen.isNull())
        return NoScreenShared;
    // QRect::right() is left + width - 1: a screen at 0 with width 1920 ends at 1919, so an area
    // starting at 1918 overlaps and one starting at 1919 does not.
    const bool overlap = sharedScreen.left() < mainWindowArea.right() && mainWindowArea.left() < sharedScreen.right()
        && sharedScreen.top() < mainWindowArea.bottom() && mainWindowArea.top() < sharedScreen.bottom();
    return overlap ? MainWindowScreenShared : OtherScreenShared;
}

} // namespace Utils
