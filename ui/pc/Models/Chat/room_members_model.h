#pragma once
// The members of a chat room as a checkable list, for the room's owner to tick members and
// remove them: each row is a member's address and the name shown for it.

#include "zelcor/contacts/contacts.h"
#include "zelcor/utils/const_shared_pointer.h"

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QStringList>

namespace Models {
namespace Chat {

class RoomMembersModel : public QAbstractListModel
{
    Q_OBJECT
public:
    RoomMembersModel(
        Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> contacts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Only the check state can be set.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // Every item is selectable, checkable and enabled.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void addMembers(const QStringList& jids);
    // Addresses of the ticked rows, in row order.
    QStringList checkedMembers() const;
    void removeCheckedMembers();

private:
    bool isRow(const QModelIndex& index) const;

    Zelcor::Utils::Const::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
    QList<QPair<QString, QString>> m_Members; // address, name shown
    QList<int> m_CheckStates;
};

} // namespace Chat
} // namespace Models
