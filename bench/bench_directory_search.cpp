// How a directory search of a large directory runs on the GUI thread: the time until the request
// returns, the longest single turn of the event loop while results arrive, and the time until all
// of them are there.
// Usage: bench_directory_search [directory users]   (prints figures; asserts nothing)

#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/simulation/clock.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using Zelcor::Controllers::Search::ContactSearchData;
using Zelcor::Controllers::Search::ContactSearchResult2;
using Zelcor::Controllers::Search::SearchController;

namespace {

void measure(SearchController* controller, int type, const ContactSearchData& data, const char* what)
{
    QElapsedTimer total;
    total.start();
    ContactSearchResult2* result = controller->startSearch(type, data);
    const qint64 returned = total.nsecsElapsed();
    if (!result) {
        std::printf("%s: not offered\n", what);
        return;
    }
    bool done = false;
    int chunks = 0;
    int results = 0;
    QObject::connect(result, &ContactSearchResult2::partialResult, [&chunks] { ++chunks; });
    QObject::connect(result, &ContactSearchResult2::searchDone, [&done, &results](const auto& all) {
        done = true;
        results = all.size();
    });
    qint64 longestTurn = 0;
    while (!done) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longestTurn = std::max(longestTurn, turn.nsecsElapsed());
    }
    std::printf(
        "%s: %d results in %d chunks; request returned after %.3f ms, longest turn %.2f ms, all after %.1f ms\n", what,
        results, chunks, returned / 1e6, longestTurn / 1e6, total.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    QCoreApplication application(argc, argv);
    Zelcor::Simulation::Clock::setDelayMs(0);
    Zelcor::Simulation::GeneratorOptions options;
    options.directoryUsers = argc > 1 ? std::max(10, atoi(argv[1])) : 10000;
    Zelcor::Simulation::ServiceData data;
    QString error;
    if (!Zelcor::Simulation::DataLoader::parse(Zelcor::Simulation::generateServiceData(options), &data, &error)) {
        std::printf("generated data refused: %s\n", qPrintable(error));
        return 1;
    }
    Zelcor::Simulation::Server server(data, QString());
    Zelcor::Sessions::SessionManagerBase session(&server, data.accounts.first().userName, nullptr, nullptr);
    session.start();
    while (session.getQviSession() && session.getQviSession()->getState() != Zelcor::Sessions::SubSession::Connected)
        QCoreApplication::processEvents();
    // The rest of the sign-in (the directory's connection and its presence) is not the search's.
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("directory of %d users\n", server.directory().size());
    measure(session.searchController(), 2, ContactSearchData(), "enterprise load (type 2)");
    measure(session.searchController(), 1, ContactSearchData(QStringLiteral("a*"), 0xFFFFFFFF), "text \"a*\" (type 1)");
    measure(
        session.searchController(), 1, ContactSearchData(QStringLiteral("zz*"), 0xFFFFFFFF), "text \"zz*\" (type 1)");
    return 0;
}
