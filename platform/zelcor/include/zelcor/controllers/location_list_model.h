#pragma once
// The locations of a call service (anywhere locations, simultaneous-ring numbers) as a list: one
// row per location object, which the row gives as a QObject* under the list's object role. The
// list owns its objects.

#include <QAbstractListModel>
#include <QList>

namespace Zelcor {
namespace Controllers {

class LocationListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    LocationListModel(int objectRole, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int objectRole() const { return m_ObjectRole; }
    QObject* objectAt(int row) const { return m_Objects.value(row); }
    QList<QObject*> objects() const { return m_Objects; }

    // Replaces every row: the old objects are removed (and deleted), the new ones inserted.
    void replaceAll(const QList<QObject*>& objects);
    // Inserts one row (clamped to the list); the list takes the object.
    void insertObject(int row, QObject* object);
    // Removes one row and hands its object to the caller; null for a row out of range.
    QObject* takeObjectAt(int row);

private:
    const int m_ObjectRole;
    QList<QObject*> m_Objects;
};

} // namespace Controllers
} // namespace Zelcor
