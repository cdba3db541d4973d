#include "zelcor/contacts/contact_fields.h"

#include <algorithm>

namespace Zelcor {
namespace Contacts {

namespace {

bool keyBefore(const std::pair<int, QVariant>& entry, int key)
{
    return entry.first < key;
}

} // namespace

ContactFields::ContactFields(const QMap<int, QVariant>& map)
{
    m_Entries.reserve(size_t(map.size()));
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        m_Entries.emplace_back(it.key(), it.value());
}

std::vector<ContactFields::Entry>::const_iterator ContactFields::find(int key) const
{
    const auto found = std::lower_bound(m_Entries.cbegin(), m_Entries.cend(), key, keyBefore);
    return found != m_Entries.cend() && found->first == key ? found : m_Entries.cend();
}

QVariant ContactFields::value(int key) const
{
    const auto found = find(key);
    return found == m_Entries.cend() ? QVariant() : found->second;
}

bool ContactFields::contains(int key) const
{
    return find(key) != m_Entries.cend();
}

void ContactFields::insert(int key, const QVariant& value)
{
    const auto at = std::lower_bound(m_Entries.begin(), m_Entries.end(), key, keyBefore);
    if (at != m_Entries.end() && at->first == key)
        at->second = value;
    else
        m_Entries.emplace(at, key, value);
}

QMap<int, QVariant> ContactFields::toMap() const
{
    QMap<int, QVariant> map;
    for (const Entry& entry : m_Entries)
        map.insert(map.cend(), entry.first, entry.second);
    return map;
}

} // namespace Contacts
} // namespace Zelcor
