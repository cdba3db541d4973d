#pragma once
// The group chats that hold every picked contact (their peers, GroupMessagingModel::JidsRole)
// and whose name holds the filter text (the filter's regular expression, on the display role).

#include <QPointer>
#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Models {

class ContactSelectionModel;

class GroupMessagingsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    // `model` gives the roles of GroupMessagingModel.
    GroupMessagingsFilter(ContactSelectionModel* selection, QAbstractItemModel* model, QObject* parent = nullptr);

    // Those of GroupMessagingModel, whatever joins the rows below.
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QPointer<ContactSelectionModel> m_Selection;
};

} // namespace Models
} // namespace Zelcor
