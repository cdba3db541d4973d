#include "Models/Chat/sorted_message_model.h"

#include "Models/Chat/message_model.h"
#include "Utils/Selection/text_selection.h"
#include "Utils/app_logging.h"

#include <QDateTime>

namespace Models {
namespace Chat {

SortedMessageModel::SortedMessageModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    CHECKED_CONNECT(this, &SortedMessageModel::rowsInserted, this, &SortedMessageModel::onRowsInserted);
}

QVariant SortedMessageModel::data(const QModelIndex& index, int role) const
{
    if (role != IsFirstMessageRole && role != IsLastMessageRole)
        return QSortFilterProxyModel::data(index, role);
    const int row = index.row();
    if (!index.isValid() || row < 0 || row >= rowCount())
        return QVariant();
    if (role == IsFirstMessageRole)
        return row == 0 || isBoundary(row - 1, row);
    return row == rowCount() - 1 || isBoundary(row, row + 1);
}

bool SortedMessageModel::isBoundary(int a, int b) const
{
    const QModelIndex first = index(a, 0);
    const QModelIndex second = index(b, 0);
    if (first.data(MessageModel::SenderRole) != second.data(MessageModel::SenderRole))
        return true;
    return first.data(MessageModel::LocalTimeRole).toDate() != second.data(MessageModel::LocalTimeRole).toDate();
}

QHash<int, QByteArray> SortedMessageModel::roleNames() const
{
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(IsFirstMessageRole, "isFirstMessage");
    names.insert(IsLastMessageRole, "isLastMessage");
    return names;
}

// The history links lead; the rest go by the moment they happened. Times are compared as
// moments, not as local texts, so rows given in different time zones still interleave right.
bool SortedMessageModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const bool leftIsHistory = left.data(MessageModel::ItemTypeRole).toInt() == MessageModel::TypeHistorySelection;
    const bool rightIsHistory = right.data(MessageModel::ItemTypeRole).toInt() == MessageModel::TypeHistorySelection;
    if (leftIsHistory || rightIsHistory)
        return leftIsHistory && (!rightIsHistory || left.row() < right.row());
    const QDateTime leftTime = left.data(MessageModel::SortTimeRole).toDateTime();
    const QDateTime rightTime = right.data(MessageModel::SortTimeRole).toDateTime();
    return leftTime.toMSecsSinceEpoch() < rightTime.toMSecsSinceEpoch();
}

void SortedMessageModel::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    const QVector<int> roles { IsFirstMessageRole, IsLastMessageRole };
    if (first > 0)
        emit dataChanged(index(first - 1, 0, parent), index(first - 1, 0, parent), roles);
    if (last < rowCount(parent) - 1)
        emit dataChanged(index(last + 1, 0, parent), index(last + 1, 0, parent), roles);
}

QMap<int, Utils::TextSelection*> SortedMessageModel::getWholeSelection() const
{
    QMap<int, Utils::TextSelection*> selections;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex item = index(row, 0);
        if (item.data(MessageModel::ItemTypeRole).toInt() == MessageModel::TypeHistorySelection)
            continue;
        const QString text = item.data(MessageModel::TextRole).toString();
        auto* selection = new Utils::TextSelection;
        selection->update(text, 0, text.length(), item.data(MessageModel::SenderRole).toString(),
            item.data(MessageModel::LocalTimeRole).toDateTime());
        selections.insert(row, selection);
    }
    return selections;
}

} // namespace Chat
} // namespace Models
