// What the main window follows of the session beside its lists: the Ostrel page's command links
// (only web pages reach the browser), the advanced presence dialog with its recent numbers, and
// the settings pages of the presence rules and the call-centre queues.

#include "log_file.h"
#include "qml_test_window.h"
#include "session_fixture.h"
#include "user_settings_folder.h"

#include "Providers/provider_factory.h"
#include "Utils/presence_helper.h"
#include "libqml/components/main_window.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Utils::Settings::SettingsPageType;
using Utils::Settings::SettingsSectionType;

namespace {

// Takes the place of the desktop's browser.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    // Filled in the order of the calls. The tests compare the whole list, so a second or
    // unexpected page fails them as surely as a missing one.
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this method by the name given to setUrlHandler and passes it the
    // QUrl, so it has to stay an invokable slot with this name and parameter.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class TestMainWindowSessionState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_UserSettings.isValid());
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // The factory is built from the session and its contacts manager, so the session has to be
        // up before this.
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        // The schemes a link must not open are taken over as well: if a file or smb address got
        // through, it would land in the list and fail the row instead of reaching the desktop.
        for (const char* scheme : { "http", "https", "file", "smb", "" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_Browser, "open");
    }
    void init()
    {
        m_Browser.opened.clear();
        m_Window
            = std::make_unique<QML::MainWindow>(nullptr, m_Factory.get(), nullptr, nullptr, nullptr, false, nullptr);
    }
    // The window holds a plain pointer to the factory, so it goes after each test and well before
    // the factory does.
    void cleanup() { m_Window.reset(); }
    void cleanupTestCase()
    {
        // The same schemes as in initTestCase: one left out would keep its handler registered.
        for (const char* scheme : { "http", "https", "file", "smb", "" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        m_Factory.reset();
        m_Fixture.stop();
    }

    void ostrelCommandLinks_data()
    {
        // An empty "opened" means that no page may open; an empty "logged" leaves out the check
        // for a log record.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("logged");
        QTest::newRow("web page") << "kelo://openurl?url=https%3A%2F%2Fexample.test%2Fa%3Fb%3Dc"
                                  << "https://example.test/a?b=c" << QString();
        QTest::newRow("plain web page") << "kelo://openurl?url=http%3A%2F%2Fexample.test"
                                        << "http://example.test" << QString();
        QTest::newRow("local file") << "kelo://openurl?url=file%3A%2F%2F%2Fetc%2Fpasswd" << QString()
                                    << "Ostrel link not opened: not a web address";
        QTest::newRow("network share") << "kelo://openurl?url=smb%3A%2F%2Fhost%2Fshare" << QString()
                                       << "Ostrel link not opened: not a web address";
        QTest::newRow("no address") << "kelo://openurl" << QString() << "Ostrel link not opened: not a web address";
        // The address would be allowed here; the command alone is the reason that nothing opens.
        QTest::newRow("unknown command") << "kelo://deleteall?url=https%3A%2F%2Fexample.test" << QString()
                                         << "Unknown ostrel command kelo://deleteall";
    }

    void ostrelCommandLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QFETCH(QString, logged);
        m_Log->mark();
        m_Window->customOstrelUrlClicked(link);
        QCOMPARE(m_Browser.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
        if (!logged.isEmpty())
            QVERIFY2(m_Log->contains(logged), qPrintable(m_Log->records().join('\n')));
        // The address itself never reaches the log.
        QVERIFY(!m_Log->contains(QStringLiteral("passwd")));
    }

    // The dialog's forwarding fields get the recent numbers, made once.
    void advancedPresenceDialogBringsTheRecentNumbers()
    {
        QSignalSpy shown(m_Window.get(), &QML::MainWindow::showNordicPresenceDialogChanged);
        // The model does not exist until the dialog is first asked for.
        QVERIFY(!m_Window->recentNumbersModel());
        emit m_Factory->getPresenceHelper()->openAdvancedPresenceDialog();
        QAbstractItemModel* numbers = m_Window->recentNumbersModel();
        QVERIFY(numbers);
        QCOMPARE(numbers->index(0, 0).data().toString(), QStringLiteral("Do Not Transfer"));
        QVERIFY(m_Window->showNordicPresenceDialog());
        QCOMPARE(shown.count(), 1);
        m_Window->setShowNordicPresenceDialog(false);
        emit m_Factory->getPresenceHelper()->openAdvancedPresenceDialog();
        // The same pointer as before: opening the dialog again reuses the first model. The signal
        // count is then 3, for opened, closed and opened again.
        QCOMPARE(m_Window->recentNumbersModel(), numbers);
        QCOMPARE(shown.count(), 3);
    }

    void settingsPagesOfPresenceRulesAndQueues()
    {
        // QSignalSpy keeps the arguments as QVariants, which needs these enum types registered.
        qRegisterMetaType<SettingsPageType::Value>();
        qRegisterMetaType<SettingsSectionType::Value>();
        QSignalSpy pages(m_Window.get(), &QML::MainWindow::openSettingsPage);
        // Called twice on purpose, with one trigger after it. If each call added another
        // connection, the trigger would open the page twice and the count below would be 3, not 2.
        m_Window->presenceRulesEnabled();
        m_Window->presenceRulesEnabled();
        emit m_Factory->getPresenceHelper()->configureActionTriggered();
        m_Window->openCallCenterQueuesSettings();
        QCOMPARE(pages.count(), 2);
        QCOMPARE(pages.at(0).at(0).value<SettingsPageType::Value>(), SettingsPageType::Services);
        QCOMPARE(pages.at(0).at(1).value<SettingsSectionType::Value>(), SettingsSectionType::PresenceRules);
        // The number is pinned beside the name, so renumbering the sections fails here.
        QCOMPARE(int(SettingsSectionType::PresenceRules), 15);
        QCOMPARE(pages.at(1).at(1).value<SettingsSectionType::Value>(), SettingsSectionType::Queues);
        QCOMPARE(int(SettingsSectionType::Queues), 16);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }

    // Members are destroyed in reverse order, so this order keeps the factory alive longer than
    // the window, and the session fixture longer than the factory.
    TestSupport::UserSettingsFolder m_UserSettings;
    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
    BrowserStandIn m_Browser;
    std::unique_ptr<QML::MainWindow> m_Window;
};

QTEST_MAIN(TestMainWindowSessionState)
#include "tst_main_window_session_state.moc"
