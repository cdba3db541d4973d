#pragma once
// The QVI sub-session: the server's web-services interface. Besides its connection it answers what
// the server knows of dialled numbers, such as its conference bridges.

#include "zelcor/sessions/sub_session.h"

#include <QPointer>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Sessions {

class QviSession : public SubSession
{
    Q_OBJECT
public:
    QviSession(int id, bool enabled, const QString& host, Simulation::Server* server, QObject* parent = nullptr);

    // Whether `number` dials one of the server's own conference bridges; false without a server.
    bool isKnownDirectDialBridge(const QString& number) const;
    // Whether `number` dials a bridge of the external meeting service; false without a server.
    bool isKnownVindelBridge(const QString& number) const;

private:
    QPointer<Simulation::Server> m_Server;
};

} // namespace Sessions
} // namespace Zelcor
