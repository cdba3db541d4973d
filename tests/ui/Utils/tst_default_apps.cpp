// The default program look-up over seeded registry values, the desktop's associations and files
// in a scratch folder.

#include "Utils/default_apps.h"

#include <winapi/registry.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Looks for a protocol's default program in seeded registry entries, in the desktop's associations
// and among the start menu shortcuts. A look-up row lists its entries as Values. lookup() points
// KELO_REGISTRY_FILE at a file of the row's own, lets seed() write the entries there, and then
// asks isDefaultAppSetForProtocol(). The variable must be set before seeding, or the entries would
// land in another row's file. The association test points it at a file that is never seeded.
typedef QList<QPair<QString, QString>> Values; // full key path + "|" + value name, value
}
// Lets QTest keep a Values column in a QVariant. The macro specialises a Qt template, so it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Values)

class TestDefaultApps : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_Dir;
    QString m_Exe;

    static void seed(const Values& values)
    {
        for (const auto& entry : values) {
            // The bar parts the key from the value name. For
            // "HKEY_CLASSES_ROOT\mailto|DefaultIcon/Default" the key is "HKEY_CLASSES_ROOT\mailto"
            // and the name is "DefaultIcon/Default".
            WinApi::RegistrySettings key(entry.first.section(QLatin1Char('|'), 0, 0));
            QVERIFY(key.setValue(entry.first.section(QLatin1Char('|'), 1), entry.second));
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Dir.isValid());
        m_Exe = m_Dir.filePath(QStringLiteral("mailer.exe"));
        QFile file(m_Exe);
        // Opening for writing creates the file, and it stays empty. The rows that expect a program
        // need no more than a file at this path.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    void lookup_data()
    {
        // The four prefixes end with the bar, so a row only has to add the value name.
        const QString mru = QStringLiteral(
            "HKEY_CURRENT_"
            "USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\mailto\\OpenWithList|");
        const QString hkcu = QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes\\mailto|");
        const QString hkcr = QStringLiteral("HKEY_CLASSES_ROOT\\mailto|");
        const QString clients = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Clients\\Mail|");
        const QString missing = QStringLiteral("/no/such/folder/mailer.exe");
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<Values>("values");
        QTest::addColumn<bool>("found");

        QTest::newRow("empty protocol") << QString() << Values {} << false;
        // With an empty registry the desktop's associations answer, so this row also relies on the
        // desktop having no mailto program.
        QTest::newRow("nothing registered") << "mailto" << Values {} << false;
        // MRUList gives the order of the letters: b comes first but is empty, so a is tried and
        // its file exists.
        QTest::newRow("mru skips empty letter")
            << "mailto" << Values { { mru + "MRUList", "ba" }, { mru + "b", "" }, { mru + "a", m_Exe } } << true;
        // a comes first and has a value, so it settles the answer although its file is missing.
        // The existing file under b is not reached.
        QTest::newRow("first non-empty mru decides")
            << "mailto" << Values { { mru + "MRUList", "ab" }, { mru + "a", missing }, { mru + "b", m_Exe } } << false;
        // The file is the icon value up to the comma, so "mailer.exe,1" leads to mailer.exe. The
        // command names no such file and only has to be there.
        QTest::newRow("user class icon with index") << "mailto"
                                                    << Values { { hkcu + "DefaultIcon/Default", m_Exe + ",1" },
                                                           { hkcu + "shell/open/command/Default", "x %1" } }
                                                    << true;
        // The same icon as in the row before but no open command: the existing file alone is not
        // enough.
        QTest::newRow("user class without command")
            << "mailto" << Values { { hkcu + "DefaultIcon/Default", m_Exe + ",1" } } << false;
        // With two commas nothing is cut off, so a file whose name ends in ",1,2" is looked for,
        // and there is none.
        QTest::newRow("icon with two commas is searched whole")
            << "mailto"
            << Values { { hkcu + "DefaultIcon/Default", m_Exe + ",1,2" }, { hkcu + "shell/open/command/Default", "x" } }
            << false;
        QTest::newRow("machine class") << "mailto"
                                       << Values { { hkcr + "DefaultIcon/Default", m_Exe },
                                              { hkcr + "shell/open/command/Default", "x" } }
                                       << true;
        // The program is the part between the first pair of quotes, and the arguments after it are
        // left out. The client's name, Mailer, is the row's own, so the clients' subkeys must be
        // gone through.
        QTest::newRow("mail client quoted command")
            << "mailto"
            << Values { { clients + "Mailer/Protocols/mailto/shell/open/command/Default",
                   "\"" + m_Exe + "\" -compose \"%1\"" } }
            << true;
        // The same kind of entry as in the row above, asked for another protocol.
        QTest::newRow("mail clients only for mailto")
            << "news"
            << Values { { clients + "Mailer/Protocols/mailto/shell/open/command/Default",
                   "\"" + m_Exe + "\" -compose" } }
            << false;
    }
    void lookup()
    {
        QFETCH(QString, protocol);
        QFETCH(Values, values);
        // The file is named after the row, for example "machine_class.ini" for "machine class", so
        // values seeded for one row can't answer for another.
        qputenv("KELO_REGISTRY_FILE",
            m_Dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".ini").toUtf8());
        seed(values);
        QTEST(Utils::DefaultApps::isDefaultAppSetForProtocol(protocol), "found");
    }

    // With nothing in the registry, the desktop's associations (set with its own tool) answer.
    void desktopAssociationsAnswer_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("found");
        // The space in "dial er" checks that a quoted program path in Exec is read as one piece.
        QTest::newRow("tel to a program that is there") << "tel" << m_Dir.filePath(QStringLiteral("dial er")) << true;
        QTest::newRow("callto to a program that is gone") << "callto" << QStringLiteral("/no/such/dialer") << false;
        QTest::newRow("sip, never associated") << "sip" << QString() << false;
    }
    void desktopAssociationsAnswer()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, program);
        // This file is never seeded, so the registry can't answer before the associations do.
        qputenv("KELO_REGISTRY_FILE", m_Dir.filePath(QStringLiteral("empty.ini")).toUtf8());
        if (!program.isEmpty()) {
            const QString id = QStringLiteral("test-%1.desktop").arg(protocol);
            const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
            QVERIFY(QDir().mkpath(apps));
            QFile entry(QDir(apps).filePath(id));
            QVERIFY(entry.open(QIODevice::WriteOnly));
            // The quotes keep a path with a space together. arg() replaces only a percent sign
            // followed by a digit, so %u stays for the desktop to fill in. For tel the type
            // becomes x-scheme-handler/tel.
            entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Dialer\nExec=\"%1\" %u\n"
                                       "MimeType=x-scheme-handler/%2;\n")
                            .arg(program, protocol)
                            .toUtf8());
            // Closing writes the buffered text out, so that xdg-mime and the look-up find the
            // whole entry.
            entry.close();
            QFile file(program);
            // Only a program inside the scratch folder is created, with the owner's right to run
            // it. /no/such/dialer stays missing, which makes its row expect false.
            if (program.startsWith(m_Dir.path())) {
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.setPermissions(file.permissions() | QFile::ExeOwner);
            }
            QCOMPARE(QProcess::execute(QStringLiteral("xdg-mime"),
                         { QStringLiteral("default"), id, QStringLiteral("x-scheme-handler/") + protocol }),
                0);
        }
        QTEST(Utils::DefaultApps::isDefaultAppSetForProtocol(protocol), "found");
    }

    void startMenuShortcutIsFound()
    {
        const QString apps = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        QVERIFY(QDir().mkpath(apps));
        QFile link(apps + QStringLiteral("/KeloTestMailer.lnk"));
        QVERIFY(link.open(QIODevice::WriteOnly));
        link.close();
        QString path;
        // The search is for an .exe name, yet the .lnk of the same base name answers. The shortcut
        // is an empty file, so its name is enough, and the path returned is that of the shortcut
        // itself.
        QVERIFY(Utils::lookupExecutable(QStringLiteral("KeloTestMailer.exe"), path));
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("KeloTestMailer.lnk"));
        QVERIFY(!Utils::lookupExecutable(QStringLiteral("KeloTestNoSuchMailer.exe"), path));
        // The applications folder is outside the scratch folder, so the shortcut has to be removed
        // by hand or it would stay for later runs.
        link.remove();
    }
};

QTEST_GUILESS_MAIN(TestDefaultApps)
#include "tst_default_apps.moc"
