// The web engine is loaded from its own module on first use: before it the program maps none of
// its libraries; after it the web views' default profile exists and the core library has its
// cookie store.

#include "startup.h"
#include "zelcor/sessions/ostrel_login.h"

#include <QFile>
#include <QGuiApplication>
#include <QtTest>

namespace {

bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt5WebEngineCore");
}

} // namespace

class TestWebEngineStart : public QObject
{
    Q_OBJECT
private slots:
    void notAllowedStartsNothing()
    {
        QVERIFY(!Startup::startWebEngine());
        QVERIFY(!webEngineMapped());
    }

    void firstWebViewStartsItOnce()
    {
        Startup::initializeWebEngine();
        QVERIFY(!webEngineMapped());
        QQuickWebEngineProfile* profile = Startup::startWebEngine();
        QVERIFY(profile);
        QVERIFY(webEngineMapped());
        QVERIFY(Zelcor::Sessions::OstrelLogin::cookieStore());
        QCOMPARE(Startup::startWebEngine(), profile);
    }
};

int main(int argc, char** argv)
{
    Startup::prepareBeforeApplication();
    QGuiApplication application(argc, argv);
    TestWebEngineStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_web_engine_start.moc"
