#include "zelcor/sessions/sub_session.h"

#include "zelcor/simulation/clock.h"
#include "zelcor_logging.h"

#include <QMetaEnum>

namespace Zelcor {
namespace Sessions {

SubSession::SubSession(Type type, int id, bool enabled, const QString& host, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_Id(id)
    , m_Enabled(enabled)
    , m_Host(host)
{ }

QString SubSession::enumToString(State state)
{
    const char* key = QMetaEnum::fromType<State>().valueToKey(state);
    return key ? QString::fromLatin1(key) : QString::number(state);
}

QString SubSession::enumToString(Type type)
{
    const char* key = QMetaEnum::fromType<Type>().valueToKey(type);
    return key ? QString::fromLatin1(key) : QString::number(type);
}

void SubSession::setState(State state)
{
    if (state == m_State)
        return;
    ZELCOR_LOG_INFO
        << enumToString(m_Type) << " sub-session: " << enumToString(m_State) << " -> " << enumToString(state);
    m_State = state;
    emit stateChanged(this, state);
}

void SubSession::start()
{
    if (!m_Enabled) {
        ZELCOR_LOG_INFO << enumToString(m_Type) << " sub-session is disabled; not started";
        return;
    }
    const int generation = ++m_Generation;
    setState(Initialized);
    setState(Connecting);
    Simulation::Clock::later(this, [this, generation] {
        if (generation == m_Generation && m_State == Connecting)
            setState(Connected);
    });
}

void SubSession::stop()
{
    ++m_Generation;
    if (m_State == None || m_State == Disconnecting)
        return;
    setState(Disconnecting);
    Simulation::Clock::later(this, [this] {
        if (m_State == Disconnecting)
            setState(None);
    });
}

void SubSession::updateServiceDiscoveryRecordTypes()
{
    ZELCOR_LOG_DEBUG
        << enumToString(m_Type) << " sub-session keeps host " << m_Host;
}

} // namespace Sessions
} // namespace Zelcor
