// Start-up of the program against a minimal Qt Quick program (one QQuickView with a Controls 1
// button) on the same scene graph, started alternately under the same display: the time from
// process start to the first frame of the first window (for the program, the first frame that holds
// the user name field of its sign-in form), the resident memory of the process and
// all its child processes a few seconds later, and the ratios of the medians. For the program,
// the table of its start-up steps: each log line up to the first frame, by the median time since
// process start at which it was written, the median time it took after the line before, and the
// fastest run's time. The fastest runs and the load average are printed too: other work on the
// machine slows both programs, seldom alike.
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
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The minimal view writes the first record; the program, the second: its first frame that holds the
// user name field (a placeholder drawn before it does not count).
const QByteArray firstFrameMarker = "First frame of the first window shown";
const QByteArray formMarker = "First frame with the user name field shown";
const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");
const QRegularExpression threadNumber(QStringLiteral("\\[[0-9a-f]{6,}\\]"));
// The source file and line of a record: the function's name follows and says enough.
const QRegularExpression sourceLine(QStringLiteral("\\S+\\.(cpp|h):\\d+ "));

// One log line of the program up to its first frame: when it came, and its text without the time.
struct Step
{
    qint64 atMs;
    QString text;
};

struct Sample
{
    QList<Step> steps;
    qint64 firstFrameMs = -1;
    qint64 rssKb = -1; // the process and its children
    int children = 0;
};

// The wall-clock time of the marker line in `text`, or an invalid time.
QDateTime markerTime(const QByteArray& text, const QByteArray& marker)
{
    for (const QByteArray& line : text.split('\n')) {
        if (line.contains(marker))
            return QDateTime::fromString(QString::fromLatin1(line.left(23)), timeFormat);
    }
    return QDateTime();
}

// The lines of `log` up to the marker, timed from `started`; the text from after the time on.
QList<Step> stepsOf(const QByteArray& log, const QDateTime& started, const QByteArray& marker)
{
    QList<Step> steps;
    for (const QByteArray& line : log.split('\n')) {
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(line.left(23)), timeFormat);
        if (!at.isValid())
            continue;
        // The thread's number differs from run to run, the source path from build to build; the same
        // step has the same text without them.
        QString text = QString::fromUtf8(line.mid(23)).simplified();
        text.remove(threadNumber);
        text.remove(sourceLine);
        steps.append({ started.msecsTo(at), text.simplified().left(110) });
        if (line.contains(marker))
            break;
    }
    return steps;
}

// The start-up steps the runs have in common (by text, in the order of the first run), with the
// median time each was reached at.
void printSteps(const QList<Sample>& samples)
{
    if (samples.isEmpty() || samples.first().steps.isEmpty())
        return;
    std::printf("start-up steps of velmora (median ms since process start, ms after the step before, fastest run's ms "
                "since process start; steps under 2 ms left out):\n");
    qint64 previous = 0;
    for (int index = 0; index < samples.first().steps.size(); ++index) {
        const Step& step = samples.first().steps.at(index);
        QList<qint64> times;
        for (const Sample& sample : samples) {
            // The n-th line of that text in this run, so repeated lines line up.
            int seen = 0;
            for (int i = 0; i < index; ++i)
                seen += samples.first().steps.at(i).text == step.text ? 1 : 0;
            for (const Step& other : sample.steps) {
                if (other.text == step.text && seen-- == 0) {
                    times << other.atMs;
                    break;
                }
            }
        }
        // Steps that took under 2 ms are left out of the table.
        const qint64 at = TestSupport::median(times);
        if (at - previous < 2)
            continue;
        const qint64 fastest = times.isEmpty() ? -1 : *std::min_element(times.cbegin(), times.cend());
        std::printf("  %6lld ms  +%5lld  (%5lld)  %s\n", at, at - previous, fastest, qPrintable(step.text));
        previous = at;
    }
}

// The load average over the last minute, as the system reports it.
QByteArray loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0) : QByteArrayLiteral("?");
}

qint64 fastest(const QList<qint64>& values)
{
    qint64 best = -1;
    for (qint64 value : values) {
        if (value >= 0 && (best < 0 || value < best))
            best = value;
    }
    return best;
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
        frame = readsLog ? markerTime(logsBelow(root.path()), formMarker) : markerTime(output, firstFrameMarker);
    }
    if (frame.isValid()) {
        sample.firstFrameMs = started.msecsTo(frame);
        if (readsLog)
            sample.steps = stepsOf(logsBelow(root.path()), started, formMarker);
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
    std::printf("program: %s\ndisplay: %s; scene graph: %s; %d runs each, memory read %d s after the first frame; "
                "load average %s\n",
        qPrintable(programPath),
        display.isEmpty() ? "offscreen platform" : qPrintable(display + QStringLiteral(" (xcb)")),
        openGl ? "OpenGL" : "software", runs, settleSeconds, loadAverage().constData());

    const QStringList sceneGraph = openGl ? QStringList { QStringLiteral("--opengl") } : QStringList();
    QList<qint64> programTimes, programMemory, minimalTimes, minimalMemory;
    QList<Sample> programSamples;
    for (int i = 0; i < runs; ++i) {
        const Sample program = measure(programPath, QStringList { QStringLiteral("--disable-breakpad") } + sceneGraph,
            true, display, settleSeconds);
        const Sample minimal = measure(QStringLiteral(KELO_MINIMAL_BINARY), sceneGraph, false, display, settleSeconds);
        std::printf(
            "run %d: velmora user name field drawn %lld ms, VmRSS %lld kB with %d child processes | minimal first "
            "frame %lld ms, VmRSS %lld kB\n",
            i + 1, program.firstFrameMs, program.rssKb, program.children, minimal.firstFrameMs, minimal.rssKb);
        std::fflush(stdout);
        programSamples << program;
        programTimes << program.firstFrameMs;
        programMemory << program.rssKb;
        minimalTimes << minimal.firstFrameMs;
        minimalMemory << minimal.rssKb;
    }
    printSteps(programSamples);
    const qint64 pt = TestSupport::median(programTimes), mt = TestSupport::median(minimalTimes);
    const qint64 pm = TestSupport::median(programMemory), mm = TestSupport::median(minimalMemory);
    std::printf("median: velmora %lld ms, %lld kB | minimal %lld ms, %lld kB\n", pt, pm, mt, mm);
    if (pt > 0 && mt > 0 && pm > 0 && mm > 0)
        std::printf("ratio velmora/minimal (%s): first frame %.2f, resident memory with children %.2f\n",
            openGl ? "OpenGL" : "software", double(pt) / double(mt), double(pm) / double(mm));
    else
        std::printf("ratio velmora/minimal: not available (a program showed no frame)\n");
    // On a busy machine the fastest runs show best what the programs cost themselves.
    const qint64 pf = fastest(programTimes), mf = fastest(minimalTimes);
    if (pf > 0 && mf > 0)
        std::printf("fastest: velmora %lld ms | minimal %lld ms; ratio first frame %.2f; load average now %s\n", pf, mf,
            double(pf) / double(mf), loadAverage().constData());
    return 0;
}
