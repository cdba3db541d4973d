// The program installed into a prefix as a user or a package would: everything the desktop needs
// is in place and passes the desktop's own validators, and the installed copy starts on its own
// libraries, without the build folder.

#include "kelo_build_paths.h"
#include "velmora_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Installs the built program once into a temporary prefix and checks the result from outside, with
// command-line tools and by running the installed program itself. initTestCase runs cmake
// --install and leaves the prefix in m_Prefix, from which installed() derives the paths the slots
// use. runTool() turns a tool's run into an exit code and text, and desktopEntry() reads the keys
// to compare. The later slots need that installation but not one another's results.
const QString desktopId = QStringLiteral("example.tarnel.Velmora");

// An exit code of -1 means that the tool did not start, crashed or ran out of time; output then
// holds an error message rather than the tool's text.
struct Outcome
{
    int exitCode = -1;
    QString output;
};

Outcome runTool(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess process;
    // Standard error is merged in so that a validator's complaints reach output whichever stream
    // they use.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Outcome outcome;
    // waitForFinished is false both for a tool that cannot start and for one that exceeds the
    // timeout. Returning destroys the QProcess, which kills a tool still running.
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        outcome.output = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return outcome;
    }
    outcome.exitCode = process.exitCode();
    outcome.output = QString::fromLocal8Bit(process.readAll());
    return outcome;
}

// The keys of a desktop entry's main group, values as written.
QHash<QString, QString> desktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QHash<QString, QString> keys;
    bool inMainGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Other groups, such as those of desktop actions, may have an Exec or Icon of their own,
        // so keys count only under the [Desktop Entry] header. A value runs to the end of the
        // line: A=b=c gives key A with value b=c.
        if (line.startsWith(QLatin1Char('[')))
            inMainGroup = line == QLatin1String("[Desktop Entry]");
        else if (inMainGroup && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

} // namespace

class TestDesktopInstall : public QObject
{
    Q_OBJECT
private:
    // A prefix with a blank in it: the entry's Exec must quote the program.
    QTemporaryDir m_Root;
    QString m_Prefix;

    QString installed(const QString& path) const { return QDir(m_Prefix).filePath(path); }
    QString entryFile() const { return installed(QStringLiteral("share/applications/%1.desktop").arg(desktopId)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Root.isValid());
        m_Prefix = m_Root.filePath(QStringLiteral("my prefix"));
        const Outcome install = runTool(QStringLiteral("cmake"),
            { QStringLiteral("--install"), QStringLiteral(KELO_BUILD_DIR), QStringLiteral("--prefix"), m_Prefix });
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void filesAreInPlace_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("program") << QStringLiteral("bin/velmora");
        for (const char* library : { "libkelo_ui.so", "libzelcor.so", "libqor.so", "libwinapi.so", "libsingleapp.so",
                 "liborsk.so", "kelo_webengine.so", "zelcor_audio.so" })
            QTest::newRow(library) << QStringLiteral("lib/velmora/") + QLatin1String(library);
        QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(desktopId);
        QTest::newRow("metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(desktopId);
        for (int size : { 16, 24, 32, 48, 64, 128, 256 })
            QTest::newRow(qPrintable(QStringLiteral("icon %1").arg(size)))
                << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(desktopId);
        QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(desktopId);
    }

    void filesAreInPlace()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(installed(path)));
        if (path.endsWith(QLatin1String(".png"))) {
            // Part 3 of the path, counted from 0, is the size folder:
            // share/icons/hicolor/48x48/apps gives 48x48 and then 48. A file that cannot be
            // decoded gives an empty image, which fails the comparison too.
            const int size = path.section(QLatin1Char('/'), 3, 3).section(QLatin1Char('x'), 0, 0).toInt();
            QCOMPARE(QImage(installed(path)).size(), QSize(size, size));
        }
    }

    void desktopEntryNamesTheInstalledProgram()
    {
        const Outcome validation = runTool(QStringLiteral("desktop-file-validate"), { entryFile() });
        // Warnings fail the test as well: the validator must exit with 0 and print nothing.
        QVERIFY2(validation.exitCode == 0 && validation.output.trimmed().isEmpty(), qPrintable(validation.output));

        const QHash<QString, QString> entry = desktopEntry(entryFile());
        QCOMPARE(entry.value(QStringLiteral("Exec")),
            QStringLiteral("\"%1\" %u").arg(installed(QStringLiteral("bin/velmora"))));
        QCOMPARE(entry.value(QStringLiteral("Icon")), desktopId);
        // Qt names its windows' class after the application.
        QCOMPARE(entry.value(QStringLiteral("StartupWMClass")), QStringLiteral("Velmora"));
        QCOMPARE(entry.value(QStringLiteral("MimeType")),
            QStringLiteral("x-scheme-handler/kelo;x-scheme-handler/tel;x-scheme-handler/callto;"));
        QCOMPARE(entry.value(QStringLiteral("Categories")), QStringLiteral("Network;InstantMessaging;Telephony;"));
    }

    void metainfoValidates()
    {
        const Outcome validation = runTool(QStringLiteral("appstreamcli"),
            { QStringLiteral("validate"), QStringLiteral("--no-net"),
                installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(desktopId)) });
        QVERIFY2(validation.exitCode == 0, qPrintable(validation.output));
    }

    void installedProgramRunsOnItsOwnLibraries()
    {
        const Outcome dynamic
            = runTool(QStringLiteral("readelf"), { QStringLiteral("-d"), installed(QStringLiteral("bin/velmora")) });
        // The loader replaces $ORIGIN with the folder of the executable, so from bin this entry
        // leads to lib/velmora of the same prefix, wherever that prefix is.
        QVERIFY2(dynamic.output.contains(QStringLiteral("$ORIGIN/../lib/velmora")), qPrintable(dynamic.output));
        QVERIFY2(!dynamic.output.contains(QStringLiteral(KELO_BUILD_DIR)), qPrintable(dynamic.output));

        VelmoraFolders folders;
        QProcessEnvironment environment = folders.environment();
        // The loader also searches the folders in this variable, which could supply libraries from
        // elsewhere and hide a wrong run path.
        environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
        VelmoraRun run(installed(QStringLiteral("bin/velmora")), environment, {});
        QVERIFY(run.started());
        QVERIFY2(run.waitForLog(QStringLiteral("Application initialization is complete")), qPrintable(run.log()));
        // The kernel lists here the files mapped into the process, which must still be running.
        // The wait for the initialization record gives the program time to load its libraries.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(run.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QString mapped = QString::fromLocal8Bit(maps.readAll());
        QVERIFY(mapped.contains(installed(QStringLiteral("lib/velmora/libkelo_ui.so"))));
        QVERIFY(!mapped.contains(QStringLiteral(KELO_BUILD_DIR)));
    }
};

QTEST_GUILESS_MAIN(TestDesktopInstall)
#include "tst_desktop_install.moc"
