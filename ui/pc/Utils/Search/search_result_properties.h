#pragma once
// How one directory search result reads as contact properties (by Properties::Key number).

#include "zelcor/contacts/contact_fields.h"
#include "zelcor/controllers/search/contact_search_result.h"

namespace Utils {
namespace Search {

// `type` is the source's search type: the corporate directory (7) stores no display name that
// only repeats "first last", so the contact's own name shows instead. Made straight as the
// contact's fields: a map per result, freed between the contacts kept, would leave the heap full
// of holes after a large directory's load.
Zelcor::Contacts::ContactFields propertiesOfResult(
    const Zelcor::Controllers::Search::ContactSearchResult& result, int type);

} // namespace Search
} // namespace Utils
