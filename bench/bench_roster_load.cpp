// Time from a session's start to its roster being in, and of look-ups by id and chat address,
// for a generated roster, and the resident memory with it loaded.
// Usage: bench_roster_load [contacts]   (prints figures; asserts nothing)

#include "process_tree.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int contacts = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    Zelcor::Simulation::Clock::setDelayMs(0);

    Zelcor::Simulation::GeneratorOptions options;
    options.contacts = contacts;
    options.directoryUsers = contacts + 1000;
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
    Zelcor::Simulation::Server server(Zelcor::Simulation::DataLoader::loadFile(path), QString());
    const QString account = server.accounts().names().value(0);

    Zelcor::Sessions::SessionManagerBase session(&server, account, nullptr, nullptr);
    Zelcor::Contacts::Contacts* manager = session.contactsManager().data();
    QElapsedTimer timer;
    timer.start();
    session.start();
    while (!manager->isRosterReceived())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const qint64 loadMs = timer.elapsed();

    timer.restart();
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
    return 0;
}
