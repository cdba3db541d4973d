// The Contacts menu's Groups sub-menu over the demo account: one entry per user group in the
// user's order, each with its edit, remove and move entries, following the groups as they are
// added, renamed, moved and removed through the service.

#include "session_fixture.h"
#include "settle.h"

#include "Providers/provider_factory.h"
#include "Utils/Menu/Contexts/groups_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QtTest>

#include <algorithm>
#include <memory>

using Utils::Menu::MenuItem;
using Zelcor::Contacts::IGroup;

class TestGroupsHandler : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_Fixture.start());
        m_Factory = std::make_unique<Providers::Factory>(session(), contacts(), nullptr);
        m_Menu = std::make_unique<Utils::Menu::MenuModel>(nullptr, 0);
        m_Handler = new Utils::GroupsHandler(m_Menu.get(), contacts(), m_Factory.get(), m_Menu.get());
    }
    void cleanup()
    {
        m_Menu.reset();
        m_Factory.reset();
        m_Fixture.endSession();
    }
    void cleanupTestCase() { m_Fixture.stop(); }

    // The user's groups in q-value order, without the built-in ones; the first cannot move up,
    // the last cannot move down, one inside can do both.
    void entriesFollowTheUsersOrder()
    {
        QCOMPARE(entryTexts(), expectedOrder());
        QVERIFY(!entryTexts().contains(contacts()->getGroup(IGroup::MyContacts)->getName()));
        QVERIFY(!entryTexts().contains(contacts()->getGroup(IGroup::Favorites)->getName()));
        QVERIFY(entryTexts().size() >= 3);
        QCOMPARE(subEntries(0).mid(0, 2), (QStringList { QStringLiteral("Edit"), QStringLiteral("Remove") }));
        QVERIFY(!subEntries(0).contains(QStringLiteral("Move Up")));
        QVERIFY(subEntries(0).contains(QStringLiteral("Move Down")));
        QVERIFY(subEntries(1).contains(QStringLiteral("Move Up")));
        QVERIFY(subEntries(1).contains(QStringLiteral("Move Down")));
        const int last = m_Menu->rowCount() - 1;
        QVERIFY(!subEntries(last).contains(QStringLiteral("Move Last")));
        QVERIFY(subEntries(last).contains(QStringLiteral("Move First")));
    }

    // A group reported with a q value inside the list gets its entry there, before the group of
    // the same q value, with its sub-menu.
    void groupInsertedInsideGetsItsSubMenu()
    {
        const QList<IGroup*> groups = sortedGroups();
        QVERIFY(groups.size() >= 4);
        IGroup partners(4242, QStringLiteral("Partners"));
        partners.setQValue(groups.at(2)->qValue());
        m_Handler->onGroupAdded(&partners);
        QCOMPARE(entryTexts().value(2), QStringLiteral("Partners"));
        QCOMPARE(entryTexts().value(3), groups.at(2)->getName());
        QCOMPARE(subEntries(2).mid(0, 2), (QStringList { QStringLiteral("Edit"), QStringLiteral("Remove") }));
        m_Handler->onGroupRemoved(partners.getId());
        QCOMPARE(entryTexts(), expectedOrder());
    }

    // A move through the service re-sorts once; the groups that became or stopped being first
    // have their move entries rebuilt.
    void movedGroupIsResortedWithItsNeighbours()
    {
        IGroup* second = sortedGroups().at(1);
        const QString name = second->getName();
        QVERIFY(contacts()->moveGroup(second, IGroup::MoveFirst));
        QTRY_COMPARE(entryTexts().value(0), name);
        QVERIFY(TestSupport::settle());
        QCOMPARE(entryTexts(), expectedOrder());
        QVERIFY(!subEntries(0).contains(QStringLiteral("Move Up")));
        QVERIFY(subEntries(1).contains(QStringLiteral("Move Up")));
    }

    // A renamed group keeps its place; the last group removed leaves its neighbour last.
    void renameAndRemoveFollowTheService()
    {
        const QList<IGroup*> groups = sortedGroups();
        QVERIFY(contacts()->renameGroup(groups.at(0)->getId(), QStringLiteral("Renamed")));
        QTRY_COMPARE(entryTexts().value(0), QStringLiteral("Renamed"));
        const int count = m_Menu->rowCount();
        QVERIFY(contacts()->removeGroup(groups.last()->getId()));
        QTRY_COMPARE(m_Menu->rowCount(), count - 1);
        QCOMPARE(m_Handler->groups().size(), count - 1);
        QVERIFY(!subEntries(count - 2).contains(QStringLiteral("Move Down")));
    }

    // A built-in group reported as removed changes nothing.
    void removingABuiltInGroupChangesNothing()
    {
        const QStringList before = entryTexts();
        m_Handler->onGroupRemoved(IGroup::Favorites);
        m_Handler->onGroupRemoved(IGroup::MyContacts);
        QCOMPARE(entryTexts(), before);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Utils::SharedPointer<Zelcor::Contacts::Contacts> contacts() const { return session()->contactsManager(); }
    QList<IGroup*> sortedGroups() const
    {
        QList<IGroup*> groups = contacts()->groupList(false);
        std::stable_sort(groups.begin(), groups.end(), [](IGroup* a, IGroup* b) { return a->qValue() < b->qValue(); });
        return groups;
    }
    QStringList expectedOrder() const
    {
        QStringList names;
        for (IGroup* group : sortedGroups())
            names << group->getName();
        return names;
    }
    QStringList entryTexts() const
    {
        QStringList texts;
        for (MenuItem* entry : m_Menu->getMenuItems())
            texts << entry->getText();
        return texts;
    }
    QStringList subEntries(int row) const
    {
        QStringList texts;
        MenuItem* entry = m_Menu->getItemAt(row);
        if (!entry || !entry->getMenuModel())
            return texts;
        for (MenuItem* subEntry : entry->getMenuModel()->getMenuItems())
            texts << (subEntry->isSeparator() ? QStringLiteral("-") : subEntry->getText());
        return texts;
    }

    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<Utils::Menu::MenuModel> m_Menu;
    Utils::GroupsHandler* m_Handler = nullptr;
};

QTEST_MAIN(TestGroupsHandler)
#include "tst_groups_handler.moc"
