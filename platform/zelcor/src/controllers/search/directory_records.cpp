/*
 * Translates simulated directory users and personal contacts into the two shapes the search code
 * hands out. Search results get fixed fields plus a map of additional data under text names;
 * contact properties are a map under numeric keys. Both maps leave out empty values, so a present
 * key has something to show. The numeric side rests on userField, which the sync matching in the
 * search controller also reads.
 */
#include "controllers/search/directory_records.h"

namespace Zelcor {
namespace Controllers {
namespace Search {

namespace {

const int LdapType = 7;

void putIfSet(QMap<QString, QVariant>& data, const QString& name, const QString& value)
{
    // An empty value adds no entry at all, so a reader can tell a missing field by its missing
    // key.
    if (!value.isEmpty())
        data.insert(name, value);
}

} // namespace

ContactSearchResult resultOfUser(const Simulation::DirectoryUser& user, int type)
{
    const bool ldap = type == LdapType;
    ContactSearchResultPtr::Fields fields;
    fields.uri = user.sipUri;
    fields.displayName = user.displayName;
    fields.firstName = user.firstName;
    fields.lastName = user.lastName;
    fields.phone = user.workPhone;
    fields.jid = user.jid;
    // LDAP results go without the user id, so code that handles results cannot count on it for
    // type 7.
    if (!ldap)
        fields.halvaneuid = user.id;
    // This is a reference into fields, so the entries added below are part of what create
    // receives.
    QMap<QString, QVariant>& data = fields.additionalData;
    // A directory names the city "l" and the e-mail "mail"; the others their own way.
    putIfSet(data, ldap ? QStringLiteral("mail") : QStringLiteral("emailAddress"), user.email);
    putIfSet(data, ldap ? QStringLiteral("l") : QStringLiteral("city"), user.city);
    putIfSet(data, QStringLiteral("location"), user.location);
    putIfSet(data, QStringLiteral("title"), user.title);
    putIfSet(data, QStringLiteral("department"), user.department);
    putIfSet(data, QStringLiteral("streetaddress"), user.street);
    putIfSet(data, QStringLiteral("postalcode"), user.postalCode);
    putIfSet(data, QStringLiteral("country"), user.country);
    putIfSet(data, QStringLiteral("mobile"), user.mobilePhone);
    putIfSet(data, QStringLiteral("homephone"), user.homePhone);
    putIfSet(data, QStringLiteral("pager"), user.pager);
    putIfSet(data, QStringLiteral("extension"), user.extension);
    putIfSet(data, QStringLiteral("web"), user.web);
    putIfSet(data, QStringLiteral("confnumber"), user.conferenceNumber);
    putIfSet(data, QStringLiteral("confid"), user.conferenceId);
    return ContactSearchResult::create(fields);
}

ContactSearchResult resultOfContact(const Simulation::Contact& contact)
{
    ContactSearchResultPtr::Fields fields;
    fields.displayName = contact.displayName;
    fields.firstName = contact.firstName;
    fields.lastName = contact.lastName;
    fields.phone = contact.workPhone;
    fields.jid = contact.jid;
    // The names match those of the non-LDAP user results, so the same reader serves both.
    putIfSet(fields.additionalData, QStringLiteral("emailAddress"), contact.email);
    putIfSet(fields.additionalData, QStringLiteral("mobile"), contact.mobilePhone);
    return ContactSearchResult::create(fields);
}

QString userField(const Simulation::DirectoryUser& user, int key)
{
    switch (key) {
    case 1:
        return user.displayName;
    case 2:
        return user.sipUri;
    case 5:
        return user.firstName;
    case 7:
        return user.lastName;
    case 9:
        return user.email;
    case 10:
        return user.title;
    case 11:
        return user.location;
    case 12:
        return user.department;
    case 13:
        return user.web;
    case 14:
        return user.street;
    case 15:
        return user.postalCode;
    case 17:
        return user.city;
    case 19:
        return user.country;
    case 20:
        return user.workPhone;
    case 21:
        return user.mobilePhone;
    case 22:
        return user.homePhone;
    case 23:
        return user.extension;
    case 24:
        return user.pager;
    case 34:
        // The chat address is given in lower case, whatever case the directory holds; the other
        // fields come back as they are stored.
        return user.jid.toLower();
    case 47:
        return user.id;
    case 49:
        return user.conferenceNumber;
    case 50:
        return user.conferenceId;
    default:
        return QString();
    }
}

QList<int> userFieldKeys()
{
    // This list has to match the cases of userField. A key with a case but no place here would
    // never reach propertiesOfUser, while one without a case would only give an empty string that
    // is dropped.
    return { 1, 2, 5, 7, 9, 10, 11, 12, 13, 14, 15, 17, 19, 20, 21, 22, 23, 24, 34, 47, 49, 50 };
}

QMap<int, QVariant> propertiesOfUser(const Simulation::DirectoryUser& user)
{
    QMap<int, QVariant> properties;
    for (int key : userFieldKeys()) {
        const QString value = userField(user, key);
        // A user with only a display name and an e-mail gives a map with just the keys 1 and 9.
        if (!value.isEmpty())
            properties.insert(key, value);
    }
    return properties;
}

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
