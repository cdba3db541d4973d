#include "zelcor/contacts/contact_sort_keys.h"

#include "zelcor/contacts/icontact.h"

#include <QCollator>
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
    const QCollator& by = collator();
    return { by.sortKey(sortName(contact, Properties::FirstName, Properties::HiraganaFirstName, furigana)),
        by.sortKey(sortName(contact, Properties::LastName, Properties::HiraganaLastName, furigana)),
        by.sortKey(contact.sortText()), furigana };
}

} // namespace Contacts
} // namespace Zelcor
