#include "service_fixture.h"
#include "stderr_capture.h"

#include "zelcor/configuration/config_ids.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/state_file.h"

#include <QtTest>

#include <QJsonArray>
#include <QTemporaryDir>

#include <functional>

using TestSupport::StderrCapture;

using namespace Zelcor::Simulation;
namespace Ids = Zelcor::Configuration::Ids;

Q_DECLARE_METATYPE(std::function<void(QJsonObject&)>)

namespace {

using Mutation = std::function<void(QJsonObject&)>;

void setIn(QJsonObject& root, const QString& section, int index, const QString& key, const QJsonValue& value)
{
    QJsonArray list = root.value(section).toArray();
    QJsonObject item = list.at(index).toObject();
    item.insert(key, value);
    list.replace(index, item);
    root.insert(section, list);
}

} // namespace

class TestSimulationData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        StderrCapture::mirrorLogToStderr();
        qunsetenv(DataLoader::environmentVariable());
        QVERIFY(m_Dir.isValid());
    }

    void builtInDataServesTheDefaultRunMode()
    {
        StderrCapture log;
        const ServiceData data = DataLoader::builtIn();
        QCOMPARE(data.source, DataLoader::builtInPath());
        QVERIFY(log.records(QStringLiteral("ZelcorLogger")).isEmpty());
        QVERIFY(data.directory.size() >= 30);
        Server server(data, QString());
        QCOMPARE(server.authenticate(QStringLiteral("demo"), QStringLiteral("demo")).error, SignInError::None);
        QVERIFY(server.offersSubSession(SubSessionKind::Xmpp));
        QVERIFY(!server.offers(Feature::Lync));
        QVERIFY(!server.contacts(QStringLiteral("demo")).isEmpty());
        QVERIFY(!server.groups(QStringLiteral("demo")).isEmpty());
        QVERIFY(!server.history(QStringLiteral("demo")).isEmpty());
        QVERIFY(!server.voicemails(QStringLiteral("demo")).isEmpty());
        QVERIFY(!server.rooms(QStringLiteral("demo")).isEmpty());
        QVERIFY(server.hasDirectoryUser(server.echoContactId()));
        // The session's configuration has a value for every id with a name, and no other id.
        for (int id : Zelcor::Configuration::KnownConfigIds)
            QVERIFY2(server.hasConfigValue(id), qPrintable(QString::number(id)));
        QCOMPARE(data.configuration.size(), int(std::size(Zelcor::Configuration::KnownConfigIds)));
        // A sign-in-only session never becomes current: the default must be false.
        QCOMPARE(server.configValue(Ids::SignInOnlySession), QVariant(false));
        QCOMPARE(server.configValue(Ids::CallTransferType).toString(), QStringLiteral("talk-first"));
        QVERIFY(!server.configValue(Ids::WebServicesProfilePath).toString().isEmpty());
    }

    void refusedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected");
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
        QTest::newRow("version as text") << mutated([](QJsonObject& r) { r.insert("version", "1"); })
                                         << "version: expected 1, found a non-number";
        QTest::newRow("missing directory")
            << mutated([](QJsonObject& r) { r.remove("directory"); }) << "directory: missing section";
        QTest::newRow("missing accounts")
            << mutated([](QJsonObject& r) { r.remove("accounts"); }) << "accounts: missing section";
        QTest::newRow("missing configuration")
            << mutated([](QJsonObject& r) { r.remove("configuration"); }) << "configuration: missing section";
        QTest::newRow("missing sub-sessions")
            << mutated([](QJsonObject& r) { r.remove("subSessions"); }) << "subSessions: missing section";
        QTest::newRow("no account") << mutated([](QJsonObject& r) { r.insert("accounts", QJsonArray()); })
                                    << "accounts: at least one account is needed";
        QTest::newRow("section of wrong type")
            << mutated([](QJsonObject& r) { r.insert("accounts", QJsonObject()); }) << "accounts: expected a list";
        QTest::newRow("name of wrong type")
            << mutated([](QJsonObject& r) { setIn(r, "directory", 1, "displayName", 5); })
            << "directory[1].displayName: expected a string";
        QTest::newRow("presence out of range")
            << mutated([](QJsonObject& r) { setIn(r, "directory", 0, "presence", 31); })
            << "directory[0].presence: expected a whole number from 0 to 30";
        QTest::newRow("duplicate directory user")
            << mutated([](QJsonObject& r) { setIn(r, "directory", 2, "id", "bob"); })
            << "directory[2].id: duplicate user 'bob'";
        QTest::newRow("duplicate account")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 1, "userName", "ann"); })
            << "accounts[1].userName: duplicate user 'ann'";
        QTest::newRow("account without password")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 0, "password", QJsonValue()); })
            << "accounts[0].password: missing";
        QTest::newRow("account of no directory user")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 0, "directoryId", "nobody"); })
            << "accounts[0].directoryId: no directory user 'nobody'";
        QTest::newRow("unknown sign-in error")
            << mutated([](QJsonObject& r) { setIn(r, "accounts", 1, "signInError", "sometimes"); })
            << "accounts[1].signInError: expected one of";
        QTest::newRow("data of no account") << mutated([](QJsonObject& r) {
            QJsonObject data = r.value("accountData").toObject();
            data.insert("zed", QJsonObject());
            r.insert("accountData", data);
        }) << "accountData.zed: no such account";
        QTest::newRow("contact in no group") << mutated([](QJsonObject& r) {
            QJsonObject data = r.value("accountData").toObject();
            QJsonObject ann = data.value("ann").toObject();
            QJsonArray contacts = ann.value("contacts").toArray();
            QJsonObject contact = contacts.at(0).toObject();
            contact.insert("groups", QJsonArray { 7 });
            contacts.replace(0, contact);
            ann.insert("contacts", contacts);
            data.insert("ann", ann);
            r.insert("accountData", data);
        }) << "accountData.ann.contacts[0].groups[0]: no group 7";
        QTest::newRow("configuration id not a number") << mutated([](QJsonObject& r) {
            QJsonObject configuration = r.value("configuration").toObject();
            configuration.insert("abc", true);
            r.insert("configuration", configuration);
        }) << "configuration.abc: a configuration id is a whole number from 0";
        QTest::newRow("configuration value of wrong type") << mutated([](QJsonObject& r) {
            QJsonObject configuration = r.value("configuration").toObject();
            configuration.insert("5", QJsonObject());
            r.insert("configuration", configuration);
        }) << "configuration.5: expected true, false, a number";
        QTest::newRow("unknown configuration id") << mutated([](QJsonObject& r) {
            QJsonObject configuration = r.value("configuration").toObject();
            configuration.insert("99999", true);
            r.insert("configuration", configuration);
        }) << "configuration.99999: unknown configuration id";
        QTest::newRow("unknown sub-session")
            << mutated([](QJsonObject& r) { r.insert("subSessions", QJsonArray { "FAX" }); })
            << "subSessions[0]: expected one of";
        QTest::newRow("unknown feature") << mutated([](QJsonObject& r) {
            r.insert("features", QJsonObject { { "teleport", true } });
        }) << "features.teleport: unknown feature";
        QTest::newRow("echo contact not in directory") << mutated([](QJsonObject& r) {
            r.insert("behaviour", QJsonObject { { "echoContact", "nobody" } });
        }) << "behaviour.echoContact: no directory user 'nobody'";
    }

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
        QCOMPARE(records.size(), 1);
        QVERIFY2(records.first().contains(path) && records.first().contains(expected), qPrintable(records.first()));
        QVERIFY(!log.text().contains("Ann-Pass-4711"));
        QVERIFY(!log.text().contains("Bob-Pass-0815"));
    }

    void missingFileGivesTheBuiltInData()
    {
        StderrCapture log;
        const QString path = m_Dir.filePath(QStringLiteral("absent.json"));
        QCOMPARE(DataLoader::loadFile(path).source, DataLoader::builtInPath());
        const QStringList records = log.records(QStringLiteral("ZelcorLogger"));
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().contains(path) && records.first().contains(QLatin1String("does not exist")));
    }

    void chosenFile()
    {
        const QString path
            = Fixture::writeFile(m_Dir.path(), QStringLiteral("chosen.json"), Fixture::toJson(Fixture::minimalData()));
        const QString other = m_Dir.filePath(QStringLiteral("other.json"));
        QFile::copy(path, other);

        QCOMPARE(DataLoader::effectivePath(), DataLoader::builtInPath());
        DataLoader::setDataFilePath(path);
        QCOMPARE(DataLoader::load().source, path);
        QCOMPARE(DataLoader::load().directory.size(), 3);
        // The environment wins over the setting.
        qputenv(DataLoader::environmentVariable(), other.toUtf8());
        QCOMPARE(DataLoader::load().source, other);
        qunsetenv(DataLoader::environmentVariable());
        DataLoader::setDataFilePath(QString());
        QCOMPARE(DataLoader::load().source, DataLoader::builtInPath());
    }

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
        QCOMPARE(
            data.accountData.value("ann").voicemail.first().time, QDateTime(QDate(2026, 1, 2), QTime(10, 0), Qt::UTC));
        QVERIFY(data.accountData.contains("bob")); // an account without sections gets empty ones
    }

    void generatorMakesALargeValidFile()
    {
        GeneratorOptions options;
        options.directoryUsers = 3000;
        options.contacts = 2000;
        options.historyEntries = 500;
        const QString path = m_Dir.filePath(QStringLiteral("large.json"));
        QString error;
        QVERIFY2(writeGeneratedServiceData(path, options, &error), qPrintable(error));
        QCOMPARE(generateServiceData(options), generateServiceData(options));

        StderrCapture log;
        const ServiceData data = DataLoader::loadFile(path);
        QVERIFY2(log.records(QStringLiteral("ZelcorLogger")).isEmpty(),
            qPrintable(log.records(QStringLiteral("ZelcorLogger")).join('\n')));
        QCOMPARE(data.source, path);
        QCOMPARE(data.directory.size(), 3000);
        const QString owner = data.accounts.first().userName;
        QCOMPARE(data.accountData.value(owner).contacts.size(), 2000);
        QCOMPARE(data.accountData.value(owner).history.size(), 500);
        QCOMPARE(data.configuration, DataLoader::builtIn().configuration);

        Server server(data, QString());
        QCOMPARE(server.searchDirectory(QStringLiteral("Zora"), 10).size(), 10);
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

    void writtenSectionsReadBackTheSame()
    {
        QFETCH(QByteArray, content);
        ServiceData data;
        QString error;
        QVERIFY2(DataLoader::parse(content, &data, &error), qPrintable(error));
        const QByteArray written = StateFile::write(data.accountData);
        QMap<QString, AccountData> read;
        QVERIFY2(StateFile::parse(written, data, &read, &error), qPrintable(error));
        QCOMPARE(read.keys(), data.accountData.keys());
        QCOMPARE(StateFile::write(read), written);
    }

private:
    QTemporaryDir m_Dir;
};

QTEST_GUILESS_MAIN(TestSimulationData)
#include "tst_simulation_data.moc"
