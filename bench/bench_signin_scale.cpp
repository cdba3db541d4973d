// Sign-in at size: the time from the sign-in click to the first frame of the main window, with
// the built-in service data and with a generated data file of 10,000 contacts (and as many
// directory users), each in a process of its own started alternately, and the ratio of the medians.
// Usage: bench_signin_scale [runs per data file] [contacts]
// Uses $DISPLAY when set, else an Xvfb of its own, else the offscreen platform; the simulation's
// default answer delay. Prints figures; asserts nothing.

#include "application_test.h"
#include "bench_support.h"
#include "kelo_application.h"
#include "libqml/components/main_window.h"
#include "startup.h"
#include "zelcor/client.h"
#include "zelcor/login_handler.h"
#include "zelcor/simulation/generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const char childOption[] = "--child";

// The program's application with its client and main window in reach.
class BenchApplication : public KELOApplication
{
public:
    using KELOApplication::KELOApplication;
    Zelcor::LoginHandler* loginHandler() const { return m_Client ? m_Client->getLoginHandler() : nullptr; }
    QML::MainWindow* mainWindow() const { return m_MainWindow.data(); }
};

// One sign-in, started as the program starts; prints the milliseconds to the main window's first frame.
int signInOnce()
{
    TestSupport::ApplicationArguments arguments({ QByteArrayLiteral("--disable-breakpad") });
    TestSupport::prepareApplication(arguments);
    Startup::prepareBeforeApplication();
    BenchApplication application(arguments.argc(), arguments.argv());
    Startup::initializeSharedOpenGLContext();
    Startup::initializeWebEngine();
    if (!application.initialize())
        return 2;
    Zelcor::LoginHandler* handler = application.loginHandler();
    if (!QTest::qWaitFor([handler] { return handler->getLoginState() == Zelcor::LoginHandler::SignedOut; }, 60000))
        return 3;
    handler->setUsername(QStringLiteral("demo"));
    handler->setPassword(QStringLiteral("demo"));
    QElapsedTimer clock;
    clock.start();
    handler->beginSignin();
    if (!QTest::qWaitFor([&application] { return application.mainWindow() != nullptr; }, 60000))
        return 4;
    bool drawn = false;
    QObject::connect(application.mainWindow(), &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    if (!QTest::qWaitFor([&drawn] { return drawn; }, 60000))
        return 5;
    std::printf("%lld\n", clock.elapsed());
    return 0;
}

qint64 runChild(const QString& dataFile, const QString& display)
{
    QTemporaryDir root;
    QProcessEnvironment environment = TestSupport::isolatedEnvironment(root.path(), display);
    environment.remove(QStringLiteral("KELO_SIMULATION_DELAY_MS"));
    environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
    if (dataFile.isEmpty())
        environment.remove(QStringLiteral("ZELCOR_SERVICE_DATA"));
    else
        environment.insert(QStringLiteral("ZELCOR_SERVICE_DATA"), dataFile);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(childOption) });
    if (!child.waitForFinished(180000) || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const qint64 milliseconds = child.readAllStandardOutput().trimmed().split('\n').last().toLongLong(&ok);
    return ok ? milliseconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], childOption) == 0)
        return signInOnce();

    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    Zelcor::Simulation::GeneratorOptions options;
    options.contacts = argc > 2 ? std::max(1, atoi(argv[2])) : 10000;
    options.directoryUsers = std::max(options.directoryUsers, options.contacts);

    QTemporaryDir folder;
    const QString dataFile = folder.filePath(QStringLiteral("generated.json"));
    QString error;
    if (!Zelcor::Simulation::writeGeneratedServiceData(dataFile, options, &error)) {
        std::printf("cannot write the data file: %s\n", qPrintable(error));
        return 1;
    }
    std::unique_ptr<TestSupport::XvfbDisplay> xvfb;
    const QString display = TestSupport::benchmarkDisplay(xvfb);
    std::printf("display: %s; %d runs each; generated file: %d contacts, %d directory users, %lld bytes\n",
        display.isEmpty() ? "offscreen platform" : qPrintable(display), runs, options.contacts, options.directoryUsers,
        QFileInfo(dataFile).size());

    QList<qint64> builtIn, generated;
    for (int i = 0; i < runs; ++i) {
        builtIn << runChild(QString(), display);
        generated << runChild(dataFile, display);
        std::printf("run %d: sign-in to the main window's first frame: built-in data %lld ms | generated %lld ms\n",
            i + 1, builtIn.last(), generated.last());
        std::fflush(stdout);
    }
    const qint64 b = TestSupport::median(builtIn), g = TestSupport::median(generated);
    std::printf("median: built-in %lld ms | generated %lld ms\n", b, g);
    if (b > 0 && g > 0)
        std::printf("ratio generated/built-in: %.2f\n", double(g) / double(b));
    return 0;
}
