#pragma once
// The collation keys a contact sorts by in every list: made once after the names change, so a
// sort of n contacts costs n key builds and n log n cheap key comparisons.

#include <QCollatorSortKey>

namespace Zelcor {
namespace Contacts {

class IContact;

struct ContactSortKeys
{
    // The first and last name, each by its reading aid when that is chosen and set.
    QCollatorSortKey first;
    QCollatorSortKey last;
    QCollatorSortKey sortText;
    // The reading-aid choice the keys were made under.
    bool furigana;

    static ContactSortKeys of(const IContact& contact);
};

} // namespace Contacts
} // namespace Zelcor
