#pragma once
// What the client asked of the server, in the order it asked: presence published, calls placed,
// transfers, messages sent, URLs opened, sounds played. The client side writes one entry per
// request as it sends it; tests and demos read the list to see what the program did.
//
// An entry never holds a secret (password, token): the caller leaves it out. The list keeps the
// newest MaxEntries entries, so a long demo run does not grow without end.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace Zelcor {
namespace Simulation {

class Server;

struct RecordedRequest
{
    QString kind; // "call placed", "presence published", "message sent", ...
    QVariantMap details;
};

class Recorder : public QObject
{
    Q_OBJECT
public:
    static const int MaxEntries = 10000;

    explicit Recorder(QObject* parent = nullptr);

    void record(const QString& kind, const QVariantMap& details = QVariantMap());
    // Records on the recorder of `server`; nothing when there is no server (an empty session).
    static void recordOn(const Server* server, const QString& kind, const QVariantMap& details = QVariantMap());
    QList<RecordedRequest> requests() const { return m_Requests; }
    // The entries of one kind, in order.
    QList<RecordedRequest> requests(const QString& kind) const;
    // The kinds of all entries, in order: what a test compares a whole road with.
    QStringList kinds() const;
    void clear() { m_Requests.clear(); }

signals:
    void recorded(const QString& kind, const QVariantMap& details);

private:
    QList<RecordedRequest> m_Requests;
};

} // namespace Simulation
} // namespace Zelcor
