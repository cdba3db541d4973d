#include "zelcor/utils/paced_queue.h"

#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace Zelcor {
namespace Utils {

PacedQueue::PacedQueue(int budgetMs, QObject* parent)
    : QObject(parent)
    , m_BudgetMs(std::max(0, budgetMs))
{ }

PacedQueue::~PacedQueue() = default;

void PacedQueue::setBudgetMs(int budgetMs)
{
    m_BudgetMs = std::max(0, budgetMs);
}

bool PacedQueue::turnHasTime()
{
    if (!m_TurnOpen) {
        m_TurnOpen = true;
        m_TurnClock.start();
        // Queued calls posted now run when the event loop comes round again, which ends this turn.
        QMetaObject::invokeMethod(
            this, [this] { m_TurnOpen = false; }, Qt::QueuedConnection);
        return true;
    }
    return m_TurnClock.nsecsElapsed() < qint64(m_BudgetMs) * 1000000;
}

void PacedQueue::post(Work work)
{
    if (m_Waiting.empty() && turnHasTime()) {
        work();
        return;
    }
    m_Waiting.push_back(std::move(work));
    scheduleDrain();
}

void PacedQueue::postAhead(std::deque<Work> work)
{
    if (work.empty())
        return;
    m_Waiting.insert(m_Waiting.begin(), std::make_move_iterator(work.begin()), std::make_move_iterator(work.end()));
    scheduleDrain();
}

void PacedQueue::scheduleDrain()
{
    if (m_DrainScheduled)
        return;
    m_DrainScheduled = true;
    QMetaObject::invokeMethod(this, &PacedQueue::drain, Qt::QueuedConnection);
}

void PacedQueue::drain()
{
    m_DrainScheduled = false;
    // A piece may post more (it goes behind what waits) or destroy the queue's owner, which
    // takes the queue with it: nothing of the queue is touched after a piece unless it lives on.
    const QPointer<PacedQueue> alive(this);
    while (!m_Waiting.empty() && turnHasTime()) {
        Work work = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        work();
        if (!alive)
            return;
    }
    if (m_Waiting.empty())
        emit drained();
    else
        scheduleDrain();
}

} // namespace Utils
} // namespace Zelcor
