#include "zelcor/contacts/contact_sort_keys.h"

#include "zelcor/contacts/contact_order.h"

#include "zelcor/contacts/icontact.h"

#include <QCollator>
#include <QHash>
#include <QLocale>

namespace Zelcor {
namespace Contacts {

namespace {

// Collates as QString::localeAwareCompare does: by the system locale.
const QCollator& collator()
{
    thread_local const QCollator systemCollator(QLocale::system());
    return systemCollator;
}

// Most names recur: first and last names across a roster, a person's whole name in the roster and
// in the directory. Each text's key is made once and shared by every contact that sorts by it (a
// key is implicitly shared). The cache is bounded: past its size it starts over, and the keys
// handed out stay valid.
QCollatorSortKey sharedKey(const QString& text)
{
    constexpr int MostKeys = 65536;
    thread_local QHash<QString, QCollatorSortKey> keys;
    const auto known = keys.constFind(text);
    if (known != keys.constEnd())
        return known.value();
    if (keys.size() >= MostKeys)
        keys.clear();
    return keys.insert(text, collator().sortKey(text)).value();
}

QString sortName(const IContact& contact, Properties::Key name, Properties::Key reading, bool furigana)
{
    if (furigana) {
        const QString aid = contact.getProperty(reading).toString();
        if (!aid.isEmpty())
            return aid;
    }
    return contact.getProperty(name).toString();
}

} // namespace

ContactSortKeys ContactSortKeys::of(const IContact& contact)
{
    const bool furigana = IContact::furiganaSelected();
    return { sharedKey(sortName(contact, Properties::FirstName, Properties::HiraganaFirstName, furigana)),
        sharedKey(sortName(contact, Properties::LastName, Properties::HiraganaLastName, furigana)),
        sharedKey(contact.sortText()), furigana };
}

bool sortsBefore(const ContactSortKeys& a, int aId, const ContactSortKeys& b, int bId, bool byLast)
{
    int order = byLast ? a.last.compare(b.last) : a.first.compare(b.first);
    if (order == 0)
        order = byLast ? a.first.compare(b.first) : a.last.compare(b.last);
    if (order == 0)
        order = a.sortText.compare(b.sortText);
    return order != 0 ? order < 0 : aId < bId;
}

} // namespace Contacts
} // namespace Zelcor
