/*
 * Stores a contact's fields and derives its names, numbers, addresses and sort keys from them.
 * Field writes drop the cached sort keys; those that compare first also emit, after storing, so
 * that listeners read the new state. Group, subscription and presence-request calls are handed to
 * the manager and do nothing while there is none.
 */
#include "zelcor/contacts/icontact.h"

#include "zelcor/contacts/contacts.h"

#include <QMetaMethod>

namespace Zelcor {
namespace Contacts {
namespace {

// The kinds phoneNumbers() lists, in this order, and the only ones phoneNumber() answers for.
const int phoneKinds[] = { Properties::WorkPhone, Properties::MobilePhone, Properties::HomePhone };

} // namespace

void IContact::setKey(const QString& key)
{
    m_Key = key;
}

Contacts* IContact::manager() const
{
    // setManager() takes nothing but a Contacts, which is what makes this downcast valid.
    return static_cast<Contacts*>(m_Manager.data());
}

IContact::~IContact()
{
    // Null once the manager's own destruction has begun: it drops its contacts whole then.
    if (Contacts* contacts = manager())
        contacts->forget(this);
}

void IContact::setManager(Contacts* manager)
{
    m_Manager = manager;
}

void IContact::setFieldValue(int field, const QVariant& value)
{
    // Stores without comparing and without a signal, so watchers hear nothing. The sort keys are
    // dropped all the same, as the field may be a name.
    m_Fields.insert(field, value);
    m_SortKeys.reset();
}

const ContactSortKeys& IContact::sortKeys() const
{
    // The keys are built on first use and again when the furigana choice has changed since, so a
    // language switch needs no pass over the contacts. The returned reference holds only until the
    // keys are next dropped or rebuilt.
    if (!m_SortKeys || m_SortKeys->furigana != furiganaSelected())
        m_SortKeys.emplace(ContactSortKeys::of(*this));
    return *m_SortKeys;
}

int IContact::executiveValue() const
{
    const Contacts* contacts = manager();
    return contacts ? contacts->executiveValue(this) : 0;
}

QString IContact::directoryId() const
{
    const QString id = getProperty(Properties::Uid).toString();
    // HalvaneUid counts only where Uid is empty or not there.
    return id.isEmpty() ? getProperty(Properties::HalvaneUid).toString() : id;
}

void IContact::setProperty(Properties::Key key, const QVariant& value)
{
    // An empty text is kept as no value: setting one where there is none changes nothing.
    const bool emptyText = value.userType() == QMetaType::QString && value.toString().isEmpty();
    // Where a value is stored, only an equal one is skipped, so "" over "Ann" is still a change.
    // Where none is stored, only an empty text is skipped.
    if (m_Fields.contains(key) ? m_Fields.value(key) == value : emptyText)
        return;
    const bool naming = key == Properties::DisplayName || key == Properties::FirstName || key == Properties::LastName;
    m_Fields.insert(key, value);
    m_SortKeys.reset();
    // Goes out for any changed name field, even when displayName() still gives the same text
    // because m_DisplayName hides the field. setFields() compares the shown name instead.
    if (naming)
        emit nameChanged();
    emit modified();
}

bool IContact::setProperties(const QMap<int, QVariant>& properties, const QMap<int, QVariant>&, bool replaceAll)
{
    // Replacing drops the fields that the map leaves out; merging starts from a copy of the
    // present ones. Either way setFields() compares the whole set, so modified() goes out at most
    // once however many properties come in.
    if (replaceAll)
        return setFields(ContactFields(properties));
    ContactFields fields = m_Fields;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it)
        fields.insert(it.key(), it.value());
    return setFields(std::move(fields));
}

bool IContact::setFields(ContactFields fields)
{
    if (fields == m_Fields)
        return false;
    // Only a contact someone watches is asked whether its name changed: not each of a roster's
    // thousands as they are made.
    const bool watched = isSignalConnected(QMetaMethod::fromSignal(&IContact::nameChanged));
    // Has to be read before the fields are replaced, since displayName() may be made from them.
    const QString before = watched ? displayName() : QString();
    fields.squeeze();
    m_Fields = std::move(fields);
    m_SortKeys.reset();
    if (watched && displayName() != before)
        emit nameChanged();
    emit modified();
    return true;
}

void IContact::setNumberType(int type)
{
    m_NumberType = type;
}

QString IContact::name() const
{
    return displayName();
}

QString IContact::displayName() const
{
    // A name set by setDisplayName() wins over the stored one, and that over first and last name
    // joined. Trimming removes the space left by a missing half: "Ann" and "" give "Ann".
    if (!m_DisplayName.isEmpty())
        return m_DisplayName;
    const QString stored = getProperty(Properties::DisplayName).toString();
    if (!stored.isEmpty())
        return stored;
    return QStringList({ firstName(), lastName() }).join(QLatin1Char(' ')).trimmed();
}

void IContact::setDisplayName(const QString& name)
{
    if (name == m_DisplayName)
        return;
    m_DisplayName = name;
    // An empty name lifts the override, and the stored name shows again. The fields stay as they
    // are, so modified() is not emitted.
    m_SortKeys.reset();
    emit nameChanged();
}

void IContact::setFirstName(const QString& name)
{
    setProperty(Properties::FirstName, name);
}

void IContact::setLastName(const QString& name)
{
    setProperty(Properties::LastName, name);
}

void IContact::setCallDisplayName(const QString& name)
{
    if (name == m_CallDisplayName)
        return;
    m_CallDisplayName = name;
    emit callDisplayNameChanged();
}

QString IContact::logText() const
{
    return QStringLiteral("contact %1 '%2'").arg(m_Id).arg(displayName());
}

void IContact::setJid(const QString& jid)
{
    setProperty(Properties::Jid, jid);
}

QString IContact::callAddress() const
{
    // The first kind with a text wins: a contact with a mobile number and an extension is called
    // on the mobile, and the URI is the last resort.
    for (int kind : { int(Properties::WorkPhone), int(Properties::MobilePhone), int(Properties::HomePhone),
             int(Properties::Extension), int(Properties::Uri) }) {
        const QString address = m_Fields.value(kind).toString();
        if (!address.isEmpty())
            return address;
    }
    return QString();
}

QList<QPair<int, QString>> IContact::phoneNumbers() const
{
    QList<QPair<int, QString>> numbers;
    for (int kind : phoneKinds) {
        const QString number = phoneNumber(kind);
        if (!number.isEmpty())
            numbers.append(qMakePair(kind, number));
    }
    return numbers;
}

QString IContact::phoneNumber(int kind) const
{
    // A kind outside the list gives an empty text even when the contact has a value for it, as
    // with Extension.
    for (int known : phoneKinds) {
        if (kind == known)
            return m_Fields.value(kind).toString();
    }
    return QString();
}

Presence::PresenceData* IContact::getPresenceData() const
{
    return m_PresenceData.data();
}

void IContact::setPresenceData(Presence::PresenceData* presence)
{
    // Only the pointer is compared: handing over the same object again announces nothing, even if
    // its contents have changed.
    if (presence == m_PresenceData)
        return;
    m_PresenceData = presence;
    emit modified();
}

void IContact::subscribe()
{
    if (m_Manager)
        manager()->subscribe(this);
}

void IContact::unsubscribe()
{
    if (m_Manager)
        manager()->unsubscribe(this);
}

void IContact::acceptRequest()
{
    if (m_Manager)
        manager()->acceptPresenceRequest(this);
}

void IContact::rejectRequest()
{
    if (m_Manager)
        manager()->rejectPresenceRequest(this);
}

void IContact::setFavourite(bool favourite)
{
    if (favourite == m_Favourite)
        return;
    m_Favourite = favourite;
    // The favourite mark is no field, so watchers of modified() are not told; only the offered
    // actions change.
    emit actionsChanged();
}

void IContact::setPresenceSubscribed(bool subscribed)
{
    if (subscribed == m_Subscribed)
        return;
    m_Subscribed = subscribed;
    emit actionsChanged();
}

void IContact::setGroupIds(const QList<int>& ids)
{
    // Notes the membership without a signal and without telling the manager; addToGroup() and
    // removeFromGroup() go through the manager.
    m_GroupIds = ids;
}

bool IContact::addToGroup(int groupId)
{
    return m_Manager && manager()->addContactToGroup(this, groupId);
}

bool IContact::removeFromGroup(int groupId)
{
    return m_Manager && manager()->removeContactFromGroup(this, groupId);
}

void IContact::setBlfState(BlfState state)
{
    if (state == m_BlfState)
        return;
    m_BlfState = state;
    emit blfStateChanged(state);
}

} // namespace Contacts
} // namespace Zelcor
