#pragma once
// A filter over one contact model: rows whose text matches the filter's regular expression, in
// the source's order. The text compares without regard to case when asked.

#include "zelcor/models/contact_source.h"

#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Models {

class SearchFilter : public QSortFilterProxyModel, public ContactSource
{
    Q_OBJECT
public:
    SearchFilter(QAbstractItemModel* model, bool caseInsensitive, QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;
    const Contacts::IContact* contactOfRow(const QModelIndex& index) const override;

private:
    const ContactSource* m_Source = nullptr;
};

} // namespace Models
} // namespace Zelcor
