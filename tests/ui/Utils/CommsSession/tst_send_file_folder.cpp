// Where the Send File dialog opens: the folder last sent from, else the documents, else the home
// folder, and never the program's data folder or a folder below it, however it is named.

#include "Utils/CommsSession/send_file_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Utils::SendFileFolder;

// Builds a small home tree in a temporary directory once, then runs SendFileFolder::choose over it
// row by row and compares the resolved paths. Rows hold paths relative to the temporary root, and
// path() makes them absolute for the call. The last test goes through setLastUsed and startFolder
// instead, and depends on the order of its two setLastUsed calls.
class TestSendFileFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_Root;

    QString path(const QString& relative) const { return QDir(m_Root.path()).filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Root.isValid());
        // mkpath also creates missing parents, so these three entries give home and the data
        // folder Velmora as well.
        for (const char* folder : { "home/Documents", "home/.local/share/Velmora/logs", "home/Projects" })
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        // The link's own path lies outside the data folder, so comparing path text alone would not
        // recognise it.
        QVERIFY(QFile::link(path("home/.local/share/Velmora"), path("home/data-link")));
    }

    void choose_data()
    {
        QTest::addColumn<QString>("lastUsed");
        QTest::addColumn<QString>("documents");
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
        // home/Nothing is never created, so both candidates drop out and home is left.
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
        // As text this path begins with home/Projects, an allowed folder; only resolving the ".."
        // shows where it leads.
        QTest::newRow("by a dotted path") << "home/Projects/../.local/share/Velmora"
                                          << "home/Documents"
                                          << "home/Documents";
        QTest::newRow("documents inside the data folder") << ""
                                                          << "home/.local/share/Velmora/logs"
                                                          << "home";
    }
    void choose()
    {
        QFETCH(QString, lastUsed);
        QFETCH(QString, documents);
        QFETCH(QString, expected);
        // An empty column is passed as an empty string, because path("") would give the temporary
        // root, a folder that exists.
        const QString chosen = SendFileFolder::choose(lastUsed.isEmpty() ? QString() : path(lastUsed), path(documents),
            path("home"), path("home/.local/share/Velmora"));
        // canonicalFilePath is empty for a path that does not exist. The expected folders all
        // exist, so a missing choice cannot match.
        QCOMPARE(QFileInfo(chosen).canonicalFilePath(), QFileInfo(path(expected)).canonicalFilePath());
    }

    // Only a local folder is remembered.
    void rememberedFolderIsOffered()
    {
        SendFileFolder::setLastUsed(QUrl::fromLocalFile(path("home/Projects")));
        // Must follow the local folder: the check below shows that a web address neither replaces
        // nor clears it.
        SendFileFolder::setLastUsed(QUrl(QStringLiteral("https://files.example/share")));
        QCOMPARE(SendFileFolder::startFolder().toLocalFile(), QFileInfo(path("home/Projects")).canonicalFilePath());
    }
};

QTEST_MAIN(TestSendFileFolder)
#include "tst_send_file_folder.moc"
