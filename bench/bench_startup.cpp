// Start-up of the program against a minimal Qt Quick program (one QQuickView with a Controls 1
// button) on the same scene graph, started alternately under the same display: the time from
// process start to the first frame of the first window, the resident memory of the process and
// all its child processes a few seconds later, and the ratios of the medians.
// Usage: bench_startup [--OPENGL] [--program <path>] [runs per program] [seconds before reading
// the memory]
// Software scene graph by default, as the program draws; --OPENGL starts both on OpenGL.
// --program measures another build of the program (an older one, to compare).
// Uses $DISPLAY when set, else an Xvfb of its own, else the offscreen platform. Each start gets
// fresh HOME and XDG folders. Prints figures; asserts nothing.

#include "bench_support.h"
#include "kelo_build_paths.h"
#include "process_tree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QByteArray marker = "First frame of the first window shown";
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

struct Sample
{
    qint64 firstFrameMs = -1;
    qint64 rssKb = -1; // the process and its children
    int children = 0;
};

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

Sample measure(
    const QString& program, const QStringList& arguments, bool readsLog, const QString& display, int settleSeconds)
{
    Sample sample;
    QTemporaryDir root;
    QProcess process;
    QProcessEnvironment environment = TestSupport::isolatedEnvironment(root.path(), display);
    // Both programs choose their scene graph themselves.
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    environment.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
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
        sample.rssKb = TestSupport::residentKbWithDescendants(process.processId());
        sample.children = TestSupport::descendantProcesses(process.processId()).size();
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return sample;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool openGl = arguments.removeAll(QStringLiteral("--OPENGL")) > 0;
    QString programPath = QStringLiteral(KELO_VELMORA_BINARY);
    const int programOption = arguments.indexOf(QStringLiteral("--program"));
    if (programOption >= 0 && programOption + 1 < arguments.size()) {
        programPath = arguments.at(programOption + 1);
        arguments.erase(arguments.begin() + programOption, arguments.begin() + programOption + 2);
    }
    const int runs = std::max(1, arguments.value(0, QStringLiteral("7")).toInt());
    const int settleSeconds = std::max(0, arguments.value(1, QStringLiteral("3")).toInt());

    std::unique_ptr<TestSupport::XvfbDisplay> xvfb;
    const QString display = TestSupport::benchmarkDisplay(xvfb);
    std::printf("program: %s\ndisplay: %s; scene graph: %s; %d runs each, memory read %d s after the first frame\n",
        qPrintable(programPath),
        display.isEmpty() ? "offscreen platform" : qPrintable(display + QStringLiteral(" (xcb)")),
        openGl ? "OpenGL" : "software", runs, settleSeconds);

    const QStringList sceneGraph = openGl ? QStringList { QStringLiteral("--opengl") } : QStringList();
    QList<qint64> programTimes, programMemory, minimalTimes, minimalMemory;
    for (int i = 0; i < runs; ++i) {
        const Sample program = measure(programPath, QStringList { QStringLiteral("--disable-breakpad") } + sceneGraph,
            true, display, settleSeconds);
        const Sample minimal = measure(QStringLiteral(KELO_MINIMAL_BINARY), sceneGraph, false, display, settleSeconds);
        std::printf("run %d: velmora first frame %lld ms, VmRSS %lld kB with %d child processes | minimal first "
                    "frame %lld ms, VmRSS %lld kB\n",
            i + 1, program.firstFrameMs, program.rssKb, program.children, minimal.firstFrameMs, minimal.rssKb);
        std::fflush(stdout);
        programTimes << program.firstFrameMs;
        programMemory << program.rssKb;
        minimalTimes << minimal.firstFrameMs;
        minimalMemory << minimal.rssKb;
    }
    const qint64 pt = TestSupport::median(programTimes), mt = TestSupport::median(minimalTimes);
    const qint64 pm = TestSupport::median(programMemory), mm = TestSupport::median(minimalMemory);
    std::printf("median: velmora %lld ms, %lld kB | minimal %lld ms, %lld kB\n", pt, pm, mt, mm);
    if (pt > 0 && mt > 0 && pm > 0 && mm > 0)
        std::printf("ratio velmora/minimal (%s): first frame %.2f, resident memory with children %.2f\n",
            openGl ? "OpenGL" : "software", double(pt) / double(mt), double(pm) / double(mm));
    else
        std::printf("ratio velmora/minimal: not available (a program showed no frame)\n");
    return 0;
}
