// What a save killed half-way leaves in the data folder goes at the next start; the saved files
// and anything else stay.

#include "Utils/save_leftovers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Utils::SaveLeftovers;

// Fills a temporary folder with leftovers and with names that closely resemble them, runs the
// cleaning and checks both what it reports and what is left on disk. A leftover is a store's file
// name followed by a dot and six letters or digits, in the folder itself or in keys.
class TestSaveLeftovers : public QObject
{
    Q_OBJECT
private slots:
    void leftoversOfTheStoresGoAndTheRestStays()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("keys")));
        const QStringList leftovers { "application_setting.ini.Ab12Cd", "credentials_encrypted.db.x9Y8z7",
            "server_state.json.QQQQQQ", "credentials.dat.000000", "keys/options.key.QwErTy" };
        // Near misses that must stay: suffixes of three and five characters, a hyphen among six,
        // and a file that is no store.
        const QStringList kept { "application_setting.ini", "credentials_encrypted.db", "keys/options.key",
            "notes.txt.Ab12Cd", "application_setting.ini.bak", "application_setting.ini.Ab12C", "instance.lock",
            "logs.dat.Ab-12C" };
        for (const QString& name : leftovers + kept) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        QStringList removed = SaveLeftovers::clean(folder.path());
        // Sorted on both sides, so the order in which files are found does not matter.
        removed.sort();
        QStringList expected;
        for (const QString& name : leftovers)
            expected << name.section(QLatin1Char('/'), -1);
        expected.sort();
        QCOMPARE(removed, expected);
        for (const QString& name : leftovers)
            QVERIFY2(!QFile::exists(folder.filePath(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFile::exists(folder.filePath(name)), qPrintable(name));
        // A second run finds nothing more to remove.
        QVERIFY(SaveLeftovers::clean(folder.path()).isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestSaveLeftovers)
#include "tst_save_leftovers.moc"
