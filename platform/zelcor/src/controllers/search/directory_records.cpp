#include "controllers/search/directory_records.h"

namespace Zelcor {
namespace Controllers {
namespace Search {

namespace {

const int LdapType = 7;

void putIfSet(QMap<QString, QVariant>& data, const QString& name, const QString& value)
{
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
    if (!ldap)
        fields.halvaneuid = user.id;
    QMap<QString, QVariant>& data = fields.additionalData;
    putIfSet(data, ldap ? QStringLiteral("mail") : QStringLiteral("emailAddress"), user.email);
    putIfSet(data, ldap ? QStringLiteral("l") : QStringLiteral("location"), user.location);
    putIfSet(data, QStringLiteral("title"), user.title);
    putIfSet(data, QStringLiteral("department"), user.department);
    putIfSet(data, QStringLiteral("mobile"), user.mobilePhone);
    putIfSet(data, QStringLiteral("homephone"), user.homePhone);
    putIfSet(data, QStringLiteral("extension"), user.extension);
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
    case 20:
        return user.workPhone;
    case 21:
        return user.mobilePhone;
    case 22:
        return user.homePhone;
    case 23:
        return user.extension;
    case 34:
        return user.jid.toLower();
    case 47:
        return user.id;
    default:
        return QString();
    }
}

QList<int> userFieldKeys()
{
    return { 1, 2, 5, 7, 9, 10, 11, 12, 20, 21, 22, 23, 34, 47 };
}

QMap<int, QVariant> propertiesOfUser(const Simulation::DirectoryUser& user)
{
    QMap<int, QVariant> properties;
    for (int key : userFieldKeys()) {
        const QString value = userField(user, key);
        if (!value.isEmpty())
            properties.insert(key, value);
    }
    return properties;
}

} // namespace Search
} // namespace Controllers
} // namespace Zelcor
