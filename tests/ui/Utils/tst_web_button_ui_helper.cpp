// A web button's companion: where an address opens (system browser, the main window's web view,
// the program's own links, a communications tab), the scheme rule, and addresses that wait for a
// sign-in token.

#include "web_session.h"

#include "Utils/web_button_ui_helper.h"
#include "zelcor/configuration/config.h"
#include "zelcor/services/web_button_handler.h"
#include "zelcor/services/web_button_link.h"
#include "zelcor/simulation/driver.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Fixture::WebSession;
using Utils::WebButtonUiHelper;
using Zelcor::Services::WebButtonHandler;
using Zelcor::Services::WebButtonLink;
using Zelcor::Simulation::ServiceData;
namespace Ids = Zelcor::Configuration::Ids;

namespace {

// Stands in for the system browser: keeps what it was asked to open.
class UrlOpener : public QObject
{
    Q_OBJECT
public:
    // The handlers apply to the whole process and call the slot by its name, so openUrl must
    // remain a slot that takes a QUrl. A scheme missing from this list would go to the real
    // desktop.
    UrlOpener()
    {
        for (const char* scheme : { "http", "https", "mailto", "kelo" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    }
    // Removes the registrations, so that a later test without an opener does not find this one's
    // handlers.
    ~UrlOpener() override
    {
        for (const char* scheme : { "http", "https", "mailto", "kelo" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList opened;

public slots:
    void openUrl(const QUrl& url) { opened.append(url.toString()); }
};

// Web button 1 with its configured address and target.
struct Button
{
    // Both texts are captured by value for the function that fills in the service's configuration.
    // The button is enabled even when the address is empty, which gives the tests an offered
    // button that is not ready.
    explicit Button(const QString& address = QString(), const QString& target = QString())
        : web([address, target](ServiceData& data) {
            data.configuration.insert(Ids::WebLink1Enabled, true);
            data.configuration.insert(Ids::WebLink1Url, address);
            data.configuration.insert(Ids::WebLink1Target, target);
        })
        , handler(web.session(), web.session()->config(), web.session()->contactsManager(), "en", 0)
        , helper(&handler)
    { }

    // The order of these three members matters: the handler is built from the session and the
    // helper from the handler, and destruction runs the other way round.
    WebSession web;
    WebButtonHandler handler;
    WebButtonUiHelper helper;
};

} // namespace

// Most tests create a Button, give its helper a link and look at where it came out: the helper's
// url for the main window, the openLinkInTab or keloLinkClicked signal, or the UrlOpener that
// replaces the system browser. The helper decides from the link's target and its scheme, and holds
// back addresses that need a token until the handler delivers one. A test that may reach the
// browser creates its UrlOpener first, so the handlers are in place before any link is handled.
class TestWebButtonUiHelper : public QObject
{
    Q_OBJECT
private slots:
    void schemes_data()
    {
        // "delegated" means the address may open inside the program; "kelo" marks the program's
        // own links, which are delegated as well.
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("delegated");
        QTest::addColumn<bool>("kelo");
        QTest::newRow("https") << "https://pages.velmora.test/" << true << false;
        QTest::newRow("http") << "http://pages.velmora.test/" << true << false;
        QTest::newRow("file") << "file:///tmp/page.html" << true << false;
        QTest::newRow("kelo") << "kelo:call?number=100" << true << true;
        // The scheme is compared exactly as written, so capitals are not recognised and such a
        // link is left to the browser.
        QTest::newRow("capitals") << "HTTPS://pages.velmora.test/" << false << false;
        QTest::newRow("kelo in capitals") << "KELO:call" << false << false;
        QTest::newRow("mailto") << "mailto:ann@velmora.test" << false << false;
        QTest::newRow("no colon") << "pages.velmora.test" << false << false;
        // A colon alone is not enough: with nothing before it there is no scheme.
        QTest::newRow("colon first") << ":https" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }
    void schemes()
    {
        QFETCH(QString, url);
        QFETCH(bool, delegated);
        QFETCH(bool, kelo);
        // This button has no address and is not ready, yet both questions are answered, as they
        // depend on the text alone.
        Button button;
        QCOMPARE(button.helper.delegatesLocallyAllowed(url), delegated);
        QCOMPARE(button.helper.isKelo(url), kelo);
    }

    void linksOpenAtTheirTarget_data()
    {
        // The target numbers are 0 for the browser, 1 for the main window and 2 for a tab. In each
        // row at most one of the four places is filled, and an empty text means nothing opened
        // there.
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("browser");
        QTest::addColumn<QString>("mainView");
        QTest::addColumn<QString>("keloLink");
        QTest::addColumn<QString>("tab");
        // The address after {language} is filled in with "en", which Button passes to the handler.
        const QString page = "https://pages.velmora.test/news?lang=en";
        QTest::newRow("main window") << "https://pages.velmora.test/news?lang={language}" << 1 << "" << page << ""
                                     << "";
        QTest::newRow("browser") << "https://pages.velmora.test/news?lang={language}" << 0 << page << ""
                                 << ""
                                 << "";
        QTest::newRow("tab") << "https://pages.velmora.test/news?lang={language}" << 2 << ""
                             << ""
                             << "" << page;
        QTest::newRow("kelo in the main window") << "kelo:call?number=100" << 1 << ""
                                                 << ""
                                                 << "kelo:call?number=100"
                                                 << "";
        // The target decides first: sent to the browser, even a kelo link is opened there and
        // keloLinkClicked stays silent.
        QTest::newRow("kelo to the browser") << "kelo:call?number=100" << 0 << "kelo:call?number=100"
                                             << ""
                                             << ""
                                             << "";
        // Target 1 asks for the main window, but the scheme is not delegated, so the link falls
        // back to the browser.
        QTest::newRow("mailto never inside") << "mailto:ann@velmora.test" << 1 << "mailto:ann@velmora.test"
                                             << ""
                                             << ""
                                             << "";
        QTest::newRow("capitals never inside") << "HTTPS://pages.velmora.test/" << 1 << "https://pages.velmora.test/"
                                               << ""
                                               << ""
                                               << "";
        // A number outside the known modes opens nothing, although the link is still remembered as
        // the unresolved address.
        QTest::newRow("unknown target") << "https://pages.velmora.test/" << 7 << ""
                                        << ""
                                        << ""
                                        << "";
    }
    void linksOpenAtTheirTarget()
    {
        QFETCH(QString, url);
        QFETCH(int, target);
        QFETCH(QString, browser);
        QFETCH(QString, mainView);
        QFETCH(QString, keloLink);
        QFETCH(QString, tab);
        UrlOpener opener;
        // The configured address only makes the button ready; what opens is the address of the
        // link below.
        Button button("https://pages.velmora.test/");
        QSignalSpy kelo(&button.helper, &WebButtonUiHelper::keloLinkClicked);
        QSignalSpy tabs(&button.helper, &WebButtonUiHelper::openLinkInTab);
        WebButtonLink link("News", url, WebButtonLink::LinkOpenMode(target));

        button.helper.handleLink(&link);
        // The unresolved address is the link as given, with {language} still in it.
        QCOMPARE(button.helper.unresolvedUrl(), url);
        QCOMPARE(opener.opened, browser.isEmpty() ? QStringList() : QStringList(browser));
        QCOMPARE(button.helper.url(), mainView);
        // value() gives an empty default when the signal never came, so an empty expected text
        // also checks for silence.
        QCOMPARE(kelo.value(0).value(0).toString(), keloLink);
        QCOMPARE(tabs.value(0).value(0).toString(), tab);
    }

    void sameAddressTellsOnce()
    {
        Button button("https://pages.velmora.test/");
        QSignalSpy urls(&button.helper, &WebButtonUiHelper::urlChanged);
        QSignalSpy unresolved(&button.helper, &WebButtonUiHelper::unresolvedUrlChanged);
        button.helper.handleLink("https://pages.velmora.test/a", true);
        // Unlike a page loader's reload, the same address again emits neither signal a second
        // time.
        button.helper.handleLink("https://pages.velmora.test/a", true);
        QCOMPARE(urls.count(), 1);
        QCOMPARE(unresolved.count(), 1);
    }

    void configuredAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("where");
        QTest::newRow("main") << "https://pages.velmora.test/"
                              << "main"
                              << "main";
        QTest::newRow("tab") << "https://pages.velmora.test/"
                             << "tab"
                             << "tab";
        QTest::newRow("browser") << "https://pages.velmora.test/"
                                 << "browser"
                                 << "browser";
        // The configured target follows the same scheme rule as a link's: mailto leaves the main
        // window for the browser.
        QTest::newRow("main, not delegated") << "mailto:help@velmora.test"
                                             << "main"
                                             << "browser";
    }
    void configuredAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, target);
        QFETCH(QString, where);
        UrlOpener opener;
        Button button(address, target);
        QSignalSpy tabs(&button.helper, &WebButtonUiHelper::openLinkInTab);
        // Without arguments the button's own configured address and target are used.
        button.helper.handleLink();
        // All three places are checked in each row, so an address opened twice in different places
        // would fail too.
        QCOMPARE(!button.helper.url().isEmpty(), where == "main");
        QCOMPARE(tabs.count(), where == "tab" ? 1 : 0);
        QCOMPARE(opener.opened.size(), where == "browser" ? 1 : 0);
    }

    void notReadyIgnoresLinks()
    {
        UrlOpener opener;
        Button button; // offered without an address
        QVERIFY(!button.handler.getReady());
        // A button that is not ready drops the given link and its own address alike, and does not
        // even remember them as unresolved.
        button.helper.handleLink("https://pages.velmora.test/", true);
        button.helper.handleLink();
        QVERIFY(button.helper.unresolvedUrl().isEmpty() && button.helper.url().isEmpty());
        QVERIFY(opener.opened.isEmpty());
        QCOMPARE(button.helper.getTooltip(button.handler.getError()), QStringLiteral("Configuration error"));
    }

    void linksWaitForTheirToken()
    {
        UrlOpener opener;
        Button button("https://pages.velmora.test/");
        QVERIFY(button.helper.isLoginTokenRequired("https://pages.velmora.test/a?t={token}"));
        QSignalSpy urls(&button.helper, &WebButtonUiHelper::urlChanged);
        // Two links wait at the same time, each with its own destination: true is the main window,
        // false the browser. The unresolved address is that of the later one.
        button.helper.handleLink("https://pages.velmora.test/a?t={token}", true);
        button.helper.handleLink("https://pages.velmora.test/b?t={token}", false);
        QVERIFY(button.helper.url().isEmpty() && opener.opened.isEmpty());
        QCOMPARE(button.helper.unresolvedUrl(), QStringLiteral("https://pages.velmora.test/b?t={token}"));

        QVERIFY(urls.wait(2000));
        // The spy only covers the first link; the second may open a moment later, so this check
        // keeps trying.
        QTRY_COMPARE(opener.opened.size(), 1);
        const QString token = QUrlQuery(QUrl(button.helper.url())).queryItemValue("t");
        QVERIFY(token.size() >= 32);
        // Both links are filled with the same token, read here from the main window's address.
        QCOMPARE(opener.opened.first(), "https://pages.velmora.test/b?t=" + token);
        // A token nobody waits for opens nothing.
        emit button.handler.loginTokenReceived(99, "late");
        // The answer numbered 99 matches no waiting link, so neither destination changes.
        QCOMPARE(urls.count(), 1);
        QCOMPARE(opener.opened.size(), 1);
    }

    void refusedTokenOpensWithAnEmptyOne()
    {
        Button button("https://pages.velmora.test/");
        button.web.driver()->answerTokenRequests(false);
        QSignalSpy urls(&button.helper, &WebButtonUiHelper::urlChanged);
        // The second placeholder shows that only the token is emptied; {contact:email} stays as
        // written.
        button.helper.handleLink("https://pages.velmora.test/a?t={token}&c={contact:email}", true);
        QVERIFY(urls.wait(2000));
        // Unlike a page loader, which fails on a refused token, the button still opens its address
        // with an empty value.
        QCOMPARE(button.helper.url(), QStringLiteral("https://pages.velmora.test/a?t=&c={contact:email}"));
    }

    void tooltips()
    {
        Button button;
        QCOMPARE(button.helper.getTooltip(0), QStringLiteral("Web Link"));
        QCOMPARE(button.helper.getTooltip(1), QStringLiteral("Configuration error"));
        QCOMPARE(button.helper.getTooltip(2), QStringLiteral("Unable to load content"));
        // An error number without a text of its own gets the same tooltip as 0, no error.
        QCOMPARE(button.helper.getTooltip(3), QStringLiteral("Web Link"));
    }
};

// The generated code included below serves UrlOpener as well as the test class, since both have
// Q_OBJECT in this source file.
QTEST_MAIN(TestWebButtonUiHelper)
#include "tst_web_button_ui_helper.moc"
