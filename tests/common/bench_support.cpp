/*
 * Helps benchmarks run apart from the user's own session: directories and variables for a child
 * process, a display, a wait that keeps events running and a median.
 */
#include "bench_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>

namespace TestSupport {

QProcessEnvironment isolatedEnvironment(const QString& root, const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The names match the paths put into the variables below. mkpath also creates root when needed
    // and accepts directories that exist.
    for (const char* name : { "home", "config", "data", "cache", "runtime" })
        QDir(root).mkpath(QString::fromLatin1(name));
    // The XDG base directory rules ask for a runtime directory that only its owner can use.
    QFile::setPermissions(
        root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    // An empty display name selects drawing without any X server.
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    return environment;
}

// Uses the display already set, leaving xvfb as it was. Otherwise the caller receives the new
// server through xvfb and has to keep it for as long as the name is used.
QString benchmarkDisplay(std::unique_ptr<XvfbDisplay>& xvfb)
{
    const QString display = qEnvironmentVariable("DISPLAY");
    if (!display.isEmpty())
        return display;
    xvfb = std::make_unique<XvfbDisplay>();
    return xvfb->name();
}

bool runEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The timer's event ends the last wait at the deadline.
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(timeoutMs);
    // The condition is tested before the deadline, so one met by the last events still counts as
    // success.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // What the program's loop deletes when control comes back to it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

qint64 median(QList<qint64> values)
{
    // -1 stands for a missing measurement and is also the result when none is left. The list is
    // the function's own copy, so the caller's order stays.
    values.removeAll(-1);
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    // An even count gives the upper of the two middle values: 10, 20, 30 and 40 give 30.
    return values.at(values.size() / 2);
}

} // namespace TestSupport
