// The main window's search at size, as a user types it: the longest stall of the GUI thread while
// signing in until the roster and the enterprise directory are in, then while the search shows
// what "a" finds, while Escape clears it, and the same for "zeno", then while the server pushes
// 10,000 presence changes as a script would (each due at once, in the order given), and while it
// adds a contact and removes one. A timer pings the GUI thread
// every millisecond; a stall is the longest gap between two pings, less the millisecond. Each
// data file (the built-in one and generated files of the given sizes) signs in in a process of
// its own, started in turn, and the medians are printed with the resident memory after the walk.
// Usage: bench_search_typing [runs] [contacts ...]   (default: 3 runs, 10000 and 100000)
// Uses $DISPLAY when set, else an Xvfb of its own, else the offscreen platform. Asserts nothing.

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
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const char childOption[] = "--child";

// The longest gap between two turns of the GUI thread's event loop while it runs.
class StallMeter
{
public:
    StallMeter()
    {
        m_Ping.setInterval(1);
        QObject::connect(&m_Ping, &QTimer::timeout, [this] {
            const qint64 now = m_Clock.nsecsElapsed();
            m_Longest = std::max(m_Longest, now - m_Last);
            m_Last = now;
        });
    }
    void start()
    {
        m_Longest = 0;
        m_Clock.start();
        m_Last = 0;
        m_Ping.start();
    }
    // In milliseconds, the ping's own interval left out.
    qint64 stop()
    {
        m_Ping.stop();
        return std::max<qint64>(0, m_Longest / 1000000 - 1);
    }

private:
    QTimer m_Ping;
    QElapsedTimer m_Clock;
    qint64 m_Last = 0;
    qint64 m_Longest = 0;
};

// Gives the window `text` as the search field does and lets the search settle.
qint64 typeAndMeasure(QML::MainWindow* window, StallMeter& meter, const QString& text)
{
    meter.start();
    window->searchTextChanged(text, true);
    const int delayMs = window->searchTextChangedDelay()->interval();
    // The delay, the search itself, and the directory's answers after it.
    TestSupport::runEventsUntil([] { return false; }, delayMs + 3000);
    return meter.stop();
}

// Lets the session take in what the server pushed until things are quiet.
qint64 settleAndMeasure(StallMeter& meter)
{
    TestSupport::runEventsUntil([] { return false; }, 3000);
    return meter.stop();
}

// 10,000 presence changes of the roster's directory users, pushed by the server's clock.
qint64 presenceBurst(Zelcor::Sessions::SessionManagerBase* session, StallMeter& meter)
{
    Zelcor::Simulation::Server* server = session->server();
    Zelcor::Simulation::Driver* driver = Zelcor::Simulation::Driver::forServer(server);
    QStringList people;
    for (const Zelcor::Simulation::Contact& contact : server->contacts().contacts(session->userName())) {
        if (!contact.directoryId.isEmpty())
            people.append(contact.directoryId);
    }
    if (!driver || people.isEmpty())
        return -1;
    meter.start();
    for (int i = 0; i < 10000; ++i) {
        const QString who = people.at(i % people.size());
        Zelcor::Simulation::Clock::later(
            driver, 0, [driver, who, i] { driver->changePresence(who, 1 + i % 3, QStringLiteral("busy %1").arg(i)); });
    }
    return settleAndMeasure(meter);
}

int walkOnce()
{
    TestSupport::ApplicationArguments arguments({ QByteArrayLiteral("--disable-breakpad") });
    const std::unique_ptr<TestSupport::BenchApplication> started
        = TestSupport::benchApplicationReadyToSignIn(arguments);
    if (!started)
        return 2;
    TestSupport::BenchApplication& application = *started;
    Zelcor::LoginHandler* handler = application.loginHandler();
    StallMeter meter;
    meter.start();
    handler->beginSignin();
    if (!TestSupport::runEventsUntil([&application] { return application.mainWindow() != nullptr; }, 120000))
        return 4;
    QML::MainWindow* window = application.mainWindow();
    const auto contacts = application.client()->currentSession()->contactsManager();
    if (!TestSupport::runEventsUntil([contacts] { return contacts->isRosterReceived(); }, 300000))
        return 5;
    if (!TestSupport::runEventsUntil([window] { return !window->property("enterpriseSearching").toBool(); }, 300000))
        return 6;
    TestSupport::runEventsUntil([] { return false; }, 1000);
    const qint64 signIn = meter.stop();
    const qint64 typedA = typeAndMeasure(window, meter, QStringLiteral("a"));
    const qint64 clearedA = typeAndMeasure(window, meter, QString());
    const qint64 typedZeno = typeAndMeasure(window, meter, QStringLiteral("zeno"));
    const qint64 clearedZeno = typeAndMeasure(window, meter, QString());
    Zelcor::Sessions::SessionManagerBase* session = application.client()->currentSession();
    const qint64 presence = presenceBurst(session, meter);
    Zelcor::Simulation::ContactBook& book = session->server()->contacts();
    meter.start();
    Zelcor::Simulation::Contact added;
    added.displayName = QStringLiteral("Aaron Added");
    added.groupIds = { 1 };
    const int addedId = book.addContact(session->userName(), added);
    const qint64 contactAdded = settleAndMeasure(meter);
    meter.start();
    const QList<Zelcor::Simulation::Contact> held = book.contacts(session->userName());
    if (!held.isEmpty())
        book.removeContact(session->userName(), held.first().id);
    const qint64 contactRemoved = settleAndMeasure(meter);
    std::printf("%lld %lld %lld %lld %lld %lld %lld %lld %lld\n", signIn, typedA, clearedA, typedZeno, clearedZeno,
        presence, addedId > 0 ? contactAdded : -1, contactRemoved,
        TestSupport::residentKb(QCoreApplication::applicationPid()));
    return 0;
}

constexpr int Figures = 9;
const char* const figureNames[Figures] = { "sign-in: longest stall", "typing \"a\": longest stall",
    "Escape after \"a\": longest stall", "typing \"zeno\": longest stall", "Escape after \"zeno\": longest stall",
    "10,000 presence changes: longest stall", "a contact added: longest stall", "a contact removed: longest stall",
    "resident memory after the walk (KiB)" };

QList<qint64> runChild(const QString& dataFile, const QString& display)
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
    QList<qint64> figures;
    if (!child.waitForFinished(900000) || child.exitCode() != 0) {
        std::printf("a walk failed (exit code %d)\n", child.exitCode());
        for (int i = 0; i < Figures; ++i)
            figures << -1;
        return figures;
    }
    for (const QByteArray& figure : child.readAllStandardOutput().trimmed().split('\n').last().split(' '))
        figures << figure.toLongLong();
    while (figures.size() < Figures)
        figures << -1;
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], childOption) == 0)
        return walkOnce();

    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes << std::max(1, atoi(argv[i]));
    if (sizes.isEmpty())
        sizes = { 10000, 100000 };

    QTemporaryDir folder;
    QStringList files = { QString() };
    QStringList names = { QStringLiteral("built-in") };
    for (int contacts : qAsConst(sizes)) {
        Zelcor::Simulation::GeneratorOptions options;
        options.contacts = contacts;
        options.directoryUsers = std::max(options.directoryUsers, contacts);
        const QString file = folder.filePath(QStringLiteral("generated-%1.json").arg(contacts));
        QString error;
        if (!Zelcor::Simulation::writeGeneratedServiceData(file, options, &error)) {
            std::printf("cannot write the data file: %s\n", qPrintable(error));
            return 1;
        }
        files << file;
        names << QString::number(contacts);
    }
    std::unique_ptr<TestSupport::XvfbDisplay> xvfb;
    const QString display = TestSupport::benchmarkDisplay(xvfb);
    std::printf("display: %s; %d runs each\n", display.isEmpty() ? "offscreen platform" : qPrintable(display), runs);

    // figures[file][figure] over the runs
    QVector<QVector<QList<qint64>>> figures(files.size(), QVector<QList<qint64>>(Figures));
    for (int run = 0; run < runs; ++run) {
        for (int file = 0; file < files.size(); ++file) {
            const QList<qint64> walk = runChild(files.at(file), display);
            std::printf("run %d, %s:", run + 1, qPrintable(names.at(file)));
            for (int i = 0; i < Figures; ++i) {
                figures[file][i] << walk.at(i);
                std::printf(" %lld", walk.at(i));
            }
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    std::printf("medians (ms, memory in KiB)");
    for (const QString& name : qAsConst(names))
        std::printf(" | %s", qPrintable(name));
    std::printf("\n");
    for (int i = 0; i < Figures; ++i) {
        std::printf("%s", figureNames[i]);
        for (int file = 0; file < files.size(); ++file)
            std::printf(" | %lld", TestSupport::median(figures[file][i]));
        std::printf("\n");
    }
    return 0;
}
