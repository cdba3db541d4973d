/*
 * Holds what a connector said about itself when it connected, plus its changing state. Setting the
 * state it already has emits nothing; a real change emits stateChanged, which the constructor
 * forwards to changed.
 */
#include "zelcor/api_provider/connector_data.h"

namespace Zelcor {
namespace ApiProvider {

ConnectorData::ConnectorData(int clientId, const QString& name, const QString& vendor, const QString& description,
    const QString& version, QObject* parent)
    : QObject(parent)
    , m_ClientId(clientId)
    , m_Name(name)
    , m_Vendor(vendor)
    , m_Description(description)
    , m_Version(version)
{
    connect(this, &ConnectorData::stateChanged, this, &ConnectorData::changed);
}

void ConnectorData::setState(State state)
{
    if (state == m_State)
        return;
    m_State = state;
    emit stateChanged();
}

} // namespace ApiProvider
} // namespace Zelcor
