// The key storage keeps its keys in the desktop's keyring when one answers and in owner-only files
// when none does; a key file moves into a keyring that appears, a silent keyring never costs a
// key, and a damaged key file is kept aside before a new key replaces it.

#include "fake_keyring.h"
#include "log_file.h"
#include "test_files.h"

#include "zelcor/utils/key_storage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Fixture::ScopedFakeKeyring;
using TestSupport::fileMode;
using TestSupport::LogFile;
using TestSupport::readFile;
using Zelcor::Utils::KeyStorage;
using KeyState = Zelcor::Utils::KeyStorage::KeyState;

Q_DECLARE_METATYPE(KeyState)

namespace {

// Goes through the one process-wide instance, so a second call on the same folder plays the next
// start. The tests that change the keyring or the files between two calls rely on the key being
// looked up again each time. `state` may stay null where just the bytes matter.
QByteArray keyOf(const QString& dataFolder, KeyState* state = nullptr)
{
    return KeyStorage::instance()->key(KeyStorage::Options, dataFolder, state);
}

} // namespace

// Each test asks for the key of one data folder, changes the keyring or the files under `keys`,
// and asks again. The returned bytes, the reported state and what lies on disk or in the fake
// keyring together tell where the key went.
class TestKeyStorage : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_Data;
    // Without a name this gives the `keys` folder itself, which the mode checks and the directory
    // listings use.
    QString keys(const QString& name = QString()) const { return m_Data->filePath("keys/" + name); }

    // A key kept in a file as a start without keyring leaves it.
    QByteArray keyInFile()
    {
        // This fake lives only until the return. The caller then sets up a keyring of its own that
        // starts without entries, while the key file stays in the data folder.
        ScopedFakeKeyring keyring;
        keyring->answers = false;
        return keyOf(m_Data->path());
    }

private slots:
    void init()
    {
        // Runs before every data row too, so no row sees the install id, key or note of the one
        // before. The reset also removes the previous folder.
        m_Data.reset(new QTemporaryDir);
        QVERIFY(m_Data->isValid());
    }

    void keyringKeepsTheKeyWhenOneAnswers()
    {
        ScopedFakeKeyring keyring;
        // Starts at the value not expected, so a call that leaves the state unset fails the
        // comparison.
        KeyState state = KeyState::Existing;
        const QByteArray key = keyOf(m_Data->path(), &state);
        QCOMPARE(state, KeyState::New);
        QCOMPARE(key.size(), KeyStorage::KeySize);

        // One entry, named after this data folder's install id; no key in any file.
        QCOMPARE(keyring->entries.size(), 1);
        const QString installId = QString::fromUtf8(readFile(keys("install_id"))).trimmed();
        QVERIFY(!installId.isEmpty());
        const QString entry = keyring->entries.keys().first();
        QCOMPARE(entry, installId + "/options.key");
        QCOMPARE(keyring->entries.value(entry), key);
        QCOMPARE(QString::fromUtf8(readFile(keys("options.key.keyring"))).trimmed(), entry);
        QVERIFY(!QFile::exists(keys("options.key")));
        for (const QString& name : QDir(keys()).entryList(QDir::Files)) {
            QVERIFY2(!readFile(keys(name)).contains(key), qPrintable(name));
            QCOMPARE(fileMode(keys(name)), 0600);
        }
        QCOMPARE(fileMode(keys()), 0700);

        // No key file exists at this point, as checked above, so finding the key again does not
        // depend on one.
        QCOMPARE(keyOf(m_Data->path(), &state), key);
        QCOMPARE(state, KeyState::Existing);

        // Another data folder (another install or user) has a key of its own.
        QTemporaryDir other;
        // The second folder gets its own install id and so its own entry name; the count of two
        // shows that the first key was not overwritten.
        QVERIFY(keyOf(other.path()) != key);
        QCOMPARE(keyring->entries.size(), 2);
    }

    void withoutKeyringTheKeyIsAnOwnerOnlyFile_data()
    {
        QTest::addColumn<bool>("desktopKeyring");
        QTest::newRow("keyring that does not answer") << false;
        // The test runs without a session bus: the desktop's own keyring is not there.
        QTest::newRow("desktop keyring without session bus") << true;
    }
    void withoutKeyringTheKeyIsAnOwnerOnlyFile()
    {
        QFETCH(bool, desktopKeyring);
        LogFile log;
        // Held by pointer because just one row installs the fake, and it has to outlive the `if`
        // block to cover both key requests.
        std::unique_ptr<ScopedFakeKeyring> keyring;
        if (!desktopKeyring) {
            keyring.reset(new ScopedFakeKeyring);
            (*keyring)->answers = false;
        }
        KeyState state = KeyState::Existing;
        const QByteArray key = keyOf(m_Data->path(), &state);
        QCOMPARE(state, KeyState::New);
        // The file is the 8-byte marker followed by the raw key, with nothing after it.
        QCOMPARE(readFile(keys("options.key")), "KELOKEY1" + key);
        QCOMPARE(fileMode(keys("options.key")), 0600);
        QCOMPARE(fileMode(keys()), 0700);
        // The note stands for a key held by a keyring. Left beside a key file, it would point to
        // an entry that was never made.
        QVERIFY(!QFile::exists(keys("options.key.keyring")));
        QCOMPARE(keyOf(m_Data->path(), &state), key);
        QCOMPARE(state, KeyState::Existing);
        QVERIFY(log.contains("No desktop keyring takes the keys"));
    }

    void keyFileMovesIntoAKeyringThatAppears_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("garbles");
        QTest::addColumn<bool>("moved");
        QTest::newRow("keyring answers") << true << false << true;
        QTest::newRow("keyring silent") << false << false << false;
        // The file goes only once the keyring gave the key back as it was given.
        QTest::newRow("keyring gives back other bytes") << true << true << false;
    }
    void keyFileMovesIntoAKeyringThatAppears()
    {
        QFETCH(bool, answers);
        QFETCH(bool, garbles);
        QFETCH(bool, moved);
        const QByteArray key = keyInFile();
        QVERIFY(QFile::exists(keys("options.key")));

        ScopedFakeKeyring keyring;
        keyring->answers = answers;
        keyring->garbles = garbles;
        KeyState state = KeyState::New;
        QCOMPARE(keyOf(m_Data->path(), &state), key);
        QCOMPARE(state, KeyState::Existing);
        QCOMPARE(QFile::exists(keys("options.key")), !moved);
        QCOMPARE(QFile::exists(keys("options.key.keyring")), moved);
        // Also empty in the garbling row: a copy that did not read back correctly must not stay
        // behind in the keyring, and the file remains the one holder of the key.
        QCOMPARE(keyring->entries.values(), moved ? QList<QByteArray> { key } : QList<QByteArray> {});

        // The next start finds the same key wherever it went.
        keyring->garbles = false;
        QCOMPARE(keyOf(m_Data->path(), &state), key);
        QCOMPARE(state, KeyState::Existing);
    }

    void keyFileLeftByAnInterruptedMoveGoes()
    {
        const QByteArray key = keyInFile();
        // Saved before the next request, which moves the key into the keyring and deletes this
        // file.
        const QByteArray file = readFile(keys("options.key"));
        ScopedFakeKeyring keyring;
        QCOMPARE(keyOf(m_Data->path()), key);
        // Putting the file back beside the entry and the note gives the state of a move that
        // stopped just before its last step, the removal of the file.
        QVERIFY(TestSupport::writeFile(keys("options.key"), file));
        QCOMPARE(keyOf(m_Data->path()), key);
        QVERIFY(!QFile::exists(keys("options.key")));
    }

    void silentKeyringNeverCostsTheKey_data()
    {
        QTest::addColumn<bool>("noteRefused");
        QTest::newRow("keyring silent") << false;
        QTest::newRow("note naming the entry refused") << true;
    }
    // The key exists but cannot be reached, either because the keyring is silent or because the
    // note naming its entry is a pipe. Both must give an empty key and `Unreachable`: a new key
    // could not open what the old one sealed.
    void silentKeyringNeverCostsTheKey()
    {
        QFETCH(bool, noteRefused);
        ScopedFakeKeyring keyring;
        const QByteArray key = keyOf(m_Data->path());
        const QString note = keys("options.key.keyring");
        const QByteArray noteText = readFile(note);
        if (noteRefused)
            QVERIFY(TestSupport::makeOddFile(note, "pipe", 0));
        else
            keyring->answers = false;
        KeyState state = KeyState::Existing;
        QVERIFY(keyOf(m_Data->path(), &state).isEmpty());
        QCOMPARE(state, KeyState::Unreachable);
        // No new key was made in its place, in a file or anywhere.
        QVERIFY(!QFile::exists(keys("options.key")));
        QCOMPARE(keyring->entries.values(), QList<QByteArray> { key });

        keyring->answers = true;
        if (noteRefused) {
            // The pipe has to go first, so that the saved text lands in a regular file again.
            QVERIFY(QFile::remove(note));
            QVERIFY(TestSupport::writeFile(note, noteText));
        }
        QCOMPARE(keyOf(m_Data->path(), &state), key);
        QCOMPARE(state, KeyState::Existing);
    }

    // Unlike a silent keyring, this one answers and no longer has the entry. The note still names
    // it, yet waiting would bring nothing back, so a new key is made and reported as `New`.
    void keyLostByTheKeyringIsReplaced()
    {
        ScopedFakeKeyring keyring;
        const QByteArray key = keyOf(m_Data->path());
        keyring->entries.clear();
        KeyState state = KeyState::Existing;
        const QByteArray replacement = keyOf(m_Data->path(), &state);
        QCOMPARE(state, KeyState::New);
        QVERIFY(replacement != key);
        QCOMPARE(keyring->entries.values(), QList<QByteArray> { replacement });
    }

    void damagedKeyFileIsKeptAsideAndReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("truncated") << "truncated";
        QTest::newRow("not a key") << "garbage";
        TestSupport::addOddFileRows();
    }
    void damagedKeyFileIsKeptAsideAndReplaced()
    {
        QFETCH(QString, kind);
        const QByteArray old = keyInFile();
        const QString path = keys("options.key");
        // Twenty bytes keep the whole 8-byte marker and 12 bytes of the key, so the marker alone
        // must not make a file valid. The garbage row has no marker at all.
        if (kind == "truncated")
            QVERIFY(TestSupport::writeFile(path, readFile(path).left(20)));
        else if (kind == "garbage")
            QVERIFY(TestSupport::writeFile(path, "not a key at all"));
        else
            QVERIFY(TestSupport::makeOddFile(path, kind, 64 * 1024));
        // Decided by what is on disk, not by the row's name, so an oversized regular file takes
        // the same path as the truncated one. The content is read now because the request below
        // moves it aside.
        const bool regular = QFileInfo(path).isFile();
        const QByteArray damaged = regular ? readFile(path) : QByteArray();

        LogFile log;
        ScopedFakeKeyring keyring;
        keyring->answers = false;
        KeyState state = KeyState::Existing;
        const QByteArray key = keyOf(m_Data->path(), &state);
        if (!regular) {
            // Refused and left alone: nothing is written in its place or through it.
            QVERIFY(key.isEmpty());
            // Neither `New` nor `Unreachable` is reported here, so a caller has to test the key
            // for being empty and not rely on the state.
            QCOMPARE(state, KeyState::Existing);
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
            QVERIFY(log.contains("File refused: " + path));
            return;
        }
        QCOMPARE(state, KeyState::New);
        QVERIFY(key != old);
        QCOMPARE(readFile(path), "KELOKEY1" + key);
        // Matched by pattern because the name goes on after `corrupt-`. Exactly one copy may
        // exist, byte for byte what was found.
        const QStringList copies = QDir(keys()).entryList({ "options.key.corrupt-*" }, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QCOMPARE(readFile(keys(copies.first())), damaged);
        // The copy can still hold part of a real key, as in the truncated row, so it needs the
        // same protection as the key file.
        QCOMPARE(fileMode(keys(copies.first())), 0600);
        QVERIFY(log.contains("is damaged or refused; a new key is made"));
    }
};

QTEST_GUILESS_MAIN(TestKeyStorage)
#include "tst_key_storage.moc"
