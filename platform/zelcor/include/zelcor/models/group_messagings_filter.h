#pragma once
// The conversations with several people that hold every picked contact and whose name holds the
// filter text (the filter's regular expression, on the display role).

#include <QPointer>
#include <QSortFilterProxyModel>

namespace Zelcor {
namespace Models {

class ContactSelectionModel;
class GroupMessagingModel;

class GroupMessagingsFilter : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    GroupMessagingsFilter(ContactSelectionModel* selection, GroupMessagingModel* model, QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QPointer<ContactSelectionModel> m_Selection;
    QPointer<GroupMessagingModel> m_Model;
};

} // namespace Models
} // namespace Zelcor
