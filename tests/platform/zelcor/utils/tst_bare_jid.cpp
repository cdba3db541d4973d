// Every chat address is compared in one form: no "xmpp:" scheme, no resource, no blanks around
// it, lower case.

#include "zelcor/utils/bare_jid.h"

#include <QtTest>

// Each row pairs an address as it may arrive with the form used for comparison, and one function
// checks them all. Only strings are handled, so no application object is created.
class TestBareJid : public QObject
{
    Q_OBJECT
private slots:
    void bareJid_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("bare");
        QTest::newRow("bare already") << "alice@kelo.example"
                                      << "alice@kelo.example";
        QTest::newRow("resource") << "alice@kelo.example/desktop"
                                  << "alice@kelo.example";
        // Everything from the first slash on is the resource, so "/a/b" goes as a whole.
        QTest::newRow("scheme and resource") << "xmpp:alice@kelo.example/a/b"
                                             << "alice@kelo.example";
        // The scheme is recognised in any case.
        QTest::newRow("upper-case scheme") << "XMPP:alice@kelo.example"
                                           << "alice@kelo.example";
        QTest::newRow("case") << "Alice.Martin@Kelo.Example/Phone"
                              << "alice.martin@kelo.example";
        // The line break counts as a blank too.
        QTest::newRow("blanks") << "  alice@kelo.example \n"
                                << "alice@kelo.example";
        // In a room address the resource is the occupant, so what remains is the room itself.
        QTest::newRow("room") << "Room-7@conference.kelo.example/Alice"
                              << "room-7@conference.kelo.example";
        QTest::newRow("empty") << ""
                               << "";
    }
    void bareJid()
    {
        QFETCH(QString, address);
        QFETCH(QString, bare);
        QCOMPARE(Zelcor::Utils::bareJid(address), bare);
    }
};

QTEST_APPLESS_MAIN(TestBareJid)
#include "tst_bare_jid.moc"
