#pragma once
// How one directory search result reads as contact properties (by Properties::Key number).

#include "zelcor/controllers/search/contact_search_result.h"

#include <QMap>
#include <QVariant>

namespace Utils {
namespace Search {

// `type` is the source's search type: the corporate directory (7) stores no display name that
// only repeats "first last", so the contact's own name shows instead.
QMap<int, QVariant> propertiesOfResult(const Zelcor::Controllers::Search::ContactSearchResult& result, int type);

} // namespace Search
} // namespace Utils
