// Where a file chooser opens: the folder last chosen from, else the user's folder of that kind,
// else the home folder, and never the program's data folder or a folder below it, however it is
// named.

#include "Utils/chooser_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Utils::ChooserFolder;

// Checks the choice of a start folder in three ways: choose() called directly with rows of
// candidate paths, the remembered folder through setLastUsed() and startFolder(), and the pictures
// default under a changed environment. The tests share one scratch tree, which initTestCase()
// builds before they run. Results are compared with canonical paths, because a link or a dotted
// path can name the same folder in another spelling.
class TestChooserFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;

    // Joins the text only and doesn't check that the folder exists, so rows can name missing ones
    // such as home/Gone.
    QString path(const QString& relative) const { return QDir(m_Root.path()).filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Root.isValid());
        // home/Pictures is left out on purpose: picturesOpenInThePicturesFolder() needs it absent
        // at first and makes it halfway through.
        for (const char* folder : { "home/Documents", "home/.local/share/Velmora/logs", "home/Projects" })
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        // The link's own path lies outside the data folder, so comparing path texts would miss it.
        // Only following the link shows where it leads.
        QVERIFY(QFile::link(path("home/.local/share/Velmora"), path("home/data-link")));
    }

    void choose_data()
    {
        QTest::addColumn<QString>("lastUsed");
        QTest::addColumn<QString>("documents"); // the user's folder of the kind
        QTest::addColumn<QString>("expected");
        QTest::newRow("first time: documents") << ""
                                               << "home/Documents"
                                               << "home/Documents";
        QTest::newRow("the last folder") << "home/Projects"
                                         << "home/Documents"
                                         << "home/Projects";
        QTest::newRow("last folder gone") << "home/Gone"
                                          << "home/Documents"
                                          << "home/Documents";
        // home/Nothing is never made, so with no last folder either, home is the only candidate
        // left.
        QTest::newRow("no documents folder: home") << ""
                                                   << "home/Nothing"
                                                   << "home";
        QTest::newRow("the data folder") << "home/.local/share/Velmora"
                                         << "home/Documents"
                                         << "home/Documents";
        QTest::newRow("below the data folder") << "home/.local/share/Velmora/logs"
                                               << "home/Documents"
                                               << "home/Documents";
        QTest::newRow("the data folder by a link") << "home/data-link"
                                                   << "home/Documents"
                                                   << "home/Documents";
        // home/Projects exists, so the path resolves: up from Projects to home, then down into the
        // data folder.
        QTest::newRow("by a dotted path") << "home/Projects/../.local/share/Velmora"
                                          << "home/Documents"
                                          << "home/Documents";
        // The user's own folder of the kind falls under the same rule as the last folder. Here it
        // exists but lies in the data folder, so home is chosen.
        QTest::newRow("documents inside the data folder") << ""
                                                          << "home/.local/share/Velmora/logs"
                                                          << "home";
    }
    void choose()
    {
        QFETCH(QString, lastUsed);
        QFETCH(QString, documents);
        QFETCH(QString, expected);
        // An empty last folder is passed as a null string. Through path() it would become the
        // scratch root, which exists and would pass for a real last folder.
        const QString chosen = ChooserFolder::choose(lastUsed.isEmpty() ? QString() : path(lastUsed), path(documents),
            path("home"), path("home/.local/share/Velmora"));
        // The canonical path of a missing folder is empty, while the expected folders exist, so
        // choosing a missing folder fails here.
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(path(expected)).canonicalFilePath());
    }

    // Only a local folder is remembered, and each kind of file remembers its own.
    void rememberedFolderIsOffered()
    {
        ChooserFolder::setLastUsed(ChooserFolder::FilesToSend, QUrl::fromLocalFile(path("home/Projects")));
        // Sent after the local folder: had the web address been stored, the next check would no
        // longer get home/Projects.
        ChooserFolder::setLastUsed(ChooserFolder::FilesToSend, QUrl(QStringLiteral("https://files.example/share")));
        QCOMPARE(ChooserFolder::startFolder(ChooserFolder::FilesToSend).toLocalFile(),
            QFileInfo(path("home/Projects")).canonicalFilePath());
        QVERIFY(ChooserFolder::startFolder(ChooserFolder::Pictures)
            != ChooserFolder::startFolder(ChooserFolder::FilesToSend));
    }

    // A first photo is looked for among the user's pictures, and in the home folder when there
    // is no pictures folder.
    void picturesOpenInThePicturesFolder()
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        // Both variables are set before the location is asked for. The scratch .config holds no
        // user-dirs.dirs, so the pictures folder falls back to Pictures below HOME.
        qputenv("HOME", path("home").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", path("home/.config").toLocal8Bit());
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QCOMPARE(pictures, path("home/Pictures"));
        QCOMPARE(ChooserFolder::startFolder(ChooserFolder::Pictures).toLocalFile(), QDir(path("home")).canonicalPath());
        QVERIFY(QDir().mkpath(pictures));
        // The same call now gives another answer, so whether the folder exists must be looked at
        // on each call and not kept from the first.
        QCOMPARE(ChooserFolder::startFolder(ChooserFolder::Pictures).toLocalFile(), QDir(pictures).canonicalPath());
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    }
};

QTEST_MAIN(TestChooserFolder)
#include "tst_chooser_folder.moc"
