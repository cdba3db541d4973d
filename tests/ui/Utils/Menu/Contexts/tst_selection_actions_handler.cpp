// The main window's Contacts menu over the demo account: the label names the selection, the
// contact actions follow the selected contacts (the call's number sub-menu, Delete Contacts, the
// group sub-menus), a chat of the history with several members keeps its actions but not the
// group sub-menus and Delete Contacts, an active communication switches them off, and the own
// contact or another window leave the bindings as they should.

#include "bare_menu_actions.h"
#include "session_fixture.h"

#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Contexts/selection_actions_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "Utils/Menu/Popups/menu_handler.h"
#include "zelcor/actions/active_comms_source_composite.h"
#include "zelcor/actions/contact_source_composite.h"
#include "zelcor/actions/provider.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/models/timeline_entry_chat.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QtTest>

#include <memory>

using Utils::Menu::MenuItem;
using Utils::MenuBar::ActionId;
using Utils::MenuBar::MenuId;
using Utils::MenuBar::TextId;
using Zelcor::Actions::Action;
using Zelcor::Contacts::IContact;

class TestSelectionActionsHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }
    void init()
    {
        m_Contacts = std::make_unique<Zelcor::Actions::ContactSourceComposite>(session()->config());
        m_ActiveComms = std::make_unique<Zelcor::Actions::ActiveCommsSourceComposite>(session()->config(), QString());
        m_Handler = std::make_unique<Utils::MenuHandler>(session(), m_Factory.get(), &m_MenuActions,
            session()->config(), m_ActiveComms.get(), m_Contacts.get(), nullptr, nullptr, nullptr);
        m_Store = std::make_unique<Utils::MenuBarHandler>(
            Utils::MenuBarLayout(Utils::MenuBar::WindowContext::EMainWindow), m_Handler.get(), nullptr);
        m_Store->createActions();
    }
    void cleanup()
    {
        m_Store.reset();
        m_Handler.reset();
        m_Contacts.reset();
        m_ActiveComms.reset();
    }
    void cleanupTestCase()
    {
        m_Factory.reset();
        m_Fixture.stop();
    }

    void labelNamesTheSelection_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("label");
        QTest::newRow("nothing") << QStringList() << QStringLiteral("No contact(s) selected");
        QTest::newRow("one") << QStringList { QStringLiteral("bruno.keller") } << QStringLiteral("Bruno Keller");
        QTest::newRow("two, sorted") << QStringList { QStringLiteral("bruno.keller"), QStringLiteral("alice.martin") }
                                     << QStringLiteral("Alice Martin and Bruno Keller");
        QTest::newRow("four") << QStringList { QStringLiteral("daniel.novak"), QStringLiteral("bruno.keller"),
            QStringLiteral("chloe.dubois"), QStringLiteral("alice.martin") }
                              << QStringLiteral("Alice Martin and 3 others");
    }
    void labelNamesTheSelection()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, label);
        for (const QString& id : selected)
            m_Contacts->addSource(contact(id));
        QCOMPARE(labelText(), label);
        QCOMPARE(selectionHandler()->selectionAsString(), label);
    }

    // A renamed contact of the selection renames the label at once; the selection emptied again
    // gives back the empty text.
    void labelFollowsNamesAndTheEmptiedSelection()
    {
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        m_Contacts->addSource(bruno);
        const QString name = bruno->displayName();
        bruno->setDisplayName(QStringLiteral("Bruno K."));
        QCOMPARE(labelText(), QStringLiteral("Bruno K."));
        bruno->setDisplayName(name);
        m_Contacts->reset();
        QCOMPARE(labelText(), QStringLiteral("No contact(s) selected"));
    }

    // One contact with two numbers: the Call entry opens one sub-entry per number, the first with
    // the entry's own shortcut; a second contact takes the sub-menu away.
    void callEntryHasANumberSubMenuForOneContactOnly()
    {
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        QCOMPARE(bruno->phoneNumbers().size(), 2);
        m_Contacts->addSource(bruno);
        MenuItem* call = m_Store->menuItem(Action::Call);
        QVERIFY(call);
        QVERIFY(call->isVisible());
        QVERIFY(call->getMenuModel());
        QCOMPARE(call->getMenuModel()->rowCount(), 2);
        for (int i = 0; i < 2; ++i) {
            MenuItem* entry = call->getMenuModel()->getItemAt(i);
            QCOMPARE(entry->property("SUBMENU_ACTION").toInt(), i);
            QVERIFY2(!entry->getText().isEmpty(), qPrintable(QString::number(i)));
        }
        QCOMPARE(call->getMenuModel()->getItemAt(0)->getShortcut(true), call->getShortcut(true));
        QVERIFY(call->getMenuModel()->getItemAt(1)->getShortcut(true).isEmpty());

        m_Contacts->addSource(contact(QStringLiteral("alice.martin")));
        QVERIFY(!call->getMenuModel());
        QVERIFY(call->isVisible());
    }

    // Delete Contacts wants two stored contacts; one is not enough.
    void deleteContactsNeedsTwoStoredContacts()
    {
        MenuItem* deleteContacts = m_Store->menuItem(ActionId::EDeleteContacts);
        QVERIFY(deleteContacts);
        m_Contacts->addSource(contact(QStringLiteral("bruno.keller")));
        QVERIFY(!deleteContacts->isVisible());
        m_Contacts->addSource(contact(QStringLiteral("alice.martin")));
        QVERIFY(deleteContacts->isVisible());
        QVERIFY(deleteContacts->isEnabled());
    }

    // The group sub-menus list the groups the selected contact is in, and those it is not in.
    void groupSubMenusFollowTheContact()
    {
        IContact* bruno = contact(QStringLiteral("bruno.keller"));
        m_Contacts->addSource(bruno);
        QStringList member;
        QStringList other;
        for (Zelcor::Contacts::IGroup* group : session()->contactsManager()->groupList(false))
            (bruno->isInGroup(group->getId()) ? member : other) << group->getName();
        QCOMPARE(entryTexts(m_Store->menuItem(MenuId::ERemoveFromGroup)), member);
        QCOMPARE(entryTexts(m_Store->menuItem(MenuId::EAddToGroup)), other);
    }

    // A chat of the history is no plain contact: with its two members selected, the group
    // sub-menus and Delete Contacts hide, while the chat's own actions stay.
    void chatEntryWithMembersKeepsItsActionsOnly()
    {
        Zelcor::Models::TimelineEntryChat chat;
        chat.setContacts(session()->contactsManager());
        Zelcor::Models::TimelineEntryDetails details;
        details.id = QStringLiteral("chat:900");
        details.address = contact(QStringLiteral("bruno.keller"))->jid();
        details.peerId = QStringLiteral("bruno.keller");
        details.memberIds = QStringList { QStringLiteral("bruno.keller"), QStringLiteral("alice.martin") };
        chat.setDetails(details);
        QCOMPARE(chat.getContacts().size(), 2);
        QCOMPARE(
            Utils::ContactActionsHandler::getContext(&chat).type, int(Utils::ContactActionsHandler::EChatParticipants));
        QCOMPARE(Utils::ContactActionsHandler::getContext(&chat).contacts.size(), 2);

        m_Contacts->addSource(&chat);
        QVERIFY(!m_Store->menuItem(MenuId::EAddToGroup)->isVisible());
        QVERIFY(!m_Store->menuItem(MenuId::ERemoveFromGroup)->isVisible());
        QVERIFY(!m_Store->menuItem(ActionId::EDeleteContacts)->isVisible());
        QVERIFY(m_Store->menuItem(Action::Chat)->isVisible());

        // The same two people as contacts: the group menus and Delete Contacts come back.
        m_Contacts->reset();
        m_Contacts->addSource(contact(QStringLiteral("bruno.keller")));
        m_Contacts->addSource(contact(QStringLiteral("alice.martin")));
        QVERIFY(m_Store->menuItem(MenuId::EAddToGroup)->isVisible());
        QVERIFY(m_Store->menuItem(ActionId::EDeleteContacts)->isVisible());
    }

    // A selected active communication switches every contact action off; deselected, they return.
    void activeCommunicationSwitchesTheContactActionsOff()
    {
        m_Contacts->addSource(contact(QStringLiteral("bruno.keller")));
        MenuItem* chat = m_Store->menuItem(Action::Chat);
        QVERIFY(chat && chat->isVisible() && chat->isEnabled());
        Zelcor::Controllers::CommunicationSession* call
            = m_Fixture.simulated()->offerIncomingCall(QStringLiteral("alice.martin"));
        QVERIFY(call);
        m_ActiveComms->addSource(call);
        QVERIFY(!chat->isVisible());
        QVERIFY(!chat->isEnabled());
        m_ActiveComms->removeSource(call);
        QVERIFY(chat->isVisible());
        QVERIFY(chat->isEnabled());
    }

    // The user's own contact as source keeps the entries bound to the selection, which they go
    // on following; a window other than the main window takes the source away.
    void ownContactKeepsAndOtherWindowDropsTheBindings()
    {
        Utils::SelectionActionsHandler* handler = selectionHandler();
        m_Contacts->addSource(contact(QStringLiteral("bruno.keller")));
        handler->onSourceChanged(session()->contactsManager()->getContact(0).data());
        QCOMPARE(handler->actionsProvider()->getActionSource(), m_Contacts.get());
        m_Contacts->addSource(contact(QStringLiteral("alice.martin")));
        QCOMPARE(labelText(), QStringLiteral("Alice Martin and Bruno Keller"));
        QVERIFY(m_Store->menuItem(ActionId::EDeleteContacts)->isVisible());

        QObject otherWindow;
        handler->onWindowChanged(&otherWindow);
        QVERIFY(!handler->actionsProvider()->getActionSource());
        QVERIFY(!m_Store->menuItem(Action::Chat)->isVisible());
        QCOMPARE(handler->selectionAsString(), QStringLiteral("No contact(s) selected"));
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    IContact* contact(const QString& directoryId) const
    {
        for (IContact* candidate : session()->contactsManager()->contactList())
            if (candidate->directoryId() == directoryId)
                return candidate;
        return nullptr;
    }
    Utils::SelectionActionsHandler* selectionHandler() const
    {
        // The Contacts menu's handler: the one that follows the store's window.
        const auto handlers = m_Store->findChildren<Utils::SelectionActionsHandler*>();
        return handlers.isEmpty() ? nullptr : handlers.first();
    }
    QString labelText() const
    {
        MenuItem* label = m_Store->menuItem(TextId::ESelectedContactName);
        return label ? label->getText() : QStringLiteral("<no label>");
    }
    static QStringList entryTexts(MenuItem* item)
    {
        QStringList texts;
        if (!item || !item->getMenuModel())
            return texts;
        for (MenuItem* entry : item->getMenuModel()->getMenuItems())
            texts << entry->getText();
        return texts;
    }

    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<Providers::Factory> m_Factory;
    TestSupport::BareMenuActions m_MenuActions;
    std::unique_ptr<Zelcor::Actions::ContactSourceComposite> m_Contacts;
    std::unique_ptr<Zelcor::Actions::ActiveCommsSourceComposite> m_ActiveComms;
    std::unique_ptr<Utils::MenuHandler> m_Handler;
    std::unique_ptr<Utils::MenuBarHandler> m_Store;
};

QTEST_MAIN(TestSelectionActionsHandler)
#include "tst_selection_actions_handler.moc"
