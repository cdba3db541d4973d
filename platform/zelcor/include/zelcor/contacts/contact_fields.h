#pragma once
// A contact's property values by key, kept as arrays sorted by key: a roster of thousands holds
// some twenty values per contact, and arrays of them take a third of the memory of a map's nodes.
// Texts are held as texts (half the size of a variant), the rare other value as a variant beside
// them; an empty text is not kept, as it reads the same as none. Look-ups are binary searches over
// those few entries.

#include <QMap>
#include <QString>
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
    // The same for a text, without making a variant of it.
    void insert(int key, const QString& text);
    int size() const { return int(m_Texts.size() + m_Others.size()); }
    // Room for `texts` texts, so that filling a contact's details allocates once.
    void reserveTexts(int texts) { m_Texts.reserve(size_t(texts)); }
    // Empties them, keeping the room: a scratch set filled again and again allocates once.
    void clear()
    {
        m_Texts.clear();
        m_Others.clear();
    }
    // Gives back what the inserts left over.
    void squeeze()
    {
        m_Texts.shrink_to_fit();
        m_Others.shrink_to_fit();
    }
    QMap<int, QVariant> toMap() const;

    bool operator==(const ContactFields& other) const { return m_Texts == other.m_Texts && m_Others == other.m_Others; }
    bool operator!=(const ContactFields& other) const { return !(*this == other); }

private:
    using Text = std::pair<int, QString>;
    using Other = std::pair<int, QVariant>;

    std::vector<Text> m_Texts; // by ascending key
    std::vector<Other> m_Others; // by ascending key, none of them a key of m_Texts
};

} // namespace Contacts
} // namespace Zelcor
