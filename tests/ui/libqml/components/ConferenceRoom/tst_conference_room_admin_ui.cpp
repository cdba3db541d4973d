// The meeting-room setup wizard over a room configuration in a test folder: the agreement after
// the sign-in, the moves between the pages, the end of the setup with and without a running
// Exchange check, and the configuration it writes read back by the room screen's own reading,
// with the passwords only in the credential store and bad values refused.

#include "libqml/components/ConferenceRoom/conference_room_admin_ui.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "zelcor/services/calendar_manager.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"
#include "zelcor/utils/conference_room_helper.h"
#include "zelcor/utils/credentials/credentials_manager.h"

#include <QAccessible>
#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using QML::ConferenceRoom::ConferenceRoomAdminUi;
using Room = Zelcor::Utils::ConferenceRoomHelper;
using Zelcor::Setting::SettingKey;
using Zelcor::Setting::Settings;
using Page = ConferenceRoomAdminUi::Page;

Q_DECLARE_METATYPE(ConferenceRoomAdminUi::Page)

class TestConferenceRoomAdminUi : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<QTemporaryDir> m_Folder;
    std::unique_ptr<Zelcor::Utils::Credentials::CredentialsManager> m_Credentials;
    std::unique_ptr<Zelcor::Services::CalendarManager> m_Calendar;
    QPointer<Room> m_Helper;
    QPointer<ConferenceRoomAdminUi> m_Wizard;

    QString configurationPath() const { return m_Folder->filePath("room.ini"); }
    bool shown(const char* name) const
    {
        QQuickItem* item = TestSupport::findItem(m_Wizard->contentItem(), QString::fromLatin1(name));
        return item && item->isVisible();
    }
    void createWizard(bool finishAfterAgreement = false)
    {
        delete m_Wizard.data();
        delete m_Helper.data();
        m_Helper = new Room(true, nullptr);
        m_Helper->setCredentialsManager(m_Credentials.get());
        m_Wizard = new ConferenceRoomAdminUi(
            m_Calendar.get(), { { "de", "Deutsch" }, { "en", "English" } }, m_Helper.data(), finishAfterAgreement);
        QVERIFY(m_Wizard->initialize());
        m_Wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Wizard.data()));
    }

private slots:
    void initTestCase() { m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>(); }
    void cleanupTestCase() { m_Engine.reset(); }
    void init()
    {
        qunsetenv("ZELCOR_RUN_MODE");
        Settings::setRunMode(2);
        m_Folder = std::make_unique<QTemporaryDir>();
        for (int group = SettingKey::User; group <= SettingKey::Install; ++group)
            Settings::setPath(group, m_Folder->path());
        qputenv(Room::ConfigurationVariable, configurationPath().toUtf8());
        m_Credentials = std::make_unique<Zelcor::Utils::Credentials::CredentialsManager>(
            m_Folder->filePath("credentials_encrypted.db"), m_Folder->filePath("credentials.dat"));
        QVERIFY(m_Credentials->load());
        m_Calendar = std::make_unique<Zelcor::Services::CalendarManager>();
        createWizard();
    }
    void cleanup()
    {
        delete m_Wizard.data();
        delete m_Helper.data();
        m_Calendar.reset();
        m_Credentials.reset();
        qunsetenv(Room::ConfigurationVariable);
        Settings::setRunMode(0);
    }

    // Frameless, the wizard still has a title: a reader names it by the program's name.
    void aReaderNamesTheWizard()
    {
        QVERIFY(!QCoreApplication::applicationName().isEmpty());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(m_Wizard.data());
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), QCoreApplication::applicationName());
    }

    void agreementAfterSignIn()
    {
        TestSupport::QmlWarningGuard guard;
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::LoginPage);
        QTRY_VERIFY(shown("crSetupSigninView"));
        QSignalSpy signIn(m_Wizard.data(), &ConferenceRoomAdminUi::signIn);
        m_Wizard->signInClicked();
        QCOMPARE(signIn.count(), 1);
        QVERIFY(m_Wizard->signingIn());
        m_Wizard->loginFailed("Unable to sign in");
        QVERIFY(!m_Wizard->signingIn());
        QCOMPARE(m_Wizard->loginErrorMessage(), QStringLiteral("Unable to sign in"));

        m_Wizard->loginCompleted(false);
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::EulaPage);
        QTRY_VERIFY(shown("crSetupEulaView"));
        QVERIFY(!shown("crSetupNavigation"));
        m_Wizard->eulaAccepted();
        QVERIFY(Settings(SettingKey::ConfRoomApp).value(Zelcor::Setting::Keys::ConfRoomEulaAccepted).toBool());
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::ConnectWithCalendarPage);
        QTRY_VERIFY(shown("crSetupNavigation"));
        QVERIFY(!shown("crSetupPreviousButton"));

        // An agreement accepted once is not asked for again.
        createWizard();
        m_Wizard->loginCompleted(true);
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::ConnectWithCalendarPage);
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    void agreementFetched()
    {
        m_Wizard->loginCompleted(true);
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::LoginPage);
        QFile file(m_Folder->filePath("eula.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("The room's own agreement.");
        file.close();
        m_Wizard->onEulaFileReceived(file.fileName());
        QCOMPARE(m_Wizard->eulaContent(), QStringLiteral("The room's own agreement."));
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::EulaPage);

        // Without a file the built-in agreement shows once the wait is over.
        createWizard();
        m_Wizard->loginCompleted(true);
        m_Wizard->onEulaFileReceived(m_Folder->filePath("missing.txt"));
        QVERIFY(m_Wizard->eulaContent().isEmpty());
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::EulaPage);

        // Answered, the agreement is not asked again when the wait for its file would have ended.
        m_Wizard->eulaAccepted();
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::ConnectWithCalendarPage);
        m_Wizard->onEulaFetchTimeout();
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::ConnectWithCalendarPage);
    }

    void agreementCanFinishTheSetup()
    {
        createWizard(true);
        m_Wizard->loginCompleted(false);
        QSignalSpy finished(m_Wizard.data(), &ConferenceRoomAdminUi::setupFinished);
        m_Wizard->eulaAccepted();
        QCOMPARE(finished.count(), 1);
        QTRY_VERIFY(!m_Wizard);
        QVERIFY(QFile::exists(configurationPath()));
    }

    void pageMoves_data()
    {
        QTest::addColumn<int>("calendarType");
        QTest::addColumn<bool>("authenticated");
        QTest::addColumn<Page>("from");
        QTest::addColumn<bool>("next");
        QTest::addColumn<Page>("to");
        const int exchange = Room::ExchangeCalendar;
        QTest::newRow("next skips the selection for type 0")
            << int(Room::GoogleCalendar) << true << ConferenceRoomAdminUi::ConnectWithCalendarPage << true
            << ConferenceRoomAdminUi::LanguageSelectionPage;
        QTest::newRow("next to the selection") << exchange << true << ConferenceRoomAdminUi::ConnectWithCalendarPage
                                               << true << ConferenceRoomAdminUi::CalendarSelectionPage;
        QTest::newRow("google sign-in to selection") << exchange << true << ConferenceRoomAdminUi::GoogleSigninPage
                                                     << true << ConferenceRoomAdminUi::CalendarSelectionPage;
        QTest::newRow("upgrade to exit") << exchange << true << ConferenceRoomAdminUi::UpgradePage << true
                                         << ConferenceRoomAdminUi::ExitPage;
        QTest::newRow("nothing after the agreement")
            << exchange << true << ConferenceRoomAdminUi::EulaPage << true << ConferenceRoomAdminUi::EulaPage;
        QTest::newRow("back to the selection when signed in")
            << exchange << true << ConferenceRoomAdminUi::LanguageSelectionPage << false
            << ConferenceRoomAdminUi::CalendarSelectionPage;
        QTest::newRow("back to the calendar choice when not")
            << exchange << false << ConferenceRoomAdminUi::LanguageSelectionPage << false
            << ConferenceRoomAdminUi::ConnectWithCalendarPage;
        QTest::newRow("back from exit") << exchange << true << ConferenceRoomAdminUi::ExitPage << false
                                        << ConferenceRoomAdminUi::UpgradePage;
        QTest::newRow("no way back from the calendar choice")
            << exchange << true << ConferenceRoomAdminUi::ConnectWithCalendarPage << false
            << ConferenceRoomAdminUi::ConnectWithCalendarPage;
    }
    void pageMoves()
    {
        QFETCH(int, calendarType);
        QFETCH(bool, authenticated);
        QFETCH(Page, from);
        QFETCH(bool, next);
        QFETCH(Page, to);
        TestSupport::QmlWarningGuard guard;
        QVERIFY(m_Helper->setValue(Room::CalendarType, calendarType, false));
        m_Calendar->setCalendarAuthenticated(authenticated);
        m_Wizard->setCurrentPage(from);
        if (next)
            m_Wizard->nextClicked();
        else
            m_Wizard->previousClicked();
        QCOMPARE(m_Wizard->currentPage(), to);
        QTest::qWait(0);
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    void languageChoice()
    {
        QCOMPARE(m_Wizard->languageNames(), (QStringList { "Deutsch", "English" }));
        // Before a choice the language in use is the one ticked.
        QCOMPARE(m_Helper->getValue(Room::Language).toString(), QString());
        QCOMPARE(m_Wizard->currentLanguage(), QStringLiteral("English"));
        QSignalSpy changed(m_Wizard.data(), &ConferenceRoomAdminUi::currentLanguageChanged);
        m_Wizard->languageSelected("Deutsch");
        QCOMPARE(m_Helper->getValue(Room::Language).toString(), QStringLiteral("de"));
        QCOMPARE(m_Wizard->currentLanguage(), QStringLiteral("Deutsch"));
        QCOMPARE(changed.count(), 1);
    }

    // The calendar page names the account signed in with until the calendar has named its own:
    // never an empty "Signed in as ."; an Exchange calendar by the account typed for it.
    void signedInAsNamesTheAccount()
    {
        TestSupport::QmlWarningGuard guard;
        m_Helper->setUsername(QStringLiteral("room.blue"));
        m_Wizard->setCurrentPage(ConferenceRoomAdminUi::CalendarSelectionPage);
        QQuickItem* line = nullptr;
        QTRY_VERIFY((line = TestSupport::findItem(m_Wizard->contentItem(), QStringLiteral("crSetupSignedInAs")))
            && line->isVisible());
        QVERIFY2(line->property("text").toString().startsWith(QStringLiteral("Signed in as <b>room.blue</b>.")),
            qPrintable(line->property("text").toString()));
        m_Helper->setCalendarType(Room::ExchangeCalendar);
        m_Helper->setExchangeUsername(QStringLiteral("rooms@example.test"));
        QTRY_VERIFY(
            line->property("text").toString().startsWith(QStringLiteral("Signed in as <b>rooms@example.test</b>.")));
        QVERIFY2(guard.isClean(), qPrintable(guard.report()));
    }

    // The Exchange fields are sized as the sign-in fields, with the page's text size.
    void fieldsTakeThePagesTextSize()
    {
        QQuickItem* signInField = nullptr;
        QTRY_VERIFY(
            (signInField = TestSupport::findItem(m_Wizard->contentItem(), QStringLiteral("crSetupUsernameField"))));
        const int textSize = signInField->property("font").value<QFont>().pixelSize();
        const qreal fieldHeight = signInField->height();
        QVERIFY(textSize > 0);
        QVERIFY(fieldHeight >= textSize * 1.5);
        m_Helper->setCalendarType(Room::ExchangeCalendar);
        m_Wizard->setCurrentPage(ConferenceRoomAdminUi::ConnectWithCalendarPage);
        for (const char* name : { "crSetupExchangeUsername", "crSetupExchangePassword", "crSetupExchangeServerUrl",
                 "crSetupExchangeConnectUrl" }) {
            QQuickItem* field = nullptr;
            QTRY_VERIFY((field = TestSupport::findItem(m_Wizard->contentItem(), QString::fromLatin1(name))));
            QCOMPARE(field->property("font").value<QFont>().pixelSize(), textSize);
            QCOMPARE(field->height(), fieldHeight);
        }
    }

    // What the wizard writes is what the room screen reads; passwords stay out of the file.
    void configurationReadsBackInTheRoomScreen()
    {
        const QString server = "https://rooms.velmora.test/a\"b\\c ;not a comment";
        m_Helper->setConfigUrl(server);
        m_Helper->setAccessCode("ROOM-7");
        m_Helper->setUsername("room.green");
        m_Helper->setPassword("Room-Secret-1");
        m_Helper->setCalendarType(Room::ExchangeCalendar);
        m_Helper->setExchangeUsername("green@velmora.test");
        m_Helper->setExchangePassword("Exchange-Secret-2");
        m_Helper->setExchangeServerUrl("mail.velmora.test");
        m_Helper->setExchangeConnectUrl(m_Helper->generateExchangeConnectUrl());
        m_Helper->setShowMeetingTitle(true);
        m_Helper->setCallWithVideo(true);
        m_Helper->setAskPermissionForUpdate(false);
        m_Helper->setUpdateTime("03:30");
        m_Helper->setUpdateDay(7);
        m_Wizard->languageSelected("Deutsch");
        QCOMPARE(m_Helper->exchangeConnectUrl(), QStringLiteral("https://mail.velmora.test/EWS/Exchange.asmx"));

        // Bad values are refused with a reason; what was there stays.
        QVERIFY(!m_Helper->setValue(Room::Username, QString(10000, 'x'), false));
        QVERIFY(!m_Helper->valueError().isEmpty());
        QVERIFY(!m_Helper->setValue(Room::Username, "room.green\n[room]\nusername=evil", false));
        QVERIFY(!m_Helper->setValue(Room::CalendarType, 9, false));
        QTRY_VERIFY(shown("crSetupValueError"));
        QCOMPARE(m_Helper->username(), QStringLiteral("room.green"));

        QSignalSpy finished(m_Wizard.data(), &ConferenceRoomAdminUi::setupFinished);
        m_Wizard->setCurrentPage(ConferenceRoomAdminUi::ExitPage);
        m_Wizard->nextClicked();
        QCOMPARE(finished.count(), 1);
        QTRY_VERIFY(!m_Wizard);

        QFile file(configurationPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QVERIFY(!content.contains("Secret"));

        Room room(false);
        room.setCredentialsManager(m_Credentials.get());
        QVERIFY2(room.configurationError().isEmpty(), qPrintable(room.configurationError()));
        QVERIFY(room.isValidCalendarConfiguration());
        QCOMPARE(room.getValue(Room::QviAddress).toString(), server);
        QCOMPARE(room.getValue(Room::AccessCode).toString(), QStringLiteral("ROOM-7"));
        QCOMPARE(room.getValue(Room::Username).toString(), QStringLiteral("room.green"));
        QCOMPARE(room.getValue(Room::Password).toString(), QStringLiteral("Room-Secret-1"));
        QCOMPARE(room.getValue(Room::Language).toString(), QStringLiteral("de"));
        QCOMPARE(room.getCalendarType(), Room::ExchangeCalendar);
        QCOMPARE(room.exchangeUsername(), QStringLiteral("green@velmora.test"));
        QCOMPARE(room.exchangePassword(), QStringLiteral("Exchange-Secret-2"));
        QCOMPARE(room.exchangeConnectUrl(), QStringLiteral("https://mail.velmora.test/EWS/Exchange.asmx"));
        QVERIFY(room.showMeetingTitle());
        QVERIFY(room.callWithVideo());
        QVERIFY(!room.showLastNameFirst());
        QVERIFY(!room.getValue(Room::AskPermissionForUpdate).toBool());
        QCOMPARE(room.updateTime(), QStringLiteral("03:30"));
        QCOMPARE(room.updateDay(), 7);
    }

    // A failed save keeps the wizard open on its last page, with the reason, and the old file.
    void failedSaveKeepsTheWizard()
    {
        QFile old(configurationPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("[room]\nusername=room.blue\n");
        old.close();
        m_Helper->setCredentialsManager(nullptr);
        m_Helper->setPassword("Room-Secret-1");
        m_Wizard->setCurrentPage(ConferenceRoomAdminUi::ExitPage);
        QSignalSpy finished(m_Wizard.data(), &ConferenceRoomAdminUi::setupFinished);
        m_Wizard->nextClicked();
        QCOMPARE(finished.count(), 0);
        QVERIFY(m_Wizard);
        QCOMPARE(m_Wizard->currentPage(), ConferenceRoomAdminUi::ExitPage);
        QVERIFY(!m_Helper->valueError().isEmpty());
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("[room]\nusername=room.blue\n"));
    }

    void exitWaitsForTheExchangeCheck()
    {
        m_Calendar->setExchangeAutodiscoveryCheckRunning(true);
        m_Wizard->setCurrentPage(ConferenceRoomAdminUi::ExitPage);
        QSignalSpy finished(m_Wizard.data(), &ConferenceRoomAdminUi::setupFinished);
        m_Wizard->nextClicked();
        QCOMPARE(finished.count(), 1);
        QVERIFY(m_Wizard->pendingExit());
        QTRY_VERIFY(shown("crSetupOverlay"));
        m_Calendar->setExchangeAutodiscoveryCheckRunning(false);
        QCOMPARE(finished.count(), 2);
        QTRY_VERIFY(!m_Wizard);
    }
};

QTEST_MAIN(TestConferenceRoomAdminUi)
#include "tst_conference_room_admin_ui.moc"
