// The meeting-room screen's application (run mode 2) as the program builds it: the console
// instead of the sign-in window, the room's own sign-in with the password of the credential
// store, the room's language with English for an empty one, and a found update sent to the
// console's countdown without a prompt.

#include "application_test.h"
#include "confroom_application.h"
#include "libqml/components/ConferenceRoom/conference_room_app_window.h"
#include "libqml/components/main_window.h"
#include "test_files.h"
#include "zelcor/client.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/credentials/credentials_manager.h"
#include "zelcor/utils/path.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the meeting-room application from a configuration file written into this temporary folder.
// main writes room.ini and sets the environment variables before the runner builds the
// application, initTestCase() stores the password, and the first slot initialises and waits for
// the sign-in. The later slots use the console opened there, and the last one closes it, so it has
// to stay last. The folder is a function-local static: it is created on first use and removed at
// program exit, after the application is gone.
QTemporaryDir& configurationFolder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

class TestConferenceRoomApplication : public QObject
{
    Q_OBJECT
public:
    explicit TestConferenceRoomApplication(ConferenceRoomApplication* application)
        : m_Application(application)
    { }

private slots:
    // Qt Test calls this before the other slots, and so before initialize(), after which the
    // sign-in needs the stored password.
    void initTestCase()
    {
        // The room's password waits in the credential store of the data folder, sealed.
        QVERIFY(Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
                    .setValue(Zelcor::Setting::Keys::RememberPassword, true));
        const QDir data(Zelcor::Utils::Path::writableDataPath());
        Zelcor::Utils::Credentials::CredentialsManager credentials(
            data.filePath(QStringLiteral("credentials_encrypted.db")),
            data.filePath(QStringLiteral("credentials.dat")));
        QVERIFY(credentials.load());
        // The account has to be the username written to room.ini, or the stored password would not
        // be found for it.
        QVERIFY(credentials.rememberPassword(QStringLiteral("room.blue"), QStringLiteral("room.blue")));
    }

    void consoleSignsTheRoomIn()
    {
        QVERIFY(m_Application->initialize());
        QML::ConferenceRoomAppWindow* console = m_Application->consoleWindow();
        QVERIFY(console);
        QVERIFY(console->validConfiguration());
        QVERIFY(!console->calendarIntegrationEnabled());
        QVERIFY(!m_Application->getMainWindow());
        // The sign-in finishes in the event loop, which this check keeps running for up to 15
        // seconds. The session, room name and error text are read only afterwards, since they are
        // not settled earlier.
        QTRY_VERIFY_WITH_TIMEOUT(console->commsSessionController(), 15000);
        QVERIFY(m_Application->getClient()->currentSession());
        // room.ini holds the account room.blue but no room name, so this cannot be an echo of the
        // file.
        QCOMPARE(console->roomName(), QStringLiteral("Meeting Room Blue"));
        QVERIFY(console->sessionError().isEmpty());
        QVERIFY(console->actionsProvider());
    }

    // room.ini has the line "language=" with nothing behind it, which is the empty case checked
    // here.
    void emptyRoomLanguageIsEnglish() { QCOMPARE(m_Application->getLanguage(), QStringLiteral("en")); }

    void foundUpdateGoesToTheCountdown()
    {
        QML::ConferenceRoomAppWindow* console = m_Application->consoleWindow();
        QVERIFY(console);
        QSignalSpy ready(m_Application, &Application::versionUpdateReady);
        QSignalSpy announced(console, &QML::ConferenceRoomAppWindow::updateAvailable);
        // Called directly, so no update server is needed. Both signals are counted without running
        // the event loop, so they have to be sent during this call.
        m_Application->newVersionFound(true, false, true, false, QUrl());
        QCOMPARE(ready.count(), 1);
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.first().first().toBool(), true);
        // The text still holds %1: the minutes are not filled in at this point.
        QCOMPARE(console->versionUpdateNotification(),
            QStringLiteral("An update is available. The update will begin in %1 mins"));
        // Cancelling has to empty the text, and it leaves no countdown behind for the next slot.
        console->cancelUpdateInstallation();
        QVERIFY(console->versionUpdateNotification().isEmpty());
    }

    // Closing the console ends the program's event loop.
    void closingTheConsoleQuits()
    {
        // A QPointer turns null when the console is deleted, so the check after the loop can test
        // for deletion without touching freed memory.
        QPointer<QML::ConferenceRoomAppWindow> console = m_Application->consoleWindow();
        QVERIFY(console);
        QSignalSpy quitting(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
        // A zero timer fires only once exec() is running, so the close happens inside the loop it
        // is meant to end.
        QTimer::singleShot(0, console.data(), [console] { console->close(); });
        // Ends the loop after 10 seconds if closing did not, so the test cannot hang.
        QTimer::singleShot(10000, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!console);
        // The application must also have let go of its own pointer to the deleted console.
        QVERIFY(!m_Application->consoleWindow());
    }

private:
    ConferenceRoomApplication* m_Application;
};

int main(int argc, char** argv)
{
    qputenv("ZELCOR_RUN_MODE", "2");
    const QString configuration = configurationFolder().filePath(QStringLiteral("room.ini"));
    // Each line serves a slot: the username matches the stored password, the empty language tests
    // the fallback to English, and askPermissionForUpdate=false lets a found update go to the
    // console without a prompt.
    TestSupport::writeFile(configuration,
        "[room]\nserver=https://velmora.test\nusername=room.blue\nlanguage=\naskPermissionForUpdate=false\n");
    qputenv("ZELCOR_CONFERENCE_ROOM_CONFIG", configuration.toUtf8());
    return TestSupport::runApplicationTest<TestConferenceRoomApplication, ConferenceRoomApplication>(argc, argv);
}

#include "tst_conference_room_application.moc"
