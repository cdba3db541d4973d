// The XMPP console over a signed-in session: traffic listed with its kind's prefix and colour,
// noisy stanzas dropped by the filters, injected stanzas reaching the stream, and script files
// read only when they are small text files.

#include "log_tail.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "session_fixture.h"

#include "libqml/components/xmpp_debug_console.h"
#include "zelcor/services/xmpp/xmpp_debug_console_stream.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmppClient.h>
#include <QXmppMessage.h>
#include <QtTest>

#include <memory>

namespace {
// The texts of one traffic line as the model gives them. lastRow() fills the fields by position,
// so their order here must match the order there.
struct Row
{
    QString prefix;
    QString colour;
    QString shown;
};
} // namespace

// One signed-in session serves all the cases, and each case builds its own console on that
// session's client. A new console starts with an empty list, which the row counts depend on. Most
// checks follow the call directly, because injected stanzas and log lines are listed before the
// call returns.
class TestXmppDebugConsole : public QObject
{
    Q_OBJECT

    TestSupport::SessionFixture m_Fixture;
    QTemporaryDir m_Folder;

    // Fetched anew on each call and usable only between initTestCase() and cleanupTestCase(),
    // while the session is running.
    QXmppClient* client() const { return m_Fixture.session()->getXmppSession()->getXmppClient(); }

    // Finds the list model by its object name inside the QML. A console whose root is not an item
    // gives null.
    static QAbstractItemModel* traffic(QML::XmppDebugConsole& console)
    {
        auto* root = qobject_cast<QQuickItem*>(console.rootObject());
        return root ? root->findChild<QAbstractItemModel*>(QStringLiteral("trafficModel")) : nullptr;
    }

    // Looks up the role number from its name. An unknown name makes key() return 0, which is
    // Qt::DisplayRole, so a misspelt role does not fail by itself.
    static QVariant role(QAbstractItemModel* model, int row, const QByteArray& name)
    {
        return model->data(model->index(row, 0), model->roleNames().key(name));
    }

    // Copies the newest line, so it has to be called again after more traffic. It expects a loaded
    // console with at least one row.
    static Row lastRow(QML::XmppDebugConsole& console)
    {
        QAbstractItemModel* model = traffic(console);
        const int last = model->rowCount() - 1;
        return { role(model, last, "prefix").toString(), role(model, last, "colour").toString(),
            role(model, last, "shown").toString() };
    }

    // A script file of that content; its URL.
    QUrl scriptFile(const QString& name, const QByteArray& content)
    {
        // The file is closed, and its content written out, when this object goes out of scope on
        // return, before a console reads it. If it cannot be opened the URL is empty, which
        // scriptFiles() catches with isValid().
        QFile file(m_Folder.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QUrl();
        file.write(content);
        return QUrl::fromLocalFile(file.fileName());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_Folder.isValid());
        QVERIFY(m_Fixture.start());
        QVERIFY(client()->isConnected());
    }

    void cleanupTestCase() { m_Fixture.stop(); }

    void consoleWindow()
    {
        TestSupport::QmlWarningGuard guard;
        QML::XmppDebugConsole console(client());
        QVERIFY(console.isReady());
        QCOMPARE(console.title(), QStringLiteral("Debug Console"));
        QCOMPARE(console.size(), QSize(800, 600));
        QVERIFY(console.isAlwaysOnTop());
        QVERIFY(traffic(console));

        // Without a client the console stays open but watches nothing.
        QML::XmppDebugConsole idle(nullptr);
        QVERIFY(!idle.isReady());
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Each kind of log line with its prefix and colour.
    void logKinds_data()
    {
        // The kind travels as a plain int, which needs no metatype of its own; logKinds() casts it
        // back.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("colour");
        QTest::newRow("debug") << int(QXmppLogger::DebugMessage) << "DEBUG: "
                               << "black";
        QTest::newRow("information") << int(QXmppLogger::InformationMessage) << "INFO: "
                                     << "black";
        // Shares its prefix with the information kind, while the last row shows what a kind
        // without a prefix of its own gets.
        QTest::newRow("any") << int(QXmppLogger::AnyMessage) << "INFO: "
                             << "black";
        QTest::newRow("warning") << int(QXmppLogger::WarningMessage) << "WARNING: "
                                 << "black";
        QTest::newRow("unknown") << int(QXmppLogger::NoLogging) << "ERROR NOT FOUND: "
                                 << "black";
    }

    void logKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, prefix);
        QFETCH(QString, colour);
        QML::XmppDebugConsole console(client());
        // Raises the client's own signal, so the line reaches the console without any network
        // traffic. The count of 1 also shows that it is listed once.
        emit client()->logMessage(static_cast<QXmppLogger::MessageType>(kind), QStringLiteral("a line"));
        QCOMPARE(traffic(console)->rowCount(), 1);
        const Row row = lastRow(console);
        QCOMPARE(row.prefix, prefix);
        QCOMPARE(row.colour, colour);
        QCOMPARE(row.shown, QStringLiteral("a line"));
    }

    // Stanzas injected in both directions reach the stream and are listed as the client's traffic.
    void injectedStanzasAreListed()
    {
        TestSupport::QmlWarningGuard guard;
        QML::XmppDebugConsole console(client());
        QSignalSpy messages(client(), &QXmppClient::messageReceived);
        console.receiveData(QStringLiteral(
            "<message from=\"alice.martin@velmora.test/pc\" type=\"chat\"><body>hello</body></message>"));
        QCOMPARE(messages.size(), 1);
        Row row = lastRow(console);
        QCOMPARE(row.prefix, QStringLiteral("RECEIVED: "));
        QCOMPARE(row.colour, QStringLiteral("red"));
        // Looks for a part of the text, since the console may lay the stanza out differently from
        // how it was injected.
        QVERIFY2(row.shown.contains("hello"), qPrintable(row.shown));

        console.sendData(QStringLiteral("<iq type=\"get\" id=\"console-1\"><ping xmlns=\"urn:xmpp:ping\"/></iq>"));
        // The last row so far is a received one, so waiting for the SENT prefix waits for the
        // stanza just sent. The row is read again on each try.
        QTRY_VERIFY(lastRow(console).prefix == QLatin1String("SENT: "));
        row = lastRow(console);
        QCOMPARE(row.colour, QStringLiteral("blue"));
        QVERIFY2(row.shown.contains("console-1"), qPrintable(row.shown));

        // Not one element: handed on unchanged, refused by the stream, listed as nothing.
        const int rows = traffic(console)->rowCount();
        console.receiveData(QStringLiteral("<message"));
        QCOMPARE(traffic(console)->rowCount(), rows);
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // A vCard stanza is one INFO line while its filter is on, and listed in full once it is off.
    void vcardFilter()
    {
        QML::XmppDebugConsole console(client());
        const QString vcard = QStringLiteral(
            "<iq from=\"alice.martin@velmora.test\" type=\"result\" id=\"v1\"><vCard xmlns=\"vcard-temp\"/></iq>");
        // No box has been touched yet, so this also shows that the vCard filter is on in a new
        // console. The same stanza is injected again below, and the changed filter is the one
        // difference.
        console.receiveData(vcard);
        Row row = lastRow(console);
        QCOMPARE(row.prefix, QStringLiteral("INFO: "));
        QCOMPARE(row.colour, QStringLiteral("black"));
        QCOMPARE(row.shown, QStringLiteral("Dropped vcard stanza."));

        QQuickItem* box = TestSupport::findItem(&console, QStringLiteral("vcardFilter"));
        QVERIFY(box);
        // Unticks the box as a user would, and it takes effect from the next stanza on; the line
        // already listed is not looked at again.
        box->setProperty("checked", false);
        console.receiveData(vcard);
        row = lastRow(console);
        QCOMPARE(row.prefix, QStringLiteral("RECEIVED: "));
        QVERIFY(row.shown.contains("vcard-temp"));

        // The disco filter still drops its stanzas.
        console.receiveData(QStringLiteral(
            "<iq type=\"result\" id=\"d1\"><query xmlns=\"http://jabber.org/protocol/disco#info\"/></iq>"));
        QCOMPARE(lastRow(console).shown, QStringLiteral("Dropped disco#info & disco#items stanzas."));
    }

    // A stanza of a megabyte is formatted and kept only in part, named by what was cut; the list
    // keeps the newest lines.
    void trafficIsBounded()
    {
        TestSupport::QmlWarningGuard guard;
        QML::XmppDebugConsole console(client());
        const int size = 1100 * 1024;
        const QString body(size, QLatin1Char('x'));
        QList<int> received;
        // Limits the life of the connection: it is declared after the list the lambda writes to,
        // so it is destroyed first and the connection ends before that list is gone.
        QObject context;
        connect(client(), &QXmppClient::messageReceived, &context,
            [&received](const QXmppMessage& message) { received.append(message.body().size()); });
        // The tags add 80 characters to the body of 1,126,400, so the stanza is 1,126,480
        // characters long.
        const QString stanza = QStringLiteral("<message from=\"alice.martin@velmora.test/pc\" type=\"chat\"><body>")
            + body + QStringLiteral("</body></message>");
        console.receiveData(stanza);
        // The stanza itself reaches the stream whole.
        QCOMPARE(received, QList<int> { size });
        const Row row = lastRow(console);
        QCOMPARE(row.prefix, QStringLiteral("RECEIVED: "));
        // The extra 100 leaves room for the closing notice about what was cut.
        QVERIFY2(row.shown.size() < QML::XmppDebugConsole::MaxTrafficChars + 100, qPrintable(row.prefix));
        QVERIFY(row.shown.startsWith(QStringLiteral("<message")));
        // The number in the notice is counted from the stanza as it was passed in: 1,126,480 less
        // MaxTrafficChars.
        const int cut = stanza.size() - QML::XmppDebugConsole::MaxTrafficChars;
        QVERIFY2(row.shown.endsWith(QStringLiteral("[%1 more characters not shown]").arg(cut)),
            qPrintable(row.shown.right(60)));
        QAbstractItemModel* model = traffic(console);
        // The raw text is kept beside the shown one and has to be cut as well, or each long stanza
        // would still be held whole in memory.
        QVERIFY(
            role(model, model->rowCount() - 1, "raw").toString().size() < QML::XmppDebugConsole::MaxTrafficChars + 100);

        const int lines = QML::XmppDebugConsole::MaxTrafficRows + 50;
        for (int i = 0; i < lines; ++i)
            emit client()->logMessage(QXmppLogger::DebugMessage, QStringLiteral("line %1").arg(i));
        QCOMPARE(model->rowCount(), QML::XmppDebugConsole::MaxTrafficRows);
        QCOMPARE(lastRow(console).shown, QStringLiteral("line %1").arg(lines - 1));
        QCOMPARE(role(model, 0, "shown").toString(), QStringLiteral("line %1").arg(50));
        QVERIFY_NO_QML_WARNINGS(guard);
    }

    // Only a small text file runs; everything else is refused with a log record.
    void scriptFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // The length the file is stretched to after writing; 0 leaves it as written.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("record");
        QTest::newRow("empty file") << "empty.xml" << QByteArray() << qint64(0) << "Not file or size 0";
        // An empty name stands for the folder itself, so no file is made for this row.
        QTest::newRow("directory") << "" << QByteArray() << qint64(0) << "Not file or size 0";
        // The length is given because the content holds a zero byte: 8 characters, 3 bytes and 9
        // characters make 20. Without it the array would end after the opening tag.
        QTest::newRow("binary") << "binary.xml" << QByteArray("<script>\0\xff\xfe</script>", 20) << qint64(0)
                                << "Script file is not text";
        QTest::newRow("50 MB") << "large.xml" << QByteArray("<script>") << qint64(50) * 1024 * 1024
                               << "Script file too large";
        // Three bytes of white space pass the check for size 0 and are refused later, with a
        // record of their own.
        QTest::newRow("blank") << "blank.xml" << QByteArray("  \n") << qint64(0) << "Empty script file.";
    }

    void scriptFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, record);
        QUrl url = name.isEmpty() ? QUrl::fromLocalFile(m_Folder.path()) : scriptFile(name, content);
        QVERIFY(url.isValid());
        if (size > 0)
            QVERIFY(QFile::resize(url.toLocalFile(), size));
        QML::XmppDebugConsole console(client());
        // Shows that a refused file does not get as far as being handed on for running.
        QSignalSpy scripts(&console, &QML::XmppDebugConsole::runScritpData);
        // Made just before the script is tried, so the record is looked for around that one call.
        TestSupport::LogTail log;
        console.runScript(url);
        QCOMPARE(scripts.size(), 0);
        QVERIFY2(log.contains(record), qPrintable(log.records().join('\n')));
    }

    // A script runs on the stream, named by its file.
    void scriptRuns()
    {
        QML::XmppDebugConsole console(client());
        // Asks for the stream that belongs to the same client as the console. The spy sits on the
        // stream, so the case covers the whole way from the file to the stream and not just the
        // console's reading of it.
        auto* stream = Zelcor::Services::Xmpp::XmppDebugConsoleStream::forClient(client());
        QSignalSpy ran(stream, &Zelcor::Services::Xmpp::XmppDebugConsoleStream::scriptRun);
        QSignalSpy messages(client(), &QXmppClient::messageReceived);
        console.runScript(scriptFile(QStringLiteral("two.xml"),
            "<script><receive><message from=\"alice.martin@velmora.test/pc\" type=\"chat\"><body>one</body></message>"
            "</receive><receive><message from=\"alice.martin@velmora.test/pc\" type=\"chat\"><body>two</body>"
            "</message></receive></script>"));
        QCOMPARE(ran.size(), 1);
        QCOMPARE(ran.first().at(0).toString(), QStringLiteral("two.xml"));
        // The second argument counts the stanzas run: the script has two receive elements, and
        // each also arrives at the client as a message.
        QCOMPARE(ran.first().at(1).toInt(), 2);
        QCOMPARE(messages.size(), 2);
    }

    void closesOnSignOut()
    {
        // A closed console is deleted; the application's guarded pointer then makes a new one.
        QPointer<QML::XmppDebugConsole> console = new QML::XmppDebugConsole(client());
        console->show();
        QVERIFY(QTest::qWaitForWindowExposed(console.data()));
        // The pointer is not null straight after this call is made by necessity, so the deletion
        // is waited for with the event loop running; the test does not delete the console itself.
        console->closeOnSignOut();
        QTRY_VERIFY(!console);
    }
};

QTEST_MAIN(TestXmppDebugConsole)
#include "tst_xmpp_debug_console.moc"
