/*
 * Names the Outlook source and turns its numeric error codes into translated log messages, after
 * the base class has handled the error.
 */
#include "Utils/Search/search_outlook.h"

#include "Utils/Search/search_logging.h"

namespace Utils {
namespace Search {

namespace {
const int Initializing = 1;
const int Timeout = 2;
const int Described = 3;
} // namespace

SearchOutlook::SearchOutlook(Zelcor::Sessions::SessionManagerBase* sessionManager,
    Zelcor::Controllers::Search::SearchController* controller, const Zelcor::Configuration::Config* config,
    QObject* searchGroups, QObject* parent)
    : Search(sessionManager, controller, config, searchGroups, true, parent)
{ }

QString SearchOutlook::name() const
{
    return tr("Outlook");
}

void SearchOutlook::onSearchError(int code, const QString& error)
{
    // The base class goes first, as the code below only chooses the text to log.
    Search::onSearchError(code, error);
    QString text;
    // Only code 3 uses the text that came with the error. Code 3 with an empty text falls through
    // to the unknown error message, as does a code such as 9.
    if (code == Initializing)
        text = tr("Outlook search is initializing", "ERROR");
    else if (code == Timeout)
        text = tr("Operation timeout", "ERROR");
    else if (code == Described && !error.isEmpty())
        text = error;
    else
        text = tr("Unknown error while obtaining contacts from Outlook", "ERROR");
    SEARCH_LOG_ERROR << "Outlook error: " << text;
}

} // namespace Search
} // namespace Utils
