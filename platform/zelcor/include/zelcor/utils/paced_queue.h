#pragma once
// Work that comes in bursts (a server pushing hundreds of chats at once), done in the order it
// came but only a few milliseconds of it in one turn of the event loop: what does not fit waits
// for the next turn, so the GUI thread still draws its frames during the burst. A piece of work
// that comes while nothing waits and the turn still has time is done at once.

#include <QElapsedTimer>
#include <QObject>

#include <deque>
#include <functional>

namespace Zelcor {
namespace Utils {

class PacedQueue : public QObject
{
    Q_OBJECT
public:
    using Work = std::function<void()>;

    // `budgetMs`: how long one turn may spend on the queue's work; one piece runs in every turn
    // however long it takes, so 0 spreads the work one piece per turn.
    explicit PacedQueue(int budgetMs, QObject* parent = nullptr);
    ~PacedQueue() override;

    int budgetMs() const { return m_BudgetMs; }
    void setBudgetMs(int budgetMs);

    // Runs `work` now when nothing waits and the turn has time left, else after what waits.
    void post(Work work);
    // Puts `work` ahead of what waits (in their own order): for work that came earlier but was
    // held back elsewhere.
    void postAhead(std::deque<Work> work);
    // How many pieces wait for a later turn.
    int pending() const { return int(m_Waiting.size()); }

signals:
    // The last piece that waited was done.
    void drained();

private:
    // Whether this turn may still do a piece of work; the first piece of a turn starts its clock.
    bool turnHasTime();
    void scheduleDrain();
    void drain();

    int m_BudgetMs;
    std::deque<Work> m_Waiting;
    QElapsedTimer m_TurnClock;
    // A turn is open from its first piece of work until the event loop comes round again.
    bool m_TurnOpen = false;
    bool m_DrainScheduled = false;
};

} // namespace Utils
} // namespace Zelcor
