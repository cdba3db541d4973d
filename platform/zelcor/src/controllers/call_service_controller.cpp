/*
 * Mirrors one call service of an account, with its active flag and ring locations, and sends the
 * user's changes to the server. State comes in through apply(), whether from a server signal, the
 * first status, a fetch or the answer to a change; an edit is not shown as kept before the server
 * has answered. Each request is enclosed by startRequest() and finishRequest(), which drive
 * doneChanged.
 */
#include "zelcor/controllers/call_service_controller.h"

#include "services/call_service_request.h"
#include "zelcor/controllers/location_list_model.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Controllers {

CallServiceController::CallServiceController(
    Simulation::Server* server, const QString& account, int type, LocationListModel* locations, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Type(type)
    , m_Locations(locations)
    , m_Content(new Simulation::CallService)
{
    // The model is taken over from the caller and is deleted with this controller.
    m_Locations->setParent(this);
    m_Content->type = static_cast<Simulation::CallServiceType>(type);
    if (server) {
        connect(&server->callServices(), &Simulation::CallServices::callServiceChanged, this,
            [this](const QString& account, int changed) {
                // The signal names the account and type it concerns, and others are passed over.
                // The service itself is read from the server, as the signal doesn't carry it.
                if (account == m_Account && changed == m_Type && m_Server)
                    apply(true, m_Server->callServices().callService(m_Account, content().type), false);
            });
        connect(&server->callServices(), &Simulation::CallServices::callServiceRemoved, this,
            [this](const QString& account, int removed) {
                if (account == m_Account && removed == m_Type)
                    apply(false, Simulation::CallService(), false);
            });
        // The first status comes with the answer to the session's call-services request.
        Simulation::Clock::later(this, [this] {
            // Tested again because this runs in a later turn, when the server may be gone.
            if (!m_Server)
                return;
            const Simulation::CallServiceType serviceType = content().type;
            apply(m_Server->callServices().hasCallService(m_Account, serviceType),
                m_Server->callServices().callService(m_Account, serviceType), false);
            emit serviceStatusReady();
        });
    }
}

CallServiceController::~CallServiceController() = default;

QAbstractItemModel* CallServiceController::getLocations() const
{
    // The model exists from the start, but is handed out only while the account has the service.
    return m_HasService ? m_Locations : nullptr;
}

void CallServiceController::fetchServiceStatus()
{
    if (!m_Server)
        return;
    startRequest();
    Services::CallServiceRequest(m_Server, m_Account)
        .fetch(this, content().type, [this](bool exists, const Simulation::CallService& service) {
            // The values are in place before either signal goes out, so a listener to doneChanged
            // or serviceStatusReady reads the new status.
            apply(exists, service, false);
            finishRequest();
            emit serviceStatusReady();
        });
}

void CallServiceController::setActive(bool active)
{
    sendChange([active](Simulation::CallService& wanted) { wanted.active = active; });
}

void CallServiceController::changeLocation(
    QObject* location, bool active, const QString& number, const QString& description)
{
    // Location objects and content().locations match by position, and an object that isn't in the
    // model gives -1. The number is tested last because refuseNumber() emits a failure, while an
    // unknown location is ignored silently.
    const int row = m_Locations->objects().indexOf(location);
    if (row < 0 || row >= content().locations.size() || refuseNumber(number))
        return;
    sendChange([row, active, number, description](Simulation::CallService& wanted) {
        // The service handed to the edit may have fewer locations than the one checked above, so
        // the row is tested once more.
        if (row >= wanted.locations.size())
            return;
        wanted.locations[row].active = active;
        wanted.locations[row].number = number;
        wanted.locations[row].description = description;
    });
}

void CallServiceController::sendChange(const std::function<void(Simulation::CallService&)>& edit)
{
    // The answer for callers with none of their own: success is told as a new status, a refusal
    // with the server's code and text.
    sendChange(edit, [this](bool accepted, const Qvi::QviErrorInfo& info) {
        if (accepted)
            emit serviceStatusReady();
        else
            emit operationFailed(Qvi::QviCallback::ServiceRefused, info);
    });
}

void CallServiceController::sendChange(
    const std::function<void(Simulation::CallService&)>& edit, const Answered& answered)
{
    // Nothing is sent without a server or the service, and `answered` is then not called at all.
    if (!m_Server || !m_HasService)
        return;
    startRequest();
    Services::CallServiceRequest(m_Server, m_Account)
        .change(this, content().type, edit,
            [this, answered](const Simulation::ChangeResult& result, const Simulation::CallService& kept) {
                if (result.accepted) {
                    apply(true, kept, false);
                    finishRequest();
                    answered(true, Qvi::QviErrorInfo());
                    return;
                }
                // Nothing changed here, but a control may already show what the user asked for.
                // Announcing the held values regardless of any difference sets it back.
                apply(true, content(), true);
                finishRequest();
                answered(false, Qvi::QviErrorInfo(result.code, result.text));
            });
}

void CallServiceController::apply(bool exists, const Simulation::CallService& service, bool announce)
{
    m_HasService = exists;
    // After a refusal `service` may be the very object assigned to below. The copy also stays the
    // same while the slots of the signals run.
    const Simulation::CallService kept = service;
    *m_Content = kept;
    // A removed service arrives as a default-made one, whose type need not be this controller's.
    m_Content->type = static_cast<Simulation::CallServiceType>(m_Type);
    syncLocations(kept.locations, announce);
    applyOtherValues(kept, announce);
    // With `announce` the signal goes out even for an equal value, as a refused change needs.
    if (announce || m_Active != kept.active) {
        m_Active = kept.active;
        emit activeChanged(m_Active);
    }
}

bool CallServiceController::refuseNumber(const QString& number)
{
    // True means that the caller must stop, and that the failure has been announced already.
    if (Services::isDiallableNumber(number))
        return false;
    emit operationFailed(
        Qvi::QviCallback::ServiceRefused, Qvi::QviErrorInfo(Services::BadRequestCode, Services::notDiallableText()));
    return true;
}

void CallServiceController::syncLocations(const QList<Simulation::RingLocation>& kept, bool announce)
{
    const QList<QObject*> objects = m_Locations->objects();
    // With an equal count the objects are updated in place, so views keep the ones they hold.
    // Otherwise all are made anew: going from two locations to three creates three objects, not
    // one.
    if (objects.size() == kept.size()) {
        for (int i = 0; i < objects.size(); ++i)
            updateLocation(objects.at(i), kept.at(i), announce);
        return;
    }
    QList<QObject*> created;
    for (const Simulation::RingLocation& location : kept)
        created << createLocation(location);
    m_Locations->replaceAll(created);
}

// Nothing is left to do here, as apply() handles the active flag and the locations itself.
void CallServiceController::applyOtherValues(const Simulation::CallService&, bool)
{ }

void CallServiceController::startRequest()
{
    // Requests may overlap, so m_Requests decides whether this start is worth a signal. Each start
    // needs exactly one finishRequest().
    if (m_Requests.start())
        emit doneChanged(false);
}

void CallServiceController::finishRequest()
{
    if (m_Requests.finish())
        emit doneChanged(true);
}

} // namespace Controllers
} // namespace Zelcor
