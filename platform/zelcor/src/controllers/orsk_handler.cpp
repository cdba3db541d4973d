/*
 * Forwards the wish to allow or forbid participant sharing to the web collaboration, and does
 * nothing when there is none.
 */
#include "zelcor/controllers/orsk_handler.h"

#include "zelcor/webcollab/webcollab_new.h"

namespace Zelcor {
namespace Controllers {

OrskHandler::OrskHandler(Webcollab::WebcollabNew* webcollab, QObject* parent)
    : ShareHandler(webcollab, parent)
{ }

void OrskHandler::setEnabled(bool enabled)
{
    if (Webcollab::WebcollabNew* share = webcollab())
        share->requestParticipantShareEnabled(enabled);
}

} // namespace Controllers
} // namespace Zelcor
