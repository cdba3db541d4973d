// The desktop's keyring never takes the sign-in: on a first start in a desktop session whose
// keyring has no default collection yet (creating one would ask the user for its password in a
// prompt of the keyring's own), the program asks the keyring nothing before the user signs in,
// the sign-in window keeps the keyboard, and what the user types signs in.

#include "session_bus.h"
#include "velmora_run.h"
#include "xvfb_display.h"

#include <QProcess>
#include <QtTest>

namespace {

void xdotool(const QProcessEnvironment& environment, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 0);
}

} // namespace

class TestKeyringSignIn : public QObject
{
    Q_OBJECT
private slots:
    void typedSignInReachesTheSignInWindow()
    {
        TestSupport::XvfbDisplay display;
        QVERIFY(!display.name().isEmpty());
        VelmoraFolders folders; // a fresh home: the keyring has no collection at all
        QProcessEnvironment environment = folders.environment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        TestSupport::SessionBus session(environment, QStringLiteral("gnome-keyring-daemon"),
            { QStringLiteral("--start"), QStringLiteral("--foreground"), QStringLiteral("--components=secrets") });
        QVERIFY(!session.address().isEmpty());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session.address());

        VelmoraRun run(environment, {});
        QVERIFY2(run.waitForLog(QStringLiteral("Login state 3 -> 5")), qPrintable(run.log()));
        QTest::qWait(500); // the form takes the keyboard once shown

        // The user name field has the focus; the password field follows it.
        xdotool(environment,
            { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("demo") });
        xdotool(environment, { QStringLiteral("key"), QStringLiteral("Tab") });
        xdotool(environment,
            { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("demo") });
        xdotool(environment, { QStringLiteral("key"), QStringLiteral("Return") });
        QVERIFY2(run.waitForLog(QStringLiteral("Login state 6 -> 7"), 20000), qPrintable(run.log()));

        // Nothing went to the keyring on the way: without Remember password there is nothing to seal.
        const QString log = run.log();
        QVERIFY2(!log.contains(QStringLiteral("desktop's keyring")), qPrintable(log));
        QVERIFY(!QFileInfo::exists(folders.dataFolder() + QStringLiteral("/keys/options.key")));
    }
};

QTEST_GUILESS_MAIN(TestKeyringSignIn)
#include "tst_keyring_sign_in.moc"
