#pragma once
// The one clock of the simulated service. A request returns at once; its answer is run later on
// the event loop of the clock's thread (the GUI thread), after the simulation delay:
//
//     Clock::later(this, [this, id] { emit answered(id); });
//
// The delay comes from KELO_SIMULATION_DELAY_MS (0 in tests, 40 ms when unset: a quick server on a
// near network, short enough never to hold back the first window). Answers due at the same time
// run in the order they were asked for; an answer whose receiver is gone is dropped. An answer
// scheduled while answers run waits for the next turn of the event loop, and so do answers due
// when one turn has run for 50 ms: however far behind the clock falls, the event loop still reads
// its sockets, signals and input between turns.

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QTimer;

namespace Zelcor {
namespace Simulation {

class Clock : public QObject
{
    Q_OBJECT
public:
    static const char* environmentVariable();
    static const int DefaultDelayMs = 40;

    static Clock* instance();

    // The simulation delay in milliseconds.
    static int delayMs();
    // Overrides the environment (tests, the client's own setting); a negative value goes back to it.
    static void setDelayMs(int delay);
    // A delay the data file scripts (an answer delay, an echo reply): itself, or 0 when the
    // simulation delay is 0, so tests never wait.
    static int scaled(int scriptedDelayMs);

    // Runs `answer` after the simulation delay, unless `receiver` is destroyed first.
    static void later(QObject* receiver, std::function<void()> answer);
    // Runs `answer` after `delay` milliseconds.
    static void later(QObject* receiver, int delay, std::function<void()> answer);

    // Answers waiting to run.
    int pending() const { return m_Queue.size(); }

private:
    struct Entry
    {
        qint64 due;
        quint64 sequence;
        QPointer<QObject> receiver;
        bool hasReceiver;
        std::function<void()> answer;
    };

    explicit Clock(QObject* parent = nullptr);
    void enqueue(QObject* receiver, int delay, std::function<void()> answer);
    void runDue();
    void arm();

    QElapsedTimer m_Elapsed;
    QTimer* m_Timer;
    QList<Entry> m_Queue; // by due time, then by sequence
    quint64 m_NextSequence = 0;
};

} // namespace Simulation
} // namespace Zelcor
