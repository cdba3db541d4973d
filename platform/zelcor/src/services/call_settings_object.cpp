/*
 * Mirrors one call service of the account and carries changes to the simulated server. The setters
 * leave the members alone: they send an edit, and members and signals follow only when the server
 * accepts it and returns the content it keeps. Every request runs between startRequest and
 * finishRequest, which raise doneChanged, and refusals are reported through errorChanged.
 */
#include "zelcor/services/call_settings_object.h"

#include "services/call_service_request.h"
#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Services {

CallSettingsObject::CallSettingsObject(
    const Simulation::CallService& content, Simulation::Server* server, const QString& account, QObject* parent)
    : QObject(parent)
    , m_Server(server)
    , m_Account(account)
    , m_Type(static_cast<Type>(content.type))
    , m_Active(content.active)
    , m_ForwardTo(content.forwardTo)
    , m_RemoteOfficeNumber(content.remoteOfficeNumber)
    , m_NumberOfRings(content.rings)
{ }

void CallSettingsObject::applyContent(const Simulation::CallService& content, bool answersFetch)
{
    // Each member is stored before its signal goes out, so a receiver that reads it back sees the
    // new value.
    if (m_ForwardTo != content.forwardTo) {
        m_ForwardTo = content.forwardTo;
        emit forwardToPhoneNumberChanged(m_ForwardTo);
    }
    if (m_RemoteOfficeNumber != content.remoteOfficeNumber) {
        m_RemoteOfficeNumber = content.remoteOfficeNumber;
        emit remoteOfficeNumberChanged(m_RemoteOfficeNumber);
    }
    if (m_NumberOfRings != content.rings) {
        m_NumberOfRings = content.rings;
        emit numberOfRingsChanged(m_NumberOfRings);
    }
    // An answer to a fetch announces the active state even when it is unchanged, so whoever waits
    // for the fetch gets a signal. It comes last, when the numbers and rings are already current.
    if (m_Active != content.active || answersFetch) {
        m_Active = content.active;
        emit activeChanged(m_Active);
    }
}

bool CallSettingsObject::setActive(bool active)
{
    // True means only that the request was sent; whether the server took it shows later in the
    // signals.
    return send([active](Simulation::CallService& wanted) { wanted.active = active; });
}

bool CallSettingsObject::setForwardToPhoneNumber(const QString& number)
{
    if (refuseNumber(number))
        return false;
    // The edit holds its own copy of the number and sets this one field, leaving the rest as the
    // server has it.
    return send([number](Simulation::CallService& wanted) { wanted.forwardTo = number; });
}

bool CallSettingsObject::setRemoteOfficeNumber(const QString& number)
{
    if (refuseNumber(number))
        return false;
    return send([number](Simulation::CallService& wanted) { wanted.remoteOfficeNumber = number; });
}

bool CallSettingsObject::setNumberOfRings(int rings)
{
    // A negative count marks a service without rings. If -1 is held, even a request for 3 is
    // refused here without asking the server; with 2 held, 0 is passed on.
    if (m_NumberOfRings < 0 || rings < 0) {
        setError(ServerRefusalErrorKind, BadRequestCode, QStringLiteral("The service has no ring count to set."));
        return false;
    }
    return send([rings](Simulation::CallService& wanted) { wanted.rings = rings; });
}

// True means refused, the reverse of isDiallableNumber: an empty number gives false, while "12 34"
// sets the error and gives true.
bool CallSettingsObject::refuseNumber(const QString& number)
{
    if (isDiallableNumber(number))
        return false;
    setError(ServerRefusalErrorKind, BadRequestCode, notDiallableText());
    return true;
}

void CallSettingsObject::fetch()
{
    // Tested before startRequest, because without a server no callback would come to finish the
    // request.
    if (!m_Server)
        return;
    startRequest();
    CallServiceRequest(m_Server, m_Account)
        .fetch(this, static_cast<Simulation::CallServiceType>(m_Type),
            [this](bool exists, const Simulation::CallService& service) {
                // If the account lacks the service, the members stay as they are, but the request
                // still has to finish.
                if (exists)
                    applyContent(service, true);
                finishRequest();
            });
}

bool CallSettingsObject::send(const std::function<void(Simulation::CallService&)>& edit)
{
    if (!m_Server)
        return false;
    startRequest();
    CallServiceRequest(m_Server, m_Account)
        .change(this, static_cast<Simulation::CallServiceType>(m_Type), edit,
            [this](const Simulation::ChangeResult& result, const Simulation::CallService& kept) {
                if (result.accepted) {
                    setError(0, 0, QString());
                    applyContent(kept);
                } else {
                    setError(ServerRefusalErrorKind, result.code, result.text);
                    announceKeptContent();
                }
                finishRequest();
            });
    return true;
}

void CallSettingsObject::announceKeptContent()
{
    // Nothing has changed here, but an editor still showing the refused input needs the signals to
    // return to the kept values: with 3 rings kept and 99 refused, numberOfRingsChanged(3) goes
    // out.
    emit forwardToPhoneNumberChanged(m_ForwardTo);
    emit remoteOfficeNumberChanged(m_RemoteOfficeNumber);
    emit numberOfRingsChanged(m_NumberOfRings);
    emit activeChanged(m_Active);
}

void CallSettingsObject::startRequest()
{
    if (m_Requests.start())
        emit doneChanged(false);
}

void CallSettingsObject::finishRequest()
{
    if (m_Requests.finish())
        emit doneChanged(true);
}

void CallSettingsObject::setError(int kind, int code, const QString& text)
{
    if (m_Requests.setError(kind, code, text))
        emit errorChanged(kind, code, text);
}

} // namespace Services
} // namespace Zelcor
