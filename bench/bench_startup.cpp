// Start-up of the program against a minimal Qt Quick program (one QQuickView with a Controls 1
// button), started alternately under the same display: the time from process start to the first
// frame of the first window, the resident memory a few seconds later, and the ratios.
// Usage: bench_startup [runs per program] [seconds before reading the memory]
// Uses $DISPLAY when set, else its own Xvfb, else the offscreen platform. Each start of the
// program gets fresh HOME and XDG folders. Prints figures; asserts nothing.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

const QByteArray marker = "First frame of the first window shown";
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

struct Sample
{
    qint64 firstFrameMs = -1;
    qint64 rssKb = -1;
};

QProcessEnvironment environmentFor(const QString& root, const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "home", "config", "data", "cache", "runtime" })
        QDir(root).mkpath(QString::fromLatin1(name));
    QFile::setPermissions(
        root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    return environment;
}

// The wall-clock time of the marker line in `text`, or an invalid time.
QDateTime markerTime(const QByteArray& text)
{
    for (const QByteArray& line : text.split('\n')) {
        if (line.contains(marker))
            return QDateTime::fromString(QString::fromLatin1(line.left(23)), timeFormat);
    }
    return QDateTime();
}

QByteArray logsBelow(const QString& root)
{
    QByteArray all;
    QDirIterator it(root, { QStringLiteral("qor.log") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            all += file.readAll();
    }
    return all;
}

qint64 residentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

Sample measure(const QString& program, bool readsLog, const QString& display, int settleSeconds)
{
    Sample sample;
    QTemporaryDir root;
    QProcess process;
    process.setProcessEnvironment(environmentFor(root.path(), display));
    process.setProgram(program);
    if (readsLog)
        process.setArguments({ QStringLiteral("--disable-breakpad") });
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const QDateTime started = QDateTime::currentDateTime();
    process.start();
    if (!process.waitForStarted(10000))
        return sample;
    QByteArray output;
    QElapsedTimer clock;
    clock.start();
    QDateTime frame;
    while (!frame.isValid() && clock.elapsed() < 60000 && process.state() == QProcess::Running) {
        process.waitForReadyRead(5);
        output += process.readAllStandardOutput();
        process.readAllStandardError();
        frame = markerTime(readsLog ? logsBelow(root.path()) : output);
    }
    if (frame.isValid()) {
        sample.firstFrameMs = started.msecsTo(frame);
        QThread::sleep(static_cast<unsigned long>(settleSeconds));
        sample.rssKb = residentKb(process.processId());
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return sample;
}

qint64 median(QList<qint64> values)
{
    values.removeAll(-1);
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const int settleSeconds = argc > 2 ? std::max(0, atoi(argv[2])) : 3;

    QString display = qEnvironmentVariable("DISPLAY");
    QProcess xvfb;
    if (display.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        // A display number of our own; -nolisten tcp keeps it local.
        display = QStringLiteral(":%1").arg(90 + QCoreApplication::applicationPid() % 9);
        xvfb.start(QStringLiteral("Xvfb"),
            { display, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!xvfb.waitForStarted(5000))
            display.clear();
        else
            QThread::sleep(1);
    }
    std::printf("display: %s; %d runs each, memory read %d s after the first frame\n",
        display.isEmpty() ? "offscreen platform" : qPrintable(display + QStringLiteral(" (xcb)")), runs, settleSeconds);

    QList<qint64> programTimes, programMemory, minimalTimes, minimalMemory;
    for (int i = 0; i < runs; ++i) {
        const Sample program = measure(QStringLiteral(KELO_VELMORA_BINARY), true, display, settleSeconds);
        const Sample minimal = measure(QStringLiteral(KELO_MINIMAL_BINARY), false, display, settleSeconds);
        std::printf("run %d: velmora first frame %lld ms, VmRSS %lld kB | minimal first frame %lld ms, VmRSS %lld kB\n",
            i + 1, program.firstFrameMs, program.rssKb, minimal.firstFrameMs, minimal.rssKb);
        std::fflush(stdout);
        programTimes << program.firstFrameMs;
        programMemory << program.rssKb;
        minimalTimes << minimal.firstFrameMs;
        minimalMemory << minimal.rssKb;
    }
    const qint64 pt = median(programTimes), mt = median(minimalTimes);
    const qint64 pm = median(programMemory), mm = median(minimalMemory);
    std::printf("median: velmora %lld ms, %lld kB | minimal %lld ms, %lld kB\n", pt, pm, mt, mm);
    if (pt > 0 && mt > 0 && pm > 0 && mm > 0)
        std::printf("ratio velmora/minimal: first frame %.2f, resident memory %.2f\n", double(pt) / double(mt),
            double(pm) / double(mm));
    else
        std::printf("ratio velmora/minimal: not available (a program showed no frame)\n");

    if (xvfb.state() == QProcess::Running) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return 0;
}
