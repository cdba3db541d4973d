#pragma once
// A view's list over a model of groups: each top-level row followed by its children (one level),
// so that a flat QML list can show a grouped model; a flat source passes through. A group's
// children can be folded away. The source may be swapped (the plain list and the search results)
// while views keep the same model. It also tells which items of one kind (role 316) a selection
// holds, as the objects of their rows (role 325): the contacts selected in a grouped list, say,
// without the group rows.

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QList>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QVector>

namespace Zelcor {
namespace Models {

class SelectionHandler : public QAbstractProxyModel
{
    Q_OBJECT
public:
    // Roles this list adds to those of its source, on top-level rows.
    enum ListRoles { ExpandedRole = 334, ChildCountRole = 335 };

    SelectionHandler(QAbstractItemModel* model, int itemType, QObject* parent = nullptr);

    QAbstractItemModel* model() const { return sourceModel(); }
    void setSourceModel(QAbstractItemModel* model) override;
    int itemType() const { return m_ItemType; }
    void setSelectionModel(QItemSelectionModel* selection);
    QItemSelectionModel* selectionModel() const { return m_Selection.data(); }
    // The selected items of the kind, in the order of their rows in the selection.
    QList<QObject*> selectedItems() const;
    bool hasSelection() const { return !selectedItems().isEmpty(); }

    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The source row a row of this list shows, and back (invalid for a row folded away).
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;

    // Folds or unfolds the children of the top-level row at `row`; other rows are left alone.
    Q_INVOKABLE void setExpanded(int row, bool expanded);
    Q_INVOKABLE bool isExpanded(int row) const;

signals:
    void selectionChanged();

private:
    QModelIndex sourceOfRow(int row) const;
    int rowOfSource(const QModelIndex& source) const;
    int topRowAt(int row) const;
    int shownChildren(int top) const;
    bool isCollapsed(const QModelIndex& top) const;
    void rebuildStarts();
    void resetFromSource();
    void emitHeaderChanged(int top);

    void onAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onInserted(const QModelIndex& parent, int first, int last);
    void onAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void onLayoutAboutToBeChanged();
    void onLayoutChanged();

    int m_ItemType;
    QPointer<QItemSelectionModel> m_Selection;
    QMetaObject::Connection m_SelectionConnection;
    QList<QMetaObject::Connection> m_ModelConnections;
    // First row of each top-level row of the source, and the rows shown beneath it.
    QVector<int> m_Starts;
    QVector<int> m_Shown;
    QList<QPersistentModelIndex> m_Collapsed;
    // Rows whose removal was announced: this list's rows, or -1 when nothing is shown of them.
    int m_PendingFirst = -1;
    int m_PendingLast = -1;
    QModelIndexList m_LayoutPersistent;
    QList<QPersistentModelIndex> m_LayoutSources;
};

} // namespace Models
} // namespace Zelcor
