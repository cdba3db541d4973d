// The console's log upload over a runner that the test drives: the outcome of each exit code,
// the description file, the script copies (private, owner-only, a new name each run, always
// removed), the account's password kept off the command line, and the failures before and
// instead of a run.

#include "Utils/ConferenceRoom/conference_room_size_helper.h"
#include "Utils/ConferenceRoom/idle_cursor_hider.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/ConferenceRoom/logs_upload_command.h"
#include "libqml/components/ConferenceRoom/logs_upload_runner.h"
#include "libqml/components/ConferenceRoom/logs_uploader_dialog.h"
#include "log_file.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

#include <memory>

using QML::LogsUploadCommand;
using QML::LogsUploaderDialog;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;

namespace {

// A distinctive text, so that finding it in the arguments or in the log can only mean that the
// password got there.
const QString Password = QStringLiteral("Sftp-Secret-4711");

// Stands in for the process: start only records the command and returns, and the upload stays
// running until the test calls finish or fail. Each test thus picks the moment and the kind of the
// outcome.
class FakeRunner : public QML::LogsUploadRunner
{
public:
    void start(const LogsUploadCommand& command) override
    {
        commands.append(command);
        const QFileInfo script(scriptPath());
        // The copy is looked at during start, because it is removed once the run is over and could
        // not be examined afterwards.
        scriptExisted = script.exists();
        scriptPermissions = script.permissions();
        folderPermissions = QFileInfo(script.path()).permissions();
        // Set before the signal, so that a slot asking isRunning sees the new value.
        running = true;
        emit runningChanged();
    }
    bool isRunning() const override { return running; }

    // The argument that follows -File in the latest command: with -File at index 2, the path is at
    // index 3. Needs at least one recorded command. The path stays readable after the file is
    // removed, which is how the tests check the removal.
    QString scriptPath() const
    {
        const QStringList arguments = commands.last().arguments;
        return arguments.value(arguments.indexOf(QStringLiteral("-File")) + 1);
    }
    // Running ends before the outcome is announced, so whoever handles finished already sees an
    // idle runner.
    void finish(int exitCode, const QString& output = QStringLiteral("script output"))
    {
        running = false;
        emit runningChanged();
        emit finished(exitCode, output);
    }
    // Ends the run without an exit code: failed is emitted in place of finished.
    void fail()
    {
        running = false;
        emit runningChanged();
        emit failed(QStringLiteral("the program could not be started"));
    }

    // Every start is kept, so the size tells whether an upload was refused (still 1) or never
    // reached the runner (0).
    QList<LogsUploadCommand> commands;
    bool running = false;
    bool scriptExisted = false;
    QFileDevice::Permissions scriptPermissions;
    QFileDevice::Permissions folderPermissions;
};

const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

} // namespace

// Each test gets a new dialog, runner, settings folder and credentials store. The dialog is driven
// through its invokable method and its runner, and checked through its state, its QML items and
// the files on disk.
class TestLogsUploaderDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    // Holds both the settings and the credentials files, so removing it clears all that init
    // stored there.
    std::unique_ptr<QTemporaryDir> m_Settings;
    std::unique_ptr<Zelcor::Utils::Credentials::CredentialsManager> m_Credentials;
    std::unique_ptr<Utils::ConferenceRoomSizeHelper> m_SizeHelper;
    QPointer<LogsUploaderDialog> m_Dialog;
    // Handed to the dialog in init and never deleted by the test; valid to use only while that
    // dialog lives.
    FakeRunner* m_Runner = nullptr;

    // Empty for an item that is missing, hidden or without text. A test that expects an empty text
    // must therefore check with shown() first that the item is there.
    QString shownText(const char* name) const
    {
        QQuickItem* item = TestSupport::findItem(m_Dialog->contentItem(), QString::fromLatin1(name));
        return item && item->isVisible() ? item->property("text").toString() : QString();
    }
    bool shown(const char* name) const
    {
        QQuickItem* item = TestSupport::findItem(m_Dialog->contentItem(), QString::fromLatin1(name));
        return item && item->isVisible();
    }
    // Called by name, as QML does it. Dialog and test share a thread, so the call is direct, and
    // the state and the runner's commands can be checked as soon as it returns.
    void upload(const QString& description = QStringLiteral("The screen froze"))
    {
        QMetaObject::invokeMethod(m_Dialog.data(), "uploadLogs", Q_ARG(QString, description));
    }

private slots:
    void initTestCase()
    {
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
        m_SizeHelper = std::make_unique<Utils::ConferenceRoomSizeHelper>(QSize(1920, 1080), nullptr);
    }
    void cleanupTestCase()
    {
        m_SizeHelper.reset();
        m_Engine.reset();
    }
    void init()
    {
        m_Settings = std::make_unique<QTemporaryDir>();
        // Sends each settings group in this range to the temporary folder, so that the test
        // neither reads nor changes the settings of the machine. This has to come before the first
        // Settings object below.
        for (int group = SettingKey::User; group <= SettingKey::Install; ++group)
            Settings::setPath(group, m_Settings->path());
        Settings room(SettingKey::ConfRoomApp);
        QVERIFY(room.setValue(Zelcor::Setting::Keys::LogsUploadHost, "sftp.velmora.test"));
        // Blanks, quotes and an ampersand are what a shell would split or interpret; the name has
        // to arrive as one unchanged argument.
        QVERIFY(room.setValue(Zelcor::Setting::Keys::LogsUploadUser, "room \"blue\" & co"));
        m_Credentials = std::make_unique<Zelcor::Utils::Credentials::CredentialsManager>(
            m_Settings->filePath("credentials_encrypted.db"), m_Settings->filePath("credentials.dat"));
        // The folder is new, so neither file exists yet: loading has to succeed on an empty store
        // before a secret can be set.
        QVERIFY(m_Credentials->load());
        QVERIFY(m_Credentials->setSecret(QString::fromLatin1(QML::LogsUploadPasswordSecret), Password));
        // One test removes this folder, and the dialog does not create it again, so it is made
        // anew for each test.
        QDir().mkpath(QFileInfo(LogsUploaderDialog::descriptionFilePath()).path());

        m_Runner = new FakeRunner;
        m_Dialog = new LogsUploaderDialog(nullptr, m_Runner);
        m_Dialog->setCredentialsManager(m_Credentials.get());
        m_Dialog->open(m_SizeHelper.get());
        QVERIFY(QTest::qWaitForWindowExposed(m_Dialog.data()));
    }
    void cleanup()
    {
        // The dialog goes first, since it was given a plain pointer to the credentials; their
        // files lie in the temporary folder, which goes last.
        delete m_Dialog.data();
        m_Credentials.reset();
        m_Settings.reset();
    }

    // The window is its content's size: the description and Upload stand inside it.
    void opensAtItsContentsSize()
    {
        const QQuickItem* root = m_Dialog->rootObject();
        QVERIFY(root);
        // The root item may have a fractional size while a window has whole pixels, hence the
        // rounding up: a height of 300.2 needs 301.
        QCOMPARE(m_Dialog->size(), QSize(qCeil(root->width()), qCeil(root->height())));
        QCOMPARE(m_Dialog->width(), m_SizeHelper->getSize(Utils::ConferenceRoomSizeHelper::UploadLogsDialogWidth));
        QQuickItem* upload = TestSupport::findItem(m_Dialog->contentItem(), QStringLiteral("logsUploadButton"));
        QVERIFY(upload);
        // Scene coordinates are the window's own, so the mapped rectangle can be compared directly
        // with one that starts at 0,0.
        const QRectF inWindow = upload->mapRectToScene(QRectF(0, 0, upload->width(), upload->height()));
        QVERIFY2(QRectF(QPointF(0, 0), QSizeF(m_Dialog->size())).contains(inWindow),
            qPrintable(QStringLiteral("button at %1,%2").arg(inWindow.x()).arg(inWindow.y())));
    }

    void exitCodes_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("0 uploaded") << 0 << int(LogsUploaderDialog::Success) << "Logs successfully uploaded.";
        QTest::newRow("301 sftp") << 301 << int(LogsUploaderDialog::FailedUploadFailure) << "Log upload failed.(301)";
        QTest::newRow("102 no logs") << 102 << int(LogsUploaderDialog::NoLogsFailure) << "Log upload failed.(102)";
        // An exit code that the dialog does not know is not shown as it is: 1 becomes the
        // message's 302, while 301 and 102 appear unchanged.
        QTest::newRow("1 unknown") << 1 << int(LogsUploaderDialog::UknownFailure) << "Log upload failed.(302)";
    }
    void exitCodes()
    {
        QFETCH(int, exitCode);
        QFETCH(int, state);
        QFETCH(QString, text);
        TestSupport::QmlWarningGuard guard;
        QVERIFY(shown("logsUploadButton"));
        // Quotes, a line break and more than ten thousand characters must all survive the way into
        // the file.
        const QString description = QStringLiteral("Line one \"quoted\"\nline two ") + QString(10000, QLatin1Char('x'));
        upload(description);
        QCOMPARE(m_Runner->commands.size(), 1);
        QVERIFY(m_Dialog->isTaskRunning());
        QTRY_COMPARE(shownText("logsUploadStatus"), QStringLiteral("Log upload is in progress."));
        QVERIFY(!shown("logsUploadButton"));

        QFile written(LogsUploaderDialog::descriptionFilePath());
        // Opened without text mode, so line ends are not translated and a changed line break would
        // show up in the comparison.
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(written.readAll()), description);

        // The script copy lives in a folder of its own, readable by nobody else, under a random name.
        QVERIFY(m_Runner->scriptExisted);
        // Qt reports the rights of the current user (0x0700) besides those of the owner (0x7000).
        // For a file of one's own both are set, so 0x7700 is masked to 0x7000, which equals
        // ownerOnly; any right for the group or others would remain and fail the comparison.
        QCOMPARE(m_Runner->scriptPermissions & ~QFileDevice::Permissions(0x0700), ownerOnly);
        QCOMPARE(m_Runner->folderPermissions & ~QFileDevice::Permissions(0x0700), ownerOnly);
        // Six random letters or digits stand between the fixed parts, for example conf_a1B2c3.ps1.
        QVERIFY(QRegularExpression("^conf_[A-Za-z0-9]{6}\\.ps1$")
                    .match(QFileInfo(m_Runner->scriptPath()).fileName())
                    .hasMatch());
        QVERIFY(QFileInfo(m_Runner->scriptPath()).path() != QDir::tempPath());

        m_Runner->finish(exitCode);
        // The state changes within finish and is compared at once; the text follows through the
        // QML and is polled for.
        QCOMPARE(int(m_Dialog->state()), state);
        QTRY_COMPARE(shownText("logsUploadStatus"), text);
        QVERIFY(!QFile::exists(m_Runner->scriptPath()));
        QVERIFY(m_Dialog->leftoverScripts().isEmpty());
        QCOMPARE(shownText("logsCloseButton"), QStringLiteral("Close"));
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // The account goes to the script as separate arguments, its password only in the environment.
    void accountStaysOffTheCommandLine()
    {
        upload();
        QCOMPARE(m_Runner->commands.size(), 1);
        const LogsUploadCommand command = m_Runner->commands.first();
        // Through sysnative a 32-bit process reaches the 64-bit system folder, which Windows
        // otherwise redirects. Only the end of the path is compared, as the Windows folder differs
        // between machines.
        QVERIFY(command.program.endsWith("\\sysnative\\WindowsPowerShell\\v1.0\\powershell.exe"));
        QVERIFY(!command.program.contains("cmd.exe"));
        QCOMPARE(command.arguments.mid(0, 2), (QStringList { "-ExecutionPolicy", "RemoteSigned" }));
        // Skips the policy pair and the two arguments after it, the second of which is the random
        // script path, and requires that nothing but host and user follows.
        QCOMPARE(command.arguments.mid(4),
            (QStringList { "-SFtpHost", "sftp.velmora.test", "-SFtpUser", "room \"blue\" & co" }));
        // Searching the joined text also finds the password inside a longer argument.
        QVERIFY(!command.arguments.join(' ').contains(Password));
        QCOMPARE(command.environment.value(QString::fromLatin1(QML::LogsUploadPasswordVariable)), Password);
        m_Runner->finish(0);
    }

    // What the script wrote may hold the account: it never reaches the log.
    void scriptOutputStaysOutOfTheLog()
    {
        // Has to exist before the upload starts, so that the whole run is covered.
        TestSupport::LogFile log;
        upload();
        m_Runner->finish(301, QStringLiteral("Connecting as room with password ") + Password + " failed");
        QCOMPARE(int(m_Dialog->state()), int(LogsUploaderDialog::FailedUploadFailure));
        // Shows that the log was really captured; with an empty log the check for the password
        // would pass without proving anything.
        QVERIFY(log.contains(QStringLiteral("SFTP connection/action error")));
        QVERIFY(!log.contains(Password));
    }

    // Closing after an outcome returns the state to None at once. The second run then gets its own
    // name, and its copy is removed although the script reports a failure.
    void twoUploadsUseTwoNamesBothRemoved()
    {
        upload();
        const QString first = m_Runner->scriptPath();
        m_Runner->finish(0);
        m_Dialog->close();
        QCOMPARE(m_Dialog->state(), LogsUploaderDialog::None);
        upload();
        const QString second = m_Runner->scriptPath();
        QVERIFY(first != second);
        QVERIFY(!QFile::exists(first));
        QVERIFY(QFile::exists(second));
        m_Runner->finish(301);
        QVERIFY(!QFile::exists(second));
        QVERIFY(m_Dialog->leftoverScripts().isEmpty());
    }

    // The first call leaves the runner running, so the second must return without a new command.
    void secondUploadWhileOneRunsIsRefused()
    {
        upload();
        upload();
        QCOMPARE(m_Runner->commands.size(), 1);
        // Closing during the upload keeps it; the outcome shows on the next opening.
        m_Dialog->close();
        QVERIFY(!m_Dialog->isVisible());
        QVERIFY(m_Dialog->isTaskRunning());
        // Finishes while the dialog is hidden: the outcome has to be kept until it is opened
        // again.
        m_Runner->finish(0);
        m_Dialog->open(m_SizeHelper.get());
        QCOMPARE(m_Dialog->state(), LogsUploaderDialog::Success);
        QTRY_COMPARE(shownText("logsUploadStatus"), QStringLiteral("Logs successfully uploaded."));
        // Closing after the outcome offers a new upload with an empty description.
        m_Dialog->close();
        m_Dialog->open(m_SizeHelper.get());
        QCOMPARE(m_Dialog->state(), LogsUploaderDialog::None);
        QTRY_VERIFY(shown("logsDescription"));
        QCOMPARE(shownText("logsDescription"), QString());
    }

    // A process that never started still has to cost the script copy its file, and the message
    // carries the dialog's own code, since there is no exit code to show.
    void processThatCannotRunShowsTheFailure()
    {
        upload();
        m_Runner->fail();
        QCOMPARE(m_Dialog->state(), LogsUploaderDialog::ProcessFailure);
        QTRY_COMPARE(shownText("logsUploadStatus"), QStringLiteral("Log upload failed.(5)"));
        QVERIFY(!QFile::exists(m_Runner->scriptPath()));
    }

    // Without a runner of its own the dialog says that the upload cannot run on this system.
    void uploadUnavailableHere()
    {
        LogsUploaderDialog dialog(nullptr);
        QSignalSpy changed(&dialog, &LogsUploaderDialog::stateChanged);
        QMetaObject::invokeMethod(&dialog, "uploadLogs", Q_ARG(QString, QStringLiteral("x")));
        // Only a signal that arrives during the wait counts, so the failure has to be reported
        // from the event loop, after uploadLogs has returned.
        QVERIFY(changed.wait());
        QCOMPARE(dialog.state(), LogsUploaderDialog::ProcessFailure);
        QVERIFY(dialog.leftoverScripts().isEmpty());
    }

    // Two cases in one dialog: without the script nothing is run and nothing is left behind, while
    // a description that cannot be written must not stop the upload.
    void failuresBeforeTheRun()
    {
        // A missing script creates no copy.
        m_Dialog->setScriptResource(QStringLiteral(":/no/such/script.ps1"));
        upload();
        QCOMPARE(m_Dialog->state(), LogsUploaderDialog::NoResourceFailure);
        QVERIFY(m_Runner->commands.isEmpty());
        QVERIFY(m_Dialog->leftoverScripts().isEmpty());
        QTRY_COMPARE(shownText("logsUploadStatus"), QStringLiteral("Log upload failed.(2)"));
        m_Dialog->close();

        // A log folder that is gone loses the description, not the upload.
        m_Dialog->setScriptResource(QStringLiteral(":/ZipAndSendLogs.ps1"));
        QVERIFY(QDir(QFileInfo(LogsUploaderDialog::descriptionFilePath()).path()).removeRecursively());
        upload();
        QCOMPARE(m_Runner->commands.size(), 1);
        // Shows that the folder was not created again behind the test's back; otherwise the upload
        // would have run with a description after all.
        QVERIFY(!QFile::exists(LogsUploaderDialog::descriptionFilePath()));
        m_Runner->finish(102);
        QCOMPARE(m_Dialog->state(), LogsUploaderDialog::NoLogsFailure);
    }

    // The console's shortcut opens one dialog and keeps it; the cursor stays while it shows.
    void consoleKeepsOneDialog()
    {
        QML::ConferenceRoomAppWindow console(true, false);
        console.initialize();
        console.showLogsUploadDialog();
        // A QPointer, so that a dialog destroyed by closing would show up as null instead of
        // leaving a dangling address.
        QPointer<LogsUploaderDialog> dialog = console.logsUploaderDialog();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(console.cursorHider()->isSuspended());
        dialog->close();
        QVERIFY(!dialog->isVisible());
        // Hiding the dialog has to release the cursor hider again, or the idle cursor would stay
        // on the console for good.
        QVERIFY(!console.cursorHider()->isSuspended());
        console.showLogsUploadDialog();
        // The same address as before: closing only hides the dialog, and the shortcut shows it
        // again.
        QCOMPARE(console.logsUploaderDialog(), dialog.data());
        QTRY_VERIFY(dialog->isVisible());
    }

    // The shipped script takes the parameters the dialog passes and reads the password from the
    // environment.
    void shippedScriptTakesTheParameters()
    {
        QFile script(QStringLiteral(":/ZipAndSendLogs.ps1"));
        QVERIFY(script.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(script.readAll());
        for (const char* parameter : { "$SFtpHost", "$SFtpUser", "$SFtpPassword" })
            QVERIFY2(text.contains(QLatin1String(parameter)), parameter);
        QVERIFY(text.contains(QStringLiteral("$env:") + QString::fromLatin1(QML::LogsUploadPasswordVariable)));
    }
};

QTEST_MAIN(TestLogsUploaderDialog)
#include "tst_logs_uploader_dialog.moc"
