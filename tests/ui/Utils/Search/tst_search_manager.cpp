// Directory searches of a view: one text for every source, the corporate directory's results as
// contacts of its own group (without the people the user's contacts hold already), how results
// read as contact properties, searches that are stopped, replaced or given an absurd text, and
// answers of thousands taken in whole, in order, over several turns.

#include "kelo_build_paths.h"
#include "settle.h"
#include "simulated_session.h"

#include "Utils/Search/search.h"
#include "Utils/Search/search_manager.h"
#include "Utils/Search/search_result_properties.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/contacts_impl.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/properties.h"
#include "zelcor/controllers/search/search_controller.h"
#include "zelcor/models/contact_list_model.h"
#include "zelcor/models/search_groups.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/data_loader.h"
#include "zelcor/simulation/generator.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/simulation/server/contact_book.h"
#include "zelcor/simulation/server/directory.h"

#include <QtTest>

using TestSupport::SimulatedSession;
using Utils::Search::Search;
using Utils::Search::SearchManager;
using Zelcor::Contacts::IContact;
using Zelcor::Controllers::Search::ContactSearchResult;
using Zelcor::Controllers::Search::ContactSearchResultPtr;
using Zelcor::Models::SearchGroups;
namespace Keys = Zelcor::Contacts::Properties;

namespace {

const int Ldap = 7;

QObject* groupOfRow(const SearchGroups& groups, int row)
{
    return groups.data(groups.index(row, 0), SearchGroups::GroupRole).value<QObject*>();
}

// The shown group of that name; null when it is not shown.
Zelcor::Contacts::IGroup* shownGroup(const SearchGroups& groups, const QString& name)
{
    for (int row = 0; row < groups.rowCount(); ++row) {
        auto* group = qobject_cast<Zelcor::Contacts::IGroup*>(groupOfRow(groups, row));
        if (group && group->name() == name)
            return group;
    }
    return nullptr;
}

QStringList jids(const Search* search)
{
    QStringList found;
    for (const IContact* contact : search->getContactsModel()->contactList())
        found.append(contact->jid());
    found.sort();
    return found;
}

// In the order the store took them in.
QStringList jidsInOrder(const Search* search)
{
    QStringList found;
    for (const IContact* contact : search->getContactsModel()->contactList())
        found.append(contact->jid());
    return found;
}

QStringList jidsOf(const QList<Zelcor::Simulation::DirectoryUser>& users)
{
    QStringList found;
    for (const Zelcor::Simulation::DirectoryUser& user : users)
        found.append(user.jid.toLower());
    return found;
}

ContactSearchResult resultWith(const QString& displayName, const QMap<QString, QVariant>& data)
{
    ContactSearchResultPtr::Fields fields;
    fields.displayName = displayName;
    fields.firstName = QStringLiteral("Ann");
    fields.lastName = QStringLiteral("Lee");
    fields.jid = QStringLiteral("Ann.Lee@Test.org");
    fields.additionalData = data;
    return ContactSearchResult::create(fields);
}

} // namespace

class TestSearchManager : public QObject
{
    Q_OBJECT
private:
    QScopedPointer<SimulatedSession> m_Simulated;
    QScopedPointer<SearchGroups> m_Groups;
    QScopedPointer<SearchManager> m_Manager;

    Zelcor::Controllers::Search::SearchController* controller() const
    {
        return m_Simulated->session()->searchController();
    }

    // `stored` are the account's contacts, by directory id.
    bool started(const QStringList& stored = {})
    {
        Zelcor::Simulation::ServiceData data = SimulatedSession::readData(
            QStringLiteral(KELO_SOURCE_DIR "/tests/ui/Utils/Search/directory_service.json"));
        for (const QString& directoryId : stored) {
            Zelcor::Simulation::Contact contact;
            contact.id = data.accountData[QStringLiteral("ann")].contacts.size() + 1;
            contact.directoryId = directoryId;
            data.accountData[QStringLiteral("ann")].contacts.append(contact);
        }
        m_Simulated.reset(new SimulatedSession(data, QStringLiteral("ann")));
        if (!m_Simulated->start())
            return false;
        m_Groups.reset(new SearchGroups(controller()->config()));
        m_Manager.reset(new SearchManager(m_Simulated->session(), m_Groups.data(), controller()));
        return true;
    }

    // A generated directory of `users` whose text searches are not limited.
    bool startedLarge(int users)
    {
        Zelcor::Simulation::GeneratorOptions options;
        options.directoryUsers = users;
        options.contacts = 10;
        Zelcor::Simulation::ServiceData data;
        QString error;
        if (!Zelcor::Simulation::DataLoader::parse(Zelcor::Simulation::generateServiceData(options), &data, &error)) {
            qWarning() << error;
            return false;
        }
        namespace Ids = Zelcor::Configuration::Ids;
        data.configuration.insert(Ids::DirectoryEnabled, true);
        data.configuration.insert(Ids::DirectorySearchEnabled, true);
        data.configuration.insert(Ids::DirectorySearchLimit, 0);
        m_Simulated.reset(new SimulatedSession(data, data.accounts.first().userName));
        if (!m_Simulated->start())
            return false;
        m_Groups.reset(new SearchGroups(controller()->config()));
        m_Manager.reset(new SearchManager(m_Simulated->session(), m_Groups.data(), controller()));
        return true;
    }

    Search* source(int type) const
    {
        for (Search* search : m_Manager->getSearches()) {
            if (search->searchType() == type)
                return search;
        }
        return nullptr;
    }

    int searchesAsked() const
    {
        return m_Simulated->server()->recorder()->requests(QStringLiteral("directory search")).size();
    }

private slots:
    void cleanup()
    {
        m_Manager.reset();
        m_Groups.reset();
        m_Simulated.reset();
    }

    void textFillsTheCorporateDirectoryGroup()
    {
        QVERIFY(started());
        QVERIFY(source(Ldap));
        m_Manager->setSearchText(QStringLiteral("ann"));
        QCOMPARE(SearchManager::searchText(), QStringLiteral("ann"));
        Search* ldap = source(Ldap);
        QVERIFY(ldap->isSearching());
        QTRY_VERIFY(!ldap->isSearching());
        QCOMPARE(
            jids(ldap), (QStringList { QStringLiteral("ann.lee@test.org"), QStringLiteral("anna.berg@test.org") }));

        Zelcor::Contacts::IGroup* group = shownGroup(*m_Groups, QStringLiteral("Corporate Directory"));
        QVERIFY(group);
        QVERIFY(group->isOpen());
        QVERIFY(!group->isSearching());

        for (IContact* contact : ldap->getContactsModel()->contactList()) {
            QVERIFY(contact->isSearchResult());
            QCOMPARE(contact->searchText(), QStringLiteral("ann"));
            if (contact->jid() == QLatin1String("ann.lee@test.org")) {
                // "Ann Lee" only repeats first and last name: no display name is stored.
                QVERIFY(!contact->getProperties().contains(Keys::DisplayName));
                QCOMPARE(contact->email(), QStringLiteral("ann@test.org"));
                QCOMPARE(contact->getProperty(Keys::City).toString(), QStringLiteral("Lyon"));
                QCOMPARE(contact->getProperty(Keys::WorkPhone).toString(), QStringLiteral("+1000"));
            } else {
                QCOMPARE(contact->getProperty(Keys::DisplayName).toString(), QStringLiteral("Dr. Anna Berg"));
                QCOMPARE(contact->getProperty(Keys::Extension).toString(), QStringLiteral("101"));
            }
        }
        // The text went out with one '*' appended.
        const auto asked = m_Simulated->server()->recorder()->requests(QStringLiteral("directory search"));
        QVERIFY(!asked.isEmpty());
        QCOMPARE(asked.last().details.value(QStringLiteral("text")).toString(), QStringLiteral("ann*"));

        // An empty text empties the results but leaves the groups shown.
        m_Manager->setSearchText(QString());
        QVERIFY(SearchManager::searchText().isEmpty());
        QCOMPARE(ldap->getContactsModel()->count(), 0);
        QVERIFY(shownGroup(*m_Groups, QStringLiteral("Corporate Directory")));
    }

    // Where the user's contacts show beside the results, a person among them is listed there only,
    // not again as a directory result.
    void storedContactsAreNotListedAgain()
    {
        QVERIFY(started({ QStringLiteral("anna.berg") }));
        QTRY_VERIFY(m_Simulated->session()->contactsManager()->getContactByJid(QStringLiteral("anna.berg@test.org")));
        Search* ldap = source(Ldap);
        // A view without the contacts beside the results (the directory's own) lists everyone.
        m_Manager->setSearchText(QStringLiteral("ann"));
        QTRY_VERIFY(!ldap->isSearching());
        QCOMPARE(
            jids(ldap), (QStringList { QStringLiteral("ann.lee@test.org"), QStringLiteral("anna.berg@test.org") }));

        m_Manager->setStoredContactsListed(true);
        m_Manager->setSearchText(QStringLiteral("anna"));
        m_Manager->setSearchText(QStringLiteral("ann"));
        QTRY_VERIFY(!ldap->isSearching());
        QCOMPARE(jids(ldap), QStringList { QStringLiteral("ann.lee@test.org") });
    }

    void resultCountOpensOrClosesTheGroup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        QTest::addColumn<bool>("open");
        QTest::newRow("eleven close it") << "zed" << 11 << false;
        QTest::newRow("ten open it") << "quinn" << 10 << true;
    }
    void resultCountOpensOrClosesTheGroup()
    {
        QFETCH(QString, text);
        QFETCH(int, found);
        QFETCH(bool, open);
        QVERIFY(started());
        m_Manager->setSearchText(text);
        Search* ldap = source(Ldap);
        QTRY_VERIFY(!ldap->isSearching());
        QCOMPARE(ldap->getContactsModel()->count(), found);
        QCOMPARE(shownGroup(*m_Groups, QStringLiteral("Corporate Directory"))->isOpen(), open);
    }

    void textsTooShortStopInsteadOfSearching_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("only stars") << "***";
        QTest::newRow("one letter and stars") << "a**";
    }
    void textsTooShortStopInsteadOfSearching()
    {
        QFETCH(QString, text);
        QVERIFY(started());
        m_Manager->setSearchText(QStringLiteral("ann"));
        QTRY_VERIFY(source(Ldap)->getContactsModel()->count() > 0);
        const int before = searchesAsked();
        m_Manager->setSearchText(text); // the minimum length here is 2
        QCOMPARE(searchesAsked(), before);
        QVERIFY(TestSupport::settle());
        QCOMPARE(source(Ldap)->getContactsModel()->count(), 0);
        QVERIFY(!source(Ldap)->isSearching());
    }

    void stoppedOrReplacedSearchesShowNothingLate()
    {
        QVERIFY(started());
        Search* ldap = source(Ldap);
        QSignalSpy searching(ldap, &Search::searching);

        // Stopped before its answer: the answer never shows.
        m_Manager->setSearchText(QStringLiteral("ann"));
        m_Manager->clearSearch();
        QVERIFY(TestSupport::settle());
        QCOMPARE(ldap->getContactsModel()->count(), 0);
        QVERIFY(!ldap->isSearching());
        QCOMPARE(searching.size(), 2);

        // Replaced before its answer: only the second text's users show, each once.
        m_Manager->setSearchText(QStringLiteral("ann"));
        m_Manager->setSearchText(QStringLiteral("zed"));
        QTRY_VERIFY(!ldap->isSearching());
        QVERIFY(TestSupport::settle());
        QCOMPARE(ldap->getContactsModel()->count(), 11);
        QCOMPARE(jids(ldap).filter(QStringLiteral("ann")).size(), 0);

        // A text of ten thousand characters finds nobody and ends.
        m_Manager->setSearchText(QString(10000, QLatin1Char('x')));
        QTRY_VERIFY(!ldap->isSearching());
        QCOMPARE(ldap->getContactsModel()->count(), 0);
    }

    void twoManagersShareOneText()
    {
        QVERIFY(started());
        SearchGroups otherGroups(controller()->config());
        SearchManager other(m_Simulated->session(), &otherGroups, controller());
        m_Manager->setSearchText(QStringLiteral("zed"));
        other.setSearchText(QStringLiteral("ann"));
        QTRY_VERIFY(!source(Ldap)->isSearching());
        QTRY_VERIFY(!m_Manager->isSearching(Ldap) && !other.isSearching(Ldap));
        // Contacts made for the first manager's search carry the text set most recently anywhere.
        const QList<IContact*> contacts = source(Ldap)->getContactsModel()->contactList();
        QVERIFY(!contacts.isEmpty());
        QCOMPARE(contacts.first()->searchText(), QStringLiteral("ann"));
        QVERIFY(!m_Manager->isSearching(5));
    }

    void enterpriseDirectoryLoadsOnceAndKeepsItsResults()
    {
        QVERIFY(started());
        QSignalSpy busy(m_Manager.data(), &SearchManager::enterpriseSearching);
        QAbstractItemModel* model = m_Manager->createEnterpriseSearch();
        QVERIFY(model);
        QVERIFY(m_Manager->isSearching(2));
        QTRY_VERIFY(!m_Manager->isSearching(2));
        QCOMPARE(busy.size(), 2);
        Search* enterprise = m_Manager->getEnterpriseSearch();
        // Every user once, though the final answer repeats the chunks before it.
        QCOMPARE(enterprise->getContactsModel()->count(), controller()->count(2));
        // Text searches never touch it.
        m_Manager->setSearchText(QStringLiteral("ann"));
        QTRY_VERIFY(!source(Ldap)->isSearching());
        QCOMPARE(enterprise->getContactsModel()->count(), controller()->count(2));
    }

    // The directory lists the user's stored contacts themselves, not a second contact each. One
    // that leaves the contacts while it is listed stays listed, as a result of its own; a load
    // after the change lists the contacts as they are then, and the directory going deletes none.
    void storedContactsAreListedThemselvesAndStayListedWhenRemoved()
    {
        QVERIFY(started({ QStringLiteral("ann.lee"), QStringLiteral("anna.berg") }));
        Zelcor::Contacts::Contacts* stored = m_Simulated->session()->contactsManager().data();
        QTRY_VERIFY(stored->isRosterReceived());
        const QPointer<IContact> ann = stored->getContact(Keys::Uid, QStringLiteral("ann.lee")).data();
        const QPointer<IContact> anna = stored->getContact(Keys::Uid, QStringLiteral("anna.berg")).data();
        QVERIFY(ann && anna);
        auto* list = qobject_cast<Zelcor::Models::ContactListModel*>(m_Manager->createEnterpriseSearch());
        QVERIFY(list);
        Search* enterprise = m_Manager->getEnterpriseSearch();
        QTRY_VERIFY(!enterprise->isSearching());
        Zelcor::Contacts::ContactsImpl* results = enterprise->getContactsModel();
        const int users = controller()->count(2);
        QCOMPARE(results->count(), users);
        QVERIFY(list->contains(ann));
        QVERIFY(list->contains(anna));
        QCOMPARE(ann->manager(), stored);

        QVERIFY(m_Simulated->server()->contacts().removeContact(m_Simulated->account(), ann->id()));
        QTRY_VERIFY(ann.isNull());
        QCOMPARE(list->rowCount(), users);
        Zelcor::Contacts::ContactPtr copy = results->getContactByJid(QStringLiteral("ann.lee@test.org"));
        QVERIFY(copy);
        QVERIFY(list->contains(copy.data()));
        QCOMPARE(copy->manager(), results);
        QVERIFY(copy->isSearchResult());
        QCOMPARE(copy->displayName(), QStringLiteral("Ann Lee"));
        QCOMPARE(copy->workPhone(), QStringLiteral("+1000"));
        for (int row = 0; row < list->rowCount(); ++row)
            QVERIFY(!list->data(list->index(row), Zelcor::Models::Roles::Name).toString().isEmpty());

        // The directory loaded again, by a view opened after the change.
        m_Manager.reset(new SearchManager(m_Simulated->session(), m_Groups.data(), controller()));
        list = qobject_cast<Zelcor::Models::ContactListModel*>(m_Manager->createEnterpriseSearch());
        QVERIFY(list);
        enterprise = m_Manager->getEnterpriseSearch();
        QTRY_VERIFY(!enterprise->isSearching());
        results = enterprise->getContactsModel();
        QCOMPARE(list->rowCount(), users);
        QVERIFY(list->contains(anna));
        copy = results->getContactByJid(QStringLiteral("ann.lee@test.org"));
        QVERIFY(copy);
        QCOMPARE(copy->manager(), results);

        m_Manager.reset();
        QVERIFY(TestSupport::settle());
        QVERIFY(anna);
        QCOMPARE(anna->manager(), stored);
        QCOMPARE(stored->count(), 1);
    }

    // Thousands of results become contacts over several turns: the source searches until the last
    // of them is in, each arrives once and in the directory's order, and a new text drops the rest
    // of the answer still coming in.
    void largeAnswersArriveWholeInOrderAndANewTextDropsTheRest()
    {
        QVERIFY(startedLarge(3000));
        const Zelcor::Simulation::Directory& directory = m_Simulated->server()->directory();
        QVERIFY(m_Manager->createEnterpriseSearch());
        Search* enterprise = m_Manager->getEnterpriseSearch();
        QTRY_VERIFY_WITH_TIMEOUT(!enterprise->isSearching(), 30000);
        QCOMPARE(jidsInOrder(enterprise), jidsOf(directory.users()));

        Search* text = source(1);
        QVERIFY(text);
        // Every generated user's address has the domain.
        const QString domain = directory.users().last().jid.section(QLatin1Char('@'), 1);
        const QList<Zelcor::Simulation::DirectoryUser> many = directory.search(domain);
        const QList<Zelcor::Simulation::DirectoryUser> few = directory.search(QStringLiteral("ada."));
        QVERIFY(many.size() > 1000);
        QVERIFY(!few.isEmpty());
        m_Manager->setSearchText(domain);
        QVERIFY(text->isSearching());
        // The chunks before the final answer hold at most a chunk each; more than that is the final
        // answer being taken in, not all of it in one turn.
        const int chunk = Zelcor::Controllers::Search::SearchController::ChunkSize;
        // One turn at a time, so the source is caught while it takes the answer in.
        QDeadlineTimer limit(30000);
        while (text->getContactsModel()->count() <= chunk && text->isSearching() && !limit.hasExpired())
            QCoreApplication::processEvents();
        QVERIFY(text->isSearching());
        QVERIFY(text->getContactsModel()->count() < many.size());

        m_Manager->setSearchText(QStringLiteral("ada."));
        QTRY_VERIFY_WITH_TIMEOUT(!text->isSearching(), 30000);
        QVERIFY(TestSupport::settle());
        QCOMPARE(jidsInOrder(text), jidsOf(few));

        // The text again, this time to its end: every match, in order.
        m_Manager->setSearchText(domain);
        QTRY_VERIFY_WITH_TIMEOUT(!text->isSearching(), 30000);
        QCOMPARE(jidsInOrder(text), jidsOf(many));
        // The enterprise directory kept its own through all of it.
        QCOMPARE(enterprise->getContactsModel()->count(), directory.size());
    }

    void resultsReadAsContactProperties_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QVariantMap>("expected"); // key number as text -> value; null: absent
        QTest::newRow("ldap drops a name that repeats first and last")
            << Ldap << "Ann Lee" << QVariantMap {} << QVariantMap { { "1", QVariant() } };
        QTest::newRow("ldap keeps a name of its own")
            << Ldap << "Dr. Ann Lee" << QVariantMap {} << QVariantMap { { "1", "Dr. Ann Lee" } };
        QTest::newRow("directory keeps an empty name")
            << 1 << "" << QVariantMap {} << QVariantMap { { "1", "" }, { "34", "ann.lee@test.org" } };
        QTest::newRow("later directory names win")
            << Ldap << ""
            << QVariantMap { { "emailAddress", "a@x" }, { "mail", "m@x" }, { "city", "Paris" }, { "l", "Lyon" },
                   { "st", "ON" }, { "state", "Ontario" }, { "zip", "1" }, { "postalcode", "2" },
                   { "streetaddress", "Old road" }, { "addressLine1", "1 Main" }, { "addressLine2", "Suite 2" } }
            << QVariantMap { { "9", "m@x" }, { "17", "Lyon" }, { "18", "Ontario" }, { "15", "2" },
                   { "14", "1 Main Suite 2" } };
        QTest::newRow("empty values do not overwrite")
            << Ldap << "" << QVariantMap { { "emailAddress", "a@x" }, { "mail", "" }, { "streetaddress", "Road" } }
            << QVariantMap { { "9", "a@x" }, { "14", "Road" }, { "23", "" } };
    }
    void resultsReadAsContactProperties()
    {
        QFETCH(int, type);
        QFETCH(QString, displayName);
        QFETCH(QVariantMap, data);
        QFETCH(QVariantMap, expected);
        const Zelcor::Contacts::ContactFields properties
            = Utils::Search::propertiesOfResult(resultWith(displayName, data), type);
        for (auto entry = expected.constBegin(); entry != expected.constEnd(); ++entry) {
            const int key = entry.key().toInt();
            if (entry.value().isNull())
                QVERIFY2(!properties.contains(key), qPrintable(entry.key()));
            else
                QCOMPARE(properties.value(key).toString(), entry.value().toString());
        }
    }
};

QTEST_MAIN(TestSearchManager)
#include "tst_search_manager.moc"
