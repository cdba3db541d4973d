#include "Utils/kelo_url_handler.h"

#include "Utils/app_logging.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Utils {

KeloUrlHandler::KeloUrlHandler(const QString& url)
    : m_Url(url)
{ }

void KeloUrlHandler::initialize(Zelcor::Sessions::SessionManagerBase* session)
{
    m_Session = session;
    if (!session) {
        LOG_INFO << "Link waits for a session";
        return;
    }
}

} // namespace Utils
