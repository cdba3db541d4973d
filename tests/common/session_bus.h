#pragma once
// A D-Bus session of its own for one test (dbus-run-session), with one program of the session
// started in it (the desktop's keyring, say); services of the session start on demand as on a
// desktop. Everything ends with the object: the program ends, and the session with it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace TestSupport {

class SessionBus
{
public:
    // `program` and `arguments` run inside the session with `environment` (HOME, DISPLAY...).
    SessionBus(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // The session's address for DBUS_SESSION_BUS_ADDRESS; empty when it could not start.
    QString address() const { return m_Address; }

private:
    QProcess m_Session;
    QString m_Address;
    qint64 m_ProgramId = 0;
};

} // namespace TestSupport
