#include "zelcor/simulation/recorder.h"

#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Simulation {

Recorder::Recorder(QObject* parent)
    : QObject(parent)
{ }

void Recorder::record(const QString& kind, const QVariantMap& details)
{
    if (m_Requests.size() >= MaxEntries)
        m_Requests.removeFirst();
    m_Requests.append({ kind, details });
    emit recorded(kind, details);
}

void Recorder::recordOn(const Server* server, const QString& kind, const QVariantMap& details)
{
    if (server)
        server->recorder()->record(kind, details);
}

QList<RecordedRequest> Recorder::requests(const QString& kind) const
{
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : m_Requests) {
        if (request.kind == kind)
            found.append(request);
    }
    return found;
}

QStringList Recorder::kinds() const
{
    QStringList kinds;
    kinds.reserve(m_Requests.size());
    for (const RecordedRequest& request : m_Requests)
        kinds.append(request.kind);
    return kinds;
}

} // namespace Simulation
} // namespace Zelcor
