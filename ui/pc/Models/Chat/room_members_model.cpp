/*
 * Keeps a flat list of room members in two parallel lists, m_Members and m_CheckStates, which
 * share row numbers and so must grow and shrink together. addMembers fills both, setData changes a
 * tick, and checkedMembers and removeCheckedMembers act on the ticked rows. To use the ticked
 * addresses and also drop their rows, call checkedMembers first, since the removal leaves nothing
 * ticked.
 */
#include "Models/Chat/room_members_model.h"

#include "zelcor/contacts/icontact.h"

namespace Models {
namespace Chat {

RoomMembersModel::RoomMembersModel(
    Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> contacts, QObject* parent)
    : QAbstractListModel(parent)
    , m_Contacts(contacts)
{ }

int RoomMembersModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_Members.size();
}

bool RoomMembersModel::isRow(const QModelIndex& index) const
{
    // data and setData rely on this check before they index either list.
    return index.isValid() && !index.parent().isValid() && index.row() >= 0 && index.row() < m_Members.size();
}

QVariant RoomMembersModel::data(const QModelIndex& index, int role) const
{
    if (!isRow(index))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_Members.at(index.row()).second;
    if (role == Qt::CheckStateRole)
        return m_CheckStates.at(index.row());
    return QVariant();
}

bool RoomMembersModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole || !isRow(index))
        return false;
    m_CheckStates[index.row()] = value.toInt();
    // The list view repaints the tick only when told.
    emit dataChanged(index, index, { Qt::CheckStateRole });
    return true;
}

Qt::ItemFlags RoomMembersModel::flags(const QModelIndex& index) const
{
    // The root is no item (views and Qt's model checks rely on that).
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

void RoomMembersModel::addMembers(const QStringList& jids)
{
    // Addresses are not compared with the rows already there, so one given twice gets two rows,
    // each with its own tick.
    for (const QString& jid : jids) {
        const Zelcor::Contacts::ContactPtr contact
            = m_Contacts ? m_Contacts->getContactByJid(jid) : Zelcor::Contacts::ContactPtr();
        // The name is looked up once, here, and an address with no contact is shown as it is.
        const QString name = contact ? contact->displayName() : jid;
        const int row = m_Members.size();
        beginInsertRows(QModelIndex(), row, row);
        m_Members.append({ jid, name });
        m_CheckStates.append(Qt::Unchecked);
        endInsertRows();
    }
}

QStringList RoomMembersModel::checkedMembers() const
{
    QStringList checked;
    for (int row = 0; row < m_Members.size(); ++row)
        if (m_CheckStates.at(row) == Qt::Checked)
            checked.append(m_Members.at(row).first);
    return checked;
}

void RoomMembersModel::removeCheckedMembers()
{
    // The row advances only past an unticked member, because a removal slides the next one into
    // the same row. With rows 1 and 2 ticked, removing row 1 makes the old row 2 the new row 1,
    // which is tested next.
    for (int row = 0; row < m_Members.size();) {
        if (m_CheckStates.at(row) != Qt::Checked) {
            ++row;
            continue;
        }
        beginRemoveRows(QModelIndex(), row, row);
        m_Members.removeAt(row);
        m_CheckStates.removeAt(row);
        endRemoveRows();
    }
}

} // namespace Chat
} // namespace Models
