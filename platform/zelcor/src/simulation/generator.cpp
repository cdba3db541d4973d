#include "zelcor/simulation/generator.h"

#include "zelcor/simulation/data_loader.h"

#include "simulation/data/service_data_json.h"

#include <QJsonDocument>
#include <QSaveFile>

#include <algorithm>

namespace Zelcor {
namespace Simulation {

namespace {

const char* const firstNames[]
    = { "Ada", "Bela", "Cyril", "Dana", "Emil", "Fenna", "Gus", "Hale", "Ines", "Jonas", "Kira", "Luc", "Mira", "Nils",
          "Oda", "Pavel", "Quinn", "Rosa", "Sven", "Tilda", "Udo", "Vera", "Wim", "Xenia", "Yann", "Zora" };
const char* const lastNames[] = { "Abbot", "Brandt", "Castell", "Dorn", "Eklund", "Falk", "Grau", "Hollis", "Ibsen",
    "Jovic", "Kessler", "Lind", "Moreau", "Nagy", "Ortiz", "Pohl", "Quist", "Roth", "Stein", "Toft", "Ulm", "Vogel",
    "Wendt", "Yildiz", "Zeller" };
const char* const departments[] = { "Sales", "Support", "Engineering", "Finance", "Operations", "Marketing" };

template <typename T, size_t N> QString pick(const T (&list)[N], int i)
{
    return QString::fromLatin1(list[static_cast<size_t>(i) % N]);
}

} // namespace

QByteArray generateServiceData(const GeneratorOptions& options)
{
    ServiceData data = DataLoader::builtIn();
    const QDateTime base(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);

    QStringList generatedIds;
    const int builtInUsers = data.directory.size();
    for (int i = 0; data.directory.size() < options.directoryUsers; ++i) {
        DirectoryUser user;
        user.firstName = pick(firstNames, i);
        user.lastName = pick(lastNames, i / 26);
        user.id = QStringLiteral("%1.%2.%3").arg(user.firstName.toLower(), user.lastName.toLower()).arg(i);
        user.displayName = user.firstName + QLatin1Char(' ') + user.lastName;
        user.jid = user.id + QLatin1Char('@') + data.domain;
        user.sipUri = QStringLiteral("sip:") + user.id + QLatin1Char('@') + data.domain;
        user.extension = QString::number(100000 + i);
        user.workPhone = QStringLiteral("+1555%1").arg(1000000 + i);
        user.email = user.id + QLatin1Char('@') + data.domain;
        user.department = pick(departments, i);
        user.presence = (i % 5 == 0) ? 2 : (i % 7 == 0 ? 7 : 12);
        data.directory.append(user);
        generatedIds << user.id;
    }
    for (int i = 0; i < builtInUsers && generatedIds.size() < options.contacts; ++i)
        generatedIds << data.directory.at(i).id;

    if (data.accounts.isEmpty())
        return QJsonDocument(ServiceDataJson::write(data)).toJson(QJsonDocument::Compact);
    const Account& owner = data.accounts.first();
    AccountData& sections = data.accountData[owner.userName];
    // The generated sections replace the built-in ones; services and settings stay.
    sections.groups.clear();
    sections.contacts.clear();
    sections.history.clear();
    sections.voicemail.clear();
    sections.rooms.clear();
    for (int g = 1; g <= options.groups; ++g)
        sections.groups.append(Group { g, QStringLiteral("Group %1").arg(g) });
    int contactId = 0;
    for (const QString& id : qAsConst(generatedIds)) {
        if (contactId >= options.contacts)
            break;
        if (id == owner.directoryId)
            continue;
        Contact contact;
        contact.id = ++contactId;
        contact.directoryId = id;
        if (options.groups > 0)
            contact.groupIds << 1 + contactId % options.groups;
        contact.favourite = contactId % 50 == 0;
        sections.contacts.append(contact);
    }
    for (int h = 1; h <= options.historyEntries && !generatedIds.isEmpty(); ++h) {
        HistoryEntry entry;
        entry.id = h;
        entry.kind = h % 3 == 0 ? HistoryKind::Chat : HistoryKind::Call;
        entry.direction = h % 2 ? Direction::Incoming : Direction::Outgoing;
        entry.peerId = generatedIds.at(h % generatedIds.size());
        entry.time = base.addSecs(-600LL * h);
        entry.durationSeconds = entry.kind == HistoryKind::Call ? 30 + h % 600 : 0;
        entry.missed = entry.kind == HistoryKind::Call && entry.direction == Direction::Incoming && h % 11 == 0;
        entry.seen = !entry.missed;
        entry.text = entry.kind == HistoryKind::Chat ? QStringLiteral("Message %1").arg(h) : QString();
        sections.history.append(entry);
    }
    for (int v = 1; v <= options.voicemails && !generatedIds.isEmpty(); ++v) {
        Voicemail message;
        message.id = v;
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
        room.ownerId
            = r % 2 ? owner.directoryId : generatedIds.value(r % std::max(1, generatedIds.size()), owner.directoryId);
        for (int m = 0; m < 5 && m < generatedIds.size(); ++m)
            room.memberIds << generatedIds.at((r * 5 + m) % generatedIds.size());
        room.memberIds.removeDuplicates();
        sections.rooms.append(room);
    }
    return QJsonDocument(ServiceDataJson::write(data)).toJson(QJsonDocument::Compact);
}

bool writeGeneratedServiceData(const QString& path, const GeneratorOptions& options, QString* error)
{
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
