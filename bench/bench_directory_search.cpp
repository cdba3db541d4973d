// How a directory search of a large directory runs on the GUI thread: the time until the request
// returns, the longest single turn of the event loop while results arrive, and the time until all
// of them are there; first as the search controller answers, then as the program's own search
// sources turn the answers into the contacts their groups show (the enterprise load of the main
// window, a text search, and a text search that replaces one still coming in).
// Usage: bench_directory_search [directory users]   (prints figures; asserts nothing)

#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/models/search_groups.h"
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
#include <functional>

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

// Runs `steps`, each as one turn of its own and the later ones five turns after the one before,
// then the event loop until the source no longer searches (its last result is a contact); prints
// the longest turn.
void measureSource(
    const char* what, const std::function<Utils::Search::Search*()>& source, const QList<std::function<void()>>& steps)
{
    QElapsedTimer total;
    total.start();
    qint64 longestTurn = 0;
    auto timed = [&longestTurn](const std::function<void()>& work) {
        QElapsedTimer turn;
        turn.start();
        work();
        longestTurn = std::max(longestTurn, turn.nsecsElapsed());
    };
    auto turn = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
    for (int i = 0; i < steps.size(); ++i) {
        for (int between = 0; i > 0 && between < 5; ++between)
            timed(turn);
        timed(steps.at(i));
    }
    Utils::Search::Search* searching = source();
    if (!searching) {
        std::printf("%s: not offered\n", what);
        return;
    }
    while (searching->isSearching())
        timed(turn);
    std::printf("%s: %d contacts; longest turn %.2f ms (target 16 ms), all after %.1f ms\n", what,
        searching->getContactsModel()->count(), longestTurn / 1e6, total.nsecsElapsed() / 1e6);
}

void measureSources(Zelcor::Sessions::SessionManagerBase* session)
{
    Zelcor::Models::SearchGroups groups(session->searchController()->config());
    Utils::Search::SearchManager manager(session, &groups, session->searchController());
    Utils::Search::Search* text = nullptr;
    for (Utils::Search::Search* source : manager.getSearches()) {
        if (source->searchType() == 1)
            text = source;
    }
    measureSource("program's enterprise source", [&manager] { return manager.getEnterpriseSearch(); },
        { [&manager] { manager.createEnterpriseSearch(); } });
    auto textSource = [text] { return text; };
    auto searchFor
        = [&manager](const QString& searched) { return [&manager, searched] { manager.setSearchText(searched); }; };
    measureSource("program's text source, \"an\"", textSource, { searchFor(QStringLiteral("an")) });
    measureSource("program's text source, \"er\" replaced by \"zz\" 5 turns later", textSource,
        { searchFor(QStringLiteral("er")), searchFor(QStringLiteral("zz")) });
    measureSource("program's text source, \"er\" then cleared 5 turns later", textSource,
        { searchFor(QStringLiteral("er")), searchFor(QString()) });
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
    measureSources(&session);
    return 0;
}
