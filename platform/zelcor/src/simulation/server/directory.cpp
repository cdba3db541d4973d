/*
 * Answers lookups and searches over the store's directory and tracks the presence and busy lamp of
 * its users. The constructor builds parallel tables and indexes by position in the directory list,
 * so that list must keep its order and length while this object lives. Lookups go from an id,
 * address or number to a position and from there to the user. Presence and lamp changes are kept
 * in the tables here, not in the store, so a DirectoryUser still shows its starting values.
 */
#include "zelcor/simulation/server/directory.h"

#include "zelcor/simulation/server/server_store.h"

#include <QByteArrayMatcher>

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

// The line's state the data gives, else the one its presence suggests.
int initialBusyLamp(const DirectoryUser& user)
{
    // With no lamp given (0), presence 2 yields lamp 1 and any other presence yields lamp 2.
    if (user.busyLamp > 0)
        return user.busyLamp;
    return user.presence == 2 ? 1 : 2;
}

const QChar FieldSeparator(0x1F);

// The fields a search looks in, as one case-folded text. A text holds no separator, so a match
// lies within one field; a field that a longer kept one holds finds nobody else and is left out
// (the first name within the whole name, the chat address within the SIP address).
QByteArray searchTextOf(const DirectoryUser& user)
{
    QStringList fields;
    for (const QString* field : { &user.displayName, &user.firstName, &user.lastName, &user.id, &user.jid, &user.sipUri,
             &user.workPhone, &user.mobilePhone, &user.extension, &user.email }) {
        if (!field->isEmpty())
            fields.append(field->toCaseFolded());
    }
    // Longest first, so a field can only be held by one already kept. From "ann lee", "ann" and
    // "lee" just "ann lee" remains; an equal duplicate is dropped too.
    std::stable_sort(
        fields.begin(), fields.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QStringList kept;
    for (const QString& field : qAsConst(fields)) {
        const bool held = std::any_of(
            kept.cbegin(), kept.cend(), [&field](const QString& longer) { return longer.contains(field); });
        if (!held)
            kept.append(field);
    }
    return kept.join(FieldSeparator).toUtf8();
}

// "SIP:ann@host" becomes "ann@host", while "sips:" addresses are left as they are.
QString withoutSipScheme(const QString& address)
{
    return address.startsWith(QLatin1String("sip:"), Qt::CaseInsensitive) ? address.mid(4) : address;
}

} // namespace

Directory::Directory(const ServerStore& store, QObject* parent)
    : QObject(parent)
    , m_Store(store)
{
    const QList<DirectoryUser>& users = store.data().directory;
    m_Presence.reserve(users.size());
    m_BusyLamps.reserve(users.size());
    m_SearchTextEnds.reserve(users.size());
    for (int i = 0; i < users.size(); ++i) {
        const DirectoryUser& user = users.at(i);
        m_Index.insert(user.id, i);
        m_Presence.append(Presence { user.presence, user.statusText });
        m_BusyLamps.append(qint8(initialBusyLamp(user)));
        m_SearchText += searchTextOf(user);
        // A separator follows each user's text, even an empty one, so the ends grow strictly and
        // no match can run into the next user. The texts "abc" and "de" give ends 4 and 7.
        m_SearchText += char(FieldSeparator.unicode());
        m_SearchTextEnds.append(m_SearchText.size());
        // Stored without scheme and case-folded; find() has to prepare its address the same way.
        for (const QString& address : { user.jid, withoutSipScheme(user.sipUri) })
            m_ByAddress.add(address.toCaseFolded(), i);
        // The home phone is included here, though the search text leaves it out, so find() reaches
        // a user by it and search() doesn't.
        for (const QString* number : { &user.workPhone, &user.mobilePhone, &user.homePhone, &user.extension })
            m_ByNumber.add(*number, i);
    }
    m_SearchText.squeeze();
    m_ByAddress.seal();
    m_ByNumber.seal();
}

const QList<DirectoryUser>& Directory::users() const
{
    return m_Store.data().directory;
}

int Directory::size() const
{
    return m_Store.data().directory.size();
}

DirectoryUser Directory::user(const QString& id) const
{
    const DirectoryUser* found = held(id);
    return found ? *found : DirectoryUser();
}

// Points into the store's list, so the pointer must not be kept across a change to that list. Null
// means an unknown id.
const DirectoryUser* Directory::held(const QString& id) const
{
    const auto index = m_Index.constFind(id);
    return index == m_Index.constEnd() ? nullptr : &m_Store.data().directory.at(index.value());
}

DirectoryUser Directory::find(const QString& address) const
{
    if (address.isEmpty())
        return DirectoryUser();
    // An exact user id takes precedence over addresses and numbers.
    if (m_Index.contains(address))
        return user(address);
    const QString bare = withoutSipScheme(address);
    // The first user in directory order that holds the address in any of its fields.
    const int byAddress = m_ByAddress.find(bare.toCaseFolded());
    int byNumber = m_ByNumber.find(bare);
    // A number dialled without its leading "+" is still the user's number.
    if (byNumber < 0 && !bare.isEmpty() && bare.at(0).isDigit())
        byNumber = m_ByNumber.find(QLatin1Char('+') + bare);
    // Negative means not found. With 7 by address and 3 by number the user at 3 is returned; with
    // -1 and 3 it is also 3.
    const int first = byAddress < 0 ? byNumber : byNumber < 0 ? byAddress : std::min(byAddress, byNumber);
    return first < 0 ? DirectoryUser() : m_Store.data().directory.at(first);
}

// Returns matching users in directory order, each at most once. A negative limit means no limit,
// and 0 yields nothing.
QList<DirectoryUser> Directory::search(const QString& text, int limit) const
{
    QList<DirectoryUser> result;
    const QString folded = text.trimmed().toCaseFolded();
    // A separator in the needle could match across two fields or users, so such a text finds
    // nothing.
    if (folded.isEmpty() || folded.contains(FieldSeparator))
        return result;
    const QByteArrayMatcher needle(folded.toUtf8());
    const QList<DirectoryUser>& users = m_Store.data().directory;
    int from = 0;
    while (limit < 0 || result.size() < limit) {
        const int found = needle.indexIn(m_SearchText, from);
        if (found < 0)
            break;
        // The needle holds no separator, so the match lies within the text of the user it starts in.
        const auto end = std::upper_bound(m_SearchTextEnds.cbegin(), m_SearchTextEnds.cend(), found);
        result.append(users.at(int(end - m_SearchTextEnds.cbegin())));
        // Continues behind this user's text, so further matches in it don't list the user again.
        from = *end;
    }
    return result;
}

Presence Directory::presence(const QString& id) const
{
    const int index = m_Index.value(id, -1);
    return index < 0 ? Presence() : m_Presence.at(index);
}

// Accepts states 0 to 30. True means the state is now as asked; the signal is sent only if the
// state or the text really differs.
bool Directory::setPresence(const QString& id, int state, const QString& statusText)
{
    const int index = m_Index.value(id, -1);
    if (index < 0 || state < 0 || state > 30)
        return false;
    Presence& current = m_Presence[index];
    if (current.state == state && current.statusText == statusText)
        return true;
    current.state = state;
    current.statusText = statusText;
    emit presenceChanged(id);
    return true;
}

// 0 stands for an unknown user; setBusyLampState accepts only 1 to 5, so it can't set that value.
int Directory::busyLampState(const QString& id) const
{
    const int index = m_Index.value(id, -1);
    return index < 0 ? 0 : m_BusyLamps.at(index);
}

bool Directory::setBusyLampState(const QString& id, int state)
{
    const int index = m_Index.value(id, -1);
    if (index < 0 || state < 1 || state > 5)
        return false;
    // A line that stops ringing has no caller waiting on it any more.
    if (state != 3)
        m_BusyLampCallers.remove(id);
    if (m_BusyLamps.at(index) != state) {
        m_BusyLamps[index] = qint8(state);
        emit busyLampStateChanged(id, state);
    }
    return true;
}

// An empty name removes the caller; a name for an unknown user is ignored.
void Directory::setBusyLampCaller(const QString& id, const QString& callerName)
{
    if (callerName.isEmpty())
        m_BusyLampCallers.remove(id);
    else if (m_Index.contains(id))
        m_BusyLampCallers.insert(id, callerName);
}

// Splits a dialled text into pickup code and extension: with code "*98", "*98204" looks for a
// ringing line (state 3) with extension "204".
DirectoryUser Directory::ringingLineFor(const QString& address, const QString& pickupCode) const
{
    const QString dialled = address.trimmed();
    // The code alone is refused, since the empty rest would match a ringing user who has no
    // extension.
    if (pickupCode.isEmpty() || !dialled.startsWith(pickupCode) || dialled.size() == pickupCode.size())
        return DirectoryUser();
    const QString extension = dialled.mid(pickupCode.size());
    for (const DirectoryUser& candidate : users()) {
        if (candidate.extension == extension && busyLampState(candidate.id) == 3)
            return candidate;
    }
    return DirectoryUser();
}

void Directory::failNextSearch(int type, int code, const QString& text)
{
    m_SearchFailures.insert(type, qMakePair(code, text));
}

// Hands out a failure queued by failNextSearch for this type and removes it, so it strikes once.
// Either output pointer may be null.
bool Directory::takeSearchFailure(int type, int* code, QString* text)
{
    const auto failure = m_SearchFailures.constFind(type);
    if (failure == m_SearchFailures.constEnd())
        return false;
    if (code)
        *code = failure->first;
    if (text)
        *text = failure->second;
    // Erased last, because the code and text are read through this iterator.
    m_SearchFailures.erase(failure);
    return true;
}

} // namespace Simulation
} // namespace Zelcor
