// The main window's contact lists over the demo account: which list the contact list shows for a
// search text in the contacts and the directory views, with and without a directory, a presence
// search that leaves the contact list alone, the directory made once and only with a session, a
// person found in the contacts and the directory listed once, and directory results that come
// with the directory's picture.

#include "log_file.h"
#include "simulated_session.h"

#include "Providers/avatar_image_provider.h"
#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "libqml/components/MainWindow/contact_search.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/models/selection_handler.h"
#include "zelcor/presence/presence_data.h"
#include "zelcor/presence/presence_on_demand_handler.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using QML::ContactSearch;
using TestSupport::SimulatedSession;

namespace {

// What a list shows: the contacts' groups, the contacts found, the directory or its results.
QString shownKind(const QAbstractItemModel* list, bool searchView)
{
    const QAbstractItemModel* shown = qobject_cast<const QAbstractProxyModel*>(list)->sourceModel();
    if (!qobject_cast<const Zelcor::Models::SearchGroups*>(shown))
        return QStringLiteral("contact groups");
    // The contacts found come first as "My Contacts", the directory's groups alone.
    if (shown->rowCount() > 0 && shown->index(0, 0).data().toString() == QLatin1String("My Contacts"))
        return QStringLiteral("contacts found");
    return searchView ? QStringLiteral("directory results") : QStringLiteral("directory");
}

// The chat addresses a grouped list shows, by group name, in the list's order.
QMap<QString, QStringList> listedByGroup(const QAbstractItemModel* groups)
{
    QMap<QString, QStringList> listed;
    for (int row = 0; row < groups->rowCount(); ++row) {
        const QModelIndex group = groups->index(row, 0);
        QStringList& jids = listed[group.data(Qt::DisplayRole).toString()];
        for (int child = 0; child < groups->rowCount(group); ++child) {
            const QVariant item = groups->index(child, 0, group).data(Zelcor::Models::Roles::Contact);
            if (auto* contact = qobject_cast<Zelcor::Contacts::IContact*>(item.value<QObject*>()))
                jids << contact->jid();
        }
    }
    return listed;
}

// Whether a search source of the manager still searches.
bool anySearching(const Utils::Search::SearchManager* manager)
{
    for (const Utils::Search::Search* source : manager->getSearches()) {
        if (source && source->isSearching())
            return true;
    }
    return false;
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

    // Clearing the text shows the groups again and leaves the hidden list of what was found as it
    // is (a hundred thousand contacts are not put back into it); the next text starts from there.
    void clearingTheSearchLeavesTheFoundListAlone()
    {
        ContactSearch search(m_Simulated->session(), m_Simulated->session()->config(), nullptr);
        QVERIFY(search.show(QStringLiteral("a"), QStringLiteral("contactsView"), false));
        QAbstractItemModel* found = search.contactModel()->sourceModel();
        QVERIFY(found);
        const QModelIndex myContacts = found->index(0, 0);
        const int foundForA = found->rowCount(myContacts);
        QVERIFY(foundForA > 1);

        QSignalSpy inserted(found, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(found, &QAbstractItemModel::rowsRemoved);
        QSignalSpy layouts(found, &QAbstractItemModel::layoutChanged);
        QSignalSpy resets(found, &QAbstractItemModel::modelReset);
        QVERIFY(search.show(QString(), QStringLiteral("contactsView"), false));
        QCOMPARE(shownKind(search.contactModel(), search.isSearchView()), QStringLiteral("contact groups"));
        QCOMPARE(inserted.count() + removed.count() + layouts.count() + resets.count(), 0);
        QCOMPARE(found->rowCount(found->index(0, 0)), foundForA);

        QVERIFY(search.show(QStringLiteral("alice m"), QStringLiteral("contactsView"), false));
        QCOMPARE(search.contactModel()->sourceModel(), found);
        const QModelIndex group = found->index(0, 0);
        QCOMPARE(found->rowCount(group), 1);
        const auto* alice = qobject_cast<Zelcor::Contacts::IContact*>(
            found->index(0, 0, group).data(Zelcor::Models::Roles::Contact).value<QObject*>());
        QVERIFY(alice);
        QCOMPARE(alice->jid(), QStringLiteral("alice.martin@velmora.test"));
        search.clearSearch();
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

    // The main search lists "My Contacts" above the directory's results: a contact whose name
    // holds the text is listed there only. A contact found by a number is not among "My Contacts"
    // and stays a directory result; someone who is no contact is a directory result.
    void eachPersonIsListedOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("jid");
        QTest::addColumn<QString>("group");
        QTest::newRow("contact by name") << "Alice"
                                         << "alice.martin@velmora.test"
                                         << "My Contacts";
        QTest::newRow("contact by name, lower case") << "alice m"
                                                     << "alice.martin@velmora.test"
                                                     << "My Contacts";
        QTest::newRow("contact by number") << "155501002"
                                           << "alice.martin@velmora.test"
                                           << "Directory";
        QTest::newRow("no contact") << "Greta"
                                    << "greta.lind@velmora.test"
                                    << "Directory";
    }
    void eachPersonIsListedOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, jid);
        QFETCH(QString, group);
        ContactSearch search(m_Simulated->session(), m_Simulated->session()->config(), nullptr);
        QVERIFY(search.createDirectory());
        search.show(text, QStringLiteral("contactsView"), false);
        QTRY_VERIFY(!anySearching(search.searchManager()));
        const QMap<QString, QStringList> listed = listedByGroup(search.contactModel()->model());
        QStringList groups;
        for (auto it = listed.cbegin(); it != listed.cend(); ++it) {
            for (int n = it.value().count(jid); n > 0; --n)
                groups << it.key();
        }
        QCOMPARE(groups, QStringList { group });
        search.clearSearch();
    }

    // A directory result has the directory's picture and title: the list follows its presence,
    // and the avatar id its row asks for gives the picture, not the default one.
    void directoryResultsHaveTheirPictureAndTitle()
    {
        Zelcor::Presence::PresenceOnDemandHandler* handler = m_Simulated->session()->getPresenceOnDemandHandler();
        QVERIFY(handler);
        ContactSearch search(m_Simulated->session(), m_Simulated->session()->config(), nullptr);
        QVERIFY(search.createDirectory());
        search.addPresenceOnDemand(handler);
        search.show(QStringLiteral("Greta"), QStringLiteral("contactsView"), false);
        QTRY_VERIFY(!anySearching(search.searchManager()));
        Zelcor::Contacts::IContact* greta = nullptr;
        const QAbstractItemModel* groups = search.contactModel()->model();
        for (int row = 0; row < groups->rowCount() && !greta; ++row) {
            const QModelIndex group = groups->index(row, 0);
            if (groups->rowCount(group) > 0)
                greta = qobject_cast<Zelcor::Contacts::IContact*>(
                    groups->index(0, 0, group).data(Zelcor::Models::Roles::Contact).value<QObject*>());
        }
        QVERIFY(greta);
        QCOMPARE(greta->title(), QStringLiteral("Operations manager"));
        QVERIFY(greta->getPresenceData());
        const QString avatarId = greta->getPresenceData()->getAvatarId();
        QVERIFY(!avatarId.isEmpty());

        Providers::AvatarImageProvider avatars(m_Simulated->session()->contactsManager(), handler);
        QSize size;
        const QImage shown = avatars.requestPixmap(avatarId + QStringLiteral("/small"), &size, QSize(32, 32)).toImage();
        const QImage fallback = avatars.requestPixmap(QStringLiteral("nobody/small"), &size, QSize(32, 32)).toImage();
        QVERIFY(!shown.isNull());
        QVERIFY(shown != fallback);
        search.clearSearch();
    }

private:
    std::unique_ptr<SimulatedSession> m_Simulated;
};

QTEST_MAIN(TestContactSearch)
#include "tst_contact_search.moc"
