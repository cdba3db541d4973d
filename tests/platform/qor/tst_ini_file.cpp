// INI files are checked before QSettings reads them: odd paths are refused, damaged files found,
// and a damaged file is kept whole in a copy before it is written again.

#include "test_files.h"

#include "qor/core/file/ini_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qor::Core::File;
using TestSupport::fileMode;

// Registers the enum with Qt's metatype system, because the data table of inspect_data() stores
// each state in a QVariant and QFETCH takes it out again by type.
Q_DECLARE_METATYPE(IniFileState)

class TestIniFile : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_Dir;

    // Gives the path of the written file, or an empty string when the write failed.
    QString write(const QByteArray& bytes)
    {
        const QString path = m_Dir->filePath("settings.ini");
        return TestSupport::writeFile(path, bytes) ? path : QString();
    }

private slots:
    void init()
    {
        // QtTest calls init() before each data row too. The reset deletes the previous folder with
        // its files, so "settings.ini" can be reused by each row, and inspectRefusesOddPaths() can
        // rely on finding nothing there at first.
        m_Dir.reset(new QTemporaryDir);
        QVERIFY(m_Dir->isValid());
    }

    void inspect_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<IniFileState>("state");
        QTest::newRow("well formed") << QByteArray("; note\n# note\n[a]\nb=1\nc = two words\n\n")
                                     << IniFileState::WellFormed;
        // A file of no bytes is well formed; only a path with nothing at it counts as Missing.
        QTest::newRow("empty") << QByteArray("") << IniFileState::WellFormed;
        QTest::newRow("line without equals sign") << QByteArray("[a]\nb=1\njust words\n") << IniFileState::Damaged;
        QTest::newRow("unclosed section") << QByteArray("[a\nb=1\n") << IniFileState::Damaged;
        QTest::newRow("binary") << QByteArray("[a]\n\x01\x02\x03\n") << IniFileState::Damaged;
        // 64 bytes against the limit of 64 that inspect() passes: the limit itself is still
        // allowed.
        QTest::newRow("at the limit") << QByteArray(64, '#') << IniFileState::WellFormed;
    }
    void inspect()
    {
        QFETCH(QByteArray, content);
        QFETCH(IniFileState, state);
        QString error;
        QCOMPARE(inspectIniFile(write(content), 64, &error), state);
    }

    void inspectRefusesOddPaths_data()
    {
        QTest::addColumn<QString>("kind");
        TestSupport::addOddFileRows();
    }
    void inspectRefusesOddPaths()
    {
        QFETCH(QString, kind);
        const QString path = m_Dir->filePath("settings.ini");
        QString error;
        // Checked before the odd file is made, so that an absent path and a refused one are shown
        // to give different states.
        QCOMPARE(inspectIniFile(path, 64, &error), IniFileState::Missing);
        QVERIFY(TestSupport::makeOddFile(path, kind, 64));
        QCOMPARE(inspectIniFile(path, 64, &error), IniFileState::Refused);
        QVERIFY2(error.contains(path), qPrintable(error));
    }

    void damagedFileIsKeptBeforeItIsRewritten()
    {
        // The broken line stands between two good sections, so the values read at the end show
        // that entries on both sides of it survive the rewrite.
        const QByteArray damaged("[a]\nb=1\n\x01 lost line\n[c]\nd=2\n");
        const QString path = write(damaged);
        // Mode 0604: readable by others, so the two 0600 checks below prove that the copy and the
        // rewritten file are both closed to them.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
        const QString copy = replaceDamagedIniFile(path);
        QVERIFY(copy.startsWith(path + ".corrupt-"));
        QCOMPARE(TestSupport::readFile(copy), damaged);
        QCOMPARE(fileMode(copy), 0600);
        QCOMPARE(fileMode(path), 0600);
        QString error;
        QCOMPARE(inspectIniFile(path, 1024, &error), IniFileState::WellFormed);
        const QSettings clean(path, QSettings::IniFormat);
        QCOMPARE(clean.value("a/b").toInt(), 1);
        QCOMPARE(clean.value("c/d").toInt(), 2);

        // Nothing to copy: the path is left as it is.
        QVERIFY(replaceDamagedIniFile(m_Dir->filePath("absent.ini")).isEmpty());
        // The call must not create the file as a side effect either.
        QVERIFY(!QFile::exists(m_Dir->filePath("absent.ini")));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_ini_file.moc"
