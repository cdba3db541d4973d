#pragma once
// A filter over one contact model: rows whose text matches the filter's regular expression, in
// the source's order. The text compares without regard to case when asked.

#include "zelcor/models/contact_source.h"

#include <QSortFilterProxyModel>

#include <optional>

namespace Zelcor {
namespace Models {

class SearchFilter : public QSortFilterProxyModel, public ContactSource
{
    Q_OBJECT
public:
    // Above this many source rows a new text filters the rows again in one layout change.
    static constexpr int LargeSource = 2000;

    SearchFilter(QAbstractItemModel* model, bool caseInsensitive, QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* model) override;
    const Contacts::IContact* contactOfRow(const QModelIndex& index) const override;

    // Rows whose text holds `text` as it is (a filter of its own, not mixed with
    // setFilterRegExp). The rows of a small source come and go one run at a time; a large
    // source is filtered again at once, because each run removed or inserted costs every proxy
    // above its whole mapping, minutes for a short text over a hundred thousand rows.
    void setFilterText(const QString& text);
    QString filterText() const { return m_Text.value_or(QString()); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const ContactSource* m_Source = nullptr;
    std::optional<QString> m_Text;
};

} // namespace Models
} // namespace Zelcor
