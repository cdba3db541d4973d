// The meeting-room program started for its setup (--room-setup): the wizard in place of the
// console, no sign-in of its own, and the wizard's sign-in with the account typed into it
// leading to the agreement page with the session's calendar.

#include "Utils/ConferenceRoom/conference_room_setup.h"
#include "application_test.h"
#include "confroom_application.h"
#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "test_files.h"
#include "zelcor/client.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/conference_room_helper.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the meeting-room application with --room-setup and takes its wizard through one sign-in.
// main prepares room.ini in this folder, the environment and the command line before the
// application is built, because they decide what initialize() opens. The single slot then waits
// for the server, adds the password that the file lacks, triggers the sign-in and follows the
// wizard to its next page. As a function-local static the folder lasts until program exit, longer
// than the application reading from it.
QTemporaryDir& configurationFolder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

class TestConferenceRoomSetupApplication : public QObject
{
    Q_OBJECT
public:
    explicit TestConferenceRoomSetupApplication(ConferenceRoomApplication* application)
        : m_Application(application)
    { }

private slots:
    void wizardSignsTheRoomIn()
    {
        using Wizard = QML::ConferenceRoom::ConferenceRoomAdminUi;
        QVERIFY(m_Application->initialize());
        // Setup and console exclude each other: the console pointer stays null while setup() is
        // set.
        QVERIFY(!m_Application->consoleWindow());
        QVERIFY(m_Application->setup());
        Wizard* wizard = m_Application->setup()->window();
        QVERIFY(wizard);
        QCOMPARE(wizard->currentPage(), Wizard::LoginPage);
        // Waits until the server can take a sign-in. That there is still no session then shows
        // that the program did not sign in by itself.
        QTRY_VERIFY_WITH_TIMEOUT(m_Application->getClient()->isServerReady(), 15000);
        QVERIFY(!m_Application->getClient()->currentSession());

        // The file's account with the password typed into the wizard.
        Zelcor::Utils::ConferenceRoomHelper* room = m_Application->setup()->helper();
        QVERIFY(room);
        // Comes from the username line of room.ini, so only the password has to be supplied below.
        QCOMPARE(room->username(), QStringLiteral("room.blue"));
        room->setPassword(QStringLiteral("room.blue"));
        // Calls the method by name, as a click in the wizard would lead to it; the result is false
        // if no such method exists. The call is direct within one thread, so signingIn() is
        // already true on the next line.
        QVERIFY(QMetaObject::invokeMethod(wizard, "signInClicked"));
        QVERIFY(wizard->signingIn());
        // The flag also drops when a sign-in fails, so the error text and the page are what tell
        // success from failure.
        QTRY_VERIFY_WITH_TIMEOUT(!wizard->signingIn(), 15000);
        QVERIFY2(wizard->loginErrorMessage().isEmpty(), qPrintable(wizard->loginErrorMessage()));
        QCOMPARE(wizard->currentPage(), Wizard::EulaPage);
        QVERIFY(wizard->calendarManager());
    }

private:
    ConferenceRoomApplication* m_Application;
};

int main(int argc, char** argv)
{
    qputenv("ZELCOR_RUN_MODE", "2");
    const QString configuration = configurationFolder().filePath(QStringLiteral("room.ini"));
    TestSupport::writeFile(configuration, "[room]\nserver=https://velmora.test\nusername=room.blue\n");
    qputenv("ZELCOR_CONFERENCE_ROOM_CONFIG", configuration.toUtf8());
    // The last argument is the program's command line; --room-setup in it selects the wizard.
    return TestSupport::runApplicationTest<TestConferenceRoomSetupApplication, ConferenceRoomApplication>(
        argc, argv, {}, { QByteArrayLiteral("--disable-breakpad"), QByteArrayLiteral("--room-setup") });
}

#include "tst_conference_room_setup_application.moc"
