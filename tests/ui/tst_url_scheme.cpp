// Link-scheme registration in the registry store, and reading a "kelo:" link payload.

#include "Utils/kelo_url_handler.h"
#include "application_url_scheme.h"

#include <winapi/registry.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

// The registration tests share one store file, chosen through an environment variable, and each
// leaves that variable pointing at the same file. The payload tests work on strings alone.
class TestUrlScheme : public QObject
{
    Q_OBJECT
private:
    // Removed with its contents when the test object is destroyed; holds the store file and the
    // blocked path of failedWriteIsReported().
    QTemporaryDir m_Dir;

    // Encodes text the way a link carries it: UTF-8 first, then Base64.
    static QByteArray payload(const QString& text) { return text.toUtf8().toBase64(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        // Set once before the first test function, so that registrations go to a file in the
        // temporary directory.
        qputenv("KELO_REGISTRY_FILE", m_Dir.filePath(QStringLiteral("registry.ini")).toUtf8());
    }

    void registerWritesQuotedCommandAndRemoveDeletesKey()
    {
        // The blank in the directory name is what makes the quoting of the command visible.
        const QString exe = QStringLiteral("/opt/Velmora App/velmora");
        QVERIFY(Utils::registerUrlScheme(true, QStringLiteral("KELO"), QStringLiteral("kelo"), exe));

        // This object stays open through the whole test, so the later reads also check that it
        // sees what other calls write and remove.
        WinApi::RegistrySettings key(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES\\kelo"));
        QCOMPARE(key.value(QStringLiteral("Default")).toString(), QStringLiteral("URL:KELO Protocol"));
        // A missing value also reads as an empty string, so the comparison below cannot tell the
        // two apart; contains() proves that the value exists.
        QVERIFY(key.contains(QStringLiteral("URL Protocol")));
        QCOMPARE(key.value(QStringLiteral("URL Protocol")).toString(), QString());
        // The expected icon entry has the program's file name without its directory.
        QCOMPARE(key.value(QStringLiteral("DefaultIcon/.")).toString(), QStringLiteral("velmora,1"));
        // Both the program and the link are quoted: a link with blanks stays one argument.
        QCOMPARE(key.value(QStringLiteral("shell/open/command/.")).toString(),
            QStringLiteral("\"/opt/Velmora App/velmora\" \"--%l\""));

        // A second start rewrites the same entries.
        QVERIFY(Utils::registerKeloUrlScheme(true));
        // This call takes no path, and the running program's own path replaces the earlier one.
        // arg() fills in "%1" only: "%l" ends in a letter, not a digit, and stays as it is.
        QCOMPARE(key.value(QStringLiteral("shell/open/command/.")).toString(),
            QStringLiteral("\"%1\" \"--%l\"").arg(QCoreApplication::applicationFilePath()));

        QVERIFY(Utils::registerKeloUrlScheme(false));
        WinApi::RegistrySettings classes(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\CLASSES"));
        // Joined into one string, so that a single search without regard to case finds a leftover
        // "kelo" or "KELO" in any key name.
        QVERIFY(!classes.allKeys().join(QLatin1Char('|')).contains(QStringLiteral("kelo"), Qt::CaseInsensitive));
        QCOMPARE(key.value(QStringLiteral("Default")).toString(), QString());
    }

    void failedWriteIsReported()
    {
        // An unwritable store: registration reports failure instead of success.
        const QString blocked = m_Dir.filePath(QStringLiteral("blocked"));
        // Creates a directory with the name of the store file. A directory cannot be opened for
        // writing as a file, so saving has to fail.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/registry.ini")));
        qputenv("KELO_REGISTRY_FILE", (blocked + QStringLiteral("/registry.ini")).toUtf8());
        QVERIFY(!Utils::registerKeloUrlScheme(true));
        // Points back to the usable store for whatever runs after this function.
        qputenv("KELO_REGISTRY_FILE", m_Dir.filePath(QStringLiteral("registry.ini")).toUtf8());
    }

    // The four middle columns are the expected attributes, and `error` tells whether a message
    // must be set. Rows with an error expect all attributes to be empty.
    void parsePayload_data()
    {
        QTest::addColumn<QString>("payloadText");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("chat");
        QTest::addColumn<QString>("webcollab");
        QTest::addColumn<QString>("jid");
        QTest::addColumn<bool>("error");

        QTest::newRow("all") << QString::fromLatin1(
            payload(QStringLiteral("call=\"sip:room@example.com\";chat=\"room@conference.example.com\";webcollab="
                                   "\"https://w.example.com/r\";jid=\"ann@example.com\"")))
                             << "sip:room@example.com"
                             << "room@conference.example.com"
                             << "https://w.example.com/r"
                             << "ann@example.com" << false;
        // One attribute is enough for a valid link; those left out stay empty without an error.
        QTest::newRow("chat only") << QString::fromLatin1(payload(QStringLiteral("chat=\"r@conference.x\""))) << ""
                                   << "r@conference.x"
                                   << ""
                                   << "" << false;
        // The umlaut takes two bytes in UTF-8, so decoding byte by byte as Latin-1 would yield two
        // wrong characters and fail here.
        QTest::newRow("utf8 value") << QString::fromLatin1(payload(QStringLiteral("chat=\"räum@conference.x\""))) << ""
                                    << QStringLiteral("räum@conference.x") << ""
                                    << "" << false;
        QTest::newRow("empty") << ""
                               << ""
                               << ""
                               << ""
                               << "" << true;
        QTest::newRow("not base64") << "%%%not*base64"
                                    << ""
                                    << ""
                                    << ""
                                    << "" << true;
        // Valid Base64, but the decoded text holds no name="value" pair.
        QTest::newRow("no attributes") << QString::fromLatin1(payload(QStringLiteral("hello world"))) << ""
                                       << ""
                                       << ""
                                       << "" << true;
        // The closing quote is missing: the value is refused, not taken up to the end of the text.
        QTest::newRow("unterminated") << QString::fromLatin1(payload(QStringLiteral("chat=\"r@conference.x"))) << ""
                                      << ""
                                      << ""
                                      << "" << true;
        // Attribute names are matched with regard to case, so "CHAT" is not "chat".
        QTest::newRow("case differs") << QString::fromLatin1(payload(QStringLiteral("CHAT=\"r@conference.x\""))) << ""
                                      << ""
                                      << ""
                                      << "" << true;
        // The length is given because the data starts with a zero byte; without it QByteArray
        // would stop there and the row would repeat the empty case.
        QTest::newRow("binary") << QString::fromLatin1(QByteArray("\x00\xff\xfe\x01", 4).toBase64()) << ""
                                << ""
                                << ""
                                << "" << true;
    }

    void parsePayload()
    {
        QFETCH(QString, payloadText);
        QString message;
        const Utils::KeloLinkAttributes link = Utils::KeloUrlHandler::parsePayload(payloadText, &message);
        // QTEST compares the value with the column of that name in the current row.
        QTEST(link.call, "call");
        QTEST(link.chat, "chat");
        QTEST(link.webcollab, "webcollab");
        QTEST(link.jid, "jid");
        QFETCH(bool, error);
        // An empty message means success, so its emptiness is compared with the flag and the
        // wording stays free to change.
        QCOMPARE(!message.isEmpty(), error);
    }
};

// Supplies the application object that applicationFilePath() needs.
QTEST_MAIN(TestUrlScheme)
#include "tst_url_scheme.moc"
