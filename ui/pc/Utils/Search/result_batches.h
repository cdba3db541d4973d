#pragma once
// Search results waiting to become contacts. A large answer is taken in over several turns of
// the event loop, a few milliseconds' worth per turn, so the window keeps drawing while ten
// thousand results arrive. Results are taken in the order they were given; clear drops those
// not taken yet.

#include "zelcor/controllers/search/contact_search_result.h"

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

namespace Utils {
namespace Search {

class ResultBatches : public QObject
{
    Q_OBJECT
public:
    using ResultList = QList<Zelcor::Controllers::Search::ContactSearchResult>;
    using Take = std::function<void(const Zelcor::Controllers::Search::ContactSearchResult&)>;

    // How long one turn may spend taking results in.
    static constexpr int TurnBudgetMs = 4;

    explicit ResultBatches(Take take, QObject* parent = nullptr);

    // Queues `results` after those still waiting and takes in what fits in this turn; the rest
    // follows in the next turns.
    void add(const ResultList& results);
    void clear();
    bool isEmpty() const { return m_Next >= m_Waiting.size(); }
    int waiting() const { return m_Waiting.size() - m_Next; }

signals:
    // The last waiting result was taken in.
    void drained();

private:
    void takeBatch();

    Take m_Take;
    ResultList m_Waiting;
    int m_Next = 0; // the first result of m_Waiting not taken yet
    bool m_Taking = false;
    quint64 m_Generation = 0; // counts clears, so a batch sees one made while it runs
    QTimer m_NextTurn;
};

} // namespace Search
} // namespace Utils
