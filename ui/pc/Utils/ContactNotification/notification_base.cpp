/*
 * Keeps the last known online flag per contact id and compares it with the contact model whenever
 * rows are inserted or changed. A difference is stored and, if the subclass wants it, passed on
 * through notifyContact(). A subclass calls recordCurrentRows() once at the start, so that later
 * signals are measured against the flags of that moment.
 */
#include "Utils/ContactNotification/notification_base.h"

#include "Utils/app_logging.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/models/contact_roles.h"

#include <QAbstractItemModel>

namespace Utils {
namespace ContactNotification {

namespace {
const int ContactListModelType = 1;
} // namespace

NotificationBase::NotificationBase(
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts, int role, QObject* parent)
    : QObject(parent)
    , m_Role(role)
    , m_Contacts(contacts)
{
    if (!m_Contacts)
        return;
    m_Model = m_Contacts->getModel(ContactListModelType);
    if (!m_Model)
        return;
    CHECKED_CONNECT(m_Model.data(), &QAbstractItemModel::rowsInserted, this, &NotificationBase::rowsInserted);
    CHECKED_CONNECT(m_Model.data(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &NotificationBase::rowsRemoved);
    CHECKED_CONNECT(m_Model.data(), &QAbstractItemModel::dataChanged, this, &NotificationBase::dataChanged);
}

void NotificationBase::recordCurrentRows()
{
    // An empty model gives the range 0..-1, for which the scan loop does not run.
    if (m_Model)
        scanRows(0, m_Model->rowCount() - 1, Scan::RecordOnly);
}

void NotificationBase::rowsInserted(const QModelIndex& /*parent*/, int first, int last)
{
    scanRows(first, last, Scan::Notify);
}

void NotificationBase::rowsRemoved(const QModelIndex& /*parent*/, int first, int last)
{
    // Connected to rowsAboutToBeRemoved, so the rows can still be read for their ids here.
    for (int row = first; row <= last; ++row) {
        const int id = m_Model->index(row, 0).data(Zelcor::Models::Roles::ContactId).toInt();
        m_States.remove(id);
        if (shouldNotify(false))
            notifyContact(id);
    }
}

void NotificationBase::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    scanRows(topLeft.row(), bottomRight.row(), Scan::Notify);
}

void NotificationBase::scanRows(int first, int last, Scan scan)
{
    if (!m_Model)
        return;
    // Starting as already notified is what keeps a record-only scan silent.
    bool notified = scan == Scan::RecordOnly;
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = m_Model->index(row, 0);
        const QVariant flag = index.data(m_Role);
        if (!flag.isValid())
            continue;
        const bool online = flag.toBool();
        const int id = index.data(Zelcor::Models::Roles::ContactId).toInt();
        // A contact seen for the first time counts as having been offline.
        bool& known = m_States[id];
        if (online == known)
            continue;
        known = online;
        // If three contacts come online in one change, all three flags are stored but the first
        // alone is notified. A change the subclass declines does not use up the one notification.
        if (!notified && shouldNotify(online)) {
            notifyContact(id);
            notified = true;
        }
    }
}

void NotificationBase::notifyContact(int contactId)
{
    notify(m_Contacts ? m_Contacts->getContact(contactId) : Zelcor::Contacts::ContactPtr());
}

} // namespace ContactNotification
} // namespace Utils
