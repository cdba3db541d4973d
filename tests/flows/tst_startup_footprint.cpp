// What the program has loaded and started by the time its sign-in window shows, on an X display
// of its own: on the software scene graph no OpenGL driver (Mesa, its Gallium drivers, LLVM) is
// mapped, and neither the web engine's libraries nor its helper processes, since no web page exists
// yet.

#include "process_tree.h"
#include "velmora_run.h"
#include "xvfb_display.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The window system's OpenGL driver. The dispatch libraries (libGL.so.1, libGLX.so.0,
// libGLdispatch.so.0) are not in it: Qt's GUI library links them, and they load no driver.
const QRegularExpression glDriver(QStringLiteral("libGLX_mesa|libEGL_mesa|libglapi|_dri\\.so|libgallium|libLLVM"));

QStringList driverFiles(qint64 pid)
{
    return TestSupport::mappedFiles(pid).filter(glDriver);
}

QStringList webEngineLibraries(qint64 pid)
{
    return TestSupport::mappedFiles(pid).filter(QStringLiteral("libQt5WebEngine"));
}

QStringList webEngineHelpers(qint64 pid)
{
    QStringList helpers;
    for (qint64 child : TestSupport::descendantProcesses(pid)) {
        const QString command = TestSupport::processCommandLine(child);
        if (command.contains(QLatin1String("QtWebEngineProcess")))
            helpers << command;
    }
    return helpers;
}

} // namespace

class TestStartupFootprint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (m_Display.name().isEmpty())
            QSKIP("No Xvfb to start the program on");
    }

    void signInWindowLoadsOnlyWhatItNeeds_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("glDriverMapped");
        QTest::newRow("software scene graph") << QStringList() << false;
        // The OpenGL scene graph keeps its driver: the check above sees a driver where there is one.
        QTest::newRow("OpenGL scene graph") << QStringList { QStringLiteral("--opengl") } << true;
    }
    void signInWindowLoadsOnlyWhatItNeeds()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, glDriverMapped);
        VelmoraFolders folders;
        QProcessEnvironment environment = folders.environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_Display.name());
        environment.remove(QStringLiteral("QT_QUICK_BACKEND"));
        environment.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
        VelmoraRun run(environment, QStringList { QStringLiteral("--disable-breakpad") } + arguments);
        QVERIFY(run.started());
        QVERIFY2(run.waitForLog(QStringLiteral("First frame of the first window shown"), 60000), qPrintable(run.log()));
        QVERIFY2(run.waitForLog(QStringLiteral("Login state 3 -> 5")), qPrintable(run.log()));
        // Time for anything started late (a helper process) to show.
        QTest::qWait(1000);
        QVERIFY(run.isRunning());

        const QStringList driver = driverFiles(run.processId());
        QVERIFY2(driver.isEmpty() != glDriverMapped, qPrintable(driver.join(QLatin1Char('\n'))));
        const QStringList libraries = webEngineLibraries(run.processId());
        QVERIFY2(libraries.isEmpty(), qPrintable(libraries.join(QLatin1Char('\n'))));
        const QStringList helpers = webEngineHelpers(run.processId());
        QVERIFY2(helpers.isEmpty(), qPrintable(helpers.join(QLatin1Char('\n'))));
    }

private:
    TestSupport::XvfbDisplay m_Display;
};

QTEST_GUILESS_MAIN(TestStartupFootprint)
#include "tst_startup_footprint.moc"
