#pragma once
// The lists' order of two contacts by their sort keys: by first and then last name (or the other
// way round `byLast`), by the sort text, and by id where all are alike. It reads only the keys, so
// a worker may sort copies of them.

#include "zelcor/contacts/contact_sort_keys.h"

namespace Zelcor {
namespace Contacts {

bool sortsBefore(const ContactSortKeys& a, int aId, const ContactSortKeys& b, int bId, bool byLast);

} // namespace Contacts
} // namespace Zelcor
