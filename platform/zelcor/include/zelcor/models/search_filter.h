#pragma once
// A filter over one contact model: rows whose text matches the filter's regular expression, in
// the source's order. The text compares without regard to case when asked.

#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Models {

class SearchFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    SearchFilter(QAbstractItemModel* model, bool caseInsensitive, QObject* parent = nullptr);
};

} // namespace Models
} // namespace Zelcor
