/*
 * Turns the service's JSON document into a ServiceData and back. Regular records go through the
 * field tables, while sign-in, configuration, sub-sessions, features, account sections and the
 * calendar have code of their own here. read() refuses a document only for its top level, its
 * version or a lack of usable accounts; other faults are noted in the JsonReader and handed over
 * as problems in the result. The order inside read() matters: directory ids come first, then
 * accounts, then the sections checked against both. Functions that read one section report through
 * the reader they are given, so one list collects everything.
 */
#include "simulation/data/service_data_json.h"

#include "simulation/data/record_tables.h"
#include "zelcor/configuration/config_ids.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonValue>
#include <QUrl>

#include <cmath>

namespace Zelcor {
namespace Simulation {
namespace ServiceDataJson {

namespace {

using FieldTable::Reading;

// Changes only the object passed in. Qt's JSON containers hand out copies of nested values, so the
// caller has to store the object back where it came from.
void stripPassword(QJsonObject& object)
{
    object.remove(QStringLiteral("password"));
}

SignInSetup readSignIn(Reading& reading, const QJsonObject& object, const QString& path, const QString& domain)
{
    SignInSetup setup = FieldTable::readRecord(FieldTable::signInTable(), reading, object, path);
    const QJsonValue address = object.value(QStringLiteral("address"));
    // A missing or null address is normal and takes the domain's without a report; an address that
    // is present but malformed is reported below.
    if (address.isUndefined() || address.isNull())
        setup.address = QStringLiteral("https://") + domain;
    // Strict mode refuses malformed text which QUrl's default tolerant mode would quietly repair.
    // An empty address counts as invalid too.
    if (!QUrl(setup.address, QUrl::StrictMode).isValid()) {
        reading.reader.fail(JsonReader::join(path, QStringLiteral("address")),
            QStringLiteral("not a valid address; the domain's is used"));
        setup.address = QStringLiteral("https://") + domain;
    }
    return setup;
}

// ---- configuration, features, behaviour

QVariant configurationValue(JsonReader& reader, const QJsonValue& value, const QString& path)
{
    // The order of the tests decides the stored type. A value that fits no accepted form, null
    // included, is reported and comes back as an invalid QVariant.
    if (value.isBool() || value.isString())
        return value.toVariant();
    // JSON has a single number type, so whole numbers are turned back into int here: 5.0 becomes
    // int 5, while 2.5 and 3000000000 stay double. The range is tested before the cast because
    // converting a double that does not fit an int is undefined.
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::floor(number) == number && std::fabs(number) <= INT_MAX)
            return static_cast<int>(number);
        return number;
    }
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        // Both flags start true and an item can only clear them. ["a", "b"] leaves strings set,
        // [["a", "b"]] leaves pairs set, and the mixed ["a", ["b", "c"]] clears both and is
        // refused.
        bool strings = true;
        bool pairs = true;
        for (const QJsonValue& item : list) {
            strings = strings && item.isString();
            // For an item that is no array this gives an empty one, and the size test then stops
            // the condition before at(0) is reached.
            const QJsonArray pair = item.toArray();
            pairs = pairs && item.isArray() && pair.size() == 2 && pair.at(0).isString() && pair.at(1).isString();
        }
        // An empty list leaves both flags set; testing strings first makes it an empty
        // QStringList.
        if (strings)
            return value.toVariant().toStringList();
        if (pairs) {
            QVariantList result;
            // Each pair stays a list of its own: [["a", "b"], ["c", "d"]] gives two entries of two
            // strings, not four strings.
            for (const QJsonValue& item : list)
                result << QVariant(QStringList { item.toArray().at(0).toString(), item.toArray().at(1).toString() });
            return result;
        }
    }
    reader.fail(
        path, QStringLiteral("expected true, false, a number, a string, a list of strings or a list of string pairs"));
    // The invalid value tells readConfiguration to leave the id out; an empty string, by contrast,
    // is a valid QVariant and is kept.
    return QVariant();
}

// An id without a name in config_ids.h is refused, so that a mistyped id does not silently leave
// a feature unset.
bool acceptsConfigurationId(JsonReader& reader, int id, const QString& path)
{
    if (Configuration::isKnownConfigId(id))
        return true;
    reader.fail(path, QStringLiteral("unknown configuration id"));
    return false;
}

// A bad entry costs only itself: it is reported under its own key and the loop goes on with the
// next one.
QMap<int, QVariant> readConfiguration(JsonReader& reader, const QJsonObject& object, const QString& path)
{
    QMap<int, QVariant> result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool isNumber = false;
        const int id = it.key().toInt(&isNumber);
        const QString at = JsonReader::join(path, it.key());
        // Printing the number again and comparing it with the key admits one spelling per id.
        // "007" parses as 7 but prints as "7", so it is refused; otherwise "7" and "007" could
        // both be present and one would overwrite the other.
        if (!isNumber || id < 0 || QString::number(id) != it.key()) {
            reader.fail(at, QStringLiteral("a configuration id is a whole number from 0"));
            continue;
        }
        if (!acceptsConfigurationId(reader, id, at))
            continue;
        const QVariant value = configurationValue(reader, it.value(), at);
        if (value.isValid())
            result.insert(id, value);
    }
    return result;
}

// Keeps the order of the file and drops repeats: ["SIP", "XMPP", "SIP"] gives Sip and Xmpp, with a
// problem reported at index 2.
QList<SubSessionKind> readSubSessions(JsonReader& reader, const QJsonArray& list, const QString& path)
{
    QList<SubSessionKind> result;
    for (int i = 0; i < list.size(); ++i) {
        SubSessionKind kind = SubSessionKind::Sip;
        const QString at = JsonReader::index(path, i);
        if (!valueOf(subSessionNames, list.at(i).toString(), &kind))
            reader.fail(at, QStringLiteral("expected one of ") + choices(subSessionNames));
        else if (result.contains(kind))
            reader.fail(at, QStringLiteral("listed twice"));
        else
            result.append(kind);
    }
    return result;
}

// The set holds only features given as true, so a feature set to false and one not mentioned end
// up the same.
QSet<Feature> readFeatures(JsonReader& reader, const QJsonObject& object, const QString& path)
{
    QSet<Feature> result;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString at = JsonReader::join(path, it.key());
        Feature feature = Feature::Lync;
        if (!valueOf(featureNames, it.key(), &feature))
            reader.fail(at, QStringLiteral("unknown feature; expected one of ") + choices(featureNames));
        else if (!it.value().isBool())
            reader.fail(at, QStringLiteral("expected true or false"));
        else if (it.value().toBool())
            result.insert(feature);
    }
    return result;
}

// An account whose own directory user is missing keeps working with a user made from the account,
// so one lost directory entry does not lock its owner out.
void addMissingAccountUsers(const QList<Account>& accounts, ServiceData* data, QSet<QString>* directoryIds)
{
    for (const Account& account : accounts) {
        // The set grows inside the loop, so two accounts sharing a missing directory id get one
        // user, carrying the first account's display name.
        if (directoryIds->contains(account.directoryId))
            continue;
        DirectoryUser user;
        user.id = account.directoryId;
        user.displayName = account.displayName;
        data->directory.append(user);
        directoryIds->insert(user.id);
    }
}

// The rooms' meetings; a meeting of an account the service does not have is left out.
QList<CalendarMeeting> readCalendar(Reading& reading, const QJsonArray& list, const QSet<QString>& userNames)
{
    QList<CalendarMeeting> meetings
        = FieldTable::readList(FieldTable::calendarMeetingTable(), reading, list, QStringLiteral("calendar"));
    // Runs from the end so that removeAt does not shift the entries still to be checked.
    for (int i = meetings.size() - 1; i >= 0; --i) {
        if (userNames.contains(meetings.at(i).account))
            continue;
        reading.reader.fail(QStringLiteral("calendar"),
            QStringLiteral("meeting %1: no account '%2'; left out").arg(meetings.at(i).id).arg(meetings.at(i).account));
        meetings.removeAt(i);
    }
    return meetings;
}

} // namespace

// Both sets must be complete before the call, as sections are checked against them. It has no
// failure result: a section that is refused is absent from the map and the reason is in the
// reader.
QMap<QString, AccountData> readAccountSections(JsonReader& reader, const QJsonObject& object, const QString& path,
    const QSet<QString>& userNames, const QSet<QString>& directoryIds)
{
    Reading reading { reader, directoryIds };
    QMap<QString, AccountData> sections;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString at = JsonReader::join(path, it.key());
        AccountData section;
        if (!userNames.contains(it.key()))
            reader.fail(at, QStringLiteral("no such account; left out"));
        else if (!it.value().isObject())
            reader.fail(at, QStringLiteral("expected an object; left out"));
        else if (FieldTable::readWhole(FieldTable::accountDataTable(), reading, it.value().toObject(), at, &section))
            sections.insert(it.key(), section);
    }
    return sections;
}

// Uses the same table as readAccountSections, so the two stay in step when a field is added to it.
QJsonObject writeAccountSections(const QMap<QString, AccountData>& sections)
{
    QJsonObject object;
    for (auto it = sections.begin(); it != sections.end(); ++it)
        object.insert(it.key(), FieldTable::writeRecord(FieldTable::accountDataTable(), it.value()));
    return object;
}

bool signInErrorOf(const QString& name, SignInError* error)
{
    return valueOf(signInErrorNames, name, error);
}

// Looks in the same table as readSubSessions, so a name means the same kind in both places.
bool subSessionOf(const QString& name, SubSessionKind* kind)
{
    return valueOf(subSessionNames, name, kind);
}

// Brings both forms to one string: the number 7 gives "7", and "callCentre" stays as it is. 0, 13,
// 7.5 and the string "7" are refused, and then service is left untouched.
bool refusableServiceOf(const QJsonValue& value, QString* service)
{
    const double number = value.toDouble();
    if (value.isDouble() && number >= 1 && number <= 12 && std::floor(number) == number) {
        *service = QString::number(static_cast<int>(number));
        return true;
    }
    if (value.toString() == QLatin1String("callCentre") || value.toString() == QLatin1String("voicemailSettings")
        || value.toString() == QLatin1String("presenceRules")) {
        *service = value.toString();
        return true;
    }
    return false;
}

// Spells out what refusableServiceOf accepts; a change to the range or the names there has to be
// repeated here.
QString refusableServices()
{
    return QStringLiteral(
        "expected a call-service type 1 to 12, \"callCentre\", \"voicemailSettings\" or \"presenceRules\"");
}

// Hashes the document as given, not the parsed result, after taking out the passwords of accounts
// and rooms. Changing such a password therefore keeps the fingerprint. So does a change of layout
// or key order, because QJsonObject sorts its keys and the compact form has no spacing.
QString fingerprint(const QJsonObject& root)
{
    QJsonObject copy = root;
    QJsonArray accounts = copy.value(QStringLiteral("accounts")).toArray();
    for (int i = 0; i < accounts.size(); ++i) {
        QJsonObject account = accounts.at(i).toObject();
        stripPassword(account);
        // The entry above is a copy, so without this the password would still be in the hashed
        // text.
        accounts.replace(i, account);
    }
    copy.insert(QStringLiteral("accounts"), accounts);
    QJsonObject accountData = copy.value(QStringLiteral("accountData")).toObject();
    for (auto it = accountData.begin(); it != accountData.end(); ++it) {
        QJsonObject data = it.value().toObject();
        QJsonArray rooms = data.value(QStringLiteral("rooms")).toArray();
        for (int i = 0; i < rooms.size(); ++i) {
            QJsonObject room = rooms.at(i).toObject();
            stripPassword(room);
            rooms.replace(i, room);
        }
        // Inserted even when the section had no rooms, so a missing list and an empty one give the
        // same fingerprint.
        data.insert(QStringLiteral("rooms"), rooms);
        // Writes through the iterator into accountData, which itself is a copy and is put back
        // after the loop.
        it.value() = data;
    }
    copy.insert(QStringLiteral("accountData"), accountData);
    return QString::fromLatin1(
        QCryptographicHash::hash(QJsonDocument(copy).toJson(QJsonDocument::Compact), QCryptographicHash::Sha256)
            .toHex());
}

// On refusal returns false with error set and leaves data untouched, since the result is built
// aside and assigned at the very end. On success error is not written; lesser faults are in the
// result's problems.
bool read(const QJsonDocument& document, ServiceData* data, QString* error)
{
    JsonReader reader;
    ServiceData result;
    if (!document.isObject()) {
        *error = QStringLiteral("expected a JSON object at the top");
        return false;
    }
    const QJsonObject root = document.object();
    const QJsonValue version = root.value(QStringLiteral("version"));
    if (version.isUndefined()) {
        *error = QStringLiteral("version: missing");
        return false;
    }
    // Compared as a double, so a fractional version is refused rather than cut down to a matching
    // whole number.
    if (!version.isDouble() || version.toDouble() != ServiceData::Version) {
        *error = QStringLiteral("version: expected %1, found %2")
                     .arg(ServiceData::Version)
                     .arg(version.isDouble() ? QString::number(version.toDouble()) : QStringLiteral("a non-number"));
        return false;
    }
    // Without an account nobody can sign in: that alone refuses the file.
    const QJsonValue accountsValue = root.value(QStringLiteral("accounts"));
    if (accountsValue.isUndefined() || accountsValue.isNull()) {
        *error = QStringLiteral("accounts: missing section");
        return false;
    }
    if (!accountsValue.isArray()) {
        *error = QStringLiteral("accounts: expected a list");
        return false;
    }
    if (accountsValue.toArray().isEmpty()) {
        *error = QStringLiteral("accounts: at least one account is needed");
        return false;
    }

    QSet<QString> directoryIds; // filled once the directory is read
    // Server, signIn, xmppServer, branding and the directory itself are read while the id set is
    // still empty; only what follows the directory can be checked against it.
    Reading reading { reader, directoryIds };
    const QJsonObject server = reader.object(root, QStringLiteral("server"), QString());
    result.serverName = reader.string(
        server, QStringLiteral("name"), QStringLiteral("server"), false, QStringLiteral("Simulated service"));
    // Has to precede readSignIn, which builds the default address from it.
    result.domain = reader.string(
        server, QStringLiteral("domain"), QStringLiteral("server"), false, QStringLiteral("velmora.test"));
    result.signIn = readSignIn(
        reading, reader.object(root, QStringLiteral("signIn"), QString()), QStringLiteral("signIn"), result.domain);
    result.xmppServer = FieldTable::readRecord(FieldTable::xmppServerTable(), reading,
        reader.object(root, QStringLiteral("xmppServer"), QString()), QStringLiteral("xmppServer"));
    result.branding = FieldTable::readRecord(FieldTable::brandingTable(), reading,
        reader.object(root, QStringLiteral("branding"), QString()), QStringLiteral("branding"));

    // The directory before the rest: everything else refers to it.
    result.directory = FieldTable::readList(FieldTable::directoryUserTable(), reading,
        reader.array(root, QStringLiteral("directory"), QString(), true), QStringLiteral("directory"));
    for (const DirectoryUser& user : qAsConst(result.directory))
        directoryIds.insert(user.id);
    result.accounts = FieldTable::readList(
        FieldTable::accountTable(), reading, accountsValue.toArray(), QStringLiteral("accounts"));
    // Without the outside server nothing checks a password the file leaves out.
    if (!result.xmppServer.isSet()) {
        // The path in the report should point into the file, and an index in result.accounts need
        // not match it: if the file's first account was not taken over, result index 0 is
        // accounts[1]. So the entry is looked up by userName, stopping at the first match.
        const QJsonArray listed = accountsValue.toArray();
        for (int i = result.accounts.size() - 1; i >= 0; --i) {
            if (!result.accounts.at(i).password.isEmpty())
                continue;
            int at = 0;
            while (at < listed.size()
                && listed.at(at).toObject().value(QStringLiteral("userName")).toString()
                    != result.accounts.at(i).userName)
                ++at;
            reader.fail(JsonReader::join(JsonReader::index(QStringLiteral("accounts"), at), QStringLiteral("password")),
                QStringLiteral("missing, and no xmppServer checks it; left out"));
            result.accounts.removeAt(i);
        }
    }
    // A refused file hands over no ServiceData, so the collected problems go into the error text
    // instead.
    if (result.accounts.isEmpty()) {
        *error = QStringLiteral("accounts: no usable account (%1)").arg(reader.problems().join(QStringLiteral("; ")));
        return false;
    }
    // After the removal above, so that a dropped account gets no directory user, and before the
    // account sections, which may refer to the ids added here.
    addMissingAccountUsers(result.accounts, &result, &directoryIds);
    // Holds only accounts that were kept; sections and meetings of a dropped account are then
    // reported and left out as well.
    QSet<QString> userNames;
    for (const Account& account : qAsConst(result.accounts))
        userNames.insert(account.userName);

    result.accountData = readAccountSections(reader, reader.object(root, QStringLiteral("accountData"), QString()),
        QStringLiteral("accountData"), userNames, directoryIds);
    // Gives every kept account an entry, also when its section was absent or refused, so
    // accountData has exactly one per user name.
    for (const QString& userName : qAsConst(userNames)) {
        if (!result.accountData.contains(userName))
            result.accountData.insert(userName, AccountData());
    }

    result.configuration = readConfiguration(
        reader, reader.object(root, QStringLiteral("configuration"), QString(), true), QStringLiteral("configuration"));
    result.subSessions = readSubSessions(
        reader, reader.array(root, QStringLiteral("subSessions"), QString(), true), QStringLiteral("subSessions"));
    result.features
        = readFeatures(reader, reader.object(root, QStringLiteral("features"), QString()), QStringLiteral("features"));
    result.behaviour = FieldTable::readRecord(FieldTable::behaviourTable(), reading,
        reader.object(root, QStringLiteral("behaviour"), QString()), QStringLiteral("behaviour"));
    result.bridges = FieldTable::readRecord(FieldTable::conferenceBridgesTable(), reading,
        reader.object(root, QStringLiteral("conferenceBridges"), QString()), QStringLiteral("conferenceBridges"));
    result.liveMeetings = FieldTable::readRecord(FieldTable::liveMeetingsTable(), reading,
        reader.object(root, QStringLiteral("liveMeetings"), QString()), QStringLiteral("liveMeetings"));
    result.calendar = readCalendar(reading, reader.array(root, QStringLiteral("calendar"), QString()), userNames);

    // Taken after the last section, because each of the reads above can still add to the list.
    result.problems = reader.problems();
    result.fingerprint = fingerprint(root);
    *data = result;
    return true;
}

// Writes the sections that read() looks for. The problems and the fingerprint are not written, as
// read() works them out anew.
QJsonObject write(const ServiceData& data)
{
    QJsonObject root;
    root.insert(QStringLiteral("version"), ServiceData::Version);
    root.insert(QStringLiteral("server"),
        QJsonObject { { QStringLiteral("name"), data.serverName }, { QStringLiteral("domain"), data.domain } });
    root.insert(QStringLiteral("signIn"), FieldTable::writeRecord(FieldTable::signInTable(), data.signIn));
    // Its absence has a meaning on reading: without a set xmppServer, read() drops accounts that
    // have no password.
    if (data.xmppServer.isSet())
        root.insert(
            QStringLiteral("xmppServer"), FieldTable::writeRecord(FieldTable::xmppServerTable(), data.xmppServer));
    if (!data.branding.isEmpty())
        root.insert(QStringLiteral("branding"), FieldTable::writeRecord(FieldTable::brandingTable(), data.branding));
    root.insert(QStringLiteral("accounts"), FieldTable::writeList(FieldTable::accountTable(), data.accounts));
    root.insert(QStringLiteral("directory"), FieldTable::writeList(FieldTable::directoryUserTable(), data.directory));
    root.insert(QStringLiteral("accountData"), writeAccountSections(data.accountData));
    QJsonObject configuration;
    // The plain decimal key, such as "7", is the one spelling readConfiguration accepts. String
    // lists and lists of pairs turn back into JSON arrays.
    for (auto it = data.configuration.begin(); it != data.configuration.end(); ++it)
        configuration.insert(QString::number(it.key()), QJsonValue::fromVariant(it.value()));
    root.insert(QStringLiteral("configuration"), configuration);
    QJsonArray subSessions;
    for (SubSessionKind kind : data.subSessions)
        subSessions.append(nameOf(subSessionNames, kind));
    root.insert(QStringLiteral("subSessions"), subSessions);
    QJsonObject features;
    // Goes through the name table rather than the set, so features that are off appear as false
    // and the file shows every choice.
    for (const Name<Feature>& name : featureNames)
        features.insert(QLatin1String(name.text), data.features.contains(name.value));
    root.insert(QStringLiteral("features"), features);
    root.insert(QStringLiteral("behaviour"), FieldTable::writeRecord(FieldTable::behaviourTable(), data.behaviour));
    root.insert(QStringLiteral("conferenceBridges"),
        FieldTable::writeRecord(FieldTable::conferenceBridgesTable(), data.bridges));
    root.insert(
        QStringLiteral("liveMeetings"), FieldTable::writeRecord(FieldTable::liveMeetingsTable(), data.liveMeetings));
    if (!data.calendar.isEmpty())
        root.insert(
            QStringLiteral("calendar"), FieldTable::writeList(FieldTable::calendarMeetingTable(), data.calendar));
    return root;
}

} // namespace ServiceDataJson
} // namespace Simulation
} // namespace Zelcor
