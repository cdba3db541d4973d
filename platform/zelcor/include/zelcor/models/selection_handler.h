#pragma once
// The items of one kind (role 316) a view's selection holds, as the objects of their rows
// (role 325): the contacts selected in a grouped list, say, without the group rows.

#include <QItemSelectionModel>
#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Models {

class SelectionHandler : public QObject
{
    Q_OBJECT
public:
    SelectionHandler(QAbstractItemModel* model, int itemType, QObject* parent = nullptr);

    QAbstractItemModel* model() const { return m_Model.data(); }
    int itemType() const { return m_ItemType; }
    void setSelectionModel(QItemSelectionModel* selection);
    QItemSelectionModel* selectionModel() const { return m_Selection.data(); }
    // The selected items of the kind, in the order of their rows in the selection.
    QList<QObject*> selectedItems() const;
    bool hasSelection() const { return !selectedItems().isEmpty(); }

signals:
    void selectionChanged();

private:
    QPointer<QAbstractItemModel> m_Model;
    int m_ItemType;
    QPointer<QItemSelectionModel> m_Selection;
    QMetaObject::Connection m_Connection;
};

} // namespace Models
} // namespace Zelcor
