// The sorted contact models: grouped list, busy lamps, executives. All order contacts alike.

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/blf_contacts_sort.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/executive_contacts.h"
#include "zelcor/models/helper.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Zelcor {
namespace Models {

namespace {

const Contacts::IContact* contactOf(const QModelIndex& index)
{
    return qobject_cast<Contacts::IContact*>(index.data(Roles::Contact).value<QObject*>());
}

// Contacts by name; rows without a contact (groups) keep their order.
bool rowLessThan(const QModelIndex& left, const QModelIndex& right, const QString& field)
{
    const Contacts::IContact* a = contactOf(left);
    const Contacts::IContact* b = contactOf(right);
    if (!a || !b)
        return left.row() < right.row();
    return Helper::contactLessThan(a, b, field);
}

} // namespace

ContactGroupSortProxy::ContactGroupSortProxy(Sessions::SessionManagerBase* session, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_Session(session)
    , m_PrimarySortField(Helper::getPrimarySortField(session))
{
    setDynamicSortFilter(true);
    if (!session)
        return;
    Contacts::Contacts* contacts = session->contactsManager().data();
    connect(
        contacts, &Contacts::Contacts::primarySortFieldChanged, this, &ContactGroupSortProxy::updatePrimarySortField);
    connect(contacts, &Contacts::Contacts::furiganaSelectedChanged, this, [this] { invalidate(); });
}

void ContactGroupSortProxy::updatePrimarySortField()
{
    m_PrimarySortField = Helper::getPrimarySortField(m_Session.data());
    invalidate();
}

bool ContactGroupSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return rowLessThan(left, right, m_PrimarySortField);
}

BlfContactsSort::BlfContactsSort(const QString& primarySortField, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_PrimarySortField(primarySortField)
{
    setDynamicSortFilter(true);
}

void BlfContactsSort::changePrimarySortField(const QString& field)
{
    if (field == m_PrimarySortField)
        return;
    m_PrimarySortField = field;
    invalidate();
}

bool BlfContactsSort::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return rowLessThan(left, right, m_PrimarySortField);
}

ExecutiveContacts::ExecutiveContacts(Contacts::Contacts* contacts, QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    if (contacts)
        setSourceModel(contacts->getModel(Contacts::Contacts::ExecutivesModel));
    sort(0);
}

bool ExecutiveContacts::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return rowLessThan(left, right, QString::fromLatin1(Helper::firstName()));
}

} // namespace Models
} // namespace Zelcor
