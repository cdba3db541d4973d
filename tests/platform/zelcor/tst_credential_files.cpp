// The credential files: a remembered password is only ever sealed, its key kept apart (keyring or
// owner-only file); a damaged key takes the sealed file aside with it, a silent keyring costs
// nothing, and odd files are refused without a hang.

#include "fake_keyring.h"
#include "log_file.h"
#include "test_files.h"

#include "qor/core/logging/apache_logger.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/key_storage.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using Fixture::ScopedFakeKeyring;
using TestSupport::fileMode;
using TestSupport::LogFile;
using TestSupport::readFile;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;
using Zelcor::Utils::KeyStorage;
using Zelcor::Utils::Credentials::CredentialsManager;

namespace {
const QString Password = QStringLiteral("Ann-Secret-4711");
}

class TestCredentialFiles : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_Data;

    QString sealedPath() const { return m_Data->filePath("credentials_encrypted.db"); }
    QString plainPath() const { return m_Data->filePath("credentials.dat"); }
    QString keyPath() const { return m_Data->filePath("keys/options.key"); }
    std::unique_ptr<CredentialsManager> manager() const
    {
        return std::make_unique<CredentialsManager>(sealedPath(), plainPath());
    }
    QStringList copiesOf(const QString& path) const
    {
        const QFileInfo info(path);
        QStringList copies;
        for (const QString& name : info.dir().entryList({ info.fileName() + ".corrupt-*" }, QDir::Files))
            copies << info.dir().filePath(name);
        return copies;
    }

    void rememberAnn()
    {
        auto credentials = manager();
        QVERIFY(credentials->load());
        credentials->noteUserName("ann");
        QVERIFY(credentials->rememberPassword("ann", Password));
    }

private slots:
    // A first start (nothing remembered yet) asks the keyring nothing: only sealing a password
    // does, once the user chose to remember it.
    void firstStartAsksTheKeyringNothing()
    {
        ScopedFakeKeyring keyring;
        auto credentials = manager();
        QVERIFY(credentials->load());
        credentials->noteUserName("ann");
        QCOMPARE(keyring->calls.load(), 0);
        QVERIFY(!QFile::exists(sealedPath()));
        QVERIFY(!QDir(m_Data->filePath("keys")).exists());

        QVERIFY(credentials->rememberPassword("ann", Password));
        QVERIFY(keyring->calls.load() > 0);
        QVERIFY(QFile::exists(sealedPath()));
    }

    // A keyring that takes its time (it asks its owner first) is waited for on a thread of the
    // key storage's: the caller goes on at once, the file is sealed and opened when it answers.
    void slowKeyringNeverHoldsTheCaller()
    {
        ScopedFakeKeyring keyring;
        keyring->waits = true;
        keyring->answerDelayMs = 300;
        {
            auto credentials = manager();
            QVERIFY(credentials->load());
            QElapsedTimer clock;
            clock.start();
            QVERIFY(credentials->rememberPassword("ann", Password));
            // A second change while the first waits for the key is written after it.
            QVERIFY(credentials->rememberPassword("bob", "Bob-Secret-0815"));
            QVERIFY2(clock.elapsed() < 250, qPrintable(QString::number(clock.elapsed())));
            QVERIFY(!QFile::exists(sealedPath()));
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sealedPath()), 10000);
        }
        // The second write goes out although its manager is gone: a new key kept and read back,
        // then that key read again for the second write.
        QTRY_COMPARE_WITH_TIMEOUT(keyring->calls.load(), 3, 10000);
        QTest::qWait(200); // its answer's way back to this thread

        auto credentials = manager();
        QSignalSpy opened(credentials.get(), &CredentialsManager::encryptedFileOpened);
        QVERIFY(credentials->load());
        QVERIFY(credentials->isOpening());
        QVERIFY(!credentials->hasRememberedPassword("ann"));
        QVERIFY(opened.wait(10000));
        QVERIFY(!credentials->isOpening());
        QCOMPARE(credentials->rememberedPassword("ann"), Password);
        QCOMPARE(credentials->rememberedPassword("bob"), QStringLiteral("Bob-Secret-0815"));
    }

    void init()
    {
        m_Data.reset(new QTemporaryDir);
        QVERIFY(m_Data->isValid());
        for (int group = SettingKey::User; group <= SettingKey::Install; ++group)
            Settings::setPath(group, m_Data->path());
        QVERIFY(Settings(SettingKey::Application).setValue(Zelcor::Setting::Keys::RememberPassword, true));
    }

    void passwordIsOnlyEverSealed_data()
    {
        QTest::addColumn<bool>("keyringAnswers");
        QTest::newRow("key in the keyring") << true;
        QTest::newRow("key in a file") << false;
    }
    void passwordIsOnlyEverSealed()
    {
        QFETCH(bool, keyringAnswers);
        LogFile log;
        ScopedFakeKeyring keyring;
        keyring->answers = keyringAnswers;
        rememberAnn();
        {
            // A rewrite keeps the files owner-only.
            auto credentials = manager();
            QVERIFY(credentials->load());
            QCOMPARE(credentials->rememberedPassword("ann"), Password);
            credentials->noteUserName("bob");
            QVERIFY(credentials->rememberPassword("bob", "Bob-Secret-0815"));
        }
        QCOMPARE(QFile::exists(keyPath()), !keyringAnswers);

        QVERIFY(!log.records().isEmpty());
        QStringList files { Qor::Core::Logging::ApacheLogger::logFilePath() };
        for (QDirIterator it(m_Data->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
        for (const QString& path : files) {
            const QByteArray content = readFile(path);
            QVERIFY2(!content.contains(Password.toUtf8()) && !content.contains("Bob-Secret-0815"), qPrintable(path));
        }
        for (const QString& path : { sealedPath(), plainPath() })
            QCOMPARE(fileMode(path), 0600);
        QCOMPARE(fileMode(m_Data->filePath("keys")), 0700);
        for (const QByteArray& secret : keyring->entries)
            QVERIFY(!secret.contains(Password.toUtf8()));
    }

    void damagedKeyTakesTheSealedFileAsideWithIt()
    {
        ScopedFakeKeyring keyring;
        keyring->answers = false;
        rememberAnn();
        const QByteArray sealed = readFile(sealedPath());
        const QByteArray truncatedKey = readFile(keyPath()).left(30);
        QVERIFY(TestSupport::writeFile(keyPath(), truncatedKey));

        QSignalSpy lost(KeyStorage::instance(), &KeyStorage::keyGenerationError);
        {
            auto credentials = manager();
            QVERIFY(credentials->load());
            QVERIFY(!credentials->hasRememberedPassword("ann"));
            QCOMPARE(credentials->userNames(), QStringList { "ann" });
        }
        QVERIFY(lost.wait(2000));
        // The pair is kept together, each as it was, for whoever can still recover it.
        const QStringList sealedCopies = copiesOf(sealedPath());
        const QStringList keyCopies = copiesOf(keyPath());
        QCOMPARE(sealedCopies.size(), 1);
        QCOMPARE(keyCopies.size(), 1);
        QCOMPARE(readFile(sealedCopies.first()), sealed);
        QCOMPARE(readFile(keyCopies.first()), truncatedKey);

        // A fresh start works: a password is remembered again and found by the next start.
        rememberAnn();
        auto credentials = manager();
        QVERIFY(credentials->load());
        QCOMPARE(credentials->rememberedPassword("ann"), Password);
        QCOMPARE(lost.count(), 1);
    }

    void silentKeyringLeavesTheSealedFileAlone()
    {
        ScopedFakeKeyring keyring;
        rememberAnn();
        const QByteArray sealed = readFile(sealedPath());
        QSignalSpy lost(KeyStorage::instance(), &KeyStorage::keyGenerationError);
        keyring->answers = false;
        {
            auto credentials = manager();
            QVERIFY(credentials->load());
            QVERIFY(!credentials->hasRememberedPassword("ann"));
            QVERIFY(!credentials->rememberPassword("bob", "Bob-Secret-0815"));
        }
        QCOMPARE(readFile(sealedPath()), sealed);
        QVERIFY(copiesOf(sealedPath()).isEmpty());
        QVERIFY(!QFile::exists(keyPath()));

        keyring->answers = true;
        auto credentials = manager();
        QVERIFY(credentials->load());
        QCOMPARE(credentials->rememberedPassword("ann"), Password);
        QCOMPARE(lost.count(), 0);
    }

    void oddFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        TestSupport::addOddFileRows();
    }
    void oddFilesAreRefused()
    {
        QFETCH(QString, kind);
        LogFile log;
        ScopedFakeKeyring keyring;
        for (const QString& path : { plainPath(), sealedPath() })
            QVERIFY(TestSupport::makeOddFile(path, kind, CredentialsManager::MaximumFileSize));
        const bool regular = kind == "oversized";

        auto credentials = manager();
        QVERIFY(credentials->load());
        for (const QString& path : { plainPath(), sealedPath() }) {
            QVERIFY2(log.contains("File refused: " + path), qPrintable(path));
            // A regular file is kept aside and replaced (the sealed one once there is something to
            // seal); anything else is left as it is.
            QCOMPARE(copiesOf(path).size(), regular ? 1 : 0);
            QCOMPARE(QFileInfo(path).isFile(), regular && path == plainPath());
            QCOMPARE(QFileInfo::exists(path), !regular || path == plainPath());
        }
        // Writing later neither hangs nor goes through the odd file.
        credentials->noteUserName("ann");
        QCOMPARE(credentials->rememberPassword("ann", Password), regular);
        QCOMPARE(QFileInfo(plainPath()).isFile(), regular);
        QCOMPARE(QFileInfo(sealedPath()).isFile(), regular);
    }
};

QTEST_GUILESS_MAIN(TestCredentialFiles)
#include "tst_credential_files.moc"
