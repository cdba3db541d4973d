#pragma once
// The call services reached by feature codes: retrieving a parked call and pulling a call over
// from another device. Their actions are enabled while the configuration offers them and the
// sub-session that carries them (SIP, or the web-services interface for the phone's variant) is
// connected.

#include "zelcor/actions/enabler.h"

#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Sessions {
class SessionManagerBase;
class SubSession;
} // namespace Sessions
namespace Actions {

class CallServicesEnabler : public Enabler
{
    Q_OBJECT
public:
    explicit CallServicesEnabler(Sessions::SessionManagerBase* session, QObject* parent = nullptr);

    bool isEnabled(int id) const override;

    // The feature codes dialled for the services; empty while the server has given none.
    QString getRetrieveCallParkCode() const { return m_RetrieveCallParkCode; }
    QString getCallPullCode() const { return m_CallPullCode; }
    // The server's feature codes for retrieving a parked call and pulling a call.
    void setFeatureCodes(const QString& retrieveCallPark, const QString& callPull)
    {
        m_RetrieveCallParkCode = retrieveCallPark;
        m_CallPullCode = callPull;
    }

private:
    static bool isConnected(const Sessions::SubSession* subSession);

    QPointer<Sessions::SessionManagerBase> m_Session;
    QString m_RetrieveCallParkCode;
    QString m_CallPullCode;
};

} // namespace Actions
} // namespace Zelcor
