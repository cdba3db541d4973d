#pragma once
// One call-centre queue the agent belongs to, as the last fetch of the agent's details gave it.
// Whoever receives it from the handler owns it; the availability is the agent's choice for the
// next upload.

#include <QObject>
#include <QString>

namespace Zelcor {
namespace Services {

class CallCenterAgentQueue : public QObject
{
    Q_OBJECT
public:
    CallCenterAgentQueue(const QString& serviceUserId, const QString& phoneNumber, bool available, bool logOffAllowed,
        QObject* parent = nullptr);

    QString getQueueName() const { return m_Name; }
    void setQueueName(const QString& name) { m_Name = name; }
    QString getServiceUserId() const { return m_ServiceUserId; }
    QString getPhoneNumber() const { return m_PhoneNumber; }
    bool getAvailable() const { return m_Available; }
    void setAvailable(bool available) { m_Available = available; }
    bool getIsLogOffAllowed() const { return m_LogOffAllowed; }

private:
    QString m_ServiceUserId;
    QString m_PhoneNumber;
    QString m_Name;
    bool m_Available;
    bool m_LogOffAllowed;
};

} // namespace Services
} // namespace Zelcor
