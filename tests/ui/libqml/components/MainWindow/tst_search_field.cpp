// The main window's search field: typed text waits for the delay, an emptied field searches at
// once, a waiting search can be finished early (once), and the presence-search switch announces
// changes only.

#include "libqml/components/MainWindow/search_field.h"

#include <QSignalSpy>
#include <QtTest>

using QML::SearchField;

// Checks SearchField through its return values and the state of its delay timer, so no test has to
// wait for the timer to run out. edit() and finishWaiting() return true when the search is due now
// and false when there is nothing to do yet. The running timer is what marks a search as waiting.
class TestSearchField : public QObject
{
    Q_OBJECT

private slots:
    void typedTextWaitsAndAnEmptiedFieldSearchesAtOnce()
    {
        SearchField field(nullptr);
        QVERIFY(field.delay()->isSingleShot());
        // The interval is in milliseconds, so a search waits one second after typing.
        QCOMPARE(field.delay()->interval(), 1000);

        QVERIFY(!field.edit(QStringLiteral("an")));
        QVERIFY(field.delay()->isActive());
        // Typing on while a search waits replaces the text and leaves the timer running.
        QVERIFY(!field.edit(QStringLiteral("ann")));
        QCOMPARE(field.text(), QStringLiteral("ann"));
        QVERIFY(field.delay()->isActive());

        QVERIFY(field.edit(QString()));
        QVERIFY(!field.delay()->isActive());
        QVERIFY(field.text().isEmpty());
    }

    void aWaitingSearchFinishesEarlyOnce()
    {
        SearchField field(nullptr);
        QVERIFY(!field.finishWaiting());
        field.edit(QStringLiteral("ann"));
        // setText() changes the text without ending the wait, so finishWaiting() still finds a
        // search to finish, now for "anna".
        field.setText(QStringLiteral("anna"));
        QVERIFY(field.finishWaiting());
        QVERIFY(!field.delay()->isActive());
        QCOMPARE(field.text(), QStringLiteral("anna"));
        // The first call stopped the timer, so the same search cannot be run twice.
        QVERIFY(!field.finishWaiting());
    }

    void presenceSearchAnnouncesChangesOnly()
    {
        SearchField field(nullptr);
        QSignalSpy changes(&field, &SearchField::presenceSearchChanged);
        // The switch starts off, so setting it off is no change.
        field.setPresenceSearch(false);
        QCOMPARE(changes.count(), 0);
        field.setPresenceSearch(true);
        field.setPresenceSearch(true);
        QCOMPARE(changes.count(), 1);
        QVERIFY(field.isPresenceSearch());
        field.setPresenceSearch(false);
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_MAIN(TestSearchField)
#include "tst_search_field.moc"
