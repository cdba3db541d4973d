// The desktop's side of link-scheme registration: the Exec line of the entry written, which entry
// is written where, and the associations read back as the desktop's tools read them.

#include <winapi/xdg_link_handler.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates missing folders and replaces existing content; the file is closed, and so written out,
// on return. A failed QVERIFY here marks the test as failed but returns only from this helper, so
// the caller carries on.
void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

// A missing or unreadable file gives a null string, which compares equal to the text of an empty
// file.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestXdgLinkHandler : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Dir;
    QString m_Program;

    QString userApps() const { return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation); }
    // Has to match XDG_DATA_DIRS as set in initTestCase(): the variable names the "system" folder,
    // and entries are looked up in "applications" below it.
    QString systemApps() const { return m_Dir.filePath(QStringLiteral("system/applications")); }
    WinApi::Xdg::LinkHandler handler(const QString& id) const
    {
        return { QStringLiteral("kelo"), id, m_Program, QStringLiteral("Velmora"), QStringLiteral("Velmora") };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        // A second data folder stands for the system's, where installed entries lie.
        qputenv("XDG_DATA_DIRS", m_Dir.filePath(QStringLiteral("system")).toUtf8());
        // With no desktop named, only the common association lists count, until a test names a
        // desktop itself.
        qunsetenv("XDG_CURRENT_DESKTOP");
        m_Program = m_Dir.filePath(QStringLiteral("bin/velmora"));
        // An empty file with the owner's execute bit is enough as the program, since the tests
        // only compare its path.
        writeFile(m_Program, QString());
        QFile::setPermissions(m_Program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void execArgument_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain path") << "/opt/velmora/bin/velmora"
                                    << "/opt/velmora/bin/velmora";
        QTest::newRow("blank") << "/opt/my apps/velmora"
                               << "\"/opt/my apps/velmora\"";
        // Two layers of escaping meet here. Quoting the argument puts one backslash before the
        // quote, dollar or backquote, and the entry's own string format doubles that backslash. So
        // each of the three characters ends up with two backslashes before it, and the whole is
        // put in quotes.
        QTest::newRow("quote, dollar, backquote") << "/a\"b$c`d"
                                                  << "\"/a\\\\\"b\\\\$c\\\\`d\"";
        // The same two layers turn one backslash into four: quoting makes it two, and the string
        // format doubles both.
        QTest::newRow("backslash") << "/a\\b"
                                   << "\"/a\\\\\\\\b\"";
        // A single percent sign would start a field code such as the %u that follows the program,
        // so it is doubled. It does not call for quotes.
        QTest::newRow("percent") << "/a%u"
                                 << "/a%%u";
        // An entry is read line by line, so a path with a line break is refused with an empty
        // result, as is an empty path.
        QTest::newRow("line break") << "/a\nb" << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void execArgument()
    {
        QFETCH(QString, text);
        QTEST(WinApi::Xdg::execArgument(text), "exec");
        // What is written reads back as the same program.
        const QString exec = WinApi::Xdg::execArgument(text);
        if (exec.isEmpty())
            return;
        const QString entry = m_Dir.filePath(QStringLiteral("round-trip.desktop"));
        // arg() replaces %1 only, so the field code %u stays in the line, and a percent sign
        // inside the inserted text is not expanded again.
        writeFile(entry, QStringLiteral("[Desktop Entry]\nExec=%1 %u\n").arg(exec));
        QCOMPARE(WinApi::Xdg::entryProgram(entry), text);
    }

    // Not installed: the entry goes to the user's folder, and a later start finds nothing to change.
    void notInstalledWritesTheUsersEntry()
    {
        const QString id = QStringLiteral("test.NotInstalled.desktop");
        QVERIFY(WinApi::Xdg::registerLinkHandler(handler(id)));
        const QString text = readFile(QDir(userApps()).filePath(id));
        // The line breaks on both sides make this match a whole line, so extra text before or
        // after the command would fail.
        QVERIFY2(text.contains(QStringLiteral("\nExec=%1 %u\n").arg(m_Program)), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("\nMimeType=x-scheme-handler/kelo;\n")));
        QVERIFY(text.contains(QStringLiteral("\nStartupWMClass=Velmora\n")));
        QCOMPARE(WinApi::Xdg::entryProgram(id), m_Program);
        // The association is made by xdg-mime running in the background, hence the wait of up to
        // ten seconds. The entry file itself is there as soon as registering returns.
        QTRY_COMPARE_WITH_TIMEOUT(WinApi::Xdg::defaultLinkHandler(QStringLiteral("kelo")), id, 10000);

        QVERIFY(WinApi::Xdg::removeLinkHandlerEntry(id));
        QVERIFY(!QFileInfo::exists(QDir(userApps()).filePath(id)));
        // Its entry gone, the association names nothing that exists.
        QCOMPARE(WinApi::Xdg::defaultLinkHandler(QStringLiteral("kelo")), QString());
    }

    void installedOrUsersOwnEntryIsNotWritten_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("exec");
        QTest::newRow("installed entry starts this program") << "system" << m_Program;
        QTest::newRow("user's own entry starts another") << "user" << QStringLiteral("/usr/bin/other");
    }
    void installedOrUsersOwnEntryIsNotWritten()
    {
        QFETCH(QString, folder);
        QFETCH(QString, exec);
        // The first four letters of the row's tag give test.inst.desktop and test.user.desktop, so
        // the two rows do not meet each other's files.
        const QString id = QStringLiteral("test.%1.desktop").arg(QString::fromLatin1(QTest::currentDataTag()).left(4));
        const QString own = QDir(folder == QLatin1String("system") ? systemApps() : userApps()).filePath(id);
        const QString written = QStringLiteral("[Desktop Entry]\nType=Application\nName=X\nExec=%1 %u\n").arg(exec);
        writeFile(own, written);
        // The result is not checked, because what counts here is that the existing file keeps its
        // exact text.
        WinApi::Xdg::registerLinkHandler(handler(id));
        QCOMPARE(readFile(own), written);
        // A copy in the user's folder would take precedence over the installed entry and hide
        // later updates of it. In the other row the user's folder holds the entry itself, so this
        // check does not apply.
        if (folder == QLatin1String("system"))
            QVERIFY(!QFileInfo::exists(QDir(userApps()).filePath(id)));
    }

    // The desktop's own associations come before the common ones; an entry that does not exist is
    // passed over.
    void defaultLinkHandlerReadsTheAssociations()
    {
        writeFile(QDir(systemApps()).filePath(QStringLiteral("test.Dialer.desktop")),
            QStringLiteral("[Desktop Entry]\nExec=dialer %u\n"));
        writeFile(QDir(systemApps()).filePath(QStringLiteral("test.Phone.desktop")),
            QStringLiteral("[Desktop Entry]\nExec=phone %u\n"));
        // A configuration folder of this case's own: the xdg-mime that registering started in the
        // background for the cases before may still rewrite the common one.
        QTemporaryDir ownConfig;
        QVERIFY(ownConfig.isValid());
        // Kept to be put back at the end, since the environment is shared by the whole process.
        const QByteArray commonConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(ownConfig.path()));
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QCOMPARE(config, ownConfig.path());
        // For tel, test.Gone.desktop comes first but has no file, so the next default,
        // test.Dialer.desktop, is the answer. The phone entry exists too, but an added association
        // ranks below a default.
        writeFile(QDir(config).filePath(QStringLiteral("mimeapps.list")),
            QStringLiteral("[Added Associations]\nx-scheme-handler/tel=test.Phone.desktop;\n"
                           "[Default Applications]\nx-scheme-handler/tel=test.Gone.desktop;test.Dialer.desktop;\n"));
        QCOMPARE(WinApi::Xdg::defaultLinkHandler(QStringLiteral("tel")), QStringLiteral("test.Dialer.desktop"));
        QCOMPARE(WinApi::Xdg::defaultLinkHandler(QStringLiteral("callto")), QString());

        // The variable is a list separated by colons, and its names are lower-cased for the file
        // name: "Test" leads to test-mimeapps.list. The common list still names the dialer, so
        // getting the phone entry proves the order of the two files.
        qputenv("XDG_CURRENT_DESKTOP", "Test:Other");
        writeFile(QDir(config).filePath(QStringLiteral("test-mimeapps.list")),
            QStringLiteral("[Default Applications]\nx-scheme-handler/tel=test.Phone.desktop\n"));
        QCOMPARE(WinApi::Xdg::defaultLinkHandler(QStringLiteral("tel")), QStringLiteral("test.Phone.desktop"));
        qunsetenv("XDG_CURRENT_DESKTOP");
        qputenv("XDG_CONFIG_HOME", commonConfig);
    }
};

// No windows are involved, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestXdgLinkHandler)
#include "tst_xdg_link_handler.moc"
