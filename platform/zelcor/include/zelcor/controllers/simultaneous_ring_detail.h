#pragma once
// One number of the simultaneous-ring list. `active` asks the callee to confirm the answer. A
// change goes to the server through the controller; the getters show the server's values.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Controllers {

class CallServiceController;

class SimultaneousRingDetail : public QObject
{
    Q_OBJECT
public:
    SimultaneousRingDetail(
        CallServiceController* controller, bool active, const QString& phoneNumber, QObject* parent = nullptr);

    bool getActive() const { return m_Active; }
    QString getPhoneNumber() const { return m_PhoneNumber; }

    void setActive(bool active);
    void setPhoneNumber(const QString& phoneNumber);

    // The server's values arrived (`announce`: tell also when nothing changed).
    void update(bool active, const QString& phoneNumber, bool announce);

signals:
    void activeChanged(bool active);
    void phoneNumberChanged(const QString& phoneNumber);

private:
    QPointer<CallServiceController> m_Controller;
    bool m_Active;
    QString m_PhoneNumber;
};

} // namespace Controllers
} // namespace Zelcor
