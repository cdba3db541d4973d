/*
 * Runs a program inside a private D-Bus session and learns the bus address and the program's
 * process id from the first two lines of output; the destructor ends the program by that id.
 */
#include "session_bus.h"

#include <QDeadlineTimer>

#include <csignal>

namespace TestSupport {

SessionBus::SessionBus(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments)
{
    m_Session.setProcessEnvironment(environment);
    // The shell tells the session's address and its own id, then becomes the program: when the
    // program ends, dbus-run-session ends the session.
    m_Session.start(QStringLiteral("dbus-run-session"),
        QStringList { QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
            QStringLiteral("echo \"$DBUS_SESSION_BUS_ADDRESS\"; echo $$; exec \"$@\""), QStringLiteral("sh"), program }
            + arguments);
    QByteArray output;
    QDeadlineTimer deadline(10000);
    // Two newlines mean both lines are complete. The wait also ends after ten seconds or when the
    // process stops.
    while (output.count('\n') < 2 && !deadline.hasExpired() && m_Session.state() != QProcess::NotRunning) {
        m_Session.waitForReadyRead(100);
        output += m_Session.readAllStandardOutput();
    }
    const QList<QByteArray> lines = output.split('\n');
    // "address\n42\n" splits into three parts, the last one empty; fewer parts mean an unfinished
    // line.
    if (lines.size() < 3)
        return;
    m_Address = QString::fromLocal8Bit(lines.at(0).trimmed());
    m_ProgramId = lines.at(1).trimmed().toLongLong();
}

SessionBus::~SessionBus()
{
    // An id of 0 must not reach kill(), which would signal the test's own process group.
    if (m_ProgramId > 0)
        ::kill(static_cast<pid_t>(m_ProgramId), SIGTERM);
    if (m_Session.state() == QProcess::NotRunning)
        return;
    // The session normally ends after its program; otherwise it is asked to terminate, then
    // killed, with up to five seconds for each step.
    if (!m_Session.waitForFinished(5000)) {
        m_Session.terminate();
        if (!m_Session.waitForFinished(5000))
            m_Session.kill();
        m_Session.waitForFinished(5000);
    }
}

} // namespace TestSupport
