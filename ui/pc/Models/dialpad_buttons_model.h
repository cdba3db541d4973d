#pragma once
// The call buttons below the main window's dial pad: the call actions (ids 4, 5 and 6) of the
// status-bar actions provider, ordered so that the default call action (4) sits where the row shows
// its large button, and marked by "isDefaultAction".

#include <QSortFilterProxyModel>

namespace Models {

class DialpadButtonsModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    enum Roles { IsDefaultActionRole = 339 };

    explicit DialpadButtonsModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    bool isDefaultAction(const QModelIndex& index) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // The id of the action a source row holds; -1 for none.
    static int actionId(const QModelIndex& sourceIndex);
};

} // namespace Models
