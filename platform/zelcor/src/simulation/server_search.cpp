// The server's one-shot directory search errors.

#include "zelcor/simulation/server.h"

namespace Zelcor {
namespace Simulation {

// Arms a failure for a search of this type; it stays until takeDirectorySearchFailure collects it.
void Server::failNextDirectorySearch(int type, int code, const QString& text)
{
    m_DirectorySearchFailures.insert(type, qMakePair(code, text));
}

bool Server::takeDirectorySearchFailure(int type, int* code, QString* text)
{
    const auto failure = m_DirectorySearchFailures.constFind(type);
    if (failure == m_DirectorySearchFailures.constEnd())
        return false;
    // Either output may be null when the caller does not need it.
    if (code)
        *code = failure->first;
    if (text)
        *text = failure->second;
    // Erased as it is taken, so one armed failure fails one search. The iterator is of no use
    // afterwards, hence the copies above.
    m_DirectorySearchFailures.erase(failure);
    return true;
}

} // namespace Simulation
} // namespace Zelcor
