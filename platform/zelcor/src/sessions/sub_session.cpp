/*
 * Keeps the state of one sub-session and simulates its sign-in and sign-out. Starting and stopping
 * set the first states at once and the final one later through the simulation clock, so a delayed
 * step must check that it still applies.
 */
#include "zelcor/sessions/sub_session.h"

#include "utils/enum_names.h"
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

namespace {

template <typename Enum> QString nameOfNumber(int value)
{
    // An unknown number is only logged; the lookup below still runs with it.
    if (!Utils::isEnumValue<Enum>(value))
        ZELCOR_LOG_WARNING << "No " << QMetaEnum::fromType<Enum>().name() << " is numbered " << value;
    return Utils::enumName<Enum>(value);
}

} // namespace

QString SubSession::enumToString(State state)
{
    return Utils::enumName<State>(state);
}

QString SubSession::enumToString(Type type)
{
    return Utils::enumName<Type>(type);
}

QString SubSession::stateToString(int state)
{
    return nameOfNumber<State>(state);
}

QString SubSession::typeToString(int type)
{
    return nameOfNumber<Type>(type);
}

int SubSession::subSessionKind() const
{
    // These numbers are fixed here, independent of the enum's own values.
    switch (m_Type) {
    case SIP:
        return 0;
    case XMPP:
        return 1;
    case QVI:
        return 2;
    default:
        return -1;
    }
}

void SubSession::setState(State state)
{
    if (state == m_State)
        return;
    ZELCOR_LOG_INFO << enumToString(m_Type) << " sub-session: " << enumToString(m_State) << " -> "
                    << enumToString(state);
    // Stored before the signal, as receivers such as the lamp and message holders read getState().
    m_State = state;
    emit stateChanged(this, state);
}

void SubSession::start()
{
    if (!m_Enabled) {
        ZELCOR_LOG_INFO << enumToString(m_Type) << " sub-session is disabled; not started";
        return;
    }
    // From 0, start, stop and start again give 1, 2 and 3: the first start's delayed step still
    // holds 1 and does nothing.
    const int generation = ++m_Generation;
    m_Started = true;
    setState(Initialized);
    setState(Connecting);
    Simulation::Clock::later(this, [this, generation] {
        if (generation == m_Generation && m_State == Connecting)
            setState(Connected);
    });
}

void SubSession::stop()
{
    // Raised even when nothing is left to stop, which cancels a pending connect.
    ++m_Generation;
    m_Started = false;
    if (m_State == None || m_State == Disconnecting)
        return;
    setState(Disconnecting);
    Simulation::Clock::later(this, [this] {
        // A start in between has moved the state on, and this must not reset it.
        if (m_State == Disconnecting)
            setState(None);
    });
}

void SubSession::updateServiceDiscoveryRecordTypes()
{
    ZELCOR_LOG_DEBUG << enumToString(m_Type) << " sub-session keeps host " << m_Host;
}

} // namespace Sessions
} // namespace Zelcor
