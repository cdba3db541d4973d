#pragma once
// One running directory search. Its results arrive later, in chunks: partialResult carries the
// results of one chunk (new ones only), searchDone every result of the search; or searchError
// ends it instead. After the search controller cancels it, nothing more arrives. The controller
// owns it and deletes it once it is over, so holders keep a QPointer.

#include "zelcor/controllers/search/contact_search_result.h"

#include <QList>
#include <QObject>
#include <QString>

namespace Zelcor {
namespace Controllers {
namespace Search {

class ContactSearchResult2 : public QObject
{
    Q_OBJECT
public:
    ContactSearchResult2(int type, const QString& text, QObject* parent = nullptr);

    int searchType() const { return m_Type; }
    QString text() const { return m_Text; }
    bool isFinished() const { return m_Finished; }

    // Used by the search controller.
    void deliverChunk(const QList<ContactSearchResult>& results);
    void finish(const QList<ContactSearchResult>& results);
    void fail(int code, const QString& error);
    void cancel();

signals:
    void partialResult(const QList<Zelcor::Controllers::Search::ContactSearchResult>& results);
    void searchDone(const QList<Zelcor::Controllers::Search::ContactSearchResult>& results);
    void searchError(int code, const QString& error);

private:
    void end();

    int m_Type;
    QString m_Text;
    bool m_Finished = false;
};

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
