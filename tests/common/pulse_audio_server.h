#pragma once
// A sound server of its own for one test: PulseAudio with two null sinks (the outputs "sink_a" and
// "sink_b", whose monitors are inputs), reached through a socket in a temporary folder and
// nothing else. The test's process talks to it from the moment the object exists (PULSE_SERVER),
// so make it before anything opens the audio. Ended with the object.

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace TestSupport {

class PulseAudioServer
{
public:
    PulseAudioServer();
    ~PulseAudioServer();
    PulseAudioServer(const PulseAudioServer&) = delete;
    PulseAudioServer& operator=(const PulseAudioServer&) = delete;

    // False, with the reason, when no server could start (none installed, say).
    bool isRunning() const { return m_Running; }
    QString failure() const { return m_Failure; }

    // The sinks that play a stream now, one entry per stream ("pactl list sink-inputs").
    QStringList sinksPlaying() const;
    // The sources that are recorded now, one entry per recording ("pactl list source-outputs").
    QStringList sourcesRecorded() const;

private:
    QString pactl(const QStringList& arguments) const;
    // Index to name of "pactl list short sinks" (or sources).
    QMap<QString, QString> names(const QString& kind) const;
    QStringList streamsOn(const QString& streams, const QString& kind) const;

    QTemporaryDir m_Folder;
    QProcess m_Server;
    QString m_Socket;
    bool m_Running = false;
    QString m_Failure;
};

} // namespace TestSupport
