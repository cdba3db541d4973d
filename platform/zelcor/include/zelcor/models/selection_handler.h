#pragma once
// A list model for a view that passes its source's rows through unchanged, and the items of one
// kind (role 316) the view's selection holds, as the objects of their rows (role 325): the
// contacts selected in a grouped list, say, without the group rows. The source may be swapped
// (the plain list and the search results) while views keep the same model.

#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QList>
#include <QObject>
#include <QPointer>

namespace Zelcor {
namespace Models {

class SelectionHandler : public QIdentityProxyModel
{
    Q_OBJECT
public:
    SelectionHandler(QAbstractItemModel* model, int itemType, QObject* parent = nullptr);

    QAbstractItemModel* model() const { return sourceModel(); }
    int itemType() const { return m_ItemType; }
    void setSelectionModel(QItemSelectionModel* selection);
    QItemSelectionModel* selectionModel() const { return m_Selection.data(); }
    // The selected items of the kind, in the order of their rows in the selection.
    QList<QObject*> selectedItems() const;
    bool hasSelection() const { return !selectedItems().isEmpty(); }

signals:
    void selectionChanged();

private:
    int m_ItemType;
    QPointer<QItemSelectionModel> m_Selection;
    QMetaObject::Connection m_Connection;
};

} // namespace Models
} // namespace Zelcor
