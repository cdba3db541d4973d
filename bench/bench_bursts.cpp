// Bursts the server pushes into a signed-in session with a large roster: many presence changes
// at once, then many chats from different people at once. For each, the longest single turn of
// the event loop while the session takes them in (the time the program cannot draw a frame;
// a frame is 16 ms), and the time until the event loop is quiet again. The server's own work of
// sending them is done before the measurement starts.
// Usage: bench_bursts [contacts [presence changes [chats]]]   (prints figures; asserts nothing)

#include "zelcor/contacts/contacts.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/service_data.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

struct Turns
{
    qint64 longestNs = 0;
    qint64 longestCpuNs = 0; // the longest turn's own work, without the waits of a busy machine
    qint64 over16 = 0;
    qint64 untilQuietMs = 0;
};

// CPU time of the GUI thread: on a busy machine a turn that does nothing can still take long on
// the clock while the thread waits for a processor.
qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Runs the event loop until no turn has spent more than a fifth of a millisecond of CPU for
// `quietMs` (the session's periodic timers cost less than that).
Turns runUntilQuiet(int quietMs)
{
    Turns turns;
    QElapsedTimer total;
    total.start();
    QElapsedTimer sinceWork;
    sinceWork.start();
    qint64 lastWorkMs = 0;
    while (sinceWork.elapsed() < quietMs) {
        QElapsedTimer turn;
        turn.start();
        const qint64 cpuBefore = threadCpuNs();
        QCoreApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents);
        const qint64 ns = turn.nsecsElapsed();
        turns.longestNs = std::max(turns.longestNs, ns);
        const qint64 cpuNs = threadCpuNs() - cpuBefore;
        turns.longestCpuNs = std::max(turns.longestCpuNs, cpuNs);
        if (cpuNs > 200000) {
            turns.over16 += ns > 16000000 ? 1 : 0;
            lastWorkMs = total.elapsed();
            sinceWork.restart();
        }
    }
    turns.untilQuietMs = lastWorkMs;
    return turns;
}

void print(const char* what, int count, const Turns& turns)
{
    std::printf("%s (%d): longest turn %.1f ms (%.2fx a 16 ms frame; longest CPU of a turn %.1f ms), %lld turns "
                "over 16 ms, taken in after %lld ms\n",
        what, count, turns.longestNs / 1e6, turns.longestNs / 16e6, turns.longestCpuNs / 1e6, turns.over16,
        turns.untilQuietMs);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QGuiApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is known
    const int contacts = argc > 1 ? std::max(10, atoi(argv[1])) : 10000;
    const int presenceChanges = argc > 2 ? std::max(1, atoi(argv[2])) : 10000;
    const int chats = argc > 3 ? std::max(1, atoi(argv[3])) : 5000;
    Zelcor::Simulation::Clock::setDelayMs(0);

    Zelcor::Simulation::GeneratorOptions options;
    options.contacts = contacts;
    options.directoryUsers = contacts + 1000;
    options.historyEntries = 0;
    options.voicemails = 0;
    options.rooms = 0;
    Zelcor::Simulation::ServiceData data;
    QString error;
    if (!Zelcor::Simulation::DataLoader::parse(Zelcor::Simulation::generateServiceData(options), &data, &error)) {
        std::fprintf(stderr, "generated data refused: %s\n", qPrintable(error));
        return 1;
    }
    Zelcor::Simulation::Server server(data, QString());
    Zelcor::Simulation::Driver driver(&server);
    const QString account = server.accounts().names().value(0);
    Zelcor::Sessions::SessionManagerBase session(&server, account, nullptr, nullptr);
    Zelcor::Contacts::Contacts* manager = session.contactsManager().data();
    session.start();
    while (!manager->isRosterReceived())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    runUntilQuiet(1000); // the rest of the sign-in

    QStringList people;
    for (const Zelcor::Simulation::Contact& contact : server.contacts().contacts(account))
        if (!contact.directoryId.isEmpty())
            people.append(contact.directoryId);
    if (people.isEmpty()) {
        std::fprintf(stderr, "the roster has no directory users\n");
        return 1;
    }
    std::printf("roster of %d contacts, %d of them in the directory\n", manager->count(), int(people.size()));

    for (int i = 0; i < presenceChanges; ++i)
        driver.changePresence(people.at(i % people.size()), 1 + i % 3, QStringLiteral("busy %1").arg(i));
    print("presence changes", presenceChanges, runUntilQuiet(1000));

    const int writers = std::min(chats, int(people.size()));
    for (int i = 0; i < writers; ++i)
        driver.sendChat(people.at(i), QStringLiteral("Hello number %1").arg(i));
    print("chats from different people", writers, runUntilQuiet(1000));
    return 0;
}
