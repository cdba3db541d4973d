#pragma once
// The participants of a session sorted by name: the user first, then the others by the contact
// field chosen as the primary sort field (first or last name), falling back to the shown name.

#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Models {

class CommsSessionParticipantsSort : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // `sortField` is a contact field number (Properties::Key); `descending` reverses the order.
    CommsSessionParticipantsSort(int sortField, bool descending, QObject* parent = nullptr);

    int primarySortField() const { return m_SortField; }
    void changePrimarySortField(int sortField);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString sortText(const QModelIndex& index) const;

    int m_SortField;
};

} // namespace Models
} // namespace Zelcor
