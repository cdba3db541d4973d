#include "zelcor/login_handler.h"

#include "zelcor_logging.h"

namespace Zelcor {

LoginHandler::LoginHandler(QObject* parent)
    : QObject(parent)
{ }

void LoginHandler::setLoginState(LoginState state)
{
    if (state == m_State)
        return;
    ZELCOR_LOG_INFO("LoginHandler::setLoginState") << "Login state " << int(m_State) << " -> " << int(state);
    m_State = state;
    emit loginStateChanged(state);
}

bool LoginHandler::initLoginUi(bool, bool)
{
    return true;
}

void LoginHandler::updateLoginData()
{
    emit loginStateChanged(m_State);
}

} // namespace Zelcor
