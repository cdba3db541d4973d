#pragma once
// The busy-lamp lines the account watches: each line's state (1 offline, 2 available, 3 ringing,
// 4 busy, 5 in call) and, while a line rings or is in a call, the name of the remote caller.
// Lines are the directory ids of the watched users; the remote-caller map is keyed by the id of
// the stored contact of a line (the contact whose key is the line's directory id).

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

namespace Zelcor {
namespace Sessions {
class SubSession;
}
namespace Simulation {
class Server;
}
namespace Contacts {

class Contacts;
class IContact;

class BlfController : public QObject
{
    Q_OBJECT
public:
    enum LineState { Offline = 1, Available = 2, Ringing = 3, Busy = 4, InCall = 5 };
    Q_ENUM(LineState)

    BlfController(Simulation::Server* server, const QString& account, Contacts* contacts, Sessions::SubSession* sip,
        QObject* parent = nullptr);

    // Ready while the SIP sub-session is connected.
    bool isControllerReady() const;
    QStringList monitoredLines() const { return m_Lines; }
    // The state of a watched line; 0 for a line that is not watched.
    int lineState(const QString& lineId) const;
    // The remote caller of a line; empty when it has none.
    QString remoteCaller(const QString& lineId) const { return m_Callers.value(lineId); }
    // Contact id -> remote caller name, for the lines with a stored contact and a remote caller.
    QMap<int, QString> getRemoteCallerMap() const;
    QString getBlfRemoteCallerName(int contactId) const;

    // ---- what the server pushes
    void onLineStateChanged(const QString& lineId, int state);
    void onRemoteCallerChanged(const QString& lineId, const QString& callerName);

signals:
    void lineStateChanged(const QString& lineId, int state);
    void remoteCallerMapChanged();
    // The directory knows the line's user by another name than the stored contact.
    void syncRequestedForContact(Zelcor::Contacts::IContact* contact);

private:
    IContact* contactOfLine(const QString& lineId) const;
    bool hasCaller(int state) const { return state == Ringing || state == InCall; }

    QPointer<Simulation::Server> m_Server;
    QPointer<Contacts> m_Contacts;
    QPointer<Sessions::SubSession> m_Sip;
    QStringList m_Lines;
    QMap<QString, QString> m_Callers; // line -> caller name
};

} // namespace Contacts
} // namespace Zelcor
