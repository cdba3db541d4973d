/*
 * Stores values by integer key in two lists sorted by key, one for texts and one for every other
 * type, so texts are held as plain strings rather than variants. A key is in at most one of the
 * lists, and each change clears it from the other to keep it so. Lookups are binary searches that
 * try the texts first, which is why both lists must stay sorted.
 */
#include "zelcor/contacts/contact_fields.h"

#include <algorithm>

namespace Zelcor {
namespace Contacts {

namespace {

// An invalid variant is not a text, so it is stored with the other values; `contains()` then says
// true although `value()` returns an invalid variant, as for a missing key.
bool isText(const QVariant& value)
{
    return value.userType() == QMetaType::QString;
}

// An empty text reads as no value at all (an empty text either way), so none is kept: a
// directory user leaves a third of the details empty.
bool isEmptyText(const QVariant& value)
{
    return isText(value) && value.toString().isEmpty();
}

template <typename Entries> auto findIn(Entries& entries, int key)
{
    // The search stops at the first key not below the wanted one, which may be a larger key. With
    // keys 2, 5 and 9, asking for 6 stops at 9, and the check below turns that into `end()`.
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
        [](const typename Entries::value_type& entry, int wanted) { return entry.first < wanted; });
    return found != entries.end() && found->first == key ? found : entries.end();
}

// Sets `key` to `value` in `entries`, in key order.
template <typename Entries, typename Value> void put(Entries& entries, int key, const Value& value)
{
    // The place found is also where a new key belongs: putting 5 into keys 2 and 9 stops at 9 and
    // inserts before it.
    const auto at = std::lower_bound(entries.begin(), entries.end(), key,
        [](const typename Entries::value_type& entry, int wanted) { return entry.first < wanted; });
    if (at != entries.end() && at->first == key)
        at->second = value;
    else
        entries.emplace(at, key, value);
}

template <typename Entries> void drop(Entries& entries, int key)
{
    const auto found = findIn(entries, key);
    if (found != entries.end())
        entries.erase(found);
}

} // namespace

ContactFields::ContactFields(const QMap<int, QVariant>& map)
{
    // `QMap` iterates in ascending key order, so appending leaves both lists sorted without a
    // search.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (isEmptyText(it.value()))
            continue;
        if (isText(it.value()))
            m_Texts.emplace_back(it.key(), it.value().toString());
        else
            m_Others.emplace_back(it.key(), it.value());
    }
}

QVariant ContactFields::value(int key) const
{
    const auto text = findIn(m_Texts, key);
    if (text != m_Texts.cend())
        return text->second;
    const auto other = findIn(m_Others, key);
    return other == m_Others.cend() ? QVariant() : other->second;
}

bool ContactFields::contains(int key) const
{
    return findIn(m_Texts, key) != m_Texts.cend() || findIn(m_Others, key) != m_Others.cend();
}

void ContactFields::insert(int key, const QVariant& value)
{
    if (isEmptyText(value)) {
        drop(m_Texts, key);
        drop(m_Others, key);
    } else if (isText(value)) {
        insert(key, value.toString());
    } else {
        // `value()` looks at the texts first, so a text left under this key would hide the new
        // value.
        drop(m_Texts, key);
        put(m_Others, key, value);
    }
}

void ContactFields::insert(int key, const QString& text)
{
    if (text.isEmpty()) {
        drop(m_Texts, key);
        drop(m_Others, key);
        return;
    }
    drop(m_Others, key);
    put(m_Texts, key, text);
}

QMap<int, QVariant> ContactFields::toMap() const
{
    // The key order of the lists does not matter here, and neither does which list goes first,
    // since no key is in both.
    QMap<int, QVariant> map;
    for (const Other& entry : m_Others)
        map.insert(entry.first, entry.second);
    for (const Text& entry : m_Texts)
        map.insert(entry.first, entry.second);
    return map;
}

} // namespace Contacts
} // namespace Zelcor
