// Time a second start takes to hand its command line to the running instance and exit.
// Usage: bench_second_start [runs]   (prints figures; asserts nothing)

#include "bench_support.h"
#include "kelo_build_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir root;
    // The offscreen platform: the hand-over needs no display.
    const QProcessEnvironment environment = TestSupport::isolatedEnvironment(root.path(), QString());

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(QStringLiteral(KELO_VELMORA_BINARY), QStringList());
    first.waitForStarted();
    QThread::sleep(3); // let the first instance reach its event loop

    QList<qint64> times;
    for (int i = 0; i < runs; ++i) {
        QProcess second;
        second.setProcessEnvironment(environment);
        QElapsedTimer clock;
        clock.start();
        second.start(QStringLiteral(KELO_VELMORA_BINARY), { QStringLiteral("--kelo:bench%1").arg(i) });
        second.waitForFinished(30000);
        times.append(clock.elapsed());
    }
    first.terminate();
    first.waitForFinished(5000);

    std::sort(times.begin(), times.end());
    std::printf("second start hand-over, %d runs: min %lld ms, median %lld ms, max %lld ms\n", runs, times.first(),
        times.at(times.size() / 2), times.last());
    return 0;
}
