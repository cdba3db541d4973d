#pragma once
// Orders a contact card's fields for display: a fixed order, with the names in reading-aid
// (furigana) order when the user interface language asks for it.

#include <QList>
#include <QSortFilterProxyModel>

namespace Utils {

class FieldProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit FieldProxyModel(QObject* parent = nullptr);

    // Rebuilds the order for the current language and sorts again.
    void setupFieldOrder();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QList<int> m_FieldOrder;
};

} // namespace Utils
