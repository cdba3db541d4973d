#pragma once
// Models whose rows are contacts hand out a row's contact directly. Sorting asks for the contacts
// of two rows at every comparison; through data() each ask builds a QVariant and casts it back.

#include <QModelIndex>

class QAbstractItemModel;

namespace Zelcor {
namespace Contacts {
class IContact;
}
namespace Models {

class ContactSource
{
public:
    virtual ~ContactSource() = default;

    // The contact of the row at `index` of this model; nullptr for a row that is no contact.
    virtual const Contacts::IContact* contactOfRow(const QModelIndex& index) const = 0;

    // The model as a contact source, or nullptr; models look it up once, not per row.
    static const ContactSource* of(const QAbstractItemModel* model);
    // The contact of `index`: from `source` (the index's model as a source) when there is one,
    // else from the row's data.
    static const Contacts::IContact* contactOf(const QModelIndex& index, const ContactSource* source);
};

} // namespace Models
} // namespace Zelcor
