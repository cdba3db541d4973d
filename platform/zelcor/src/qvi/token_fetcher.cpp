/*
 * Fetches a login token for one requester from a retriever that may be shared. The ids of its open
 * requests are kept in m_Requests, and only answers to those are passed on as tokenFetched.
 */
#include "zelcor/qvi/token_fetcher.h"

#include "zelcor/qvi/token_retriever.h"
#include "zelcor/simulation/clock.h"

namespace Zelcor {
namespace Qvi {

TokenFetcher::TokenFetcher(TokenRetriever* retriever, const Configuration::Config*, QObject* parent)
    : QObject(parent)
    , m_Retriever(retriever)
{
    if (retriever)
        connect(retriever, &TokenRetriever::tokenReceived, this, &TokenFetcher::onTokenReceived);
}

void TokenFetcher::fetchToken()
{
    if (!m_Retriever) {
        // Without a retriever the caller still gets an answer, an error with an empty token, by
        // way of the clock.
        Simulation::Clock::later(this, [this] { emit tokenFetched(QString(), true); });
        return;
    }
    // The id is known only once requestToken returns, so the answer must not come from inside that
    // call; it would not be recognised.
    m_Requests.insert(m_Retriever->requestToken());
}

void TokenFetcher::onTokenReceived(int requestId, const QString& token, bool error)
{
    // Answers to other pages' requests are theirs.
    if (m_Requests.remove(requestId))
        emit tokenFetched(token, error);
}

} // namespace Qvi
} // namespace Zelcor
