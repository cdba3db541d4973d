// The QML logging bridge: the encoded message form, the Qt message handler writing it under
// "QmlLogger" at the decoded level, level tests, the web-page console, object dumps, masking of
// secrets in logged addresses, and engine warnings reported once.

#include "Utils/shared_qml_engine.h"
#include "libqml/items/qml_aware_message_handler.h"
#include "libqml/items/qml_logger.h"
#include "log_file.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/hashed_hex.h"

#include <QtTest>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>

#include <climits>
#include <memory>

using TestSupport::LogFile;

using QML::Logger;

namespace {

void setAppSetting(const Zelcor::Setting::SettingKey& key, bool value)
{
    Zelcor::Setting::Settings settings(Zelcor::Setting::SettingKey::Application);
    settings.setValue(key, value);
}

QString hashed(const char* secret)
{
    return Zelcor::Utils::toHashedHex(QString::fromUtf8(secret));
}

class Child : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* next READ next CONSTANT)
    Q_PROPERTY(Qt::Orientation orientation READ orientation CONSTANT)
public:
    explicit Child(QObject* next = nullptr, QObject* parent = nullptr)
        : QObject(parent)
        , m_Next(next)
    { }
    QObject* next() const { return m_Next; }
    Qt::Orientation orientation() const { return Qt::Vertical; }

private:
    QObject* m_Next;
};

} // namespace

class TestQmlLogger : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<LogFile> m_Log;
    std::unique_ptr<Logger> m_Logger;

private slots:
    void initTestCase()
    {
        m_Log.reset(new LogFile);
        new Utils::SharedQmlEngineHelper(this);
        m_Logger.reset(new Logger);
    }
    void init()
    {
        setAppSetting(Zelcor::Setting::Keys::BasicLogging, true);
        setAppSetting(Zelcor::Setting::Keys::AdvancedLogging, false);
        m_Log->configure("default = ALL\n");
    }

    void encodedForm_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("info") << int(Logger::EInfo) << "abc"
                              << "5SKawX38bP{\"Level\":2,\"Message\":\"abc\"}";
        QTest::newRow("empty warning") << int(Logger::EWarning) << ""
                                       << "5SKawX38bP{\"Level\":3,\"Message\":\"\"}";
        QTest::newRow("quotes") << int(Logger::EError) << "say \"hi\"\n"
                                << "5SKawX38bP{\"Level\":4,\"Message\":\"say \\\"hi\\\"\\n\"}";
    }
    void encodedForm()
    {
        QFETCH(int, level);
        QFETCH(QString, message);
        QFETCH(QString, encoded);
        QCOMPARE(m_Logger->encode(Logger::Level(level), message), encoded);
        const Logger::Context decoded = Logger::decode(encoded);
        QCOMPARE(int(decoded.getLevel()), level);
        QCOMPARE(decoded.message(), message);
    }

    void handlerWritesUnderQmlLoggerAtTheDecodedLevel()
    {
        const QtMessageHandler previous = qInstallMessageHandler(QML::qmlAwareMessageHandler);
        qDebug().noquote() << Logger::encodeMessage(Logger::EError, QStringLiteral("from QML"));
        qWarning().noquote() << QStringLiteral("plain 5SKawX38bP{\"Level\":4,\"Message\":\"x\"}");
        qInfo().noquote() << QStringLiteral("5SKawX38bP{\"Message\":\"no level\"}");
        qInstallMessageHandler(previous);

        const QStringList qml = m_Log->records(QStringLiteral("QmlLogger"));
        QCOMPARE(qml.size(), 2);
        QVERIFY2(qml.at(0).contains(QLatin1String("ERROR")) && qml.at(0).endsWith(QLatin1String(" - from QML")),
            qPrintable(qml.at(0)));
        QVERIFY2(qml.at(0).contains(QLatin1String("tst_qml_logger.cpp")), qPrintable(qml.at(0)));
        // Without a level the message is written at info level, after the precondition record.
        QVERIFY2(qml.at(1).contains(QLatin1String("INFO")) && qml.at(1).endsWith(QLatin1String(" - no level")),
            qPrintable(qml.at(1)));
        QVERIFY(m_Log->contains(QStringLiteral("m_Level != Logger::EUndefined failed"), QStringLiteral("AppLogger")));
        // The tag later in a text is not an encoded message.
        const QStringList qt = m_Log->records(QStringLiteral("QtLogger"));
        QCOMPARE(qt.size(), 1);
        QVERIFY(qt.first().contains(QLatin1String("plain 5SKawX38bP")));
    }

    void qmlConsoleGoesThroughTheBridge()
    {
        qmlRegisterSingletonType<Logger>(
            "LoggerTest", 1, 0, "Logger", [](QQmlEngine*, QJSEngine*) -> QObject* { return new Logger; });
        QQmlEngine* engine = Utils::SharedQmlEngineHelper::getSharedQmlEngine();
        QQmlComponent component(engine);
        component.setData("import QtQml 2.15\nimport LoggerTest 1.0\n"
                          "QtObject { Component.onCompleted: console.log(Logger.encode(Logger.EWarning, \"hello\")) }",
            QUrl(QStringLiteral("file:///LoggerDocument.qml")));
        const QtMessageHandler previous = qInstallMessageHandler(QML::qmlAwareMessageHandler);
        std::unique_ptr<QObject> object(component.create());
        qInstallMessageHandler(previous);
        QVERIFY2(object, qPrintable(component.errorString()));
        const QStringList qml = m_Log->records(QStringLiteral("QmlLogger"));
        QCOMPARE(qml.size(), 1);
        QVERIFY2(qml.first().contains(QLatin1String("WARN"))
                && qml.first().contains(QLatin1String("LoggerDocument.qml:3"))
                && qml.first().endsWith(QLatin1String(" - hello")),
            qPrintable(qml.first()));
    }

    void isEnabledFollowsTheConfiguredLevel_data()
    {
        QTest::addColumn<QByteArray>("configured");
        QTest::addColumn<QList<bool>>("enabled"); // ETrace .. EFatal
        QTest::newRow("trace") << QByteArray("5000") << QList<bool>({ true, true, true, true, true, true });
        QTest::newRow("debug") << QByteArray("DEBUG") << QList<bool>({ false, true, true, true, true, true });
        QTest::newRow("info") << QByteArray("INFO") << QList<bool>({ false, false, true, true, true, true });
        QTest::newRow("warning") << QByteArray("30000") << QList<bool>({ false, false, false, true, true, true });
        QTest::newRow("error") << QByteArray("ERROR") << QList<bool>({ false, false, false, false, true, true });
        QTest::newRow("fatal") << QByteArray("FATAL") << QList<bool>({ false, false, false, false, false, true });
        QTest::newRow("off") << QByteArray("OFF") << QList<bool>({ false, false, false, false, false, false });
        QTest::newRow("all") << QByteArray("ALL") << QList<bool>({ true, true, true, true, true, true });
        QTest::newRow("odd number") << QByteArray("25000") << QList<bool>({ false, false, false, false, false, false });
    }
    void isEnabledFollowsTheConfiguredLevel()
    {
        QFETCH(QByteArray, configured);
        QFETCH(QList<bool>, enabled);
        m_Log->configure("default = ALL\nQmlLogger = " + configured + "\n");
        for (int level = Logger::ETrace; level <= Logger::EFatal; ++level)
            QVERIFY2(
                m_Logger->isEnabled(Logger::Level(level)) == enabled.at(level), qPrintable(QString::number(level)));
        if (configured == "25000")
            QVERIFY(m_Log->contains(QStringLiteral("false failed"), QStringLiteral("AppLogger")));
        setAppSetting(Zelcor::Setting::Keys::BasicLogging, false);
        for (int level = Logger::ETrace; level <= Logger::EFatal; ++level)
            QVERIFY(!m_Logger->isEnabled(Logger::Level(level)));
    }

    void webPageConsole()
    {
        m_Logger->jsLog(Logger::EError, QStringLiteral("page says hi"));
        QVERIFY(m_Log->records(QStringLiteral("JSConsoleLogger")).isEmpty());
        setAppSetting(Zelcor::Setting::Keys::AdvancedLogging, true);
        m_Logger->jsLog(Logger::EError, QStringLiteral("page says hi"));
        m_Logger->jsLog(Logger::EUndefined, QStringLiteral("never"));
        const QStringList records = m_Log->records(QStringLiteral("JSConsoleLogger"));
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first().contains(QLatin1String("ERROR")));
        QVERIFY(records.first().endsWith(QLatin1String("- page says hi")));
        QVERIFY(m_Log->contains(QStringLiteral("false failed"), QStringLiteral("AppLogger")));
    }

    void secretsAreMasked_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QUrl>("expected");
        QTest::newRow("password item, any case")
            << QUrl("https://host.example/p?a=1&Password=s3cret&b=x%20y")
            << QUrl("https://host.example/p?a=1&Password=" + hashed("s3cret") + "&b=x%20y");
        QTest::newRow("sign-in token") << QUrl("https://host.example/?ostrelLoginToken=tok")
                                       << QUrl("https://host.example/?ostrelLoginToken=" + hashed("tok"));
        QTest::newRow("pwd") << QUrl("https://host.example/?username=ann&pwd=p%26w")
                             << QUrl("https://host.example/?username=ann&pwd=" + hashed("p&w"));
        QTest::newRow("other tokens") << QUrl("https://host.example/?access_token=abc&HVToken=def")
                                      << QUrl("https://host.example/?access_token=" + hashed("abc")
                                             + "&HVToken=" + hashed("def"));
        QTest::newRow("user-info password")
            << QUrl("https://ann:pa55@host.example/") << QUrl("https://ann:" + hashed("pa55") + "@host.example/");
        QTest::newRow("nothing secret") << QUrl("https://ann@host.example/path?a=1&b=2#frag")
                                        << QUrl("https://ann@host.example/path?a=1&b=2#frag");
    }
    void secretsAreMasked()
    {
        QFETCH(QUrl, url);
        QFETCH(QUrl, expected);
        QCOMPARE(m_Logger->toLoggable(QVariant(url)).toUrl(), expected);
        QVERIFY(!m_Logger->toLoggable(QVariant(url)).toUrl().toString().contains(QLatin1String("s3cret")));
    }

    void nonUrlValuesPassUnchanged()
    {
        QCOMPARE(
            m_Logger->toLoggable(QVariant(QStringLiteral("password=abc"))), QVariant(QStringLiteral("password=abc")));
        QCOMPARE(m_Logger->toLoggable(QVariant(42)), QVariant(42));
    }

    void objectDumps()
    {
        Child third;
        Child second(&third);
        Child first(&second);
        first.setObjectName(QStringLiteral("first"));
        first.setProperty("link", QUrl(QStringLiteral("https://h.example/?password=x")));
        QObject owner;
        first.setProperty("parent", QVariant::fromValue<QObject*>(&owner));

        const QVariantMap map = Logger::toMap(&first, 2, true);
        QCOMPARE(map.value(QStringLiteral("__class__")).toString(), QStringLiteral("Child"));
        QCOMPARE(map.value(QStringLiteral("objectName")).toString(), QStringLiteral("first"));
        QCOMPARE(map.value(QStringLiteral("orientation")).toString(), QStringLiteral("Qt::Vertical"));
        QCOMPARE(map.value(QStringLiteral("link")).toUrl(), QUrl("https://h.example/?password=" + hashed("x")));
        const QVariantMap nested = map.value(QStringLiteral("next")).toMap();
        QCOMPARE(nested.value(QStringLiteral("__class__")).toString(), QStringLiteral("Child"));
        QVERIFY(nested.value(QStringLiteral("next")).toString().startsWith(QLatin1String("0x")));
        // A property named parent is never followed.
        QCOMPARE(map.value(QStringLiteral("parent")).toString(),
            QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(&owner), 8, 16, QLatin1Char('0')));
        // Depth is capped at 5.
        Child deep[7];
        for (int i = 0; i < 6; ++i)
            deep[i].setProperty("down", QVariant::fromValue<QObject*>(&deep[i + 1]));
        QVariantMap level = Logger::toMap(&deep[0], 5, true);
        for (int i = 0; i < 4; ++i)
            level = level.value(QStringLiteral("down")).toMap();
        QVERIFY(level.value(QStringLiteral("down")).toString().startsWith(QLatin1String("0x")));
        QCOMPARE(m_Logger->toJson(&deep[0], 9), m_Logger->toJson(&deep[0], 5));

        const QString json = m_Logger->toJson(&first);
        QVERIFY(json.contains(QLatin1String("\"__class__\":\"Child\"")));
        QVERIFY(!json.contains(QLatin1String("password=x")));
        QVERIFY(m_Logger->toJson(nullptr).isEmpty());
        QVERIFY(m_Log->contains(QStringLiteral("item failed. Returning from failed assertion with return value")));
    }

    void warningsAreReportedOnce()
    {
        QSignalSpy added(m_Logger.get(), &Logger::qmlWarningMessageAdded);
        QQmlError error;
        error.setUrl(QUrl(QStringLiteral("qrc:/windows/Some.qml")));
        error.setLine(7);
        error.setDescription(QStringLiteral("something odd"));
        QQmlError other = error;
        other.setLine(8);
        m_Logger->onQmlWarnings({ error, error });
        emit Utils::SharedQmlEngineHelper::getSharedQmlEngine()->warnings({ error, other });
        QCOMPARE(added.count(), 2);
        QCOMPARE(added.at(0).at(0).toString(), error.toString());
        QCOMPARE(added.at(1).at(0).toString(), other.toString());
    }
};

QTEST_MAIN(TestQmlLogger)
#include "tst_qml_logger.moc"
