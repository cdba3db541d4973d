// The version-update prompts driven by the core client's simulated offers: automatic and manual
// offers, the answers passed back to the client, the follow-up boxes and the updater file.

#include "Dialogs/message_window.h"
#include "Utils/VersionUpdate/manual_update_request_dialog_helper.h"
#include "Utils/VersionUpdate/updater_arguments.h"
#include "Utils/VersionUpdate/version_update_ui_helper.h"
#include "Utils/VersionUpdate/version_update_wiring.h"
#include "libqml/components/auto_update_request_dialog.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "zelcor/client.h"
#include "zelcor/setting/settings.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/utils/system_info.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Dialogs::MessageWindow;
using QML::AutoUpdateRequestDialog;
using Utils::VersionUpdateUIHelper;

// Takes the pages the program asks the system to open.
class PageCatcher : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices finds this slot by the name given as a string, so it must stay a slot with
    // exactly one QUrl parameter. Renaming it makes opening fail at run time, not at compile time.
    void openPage(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

// Stands in for the application at the relay's place of the update flow: its slots do what the
// application's do, through the same calls, and count what ends the application or starts an update.
class ApplicationRelay : public QObject
{
    Q_OBJECT
public:
    // Keeps plain pointers and owns neither object, so the relay has to be destroyed before the
    // prompts and the client.
    ApplicationRelay(Zelcor::Client* client, VersionUpdateUIHelper* prompts, const QUrl& meetingLink)
        : m_Client(client)
        , m_Prompts(prompts)
        , m_MeetingLink(meetingLink)
    { }

    // Counts the offers after which the application would have to quit, where the application
    // itself would end.
    int quitRequests = 0;
    int triggered = 0;

signals:
    void updateTriggered();
    void updateRejected();
    void updateVersionSkipped();
    void versionUpdateDialogClosed();

public slots:
    void newVersionFound(bool downloaded, bool mandatory, bool automatic, bool byMenu, const QUrl& url)
    {
        // A false result means the application cannot go on, as when a mandatory update may not be
        // installed by this user. It is counted here so that the test process keeps running.
        if (!m_Prompts->offerNewVersion(downloaded, mandatory, automatic, byMenu, url, false))
            ++quitRequests;
    }
    void onAutomaticUpdateAccepted()
    {
        // The updater file is written before the signal goes out, so it already exists when the
        // client reacts to updateTriggered by starting the update.
        Utils::UpdaterArguments::formatArgumentsForUpdater(nullptr, m_Client, m_MeetingLink);
        ++triggered;
        emit updateTriggered();
    }
    // Does nothing, so a request to close does not end the test run. The tests count the helper's
    // closeApplication signal instead.
    void onCloseApplication() { }

private:
    Zelcor::Client* m_Client;
    VersionUpdateUIHelper* m_Prompts;
    QUrl m_MeetingLink;
};

// The simulation driver makes the client announce offers, the wiring carries them through the
// relay to the helper, and the tests answer the resulting windows and watch what comes back.
// Client, helper, relay and QML engine are built anew for each test, so no window or pending offer
// is carried over.
class TestVersionUpdatePrompts : public QObject
{
    Q_OBJECT

private:
    // Holds the settings and the credential files for the whole run, so it outlives the client
    // that is rebuilt for each test.
    QTemporaryDir m_Folder;
    QScopedPointer<TestSupport::SharedQmlEngineScope> m_Engine;
    QScopedPointer<Zelcor::Client> m_Client;
    QScopedPointer<VersionUpdateUIHelper> m_Helper;
    QScopedPointer<ApplicationRelay> m_Relay;
    // Read when the test object is created, before a test can change the mode; cleanup() puts this
    // value back.
    int m_RunMode = Zelcor::Setting::Settings::getRunMode();
    const QUrl m_MeetingLink = QUrl(QStringLiteral("https://meet.example.org/r/42"));

    // Asked for on each use and not stored, because the client is replaced between tests.
    Zelcor::Simulation::Driver* driver() const { return Zelcor::Simulation::Driver::instance(); }

    // A failed check in here returns from this helper only; the failure is recorded but the
    // calling test carries on. The call at the end destroys windows that were released with
    // deleteLater(), so that a QPointer in the test turns null at once.
    static void click(AutoUpdateRequestDialog* window, const char* name)
    {
        QVERIFY2(TestSupport::click(TestSupport::findItem(window, QLatin1String(name))), name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void settle()
    {
        // The order matters: handling ordinary events may schedule deletions, which are then
        // carried out explicitly. processEvents() alone does not deliver them when no event loop
        // is running, as in a test function.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        // The name appears in the message texts that are compared later, such as "Velmora is still
        // running.", so it must be set before any prompt is built.
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QCoreApplication::setApplicationVersion(QStringLiteral("22.5.2.99"));
        // Sends the settings of every group from User to Install into the temporary folder,
        // leaving the user's own settings untouched. The loop depends on the groups being
        // consecutive values.
        for (int group = Zelcor::Setting::SettingKey::User; group <= Zelcor::Setting::SettingKey::Install; ++group)
            Zelcor::Setting::Settings::setPath(group, m_Folder.path());
    }

    void init()
    {
        // Removes a file left by an earlier test, so that finding one later proves that the
        // current test wrote it.
        QFile::remove(Utils::UpdaterArguments::filePath());
        m_Engine.reset(new TestSupport::SharedQmlEngineScope);
        m_Client.reset(new Zelcor::Client(nullptr, nullptr));
        QVERIFY(m_Client->Initialize(
            m_Folder.filePath("credentials_encrypted.db"), m_Folder.filePath("credentials.dat"), nullptr));
        // Readiness comes through the event loop, so the check is repeated while events are
        // handled. If it never comes, the test function is not run, but cleanup() still is.
        QTRY_VERIFY(m_Client->isServerReady());
        m_Helper.reset(new VersionUpdateUIHelper);
        // Built last because it takes plain pointers to the other two, which must exist already.
        m_Relay.reset(new ApplicationRelay(m_Client.data(), m_Helper.data(), m_MeetingLink));
        QVERIFY(driver());
        // The program's own wiring of the flow.
        Utils::connectVersionUpdates(m_Client.data(), m_Helper.data(), m_Relay.data());
    }

    void cleanup()
    {
        // Runs after a failed test too, so a mode changed by liveMeetingFollowUpBoxes does not
        // reach the next test.
        Zelcor::Setting::Settings::setRunMode(m_RunMode);
        // Taken down in the opposite order to init(): the relay points to the helper and the
        // client, so it goes first.
        m_Relay.reset();
        m_Helper.reset();
        TestSupport::closeMessageWindows();
        // Deletions still waiting are carried out here, while the client and the QML engine exist;
        // windows must not outlive the engine.
        settle();
        m_Client.reset();
        m_Engine.reset();
    }

    // An optional automatic offer: accepting closes the window, writes the updater file and
    // triggers the update in the client (which then starts the download).
    void optionalOfferAccepted()
    {
        TestSupport::QmlWarningGuard guard;
        // The spies are connected before the offer is made, because they record only what is
        // emitted after their creation.
        QSignalSpy started(m_Client.data(), &Zelcor::Client::updateDownloadStarted);
        QSignalSpy rejected(m_Helper.data(), &VersionUpdateUIHelper::updateRejected);
        // The arguments are the version, whether the update is mandatory, whether it is automatic,
        // and the page for a manual download, which stays empty here.
        driver()->offerUpdate(QStringLiteral("23.1"), false, true, QUrl());
        // A QPointer becomes null when the window is destroyed, which is how the tests tell a
        // window that is gone from one that is merely hidden.
        QPointer<AutoUpdateRequestDialog> window = m_Helper->autoUpdateRequestDialog();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->title(), QStringLiteral("Update Available"));
        QVERIFY(TestSupport::findItem(window, "skipButton")->isVisible());

        click(window, "acceptButton");
        QVERIFY(!window);
        QCOMPARE(m_Relay->triggered, 1);
        QCOMPARE(started.count(), 1);
        QCOMPARE(rejected.count(), 0);

        QSettings file(Utils::UpdaterArguments::filePath(), QSettings::IniFormat);
        // Must be set before the first value is read, since QSettings otherwise decodes an INI
        // file without regard to UTF-8.
        file.setIniCodec("UTF-8");
        QCOMPARE(file.childGroups(), QStringList({ "installerError", "localizeString" }));
        file.beginGroup(QStringLiteral("installerError"));
        // Only some of the keys are compared by value; the count catches one that is added or
        // lost.
        QCOMPARE(file.childKeys().size(), 6);
        QCOMPARE(file.value("APPLICATIONSTILLRUNNING").toString(), QStringLiteral("Velmora is still running."));
        QCOMPARE(file.value("OLDVERSIONREMOVEERROR").toString(),
            QStringLiteral("A problem was encountered while removing the existing version of Velmora."));
        QVERIFY(file.contains("MS_VSTO_REDIST_NOT_INSTALLED"));
        file.endGroup();
        file.beginGroup(QStringLiteral("localizeString"));
        QCOMPARE(file.childKeys().size(), 12);
        QCOMPARE(file.value("title").toString(), QStringLiteral("Updating Velmora"));
        QCOMPARE(file.value("auto_upgrade_success").toString(), QStringLiteral("Install successful, relaunching..."));
        QCOMPARE(file.value("closetext").toString(), QStringLiteral("Close"));
        // The link given to the relay must arrive unchanged in the updater's file.
        QCOMPARE(file.value("dalvioUrl").toString(), m_MeetingLink.toString());
        // Just the file name without its folder. Under test that is the name of the test program,
        // so it is computed and not written out.
        QCOMPARE(file.value("exeName").toString(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Refusals of an optional offer reach the client and trigger nothing.
    void optionalOfferRefused_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expectRejected");
        QTest::addColumn<int>("expectSkipped");
        QTest::newRow("remind me later") << "declineButton" << 1 << 0;
        QTest::newRow("skip this version") << "skipButton" << 0 << 1;
        // An empty button name stands for closing the window itself. It must count as "remind me
        // later", a rejection, and not as skipping the version.
        QTest::newRow("window closed") << "" << 1 << 0;
    }
    void optionalOfferRefused()
    {
        QFETCH(QString, button);
        QFETCH(int, expectRejected);
        QFETCH(int, expectSkipped);
        QSignalSpy rejected(m_Helper.data(), &VersionUpdateUIHelper::updateRejected);
        QSignalSpy skipped(m_Helper.data(), &VersionUpdateUIHelper::versionUpdateSkipped);
        driver()->offerUpdate(QStringLiteral("23.1"), false, true, QUrl());
        QPointer<AutoUpdateRequestDialog> window = m_Helper->autoUpdateRequestDialog();
        QVERIFY(window);
        if (button.isEmpty()) {
            window->close();
            settle();
        } else {
            // click() also carries out the pending deletion, so only the branch above needs
            // settle() before the window is checked.
            click(window, qPrintable(button));
        }
        QVERIFY(!window);
        QCOMPARE(rejected.count(), expectRejected);
        QCOMPARE(skipped.count(), expectSkipped);
        QCOMPARE(m_Relay->triggered, 0);
    }

    // A mandatory offer: accepting keeps the window as the progress view, the client's progress
    // fills the bar, and a finished download whose updater cannot start ends in the error box.
    void mandatoryOfferDownloads()
    {
        TestSupport::QmlWarningGuard guard;
        driver()->offerUpdate(QStringLiteral("24.0"), true, true, QUrl());
        QPointer<AutoUpdateRequestDialog> window = m_Helper->autoUpdateRequestDialog();
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Mandatory Update Available"));
        // The same button that postpones an optional update quits the application here, so its
        // item name stays and only its label differs.
        QCOMPARE(TestSupport::findItem(window, "declineButton")->property("text").toString(), QStringLiteral("Quit"));
        click(window, "acceptButton");
        // click() has already carried out pending deletions, so a window that still exists here
        // was really kept and is not just waiting to be destroyed.
        QVERIFY(window && window->isVisible());
        QVERIFY(window->showProgressBar());
        QCOMPARE(m_Relay->triggered, 1);
        QVERIFY(QFileInfo::exists(Utils::UpdaterArguments::filePath()));

        driver()->reportUpdateProgress(50, 200);
        // 50 of 200 bytes is 25 per cent.
        QCOMPARE(window->downloadProgress(), 25.0f);
        // A total of -1 means the size is unknown. The progress then becomes -1 as well, and the
        // bar switches to its indeterminate state.
        driver()->reportUpdateProgress(60, -1);
        QCOMPARE(window->downloadProgress(), -1.0f);
        QVERIFY(TestSupport::findItem(window, "progressBar")->property("indeterminate").toBool());
        // Three thousand million exceeds 2147483647, the largest signed 32-bit value, so the byte
        // counts must stay 64-bit all the way. Received equals total, which gives 100.
        driver()->reportUpdateProgress(3000000000LL, 3000000000LL);
        QCOMPARE(window->downloadProgress(), 100.0f);

        // The error box does not have to be there as soon as the last progress report returns, so
        // events are handled until it appears.
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Error in Updater")));
        MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Error in Updater"));
        QCOMPARE(TestSupport::messageText(box), QStringLiteral("Error in starting the updater"));
        settle();
        QVERIFY(!window);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A mandatory download failure: the box closes the application once confirmed; an optional
    // failure in the personal client shows nothing.
    void downloadFailure()
    {
        QSignalSpy close(m_Helper.data(), &VersionUpdateUIHelper::closeApplication);
        // The application closing takes every prompt down while the box still answers.
        connect(m_Helper.data(), &VersionUpdateUIHelper::closeApplication, m_Helper.data(),
            &VersionUpdateUIHelper::uninitialize);
        driver()->offerUpdate(QStringLiteral("23.1"), false, true, QUrl());
        // The argument tells whether the failed update was mandatory. With false, in the run mode
        // the test starts with, no box may appear.
        driver()->failUpdateDownload(false);
        QVERIFY(!TestSupport::messageWindow(QStringLiteral("Update download Failed")));

        driver()->offerUpdate(QStringLiteral("24.0"), true, true, QUrl());
        driver()->failUpdateDownload(true);
        MessageWindow* box = TestSupport::messageWindow(QStringLiteral("Update download Failed"));
        QVERIFY(box);
        QCOMPARE(TestSupport::messageText(box),
            QStringLiteral("Downloading of the update failed. Please restart Velmora to try again."));
        // The offer window has made way for the error box, but closing is requested only after the
        // user confirms; hence the count of 0 that follows.
        QVERIFY(!m_Helper->autoUpdateRequestDialog());
        QCOMPARE(close.count(), 0);
        QVERIFY(TestSupport::clickButton(box, QDialogButtonBox::Ok));
        // The button's handler emits closeApplication, which runs uninitialize while the box is
        // still busy with the click. settle() then carries out the deletions before the helper is
        // asked whether the box is gone.
        settle();
        QCOMPARE(close.count(), 1);
        QVERIFY(!m_Helper->updateFailedDialog());
    }

    // The live-meeting variant also tells of a started download and of an optional update's
    // failed download; confirming the latter does not close the application.
    void liveMeetingFollowUpBoxes()
    {
        // The mode is changed after init() has built the helper, so it must be looked at when a
        // prompt is due and not just at construction.
        Zelcor::Setting::Settings::setRunMode(Zelcor::Setting::Settings::LiveMeeting);
        QSignalSpy close(m_Helper.data(), &VersionUpdateUIHelper::closeApplication);
        driver()->offerUpdate(QStringLiteral("23.1"), false, true, QUrl());
        QPointer<AutoUpdateRequestDialog> window = m_Helper->autoUpdateRequestDialog();
        click(window, "acceptButton");
        MessageWindow* started = TestSupport::messageWindow(QStringLiteral("Update download in progress..."));
        QVERIFY(started);
        QCOMPARE(TestSupport::messageText(started),
            QStringLiteral(
                "Newer version download is in progress. You will be notified once the download is complete"));

        driver()->failUpdateDownload(false);
        settle();
        // The failure replaces the notice of a running download, so the user is not left with two
        // boxes that contradict each other.
        QVERIFY(!m_Helper->downloadInProgressDialog());
        MessageWindow* failed = TestSupport::messageWindow(QStringLiteral("Update download Failed"));
        QVERIFY(failed);
        // The title is the same as for a mandatory failure; only the text tells the two apart.
        QCOMPARE(TestSupport::messageText(failed),
            QStringLiteral("There was an issue downloading the update.\nPlease try again at another time by going to "
                           "Help > Check for Updates..."));
        QVERIFY(TestSupport::clickButton(failed, QDialogButtonBox::Ok));
        settle();
        QCOMPARE(close.count(), 0);
    }

    // A repeated offer raises the open window; a changed mandatory flag replaces it; "no new
    // update" replaces it by the status window without counting as a refusal.
    void repeatedOffersAndNoUpdate()
    {
        // Watches the whole sequence. Two windows are closed by the program along the way, and
        // neither may be reported as the user's refusal.
        QSignalSpy rejected(m_Helper.data(), &VersionUpdateUIHelper::updateRejected);
        driver()->offerUpdate(QStringLiteral("23.1"), false, true, QUrl());
        QPointer<AutoUpdateRequestDialog> first = m_Helper->autoUpdateRequestDialog();
        driver()->offerUpdate(QStringLiteral("23.1"), false, true, QUrl());
        // The same pointer shows that the open window was kept and not rebuilt with equal
        // contents.
        QCOMPARE(m_Helper->autoUpdateRequestDialog(), first.data());

        driver()->offerUpdate(QStringLiteral("24.0"), true, true, QUrl());
        // The replaced window is deleted later and not during the offer, so the deletion has to be
        // carried out before the pointer is checked.
        settle();
        QVERIFY(!first);
        QPointer<AutoUpdateRequestDialog> second = m_Helper->autoUpdateRequestDialog();
        QVERIFY(second && second->mandatory());

        driver()->reportNoUpdate();
        settle();
        QVERIFY(!second);
        QPointer<AutoUpdateRequestDialog> status = m_Helper->noUpdateDialog();
        QVERIFY(status && status->isVisible());
        QCOMPARE(status->title(), QStringLiteral("Update Status"));
        QCOMPARE(rejected.count(), 0);
    }

    // A user who may not install a mandatory update is told so and the application quits.
    void mandatoryWithoutRights()
    {
        // For an administrator the lock set below has no effect, so the box would not appear and
        // the test could not pass.
        if (Zelcor::Utils::SystemInfo::isUserAdmin())
            QSKIP("The superuser may always install");
        Zelcor::Setting::Settings install(Zelcor::Setting::SettingKey::Install);
        install.setValue(Zelcor::Setting::Keys::UpdatesLockedByInstaller, true);
        // Arranged before the offer, so that the box can be answered while offerUpdate is still
        // running. The quit count is checked directly after that call returns.
        TestSupport::whenMessageWindowShown(
            [](MessageWindow* box) { TestSupport::clickButton(box, QDialogButtonBox::Ok); },
            QStringLiteral("New Mandatory Version Available"));
        driver()->offerUpdate(QStringLiteral("24.0"), true, true, QUrl());
        // Taken back before the checks, because a failing check leaves the function at once and
        // would keep the lock in place for later tests.
        install.setValue(Zelcor::Setting::Keys::UpdatesLockedByInstaller, false);
        QCOMPARE(m_Relay->quitRequests, 1);
        QVERIFY(!m_Helper->autoUpdateRequestDialog());
    }

    // Manual offers: the first box's buttons, the information box, the download page opened and
    // the application closed; a refusal closes the application only for a mandatory offer.
    void manualOffer_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("expectClose");
        QTest::addColumn<int>("expectDialogClosed");
        // The last two columns exclude each other: either the application is asked to close, or
        // the prompt reports that it was dismissed and the application stays open.
        QTest::newRow("optional, yes") << false << int(QDialogButtonBox::Yes) << "New Version Available" << 1 << 0;
        QTest::newRow("optional, no") << false << int(QDialogButtonBox::No) << "New Version Available" << 0 << 1;
        QTest::newRow("mandatory, yes") << true << int(QDialogButtonBox::Yes) << "New Mandatory Version Available" << 1
                                        << 0;
        QTest::newRow("mandatory, close")
            << true << int(QDialogButtonBox::Close) << "New Mandatory Version Available" << 1 << 0;
    }
    void manualOffer()
    {
        QFETCH(bool, mandatory);
        QFETCH(int, answer);
        QFETCH(QString, title);
        QFETCH(int, expectClose);
        QFETCH(int, expectDialogClosed);
        PageCatcher pages;
        // Web pages go to the catcher for the length of the test, so no browser is started and the
        // opened address can be compared.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "openPage");
        QSignalSpy close(m_Helper.data(), &VersionUpdateUIHelper::closeApplication);
        QSignalSpy dialogClosed(m_Helper.data(), &VersionUpdateUIHelper::versionUpdateDialogClosed);
        const QUrl page(QStringLiteral("https://downloads.example.org/velmora"));
        // The false for "automatic" selects the manual prompts, which send the user to the given
        // page and download nothing themselves.
        driver()->offerUpdate(QStringLiteral("23.1"), mandatory, false, page);
        settle();
        MessageWindow* box = TestSupport::messageWindow(title);
        QVERIFY(box);
        // A second offer only raises the open box.
        driver()->offerUpdate(QStringLiteral("23.1"), mandatory, false, page);
        settle();
        // One window in total proves that the repeated offer did not stack a second box on the
        // first.
        QCOMPARE(TestSupport::messageWindows().size(), 1);
        QVERIFY(TestSupport::clickButton(box, answer));
        settle();
        // Only Yes leads on to the information box and the download page. Both other answers must
        // leave the catcher empty, including the one that closes the application.
        if (answer == QDialogButtonBox::Yes) {
            MessageWindow* info = TestSupport::messageWindow(QStringLiteral("New Version"));
            QVERIFY(info);
            QCOMPARE(TestSupport::messageText(info),
                QStringLiteral("A new version is available and must be installed to proceed. Select OK to shut down "
                               "Velmora and download the new version. After the download is complete, please install "
                               "the new version."));
            // Takes the prompts down from inside the information box's own button handler, as a
            // closing application would. The page must still be opened exactly once.
            connect(m_Helper.data(), &VersionUpdateUIHelper::closeApplication, m_Helper.data(),
                &VersionUpdateUIHelper::uninitialize);
            QVERIFY(TestSupport::clickButton(info, QDialogButtonBox::Ok));
            settle();
            QCOMPARE(pages.opened, QList<QUrl>({ page }));
        } else {
            QVERIFY(pages.opened.isEmpty());
        }
        QCOMPARE(close.count(), expectClose);
        QCOMPARE(dialogClosed.count(), expectDialogClosed);
        // The catcher is local to this function, so its registration is ended along with it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // A download page that cannot be opened (or is no web page) keeps the application open and
    // says why, naming the address.
    void manualPageNotOpened_data()
    {
        QTest::addColumn<QUrl>("page");
        // A well-formed address that is not a web page. It must be turned down before anything
        // tries to open it.
        QTest::newRow("not a web address") << QUrl(QStringLiteral("file:///usr/bin/xterm"));
        QTest::newRow("no browser") << QUrl(QStringLiteral("https://downloads.example.org/velmora"));
    }
    void manualPageNotOpened()
    {
        QFETCH(QUrl, page);
        PageCatcher pages;
        // A handler object without the slot makes opening fail like a missing browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &pages, "noSuchSlot");
        // Local files would be opened successfully through this handler. An empty list at the end
        // therefore shows that the file address was never handed to the system.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &pages, "openPage");
        // The helper is driven directly here, without client or relay, so its own two signals are
        // watched. The false makes the offer an optional one.
        Utils::ManualUpdateRequestDialogHelper manual(false, page);
        QSignalSpy close(&manual, &Utils::ManualUpdateRequestDialogHelper::closeApplication);
        QSignalSpy dialogClosed(&manual, &Utils::ManualUpdateRequestDialogHelper::updateDialogClosed);
        manual.showDialog();
        QVERIFY(TestSupport::clickButton(manual.newVersionFoundDialog(), QDialogButtonBox::Yes));
        settle();
        // The information box exists only after the first box was answered with Yes, so the events
        // have to be handled between the two clicks.
        QVERIFY(TestSupport::clickButton(manual.additionalInfoDialog(), QDialogButtonBox::Ok));
        settle();
        MessageWindow* error = TestSupport::messageWindow(QStringLiteral("Error Downloading New Version"));
        QVERIFY(error);
        // The address is part of the message, so the user can still reach the page by hand.
        QVERIFY(TestSupport::messageText(error).contains(page.toString()));
        QVERIFY(pages.opened.isEmpty());
        QVERIFY(TestSupport::clickButton(error, QDialogButtonBox::Ok));
        settle();
        // Closing now would leave the user with neither the program nor the download, so the
        // prompt ends as dismissed and the application stays open.
        QCOMPARE(close.count(), 0);
        QCOMPARE(dialogClosed.count(), 1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
};

// Supplies main() and runs the private slots of this class alone; the catcher and the relay are
// helpers. All three carry Q_OBJECT in a source file, which is why the moc output is included
// below.
QTEST_MAIN(TestVersionUpdatePrompts)
#include "tst_version_update_prompts.moc"
