#pragma once
// Watches the contact list for contacts whose online flag changes and tells a subclass, which
// decides whether the change is worth a notification and gives it.

#include "zelcor/contacts/icontact.h"

#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

class QAbstractItemModel;

namespace Zelcor {
namespace Contacts {
class Contacts;
}
} // namespace Zelcor

namespace Utils {
namespace ContactNotification {

class NotificationBase : public QObject
{
    Q_OBJECT
public:
    // `role` is the model role carrying a contact's online flag.
    NotificationBase(Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, int role, QObject* parent);

protected:
    virtual void notify(Zelcor::Contacts::ContactPtr contact) = 0;
    virtual bool shouldNotify(bool online) = 0;

    // Learns the rows' current flags without notifying: what is online when we start is no news.
    void recordCurrentRows();

protected slots:
    void rowsInserted(const QModelIndex& parent, int first, int last);
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    enum class Scan { Notify, RecordOnly };
    // Stores the flags of rows first..last; notifies at most once however many changed.
    void scanRows(int first, int last, Scan scan);
    void notifyContact(int contactId);

    int m_Role;
    QMap<int, bool> m_States;
    QPointer<QAbstractItemModel> m_Model;
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> m_Contacts;
};

} // namespace ContactNotification
} // namespace Utils
