#pragma once
// One call service of the account as the server keeps it (do not disturb, a forwarding kind,
// remote office, ...). Every change goes to the server at once: doneChanged(false) while it is out,
// then the server's answer. An accepted change reaches the getters and their signals; a refused
// one leaves the old values, reports errorChanged with the server's code and text, and announces
// the old state again (activeChanged and the like) so that whoever showed the wanted state before
// the answer shows the kept one.

#include "zelcor/services/service_request_state.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace Zelcor {
namespace Simulation {
class Server;
struct CallService;
} // namespace Simulation
namespace Services {

class CallSettingsObject : public QObject
{
    Q_OBJECT
public:
    enum Type {
        DoNotDisturb = 1,
        CallForwardingAlways = 2,
        CallForwardingBusy = 3,
        CallForwardingNotReachable = 4,
        CallForwardingNoAnswer = 5,
        RemoteOffice = 6,
        HalvaneAnywhere = 7,
        SimultaneousRing = 8,
        HideNumber = 9,
        CallWaiting = 10,
        AnonymousCallRejection = 11,
        AutomaticCallback = 12
    };
    Q_ENUM(Type)

    // Made by the call-settings handler from the server's content of the service.
    CallSettingsObject(const Simulation::CallService& content, Simulation::Server* server, const QString& account,
        QObject* parent = nullptr);

    Type getType() const { return m_Type; }
    // False while a request is out.
    bool getDone() const { return m_Requests.isDone(); }
    // The error kind of the last request (0 none; 6 the server refused it, with its `code` and
    // `text`).
    int getError(int& code, QString& text) const { return m_Requests.error(code, text); }
    bool getActive() const { return m_Active; }
    QString getForwardToPhoneNumber() const { return m_ForwardTo; }
    QString getRemoteOfficeNumber() const { return m_RemoteOfficeNumber; }
    // Negative when the service has no ring count.
    int getNumberOfRings() const { return m_NumberOfRings; }

    // The server's content replaced the shown one (a fetch answer or a push of the server).
    // `answersFetch`: the state is announced also when it did not change, since whoever asked
    // shows it only from that signal.
    void applyContent(const Simulation::CallService& content, bool answersFetch = false);

public slots:
    // Each returns whether the request went out; a number the server cannot dial is refused here
    // with errorChanged and nothing is sent.
    bool setActive(bool active);
    bool setForwardToPhoneNumber(const QString& number);
    bool setRemoteOfficeNumber(const QString& number);
    bool setNumberOfRings(int rings);
    // Asks the server for the service's current content.
    void fetch();

signals:
    void activeChanged(bool active);
    void doneChanged(bool done);
    void errorChanged(int error, int code, const QString& text);
    void forwardToPhoneNumberChanged(const QString& number);
    void remoteOfficeNumberChanged(const QString& number);
    void numberOfRingsChanged(int rings);

private:
    // Sends a change of the service as the server keeps it.
    bool send(const std::function<void(Simulation::CallService&)>& edit);
    void startRequest();
    void finishRequest();
    void setError(int kind, int code, const QString& text);
    // Announces the shown values again after a refusal.
    void announceKeptContent();
    bool refuseNumber(const QString& number);

    QPointer<Simulation::Server> m_Server;
    QString m_Account;
    Type m_Type;
    bool m_Active = false;
    QString m_ForwardTo;
    QString m_RemoteOfficeNumber;
    int m_NumberOfRings = -1;
    ServiceRequestState m_Requests;
};

} // namespace Services
} // namespace Zelcor
