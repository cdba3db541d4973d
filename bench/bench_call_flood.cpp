// A flood of scripted calls into the signed-in main window, as a probe sends them: a call every
// 60 ms from the directory's people in turn, each hung up by its far end a second later. It prints
// the longest stall of the GUI thread during the flood (a timer pings it every millisecond), the
// resident memory before, right after and ten seconds after the flood, and the log records the
// flood wrote per call. The program runs in a child process on the built-in data.
// Usage: bench_call_flood [calls] [interval ms]   (default: 2000 calls, 60 ms)
// Uses $DISPLAY when set, else an Xvfb of its own, else the offscreen platform. Asserts nothing.

#include "bench_application.h"
#include "bench_support.h"
#include "process_tree.h"
#include "zelcor/simulation/driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const char childOption[] = "--child";

const char* const callers[] = { "alice.martin", "bruno.keller", "chloe.dubois", "daniel.novak", "elena.rossi",
    "farid.haddad", "greta.lind", "hugo.silva", "ines.moreau", "jonas.falk" };

// The program's log in the child's data folder.
QByteArray logText()
{
    const QString data = qEnvironmentVariableIsSet("XDG_DATA_HOME")
        ? qEnvironmentVariable("XDG_DATA_HOME")
        : QDir::homePath() + QStringLiteral("/.local/share");
    QFile log(data + QStringLiteral("/Velmora/logs/qor.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

int floodOnce(int calls, int intervalMs)
{
    TestSupport::ApplicationArguments arguments({ QByteArrayLiteral("--disable-breakpad") });
    const std::unique_ptr<TestSupport::BenchApplication> started
        = TestSupport::benchApplicationReadyToSignIn(arguments);
    if (!started)
        return 2;
    TestSupport::BenchApplication& application = *started;
    application.loginHandler()->beginSignin();
    if (!TestSupport::runEventsUntil([&application] { return application.mainWindow() != nullptr; }, 120000))
        return 4;
    TestSupport::runEventsUntil([] { return false; }, 3000);
    Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::instance();
    if (!driver)
        return 5;
    const qint64 pid = QCoreApplication::applicationPid();
    const qint64 before = TestSupport::residentKb(pid);
    const int logBefore = logText().size();

    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ping;
    ping.setInterval(1);
    QObject::connect(&ping, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    int offered = 0;
    QTimer offer;
    offer.setInterval(intervalMs);
    QObject::connect(&offer, &QTimer::timeout, [&] {
        if (offered >= calls) {
            offer.stop();
            return;
        }
        const QString caller = QString::fromLatin1(callers[offered % int(std::size(callers))]);
        ++offered;
        driver->offerIncomingCall(caller);
        QTimer::singleShot(1000, driver, [driver, caller] {
            if (const int call = driver->callWith(caller))
                driver->hangUpCall(call);
        });
    });
    ping.start();
    offer.start();
    TestSupport::runEventsUntil([&] { return offered >= calls; }, calls * intervalMs * 20 + 60000);
    TestSupport::runEventsUntil([] { return false; }, 1500);
    ping.stop();
    const qint64 after = TestSupport::residentKb(pid);
    const qint64 flood = clock.elapsed();
    TestSupport::runEventsUntil([] { return false; }, 10000);
    const qint64 settled = TestSupport::residentKb(pid);
    const QByteArray written = logText().mid(logBefore);
    std::printf("%lld %lld %lld %lld %lld %lld %d\n", std::max<qint64>(0, longest / 1000000 - 1), flood, before, after,
        settled, qint64(written.size()) / std::max(1, calls), int(written.count("Unhandled id")));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const int calls = argc > 2 && qstrcmp(argv[1], childOption) == 0 ? atoi(argv[2])
        : argc > 1                                                   ? std::max(1, atoi(argv[1]))
                                                                     : 2000;
    const int intervalMs = argc > 3 && qstrcmp(argv[1], childOption) == 0 ? atoi(argv[3])
        : argc > 2 && qstrcmp(argv[1], childOption) != 0                  ? std::max(1, atoi(argv[2]))
                                                                          : 60;
    if (argc > 1 && qstrcmp(argv[1], childOption) == 0)
        return floodOnce(calls, intervalMs);

    QCoreApplication application(argc, argv);
    std::unique_ptr<TestSupport::XvfbDisplay> xvfb;
    const QString display = TestSupport::benchmarkDisplay(xvfb);
    QTemporaryDir root;
    QProcessEnvironment environment = TestSupport::isolatedEnvironment(root.path(), display);
    environment.remove(QStringLiteral("KELO_SIMULATION_DELAY_MS"));
    environment.remove(QStringLiteral("ZELCOR_SERVICE_DATA"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
        { QString::fromLatin1(childOption), QString::number(calls), QString::number(intervalMs) });
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        std::printf("the flood failed (exit code %d)\n", child.exitCode());
        return 1;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (figures.size() < 7) {
        std::printf("the flood printed no figures\n");
        return 1;
    }
    std::printf("display: %s; %d calls, one every %d ms\n",
        display.isEmpty() ? "offscreen platform" : qPrintable(display), calls, intervalMs);
    std::printf("longest GUI stall during the flood: %s ms (flood took %s ms)\n", figures.at(0).constData(),
        figures.at(1).constData());
    std::printf("resident memory (KiB): before %s, after the flood %s, 10 s later %s\n", figures.at(2).constData(),
        figures.at(3).constData(), figures.at(4).constData());
    std::printf("log written per call: %s bytes; \"Unhandled id\" records: %s\n", figures.at(5).constData(),
        figures.at(6).constData());
    return 0;
}
