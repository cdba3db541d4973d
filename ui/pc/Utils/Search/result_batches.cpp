#include "Utils/Search/result_batches.h"

#include <QElapsedTimer>

#include <utility>

namespace Utils {
namespace Search {

using Zelcor::Controllers::Search::ContactSearchResult;

ResultBatches::ResultBatches(Take take, QObject* parent)
    : QObject(parent)
    , m_Take(std::move(take))
{
    m_NextTurn.setSingleShot(true);
    m_NextTurn.setInterval(0);
    connect(&m_NextTurn, &QTimer::timeout, this, &ResultBatches::takeBatch);
}

void ResultBatches::add(const ResultList& results)
{
    if (isEmpty()) {
        m_Waiting = results;
        m_Next = 0;
    } else {
        // The taken front goes only once it is the larger part: copying what still waits at every
        // chunk made a hundred thousand results arriving faster than they are taken quadratic.
        if (m_Next > m_Waiting.size() / 2) {
            m_Waiting.erase(m_Waiting.begin(), m_Waiting.begin() + m_Next);
            m_Next = 0;
        }
        m_Waiting.append(results);
    }
    if (m_NextTurn.isActive())
        return;
    // Added while a result is being taken: the running batch goes on with them.
    if (m_Taking)
        m_NextTurn.start();
    else
        takeBatch();
}

void ResultBatches::clear()
{
    ++m_Generation;
    m_NextTurn.stop();
    m_Waiting.clear();
    m_Next = 0;
}

void ResultBatches::takeBatch()
{
    const quint64 generation = m_Generation;
    QElapsedTimer spent;
    spent.start();
    m_Taking = true;
    // At least one result per turn, so a slow take still gets through the list.
    do {
        if (isEmpty())
            break;
        // Taking a result may clear or refill the queue; the handle taken out stays valid either
        // way. Each result is let go once taken, so none of them is freed in bulk at the end.
        const ContactSearchResult result = std::exchange(m_Waiting[m_Next++], ContactSearchResult());
        m_Take(result);
    } while (generation == m_Generation && spent.nsecsElapsed() < TurnBudgetMs * 1000000LL);
    m_Taking = false;
    if (!isEmpty()) {
        m_NextTurn.start();
        return;
    }
    // Cleared meanwhile: those results are not the ones drained.
    if (generation != m_Generation)
        return;
    m_Waiting.clear();
    m_Next = 0;
    emit drained();
}

} // namespace Search
} // namespace Utils
