// Time from a session's start to its roster being in, and of look-ups by id and chat address,
// for a generated roster, and the resident memory with it loaded; then the heap in use after each
// step (data read, server made, roster in, the enterprise directory's contacts in) per contact.
// Usage: bench_roster_load [contacts]   (prints figures; asserts nothing)

#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "process_tree.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

// Counts the bytes malloc has handed out and not yet got back, so memory that was freed but is
// still kept by the allocator does not show here, unlike in the resident figure.
qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Text that is not a number reads as 0 and becomes 1, which also keeps the division per
    // contact at the end away from zero.
    const int contacts = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    Zelcor::Simulation::Clock::setDelayMs(0);

    Zelcor::Simulation::GeneratorOptions options;
    options.contacts = contacts;
    options.directoryUsers = contacts + 1000;
    // History, voicemails and rooms are left out so that they do not blur the cost per contact.
    options.historyEntries = 0;
    options.voicemails = 0;
    options.rooms = 0;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("roster.json"));
    QString error;
    if (!Zelcor::Simulation::writeGeneratedServiceData(path, options, &error)) {
        std::fprintf(stderr, "cannot write the data file: %s\n", qPrintable(error));
        return 1;
    }
    // Taken after the file is written, so that what generating it left on the heap is not charged
    // to the first step.
    const qint64 heapAtStart = heapInUse();
    QList<QPair<const char*, qint64>> steps;
    Zelcor::Simulation::ServiceData data = Zelcor::Simulation::DataLoader::loadFile(path);
    steps.append({ "data read", heapInUse() });
    Zelcor::Simulation::Server server(data, QString());
    // Drops this function's own copy before the next figure, which would otherwise still include
    // data that only this variable holds.
    data = Zelcor::Simulation::ServiceData();
    steps.append({ "server made (data read let go)", heapInUse() });
    const QString account = server.accounts().names().value(0);

    Zelcor::Sessions::SessionManagerBase session(&server, account, nullptr, nullptr);
    Zelcor::Contacts::Contacts* manager = session.contactsManager().data();
    QElapsedTimer timer;
    timer.start();
    session.start();
    while (!manager->isRosterReceived())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 loadMs = timer.elapsed();
    // This step also covers building the session, which the load time leaves out because its timer
    // starts afterwards.
    steps.append({ "roster in", heapInUse() });

    timer.restart();
    // Each contact can count twice, once by id and once by address: 10000 contacts that are all
    // found give 20000.
    int found = 0;
    for (const Zelcor::Contacts::IContact* contact : manager->contactList()) {
        found += manager->getContact(contact->id()) ? 1 : 0;
        found += manager->getContactByJid(contact->jid()) ? 1 : 0;
    }
    const qint64 lookUpMs = timer.elapsed();
    std::printf("roster of %d contacts (%d groups): loaded in %lld ms; %d look-ups by id and address in %lld ms; "
                "resident memory %lld MiB\n",
        manager->count(), int(manager->groupList(false).size()), loadMs, found, lookUpMs,
        TestSupport::residentKb(QCoreApplication::applicationPid()) / 1024);

    // Made only after the roster's figures are printed, so the directory's contacts are in neither
    // the load time nor the resident memory.
    Zelcor::Models::SearchGroups groups(session.searchController()->config());
    Utils::Search::SearchManager searches(&session, &groups, session.searchController());
    searches.createEnterpriseSearch();
    while (searches.isSearching(Zelcor::Controllers::Search::SearchController::QviEnterprise))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Gives work still queued when the search reports its end a chance to run before the heap is
    // read.
    for (int turn = 0; turn < 100; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    steps.append({ "enterprise directory's contacts in", heapInUse() });
    // Each step is compared with the one before it, the first with the start: 20480000 bytes more
    // for 10000 contacts prints +2.00 KiB. The divisor stays the roster's size, even for the
    // larger directory.
    qint64 before = heapAtStart;
    for (const auto& step : steps) {
        std::printf("heap in use after %s: %lld KiB (+%.2f KiB per contact)\n", step.first, step.second / 1024,
            double(step.second - before) / 1024.0 / contacts);
        before = step.second;
    }
    return 0;
}
