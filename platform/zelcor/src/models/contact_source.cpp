/*
 * Finds the contact behind a model row: a model that is a ContactSource is asked directly, while
 * for others the QObject stored under the Contact role is cast.
 */
#include "zelcor/models/contact_source.h"

#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_roles.h"

#include <QAbstractItemModel>

namespace Zelcor {
namespace Models {

const ContactSource* ContactSource::of(const QAbstractItemModel* model)
{
    return dynamic_cast<const ContactSource*>(model);
}

const Contacts::IContact* ContactSource::contactOf(const QModelIndex& index, const ContactSource* source)
{
    if (!index.isValid())
        return nullptr;
    // An invalid index has been turned away above.
    if (source)
        return source->contactOfRow(index);
    return qobject_cast<Contacts::IContact*>(index.data(Roles::Contact).value<QObject*>());
}

} // namespace Models
} // namespace Zelcor
