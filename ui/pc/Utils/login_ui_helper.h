#pragma once
// The sign-in side's boxes and prompts around the core login handler.

#include <QObject>
#include <QPointer>

namespace Zelcor {
class LoginHandler;
}

namespace Utils {

class LoginUiHelper : public QObject
{
    Q_OBJECT
public:
    LoginUiHelper(Zelcor::LoginHandler* loginHandler, QObject* parent);

    Zelcor::LoginHandler* loginHandler() const { return m_LoginHandler.data(); }

public slots:
    void sessionClosed();
    void onAuthorizationFailed();

private:
    QPointer<Zelcor::LoginHandler> m_LoginHandler;
};

} // namespace Utils
