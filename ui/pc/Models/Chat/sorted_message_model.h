#pragma once
// The chat view's order of a conversation's joined list: the history links first, then every
// item by its time. Each row also tells whether it opens or closes a run of items from one
// sender on one day, which the view draws as one group.
//
// Each source row's sort key is read once, when the row comes or its time changes, and the
// rows are kept in a sorted map both ways, so a message appended at the end of a long chat
// costs a binary search and the shift of the rows after it, not a pass over the whole chat.

#include <QAbstractProxyModel>
#include <QMap>
#include <QMetaObject>
#include <QVector>

namespace Utils {
class TextSelection;
}

namespace Models {
namespace Chat {

class SortedMessageModel : public QAbstractProxyModel
{
    Q_OBJECT
public:
    enum Roles { IsFirstMessageRole = 341, IsLastMessageRole = 342 };

    explicit SortedMessageModel(QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* sourceModel) override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Descending puts the newest first (the history links stay in front).
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Every message's whole text, by proxy row, for select-all; the caller owns the selections.
    Q_INVOKABLE QMap<int, Utils::TextSelection*> getWholeSelection() const;

public slots:
    void onRowsInserted(const QModelIndex& parent, int first, int last);

private:
    // Rows a and b (neighbours) belong to different runs.
    bool isBoundary(int a, int b) const;
    qint64 keyOf(int sourceRow) const;
    // The proxy row of source row a goes before that of b.
    bool goesBefore(int sourceA, int sourceB) const;
    // The first proxy row (at or after `from`) that source row s goes before.
    int insertionPoint(int sourceRow, int from) const;
    void rebuild();
    void sortAll();
    void resortKeepingPersistentRows();
    // m_SourceToProxy from proxy row `from` on, after rows there moved.
    void renumberFrom(int from);

    void onSourceRowsInserted(const QModelIndex& parent, int first, int last);
    void onSourceRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onSourceRowsRemoved(const QModelIndex& parent, int first, int last);
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void onSourceAboutToBeReset();
    void onSourceReset();

    QVector<int> m_ProxyToSource;
    QVector<int> m_SourceToProxy; // -1 for a row not placed yet
    QVector<qint64> m_Keys; // by source row
    Qt::SortOrder m_Order = Qt::AscendingOrder;
    QVector<QMetaObject::Connection> m_SourceConnections;
};

} // namespace Chat
} // namespace Models
