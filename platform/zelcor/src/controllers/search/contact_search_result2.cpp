/*
 * Carries one search from request to end: chunks are passed on while it runs, then searchDone or
 * searchError closes it, or a cancel ends it silently. Every ending passes through end(), after
 * which chunks and further endings are ignored.
 */
#include "zelcor/controllers/search/contact_search_result2.h"

namespace Zelcor {
namespace Controllers {
namespace Search {

namespace {
const bool registered = [] {
    qRegisterMetaType<ContactSearchResult>();
    qRegisterMetaType<QList<ContactSearchResult>>();
    return true;
}();
} // namespace

ContactSearchResult2::ContactSearchResult2(int type, const QString& text, QObject* parent)
    : QObject(parent)
    , m_Type(type)
    , m_Text(text)
{
    Q_UNUSED(registered)
}

void ContactSearchResult2::deliverChunk(const QList<ContactSearchResult>& results)
{
    if (!m_Finished)
        emit partialResult(results);
}

void ContactSearchResult2::finish(const QList<ContactSearchResult>& results)
{
    if (m_Finished)
        return;
    // The search is marked finished before the signal, so a slot that calls back in cannot end it
    // twice.
    end();
    emit searchDone(results);
}

void ContactSearchResult2::fail(int code, const QString& error)
{
    if (m_Finished)
        return;
    end();
    emit searchError(code, error);
}

void ContactSearchResult2::cancel()
{
    if (!m_Finished)
        end();
}

void ContactSearchResult2::end()
{
    m_Finished = true;
    deleteLater();
}

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
