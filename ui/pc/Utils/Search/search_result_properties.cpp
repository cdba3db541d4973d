/*
 * Turns one directory search result into the set of contact properties it stands for. The result's
 * own fields go in first, then the additional data through a table of field names, and last the
 * values that need joining or have no table entry. The order matters, because a later value
 * replaces an earlier one under the same key.
 */
#include "Utils/Search/search_result_properties.h"

#include "zelcor/contacts/properties.h"

#include <iterator>
#include <utility>

namespace Utils {
namespace Search {

namespace Keys = Zelcor::Contacts::Properties;

namespace {

// Must match the type number that SearchLdap returns from searchType.
const int LdapType = 7;

// Directory field names in the order they are read; a later name for the same key wins, so
// "mail" beats "emailAddress", "l" beats "city", "state" beats "st", "postalcode" beats "zip".
const std::pair<const char*, int> AdditionalFields[] = {
    { "emailAddress", Keys::Email },
    { "mail", Keys::Email },
    { "yahooId", Keys::YahooId },
    { "title", Keys::Title },
    { "department", Keys::Department },
    { "location", Keys::Location },
    { "groupId", Keys::GroupId },
    { "city", Keys::City },
    { "l", Keys::City },
    { "country", Keys::Country },
    { "st", Keys::State },
    { "zip", Keys::PostalCode },
    { "mobile", Keys::MobilePhone },
    { "homephone", Keys::HomePhone },
    { "pager", Keys::Pager },
    { "postalcode", Keys::PostalCode },
    { "streetaddress", Keys::Street },
    { "state", Keys::State },
    { "web", Keys::Web },
    { "confnumber", Keys::ConfNumber },
    { "confid", Keys::ConfId },
    { "securitypin", Keys::SecurityPin },
};

} // namespace

Zelcor::Contacts::ContactFields propertiesOfResult(
    const Zelcor::Controllers::Search::ContactSearchResult& result, int type)
{
    Zelcor::Contacts::ContactFields properties;
    if (!result)
        return properties;
    // Room for 34 texts: the 22 table entries and the 12 keys set outside the table. Street is set
    // in both places and counted once.
    properties.reserveTexts(int(std::size(AdditionalFields)) + 12);
    if (!result->uri().isEmpty())
        properties.insert(Keys::Uri, result->uri());
    const QString displayName = result->displayName();
    const QString joinedName = QStringLiteral("%1 %2").arg(result->firstName(), result->lastName());
    // A corporate directory name is kept only if it says more than the first and last name. For
    // "Ann" and "Lee", "Ann Lee" is left out and "Lee, Ann" is kept. Other types always store
    // theirs.
    if (type != LdapType || (!displayName.isEmpty() && displayName != joinedName))
        properties.insert(Keys::DisplayName, displayName);
    properties.insert(Keys::FirstName, result->firstName());
    properties.insert(Keys::LastName, result->lastName());
    properties.insert(Keys::HiraganaFirstName, result->hiraganafirstName());
    properties.insert(Keys::HiraganaLastName, result->hiraganalastName());
    // Lower case gives one spelling to addresses that differ only in case.
    properties.insert(Keys::Jid, result->jid().toLower());
    properties.insert(Keys::WorkPhone, result->phone());
    properties.insert(Keys::HalvaneUid, result->halvaneuid());

    const QMap<QString, QVariant> data = result->additionalData();
    for (const auto& field : AdditionalFields) {
        const QString value = data.value(QLatin1String(field.first)).toString();
        // A missing field reads as an empty string and is skipped, so an empty "mail" does not
        // wipe out a filled "emailAddress".
        if (!value.isEmpty())
            properties.insert(field.second, value);
    }
    const QString addressLine = QStringLiteral("%1 %2").arg(
        data.value(QStringLiteral("addressLine1")).toString(), data.value(QStringLiteral("addressLine2")).toString());
    // Two empty lines join to a single space, which counts as no address. Otherwise the joined
    // lines replace a "streetaddress" set above: "12 Elm" and "Floor 3" give "12 Elm Floor 3".
    if (addressLine != QLatin1String(" "))
        properties.insert(Keys::Street, addressLine);
    properties.insert(Keys::Extension, data.value(QStringLiteral("extension")).toString());
    properties.insert(Keys::BridgeId, data.value(QStringLiteral("bridgeId")).toString());
    properties.insert(Keys::RoomId, data.value(QStringLiteral("roomId")).toString());
    return properties;
}

} // namespace Search
} // namespace Utils
