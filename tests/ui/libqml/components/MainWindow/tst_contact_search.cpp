// The main window's contact lists over the demo account: which list the contact list shows for a
// search text in the contacts and the directory views, with and without a directory, a presence
// search that leaves the contact list alone, and the directory made once and only with a session.

#include "log_file.h"
#include "simulated_session.h"

#include "libqml/components/MainWindow/contact_search.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QSortFilterProxyModel>
#include <QtTest>

#include <memory>

using QML::ContactSearch;
using TestSupport::SimulatedSession;

namespace {

// What a list shows: the contacts' groups, the contacts found, the directory or its results.
QString shownKind(const QAbstractItemModel* list, bool searchView)
{
    const QAbstractItemModel* shown = qobject_cast<const QAbstractProxyModel*>(list)->sourceModel();
    if (qobject_cast<const Zelcor::Models::SearchGroups*>(shown))
        return searchView ? QStringLiteral("directory results") : QStringLiteral("directory");
    const auto* proxy = qobject_cast<const QSortFilterProxyModel*>(shown);
    if (proxy && qobject_cast<const Zelcor::Models::SearchGroups*>(proxy->sourceModel()))
        return QStringLiteral("contacts found");
    return QStringLiteral("contact groups");
}

} // namespace

class TestContactSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_Simulated = SimulatedSession::demo();
        QVERIFY(m_Simulated->startWithRosters());
    }
    void cleanupTestCase() { m_Simulated.reset(); }

    void listFollowsTextAndView_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withDirectory");
        QTest::addColumn<QString>("shown");
        QTest::newRow("contacts, no text") << "contactsView"
                                           << "" << true << "contact groups";
        QTest::newRow("contacts, text") << "contactsView"
                                        << "ali" << true << "contacts found";
        QTest::newRow("directory, no text") << "directoryView"
                                            << "" << true << "directory";
        QTest::newRow("directory, text") << "directoryView"
                                         << "ali" << true << "directory results";
        QTest::newRow("no directory, no text") << "directoryView"
                                               << "" << false << "contact groups";
        QTest::newRow("no directory, text") << "directoryView"
                                            << "ali" << false << "contacts found";
    }
    void listFollowsTextAndView()
    {
        QFETCH(QString, view);
        QFETCH(QString, text);
        QFETCH(bool, withDirectory);
        QFETCH(QString, shown);
        TestSupport::LogFile log;
        ContactSearch search(m_Simulated->session(), m_Simulated->session()->config(), nullptr);
        if (withDirectory)
            QVERIFY(search.createDirectory());
        QVERIFY(!search.isSearchView());
        log.mark();
        const bool switched = search.show(text, view, false);
        QCOMPARE(shownKind(search.contactModel(), search.isSearchView()), shown);
        QCOMPARE(switched, shown != QLatin1String("contact groups"));
        QCOMPARE(search.isSearchView(), shown == QLatin1String("contacts found") || shown.endsWith("results"));
        // A text in another view than the contacts' finds contacts only where no directory is.
        QCOMPARE(log.contains(QStringLiteral("Active view error: directoryView")), !withDirectory && !text.isEmpty());
        // The same text again changes nothing.
        QVERIFY(!search.show(text, view, false));
    }

    void presenceSearchLeavesTheContactListAlone()
    {
        ContactSearch search(m_Simulated->session(), m_Simulated->session()->config(), nullptr);
        QVERIFY(!search.show(QStringLiteral("ali"), QStringLiteral("contactsView"), true));
        QCOMPARE(shownKind(search.contactModel(), false), QStringLiteral("contact groups"));
        QCOMPARE(shownKind(search.searchContactModel(), false), QStringLiteral("contacts found"));
        QVERIFY(!search.isSearchView());
    }

    void directoryIsMadeOnceAndOnlyWithASession()
    {
        ContactSearch search(m_Simulated->session(), m_Simulated->session()->config(), nullptr);
        QVERIFY(!search.searchManager());
        QVERIFY(search.createDirectory());
        QVERIFY(search.searchManager());
        QVERIFY(!search.createDirectory());

        ContactSearch withoutSession(nullptr, nullptr, nullptr);
        QVERIFY(!withoutSession.createDirectory());
        QVERIFY(!withoutSession.searchManager());
        // Without a directory the directory view shows an empty list.
        withoutSession.showDirectory();
        QVERIFY(!withoutSession.contactModel()->sourceModel());
        withoutSession.retranslate();
        withoutSession.clearSearch();
        withoutSession.furiganaSelectedChanged();
        withoutSession.primarySortFieldChanged(QStringLiteral("contactsView"));
    }

private:
    std::unique_ptr<SimulatedSession> m_Simulated;
};

QTEST_MAIN(TestContactSearch)
#include "tst_contact_search.moc"
