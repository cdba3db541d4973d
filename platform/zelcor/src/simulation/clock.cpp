#include "zelcor/simulation/clock.h"

#include "simulation/simulation_log.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

const int NoOverride = -1;
// The longest one turn of due answers runs before the event loop gets its turn: half a frame,
// so that a burst (thousands of presence changes) leaves the window room to draw.
const qint64 TurnBudgetMs = 8;
QAtomicInt delayOverride(NoOverride);

int delayFromEnvironment()
{
    static const int delay = [] {
        const QByteArray text = qgetenv(Clock::environmentVariable());
        if (text.isEmpty())
            return int(Clock::DefaultDelayMs);
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (!ok || value < 0) {
            SIMULATION_LOG_WARNING << Clock::environmentVariable() << " is not a whole number of "
                                   << "milliseconds from 0; using " << int(Clock::DefaultDelayMs);
            return int(Clock::DefaultDelayMs);
        }
        return value;
    }();
    return delay;
}

} // namespace

const char* Clock::environmentVariable()
{
    return "KELO_SIMULATION_DELAY_MS";
}

Clock* Clock::instance()
{
    // Lives on the application's thread, so answers reach the GUI thread wherever they were asked.
    static QPointer<Clock> clock;
    if (!clock) {
        clock = new Clock();
        if (QCoreApplication::instance()) {
            clock->moveToThread(QCoreApplication::instance()->thread());
            clock->setParent(QCoreApplication::instance());
        }
    }
    return clock;
}

int Clock::delayMs()
{
    const int overridden = delayOverride.loadAcquire();
    return overridden >= 0 ? overridden : delayFromEnvironment();
}

void Clock::setDelayMs(int delay)
{
    delayOverride.storeRelease(delay < 0 ? NoOverride : delay);
}

int Clock::scaled(int scriptedDelayMs)
{
    return delayMs() == 0 ? 0 : std::max(0, scriptedDelayMs);
}

void Clock::later(QObject* receiver, std::function<void()> answer)
{
    later(receiver, delayMs(), std::move(answer));
}

void Clock::later(QObject* receiver, int delay, std::function<void()> answer)
{
    Clock* clock = instance();
    if (QThread::currentThread() == clock->thread()) {
        clock->enqueue(receiver, delay, std::move(answer));
        return;
    }
    QPointer<QObject> guard(receiver);
    const bool hasReceiver = receiver != nullptr;
    QMetaObject::invokeMethod(
        clock,
        [clock, guard, hasReceiver, delay, answer] {
            if (hasReceiver && !guard)
                return;
            clock->enqueue(guard.data(), delay, answer);
        },
        Qt::QueuedConnection);
}

Clock::Clock(QObject* parent)
    : QObject(parent)
    , m_Timer(new QTimer(this))
{
    m_Elapsed.start();
    m_Timer->setSingleShot(true);
    m_Timer->setTimerType(Qt::PreciseTimer);
    connect(m_Timer, &QTimer::timeout, this, &Clock::runDue);
}

void Clock::enqueue(QObject* receiver, int delay, std::function<void()> answer)
{
    Entry entry { m_Elapsed.elapsed() + std::max(0, delay), m_NextSequence++, receiver, receiver != nullptr,
        std::move(answer) };
    // Insert after every entry due at the same time or earlier: first asked, first answered.
    const auto position = std::upper_bound(
        m_Queue.begin(), m_Queue.end(), entry.due, [](qint64 due, const Entry& other) { return due < other.due; });
    m_Queue.insert(position, std::move(entry));
    arm();
}

void Clock::runDue()
{
    const qint64 now = m_Elapsed.elapsed();
    const quint64 last = m_NextSequence; // answers scheduled from here on wait for the next turn
    // A turn that fell behind (a script of thousands of calls) ends after its budget: the rest
    // follows in the next turn, after the event loop has read its sockets, signals and input.
    QElapsedTimer turn;
    turn.start();
    while (!m_Queue.isEmpty() && m_Queue.first().due <= now && turn.elapsed() < TurnBudgetMs) {
        // Entries asked for during this run are due no earlier than now, so they sort after the
        // ones present at the start; stop at the first of them.
        if (m_Queue.first().sequence >= last)
            break;
        Entry entry = m_Queue.takeFirst();
        if (entry.hasReceiver && !entry.receiver)
            continue;
        entry.answer();
    }
    arm();
}

void Clock::arm()
{
    if (m_Queue.isEmpty()) {
        m_Timer->stop();
        return;
    }
    const qint64 wait = std::max<qint64>(0, m_Queue.first().due - m_Elapsed.elapsed());
    if (!m_Timer->isActive() || m_Timer->remainingTime() > wait)
        m_Timer->start(static_cast<int>(wait));
}

} // namespace Simulation
} // namespace Zelcor
