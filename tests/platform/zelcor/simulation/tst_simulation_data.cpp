/*
 * Tests how service data is read from JSON, what becomes of refused and flawed files, and how
 * generated files and written account sections read back. Most tests start from the fixture's
 * sound object, change one thing, turn it to bytes and compare both the loaded data and the
 * captured log. Several also start a Server on the result, to show that the data can be used and
 * not just parsed. The log checks need initTestCase() to have run first. The tests share a
 * temporary folder, the environment variable and the data file setting, so a test that changes one
 * of the latter two puts it back.
 */
#include "service_fixture.h"
#include "stderr_capture.h"

#include "zelcor/configuration/config_ids.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/state_file.h"

#include <QtTest>

#include <QImageReader>
#include <QJsonArray>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using TestSupport::StderrCapture;

using namespace Zelcor::Simulation;
namespace Ids = Zelcor::Configuration::Ids;

Q_DECLARE_METATYPE(std::function<void(QJsonObject&)>)

namespace {

using Mutation = std::function<void(QJsonObject&)>;
// What a flawed file must still load.
struct Check
{
    // Gets the data loaded from the row's file. A predicate is used because each row cares about
    // another part of the data, which one expected value could not express.
    std::function<bool(const ServiceData&)> holds;
};

// Changes one field of one entry in a list section. Qt's JSON values are copies, so the changed
// item goes back into its list and the list into the root; without these two steps the root would
// stay as it was. The index must be that of an existing entry.
void setIn(QJsonObject& root, const QString& section, int index, const QString& key, const QJsonValue& value)
{
    QJsonArray list = root.value(section).toArray();
    QJsonObject item = list.at(index).toObject();
    // An empty QJsonValue is stored as null and does not remove the key. The rows that pass one
    // for a password expect the loader to call it missing.
    item.insert(key, value);
    list.replace(index, item);
    root.insert(section, list);
}

} // namespace

// Lets a Check be stored in a test table, whose cells are QVariants. The macro has to stand at
// global scope, hence after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Check)

class TestSimulationData : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, ahead of the other tests. A data file named in the caller's environment would win
    // over the built-in one and break the tests that expect the latter, so the variable is
    // cleared.
    void initTestCase()
    {
        StderrCapture::mirrorLogToStderr();
        qunsetenv(DataLoader::environmentVariable());
        QVERIFY(m_Dir.isValid());
    }

    void builtInDataServesTheDefaultRunMode()
    {
        // Created before the load, so that whatever the loader logs falls into the capture.
        StderrCapture log;
        const ServiceData data = DataLoader::builtIn();
        QCOMPARE(data.source, DataLoader::builtInPath());
        QVERIFY(log.records(QStringLiteral("ZelcorLogger")).isEmpty());
        QVERIFY(data.directory.size() >= 30);
        Server server(data, QString());
        QCOMPARE(
            server.accounts().authenticate(QStringLiteral("demo"), QStringLiteral("demo")).error, SignInError::None);
        QVERIFY(server.offersSubSession(SubSessionKind::Xmpp));
        QVERIFY(!server.offers(Feature::Lync));
        QVERIFY(!server.contacts().contacts(QStringLiteral("demo")).isEmpty());
        QVERIFY(!server.contacts().groups(QStringLiteral("demo")).isEmpty());
        QVERIFY(!server.records().history(QStringLiteral("demo")).isEmpty());
        QVERIFY(!server.records().voicemails(QStringLiteral("demo")).isEmpty());
        QVERIFY(!server.rooms().rooms(QStringLiteral("demo")).isEmpty());
        // The loader empties an echo contact that is not in the directory, so this also shows that
        // the built-in file names a real user.
        QVERIFY(server.directory().contains(server.behaviour().echoContactId()));
        // The session's configuration has a value for every id with a name, and no other id.
        for (int id : Zelcor::Configuration::KnownConfigIds)
            QVERIFY2(server.configuration().contains(id), qPrintable(QString::number(id)));
        // Each known id was found in the loop above, so equal sizes leave no room for an extra
        // one.
        QCOMPARE(data.configuration.size(), int(std::size(Zelcor::Configuration::KnownConfigIds)));
        // A sign-in-only session never becomes current: the default must be false.
        QCOMPARE(server.configuration().value(Ids::SignInOnlySession), QVariant(false));
        QCOMPARE(server.configuration().value(Ids::CallTransferType).toString(), QStringLiteral("talk-first"));
        QVERIFY(!server.configuration().value(Ids::WebServicesProfilePath).toString().isEmpty());
    }

    // The demo account's world looks lived in: a directory with pictures, a roster in several
    // groups with mixed presence, and recent history.
    void builtInDataIsABelievableWorld()
    {
        StderrCapture log;
        // Taken before the load because relative times are worked out while loading, so "now" in
        // the file cannot come out earlier than about this moment.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        const ServiceData data = DataLoader::builtIn();
        QVERIFY2(data.problems.isEmpty(), qPrintable(data.problems.join('\n')));
        QVERIFY(log.records(QStringLiteral("ZelcorLogger")).isEmpty());

        QVERIFY(data.directory.size() >= 60);
        QSet<int> states;
        for (const DirectoryUser& user : data.directory) {
            QVERIFY2(
                !user.title.isEmpty() && !user.department.isEmpty() && !user.workPhone.isEmpty(), qPrintable(user.id));
            QImageReader picture(user.picture);
            // canRead() needs an existing file in a format that Qt can decode, so a wrong path and
            // a missing image plugin both fail here, with the user's id in the message.
            QVERIFY2(picture.canRead(), qPrintable(user.id + ": " + user.picture));
            states.insert(user.presence);
        }

        // value() returns a copy; binding it to a const reference keeps that copy alive to the end
        // of the test.
        const AccountData& demo = data.accountData.value(QStringLiteral("demo"));
        QVERIFY(demo.contacts.size() >= 20 && demo.contacts.size() <= 30);
        QSet<int> rosterGroups;
        QSet<int> rosterStates;
        bool inSeveralGroups = false;
        int favourites = 0;
        Server server(data, QString());
        for (const Contact& contact : demo.contacts) {
            // Collects the group ids in use by contacts, not those merely defined, so an empty
            // group does not count towards the four asked for below.
            rosterGroups.unite(QSet<int>(contact.groupIds.begin(), contact.groupIds.end()));
            inSeveralGroups = inSeveralGroups || contact.groupIds.size() > 1;
            favourites += contact.favourite ? 1 : 0;
            // A contact typed in by hand has no directory user and so no presence to look up.
            if (!contact.directoryId.isEmpty())
                rosterStates.insert(server.directory().presence(contact.directoryId).state);
        }
        QVERIFY(rosterGroups.size() >= 4);
        QVERIFY(inSeveralGroups);
        QVERIFY(favourites >= 3);
        // These four states must each occur among the roster's directory contacts. Changing the
        // presence of the only contact in one of them fails here, and the message gives the
        // missing number.
        for (int state : { 12, 7, 19, 2 })
            QVERIFY2(rosterStates.contains(state), qPrintable(QString::number(state)));

        // Relative times put the history in the last weeks of whenever the data is loaded.
        QVERIFY(demo.history.size() >= 15);
        // The minute of slack covers entries timed close to "now", as the load happens a little
        // after `before` was taken. An entry 28 days old or older fails.
        for (const HistoryEntry& entry : demo.history)
            QVERIFY(entry.time <= before.addSecs(60) && entry.time > before.addDays(-28));
        QVERIFY(!demo.voicemail.isEmpty() && !demo.chatMessages.isEmpty() && !demo.presenceRequests.isEmpty());
        QVERIFY(demo.rooms.size() >= 2);
        QVERIFY(!demo.busyLampIds.isEmpty() && !demo.executiveIds.isEmpty() && !demo.callServices.isEmpty());
    }

    // Each row gives a file's content and the start of the error it must cause. All of them are
    // flaws that leave no usable data, unlike the rows of loadsWhatIsSound_data().
    void refusedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
        // Builds a new fixture object for each row, so changes do not add up from one row to the
        // next.
        const auto mutated = [](const Mutation& change) {
            QJsonObject root = Fixture::minimalData();
            change(root);
            return Fixture::toJson(root);
        };
        QTest::newRow("not JSON") << QByteArray("{ \"version\": 1, ") << "not JSON";
        QTest::newRow("not an object") << QByteArray("[1, 2]") << "expected a JSON object at the top";
        QTest::newRow("no version") << mutated([](QJsonObject& r) { r.remove("version"); }) << "version: missing";
        QTest::newRow("wrong version") << mutated([](QJsonObject& r) { r.insert("version", 2); })
                                       << "version: expected 1, found 2";
        // The text "1" is not converted to a number, so quoting the version is enough to have the
        // file refused.
        QTest::newRow("version as text") << mutated([](QJsonObject& r) { r.insert("version", "1"); })
                                         << "version: expected 1, found a non-number";
        QTest::newRow("missing accounts")
            << mutated([](QJsonObject& r) { r.remove("accounts"); }) << "accounts: missing section";
        QTest::newRow("no account") << mutated([](QJsonObject& r) { r.insert("accounts", QJsonArray()); })
                                    << "accounts: at least one account is needed";
        QTest::newRow("accounts of wrong type")
            << mutated([](QJsonObject& r) { r.insert("accounts", QJsonObject()); }) << "accounts: expected a list";
        // Spoils both accounts, each in its own way. With one of them sound the file would load,
        // so only together do they lead to a refusal, and the error has to list both reasons with
        // their positions.
        QTest::newRow("no usable account") << mutated([](QJsonObject& r) {
            setIn(r, "accounts", 0, "password", QJsonValue());
            setIn(r, "accounts", 1, "userName", 7);
        }) << "accounts: no usable account (accounts[0].password: missing; accounts[1].userName: expected a string)";
    }

    // Feeds the same content through two ways in. parse() must report the error to its caller,
    // while loadFile() must log it and fall back to the built-in data, so that the program still
    // has something to serve.
    void refusedFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        const QString path = Fixture::writeFile(m_Dir.path(), QStringLiteral("bad.json"), content);

        QString error;
        ServiceData parsed;
        QVERIFY(!DataLoader::parse(content, &parsed, &error));
        QVERIFY2(error.startsWith(expected), qPrintable(error));

        StderrCapture log;
        const ServiceData data = DataLoader::loadFile(path);
        QCOMPARE(data.source, DataLoader::builtInPath());
        QVERIFY(!data.directory.isEmpty());
        const QStringList records = log.records(QStringLiteral("ZelcorLogger"));
        // Exactly one record: a refusal must neither pass silently nor be logged once per flaw.
        QCOMPARE(records.size(), 1);
        QVERIFY2(records.first().contains(path) && records.first().contains(expected), qPrintable(records.first()));
        // Searches the whole captured text and not just the logger's records. Most rows still hold
        // the fixture's passwords, so an error that quoted the file's content would show up here.
        QVERIFY(!log.text().contains("Ann-Pass-4711"));
        QVERIFY(!log.text().contains("Bob-Pass-0815"));
    }

    // Each row: one thing wrong -> the one log record naming its path and item, and what loads.
    void loadsWhatIsSound_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<Check>("loaded");
        const auto mutated = [](const Mutation& change) {
            QJsonObject root = Fixture::minimalData();
            change(root);
            return Fixture::toJson(root);
        };
        // Turns a change of ann's sections into a change of the whole file. It copies out the
        // root's account data and ann's part of it, applies the change, and puts both copies back
        // from the inside out.
        const auto annSection = [](const Mutation& change) {
            // Captures the change by value because the returned function is called after
            // annSection() has ended.
            return [change](QJsonObject& root) {
                QJsonObject data = root.value("accountData").toObject();
                QJsonObject ann = data.value("ann").toObject();
                change(ann);
                data.insert("ann", ann);
                root.insert("accountData", data);
            };
        };
        // Works on whichever object it is given, the root or, through annSection(), ann's
        // sections. The new item's index is the old length: the directory has three users, so the
        // problem reads directory[3]. A section the fixture lacks, such as history, starts as an
        // empty list and gives index 0.
        const auto appendTo = [](const QString& section, const QJsonValue& item) {
            return [section, item](QJsonObject& object) {
                QJsonArray list = object.value(section).toArray();
                list.append(item);
                object.insert(section, list);
            };
        };
        // Adds an entry or replaces the one with the same key. The fixture has the three keys 0,
        // 100 and 193, which the counts in the rows below build on.
        const auto configurationEntry = [](const QString& key, const QJsonValue& value) {
            return [key, value](QJsonObject& root) {
                QJsonObject configuration = root.value("configuration").toObject();
                configuration.insert(key, value);
                root.insert("configuration", configuration);
            };
        };
        // Looks a user up by id, not by position, as flawed entries may have been left out. An
        // unknown id gives a default-made user.
        const auto user = [](const ServiceData& d, const QString& id) {
            for (const DirectoryUser& u : d.directory) {
                if (u.id == id)
                    return u;
            }
            return DirectoryUser();
        };

        // A bad optional field costs only that field: bob stays in the directory, without a title.
        QTest::newRow("optional field of wrong type")
            << mutated([](QJsonObject& r) { setIn(r, "directory", 1, "title", 5); })
            << "directory[1].title: expected a string" << Check { [=](const ServiceData& d) {
                   return d.directory.size() == 3 && user(d, "bob").title.isEmpty();
               } };
        // The fixture gives ann no presence, so the 2 expected here and in the next row is the
        // loader's own default.
        QTest::newRow("unknown presence state")
            << mutated([](QJsonObject& r) { setIn(r, "directory", 0, "presence", 99); })
            << "directory[0].presence: unknown state 99"
            << Check { [=](const ServiceData& d) { return user(d, "ann").presence == 2; } };
        QTest::newRow("presence as a name")
            << mutated([](QJsonObject& r) { setIn(r, "directory", 0, "presence", "available"); })
            << "directory[0].presence: expected a presence state number"
            << Check { [=](const ServiceData& d) { return user(d, "ann").presence == 2; } };
        // The first entry with an id wins. The name tells which one was kept, since the count
        // alone would be the same either way.
        QTest::newRow("duplicate directory user")
            << mutated(appendTo("directory", QJsonObject { { "id", "bob" }, { "displayName", "Bob Again" } }))
            << "directory[3].id: duplicate user 'bob'" << Check { [=](const ServiceData& d) {
                   return d.directory.size() == 3 && user(d, "bob").displayName == "Bob Example";
               } };
        QTest::newRow("directory user not an object")
            << mutated(appendTo("directory", 7)) << "directory[3]: expected an object; left out"
            << Check { [](const ServiceData& d) { return d.directory.size() == 3; } };
        QTest::newRow("directory user without a name")
            << mutated(appendTo("directory", QJsonObject { { "id", "dee" } })) << "directory[3].displayName: missing"
            << Check { [](const ServiceData& d) { return d.directory.size() == 3; } };
        QTest::newRow("picture that is not there")
            << mutated([](QJsonObject& r) { setIn(r, "directory", 0, "picture", ":/zelcor/avatars/nobody.svg"); })
            << "directory[0].picture: no picture ':/zelcor/avatars/nobody.svg'"
            << Check { [=](const ServiceData& d) { return user(d, "ann").picture.isEmpty(); } };
        QTest::newRow("picture by a relative path")
            << mutated([](QJsonObject& r) { setIn(r, "directory", 0, "picture", "ann.png"); })
            << "directory[0].picture: expected a resource path or an absolute file path"
            << Check { [=](const ServiceData& d) { return user(d, "ann").picture.isEmpty(); } };
        // Renames bob's account to ann's name. The later sign-in with ann's password in
        // loadsWhatIsSound() shows that the first of the two accounts is the one kept.
        QTest::newRow("duplicate account")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 1, "userName", "ann"); })
            << "accounts[1].userName: duplicate user 'ann'"
            << Check { [](const ServiceData& d) { return d.accounts.size() == 1; } };
        QTest::newRow("account without password")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 1, "password", QJsonValue()); })
            << "accounts[1].password: missing" << Check { [](const ServiceData& d) {
                   return d.accounts.size() == 1 && d.accounts.first().userName == "ann";
               } };
        // An account may lack a password only when a chat server can check what the user types.
        // The fixture has no xmppServer, so this account could never be checked and is dropped;
        // outsideChatAccountsAreCheckedByTheirServer() covers the accepted case.
        QTest::newRow("chat address without a chat server to check the password")
            << mutated([](QJsonObject& r) {
                   setIn(r, "accounts", 1, "password", QJsonValue());
                   setIn(r, "accounts", 1, "xmppAddress", "bob@chat.example");
               })
            << "accounts[1].password: missing, and no xmppServer checks it; left out"
            << Check { [](const ServiceData& d) { return d.accounts.size() == 1; } };
        // Only the address is dropped. The account keeps its password and can still sign in.
        QTest::newRow("chat address that is none")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 1, "xmppAddress", "bob"); })
            << "accounts[1].xmppAddress: not a chat address" << Check { [](const ServiceData& d) {
                   return d.accounts.size() == 2 && d.accounts.at(1).xmppAddress.isEmpty();
               } };
        // An unknown policy falls back to "required", the stricter of the two. The row gives
        // neither domain nor port, so it also pins their defaults: the host's name and 5222.
        QTest::newRow("chat server with an unknown TLS policy")
            << mutated([](QJsonObject& r) {
                   r.insert("xmppServer", QJsonObject { { "host", "chat.example" }, { "tls", "sometimes" } });
               })
            << "xmppServer.tls: expected \"required\" or \"none\"" << Check { [](const ServiceData& d) {
                   return d.xmppServer.tls == "required" && d.xmppServer.domain == "chat.example"
                       && d.xmppServer.port == 5222;
               } };
        // The account is not lost over a bad reference. The loader adds a directory user with the
        // missing id and takes the display name from the account, which is why looking up "nobody"
        // finds Bob Example.
        QTest::newRow("account of no directory user")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 1, "directoryId", "nobody"); })
            << "accounts[1].directoryId: no directory user 'nobody'; one is made from the account"
            << Check { [=](const ServiceData& d) {
                   return d.accounts.size() == 2 && user(d, "nobody").displayName == "Bob Example";
               } };
        // bob's scripted error is replaced by an unknown name, and the result is None: a misspelt
        // error lets the account sign in normally.
        QTest::newRow("unknown sign-in error")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 1, "signInError", "sometimes"); })
            << "accounts[1].signInError: expected one of"
            << Check { [](const ServiceData& d) { return d.accounts.at(1).signInError == SignInError::None; } };
        QTest::newRow("data of no account")
            << mutated([](QJsonObject& r) {
                   QJsonObject data = r.value("accountData").toObject();
                   data.insert("zed", QJsonObject());
                   r.insert("accountData", data);
               })
            << "accountData.zed: no such account; left out" << Check { [](const ServiceData& d) {
                   return !d.accountData.contains("zed") && d.accountData.value("ann").contacts.size() == 2;
               } };
        // Only the unknown group goes. From [1, 7] the contact keeps group 1, and the problem
        // names position 1 within the list, not the group's id.
        QTest::newRow("contact in no group")
            << mutated(annSection([](QJsonObject& ann) {
                   setIn(ann, "contacts", 0, "groups", QJsonArray { 1, 7 });
               }))
            << "accountData.ann.contacts[0].groups[1]: no group 7" << Check { [](const ServiceData& d) {
                   return d.accountData.value("ann").contacts.at(0).groupIds == QList<int> { 1 };
               } };
        // The fixture's contacts have ids 1 and 2, so the appended one sits at index 2 and
        // collides with the first. Two contacts remain.
        QTest::newRow("duplicate contact id")
            << mutated(annSection(appendTo("contacts", QJsonObject { { "id", 1 }, { "displayName", "Twin" } })))
            << "accountData.ann.contacts[2].id: duplicate contact 1"
            << Check { [](const ServiceData& d) { return d.accountData.value("ann").contacts.size() == 2; } };
        QTest::newRow("history entry with a bad time")
            << mutated(annSection(
                   appendTo("history", QJsonObject { { "id", 1 }, { "peer", "bob" }, { "time", "yesterday" } })))
            << "accountData.ann.history[0].time: expected an ISO 8601 date and time"
            << Check { [](const ServiceData& d) { return d.accountData.value("ann").history.isEmpty(); } };
        // The time is valid on purpose: the row may cause one problem only, and that has to be the
        // unknown peer.
        QTest::newRow("chat message from nobody")
            << mutated(annSection(appendTo("chatMessages",
                   QJsonObject { { "id", 1 }, { "peer", "ghost" }, { "text", "Boo" }, { "time", "now-1h" } })))
            << "accountData.ann.chatMessages[0].peer: no directory user 'ghost'"
            << Check { [](const ServiceData& d) { return d.accountData.value("ann").chatMessages.isEmpty(); } };
        QTest::newRow("presence request from no one")
            << mutated(annSection(appendTo("presenceRequests", QJsonObject { { "text", "Hi" } })))
            << "accountData.ann.presenceRequests[0]: needs a directory user (from) or a jid"
            << Check { [](const ServiceData& d) { return d.accountData.value("ann").presenceRequests.isEmpty(); } };
        // rooms[1] is bob's room, in which ann is a member. The room and its known member stay;
        // only "ghost" goes.
        QTest::newRow("room member not in the directory")
            << mutated(annSection([](QJsonObject& ann) {
                   setIn(ann, "rooms", 1, "members", QJsonArray { "ann", "ghost" });
               }))
            << "accountData.ann.rooms[1].members[1]: no directory user 'ghost'" << Check { [](const ServiceData& d) {
                   return d.accountData.value("ann").rooms.at(1).memberIds == QStringList { "ann" };
               } };
        // Unlike an unknown member, an unknown owner costs the whole room: of the fixture's two,
        // one is left.
        QTest::newRow("room of no owner")
            << mutated(annSection([](QJsonObject& ann) { setIn(ann, "rooms", 0, "owner", "ghost"); }))
            << "accountData.ann.rooms[0].owner: no directory user 'ghost'"
            << Check { [](const ServiceData& d) { return d.accountData.value("ann").rooms.size() == 1; } };
        QTest::newRow("call centre not an object")
            << mutated(annSection([](QJsonObject& ann) { ann.insert("callCentre", "busy"); }))
            << "accountData.ann.callCentre: expected an object; left out"
            << Check { [](const ServiceData& d) { return !d.accountData.value("ann").hasCallCentre; } };
        // A missing configuration is a logged problem and leaves the section empty, whereas
        // missing accounts refuse the file.
        QTest::newRow("missing configuration")
            << mutated([](QJsonObject& r) { r.remove("configuration"); }) << "configuration: missing section"
            << Check { [](const ServiceData& d) { return d.configuration.isEmpty(); } };
        QTest::newRow("missing sub-sessions")
            << mutated([](QJsonObject& r) { r.remove("subSessions"); }) << "subSessions: missing section"
            << Check { [](const ServiceData& d) { return d.subSessions.isEmpty(); } };
        QTest::newRow("configuration id not a number")
            << mutated(configurationEntry("abc", true))
            << "configuration.abc: a configuration id is a whole number from 0"
            << Check { [](const ServiceData& d) { return d.configuration.size() == 3; } };
        // Key 100 exists in the fixture, so this overwrites a good value. The entry is then left
        // out altogether, which takes the count from three to two.
        QTest::newRow("configuration value of wrong type")
            << mutated(configurationEntry("100", QJsonObject())) << "configuration.100: expected true, false, a number"
            << Check { [](const ServiceData& d) {
                   return d.configuration.size() == 2 && !d.configuration.contains(100);
               } };
        // The value is fine but the id is not among the known ones, so the entry is dropped and
        // the fixture's three remain.
        QTest::newRow("unknown configuration id")
            << mutated(configurationEntry("99999", true)) << "configuration.99999: unknown configuration id"
            << Check { [](const ServiceData& d) { return d.configuration.size() == 3; } };
        // The unknown name sits in the middle, so the row also shows that reading goes on after it
        // and that the order of the others is kept.
        QTest::newRow("unknown sub-session")
            << mutated([](QJsonObject& r) {
                   r.insert("subSessions", QJsonArray { "SIP", "FAX", "XMPP" });
               })
            << "subSessions[1]: expected one of" << Check { [](const ServiceData& d) {
                   return d.subSessions == QList<SubSessionKind> { SubSessionKind::Sip, SubSessionKind::Xmpp };
               } };
        QTest::newRow("unknown feature") << mutated([](QJsonObject& r) {
            r.insert("features", QJsonObject { { "teleport", true }, { "busyLamps", true } });
        }) << "features.teleport: unknown feature"
                                         << Check { [](const ServiceData& d) {
                                                return d.features == QSet<Feature> { Feature::BusyLamps };
                                            } };
        // Replaces the whole behaviour section. The delay must survive the bad contact beside it,
        // which shows that the fields are judged one by one.
        QTest::newRow("echo contact not in directory")
            << mutated([](QJsonObject& r) {
                   r.insert("behaviour", QJsonObject { { "echoContact", "nobody" }, { "answerDelayMs", 10 } });
               })
            << "behaviour.echoContact: no directory user 'nobody'" << Check { [](const ServiceData& d) {
                   return d.behaviour.echoContactId.isEmpty() && d.behaviour.answerDelayMs == 10;
               } };

        // A bridge number that is no text is left out; the section's other numbers stay.
        QTest::newRow("bridge number of wrong type") << mutated([](QJsonObject& r) {
            r.insert("conferenceBridges",
                QJsonObject {
                    { "directDial", QJsonArray { "+15550600", 15550601 } }, { "vindel", QJsonArray { "+15550700" } } });
        }) << "conferenceBridges.directDial[1]: expected a string"
                                                     << Check { [](const ServiceData& d) {
                                                            return d.bridges.directDial == QStringList { "+15550600" }
                                                            && d.bridges.vindel == QStringList { "+15550700" };
                                                        } };
        // A single text is not taken as a list of one; the number is dropped along with the wrong
        // type.
        QTest::newRow("bridges not a list") << mutated([](QJsonObject& r) {
            r.insert("conferenceBridges", QJsonObject { { "vindel", "+15550700" } });
        }) << "conferenceBridges.vindel:" << Check { [](const ServiceData& d) {
            return d.bridges.vindel.isEmpty() && d.bridges.directDial.isEmpty();
        } };

        // The rooms' calendars: a meeting that cannot be is left out, a sound one beside it stays.
        const auto calendar = [mutated](const QJsonObject& flawed) {
            return mutated([flawed](QJsonObject& r) {
                const QJsonObject sound { { "id", 1 }, { "account", "ann" }, { "start", "now-10m" },
                    { "end", "now+20m" }, { "organizer", "bob" }, { "number", "+15550600" } };
                // The sound meeting comes first, so the flawed one is always at index 1, as the
                // expected problems say.
                r.insert("calendar", QJsonArray { sound, flawed });
            });
        };
        // Starts from a meeting that would load as it is, an hour long from now+1h. insert()
        // replaces a key that is already there, so each row names only what it spoils or adds.
        const auto meeting = [](const QJsonObject& changes) {
            QJsonObject made { { "id", 2 }, { "account", "ann" }, { "start", "now+1h" }, { "end", "now+2h" } };
            for (auto it = changes.begin(); it != changes.end(); ++it)
                made.insert(it.key(), it.value());
            return made;
        };
        // Shared by the rows whose flawed meeting is left out. It checks id and organizer as well
        // as the count, so that keeping the wrong one of the two fails.
        const auto onlyTheSoundMeeting = Check { [](const ServiceData& d) {
            return d.calendar.size() == 1 && d.calendar.first().id == 1 && d.calendar.first().organizerId == "bob"
                && d.calendar.first().start < d.calendar.first().end;
        } };
        // The start stays at now+1h, so an end at now+30m lies half an hour before it.
        QTest::newRow("meeting ending before its start")
            << calendar(meeting({ { "end", "now+30m" } })) << "calendar[1].end: not after start" << onlyTheSoundMeeting;
        // This problem names the meeting by its id, 2, and not by its position as the other
        // calendar rows do.
        QTest::newRow("meeting of no account") << calendar(meeting({ { "account", "zed" } }))
                                               << "calendar: meeting 2: no account 'zed'" << onlyTheSoundMeeting;
        QTest::newRow("call-only meeting without a number")
            << calendar(meeting({ { "callOnly", true } })) << "calendar[1].number: a call-only meeting needs a number"
            << onlyTheSoundMeeting;
        QTest::newRow("meeting without a start")
            << calendar(meeting({ { "start", QJsonValue() } })) << "calendar[1].start:" << onlyTheSoundMeeting;
        // Too long a title is shortened and the meeting kept: 5000 characters become 500, and both
        // meetings load.
        QTest::newRow("huge meeting title is cut")
            << calendar(meeting({ { "summary", QString(5000, QLatin1Char('x')) } }))
            << "calendar[1].summary: longer than 500 characters; cut" << Check { [](const ServiceData& d) {
                   return d.calendar.size() == 2 && d.calendar.at(1).summary.size() == 500;
               } };
    }

    // Runs one flawed file through the loader. The source must still be the row's own path, since
    // falling back to the built-in data would mean the file had been refused.
    void loadsWhatIsSound()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QFETCH(Check, loaded);
        const QString path = Fixture::writeFile(m_Dir.path(), QStringLiteral("flawed.json"), content);

        StderrCapture log;
        const ServiceData data = DataLoader::loadFile(path);
        QCOMPARE(data.source, path);
        // Exactly one problem, so a row's change must not cause a second one further on, for
        // instance by removing a user that another section refers to.
        QCOMPARE(data.problems.size(), 1);
        QVERIFY2(data.problems.first().startsWith(problem), qPrintable(data.problems.first()));
        const QStringList records = log.records(QStringLiteral("ZelcorLogger"));
        QCOMPARE(records.size(), 1);
        // Uses contains() where the problem itself was checked with startsWith(), as the record
        // also carries the path.
        QVERIFY2(records.first().contains(path) && records.first().contains(problem), qPrintable(records.first()));
        QVERIFY(loaded.holds(data));
        QVERIFY(!log.text().contains("Ann-Pass-4711"));

        // Whatever the row broke, ann must still be able to sign in on a server made from the
        // data.
        Server server(data, QString());
        QCOMPARE(server.accounts().authenticate(QStringLiteral("ann"), QStringLiteral("Ann-Pass-4711")).error,
            SignInError::None);
    }

    void outsideChatAccountsAreCheckedByTheirServer()
    {
        QJsonObject root = Fixture::minimalData();
        // The domain differs from the host, so the last check can tell that a given domain is used
        // and not replaced by the host's name.
        root.insert("xmppServer", QJsonObject { { "host", "127.0.0.1" }, { "domain", "chat.example" } });
        // Without a password of its own and with a chat address, bob's account now depends on the
        // chat server set above. That combination must load with no problem reported.
        setIn(root, "accounts", 1, "password", QJsonValue());
        setIn(root, "accounts", 1, "xmppAddress", "bob@chat.example");
        ServiceData data;
        QString error;
        QVERIFY(DataLoader::parse(Fixture::toJson(root), &data, &error));
        QVERIFY2(data.problems.isEmpty(), qPrintable(data.problems.join('\n')));
        QCOMPARE(data.accounts.size(), 2);
        Server server(data, QString());
        // The chat server checks the typed password; nothing here may take it for the embedded one.
        // (bob is one whose device is not registered: the password passed, the next check did not)
        QCOMPARE(server.accounts().authenticate("bob", "whatever was typed").error, SignInError::DeviceNotRegistered);
        // An empty password is turned down at once, before the device check that stops bob in the
        // line above.
        QCOMPARE(server.accounts().authenticate("bob", QString()).error, SignInError::Authentication);
        QVERIFY(!server.accounts().checkPassword("bob", "whatever was typed"));
        // ann has an embedded password, so having a chat server in the file must not loosen the
        // check of hers.
        QCOMPARE(server.accounts().authenticate("ann", "wrong").error, SignInError::Authentication);
        QCOMPARE(server.accounts().account("bob").xmppAddress, QStringLiteral("bob@chat.example"));
        QCOMPARE(server.xmppServerSetup().domain, QStringLiteral("chat.example"));
    }

    // The name is used by no other test in the shared folder, so the file cannot exist. The
    // fallback is the same as for a refused file, but the one record has to give the absence as
    // the reason.
    void missingFileGivesTheBuiltInData()
    {
        StderrCapture log;
        const QString path = m_Dir.filePath(QStringLiteral("absent.json"));
        QCOMPARE(DataLoader::loadFile(path).source, DataLoader::builtInPath());
        const QStringList records = log.records(QStringLiteral("ZelcorLogger"));
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().contains(path) && records.first().contains(QLatin1String("does not exist")));
    }

    // Covers the order in which a data file is chosen: the environment variable, then the path set
    // in code, then the built-in file.
    void chosenFile()
    {
        const QString path
            = Fixture::writeFile(m_Dir.path(), QStringLiteral("chosen.json"), Fixture::toJson(Fixture::minimalData()));
        const QString other = m_Dir.filePath(QStringLiteral("other.json"));
        // The copy has the same content under another path, so only the data's source can tell
        // which file was read.
        QFile::copy(path, other);

        QCOMPARE(DataLoader::effectivePath(), DataLoader::builtInPath());
        DataLoader::setDataFilePath(path);
        QCOMPARE(DataLoader::load().source, path);
        QCOMPARE(DataLoader::load().directory.size(), 3);
        // The environment wins over the setting.
        qputenv(DataLoader::environmentVariable(), other.toUtf8());
        QCOMPARE(DataLoader::load().source, other);
        // Variable and setting hold for the whole process. Both are cleared again, and the last
        // check shows that this brings the built-in data back.
        qunsetenv(DataLoader::environmentVariable());
        DataLoader::setDataFilePath(QString());
        QCOMPARE(DataLoader::load().source, DataLoader::builtInPath());
    }

    // Follows values from their JSON form to the types the program uses: the text key "0" becomes
    // a numeric id, a list becomes a string list, and names become enum values.
    void typedValues()
    {
        ServiceData data;
        QString error;
        QVERIFY2(DataLoader::parse(Fixture::toJson(Fixture::minimalData()), &data, &error), qPrintable(error));
        QCOMPARE(data.configuration.value(Ids::SignInOnlySession), QVariant(false));
        QCOMPARE(data.configuration.value(Ids::ForbiddenFileExtensions).toStringList(), QStringList { ".exe" });
        QCOMPARE(data.accounts.at(1).signInError, SignInError::DeviceNotRegistered);
        QVERIFY(data.features.contains(Feature::BusyLamps));
        QVERIFY(!data.features.contains(Feature::Executive));
        // The fixture's voicemail has a fixed time with a Z, so it must come out as that very
        // moment in UTC, whatever the machine's time zone.
        QCOMPARE(
            data.accountData.value("ann").voicemail.first().time, QDateTime(QDate(2026, 1, 2), QTime(10, 0), Qt::UTC));
        QVERIFY(data.accountData.contains("bob")); // an account without sections gets empty ones
    }

    void relativeTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("secondsFromNow"); // at a whole hour's start for "@" times
        QTest::addColumn<QString>("timeOfDay");
        QTest::newRow("now") << "now" << qint64(0) << QString();
        QTest::newRow("days ago") << "now-3d" << qint64(-3 * 86400) << QString();
        // Two hours and thirty minutes are 7200 + 1800 = 9000 seconds, so the sign applies to both
        // parts and not just to the hours.
        QTest::newRow("hours and minutes ago") << "now-2h30m" << qint64(-9000) << QString();
        QTest::newRow("ahead") << "now+15m" << qint64(900) << QString();
        QTest::newRow("yesterday at a time") << "now-1d@14:20" << qint64(-86400) << "14:20";
    }

    void relativeTimes()
    {
        QFETCH(QString, text);
        QFETCH(qint64, secondsFromNow);
        QFETCH(QString, timeOfDay);
        QJsonObject root = Fixture::minimalData();
        QJsonObject data = root.value("accountData").toObject();
        QJsonObject ann = data.value("ann").toObject();
        // Replaces the fixture's voicemail with one that has only an id and the row's time. No
        // problem may be reported for it, so the sender is optional.
        ann.insert("voicemail", QJsonArray { QJsonObject { { "id", 1 }, { "time", text } } });
        data.insert("ann", ann);
        root.insert("accountData", data);

        // The loader reads the clock itself at a moment the test cannot know. Taking the time on
        // both sides of the call gives the bounds between which the result must lie.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        ServiceData parsed;
        QString error;
        QVERIFY2(DataLoader::parse(Fixture::toJson(root), &parsed, &error), qPrintable(error));
        const QDateTime after = QDateTime::currentDateTimeUtc();
        QVERIFY2(parsed.problems.isEmpty(), qPrintable(parsed.problems.join('\n')));
        const QDateTime time = parsed.accountData.value("ann").voicemail.first().time;
        QCOMPARE(time.timeSpec(), Qt::UTC);
        if (timeOfDay.isEmpty()) {
            // The 999 ms leave room for a result cut to whole seconds: if `before` is
            // 10:00:00.700, a "now" of 10:00:00.000 still passes.
            QVERIFY(time >= before.addSecs(secondsFromNow).addMSecs(-999));
            QVERIFY(time <= after.addSecs(secondsFromNow));
        } else {
            QCOMPARE(time.time().toString("hh:mm"), timeOfDay);
            // Midnight UTC may pass between the two readings, so the date may match either of
            // them.
            QVERIFY(time.date() == before.addSecs(secondsFromNow).date()
                || time.date() == after.addSecs(secondsFromNow).date());
        }
    }

    void generatorMakesALargeValidFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("1,000") << 1000;
        QTest::newRow("10,000") << 10000;
    }

    // Sends generated files of both sizes through the loader, which must take them without a
    // single log record, then checks the counts, the sharing of texts and a search.
    void generatorMakesALargeValidFile()
    {
        QFETCH(int, size);
        GeneratorOptions options;
        options.directoryUsers = size;
        options.contacts = size;
        options.historyEntries = 500;
        const QString path = m_Dir.filePath(QStringLiteral("large.json"));
        QString error;
        QVERIFY2(writeGeneratedServiceData(path, options, &error), qPrintable(error));
        // Generates twice from equal options: the bytes must match, so nothing random or taken
        // from the moment of the call may get into the file.
        QCOMPARE(generateServiceData(options), generateServiceData(options));

        StderrCapture log;
        const ServiceData data = DataLoader::loadFile(path);
        QVERIFY2(log.records(QStringLiteral("ZelcorLogger")).isEmpty(),
            qPrintable(log.records(QStringLiteral("ZelcorLogger")).join('\n')));
        QCOMPARE(data.source, path);
        QCOMPARE(data.directory.size(), size);
        const QString owner = data.accounts.first().userName;
        const AccountData& sections = data.accountData.value(owner);
        QCOMPARE(sections.contacts.size(), size);
        // The directory holds one user fewer than the contacts ask for: the account's own.
        QVERIFY(sections.contacts.last().directoryId.isEmpty() && !sections.contacts.last().displayName.isEmpty());
        QCOMPARE(sections.history.size(), 500);
        // The generated file has to carry the same configuration as the built-in one, so a change
        // to the built-in values that does not reach the generator fails here.
        QCOMPARE(data.configuration, DataLoader::builtIn().configuration);
        // A text that recurs is kept once, however many records hold it.
        const DirectoryUser& first = data.directory.first();
        // Starts at the second user to find somebody else in the first one's department.
        const auto colleague = std::find_if(data.directory.cbegin() + 1, data.directory.cend(),
            [&first](const DirectoryUser& user) { return user.department == first.department; });
        QVERIFY(colleague != data.directory.cend());
        // Compares addresses, not characters. Both strings have the same text anyway; the same
        // address shows that they share one buffer. constData() matters, since a detaching access
        // could give a string its own copy.
        QCOMPARE(colleague->department.constData(), first.department.constData());

        Server server(data, QString());
        // Ten results for a limit of ten: the large directory must hold at least that many
        // matches, and the search must stop at the limit.
        QCOMPARE(server.directory().search(QStringLiteral("Zora"), 10).size(), 10);
    }

    // The reader and the writer work from one field table per record: what one writes, the other
    // reads back to the same data, every section and field of it.
    void writtenSectionsReadBackTheSame_data()
    {
        QTest::addColumn<QByteArray>("content");
        QFile builtIn(DataLoader::builtInPath());
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        QTest::newRow("built-in") << builtIn.readAll();
        QTest::newRow("fixture") << Fixture::toJson(Fixture::minimalData());
        QTest::newRow("generated") << generateServiceData(GeneratorOptions { 200, 100, 5, 50, 20, 10 });
    }

    // Parses the content, writes its account sections, and reads these back against the same
    // service data. Relative times are already fixed moments after the first parse, so a later
    // second reading does not shift them.
    void writtenSectionsReadBackTheSame()
    {
        QFETCH(QByteArray, content);
        ServiceData data;
        QString error;
        QVERIFY2(DataLoader::parse(content, &data, &error), qPrintable(error));
        const QByteArray written = StateFile::write(data.accountData);
        QMap<QString, AccountData> read;
        QVERIFY2(StateFile::parse(written, data, &read, &error), qPrintable(error));
        // Compares the accounts first, so that one lost on the way, even with empty sections, is
        // told apart from changed content.
        QCOMPARE(read.keys(), data.accountData.keys());
        // Writes the data read back once more and compares the bytes, which covers the written
        // fields without comparing the records one by one.
        QCOMPARE(StateFile::write(read), written);
    }

private:
    // Shared by the tests that write files and removed with its content when the test object goes.
    // Rows of one test reuse a file name and overwrite it.
    QTemporaryDir m_Dir;
};

// Starts a QCoreApplication, so no display is needed; QImageReader, used above for the pictures,
// works without one.
QTEST_GUILESS_MAIN(TestSimulationData)
#include "tst_simulation_data.moc"
