// The actions menu as a user meets it in one run of the program over the simulated service: the
// session decides which entries show, the header's menu button opens the menu, and choosing
// "Sort by Last Name" under "Sort Contacts" sorts the contact list again; Call Center opens the
// services settings at their Queues.

#include "session_fixture.h"

#include "application_test.h"
#include "scene.h"

#include "Providers/menu_action_provider.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QAction>
#include <QQuickItem>
#include <QtTest>

using namespace SessionRoad;
using namespace TestSupport;
using Providers::MenuActionId;
using Utils::Menu::MenuItem;

namespace {

QStringList contactNames(QQuickItem* root)
{
    QStringList names;
    for (QQuickItem* row : findVisibleItems(root, QStringLiteral("contactRow")))
        names << row->property("name").toString();
    return names;
}

MenuItem* entry(const Utils::Menu::MenuModel* model, const QString& text)
{
    for (MenuItem* item : model ? model->getMenuItems() : QList<MenuItem*>()) {
        if (item->getText() == text)
            return item;
    }
    return nullptr;
}

QQuickItem* queuesHeader(QQuickItem* root)
{
    for (QQuickItem* header : findVisibleItems(root, QStringLiteral("settingsSectionHeader"))) {
        if (header->property("text").toString() == QLatin1String("Queues"))
            return header;
    }
    return nullptr;
}

// The item lies wholly within the scroll view's visible part.
bool shownIn(QQuickItem* scroll, QQuickItem* item)
{
    if (!item)
        return false;
    const QRectF place = item->mapRectToItem(scroll, QRectF(0, 0, item->width(), item->height()));
    return place.top() >= 0 && place.bottom() <= scroll->height();
}

} // namespace

class TestActionsMenuFlow : public QObject
{
    Q_OBJECT
public:
    explicit TestActionsMenuFlow(SessionRoadApplication* application)
        : m_App(application)
    { }

private slots:
    void sortContactsFromTheActionsMenu()
    {
        QStringList* qmlWarnings = watchQmlWarnings();
        QVERIFY(m_App->initialize());
        QVERIFY(waitForSignedOut(m_App));
        QVERIFY(signIn(m_App));
        QML::MainWindow* window = m_App->mainWindow();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->property("rosterReceived").toBool());
        QQuickItem* root = window->rootObject();

        // The session's services decide: the demo user is a call-centre agent with guest links.
        Providers::MenuActionProvider* actions = m_App->getMenuActionProvider();
        QTRY_VERIFY(actions->getAction(MenuActionId::ActionCallCenterQueues)->isVisible());
        QVERIFY(actions->getAction(MenuActionId::ActionCopyGuestLink)->isVisible());
        QVERIFY(actions->coreProvider());

        QTRY_VERIFY(contactNames(root).size() > 3);
        const QStringList byFirstName = contactNames(root);

        QVERIFY(click(findItem(window, QStringLiteral("actionsMenuButton"))));
        QTRY_VERIFY(window->menuModel());
        MenuItem* sortContacts = entry(window->menuModel(), QStringLiteral("Sort Contacts"));
        QVERIFY(sortContacts);
        MenuItem* byLast = entry(sortContacts->getMenuModel(), QStringLiteral("Sort by Last Name"));
        QVERIFY(byLast);
        QVERIFY(entry(sortContacts->getMenuModel(), QStringLiteral("Sort by First Name"))->isChecked());
        QVERIFY(!byLast->isChecked());
        byLast->trigger();

        QTRY_VERIFY(contactNames(root) != byFirstName);
        QCOMPARE(Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
                     .value(Zelcor::Setting::Keys::PrimarySortField)
                     .toString(),
            QStringLiteral("last name"));

        // Opened again, the menu shows the new order checked; the first name sorts back.
        QVERIFY(click(findItem(window, QStringLiteral("actionsMenuButton"))));
        QTRY_VERIFY(entry(window->menuModel(), QStringLiteral("Sort Contacts")));
        sortContacts = entry(window->menuModel(), QStringLiteral("Sort Contacts"));
        QVERIFY(entry(sortContacts->getMenuModel(), QStringLiteral("Sort by Last Name"))->isChecked());
        entry(sortContacts->getMenuModel(), QStringLiteral("Sort by First Name"))->trigger();
        QTRY_COMPARE(contactNames(root), byFirstName);

        // Call Center opens the services settings at their Queues, the page's last section, also in
        // a window too low for the whole page.
        window->resize(window->width(), window->minimumHeight());
        actions->getAction(MenuActionId::ActionCallCenterQueues)->trigger();
        QTRY_VERIFY(queuesHeader(root));
        QQuickItem* scroll = findItem(root, QStringLiteral("settingsScrollView"));
        QVERIFY(scroll);
        QTRY_VERIFY(scroll->property("contentHeight").toReal() > scroll->property("viewHeight").toReal());
        QTRY_VERIFY2(shownIn(scroll, queuesHeader(root)),
            qPrintable(QStringLiteral("header at %1 of a view %2 high")
                           .arg(queuesHeader(root)->mapToItem(scroll, {}).y())
                           .arg(scroll->height())));

        QVERIFY(signOut(m_App));
        QVERIFY2(qmlWarnings->isEmpty(), qPrintable(qmlWarnings->join('\n')));
        QCOMPARE(quitThroughMenu(m_App), 0);
    }

private:
    SessionRoadApplication* m_App;
};

int main(int argc, char** argv)
{
    return TestSupport::runApplicationTest<TestActionsMenuFlow, SessionRoadApplication>(argc, argv);
}

#include "tst_actions_menu_flow.moc"
