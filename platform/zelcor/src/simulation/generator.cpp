/*
 * Builds a large, repeatable set of service data on top of the built-in example and returns or
 * saves it as compact JSON. The directory is filled up first, then the first account gets
 * contacts, history, messages, voicemail and rooms that point at directory users by id. Every
 * value is computed from a loop index and a fixed base time, without random numbers or the clock,
 * so the same options give the same result. The id list gathered while filling the directory is
 * what the later sections draw from, so it must be complete before they are made.
 */
#include "zelcor/simulation/generator.h"

#include "zelcor/simulation/data_loader.h"

#include "simulation/data/service_data_json.h"

#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

const char* const firstNames[] = { "Ada", "Bela", "Cyril", "Dana", "Emil", "Fenna", "Gus", "Hale", "Ines", "Jonas",
    "Kira", "Luc", "Mira", "Nils", "Oda", "Pavel", "Quinn", "Rosa", "Sven", "Tilda", "Udo", "Vera", "Wim", "Xenia",
    "Yann", "Zora", "Anouk", "Bastian", "Carla", "Dorian", "Elif", "Florin", "Greta", "Hamid", "Ilka", "Jasper", "Kaja",
    "Leon", "Malin", "Nuno", "Olivia", "Piet", "Rahel", "Soren", "Tamsin", "Ugo", "Viola", "Wanja", "Yasmin", "Zeno" };
const char* const lastNames[] = { "Abbot", "Brandt", "Castell", "Dorn", "Eklund", "Falk", "Grau", "Hollis", "Ibsen",
    "Jovic", "Kessler", "Lind", "Moreau", "Nagy", "Ortiz", "Pohl", "Quist", "Roth", "Stein", "Toft", "Ulm", "Vogel",
    "Wendt", "Yildiz", "Zeller", "Arnaud", "Bakker", "Cerny", "Dahl", "Esposito", "Fischer", "Gallo", "Hansen",
    "Iversen", "Janek", "Koval", "Larsen", "Meier", "Navarro", "Olsen", "Petit", "Rinaldi", "Sauer", "Tamm", "Urban",
    "Varga", "Weber", "Zanetti" };
// Departments and titles are both picked with the user's index, so the two lists must keep the
// same length and order: index 3 gives Finance and Controller.
const char* const departments[] = { "Sales", "Support", "Engineering", "Finance", "Operations", "Marketing", "Design",
    "Legal", "Human resources", "Product" };
const char* const titles[] = { "Account manager", "Support engineer", "Software engineer", "Controller",
    "Operations manager", "Marketing lead", "Designer", "Counsel", "HR partner", "Product manager" };
const char* const cities[][2]
    = { { "Lisbon", "Portugal" }, { "Hamburg", "Germany" }, { "Toronto", "Canada" }, { "Lyon", "France" },
          { "Krakow", "Poland" }, { "Oslo", "Norway" }, { "Austin", "United States" }, { "Singapore", "Singapore" } };
// Picked with i / 2, so two users in a row share a text: users 2 and 3 are "In a meeting". The
// empty entries leave half of the users without one.
const char* const statusTexts[] = { "", "In a meeting", "", "Working from home", "", "Back at two" };
// Presence states in a believable mix: mostly available, some away, busy and offline.
const int presenceMix[] = { 12, 12, 12, 7, 19, 12, 2, 12, 7, 2 };
const char* const chatTexts[] = { "Have you got a minute?", "Sure, call me.", "The report is ready.",
    "Thanks, looks good.", "Can we move our meeting?", "Lunch at noon?" };

// Wraps the index round the list, so a list may change length without any change to its callers.
// With 50 first names, index 51 gives the second one, "Bela".
template <typename T, size_t N> const T& pick(const T (&list)[N], int i)
{
    return list[static_cast<size_t>(i) % N];
}

QString text(const char* value)
{
    return QString::fromLatin1(value);
}

DirectoryUser generatedUser(int i, const QString& domain, const QStringList& pictures)
{
    DirectoryUser user;
    user.firstName = text(pick(firstNames, i));
    // The last name moves on once per full round of first names: users 0 to 49 are Abbot and user
    // 50 is Ada Brandt. With 50 first and 47 last names, the pairs repeat from user 2350 on.
    user.lastName = text(pick(lastNames, i / int(std::size(firstNames))));
    // The index at the end keeps ids unique when names repeat; user 51 becomes "bela.brandt.51".
    // The jid, SIP address and email are built from this id and are unique for the same reason.
    user.id = QStringLiteral("%1.%2.%3").arg(user.firstName.toLower(), user.lastName.toLower()).arg(i);
    user.displayName = user.firstName + QLatin1Char(' ') + user.lastName;
    user.jid = user.id + QLatin1Char('@') + domain;
    user.sipUri = QStringLiteral("sip:") + user.id + QLatin1Char('@') + domain;
    user.extension = QString::number(100000 + i);
    user.workPhone = QStringLiteral("+1555%1").arg(1000000 + i);
    if (i % 3 == 0)
        user.mobilePhone = QStringLiteral("+1556%1").arg(1000000 + i);
    user.email = user.id + QLatin1Char('@') + domain;
    user.department = text(pick(departments, i));
    user.title = text(pick(titles, i));
    // City and country need the same index to stay a matching pair. Dividing by 3 puts three users
    // in a row in one city.
    user.city = text(pick(cities, i / 3)[0]);
    user.country = text(pick(cities, i / 3)[1]);
    user.location = user.city;
    user.street = QStringLiteral("%1 Harbour Lane").arg(1 + i % 200);
    // The remainder is at most 89998, so the code always has five digits, 10000 to 99998. User 3
    // gets 10111.
    user.postalCode = QString::number(10000 + (i * 37) % 89999);
    // Two users in three have a picture, so lists show both kinds.
    if (!pictures.isEmpty() && i % 3 != 2)
        user.picture = pictures.at(i % pictures.size());
    user.presence = pick(presenceMix, i);
    user.statusText = text(pick(statusTexts, i / 2));
    return user;
}

// A contact who is not in the directory: a name and a number.
Contact personalContact(int i)
{
    // No directoryId is set, which is what tells this contact from one in the directory. Index 5
    // gives "Mira Abbot" with +15571000005.
    Contact contact;
    contact.firstName = text(pick(firstNames, i + 7));
    contact.lastName = text(pick(lastNames, i / 11));
    contact.displayName = contact.firstName + QLatin1Char(' ') + contact.lastName;
    contact.mobilePhone = QStringLiteral("+1557%1").arg(1000000 + i);
    return contact;
}

} // namespace

QByteArray generateServiceData(const GeneratorOptions& options)
{
    ServiceData data = DataLoader::builtIn();
    // A fixed moment instead of the current time; history, messages and voicemail all count back
    // from it.
    const QDateTime base(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);

    // The example room's meetings lie around the moment of loading: a generated file, which
    // must come out the same each time, carries none.
    data.calendar.clear();
    QStringList pictures;
    for (const DirectoryUser& user : qAsConst(data.directory)) {
        if (!user.picture.isEmpty())
            pictures << user.picture;
    }
    QStringList generatedIds;
    const int builtInUsers = data.directory.size();
    // The option is the total size, built-in users included: with 10 built in and 1000 asked for,
    // 990 are added. When the built-in directory is already large enough nothing is added, and
    // nothing is removed either.
    for (int i = 0; data.directory.size() < options.directoryUsers; ++i) {
        data.directory.append(generatedUser(i, data.domain, pictures));
        generatedIds << data.directory.last().id;
    }
    // The built-in users go to the end of the list, so contacts are made from the generated users
    // first.
    for (int i = 0; i < builtInUsers; ++i)
        generatedIds << data.directory.at(i).id;

    // Without an account there is no owner for the sections below, and first() must not be called
    // on an empty list. The filled directory is still written.
    if (data.accounts.isEmpty())
        return QJsonDocument(ServiceDataJson::write(data)).toJson(QJsonDocument::Compact);
    const Account& owner = data.accounts.first();
    // The owner must not turn up as their own contact, caller or chat partner.
    generatedIds.removeAll(owner.directoryId);
    AccountData& sections = data.accountData[owner.userName];
    // The generated sections replace the built-in ones; services and settings stay.
    sections.groups.clear();
    sections.contacts.clear();
    sections.history.clear();
    sections.chatMessages.clear();
    sections.presenceRequests.clear();
    sections.voicemail.clear();
    sections.rooms.clear();
    for (int g = 1; g <= options.groups; ++g)
        sections.groups.append(Group { g, QStringLiteral("Group %1").arg(g) });
    for (int c = 1; c <= options.contacts; ++c) {
        // Directory users are used up first, one contact each; the rest are personal. With 100 ids
        // and 120 contacts, contacts 101 to 120 are personal ones.
        Contact contact = c <= generatedIds.size() ? Contact() : personalContact(c);
        contact.id = c;
        if (c <= generatedIds.size())
            contact.directoryId = generatedIds.at(c - 1);
        // The check also keeps the remainder from dividing by zero. With 4 groups, contact 7 goes
        // into group 4 and, as a seventh contact, also into group 1; with two groups or more the
        // second one always differs from the first.
        if (options.groups > 0)
            contact.groupIds << 1 + c % options.groups;
        // Some contacts are in a second group.
        if (options.groups > 1 && c % 7 == 0)
            contact.groupIds << 1 + (c + 1) % options.groups;
        contact.favourite = c % 50 == 0;
        sections.contacts.append(contact);
    }
    // Entries run from newest to oldest, ten minutes apart, so entry 1 is at 08:50 UTC. An empty
    // id list skips the loop, as the peer is picked by a remainder of its size.
    for (int h = 1; h <= options.historyEntries && !generatedIds.isEmpty(); ++h) {
        HistoryEntry entry;
        entry.id = h;
        entry.kind = h % 3 == 0 ? HistoryKind::Chat : HistoryKind::Call;
        entry.direction = h % 2 ? Direction::Incoming : Direction::Outgoing;
        entry.peerId = generatedIds.at(h % generatedIds.size());
        entry.time = base.addSecs(-600LL * h);
        entry.durationSeconds = entry.kind == HistoryKind::Call ? 30 + h % 600 : 0;
        // Entry 11 is the first missed call. Entry 22 is outgoing and entry 33 is a chat, so the
        // next one is 55.
        entry.missed = entry.kind == HistoryKind::Call && entry.direction == Direction::Incoming && h % 11 == 0;
        entry.seen = !entry.missed;
        entry.text = entry.kind == HistoryKind::Chat ? text(pick(chatTexts, h)) : QString();
        sections.history.append(entry);
    }
    for (int m = 1; m <= options.chatMessages && !generatedIds.isEmpty(); ++m) {
        ChatMessage message;
        message.id = m;
        // Messages come in runs of six per peer, which makes conversations instead of single
        // lines. The first run has five, as m starts at 1.
        message.peerId = generatedIds.at((m / 6) % generatedIds.size());
        message.direction = m % 2 ? Direction::Outgoing : Direction::Incoming;
        message.text = text(pick(chatTexts, m));
        // Unlike the history, messages run from oldest to newest, a minute apart, and the last one
        // falls on the base time.
        message.time = base.addSecs(-60LL * (options.chatMessages - m));
        sections.chatMessages.append(message);
    }
    for (int v = 1; v <= options.voicemails && !generatedIds.isEmpty(); ++v) {
        Voicemail message;
        message.id = v;
        // Steps of seven spread the callers over the directory instead of taking neighbours.
        message.fromId = generatedIds.at((v * 7) % generatedIds.size());
        message.time = base.addSecs(-3600LL * v);
        message.durationSeconds = 10 + v % 90;
        message.read = v % 4 != 0;
        sections.voicemail.append(message);
    }
    for (int r = 1; r <= options.rooms; ++r) {
        Room room;
        room.id = QStringLiteral("room-%1@conference.%2").arg(r).arg(data.domain);
        room.name = QStringLiteral("Room %1").arg(r);
        // Odd rooms belong to the account's own user, even ones to somebody else. With no other
        // users, max() avoids a division by zero and value() falls back to the owner.
        room.ownerId
            = r % 2 ? owner.directoryId : generatedIds.value(r % std::max(1, generatedIds.size()), owner.directoryId);
        // Each room takes the next five ids and wraps at the end: with 10 ids, room 1 has indexes
        // 5 to 9 and room 2 has 0 to 4. Fewer than five ids give fewer members.
        for (int m = 0; m < 5 && m < generatedIds.size(); ++m)
            room.memberIds << generatedIds.at((r * 5 + m) % generatedIds.size());
        room.memberIds.removeDuplicates();
        sections.rooms.append(room);
    }
    return QJsonDocument(ServiceDataJson::write(data)).toJson(QJsonDocument::Compact);
}

bool writeGeneratedServiceData(const QString& path, const GeneratorOptions& options, QString* error)
{
    // QSaveFile replaces the target only on commit, so a failed open or write leaves an earlier
    // file at this path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(generateServiceData(options)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Simulation
} // namespace Zelcor
