#pragma once
// A contact's property values by key, kept as one array sorted by key: a roster of thousands
// holds some twenty values per contact, and one array of them takes a third of the memory of a
// map's nodes. Look-ups are binary searches over those few entries.

#include <QMap>
#include <QVariant>

#include <utility>
#include <vector>

namespace Zelcor {
namespace Contacts {

class ContactFields
{
public:
    ContactFields() = default;
    explicit ContactFields(const QMap<int, QVariant>& map);

    // An invalid value for a key not held.
    QVariant value(int key) const;
    bool contains(int key) const;
    void insert(int key, const QVariant& value);
    int size() const { return int(m_Entries.size()); }
    // Gives back what the inserts left over.
    void squeeze() { m_Entries.shrink_to_fit(); }
    QMap<int, QVariant> toMap() const;

    bool operator==(const ContactFields& other) const { return m_Entries == other.m_Entries; }
    bool operator!=(const ContactFields& other) const { return !(*this == other); }

private:
    using Entry = std::pair<int, QVariant>;
    std::vector<Entry>::const_iterator find(int key) const;

    std::vector<Entry> m_Entries; // by ascending key
};

} // namespace Contacts
} // namespace Zelcor
