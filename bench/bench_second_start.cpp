// Time a second start takes to hand its command line to the running instance and exit.
// Usage: bench_second_start [runs]   (prints figures; asserts nothing)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

QProcessEnvironment isolatedEnvironment(const QString& root)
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
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    return environment;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir root;
    const QProcessEnvironment environment = isolatedEnvironment(root.path());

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
