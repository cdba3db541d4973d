// The ring list and the choices of a ring-signal drop-down: every row names a sound of the
// resources, the shown choice is the ring that rings (the incoming call's and the team line's
// defaults apart), the user's own file, "None", and lists that are missing or wrong inside.

#include "user_settings_folder.h"

#include "Utils/Settings/Helpers/ring_signal_helper.h"
#include "Utils/Sounds/ring_signal_defaults.h"
#include "zelcor/setting/settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Utils::Settings::Helpers::RingSignal;
using Utils::Settings::Helpers::RingSignalChoices;
using Utils::Settings::Helpers::RingSignalHelper;
using Utils::Sounds::DefaultRing;
namespace Keys = Zelcor::Setting::Keys;

namespace {
// Kept in the order of the shipped list, because the expected drop-down is put together from it
// row by row. A ring added, renamed or moved in the resources has to be changed here too.
const QStringList CatalogDescriptions { "Standard ring signal", "Digital 1", "Digital 2", "Mobile 1", "Mobile 2",
    "Mobile 3", "Moog", "Moog dual tone", "Phone", "Tune" };

// Without a path, readRingSignals takes the list from the resources. It appends to the list it is
// given, so each call starts from an empty one.
QList<RingSignal> shippedCatalog()
{
    QList<RingSignal> catalog;
    RingSignalHelper::readRingSignals(catalog);
    return catalog;
}
} // namespace

class TestRingSignalHelper : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so a ring stored by one row is gone
    // before the next and "nothing stored" is true where a row says so.
    void init() { m_Folder.clear(); }

    void everyRowNamesAWavOfTheResources_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("description");
        const QList<RingSignal> catalog = shippedCatalog();
        // The rows come from the list itself, so a list that lost entries would merely give fewer
        // tests; comparing the size first makes that a failure.
        QCOMPARE(catalog.size(), CatalogDescriptions.size());
        for (const RingSignal& row : catalog)
            QTest::newRow(qPrintable(row.description)) << row.file << row.description;
    }

    void everyRowNamesAWavOfTheResources()
    {
        QFETCH(QString, file);
        QFETCH(QString, description);
        QVERIFY(file.startsWith(":/sounds/") && file.endsWith(".wav"));
        QFile sound(file);
        QVERIFY2(sound.open(QIODevice::ReadOnly), qPrintable(file));
        // A WAV file starts with "RIFF", a four-byte size and "WAVE", so twelve bytes are enough
        // and the second word begins at offset 8.
        const QByteArray header = sound.read(12);
        QVERIFY(header.startsWith("RIFF") && header.mid(8, 4) == "WAVE");
        QVERIFY(sound.size() > 8000); // more than a click: at least half a second of sound
        QVERIFY(CatalogDescriptions.contains(description));
    }

    // Ten distinct sounds, so every choice is heard as another ring.
    void rowsAreDistinctSounds()
    {
        // Sets drop duplicates, so ten rows must leave ten entries in each. The file names catch a
        // row listed twice; the contents catch one sound stored under two names.
        QSet<QByteArray> contents;
        QSet<QString> files;
        for (const RingSignal& row : shippedCatalog()) {
            QFile sound(row.file);
            QVERIFY(sound.open(QIODevice::ReadOnly));
            contents.insert(sound.readAll());
            files.insert(row.file);
        }
        QCOMPARE(files.size(), CatalogDescriptions.size());
        QCOMPARE(contents.size(), CatalogDescriptions.size());
    }

    // With nothing stored, each drop-down shows the ring its player rings.
    void shownDefaultIsTheRingThatRings_data()
    {
        // The enum travels as an int, which needs no metatype registration, and is turned back in
        // the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("incoming call") << int(DefaultRing::IncomingCall) << "Standard ring signal";
        QTest::newRow("team line") << int(DefaultRing::TeamTelephony) << "Digital 2";
    }

    void shownDefaultIsTheRingThatRings()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        const auto ring = DefaultRing(kind);
        const bool incoming = ring == DefaultRing::IncomingCall;
        RingSignalChoices choices;
        QString current;
        // Each kind of ring has its own pair of keys, one for the file and one for on or off.
        // Neither is stored here, so the shown choice comes from the default passed as the last
        // argument.
        RingSignalHelper::buildRingSignalChoices(choices, current, shippedCatalog(),
            incoming ? Keys::IncomingRingFile : Keys::BusyLampRingFile,
            incoming ? Keys::IncomingRingOn : Keys::TeamTelephonyAlertSound, ring);
        QCOMPARE(current, shown);
        // Looks the shown description up again and compares its file with the one defined as the
        // default ring, so the drop-down and that definition cannot drift apart.
        QCOMPARE(RingSignalHelper::ringSignalFile(current, choices), Utils::Sounds::defaultRingFile(ring));
    }

    void choicesFollowTheStoredRing_data()
    {
        // An invalid QVariant means that the key is not stored at all, which differs from a stored
        // false. An empty ownFile means that the list gets no additional row.
        QTest::addColumn<QVariant>("storedFile");
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<QString>("ownFile");
        QTest::addColumn<QString>("current");
        QTest::newRow("a row of the list") << QVariant(":/sounds/moog.wav") << QVariant() << QString() << "Moog";
        // Switched off wins over the stored file: "None" is shown although the file is a row of
        // the list.
        QTest::newRow("a row, switched off") << QVariant(":/sounds/moog.wav") << QVariant(false) << QString() << "None";
        QTest::newRow("nothing stored, switched off") << QVariant() << QVariant(false) << QString() << "None";
        QTest::newRow("own file") << QVariant("/home/u/ring.wav") << QVariant(true) << "/home/u/ring.wav"
                                  << "/home/u/ring.wav";
        // The path does not exist, yet it is still listed and shown, so the user sees what is
        // stored.
        QTest::newRow("own file that is gone") << QVariant("/gone/ring.wav") << QVariant() << "/gone/ring.wav"
                                               << "/gone/ring.wav";
        // A resource path that no row has is not treated as the user's own file: it adds no row
        // and nothing is shown as chosen. The next row expects the same of the "qrc:" form, in
        // capitals as well.
        QTest::newRow("unknown resource") << QVariant(":/sounds/old.wav") << QVariant() << QString() << QString();
        QTest::newRow("unknown resource, qrc form")
            << QVariant("QRC:/sounds/old.wav") << QVariant() << QString() << QString();
    }

    void choicesFollowTheStoredRing()
    {
        QFETCH(QVariant, storedFile);
        QFETCH(QVariant, enabled);
        QFETCH(QString, ownFile);
        QFETCH(QString, current);
        // The settings are written before the choices are built, and only where the row has a
        // value, so the missing keys stay missing.
        Zelcor::Setting::Settings settings = m_Folder.settings();
        if (storedFile.isValid())
            settings.setValue(Keys::IncomingRingFile, storedFile);
        if (enabled.isValid())
            settings.setValue(Keys::IncomingRingOn, enabled);

        RingSignalChoices choices;
        // Starts with a text that no row expects, so a call that left the argument untouched would
        // fail, above all in the rows where the shown choice must be empty.
        QString shown = "stale";
        RingSignalHelper::buildRingSignalChoices(
            choices, shown, shippedCatalog(), Keys::IncomingRingFile, Keys::IncomingRingOn, DefaultRing::IncomingCall);

        // The order is fixed: the file picker, the user's own file if there is one, the list, and
        // "None" last. With an own file that makes 1 + 1 + 10 + 1 = 13 entries.
        QStringList expected { "Select other..." };
        if (!ownFile.isEmpty())
            expected << ownFile;
        expected << CatalogDescriptions << "None";
        QCOMPARE(RingSignalHelper::ringSignalDescriptions(choices), expected);
        QCOMPARE(shown, current);
        // Two entries are not rings: "None" leads to its own constant, while the picker gives an
        // empty string because no file has been picked yet.
        QCOMPARE(RingSignalHelper::ringSignalFile("None", choices), RingSignalHelper::NoRingSignalFile);
        QCOMPARE(RingSignalHelper::ringSignalFile("Select other...", choices), QString());
        if (!ownFile.isEmpty())
            QCOMPARE(RingSignalHelper::ringSignalFile(ownFile, choices), ownFile);
    }

    void lookUpTakesTheFirstOfEqualDescriptions()
    {
        // Two equal descriptions with different files show which one wins. The look-up respects
        // case, so "twice" finds nothing and gives an empty string.
        const RingSignalChoices choices { { "Twice", "a.wav" }, { "Twice", "b.wav" } };
        QCOMPARE(RingSignalHelper::ringSignalFile("Twice", choices), QString("a.wav"));
        QCOMPARE(RingSignalHelper::ringSignalFile("twice", choices), QString());
    }

    // A list that cannot be read adds no rows; reading twice doubles them.
    void listsThatAreMissingOrWrongInside_data()
    {
        // The rows column counts what one reading adds; the error column tells whether a reason
        // must be reported.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("error");
        QTest::newRow("missing") << QByteArray() << 0 << true;
        QTest::newRow("not xml") << QByteArray("ringer file=") << 0 << true;
        // Well-formed XML without a single "ringer" element is an empty list and not an error.
        QTest::newRow("no ringer rows") << QByteArray("<ringers><ring file=\"a.wav\"/></ringers>") << 0 << false;
        QTest::newRow("other elements skipped")
            << QByteArray("<list><x/><ringer file=\"a.wav\" description=\"A\" default=\"TRUE\"/><y/></list>") << 1
            << false;
    }

    void listsThatAreMissingOrWrongInside()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, rows);
        QFETCH(bool, error);
        QTemporaryDir folder;
        const QString path = folder.filePath("ring_signals.xml");
        // Empty content stands for the missing file: nothing is written, and the path leads
        // nowhere.
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Begins with one row to show that reading appends and leaves earlier rows alone, even
        // when it fails.
        QList<RingSignal> catalog { { "Kept", ":/sounds/ringing.wav", true, false } };
        QString reason;
        RingSignalHelper::readRingSignals(catalog, path, &reason);
        QCOMPARE(catalog.size(), 1 + rows);
        QCOMPARE(catalog.first().description, QString("Kept"));
        QCOMPARE(!reason.isEmpty(), error);
        if (rows == 1) {
            // The attribute reads "TRUE" in capitals and counts as set; the absent team-line
            // attribute counts as not set.
            QVERIFY(catalog.last().isDefault);
            QVERIFY(!catalog.last().isDefaultTeamTelephony);
        }
        RingSignalHelper::readRingSignals(catalog, path);
        // The second reading goes without the reason argument, which is optional. With one row in
        // the file the list grows from 1 to 2 to 3.
        QCOMPARE(catalog.size(), 1 + 2 * rows);

        // With an empty list: the file picker and "None", and nothing shown.
        RingSignalChoices choices;
        QString current;
        // The default ring has no row to match in an empty list, so the shown choice stays empty
        // instead of naming a ring that cannot be chosen.
        RingSignalHelper::buildRingSignalChoices(
            choices, current, {}, Keys::IncomingRingFile, Keys::IncomingRingOn, DefaultRing::IncomingCall);
        QCOMPARE(RingSignalHelper::ringSignalDescriptions(choices), QStringList({ "Select other...", "None" }));
        QCOMPARE(current, QString());
    }

private:
    TestSupport::UserSettingsFolder m_Folder;
};

// These tests use lists, files and settings but no windows, so an application object without a GUI
// is enough.
QTEST_GUILESS_MAIN(TestRingSignalHelper)
#include "tst_ring_signal_helper.moc"
