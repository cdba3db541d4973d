// The executive menus: the call-as list of Calls, which shows only with more than one identity
// and checks the current one, and the executives of a diverted call's Transfer To menu, which
// leave out the executive the call came from. Both follow the executives model row by row.

#include "created_sessions.h"
#include "settle.h"
#include "simulated_session.h"

#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Contexts/executive_handler.h"
#include "Utils/Menu/Contexts/executive_transfer_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"
#include "zelcor/utils/property_notifier.h"

#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using Utils::MenuBarHandler;
using Utils::MenuBarLayout;
using Utils::MenuBarLayoutItem;
using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;
using Utils::MenuBar::ActionId;
using Utils::MenuBar::ItemType;
using Utils::MenuBar::MenuId;
using Utils::MenuBar::WindowContext;
using Zelcor::Contacts::IContact;

namespace {

// What the main window offers the call-as list: the identity the user calls as.
class CallAsHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* executiveCallContact MEMBER contact NOTIFY executiveCallContactChanged)
public:
    QObject* contact = nullptr;
    void choose(QObject* chosen)
    {
        contact = chosen;
        emit executiveCallContactChanged();
    }
signals:
    void executiveCallContactChanged();
};

IContact* makeContact(int id, const QString& name, QObject* parent)
{
    auto* contact = new IContact(parent);
    contact->setId(id);
    contact->setDisplayName(name);
    return contact;
}

void appendRow(QStandardItemModel& model, QObject* contact)
{
    auto* row = new QStandardItem;
    row->setData(QVariant::fromValue(contact), Zelcor::Models::Roles::Contact);
    model.appendRow(row);
}

QStringList shownTexts(const MenuModel* menu)
{
    QStringList texts;
    for (MenuItem* item : menu->getMenuItems()) {
        if (item->isVisible() && !item->isSeparator())
            texts << item->getText();
    }
    return texts;
}

// The main window's menu bar without a session: its Call As sub-menu holds only the label.
struct CallAsMenu
{
    CallAsMenu()
        : store(MenuBarLayout(WindowContext::EMainWindow), nullptr, nullptr, nullptr)
    {
        store.createActions();
        subMenu = store.menuItem(MenuId::EExecutiveAssistant);
        menu = subMenu ? subMenu->getMenuModel() : nullptr;
    }
    Utils::ExecutiveHandler* create(QAbstractItemModel* model)
    {
        auto* notifier
            = new Zelcor::Utils::PropertyNotifier(&holder, "executiveCallContact", QMetaType::QObjectStar, menu);
        return new Utils::ExecutiveHandler(&store, model, notifier, menu, menu);
    }
    QList<bool> checks() const
    {
        QList<bool> marks;
        for (MenuItem* item : menu->getMenuItems().mid(1))
            marks << item->isChecked();
        return marks;
    }

    MenuBarHandler store;
    CallAsHolder holder;
    MenuItem* subMenu = nullptr;
    MenuModel* menu = nullptr;
};

} // namespace

class TestExecutiveMenus : public QObject
{
    Q_OBJECT

private slots:
    // Hidden with one identity; with two the label and both entries show, and the current
    // identity is checked after every change, after a reset and after choosing it again.
    void callAsList()
    {
        CallAsMenu callAs;
        QVERIFY(callAs.menu);
        QStandardItemModel model;
        QObject contacts;
        IContact* maria = makeContact(11, QStringLiteral("Maria Lopez"), &contacts);
        appendRow(model, maria);
        callAs.create(&model);
        QVERIFY(TestSupport::settle());
        QVERIFY(!callAs.subMenu->isVisible());

        IContact* alice = makeContact(12, QStringLiteral("Alice Martin"), &contacts);
        appendRow(model, alice);
        QVERIFY(callAs.subMenu->isVisible());
        QCOMPARE(shownTexts(callAs.menu), (QStringList { "Call As:", "Maria Lopez", "Alice Martin" }));
        QCOMPARE(callAs.checks(), (QList<bool> { false, false }));
        callAs.holder.choose(alice);
        QCOMPARE(callAs.checks(), (QList<bool> { false, true }));
        // Choosing the current identity again leaves it checked.
        callAs.menu->getItemAt(2)->trigger();
        QCOMPARE(callAs.checks(), (QList<bool> { false, true }));
        emit model.layoutChanged();
        QCOMPARE(callAs.checks(), (QList<bool> { false, true }));

        // The entry keeps following an executive whose id changes.
        alice->setId(21);
        emit alice->modified();
        QCOMPARE(callAs.menu->getItemAt(2)->getData().toInt(), 21);
        alice->setDisplayName(QStringLiteral("Alice M."));
        QCOMPARE(callAs.menu->getItemAt(2)->getText(), QStringLiteral("Alice M."));
    }

    // Rows without a contact hold their place: removing rows removes exactly their entries.
    void rowsWithoutContact()
    {
        CallAsMenu callAs;
        QStandardItemModel model;
        QObject contacts;
        appendRow(model, makeContact(1, QStringLiteral("First"), &contacts));
        appendRow(model, nullptr);
        appendRow(model, makeContact(3, QStringLiteral("Third"), &contacts));
        appendRow(model, makeContact(4, QStringLiteral("Fourth"), &contacts));
        callAs.create(&model);
        QVERIFY(TestSupport::settle());
        QCOMPARE(shownTexts(callAs.menu), (QStringList { "Call As:", "First", "Third", "Fourth" }));
        model.removeRows(1, 2);
        QVERIFY(TestSupport::settle());
        QCOMPARE(shownTexts(callAs.menu), (QStringList { "Call As:", "First", "Fourth" }));
        model.removeRows(0, 2);
        QVERIFY(TestSupport::settle());
        QCOMPARE(shownTexts(callAs.menu), (QStringList { "Call As:" }));
        QVERIFY(!callAs.subMenu->isVisible());
    }

    // A call diverted from one of two executives offers the other, and Transfer to Executive
    // names the one it came from; triggering an entry transfers the call to that executive.
    void transferDivertedCall()
    {
        Zelcor::Simulation::ServiceData data
            = TestSupport::SimulatedSession::readData(QStringLiteral(":/zelcor/default_service.json"));
        data.accountData[QStringLiteral("demo")].executiveIds
            = QStringList { QStringLiteral("maria.lopez"), QStringLiteral("alice.martin") };
        TestSupport::SimulatedSession simulated(data, QStringLiteral("demo"));
        QVERIFY(simulated.startWithRosters());
        Zelcor::Sessions::SessionManagerBase* sessionManager = simulated.session();
        const auto contacts = sessionManager->contactsManager();
        QAbstractItemModel* executives = contacts->getModel(Zelcor::Contacts::Contacts::ExecutivesModel);
        QCOMPARE(executives->rowCount(), 2);

        TestSupport::CreatedSessions created(sessionManager->commsSessionController());
        QVERIFY(simulated.driver()->offerDivertedCall(QStringLiteral("bruno.keller"), QStringLiteral("maria.lopez")));
        QVERIFY(!created.isEmpty());
        Zelcor::Controllers::CommunicationSession* session = created.first();
        QVERIFY(session->getCall() && session->getCall()->isExecutiveCall());
        session->getCall()->accept();
        QVERIFY(TestSupport::settle());
        QVERIFY(session->getCall()->isActive());

        MenuBarHandler store(MenuBarLayout(WindowContext::ECommsWindow), nullptr, nullptr, nullptr);
        MenuModel menu(nullptr, WindowContext::ECommsWindow);
        MenuItem* push = store.createMenuItem(
            MenuBarLayoutItem(WindowContext::ECommsWindow, ItemType::EMenuBarAction, ActionId::ETransferToExecutive),
            &menu);
        menu.addMenuItem(push);
        menu.addSeparator();
        new Utils::ExecutiveTransferHandler(&store, executives, contacts, session, &menu, &menu);
        QVERIFY(TestSupport::settle());
        QVERIFY(push->isVisible());
        const IContact* alice = executives->index(1, 0).data(Zelcor::Models::Roles::Contact).value<IContact*>();
        QVERIFY(alice);
        const QStringList shown = shownTexts(&menu);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last(), alice->name());
        // The entries stand above the separator, in model order.
        QCOMPARE(menu.getItemAt(menu.rowCount() - 1)->isSeparator(), true);

        for (MenuItem* item : menu.getMenuItems()) {
            if (item != push && item->isVisible() && !item->isSeparator())
                item->trigger();
        }
        QVERIFY(TestSupport::settle());
        const auto transfers = simulated.server()->recorder()->requests(QStringLiteral("call transferred"));
        QCOMPARE(transfers.size(), 1);
        QCOMPARE(transfers.first().details.value("to").toString(), alice->callAddress());
    }
};

QTEST_MAIN(TestExecutiveMenus)
#include "tst_executive_menus.moc"
