/*
 * A flat list model that offers QObject pointers under one role, chosen at construction and named
 * "location" for QML. The model becomes the parent of the objects put in, so they are deleted with
 * it unless takeObjectAt hands them back.
 */
#include "zelcor/controllers/location_list_model.h"

namespace Zelcor {
namespace Controllers {

LocationListModel::LocationListModel(int objectRole, QObject* parent)
    : QAbstractListModel(parent)
    , m_ObjectRole(objectRole)
{ }

int LocationListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : m_Objects.size();
}

QVariant LocationListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    if (role == m_ObjectRole)
        return QVariant::fromValue(m_Objects.at(index.row()));
    return QVariant();
}

QHash<int, QByteArray> LocationListModel::roleNames() const
{
    return { { m_ObjectRole, QByteArrayLiteral("location") } };
}

void LocationListModel::replaceAll(const QList<QObject*>& objects)
{
    if (!m_Objects.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, m_Objects.size() - 1);
        // The old objects are deleted only after the removal has been announced as complete, so
        // views let go of them while they still exist. The new list must therefore not contain any
        // of them.
        const QList<QObject*> old = m_Objects;
        m_Objects.clear();
        endRemoveRows();
        qDeleteAll(old);
    }
    if (objects.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, objects.size() - 1);
    m_Objects = objects;
    for (QObject* object : objects)
        object->setParent(this);
    endInsertRows();
}

void LocationListModel::insertObject(int row, QObject* object)
{
    if (!object)
        return;
    // With three rows, -5 becomes 0 and 9 becomes 3, which appends.
    row = qBound(0, row, m_Objects.size());
    beginInsertRows(QModelIndex(), row, row);
    m_Objects.insert(row, object);
    object->setParent(this);
    endInsertRows();
}

QObject* LocationListModel::takeObjectAt(int row)
{
    if (row < 0 || row >= m_Objects.size())
        return nullptr;
    beginRemoveRows(QModelIndex(), row, row);
    QObject* object = m_Objects.takeAt(row);
    endRemoveRows();
    // Without a parent the object now belongs to the caller.
    object->setParent(nullptr);
    return object;
}

} // namespace Controllers
} // namespace Zelcor
