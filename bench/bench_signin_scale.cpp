// Sign-in at size: the time from the sign-in click to the first frame of the main window, and to
// the first frame that shows the roster's contacts in its contact list, with the built-in service data and
// with a generated data file of 10,000 contacts (and as many directory users), each in a process
// of its own started alternately, and the ratio of the medians; then the main window's resident
// memory and heap in use once the roster and the enterprise directory are in, and what each
// generated contact adds to them.
// Usage: bench_signin_scale [runs per data file] [contacts]
// Uses $DISPLAY when set, else an Xvfb of its own, else the offscreen platform; the simulation's
// default answer delay. Prints figures; asserts nothing.

#include "bench_application.h"
#include "bench_support.h"
#include "kelo_application.h"
#include "libqml/components/main_window.h"
#include "process_tree.h"
#include "startup.h"
#include "zelcor/client.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/login_handler.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const char childOption[] = "--child";

// The program's application with its client and main window in reach.

// The rows of the main window's contact list as its scene sees them.
int contactRows(const QML::MainWindow* window)
{
    const QQmlContext* context = window->rootObject() ? QQmlEngine::contextForObject(window->rootObject()) : nullptr;
    const auto* model = context
        ? context->contextProperty(QStringLiteral("mainWindowContactModel")).value<QAbstractItemModel*>()
        : nullptr;
    return model ? model->rowCount() : 0;
}

// One sign-in, started as the program starts; prints the milliseconds to the main window's first
// frame and to its first frame with the roster in the contact list, then, once the enterprise
// directory is loaded too and things are quiet, the resident memory and the heap in use in KiB.
int signInOnce()
{
    TestSupport::ApplicationArguments arguments({ QByteArrayLiteral("--disable-breakpad") });
    const std::unique_ptr<TestSupport::BenchApplication> started
        = TestSupport::benchApplicationReadyToSignIn(arguments);
    if (!started)
        return 2;
    TestSupport::BenchApplication& application = *started;
    Zelcor::LoginHandler* handler = application.loginHandler();
    QElapsedTimer clock;
    clock.start();
    handler->beginSignin();
    if (!TestSupport::runEventsUntil([&application] { return application.mainWindow() != nullptr; }, 60000))
        return 4;
    QML::MainWindow* window = application.mainWindow();
    bool drawn = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
    if (!TestSupport::runEventsUntil([&drawn] { return drawn; }, 60000))
        return 5;
    const qint64 firstFrame = clock.elapsed();
    // The list draws its rows as soon as its model has them; the chat connection, which may come
    // later, changes only the text an empty list shows.
    const Zelcor::Sessions::SessionManagerBase* session = application.client()->currentSession();
    if (!session)
        return 6;
    const auto contacts = session->contactsManager();
    if (!TestSupport::runEventsUntil(
            [window, contacts] { return contacts->isRosterReceived() && contactRows(window) > 0; }, 120000))
        return 6;
    drawn = false;
    window->update();
    if (!TestSupport::runEventsUntil([&drawn] { return drawn; }, 60000))
        return 7;
    const qint64 rosterShown = clock.elapsed();
    if (!TestSupport::runEventsUntil([window] { return !window->property("enterpriseSearching").toBool(); }, 120000))
        return 8;
    QTest::qWait(2000);
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%lld %lld %lld %lld\n", firstFrame, rosterShown,
        TestSupport::residentKb(QCoreApplication::applicationPid()), qint64(heap.uordblks / 1024));
    return 0;
}

struct Times
{
    qint64 firstFrame = -1;
    qint64 rosterShown = -1;
    qint64 residentKb = -1;
    qint64 heapKb = -1;
};

Times runChild(const QString& dataFile, const QString& display)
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
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    bool ok[4] = {};
    Times times;
    times.firstFrame = figures.value(0).toLongLong(&ok[0]);
    times.rosterShown = figures.value(1).toLongLong(&ok[1]);
    times.residentKb = figures.value(2).toLongLong(&ok[2]);
    times.heapKb = figures.value(3).toLongLong(&ok[3]);
    return ok[0] && ok[1] && ok[2] && ok[3] ? times : Times();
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

    QList<qint64> builtIn, generated, builtInRoster, generatedRoster, builtInResident, generatedResident, builtInHeap,
        generatedHeap;
    for (int i = 0; i < runs; ++i) {
        const Times b = runChild(QString(), display);
        const Times g = runChild(dataFile, display);
        builtIn << b.firstFrame;
        generated << g.firstFrame;
        builtInRoster << b.rosterShown;
        generatedRoster << g.rosterShown;
        builtInResident << b.residentKb;
        generatedResident << g.residentKb;
        builtInHeap << b.heapKb;
        generatedHeap << g.heapKb;
        std::printf("run %d: sign-in to the main window's first frame: built-in data %lld ms | generated %lld ms; "
                    "to the roster shown: built-in %lld ms | generated %lld ms; main window resident: built-in "
                    "%lld KiB | generated %lld KiB, heap in use: built-in %lld KiB | generated %lld KiB\n",
            i + 1, b.firstFrame, g.firstFrame, b.rosterShown, g.rosterShown, b.residentKb, g.residentKb, b.heapKb,
            g.heapKb);
        std::fflush(stdout);
    }
    auto report = [](const char* what, const QList<qint64>& builtInTimes, const QList<qint64>& generatedTimes) {
        const qint64 b = TestSupport::median(builtInTimes), g = TestSupport::median(generatedTimes);
        std::printf("median %s: built-in %lld ms | generated %lld ms\n", what, b, g);
        if (b > 0 && g > 0)
            std::printf("ratio generated/built-in: %.2f\n", double(g) / double(b));
    };
    report("to the first frame", builtIn, generated);
    report("to the roster shown", builtInRoster, generatedRoster);
    // Each generated contact comes with a directory user of its own; the figure is per contact.
    auto perContact = [&options](const char* what, const QList<qint64>& builtInKb, const QList<qint64>& generatedKb) {
        const qint64 b = TestSupport::median(builtInKb), g = TestSupport::median(generatedKb);
        std::printf("median main window %s: built-in %lld KiB | generated %lld KiB; per generated contact %.2f KiB "
                    "(target 4 KiB)\n",
            what, b, g, b > 0 && g > 0 ? double(g - b) / options.contacts : -1.0);
    };
    perContact("resident memory", builtInResident, generatedResident);
    perContact("heap in use", builtInHeap, generatedHeap);
    return 0;
}
