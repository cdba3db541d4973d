#include "Utils/login_ui_helper.h"

#include "Utils/app_logging.h"
#include "zelcor/login_handler.h"

namespace Utils {

LoginUiHelper::LoginUiHelper(Zelcor::LoginHandler* loginHandler, QObject* parent)
    : QObject(parent)
    , m_LoginHandler(loginHandler)
{ }

void LoginUiHelper::sessionClosed()
{ }

void LoginUiHelper::onAuthorizationFailed()
{
    LOG_ERROR << "Authorization to the web-services interface failed";
}

} // namespace Utils
