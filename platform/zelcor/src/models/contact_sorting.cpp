// The sorted contact models: grouped list, busy lamps, executives. All order contacts alike.

#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/blf_contacts_sort.h"
#include "zelcor/models/contact_group_sort_proxy.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/contact_source.h"
#include "zelcor/models/executive_contacts.h"
#include "zelcor/models/helper.h"
#include "zelcor/sessions/session_manager_base.h"

namespace Zelcor {
namespace Models {

namespace {

// Contacts by name; rows without a contact (groups) keep their order. `source` is the rows' model
// as a contact source, if it is one.
bool rowLessThan(const QModelIndex& left, const QModelIndex& right, const QString& field, const ContactSource* source)
{
    // Comparing two contacts needs both of them. If either row has none, the source order decides,
    // so source rows 1 and 4 stay in that order when sorted ascending.
    const Contacts::IContact* a = ContactSource::contactOf(left, source);
    const Contacts::IContact* b = ContactSource::contactOf(right, source);
    if (!a || !b)
        return left.row() < right.row();
    return Helper::contactLessThan(a, b, field);
}

} // namespace

// Sorts a contact model by the session's primary sort field and follows changes of that field by
// itself. Without a session no connection is made and the field stays as read here.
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
}

void ContactGroupSortProxy::updatePrimarySortField()
{
    // The field is read again from the session, and the sort has to be invalidated because the
    // source model has not changed.
    m_PrimarySortField = Helper::getPrimarySortField(m_Session.data());
    invalidate();
}

void ContactGroupSortProxy::setSourceModel(QAbstractItemModel* model)
{
    // Set before the base class takes the model over, since the reset can lead to comparisons, and
    // those must use the new model's contact source and not the old one's.
    m_Source = ContactSource::of(model);
    QSortFilterProxyModel::setSourceModel(model);
}

bool ContactGroupSortProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return rowLessThan(left, right, m_PrimarySortField, m_Source);
}

// Orders contacts like the group proxy but has no session to listen to: whoever creates it passes
// the field and reports changes through changePrimarySortField().
BlfContactsSort::BlfContactsSort(const QString& primarySortField, QObject* parent)
    : QSortFilterProxyModel(parent)
    , m_PrimarySortField(primarySortField)
{
    setDynamicSortFilter(true);
}

void BlfContactsSort::changePrimarySortField(const QString& field)
{
    // An unchanged field returns early, which spares a complete re-sort.
    if (field == m_PrimarySortField)
        return;
    m_PrimarySortField = field;
    invalidate();
}

void BlfContactsSort::setSourceModel(QAbstractItemModel* model)
{
    // The contact source has to match the model the compared rows belong to, so it is renewed
    // along with the model and before the base class resets.
    m_Source = ContactSource::of(model);
    QSortFilterProxyModel::setSourceModel(model);
}

bool BlfContactsSort::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return rowLessThan(left, right, m_PrimarySortField, m_Source);
}

// Sorts the executives by first name, whatever primary sort field is in use. Without contacts the
// proxy has no source model and stays empty, but the sort column is remembered for a model set
// later.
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
    // An assistant has a few executives: the source is looked up at each comparison.
    return rowLessThan(left, right, QString::fromLatin1(Helper::firstName()), ContactSource::of(sourceModel()));
}

} // namespace Models
} // namespace Zelcor
