#include "zelcor/simulation/recorder.h"

#include "zelcor/simulation/server.h"

#include "qor/core/logging/apache_logger.h"

#include <QStringList>

namespace Zelcor {
namespace Simulation {

namespace {
// Whoever tries the program reads in the log what it asked of the service. Entries carry no
// secret by contract; a detail named like one is still never written.
bool namesSecret(const QString& key)
{
    static const QStringList secrets
        = { QStringLiteral("password"), QStringLiteral("secret"), QStringLiteral("token") };
    for (const QString& secret : secrets) {
        if (key.contains(secret, Qt::CaseInsensitive))
            return true;
    }
    return key.endsWith(QLatin1String("pin"), Qt::CaseInsensitive);
}

// What users write to each other is theirs: the log tells that a message went, not what it said.
bool isMessageText(const QString& kind, const QString& key)
{
    return key == QLatin1String("text") && kind.contains(QLatin1String("message"), Qt::CaseInsensitive);
}

void logRequest(const QString& kind, const QVariantMap& details)
{
    QStringList fields;
    for (auto detail = details.cbegin(); detail != details.cend(); ++detail) {
        const QVariant& value = detail.value();
        const QString text = namesSecret(detail.key()) || isMessageText(kind, detail.key()) ? QStringLiteral("(hidden)")
            : value.canConvert<QStringList>() && value.userType() != QMetaType::QString
            ? QLatin1Char('[') + value.toStringList().join(QStringLiteral(", ")) + QLatin1Char(']')
            : value.toString();
        fields << detail.key() + QLatin1Char('=') + text;
    }
    QOR_LOG(Qor::Core::Logging::LevelInfo, "ZelcorRecorderLogger")
        << kind
        << (fields.isEmpty() ? QString() : QStringLiteral(" (") + fields.join(QStringLiteral(", ")) + QLatin1Char(')'));
}
} // namespace

Recorder::Recorder(QObject* parent)
    : QObject(parent)
{ }

void Recorder::record(const QString& kind, const QVariantMap& details)
{
    if (m_Requests.size() >= MaxEntries)
        m_Requests.removeFirst();
    m_Requests.append({ kind, details });
    logRequest(kind, details);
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
