// The program on a high-density screen: with nothing exported by the desktop (no Qt scale
// variables), the sign-in window on a 192 dpi screen is twice its size on a 96 dpi one.

#include "velmora_run.h"
#include "xvfb_display.h"

#include <QProcess>
#include <QSize>
#include <QtTest>

namespace {

// Gives xdotool up to 10 seconds and returns its standard output only. If the tool cannot be
// started the result is empty, which the caller ends up reading as a zero size.
QString tool(const QProcessEnvironment& environment, const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The size of the program's shown window named "Velmora" once it has kept it for a while.
QSize signInWindowSize(int dpi)
{
    // Locals are destroyed in reverse order, so the run below goes before its folders and this
    // display.
    TestSupport::XvfbDisplay display({ QStringLiteral("-dpi"), QString::number(dpi) });
    if (display.name().isEmpty())
        return QSize();
    VelmoraFolders folders;
    QProcessEnvironment environment = folders.environment();
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Any of these inherited from the caller's desktop could set the scale in place of the
    // screen's own density.
    for (const char* variable : { "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_DEVICE_PIXEL_RATIO" })
        environment.remove(QString::fromLatin1(variable));
    VelmoraRun run(environment, {});
    if (!run.waitForLog(QStringLiteral("Login state 3 -> 5")))
        return QSize();
    QSize size;
    QSize previous;
    // Stops once two readings in a row agree and are not empty, after at most 50 rounds of 200 ms
    // plus tool time. Readings of 0x0, 100x50, 285x400 and 285x400 end it in the fourth round.
    for (int tries = 0; tries < 50 && (size.isEmpty() || size != previous); ++tries) {
        QTest::qWait(200);
        previous = size;
        // The search prints one window id per line; the first is taken.
        const QString window = tool(environment,
            { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                QStringLiteral("^Velmora$") })
                                   .section(QLatin1Char('\n'), 0, 0);
        const QString geometry
            = tool(environment, { QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window });
        QHash<QString, int> values;
        for (const QString& line : geometry.split(QLatin1Char('\n')))
            values.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
        // Missing keys give 0, so a window not yet found counts as empty and the loop goes on.
        size = QSize(values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
    }
    return size;
}

} // namespace

class TestScreenDensity : public QObject
{
    Q_OBJECT
private slots:
    void signInWindowScalesWithTheScreen()
    {
        const QSize normal = signInWindowSize(96);
        // Also catches a failed start, whose default QSize has width -1.
        QCOMPARE(normal.width(), 285);
        const QSize dense = signInWindowSize(192);
        QCOMPARE(dense.width(), 2 * normal.width());
        // Height may be off by 2 pixels: for 401 at 96 dpi, 800 to 804 passes.
        QVERIFY2(qAbs(dense.height() - 2 * normal.height()) <= 2,
            qPrintable(QStringLiteral("%1 against %2").arg(dense.height()).arg(normal.height())));
    }
};

// The test process needs no display of its own, as the program gets one through its environment.
QTEST_GUILESS_MAIN(TestScreenDensity)
#include "tst_screen_density.moc"
