#include "zelcor/contacts/contacts.h"

#include "contacts/directory_properties.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/bare_jid.h"
#include "zelcor/utils/phone_number_parser.h"

namespace Zelcor {
namespace Contacts {

namespace {

// "sip:+155501000@velmora.test;user=phone" -> "+155501000"; "tel:2000" -> "2000".
QString userPartOf(const QString& uri)
{
    QString address = uri.trimmed();
    for (const char* scheme : { "sip:", "sips:", "tel:", "callto:" }) {
        if (address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
            address = address.mid(int(qstrlen(scheme)));
            break;
        }
    }
    return address.section(QLatin1Char(';'), 0, 0).section(QLatin1Char('@'), 0, 0);
}

// The caller passes number already normalised; the contact's own numbers are normalised here, one
// by one, before they are compared.
bool sameNumber(const IContact* contact, const QString& number)
{
    // Without this, an empty number would match a held text that also normalises to nothing.
    if (number.isEmpty())
        return false;
    for (int kind : { int(Properties::WorkPhone), int(Properties::MobilePhone), int(Properties::HomePhone),
             int(Properties::Extension) }) {
        const QString held = contact->fieldValue(kind).toString();
        if (!held.isEmpty() && Utils::PhoneNumberParser::normalizePhoneNumber(held) == number)
            return true;
    }
    return false;
}

// The contact stored under `key`: most keys are the directory id, and those contacts are held by
// that index only (see Contacts::index).
IContact* keyed(const Utils::FlatHash<QString, IContact*>& byKey,
    const Utils::FlatHash<QString, IContact*>& byDirectoryId, const QString& key)
{
    if (IContact* stored = byKey.value(key))
        return stored;
    IContact* byDirectory = byDirectoryId.value(key);
    // The key is checked again because a directory id need not be its contact's key: a contact
    // with directory id "u7" and key "k1" is not the answer for "u7".
    return byDirectory && byDirectory->key() == key ? byDirectory : nullptr;
}

} // namespace

ContactPtr Contacts::getContact(int id) const
{
    return ContactPtr(find(id));
}

ContactPtr Contacts::getContact(Properties::Key key, const QString& value) const
{
    if (key == Properties::Uid)
        return ContactPtr(findByDirectoryId(value));
    if (key == Properties::Jid)
        return getContactByJid(value);
    return getContactByFieldValue(key, value);
}

ContactPtr Contacts::getContactByJid(const QString& jid) const
{
    if (jid.isEmpty())
        return ContactPtr();
    return ContactPtr(m_ByJid.value(Utils::bareJid(jid)));
}

ContactPtr Contacts::getContactByKey(const QString& key) const
{
    if (IContact* stored = keyed(m_ByKey, m_ByDirectoryId, key))
        return ContactPtr(stored);
    return ContactPtr(m_Temporary.value(key));
}

ContactPtr Contacts::getContactByFieldValue(int field, const QVariant& value) const
{
    // An invalid held value is no match, so asking for an invalid value finds nobody instead of
    // the first contact lacking the field.
    for (IContact* contact : m_Roster) {
        const QVariant held = contact->fieldValue(field);
        if (held.isValid() && held == value)
            return ContactPtr(contact);
    }
    return ContactPtr();
}

// Despite the name nothing is copied: the result is the stored contact with the same key, or empty
// if there is none.
ContactPtr Contacts::cloneSearchContact(const IContact* contact) const
{
    if (!contact || contact->key().isEmpty())
        return ContactPtr();
    return ContactPtr(keyed(m_ByKey, m_ByDirectoryId, contact->key()));
}

ContactPtr Contacts::getCreateContact(const QString& jidOrUserPart, bool create, bool fromDirectory)
{
    const QString address = jidOrUserPart.trimmed();
    if (address.isEmpty())
        return ContactPtr();
    const QString bare = Utils::bareJid(address);
    if (IContact* stored = m_ByJid.value(bare))
        return ContactPtr(stored);
    // The user's own address gives the own contact, never a temporary stand-in for it.
    if (m_Own && !m_Own->jid().isEmpty() && bare == Utils::bareJid(m_Own->jid()))
        return ContactPtr(m_Own);
    // An address with a host is looked up without its resource; a bare user part or directory id
    // is passed as typed.
    const Simulation::DirectoryUser user = m_Server
        ? m_Server->directory().find(address.contains(QLatin1Char('@')) ? bare : address)
        : Simulation::DirectoryUser();
    if (!user.id.isEmpty()) {
        if (IContact* stored = findByDirectoryId(user.id))
            return ContactPtr(stored);
    }
    const QString key = user.id.isEmpty() ? bare : user.id;
    if (IContact* known = m_Temporary.value(key))
        return ContactPtr(known);
    if (!create)
        return ContactPtr();

    IContact* contact = makeTemporary();
    contact->setKey(key);
    // The properties go in before fillPresence, which reads the directory id and display name from
    // the contact.
    if (!user.id.isEmpty() && fromDirectory) {
        contact->setProperties(directoryProperties(user), {}, true);
        contact->setReadOnly(true);
        fillPresence(contact);
    } else if (!user.id.isEmpty()) {
        contact->setProperties({ { Properties::Jid, user.jid }, { Properties::Uid, user.id } }, {}, true);
        fillFromCard(contact);
    } else if (address.contains(QLatin1Char('@'))) {
        contact->setJid(bare);
        fillFromCard(contact);
    } else {
        // Neither a directory user nor a chat address, so the text is kept as a phone number:
        // "2000" becomes the work phone of an address-only contact.
        contact->setProperty(Properties::WorkPhone, address);
        contact->setAddressOnly(true);
    }
    m_Temporary.insert(key, contact);
    return ContactPtr(contact);
}

ContactPtr Contacts::getContactWithExtension(const QString& uri, bool create, bool fromDirectory)
{
    const QString user = userPartOf(uri);
    if (user.isEmpty())
        return ContactPtr();
    if (m_Server) {
        const Simulation::DirectoryUser known = m_Server->directory().find(user);
        if (IContact* stored = known.id.isEmpty() ? nullptr : findByDirectoryId(known.id))
            return ContactPtr(stored);
        // A directory user who is not stored skips the number search, so a roster contact sharing
        // the number is not taken for them.
        if (!known.id.isEmpty())
            return getCreateContact(known.id, create, fromDirectory);
    }
    const QString number = Utils::PhoneNumberParser::normalizePhoneNumber(user);
    for (IContact* contact : m_Roster) {
        if (sameNumber(contact, number))
            return ContactPtr(contact);
    }
    return getCreateContact(user, create, fromDirectory);
}

int Contacts::executiveValue(const IContact* contact) const
{
    if (!contact || !m_Server || contact->directoryId().isEmpty())
        return 0;
    // The place in the list counted from 1: with ids u3 and u7, u7 gives 2. indexOf answers -1 for
    // somebody not listed, which makes 0.
    return m_Server->callServices().executiveIds(m_Account).indexOf(contact->directoryId()) + 1;
}

// Goes from the strongest evidence to the weakest: directory id, chat address, then, only if
// byNumber is set, a shared phone number.
ContactPtr Contacts::getSimilarContact(const IContact* contact, bool byNumber) const
{
    if (!contact)
        return ContactPtr();
    if (IContact* same = findByDirectoryId(contact->directoryId()))
        return ContactPtr(same);
    if (IContact* same = contact->jid().isEmpty() ? nullptr : m_ByJid.value(Utils::bareJid(contact->jid())))
        return ContactPtr(same);
    if (!byNumber)
        return ContactPtr();
    const QString number = Utils::PhoneNumberParser::normalizePhoneNumber(contact->callAddress());
    for (IContact* stored : m_Roster) {
        if (sameNumber(stored, number))
            return ContactPtr(stored);
    }
    return ContactPtr();
}

} // namespace Contacts
} // namespace Zelcor
