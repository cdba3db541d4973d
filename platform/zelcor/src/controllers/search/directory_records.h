#pragma once
// How the server's directory users and personal contacts read as search results and as contact
// properties.

#include "zelcor/controllers/search/contact_search_result.h"
#include "zelcor/simulation/service_data.h"

#include <QMap>
#include <QVariant>

namespace Zelcor {
namespace Controllers {
namespace Search {

// A directory user as a result of a search of `type` (1, 2 or 7): the LDAP directory (7) names
// its fields as LDAP does ("mail", "l") and knows no user id.
ContactSearchResult resultOfUser(const Simulation::DirectoryUser& user, int type);
// A personal contact as an Outlook result.
ContactSearchResult resultOfContact(const Simulation::Contact& contact);
// A directory user's field under a contact property key: 1 display name, 2 uri, 5 first name,
// 7 last name, 9 e-mail, 10 title, 11 location, 12 department, 20 work phone, 21 mobile, 22 home,
// 23 extension, 34 chat address, 47 user id; empty for any other key.
QString userField(const Simulation::DirectoryUser& user, int key);
// The keys userField knows.
QList<int> userFieldKeys();
// A directory user's fields by contact property key, the empty ones left out.
QMap<int, QVariant> propertiesOfUser(const Simulation::DirectoryUser& user);

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
