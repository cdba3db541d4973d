#pragma once
// One anywhere location: a further phone that rings with the user's calls. A location of the
// controller's list shows the server's values; setActive sends the state to the server at once,
// while the other setters only change the values that the controller's saveLocationDetails sends
// next (and that the getters show until the server answers). A free-standing one (being typed
// in) just keeps what it is given.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Simulation {
struct RingLocation;
}
namespace Controllers {

class CallServiceController;

class MorvLocation : public QObject
{
    Q_OBJECT
public:
    explicit MorvLocation(QObject* parent = nullptr);
    MorvLocation(CallServiceController* controller, bool active, const QString& phoneNumber, const QString& description,
        QObject* parent = nullptr);

    bool getActive() const { return m_Active; }
    QString getPhoneNumber() const { return m_PhoneNumber; }
    QString getDescription() const { return m_Description; }
    bool getUseDiversionInhibitor() const { return m_UseDiversionInhibitor; }
    bool getAnswerConfirmationRequired() const { return m_AnswerConfirmationRequired; }
    bool getHalvaneCallControl() const { return m_HalvaneCallControl; }
    // The number under which the server lists the location; empty for a free-standing one.
    QString getServerPhoneNumber() const { return m_ServerPhoneNumber; }

    void setActive(bool active);
    void setOnlyActive(bool active);
    void setPhoneNumber(const QString& phoneNumber);
    void setDescription(const QString& description);
    void setUseDiversionInhibitor(bool use);
    void setAnswerConfirmationRequired(bool required);
    void setHalvaneCallControl(bool callControl);

    // The server's values arrived (`announce`: tell also when nothing changed).
    void update(bool active, const QString& phoneNumber, const QString& description, bool announce);
    void update(const Simulation::RingLocation& location, bool announce);
    // The values as the server would keep them.
    Simulation::RingLocation toRingLocation() const;

signals:
    void activeChanged(bool active);
    void locationChanged(Zelcor::Controllers::MorvLocation* location);

private:
    QPointer<CallServiceController> m_Controller;
    bool m_Active = false;
    QString m_PhoneNumber;
    QString m_Description;
    bool m_UseDiversionInhibitor = false;
    bool m_AnswerConfirmationRequired = false;
    bool m_HalvaneCallControl = false;
    QString m_ServerPhoneNumber;
};

} // namespace Controllers
} // namespace Zelcor
