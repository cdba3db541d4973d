// The main window's Ostrel view: a loader only with a session and the configuration's switch, the
// view on as the user left it, one change signal per change, and the page's command links: web
// pages open in the browser, the links view is asked for, anything else opens nothing.

#include "configured_session.h"

#include "Utils/ostrel_url_loader.h"
#include "libqml/components/MainWindow/ostrel_section.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QtTest>

using QML::OstrelSection;
namespace Ids = Zelcor::Configuration::Ids;

// Tests OstrelSection without opening a real browser: this object is registered with
// QDesktopServices for the http, https and file schemes, so each address opened under them lands
// in its list. The handlers stay registered for the whole run, while the list is emptied before
// each test function and data row. The user's choice of view lives in the application settings and
// outlasts a test, so cleanup() switches it on again.
class BrowserStandIn : public QObject
{
    Q_OBJECT
public:
    // Compared as a whole list, so an address opened twice fails the test just as a wrong one
    // does.
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name "open" given at registration, so it must stay an
    // invokable method taking one QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

class TestOstrelSection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The file scheme is caught too, so that a local file opened by mistake shows up in the
        // list instead of reaching the desktop.
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_Browser, "open");
    }
    void init() { m_Browser.opened.clear(); }
    void cleanup() { viewSetting(true); }
    void cleanupTestCase()
    {
        for (const char* scheme : { "http", "https", "file" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    void loaderAndViewFollowTheSwitchAndTheUsersChoice_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("viewLeftOn");
        QTest::addColumn<bool>("loader");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("offered, left on") << true << true << true << true << true;
        QTest::newRow("offered, left off") << true << true << false << true << false;
        // The user's choice is on here, yet the view stays off: the configuration's switch
        // overrules it.
        QTest::newRow("not offered") << true << false << true << false << false;
        // Everything but the session speaks for the view, so the missing session alone is what
        // keeps the loader away.
        QTest::newRow("no session") << false << true << true << false << false;
    }
    void loaderAndViewFollowTheSwitchAndTheUsersChoice()
    {
        QFETCH(bool, withSession);
        QFETCH(bool, offered);
        QFETCH(bool, viewLeftOn);
        QFETCH(bool, loader);
        QFETCH(bool, enabled);
        // Stored before the section is made, so the section finds the choice whenever it reads it.
        viewSetting(viewLeftOn);
        Fixture::ConfiguredSession session({ { Ids::OstrelEnabled, offered } });
        // The configuration is passed in every row, even where the session pointer is null.
        OstrelSection ostrel(withSession ? &session : nullptr, session.config(), nullptr);
        QCOMPARE(ostrel.urlLoader() != nullptr, loader);
        QCOMPARE(ostrel.isEnabled(), enabled);
    }

    void oneSignalPerChange()
    {
        OstrelSection ostrel(nullptr, nullptr, nullptr);
        QSignalSpy changed(&ostrel, &OstrelSection::enabledChanged);
        ostrel.setEnabled(true);
        ostrel.setEnabled(true);
        QVERIFY(ostrel.isEnabled());
        ostrel.setEnabled(false);
        // Off to on counts 1, the repeated on adds nothing, and back to off makes 2.
        QCOMPARE(changed.count(), 2);
    }

    void commandLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<bool>("viewAsked");
        QTest::newRow("web page") << "kelo://openurl?url=https%3A%2F%2Fexample.test%2Fa"
                                  << "https://example.test/a" << false;
        QTest::newRow("local file") << "kelo://openurl?url=file%3A%2F%2F%2Fetc%2Fhosts" << QString() << false;
        QTest::newRow("links view") << "kelo://showostrellinks" << QString() << true;
        // The address would be allowed, so this row shows that the command name is checked as
        // well.
        QTest::newRow("unknown command") << "kelo://deleteall?url=https%3A%2F%2Fexample.test" << QString() << false;
    }
    void commandLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        QFETCH(bool, viewAsked);
        OstrelSection ostrel(nullptr, nullptr, nullptr);
        QSignalSpy asked(&ostrel, &OstrelSection::viewAsked);
        ostrel.followCommandLink(link);
        // An empty expected text stands for an empty list, not for a list holding one empty
        // address.
        QCOMPARE(m_Browser.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl> { QUrl(opened) });
        QCOMPARE(asked.count(), viewAsked ? 1 : 0);
    }

private:
    // The section takes no argument for the user's choice, so the tests can only set it through
    // the stored setting.
    static void viewSetting(bool on)
    {
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::Application)
            .setValue(Zelcor::Setting::Keys::OstrelViewEnabled, on);
    }

    BrowserStandIn m_Browser;
};

QTEST_MAIN(TestOstrelSection)
#include "tst_ostrel_section.moc"
