// Where the session's context may be posted: only to the page that was loaded, by its origin,
// never to a page the view was sent on to, nor to pages without an origin of their own.

#include "Utils/web_message_origin.h"

#include <QUrl>
#include <QtTest>

class TestWebMessageOrigin : public QObject
{
    Q_OBJECT
private slots:
    void targetOrigin_data()
    {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("origin");
        const QString page = QStringLiteral("https://ostrel.velmora.test/panel?lang=de&ostrelLoginToken=abc");
        QTest::newRow("the loaded page") << page << page << "https://ostrel.velmora.test";
        QTest::newRow("another page of the site") << page << "https://ostrel.velmora.test/other#top"
                                                  << "https://ostrel.velmora.test";
        QTest::newRow("default port written") << page << "https://ostrel.velmora.test:443/panel"
                                              << "https://ostrel.velmora.test";
        QTest::newRow("own port kept") << "http://127.0.0.1:8080/panel"
                                       << "http://127.0.0.1:8080/x"
                                       << "http://127.0.0.1:8080";
        QTest::newRow("user info left out") << page << "https://someone:secret@ostrel.velmora.test/panel"
                                            << "https://ostrel.velmora.test";
        QTest::newRow("redirected to another site") << page << "https://tracker.example.org/panel"
                                                    << "";
        QTest::newRow("a look-alike host") << page << "https://ostrel.velmora.test.example.org/panel"
                                           << "";
        QTest::newRow("another port") << page << "https://ostrel.velmora.test:8443/panel"
                                      << "";
        QTest::newRow("downgraded to http") << page << "http://ostrel.velmora.test/panel"
                                            << "";
        const QString local = QStringLiteral("qrc:/zelcor/pages/ostrel.html?lang=en");
        // Every resource page shares the origin "qrc:": only the loaded one qualifies.
        QTest::newRow("the loaded resource page") << local << "qrc:/zelcor/pages/ostrel.html?lang=fr"
                                                  << "qrc://";
        QTest::newRow("another resource page") << local << "qrc:/zelcor/pages/banner.html"
                                               << "";
        QTest::newRow("the loaded file") << "file:///opt/ostrel/panel.html"
                                         << "file:///opt/ostrel/panel.html#x"
                                         << "file://";
        QTest::newRow("another file") << "file:///opt/ostrel/panel.html"
                                      << "file:///home/user/notes.html"
                                      << "";
        QTest::newRow("a resource page shown for a file") << "file:///opt/ostrel/panel.html"
                                                          << "qrc:/zelcor/pages/ostrel.html"
                                                          << "";
        QTest::newRow("a data page") << "data:text/html,<p>x</p>"
                                     << "data:text/html,<p>x</p>"
                                     << "";
        QTest::newRow("about:blank") << page << "about:blank"
                                     << "";
        QTest::newRow("nothing shown") << page << ""
                                       << "";
        QTest::newRow("nothing loaded") << "" << page << "";
    }
    void targetOrigin()
    {
        QFETCH(QString, loaded);
        QFETCH(QString, shown);
        QTEST(Utils::webMessageTargetOrigin(QUrl(loaded), QUrl(shown)), "origin");
    }
};

QTEST_GUILESS_MAIN(TestWebMessageOrigin)
#include "tst_web_message_origin.moc"
