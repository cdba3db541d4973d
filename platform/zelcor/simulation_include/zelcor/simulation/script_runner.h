#pragma once
// Runs a timed list of server events through a Driver, for manual and Xvfb demos. The script is
// JSON:
//
//   { "version": 1,
//     "start": "signIn",
//     "events": [ { "at": 1500, "event": "incomingChat", "from": "alice.martin", "text": "Hello" },
//                 { "at": 4000, "event": "incomingCall", "from": "bruno.keller", "video": true } ] }
//
// "at" is milliseconds from the start (0 for every event when the simulation delay is 0); events
// at the same time run in file order. The start is start() itself, or with "start": "signIn" the
// first sign-in the server accepts after it. The README's script section lists the events and
// their fields; each is one entry of src/simulation/script/script_events_*.cpp. Users are
// directory ids, accounts user names, and a call is named by its remote user: the event reaches
// the newest call open on the client with that user (Driver::callWith).
// A script that is not a regular file, is larger than MaxFileBytes or is wrong anywhere is refused
// whole with one log record, also written to standard error for whoever runs the demo; nothing of
// it runs.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Zelcor {
namespace Simulation {

class Driver;

class ScriptRunner : public QObject
{
    Q_OBJECT
public:
    // Environment variable naming a script file to run once the client's driver exists.
    static const char* environmentVariable();
    // A runner started on the script the environment names; null when none is named or the
    // script is refused.
    static ScriptRunner* startFromEnvironment(Driver* driver, QObject* parent = nullptr);

    explicit ScriptRunner(Driver* driver, QObject* parent = nullptr);

    // A script is a short list of events; this leaves room for many thousands.
    static constexpr qint64 MaxFileBytes = 4 * 1024 * 1024;

    // Reads and checks a script; false (after one log record) when it is refused.
    bool loadFile(const QString& path);
    bool load(const QByteArray& content, const QString& source);
    // Checks a script and takes its events, without a log record: false with what is wrong in
    // error(). Without a driver, the users and accounts it names are not checked.
    bool parse(const QByteArray& content);
    // What is wrong with the script last refused.
    QString error() const { return m_Error; }
    int eventCount() const { return m_Events.size(); }

    // Schedules every event (at the next accepted sign-in when the script says so); `finished`
    // follows the last one.
    void start();

signals:
    void eventRun(int index, const QString& name);
    void finished();

private:
    struct Event
    {
        int at;
        QString name;
        QJsonObject fields;
        QString path;
    };

    bool apply(const Event& event, Driver* driver, QString* error) const;
    void schedule();
    void reportRefusal(const QString& source) const;

    QPointer<Driver> m_Driver;
    QList<Event> m_Events;
    QString m_Error;
    bool m_StartAtSignIn = false;
    QMetaObject::Connection m_SignInWatch;
    int m_Remaining = 0;
};

} // namespace Simulation
} // namespace Zelcor
