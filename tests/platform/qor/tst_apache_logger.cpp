/*
 * Exercises a file logger end to end: records are written through short-lived ApacheLogger
 * objects, then the log file is read back, split into fields and compared. The logger's state is
 * static and shared by the whole process, so init() points it at a fresh temporary folder and
 * restarts it before each test. Tests that need a configuration write the ini file first and then
 * call ReStart(), because the logger is already running by then. The reading helpers turn a
 * damaged log into a marker record, so torn or forged lines show up as failed comparisons.
 */
#include "test_files.h"

#include "qor/core/backtrace.h"
#include "qor/core/logging/apache_logger.h"
#include "qor/core/logging/trace_scope.h"
#include "stderr_capture.h"

#include <QtTest>

#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <climits>
#include <memory>

using Qor::Core::Logging::ApacheLogger;
namespace Log = Qor::Core::Logging;

namespace {

// Member order matters: parseLines() fills this by position from the pattern's six capture groups,
// so a new member in the middle would shift the rest.
struct Record
{
    QString level;
    QString logger;
    QString file;
    int line = 0;
    QString function;
    QString text;
};

// One line a record: time, level, [logger], [thread], file:line, function, "-", text.
const QRegularExpression recordPattern(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (\\w+) "
                                                      "+\\[([^\\]]*)\\] \\[[0-9a-f]+\\] (.*):(\\d+) (\\S+) - (.*)$"));

// Appends as it goes and stops at the first line that does not match, so on false the list still
// holds the records read before it.
bool parseLines(const QByteArray& content, QList<Record>* records)
{
    const QList<QByteArray> lines = content.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Splitting "a\nb\n" gives "a", "b" and an empty last piece, which is not a record. An
        // empty line anywhere else goes on to the pattern, fails it and makes the log count as
        // broken. An empty file gives no records and still succeeds.
        if (lines.at(i).isEmpty() && i == lines.size() - 1)
            break;
        const QRegularExpressionMatch match = recordPattern.match(QString::fromUtf8(lines.at(i)));
        if (!match.hasMatch()) {
            qWarning() << "Not a whole record:" << lines.at(i);
            return false;
        }
        records->append({ match.captured(1), match.captured(2), match.captured(3), match.captured(4).toInt(),
            match.captured(5), match.captured(6) });
    }
    return true;
}

// A file that cannot be opened reads as empty, so a missing log looks like a log without records.
// Tests that care about the difference check QFile::exists() themselves.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The default argument is evaluated at each call, so it follows setDataFolder(). A parse failure
// adds a record with level BROKEN and empty text, which upsets the counts and text lists the
// callers compare.
QList<Record> records(const QString& path = ApacheLogger::logFilePath())
{
    QList<Record> result;
    if (!parseLines(readFile(path), &result))
        result.append(Record { QStringLiteral("BROKEN"), {}, {}, 0, {}, {} });
    return result;
}

QStringList texts(const QString& path = ApacheLogger::logFilePath())
{
    QStringList result;
    for (const Record& record : records(path))
        result << record.text;
    return result;
}

// Replaces whatever the file held. QVERIFY returns only from this helper: a failed open marks the
// test as failed, but the caller carries on. The folder has to exist already, since QFile does not
// create it.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The logger object is a temporary that dies at the end of the statement, and a record is written
// when its object ends. The record is therefore in the file, or dropped, by the time this returns.
void log(Log::Level level, const char* logger, const QString& text)
{
    ApacheLogger("/src/test.cpp", 7, "Test::log", level, logger).stream() << text;
}

// One of several threads writing at once. The id and the loop index make each text unique, and the
// long payload gives interleaved writes plenty of room to show.
class Writer : public QThread
{
public:
    explicit Writer(int id)
        : m_Id(id)
    { }
    void run() override
    {
        // Free of blanks, so the first four blank-separated words of a text are exactly "thread",
        // the id, "record" and the index.
        const QString payload(200, QLatin1Char('x'));
        for (int i = 0; i < 500; ++i)
            ApacheLogger("/src/writer.cpp", 1, "Writer::run", Log::LevelInfo, "AppLogger").stream()
                << "thread " << m_Id << " record " << i << ' ' << payload;
    }

private:
    int m_Id;
};

} // namespace

class TestApacheLogger : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, so rows do not see
    // one another's logs or configuration.
    void init()
    {
        m_Dir.reset(new QTemporaryDir);
        QVERIFY(m_Dir->isValid());
        // Static settings outlive a test, so mirroring is switched off here whatever the previous
        // test left behind.
        ApacheLogger::setMirrorToStderr(false);
        // Has to come before ReStart(), which reads the configuration from the data folder in
        // force at that moment.
        ApacheLogger::setDataFolder(m_Dir->path());
        ApacheLogger::ReStart();
    }

    void recordCarriesEveryField()
    {
        QCOMPARE(ApacheLogger::logFilePath(), m_Dir->path() + QStringLiteral("/logs/qor.log"));
        {
            // A named object in its own block, unlike the temporaries elsewhere, keeps the record
            // open long enough to check that nothing has been written yet.
            ApacheLogger record(
                "/src/ui/application.cpp", 42, "Application::initialize", Log::LevelWarning, "AppLogger");
            // The stream adds no blanks or quotes of its own: a bool prints as "true" and a string
            // list is joined with ", ", giving "value 5 true a, b" for the first four values.
            record.stream() << "value " << 5 << ' ' << true << ' ' << QStringList { "a", "b" } << ' '
                            << QUrl(QStringLiteral("https://example.org/x")) << ' ' << QByteArray("bytes");
            QVERIFY(!QFile::exists(ApacheLogger::logFilePath())); // written when the record ends
        }
        // Percent signs in any field stay as written.
        ApacheLogger("/src/odd%6dir/a.cpp", 1, "A::b", Log::LevelInfo, "AppLogger").stream() << "50% %1 %20";
        // The order is that in which the records ended: the block above closed before the percent
        // sign record was made.
        const QList<Record> written = records();
        QCOMPARE(written.size(), 2);
        QCOMPARE(written[1].file, QStringLiteral("/src/odd%6dir/a.cpp"));
        QCOMPARE(written[1].text, QStringLiteral("50% %1 %20"));
        QCOMPARE(written[0].level, QStringLiteral("WARN"));
        QCOMPARE(written[0].logger, QStringLiteral("AppLogger"));
        QCOMPARE(written[0].file, QStringLiteral("/src/ui/application.cpp"));
        QCOMPARE(written[0].line, 42);
        QCOMPARE(written[0].function, QStringLiteral("Application::initialize"));
        QCOMPARE(written[0].text, QStringLiteral("value 5 true a, b https://example.org/x bytes"));
    }

    void recordsFromManyThreadsStayWhole()
    {
        // QThread can be neither copied nor moved, so the vector holds pointers.
        std::vector<std::unique_ptr<Writer>> writers;
        for (int id = 0; id < 8; ++id)
            writers.emplace_back(new Writer(id));
        for (auto& writer : writers)
            writer->start();
        // All threads must be done before the log is read, or the count would depend on timing.
        // The limit of 60000 ms makes a deadlock fail here instead of hanging the run.
        for (auto& writer : writers)
            QVERIFY(writer->wait(60000));

        const QList<Record> written = records();
        QCOMPARE(written.size(), 8 * 500);
        // Holds the unique start of each text, such as "thread 3 record 17". With 4000 records and
        // 4000 different starts, none was lost and none written twice. The order between threads
        // is left unchecked.
        QSet<QString> seen;
        const QString payload(200, QLatin1Char('x'));
        for (const Record& record : written) {
            QCOMPARE(record.function, QStringLiteral("Writer::run"));
            QVERIFY2(record.text.endsWith(QLatin1Char(' ') + payload), qPrintable(record.text.left(40)));
            seen.insert(record.text.section(QLatin1Char(' '), 0, 3));
        }
        QCOMPARE(seen.size(), 8 * 500);
    }

    // Each row gives an ini text, the logger to ask about, the numeric threshold expected for it
    // and the level indexes, 0 to 5, that must reach the file.
    void thresholdPerLoggerName_data()
    {
        QTest::addColumn<QByteArray>("configuration");
        QTest::addColumn<QString>("logger");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QList<int>>("keptLevels");

        const QList<int> debugUp { 1, 2, 3, 4, 5 };
        // A null array means that no file is written at all, so this row tests the built-in
        // default of 10000.
        QTest::newRow("no file: debug and up") << QByteArray() << "AppLogger" << 10000 << debugUp;
        QTest::newRow("listed logger") << QByteArray("[levels]\nQmlLogger = WARN\n") << "QmlLogger" << 30000
                                       << QList<int> { 3, 4, 5 };
        QTest::newRow("other logger keeps default")
            << QByteArray("[levels]\nQmlLogger = WARN\n") << "AppLogger" << 10000 << debugUp;
        QTest::newRow("default changed") << QByteArray("[levels]\ndefault = error\n") << "QtLogger" << 40000
                                         << QList<int> { 4, 5 };
        QTest::newRow("trace keeps other")
            << QByteArray("[levels]\nAppLogger=TRACE\n") << "AppLogger" << 5000 << QList<int> { 0, 1, 2, 3, 4, 5 };
        QTest::newRow("all") << QByteArray("[levels]\nAppLogger = ALL\n") << "AppLogger" << INT_MIN
                             << QList<int> { 0, 1, 2, 3, 4, 5 };
        // The highest int as threshold shuts out even level 5, so nothing may be written.
        QTest::newRow("off") << QByteArray("[levels]\nAppLogger = OFF\n") << "AppLogger" << INT_MAX << QList<int> {};
        QTest::newRow("fatal, comment after value")
            << QByteArray("# comment\n[levels]\nAppLogger = FATAL ; only the worst\n") << "AppLogger" << 50000
            << QList<int> { 5 };
        // A plain number is taken as the threshold itself: 20000 keeps levels 2 to 5.
        QTest::newRow("number") << QByteArray("[levels]\nAppLogger = 20000\n") << "AppLogger" << 20000
                                << QList<int> { 2, 3, 4, 5 };
        // The entry for the lower-case name must not touch AppLogger, which stays at the default
        // 10000 instead of being switched off.
        QTest::newRow("names are case-sensitive")
            << QByteArray("[levels]\napplogger = OFF\n") << "AppLogger" << 10000 << debugUp;
    }

    // Checks three things against each other: the numeric threshold, the answer of isEnabled() and
    // what really lands in the file. With QmlLogger at 30000 the levels 3, 4 and 5 are enabled, so
    // the log must read "3", "4", "5" in that order.
    void thresholdPerLoggerName()
    {
        QFETCH(QByteArray, configuration);
        QFETCH(QString, logger);
        QFETCH(int, threshold);
        QFETCH(QList<int>, keptLevels);
        if (!configuration.isNull())
            writeFile(ApacheLogger::configurationFilePath(), configuration);
        // init() started the logger before this row's file existed, so a restart is needed to read
        // it.
        ApacheLogger::ReStart();

        QCOMPARE(ApacheLogger::getLevel(logger), threshold);
        QStringList expected;
        for (int level = 0; level <= 5; ++level) {
            QCOMPARE(ApacheLogger::isEnabled(logger, Log::Level(level)), keptLevels.contains(level));
            // The temporary from toUtf8() lives until the whole statement ends, so the name
            // pointer stays valid while the record is written.
            log(Log::Level(level), logger.toUtf8().constData(), QString::number(level));
            if (keptLevels.contains(level))
                expected << QString::number(level);
        }
        QCOMPARE(texts(), expected);
    }

    void unusableConfigurationLinesAreReportedAndSkipped()
    {
        // Three lines are unusable: the level LOUD, the line without "=" and the negative file
        // count. QmlLogger sits between them to prove that reading goes on after a bad line, while
        // AppLogger falls back to the default 10000.
        writeFile(ApacheLogger::configurationFilePath(),
            "[levels]\nAppLogger = LOUD\nQmlLogger = ERROR\njust words\n[rotation]\nmaxFiles = -3\n");
        ApacheLogger::ReStart();
        QCOMPARE(ApacheLogger::getLevel("QmlLogger"), 40000);
        QCOMPARE(ApacheLogger::getLevel("AppLogger"), 10000);
        // One report for each bad line, and nothing else, written under the logger's own name and
        // not that of the logger being configured.
        const QList<Record> written = records();
        QCOMPARE(written.size(), 3);
        for (const Record& record : written)
            QCOMPARE(record.logger, QStringLiteral("QorLogger"));
        QVERIFY(written[0].text.contains(QStringLiteral("unknown level \"LOUD\"")));
        QVERIFY(written[0].text.contains(QStringLiteral("qor_logging.ini:2")));
    }

    void stopAndRestart()
    {
        log(Log::LevelInfo, "AppLogger", "before");
        QVERIFY(ApacheLogger::Stop());
        QVERIFY(!ApacheLogger::isStarted());
        // While stopped, the threshold reads as it does for OFF, so even fatal records are dropped
        // rather than kept for later.
        QCOMPARE(ApacheLogger::getLevel("AppLogger"), INT_MAX);
        QVERIFY(!ApacheLogger::isEnabled("AppLogger", Log::LevelFatal));
        log(Log::LevelFatal, "AppLogger", "while stopped");
        QVERIFY(ApacheLogger::Stop()); // stopping twice is harmless

        // A configuration written while stopped is read on restart.
        writeFile(ApacheLogger::configurationFilePath(), "[levels]\nAppLogger = ERROR\n");
        ApacheLogger::ReStart();
        QVERIFY(ApacheLogger::isStarted());
        QCOMPARE(ApacheLogger::getLevel("AppLogger"), 40000);
        log(Log::LevelInfo, "AppLogger", "info after");
        log(Log::LevelError, "AppLogger", "error after");
        // "before" is still there, so a restart appends to the log instead of truncating it. The
        // info record fell below the new threshold of 40000.
        QCOMPARE(texts(), (QStringList { "before", "error after" }));
    }

    void clearLogsRemovesOnlyLogFiles()
    {
        // This record also creates the log folder, which the writeFile() calls below depend on.
        log(Log::LevelInfo, "AppLogger", "old");
        writeFile(ApacheLogger::logFilePath() + ".1", "rotated\n");
        writeFile(ApacheLogger::logFilePath() + ".12", "rotated\n");
        writeFile(ApacheLogger::logFolder() + "/core.log", "the core library's own\n");
        writeFile(ApacheLogger::logFolder() + "/qor.log.bak", "not ours to delete\n");

        QVERIFY(ApacheLogger::clearLogs(true));
        // Only the log itself and names with a number after it (.1, .12) are gone. The log is
        // missing too although logging has restarted, since the file appears only with the next
        // record. entryList() sorts by name, which fixes the order compared here.
        QCOMPARE(QDir(ApacheLogger::logFolder()).entryList(QDir::Files), (QStringList { "core.log", "qor.log.bak" }));
        QVERIFY(ApacheLogger::isStarted());
        log(Log::LevelInfo, "AppLogger", "fresh");
        QCOMPARE(texts(), QStringList { "fresh" });

        // Without restart logging stays off afterwards.
        QVERIFY(ApacheLogger::clearLogs(false));
        QVERIFY(!QFile::exists(ApacheLogger::logFilePath()));
        QVERIFY(!ApacheLogger::isStarted());
        log(Log::LevelError, "AppLogger", "dropped");
        QVERIFY(!QFile::exists(ApacheLogger::logFilePath()));

        // A folder that was never written is no failure.
        ApacheLogger::setDataFolder(m_Dir->path() + "/empty");
        QVERIFY(ApacheLogger::clearLogs(true));
    }

    // Writes far more than the limits allow and checks what is left: the current log plus two
    // older files, each at most 1000 bytes, holding an unbroken run of the newest records.
    void rotationKeepsAFewFiles()
    {
        writeFile(ApacheLogger::configurationFilePath(), "[rotation]\nmaxFileSize = 1000\nmaxFiles = 2\n");
        ApacheLogger::ReStart();
        for (int i = 0; i < 100; ++i)
            log(Log::LevelInfo, "AppLogger", QStringLiteral("record %1").arg(i, 3, 10, QLatin1Char('0')));

        const QString base = ApacheLogger::logFilePath();
        QVERIFY(QFile::exists(base));
        QVERIFY(QFile::exists(base + ".1"));
        QVERIFY(QFile::exists(base + ".2"));
        QVERIFY(!QFile::exists(base + ".3"));
        QStringList kept;
        // Goes from the oldest file to the newest, so the joined texts come out in the order they
        // were written.
        for (const QString& path : { base + ".2", base + ".1", base }) {
            QVERIFY(QFileInfo(path).size() <= 1000);
            kept += texts(path);
        }
        // The newest records, in order, with nothing cut.
        QVERIFY(kept.size() > 10);
        QCOMPARE(kept.last(), QStringLiteral("record 099"));
        // "record " is 7 characters long, so mid(7) of "record 042" is "042", or 42. Each number
        // must be one above the last, which also covers the seams between files. The size check
        // above keeps this loop from passing on a nearly empty list.
        for (int i = 1; i < kept.size(); ++i)
            QCOMPARE(kept[i].mid(7).toInt(), kept[i - 1].mid(7).toInt() + 1);
    }

    void copyLogConfiguration()
    {
        const QString program = m_Dir->path() + "/program";
        const QString data = m_Dir->path() + "/data";
        QVERIFY(QDir().mkpath(program));
        writeFile(program + "/qor_logging.ini", "[levels]\nAppLogger = ERROR\n");

        // The trailing slashes are deliberate: dataFolder() below must return the path without
        // one.
        QVERIFY(ApacheLogger::CopyLogConfiguration(program + "/", data + "/"));
        QCOMPARE(readFile(data + "/qor_logging.ini"), QByteArray("[levels]\nAppLogger = ERROR\n"));
        QCOMPARE(ApacheLogger::dataFolder(), data);
        // No ReStart() comes before this: the call itself switches the data folder and applies the
        // configuration found there.
        QCOMPARE(ApacheLogger::getLevel("AppLogger"), 40000);
        log(Log::LevelError, "AppLogger", "in data folder");
        QCOMPARE(texts(data + "/logs/qor.log"), QStringList { "in data folder" });

        // A configuration already in the data folder is the user's and stays.
        writeFile(data + "/qor_logging.ini", "[levels]\nAppLogger = INFO\n");
        QVERIFY(ApacheLogger::CopyLogConfiguration(program, data));
        QCOMPARE(readFile(data + "/qor_logging.ini"), QByteArray("[levels]\nAppLogger = INFO\n"));
        // The program folder still says ERROR (40000), so 20000 proves that the file in the data
        // folder was read again and won.
        QCOMPARE(ApacheLogger::getLevel("AppLogger"), 20000);

        // Nothing to copy: false, and the defaults apply.
        const QString other = m_Dir->path() + "/other";
        QVERIFY(!ApacheLogger::CopyLogConfiguration(m_Dir->path() + "/missing", other));
        QVERIFY(!QFile::exists(other + "/qor_logging.ini"));
        // The level drops from 20000 to the default, so the settings of the previous data folder
        // do not linger after a failed copy.
        QCOMPARE(ApacheLogger::getLevel("AppLogger"), 10000);
        QVERIFY(!ApacheLogger::CopyLogConfiguration(program, QString()));
    }

    void logFilesAreOwnerOnly()
    {
        // Folders the log makes, and the log itself from its first byte.
        const QString data = m_Dir->path() + "/made/data";
        ApacheLogger::setDataFolder(data);
        // The first record is what creates the folders and the file, so the modes can be read only
        // after it.
        log(Log::LevelInfo, "AppLogger", "first");
        QCOMPARE(TestSupport::fileMode(data), 0700);
        QCOMPARE(TestSupport::fileMode(ApacheLogger::logFolder()), 0700);
        QCOMPARE(TestSupport::fileMode(ApacheLogger::logFilePath()), 0600);

        // After rotation, every file kept.
        writeFile(ApacheLogger::configurationFilePath(), "[rotation]\nmaxFileSize = 1000\nmaxFiles = 2\n");
        ApacheLogger::ReStart();
        for (int i = 0; i < 40; ++i)
            log(Log::LevelInfo, "AppLogger", QStringLiteral("record %1").arg(i));
        // The empty suffix stands for the current log. With 1000 bytes a file, 40 records are
        // enough to fill both older files, so all three exist.
        for (const char* suffix : { "", ".1", ".2" })
            QCOMPARE(TestSupport::fileMode(ApacheLogger::logFilePath() + suffix), 0600);

        // A log an earlier version left open to others is closed to them when it is opened again.
        QVERIFY(QFile::setPermissions(ApacheLogger::logFilePath(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // The file was just opened up to 0644. The restart and the next record open it again, and
        // that has to bring it back to 0600 even though the file already existed.
        ApacheLogger::ReStart();
        log(Log::LevelInfo, "AppLogger", "again");
        QCOMPARE(TestSupport::fileMode(ApacheLogger::logFilePath()), 0600);
    }

    void oddConfigurationIsRefusedWithoutAHang_data()
    {
        QTest::addColumn<QString>("kind");
        TestSupport::addOddFileRows();
    }
    // Puts each odd kind of file where the configuration is expected. The logger must fall back to
    // its defaults, keep working and leave exactly one record that names the refused path.
    void oddConfigurationIsRefusedWithoutAHang()
    {
        QFETCH(QString, kind);
        const QString path = ApacheLogger::configurationFilePath();
        QVERIFY(TestSupport::makeOddFile(path, kind, 1024 * 1024));
        ApacheLogger::ReStart();
        QCOMPARE(ApacheLogger::getLevel("AppLogger"), 10000);
        const QStringList written = texts();
        QCOMPARE(written.size(), 1);
        QVERIFY2(written.first().startsWith("Logging configuration refused: " + path), qPrintable(written.first()));

        // Nor is it copied to another data folder.
        const QString other = m_Dir->path() + "/other";
        // The test folder now plays the program folder, as it holds the odd file. The copy must
        // report false and leave nothing behind in the target.
        QVERIFY(!ApacheLogger::CopyLogConfiguration(m_Dir->path(), other));
        QVERIFY(!QFileInfo::exists(other + "/qor_logging.ini"));
    }

    void defaultDataFolderIsTheApplicationDataFolder()
    {
        // An empty path goes back to the standard location for application data. Only the paths
        // are compared and no record is logged, so the user's real folder is left alone.
        ApacheLogger::setDataFolder(QString());
        QCOMPARE(ApacheLogger::dataFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QCOMPARE(ApacheLogger::logFolder(), ApacheLogger::dataFolder() + "/logs");
    }

    void unwritableLogFolderDoesNotStopLogging()
    {
        // The data folder is a file: the log cannot be opened and records go to stderr.
        writeFile(m_Dir->path() + "/blocked", "file");
        ApacheLogger::setDataFolder(m_Dir->path() + "/blocked");
        log(Log::LevelError, "AppLogger", "to stderr");
        QVERIFY(ApacheLogger::isStarted());
        // Logging recovers as soon as the folder is usable, without a restart. The earlier record
        // went to stderr and is not written again, so the file holds just the second one.
        ApacheLogger::setDataFolder(m_Dir->path());
        log(Log::LevelError, "AppLogger", "to file");
        QCOMPARE(texts(), QStringList { "to file" });
    }

    // The scope object writes "Entering" when it is constructed and "Leaving" when it is
    // destroyed. Each one therefore sits in its own block, so that its second record is out before
    // the log is read.
    void traceScopeRecordsEntryAndExit()
    {
        {
            Log::CTraceScope trace("Menu::showPopupMenu", "/src/menu.cpp", 12, false, "AppLogger", 2, 0);
            log(Log::LevelInfo, "AppLogger", "inside");
        }
        {
            Qor::Logging::CTraceScope trace("Manager::sessionCreated");
        }
        {
            // Passing true adds the elapsed time to the leaving record, and level 1 comes out as
            // DEBUG where the 2 above gives INFO.
            Log::CTraceScope trace("Timed::run", "/src/timed.cpp", 3, true, "AppLogger", 1, 0);
        }
        const QList<Record> written = records();
        // Three records from the first block, counting "inside", and two from each of the others.
        QCOMPARE(written.size(), 7);
        QCOMPARE(written[0].text, QStringLiteral("Entering Menu::showPopupMenu"));
        QCOMPARE(written[0].level, QStringLiteral("INFO"));
        QCOMPARE(written[0].file, QStringLiteral("/src/menu.cpp"));
        QCOMPARE(written[0].line, 12);
        QCOMPARE(written[0].function, QStringLiteral("Menu::showPopupMenu"));
        QCOMPARE(written[1].text, QStringLiteral("inside"));
        QCOMPARE(written[2].text, QStringLiteral("Leaving Menu::showPopupMenu"));
        QCOMPARE(written[3].text, QStringLiteral("Entering Manager::sessionCreated"));
        QCOMPARE(written[4].text, QStringLiteral("Leaving Manager::sessionCreated"));
        QCOMPARE(written[5].level, QStringLiteral("DEBUG"));
        // The time differs from run to run, so only its form is checked.
        QVERIFY(QRegularExpression("^Leaving Timed::run after \\d+ ms$").match(written[6].text).hasMatch());
    }

    void backtraceIsOneRecord()
    {
        // The caller gets text with real line breaks, while the log holds the same text with each
        // break written as a backslash and "n", which keeps it to one line.
        const QString text = Qor::do_backtrace();
        QVERIFY(text.startsWith(QStringLiteral("Backtrace:\n  #0 ")));
        const QList<Record> written = records();
        QCOMPARE(written.size(), 1);
        QCOMPARE(written[0].level, QStringLiteral("WARN"));
        QCOMPARE(written[0].text, QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")));
    }

    // Text from outside (links, file names, server answers) cannot begin a record of its own.
    void controlCharactersAreEscaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("forged record") << QStringLiteral("link\n2024-01-01 00:00:00.000 ERROR [AppLogger] x")
                                       << QStringLiteral("link\\n2024-01-01 00:00:00.000 ERROR [AppLogger] x");
        QTest::newRow("carriage return and tab") << QStringLiteral("a\r\nb\tc") << QStringLiteral("a\\r\\nb\\tc");
        QTest::newRow("other controls") << QStringLiteral("nul") + QChar(0) + QStringLiteral("esc\x1b[2Jdel\x7f")
                                        << QStringLiteral("nul\\x00esc\\x1b[2Jdel\\x7f");
        QTest::newRow("unicode line breaks") << QString::fromUtf8("next\xc2\x85line\xe2\x80\xa8para\xe2\x80\xa9")
                                             << QStringLiteral("next\\x85line\\u2028para\\u2029");
        // Backslashes, quotes and letters beyond ASCII pass through unchanged, so the escaping
        // cannot be reversed with certainty: a typed backslash and "n" looks the same as an
        // escaped line feed.
        QTest::newRow("printable text stays") << QString::fromUtf8("J\xc3\xbcrgen \\ \"x\" \xe2\x82\xac")
                                              << QString::fromUtf8("J\xc3\xbcrgen \\ \"x\" \xe2\x82\xac");
    }
    void controlCharactersAreEscaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        ApacheLogger::setMirrorToStderr(true);
        TestSupport::StderrCapture capture;
        log(Log::LevelInfo, "AppLogger", text);
        ApacheLogger::setMirrorToStderr(false);

        // If a line break got through, the rest of the text would stand on a line of its own, fail
        // the record pattern and turn up here as a broken log.
        QCOMPARE(texts(), QStringList { written });
        const QList<QByteArray> lines = capture.text().split('\n');
        // One line ending in a line feed splits into two pieces, the second empty. More pieces
        // would mean that the text broke the mirrored line as well.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(1).isEmpty());
        QVERIFY2(lines.at(0).endsWith(" - " + written.toUtf8()), lines.at(0).constData());
    }

private:
    // Replacing or destroying this deletes the folder with the logs and configuration of the test
    // that used it.
    std::unique_ptr<QTemporaryDir> m_Dir;
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included below because a
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestApacheLogger)
#include "tst_apache_logger.moc"
