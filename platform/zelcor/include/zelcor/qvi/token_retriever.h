#pragma once
// Sign-in tokens for web pages, from the web-services interface. Each session has one token, a
// random value the server issues on the first request; it is a secret, never logged or recorded.
// Exists only when the server offers the web-services interface.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Sessions {
class SubSession;
}
namespace Simulation {
class Server;
}
namespace Qvi {

class TokenRetriever : public QObject
{
    Q_OBJECT
public:
    TokenRetriever(Simulation::Server* server, Sessions::SubSession* qvi, QObject* parent = nullptr);

    // Whether tokens can be asked for: the web-services interface is connected.
    bool isAvailable() const;
    // Asks for the token; tokenReceived with the returned id follows.
    int requestToken();
    // Whether the server answers token requests with an error (set by the server's push).
    void setAnswersFail(bool fail) { m_AnswersFail = fail; }

signals:
    // `token` is empty when `error` is true.
    void tokenReceived(int requestId, const QString& token, bool error);

private:
    QPointer<Simulation::Server> m_Server;
    QPointer<Sessions::SubSession> m_Qvi;
    QString m_Token;
    int m_LastRequest = 0;
    bool m_AnswersFail = false;
};

} // namespace Qvi
} // namespace Zelcor
