#pragma once
// One signed-in session of the core client.

#include <QObject>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Sessions {

class SessionManagerBase : public QObject
{
    Q_OBJECT
public:
    enum State { Idle = 0, Connecting = 1, Connected = 2, Disconnecting = 3, Disconnected = 4 };
    Q_ENUM(State)
    enum Error {
        NoError = 0,
        ConnectionError = 1,
        AuthenticationError = 2,
        ServerError = 3,
        ServerUnavailable = 4,
        InternalError = 5,
        ExpiredUser = 6,
        ConfigurationError = 7,
        DeviceNotRegistered = 8
    };
    Q_ENUM(Error)

    explicit SessionManagerBase(QObject* parent = nullptr);

    static QString enumToString(State state);
    static QString enumToString(Error error);

    // The session's server configuration; null while none was received.
    virtual Configuration::Config* config() const { return nullptr; }

signals:
    void forceLogout(bool isFromHalvane);
    void qviAuthorizationFailed();
    void callStarting(int callId, bool accepted);
};

} // namespace Sessions
} // namespace Zelcor
