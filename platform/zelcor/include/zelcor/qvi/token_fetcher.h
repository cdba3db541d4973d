#pragma once
// Fetches the session's sign-in token for one web page; tokenFetched carries each answer.

#include <QObject>
#include <QPointer>
#include <QSet>

namespace Zelcor {
namespace Configuration {
class Config;
}
namespace Qvi {

class TokenRetriever;

class TokenFetcher : public QObject
{
    Q_OBJECT
public:
    TokenFetcher(TokenRetriever* retriever, const Configuration::Config* config, QObject* parent = nullptr);

    // Asks for the token; without a retriever the answer is an error.
    void fetchToken();

signals:
    void tokenFetched(const QString& token, bool error);

private:
    void onTokenReceived(int requestId, const QString& token, bool error);

    QPointer<TokenRetriever> m_Retriever;
    QSet<int> m_Requests;
};

} // namespace Qvi
} // namespace Zelcor
