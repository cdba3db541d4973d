/*
 * Runs a private PulseAudio daemon for as long as the object lives and points the test's process
 * at its socket. The constructor writes a startup script, launches the daemon and polls until the
 * last sink is listed, so a running server already has both sinks. Each query runs pactl once and
 * parses its tab-separated short listing; streamsOn() joins a listing of streams with one of
 * devices to turn indexes into names. The script, the process environment and each pactl call
 * share the path in m_Socket.
 */
#include "pulse_audio_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace TestSupport {

namespace {
// Loopback only: the native protocol on a socket of the folder, no network module, no cookie.
QByteArray configuration(const QString& socket)
{
    // The modules load in this order, and the constructor takes sink_b in the sink list as the
    // sign that startup is complete. A module added after it would not be covered by that wait.
    return "load-module module-native-protocol-unix auth-anonymous=1 socket=" + socket.toUtf8()
        + "\n"
          "load-module module-null-sink sink_name=sink_a sink_properties=device.description=SinkA\n"
          "load-module module-null-sink sink_name=sink_b sink_properties=device.description=SinkB\n";
}
} // namespace

PulseAudioServer::PulseAudioServer()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (program.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pactl")).isEmpty()) {
        m_Failure = QStringLiteral("pulseaudio or pactl is not installed");
        return;
    }
    m_Socket = m_Folder.filePath(QStringLiteral("native"));
    QFile script(m_Folder.filePath(QStringLiteral("server.pa")));
    if (!script.open(QIODevice::WriteOnly) || script.write(configuration(m_Socket)) < 0) {
        m_Failure = QStringLiteral("cannot write the server's configuration");
        return;
    }
    // Closing flushes the buffered text, which must reach the disk before the server reads the
    // script.
    script.close();
    // The server keeps its runtime and state files in the folder, never in the user's.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_Folder.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_Folder.path());
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_Folder.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), m_Folder.filePath(QStringLiteral("state")));
    m_Server.setProcessEnvironment(environment);
    m_Server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -n the default script is skipped, so only the modules of the -F script load. Staying in
    // the foreground keeps m_Server attached to the real server process, and an idle time of -1
    // stops it from exiting while no client is connected.
    m_Server.start(program,
        { QStringLiteral("-n"), QStringLiteral("-F"), script.fileName(), QStringLiteral("--daemonize=no"),
            QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=no"),
            QStringLiteral("--log-level=error") });
    qputenv("PULSE_SERVER", QByteArray("unix:") + m_Socket.toUtf8());
    // Polls about every 50 ms for up to ten seconds, and gives up early if the process ends. The
    // deadline is checked between calls only, so a pactl call begun just before it can add its own
    // five seconds.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && m_Server.state() != QProcess::NotRunning) {
        if (pactl({ QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks") })
                .contains(QLatin1String("sink_b"))) {
            m_Running = true;
            return;
        }
        QThread::msleep(50);
    }
    m_Failure = QStringLiteral("pulseaudio did not start: %1").arg(m_Server.errorString());
}

PulseAudioServer::~PulseAudioServer()
{
    qunsetenv("PULSE_SERVER");
    if (m_Server.state() == QProcess::NotRunning)
        return;
    m_Server.terminate();
    // Waiting for the end, even after kill(), means the process has stopped using the folder
    // before m_Folder removes it.
    if (!m_Server.waitForFinished(5000)) {
        m_Server.kill();
        m_Server.waitForFinished(5000);
    }
}

QString PulseAudioServer::pactl(const QStringList& arguments) const
{
    QProcess client;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_Socket);
    client.setProcessEnvironment(environment);
    client.start(QStringLiteral("pactl"), arguments);
    // A client that hangs or fails to start gives whatever it printed, often nothing, which
    // callers read as an empty listing.
    if (!client.waitForFinished(5000))
        client.kill();
    return QString::fromUtf8(client.readAllStandardOutput());
}

QMap<QString, QString> PulseAudioServer::names(const QString& kind) const
{
    QMap<QString, QString> names;
    const QString listing = pactl({ QStringLiteral("list"), QStringLiteral("short"), kind });
    for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A line such as "0", tab, "sink_a", tab and more becomes the pair "0" to "sink_a"; lines
        // with fewer than two fields are dropped.
        if (fields.size() > 1)
            names.insert(fields.at(0), fields.at(1));
    }
    return names;
}

QStringList PulseAudioServer::streamsOn(const QString& streams, const QString& kind) const
{
    const QMap<QString, QString> devices = names(kind);
    QStringList playing;
    const QString listing = pactl({ QStringLiteral("list"), QStringLiteral("short"), streams });
    // A stream's line: its index, then the index of the device it plays on or records from.
    for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // With device "0" named "sink_a", a stream line starting "7", tab, "0" adds "sink_a". An
        // index missing from the map, say of a device added between the two pactl calls, is kept
        // as the number.
        if (fields.size() > 1)
            playing.append(devices.value(fields.at(1), fields.at(1)));
    }
    return playing;
}

QStringList PulseAudioServer::sinksPlaying() const
{
    return streamsOn(QStringLiteral("sink-inputs"), QStringLiteral("sinks"));
}

QStringList PulseAudioServer::sourcesRecorded() const
{
    return streamsOn(QStringLiteral("source-outputs"), QStringLiteral("sources"));
}

} // namespace TestSupport
