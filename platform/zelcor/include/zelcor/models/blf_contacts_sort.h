#pragma once
// The watched lines (busy lamps) sorted by the user's name choice.

#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Models {

class ContactSource;

class BlfContactsSort : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit BlfContactsSort(const QString& primarySortField, QObject* parent = nullptr);

    QString primarySortField() const { return m_PrimarySortField; }
    void changePrimarySortField(const QString& field);

    void setSourceModel(QAbstractItemModel* model) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The source model as a contact source, looked up once.
    const ContactSource* m_Source = nullptr;
    QString m_PrimarySortField;
};

} // namespace Models
} // namespace Zelcor
