#pragma once
// Synchronises the chat history with the server: each fetch brings the history up to date and
// moves the fetch time stamp.

#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Simulation {
class Server;
}
namespace Communications {

class ImSyncHandler : public QObject
{
    Q_OBJECT
public:
    explicit ImSyncHandler(Simulation::Server* server, QObject* parent = nullptr);

    // Asks the server for the chat history; fetchTimestampChanged follows with its answer.
    void fetchChatHistory();
    // When the history was last fetched, in milliseconds since the epoch; 0 before the first fetch.
    qint64 getFetchTimestamp() const { return m_FetchTimestamp; }

signals:
    void fetchTimestampChanged(qint64 timestamp);

private:
    QPointer<Simulation::Server> m_Server;
    qint64 m_FetchTimestamp = 0;
};

} // namespace Communications
} // namespace Zelcor
