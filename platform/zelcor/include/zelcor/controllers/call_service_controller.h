#pragma once
// A call service with a list of locations (anywhere locations, simultaneous-ring numbers), kept as
// the server holds it. Its first status comes with the session's call services, and
// fetchServiceStatus asks again; serviceStatusReady follows each answer;
// a change (switching the service, a location's values) goes to the server at once and
// serviceStatusReady follows an accepted one. A refused change reports operationFailed with the
// server's code and text and announces the kept state again.

#include "zelcor/qvi/qvi_callback.h"
#include "zelcor/qvi/qvi_error_info.h"
#include "zelcor/services/service_request_state.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <functional>

class QAbstractItemModel;

namespace Zelcor {
namespace Simulation {
class Server;
struct CallService;
struct RingLocation;
} // namespace Simulation
namespace Controllers {

class LocationListModel;

class CallServiceController : public QObject
{
    Q_OBJECT
public:
    ~CallServiceController() override;

    bool getActive() const { return m_Active; }
    // False while a request is out.
    bool getDone() const { return m_Requests.isDone(); }
    // The locations; null until the server has told that the account has the service.
    QAbstractItemModel* getLocations() const;

    // A location object of this controller asks for new values of itself.
    void changeLocation(QObject* location, bool active, const QString& number, const QString& description);

public slots:
    void setActive(bool active);
    void fetchServiceStatus();

signals:
    void activeChanged(bool active);
    void doneChanged(bool done);
    void serviceStatusReady();
    void operationFailed(Zelcor::Qvi::QviCallback::Error error, const Zelcor::Qvi::QviErrorInfo& info);

protected:
    CallServiceController(
        Simulation::Server* server, const QString& account, int type, LocationListModel* locations, QObject* parent);

    LocationListModel* locationList() const { return m_Locations; }
    const Simulation::CallService& content() const { return *m_Content; }
    // A number the server cannot dial is refused here with operationFailed; nothing is sent.
    bool refuseNumber(const QString& number);
    // Sends `edit` of the service as the server keeps it.
    void sendChange(const std::function<void(Simulation::CallService&)>& edit);
    // The same with an answer of its own in place of serviceStatusReady or operationFailed: the
    // kept content is applied first, then `answered` runs with the server's verdict.
    using Answered = std::function<void(bool accepted, const Qvi::QviErrorInfo& info)>;
    void sendChange(const std::function<void(Simulation::CallService&)>& edit, const Answered& answered);

    virtual QObject* createLocation(const Simulation::RingLocation& location) = 0;
    // Gives `object` the location's values; `announce` tells its signals also when nothing changed.
    virtual void updateLocation(QObject* object, const Simulation::RingLocation& location, bool announce) = 0;
    // Brings the location objects in step with the server's list. By default the objects are
    // updated in place while the count stays, and made anew when it changes.
    virtual void syncLocations(const QList<Simulation::RingLocation>& kept, bool announce);
    // The service's values beyond its state and locations.
    virtual void applyOtherValues(const Simulation::CallService& content, bool announce);

private:
    void apply(bool exists, const Simulation::CallService& content, bool announce);
    void startRequest();
    void finishRequest();

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    int m_Type;
    LocationListModel* m_Locations;
    QSharedPointer<Simulation::CallService> m_Content;
    bool m_HasService = false;
    bool m_Active = false;
    Services::ServiceRequestState m_Requests;
};

} // namespace Controllers
} // namespace Zelcor
