// Menu entries whose text comes from data (group, executive, call-security and location names):
// the text is the name as it is, with an "&" doubled so that menus show it rather than take it
// for a mnemonic; markup, "%1" and right-to-left text pass unchanged, and the program's QML menus
// draw the name as it is, as plain text. Data sent back keeps the name as the server gave it.

#include "../../../../platform/zelcor/services_session.h"
#include "kelo_build_paths.h"
#include "menu_model_entries.h"
#include "qml_popup_menu.h"
#include "qml_test_window.h"
#include "session_fixture.h"
#include "settle.h"

#include "Providers/provider_factory.h"
#include "Utils/Menu/Bar/menu_bar_handler.h"
#include "Utils/Menu/Bar/menu_bar_layout.h"
#include "Utils/Menu/Contexts/call_security_handler.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/Menu/Contexts/executive_handler.h"
#include "Utils/Menu/Contexts/groups_handler.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/controllers/security_classification_controller.h"
#include "zelcor/models/contact_roles.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/utils/property_notifier.h"

#include <QQuickItem>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using Utils::Menu::MenuItem;
using Utils::Menu::MenuModel;

namespace {

// Holds the contact the user calls as, as the main window does.
class CallAsHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* executiveCallContact MEMBER contact NOTIFY executiveCallContactChanged)
public:
    // As a MEMBER property, a write through the meta-object emits the notify signal when the value
    // changes, while assigning this member directly does not. It starts as null, so at first
    // nobody is called as.
    QObject* contact = nullptr;
signals:
    void executiveCallContactChanged();
};

// Gives the texts as the items store them, with "&" still doubled. A null menu gives an empty
// list, so a check with contains() fails instead of crashing.
QStringList texts(const MenuModel* menu)
{
    QStringList result;
    for (const MenuItem* item : menu ? menu->getMenuItems() : QList<MenuItem*>())
        result << item->getText();
    return result;
}

// The texts a QML popup menu of the model draws for its entries; an entry drawn as rich text is
// marked "rich:".
QStringList drawnTexts(MenuModel* menu)
{
    // The window is local to the call, so the popup's host document goes when the function
    // returns. The model is put into the context before the document loads, so that its bindings
    // find the name from the start.
    TestSupport::QmlTestWindow window;
    window.setContextProperty(QStringLiteral("testMenuModel"), menu);
    // A failure to load or show comes back as a one-entry list. The caller's comparison then fails
    // and its message prints the reason.
    if (!window.loadDocument(QStringLiteral(KELO_SOURCE_DIR "/tests/ui/resources/modules/Quorvel/Controls/documents/"
                                                            "ContextMenuHost.qml")))
        return { QStringLiteral("no document") };
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return { QStringLiteral("no window") };
    QObject* popup = window.rootObject()->property("menu").value<QObject*>();
    // The popup is opened by method name, so a wrong name or argument type shows up only at run
    // time. The call's result is not looked at.
    QMetaObject::invokeMethod(popup, "__popup", Q_ARG(QRectF, QRectF(10, 10, 0, 0)), Q_ARG(int, -1));
    QStringList texts;
    // Polls in steps of 20 ms, up to 100 times, so about two seconds at most. It ends after the
    // first round that finds labels; if none ever appear, the list stays empty and the caller's
    // check fails.
    for (int wait = 0; wait < 100 && texts.isEmpty(); ++wait) {
        QTest::qWait(20);
        for (const QQuickItem* label : TestSupport::shownEntryLabels()) {
            const bool plain = label->property("textFormat").toInt() == 0; // Text.PlainText
            // The prefix makes a rich-text label fail even when its text is right: "R&D" would
            // come back as "rich:R&D", which is not the name looked for.
            texts << (plain ? QString() : QStringLiteral("rich:")) + label->property("text").toString();
        }
    }
    // The search for labels above is not told which popup to look at, so this popup must be gone
    // before the next call of this function.
    QMetaObject::invokeMethod(popup, "__dismissAndDestroy");
    return texts;
}

} // namespace

class TestMenuTextsFromData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start());
        // Created once the fixture runs and released before the fixture stops, so the engine never
        // outlives the session under test.
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }
    void cleanupTestCase()
    {
        m_Engine.reset();
        m_Fixture.stop();
    }

    void namesShowAsTheyAre_data()
    {
        // "name" is what the data holds and "shown" is the text the menu item must store. What the
        // QML menu draws is compared with "name" again, since the doubled "&" is drawn as one.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ampersand") << QStringLiteral("R&D") << QStringLiteral("R&&D");
        // Each "&" is doubled by itself, also one that already stands in a pair: the three here
        // become six.
        QTest::newRow("two ampersands") << QStringLiteral("A && B&") << QStringLiteral("A &&&& B&&");
        QTest::newRow("markup") << QStringLiteral("<b>Team</b> <i>") << QStringLiteral("<b>Team</b> <i>");
        QTest::newRow("placeholders") << QStringLiteral("%1 and %2") << QStringLiteral("%1 and %2");
        QTest::newRow("right to left") << QStringLiteral("فريق المبيعات") << QStringLiteral("فريق المبيعات");
    }

    void namesShowAsTheyAre()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);

        // A contact group, also after a rename.
        {
            Providers::Factory factory(session(), session()->contactsManager(), nullptr);
            MenuModel menu(nullptr, 0);
            auto* handler = new Utils::GroupsHandler(&menu, session()->contactsManager(), &factory, &menu);
            Zelcor::Contacts::IGroup group(4242, QStringLiteral("Before"));
            // The handler's slot is called directly, so the group need not be known to the
            // contacts manager.
            handler->onGroupAdded(&group);
            QVERIFY(texts(&menu).contains(QStringLiteral("Before")));
            // The rename comes after the entry was made, and the text is read with no wait in
            // between, so the entry has to follow the group's name at once.
            group.setName(name);
            QVERIFY2(texts(&menu).contains(shown), qPrintable(texts(&menu).join('|')));
            const QStringList drawn = drawnTexts(&menu);
            QVERIFY2(drawn.contains(name), qPrintable(drawn.join('|')));
            // The group is declared after the menu and so is destroyed before it. Taking the entry
            // out first keeps the handler from being left with a group that is gone.
            handler->onGroupRemoved(group.getId());
        }

        // A call-security classification: shown as it is, sent back as the server named it.
        {
            Zelcor::Controllers::CallClassificationsModel model;
            // The tested name is row 1, behind an ordinary name, which is why the checks below use
            // index 1.
            model.setStringList({ QStringLiteral("Public"), name });
            MenuModel menu(nullptr, -1);
            new Utils::CallSecurityHandler(&menu, &model, &menu);
            QCOMPARE(menu.getItemAt(1)->getText(), shown);
            // Only the text is doubled. The item's data keeps the raw name, "R&D" and not "R&&D",
            // because that is what identifies the classification to the server.
            QCOMPARE(menu.getItemAt(1)->getData().toString(), name);
            // value(1) gives an empty string when fewer entries were drawn, so a short list fails
            // the comparison rather than asserting.
            QCOMPARE(drawnTexts(&menu).value(1), name);
        }

        // An executive to call as.
        {
            Utils::MenuBarHandler store(
                Utils::MenuBarLayout(Utils::MenuBar::WindowContext::EMainWindow), nullptr, nullptr, nullptr);
            // The sub menu looked up next exists only after the actions have been built.
            store.createActions();
            MenuItem* subMenu = store.menuItem(Utils::MenuBar::MenuId::EExecutiveAssistant);
            QVERIFY(subMenu && subMenu->getMenuModel());
            CallAsHolder holder;
            QStandardItemModel model;
            QObject contacts;
            // Contact 11 has an ordinary name and contact 12 carries the name under test.
            for (int id : { 11, 12 }) {
                auto* contact = new Zelcor::Contacts::IContact(&contacts);
                contact->setId(id);
                contact->setDisplayName(id == 11 ? QStringLiteral("Maria Lopez") : name);
                auto* row = new QStandardItem;
                // The template argument makes the variant hold a QObject*. Left out, it would hold
                // an IContact*, a different type to whoever reads the role.
                row->setData(QVariant::fromValue<QObject*>(contact), Zelcor::Models::Roles::Contact);
                model.appendRow(row);
            }
            // The property is named by a string, so it must match the one CallAsHolder declares;
            // the compiler does not check it.
            auto* notifier = new Zelcor::Utils::PropertyNotifier(
                &holder, "executiveCallContact", QMetaType::QObjectStar, subMenu->getMenuModel());
            new Utils::ExecutiveHandler(&store, &model, notifier, subMenu->getMenuModel(), subMenu->getMenuModel());
            // Unlike the group and classification entries, which are read right after the change,
            // these are read only after pending work has run.
            QVERIFY(TestSupport::settle());
            QVERIFY2(
                texts(subMenu->getMenuModel()).contains(shown), qPrintable(texts(subMenu->getMenuModel()).join('|')));
            const QStringList drawn = drawnTexts(subMenu->getMenuModel());
            QVERIFY2(drawn.contains(name), qPrintable(drawn.join('|')));
        }

        // An anywhere location of the call settings.
        {
            // The name is written into the simulated service data as the session is set up, before
            // the helper that builds the menu exists. Only the first location of an Anywhere
            // service is renamed.
            Fixture::ServicesSession services([&name](Zelcor::Simulation::ServiceData& data) {
                for (Zelcor::Simulation::CallService& service :
                    data.accountData[Fixture::ServicesSession::account()].callServices) {
                    if (service.type == Zelcor::Simulation::CallServiceType::Anywhere && !service.locations.isEmpty())
                        service.locations.first().description = name;
                }
            });
            // The helper works on this block's own services session, not on the session of the
            // class fixture.
            Utils::CallSettingsToolbarHelper helper(services.session(), nullptr, nullptr);
            QVERIFY(TestSupport::settle());
            MenuModel* anywhere = TestSupport::subMenu(helper.menuModel(), QStringLiteral("Halvane Anywhere"));
            const QStringList locations = TestSupport::shownEntries(anywhere);
            // The entry is the location's name followed by its number in parentheses, and only the
            // name is changed by the doubling: "R&D" is stored as "R&&D (...)" and drawn as "R&D
            // (...)".
            QVERIFY2(locations.contains(shown + QStringLiteral(" (+15552220001)")), qPrintable(locations.join('|')));
            const QStringList drawn = drawnTexts(anywhere);
            QVERIFY2(drawn.contains(name + QStringLiteral(" (+15552220001)")), qPrintable(drawn.join('|')));
        }
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }

    TestSupport::SessionFixture m_Fixture { TestSupport::SessionFixture::Engine::None };
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
};

QTEST_MAIN(TestMenuTextsFromData)
#include "tst_menu_texts_from_data.moc"
