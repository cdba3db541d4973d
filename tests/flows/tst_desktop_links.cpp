// Links from the desktop: a first start in a fresh home makes the program the desktop's handler of
// "kelo:" links, and a link the desktop opens (xdg-open) while the program runs reaches the
// running instance once.

#include "kelo_build_paths.h"
#include "velmora_run.h"
#include "xvfb_display.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

const QString entryId = QStringLiteral("example.tarnel.Velmora.desktop");
const QString productLinkHandled = QStringLiteral("Link waits for a session");

QString runTool(const QProcessEnvironment& environment, const QString& program, const QStringList& arguments,
    int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(20000))
        return QString();
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

} // namespace

class TestDesktopLinks : public QObject
{
    Q_OBJECT
private slots:
    void firstStartRegistersAndDesktopLinksReachTheRunningInstance()
    {
        TestSupport::XvfbDisplay display; // xdg-open hands links to programs only on a display
        QVERIFY(!display.name().isEmpty());
        VelmoraFolders folders;
        QProcessEnvironment environment = folders.environment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        // The desktop's generic tools, as on a desktop they do not know.
        environment.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
        environment.remove(QStringLiteral("BROWSER"));

        VelmoraRun first(environment, {});
        QVERIFY2(first.waitForLog(QStringLiteral("Application initialization is complete")), qPrintable(first.log()));

        // The program is not installed: its entry is written to the user's folder, and made the
        // default in the background.
        const QString userEntry = folders.path() + QStringLiteral("/data/applications/") + entryId;
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(userEntry), 10000);
        QString handler;
        for (int tries = 0; tries < 100 && handler != entryId; ++tries) {
            handler = runTool(environment, QStringLiteral("xdg-mime"),
                { QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/kelo") });
            if (handler != entryId)
                QTest::qWait(100);
        }
        QCOMPARE(handler, entryId);
        QFile entry(userEntry);
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY2(
            text.contains(QStringLiteral("\nExec=%1 %u\n").arg(QStringLiteral(KELO_VELMORA_BINARY))), qPrintable(text));
        QCOMPARE(runTool(environment, QStringLiteral("desktop-file-validate"), { userEntry }), QString());

        // The desktop opens a link: a second start hands it over, and the running instance takes
        // it once.
        QVERIFY(!first.log().contains(productLinkHandled));
        const QString payload = QString::fromLatin1(QByteArray(R"(chat="team@conference.velmora.test")").toBase64());
        int opened = -1;
        runTool(environment, QStringLiteral("xdg-open"), { QStringLiteral("kelo:") + payload }, &opened);
        QCOMPARE(opened, 0);
        QVERIFY2(first.waitForLog(productLinkHandled, 15000), qPrintable(first.log()));
        QTest::qWait(300); // the program runs in a process of its own: time for a late record
        QCOMPARE(first.log().count(productLinkHandled), 1);
        QVERIFY(first.isRunning());
    }
};

QTEST_GUILESS_MAIN(TestDesktopLinks)
#include "tst_desktop_links.moc"
