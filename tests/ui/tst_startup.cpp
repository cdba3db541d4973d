// The entry function's own decisions: renderer, run-mode reset, second-start message, classes.

#include "startup.h"
#include "zelcor/setting/settings.h"

#include <QtTest>

// Calls the Startup functions with made-up arguments and compares what they return or leave in the
// settings. The renderer test seeds those settings itself, so the tests do not depend on each
// other. The run needs no display: it has a core application, and createApplication() is tried
// with run modes that it must turn down.
class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void rendererChoice_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("software");
        const QString program = QStringLiteral("velmora");
        QTest::newRow("no option") << QStringList { program } << true;
        QTest::newRow("capitals") << QStringList { program, QStringLiteral("--OPENGL") } << false;
        QTest::newRow("mixed case among others")
            << QStringList { program, QStringLiteral("--kelo:abc"), QStringLiteral("--OpenGl") } << false;
        // The option has to be the whole argument, in whatever case; a value, a single hyphen or a
        // surrounding link keeps software at true.
        QTest::newRow("with a value") << QStringList { program, QStringLiteral("--opengl=1") } << true;
        QTest::newRow("single hyphen") << QStringList { program, QStringLiteral("-opengl") } << true;
        QTest::newRow("inside a link") << QStringList { program, QStringLiteral("--kelo:--opengl") } << true;
    }
    void rendererChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, software);
        // Both settings start away from the expected result, so an untouched one fails: for
        // "capitals" the 2D renderer starts enabled and must end disabled.
        Zelcor::Setting::Settings::setRunMode(3);
        Zelcor::Setting::Settings::setIs2dRendererEnabled(!software);
        Startup::applyCommandLineOptions(arguments);
        QCOMPARE(Zelcor::Setting::Settings::is2dRendererEnabled(), software);
        QCOMPARE(Zelcor::Setting::Settings::getRunMode(), 0);
    }

    void secondStartMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("program only") << QStringList { QStringLiteral("/opt/velmora") } << QStringLiteral("activate!");
        QTest::newRow("nothing at all") << QStringList {} << QStringLiteral("activate!");
        QTest::newRow("a link") << QStringList { QStringLiteral("/opt/velmora"), QStringLiteral("--kelo:abc") }
                                << QStringLiteral("argv!12:/opt/velmora10:--kelo:abc");
        // Each argument keeps its own length: blanks and hyphens inside one do not split it.
        QTest::newRow("several") << QStringList { QStringLiteral("/opt/velmora"), QStringLiteral("tel:123"),
            QStringLiteral("x y--kelo:z"), QString() }
                                 << QStringLiteral("argv!12:/opt/velmora7:tel:12311:x y--kelo:z0:");
    }
    void secondStartMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QCOMPARE(Startup::secondStartMessage(arguments), message);
    }

    void argumentsKeepTheProgramPath()
    {
        char program[] = "/opt/velmora";
        // The bytes c3 a9 are one character in UTF-8, so this link has 8 characters, not 9.
        char link[] = "--kelo:\xc3\xa9";
        char* argv[] = { program, link };
        QCOMPARE(Startup::argumentsFromArgv(2, argv),
            (QStringList { QStringLiteral("/opt/velmora"), QString::fromUtf8("--kelo:\xc3\xa9") }));
    }

    void unknownRunModeBuildsNothing()
    {
        int argc = 1;
        char program[] = "velmora";
        char* argv[] = { program, nullptr };
        for (int runMode : { -1, 5, 42 })
            QVERIFY(!Startup::createApplication(runMode, argc, argv));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
