#include "settle.h"

#include "zelcor/simulation/clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QtDebug>

namespace TestSupport {

namespace {

// Delivers everything queued now and whatever timers are due.
void runQueued()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace

bool settle(int limitMs)
{
    const Zelcor::Simulation::Clock* clock = Zelcor::Simulation::Clock::instance();
    const QDeadlineTimer deadline(limitMs);
    int quietRounds = 0;
    // Two quiet rounds in a row, so what the last round posted has run as well.
    while (quietRounds < 2) {
        runQueued();
        if (clock->pending() == 0) {
            ++quietRounds;
            continue;
        }
        quietRounds = 0;
        if (deadline.hasExpired()) {
            qWarning() << "settle: the simulation clock still has" << clock->pending() << "answers after" << limitMs
                       << "ms";
            return false;
        }
        // Answers not due yet (a scripted delay): sleep in the event loop until the clock's timer
        // or anything else wakes it, never past the limit.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(static_cast<int>(qMax<qint64>(0, deadline.remainingTime())));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace TestSupport
