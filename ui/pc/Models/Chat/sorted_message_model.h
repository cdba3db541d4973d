#pragma once
// The chat view's order of a conversation's joined list: the history links first, then every
// item by its time. Each row also tells whether it opens or closes a run of items from one
// sender on one day, which the view draws as one group.

#include <QMap>
#include <QSortFilterProxyModel>

namespace Utils {
class TextSelection;
}

namespace Models {
namespace Chat {

class SortedMessageModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    enum Roles { IsFirstMessageRole = 341, IsLastMessageRole = 342 };

    explicit SortedMessageModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Every message's whole text, by proxy row, for select-all; the caller owns the selections.
    Q_INVOKABLE QMap<int, Utils::TextSelection*> getWholeSelection() const;

public slots:
    void onRowsInserted(const QModelIndex& parent, int first, int last);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Rows a and b (neighbours) belong to different runs.
    bool isBoundary(int a, int b) const;
};

} // namespace Chat
} // namespace Models
