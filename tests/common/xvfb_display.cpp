/*
 * Starts Xvfb in the constructor, waits for the display number it reports, and ends the process in
 * the destructor.
 */
#include "xvfb_display.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace TestSupport {

XvfbDisplay::XvfbDisplay(const QStringList& options)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty())
        return;
    // -displayfd 1: the server writes its display number to standard output once it takes clients.
    const QStringList arguments { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
        QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") };
    m_Server.start(program, arguments + options);
    QByteArray output;
    QDeadlineTimer deadline(10000);
    // The newline marks the number as complete, since its digits may arrive in pieces; a server
    // that exits or 10 seconds without a line end the wait too.
    while (!output.contains('\n') && !deadline.hasExpired() && m_Server.state() != QProcess::NotRunning) {
        m_Server.waitForReadyRead(100);
        output += m_Server.readAllStandardOutput();
    }
    bool number = false;
    // "99\n" gives ":99"; empty output fails the conversion and leaves the name empty.
    const int display = output.trimmed().toInt(&number);
    if (number)
        m_Name = QStringLiteral(":%1").arg(display);
}

XvfbDisplay::~XvfbDisplay()
{
    if (m_Server.state() == QProcess::NotRunning)
        return;
    m_Server.terminate();
    // A server still running 5 seconds after terminate() is killed, and the second wait collects
    // it.
    if (!m_Server.waitForFinished(5000)) {
        m_Server.kill();
        m_Server.waitForFinished(5000);
    }
}

} // namespace TestSupport
