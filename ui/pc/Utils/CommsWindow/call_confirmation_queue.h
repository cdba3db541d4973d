#pragma once
// Calls that asked for "Confirm Call" while the box was open for another call: each waits for a
// box of its own, in the order it asked, and leaves the queue when it ends before its turn.

#include "zelcor/media_engine/call_base_ptr.h"

#include <QList>
#include <QObject>

namespace Utils {

class CallConfirmationQueue : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        Zelcor::MediaEngine::Call incoming;
        Zelcor::MediaEngine::Call active;
    };

    explicit CallConfirmationQueue(QObject* parent = nullptr);

    // Queues the request once; a call asking again keeps its place.
    void enqueue(const Zelcor::MediaEngine::Call& incoming, const Zelcor::MediaEngine::Call& active);
    bool isEmpty() const { return m_Requests.isEmpty(); }
    bool contains(const Zelcor::MediaEngine::CallBasePtr* incoming) const;
    // The oldest request; an empty one when none waits.
    Request takeNext();

private:
    void drop(const Zelcor::MediaEngine::CallBasePtr* incoming);

    QList<Request> m_Requests;
};

} // namespace Utils
