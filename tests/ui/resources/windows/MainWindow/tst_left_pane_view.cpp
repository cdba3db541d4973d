// The main window's left pane: a button shows its tooltip while the pointer rests on it, the
// history buttons carry the count of missed chats, or of missed calls and unheard voicemails, and
// the settings button offers the call services on a right click, with an alert badge and a
// tooltip line while one that keeps calls away is on.

#include "../../../../platform/zelcor/services_session.h"
#include "configured_session.h"
#include "menu_model_entries.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "scene.h"
#include "settle.h"

#include "Models/left_pane_buttons_model.h"
#include "Providers/branded_image_provider.h"
#include "Utils/Menu/Contexts/call_settings_toolbar_helper.h"
#include "Utils/Menu/Model/menu_item.h"
#include "Utils/Menu/Model/menu_model.h"
#include "libqml/items/tooltip_view.h"
#include "zelcor/configuration/config.h"
#include "zelcor/services/call_settings_handler.h"
#include "zelcor/services/call_settings_object.h"
#include "zelcor/setting/keys.h"
#include "zelcor/setting/settings.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Models::LeftPaneButtonsModel;
namespace Ids = Zelcor::Configuration::Ids;

namespace {
// Drives the pane through the properties of its root item (buttons, badges, callSettings,
// myRoomShown, myRoomAvailable) and checks what its items show or signal. init() builds a guard, a
// session, a buttons model and a window for each test or data row; cleanup() takes the window,
// model and session down in reverse order and then asks the guard for its verdict. The tooltip
// view is one shared instance and the engine scope lasts for the whole run, so both are released
// at the very end. Objects local to a test are detached from the pane before they go.
const QString Document = QStringLiteral("qrc:/windows/MainWindow/LeftPane.qml");
}

// The counts the badge handler publishes, set by hand.
class BadgeCounts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int missedChatCount MEMBER missedChats NOTIFY changed)
    Q_PROPERTY(int missedCallCount MEMBER missedCalls NOTIFY changed)
    Q_PROPERTY(int voicemailCount MEMBER voicemails NOTIFY changed)
public:
    // Stores all three counts before the one signal they share, so a binding that adds two of them
    // never sees a half-updated pair: going from 0, 0, 0 to 2, 3, 4 takes the call badge straight
    // to 7.
    void set(int chats, int calls, int unheard)
    {
        missedChats = chats;
        missedCalls = calls;
        voicemails = unheard;
        emit changed();
    }
    int missedChats = 0;
    int missedCalls = 0;
    int voicemails = 0;
signals:
    void changed();
};

class TestLeftPaneView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Written explicitly, so the tooltip checks do not depend on a value already in the user
        // settings.
        Zelcor::Setting::Settings(Zelcor::Setting::SettingKey::User)
            .setValue(Zelcor::Setting::Keys::ShowTooltips, true);
        m_Engine = std::make_unique<TestSupport::SharedQmlEngineScope>();
    }

    void init()
    {
        // The guard comes first, so that warnings raised while the document loads are caught too.
        m_Guard = std::make_unique<TestSupport::QmlWarningGuard>();
        m_Session = std::make_unique<Fixture::ConfiguredSession>(
            QMap<int, QVariant>({ { Ids::ChatEnabled, true }, { Ids::DirectoryEnabled, true } }));
        m_Buttons = std::make_unique<LeftPaneButtonsModel>(m_Session.get());
        m_Window = std::make_unique<TestSupport::QmlTestWindow>();
        QVERIFY(m_Window->loadDocument(Document));
        // The model is handed over after loading, so the document also has to load without
        // warnings while it has no buttons.
        m_Window->rootObject()->setProperty("buttons", QVariant::fromValue<QObject*>(m_Buttons.get()));
        m_Window->rootObject()->setHeight(400);
        m_Window->resize(56, 400);
        m_Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_Window.get()));
    }

    void cleanup()
    {
        // The window goes first because its items use the buttons model, which in turn was built
        // on the session.
        m_Window.reset();
        // The tooltip view outlives the test; left open, it would break the next test that expects
        // it hidden at the start.
        QML::ToolTipView::instance()->hide();
        m_Buttons.reset();
        m_Session.reset();
        // Checked only after the teardown, so warnings raised while the window and its bindings
        // are destroyed count as well.
        QVERIFY2(m_Guard->isClean(), qPrintable(m_Guard->report()));
        m_Guard.reset();
    }

    void cleanupTestCase()
    {
        // The view shows QML items, so it is deleted while the engine scope still exists.
        QML::ToolTipView::deleteInstance();
        m_Engine.reset();
        delete Providers::BrandedImageProvider::instance();
    }

    void restingOnAButtonShowsItsTooltip()
    {
        QQuickItem* contacts = button(LeftPaneButtonsModel::ContactsButton);
        QVERIFY(contacts);
        QML::ToolTipView* view = QML::ToolTipView::instance();
        QVERIFY(!view->isVisible());
        const QPoint centre = contacts->mapToScene(QPointF(contacts->width() / 2, contacts->height() / 2)).toPoint();
        QTest::mouseMove(m_Window.get(), centre);
        // Polled, since the tooltip need not appear at once when the pointer arrives.
        QTRY_VERIFY(view->isVisible());
        QQuickItem* label = TestSupport::findItem(view, QStringLiteral("toolTipLabel"));
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), QStringLiteral("Contacts"));
    }

    void historyButtonsCountWhatIsNew_data()
    {
        QTest::addColumn<int>("chats");
        QTest::addColumn<int>("calls");
        QTest::addColumn<int>("voicemails");
        QTest::addColumn<QString>("chatBadge");
        QTest::addColumn<QString>("callBadge");
        // An expected empty text stands for a hidden badge, as badgeText() returns it.
        QTest::newRow("nothing new") << 0 << 0 << 0 << ""
                                     << "";
        QTest::newRow("a missed call") << 0 << 1 << 0 << ""
                                       << "1";
        // The call badge is the sum of both counts, 3 + 4 = 7, while the 2 chats stay on their own
        // button.
        QTest::newRow("calls and voicemails add up") << 2 << 3 << 4 << "2"
                                                     << "7";
        // 99 + 1 = 100 is the smallest sum that is cut to "99+", so this row pins the limit as
        // well as the 120 chats well above it.
        QTest::newRow("from 100 on") << 120 << 99 << 1 << "99+"
                                     << "99+";
    }
    void historyButtonsCountWhatIsNew()
    {
        QFETCH(int, chats);
        QFETCH(int, calls);
        QFETCH(int, voicemails);
        BadgeCounts counts;
        m_Window->rootObject()->setProperty("badges", QVariant::fromValue<QObject*>(&counts));
        // The counts change after the object is attached, so the badges have to follow the signal
        // and not just the values they first read.
        counts.set(chats, calls, voicemails);
        QFETCH(QString, chatBadge);
        QFETCH(QString, callBadge);
        QCOMPARE(badgeText(LeftPaneButtonsModel::ChatHistoryButton), chatBadge);
        QCOMPARE(badgeText(LeftPaneButtonsModel::CallHistoryButton), callBadge);
        // The other buttons never carry one.
        QCOMPARE(badgeText(LeftPaneButtonsModel::ContactsButton), QString());
        // The counts are a local while the window lives on until cleanup(), so they are detached
        // here; without them the badge has to hide.
        m_Window->rootObject()->setProperty("badges", QVariant::fromValue<QObject*>(nullptr));
        QCOMPARE(badgeText(LeftPaneButtonsModel::CallHistoryButton), QString());
    }

    // Right-click on the settings button: the call services; turning one on that keeps calls away
    // puts the badge on the button and a line under its tooltip.
    void settingsButtonOffersTheCallServices()
    {
        Fixture::ServicesSession services;
        Utils::CallSettingsToolbarHelper helper(services.session(), nullptr, nullptr);
        QVERIFY(TestSupport::settle());
        m_Window->rootObject()->setProperty("callSettings", QVariant::fromValue<QObject*>(&helper));
        QQuickItem* settings = TestSupport::findItem(m_Window.get(), QStringLiteral("leftPaneSettingsButton"));
        QVERIFY(settings && settings->isVisible());
        QVERIFY(!isShown(settings, "callSettingsBadge"));

        QSignalSpy opened(m_Window.get(), &QML::Window::openQmlMenu);
        const QPoint centre = settings->mapToScene(QPointF(settings->width() / 2, settings->height() / 2)).toPoint();
        QTest::mouseClick(m_Window.get(), Qt::RightButton, Qt::NoModifier, centre);
        QCOMPARE(opened.count(), 1);
        // The window must offer the helper's own menu model, so triggering an entry of that model
        // below equals choosing it in the menu.
        QCOMPARE(m_Window->menuModel(), helper.menuModel());
        const QStringList entries = TestSupport::shownEntries(helper.menuModel());
        QVERIFY2(entries.contains(QStringLiteral("Do Not Disturb")), qPrintable(entries.join('|')));
        QVERIFY(entries.contains(QStringLiteral("Call Forwarding>")));

        Zelcor::Services::CallSettingsObject* dnd = services.session()->getCallSettingsHandler()->getCallSettingsObject(
            Zelcor::Services::CallSettingsObject::DoNotDisturb);
        QVERIFY(dnd && !dnd->getActive());
        TestSupport::menuEntry(helper.menuModel(), QStringLiteral("Do Not Disturb"))->trigger();
        // Lets the pending work of the switch finish before the service's state is read.
        QVERIFY(TestSupport::settle());
        QVERIFY(dnd->getActive());
        QTRY_VERIFY(isShown(settings, "callSettingsBadge"));

        // Resting on the button again: its line, then one line per service on.
        QTest::mouseMove(m_Window.get(), QPoint(centre.x(), 2));
        // The right-click was already at this point; the detour to y = 2 makes this a fresh move
        // onto the button.
        QTest::mouseMove(m_Window.get(), centre);
        QML::ToolTipView* view = QML::ToolTipView::instance();
        QTRY_VERIFY(view->isVisible());
        QQuickItem* label = TestSupport::findItem(view, QStringLiteral("toolTipLabel"));
        QVERIFY(label);
        const QStringList lines = label->property("text").toString().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("Options"));
        QVERIFY2(lines.contains(QStringLiteral("Do Not Disturb enabled")), qPrintable(lines.join('|')));

        // Switched off at the service itself and not through the menu, so the badge has to follow
        // the state whoever changes it.
        dnd->setActive(false);
        QVERIFY(TestSupport::settle());
        QTRY_VERIFY(!isShown(settings, "callSettingsBadge"));
        // The helper is a local that goes before the window does, so the pane must let go of it
        // first.
        m_Window->rootObject()->setProperty("callSettings", QVariant::fromValue<QObject*>(nullptr));
    }

    // The my-room button shows with the room; a click joins it only while it can be joined, and
    // a right click asks for its popup whatever the room's state.
    void myRoomButtonJoinsWhileTheRoomCanBeJoined()
    {
        QObject* pane = m_Window->rootObject();
        QQuickItem* myRoom = TestSupport::findItem(m_Window.get(), QStringLiteral("leftPaneMyRoomButton"));
        QVERIFY(myRoom && !myRoom->isVisible());
        pane->setProperty("myRoomShown", true);
        QVERIFY(myRoom->isVisible());
        // The spies take string signatures because they reach the signals through a plain QObject
        // pointer, which offers no member to name.
        QSignalSpy joined(pane, SIGNAL(myRoomClicked()));
        QSignalSpy menu(pane, SIGNAL(myRoomMenuRequested()));
        const QPoint centre = myRoom->mapToScene(QPointF(myRoom->width() / 2, myRoom->height() / 2)).toPoint();
        QTest::mouseClick(m_Window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        // The room is shown but not yet available, so the left click must stay without effect; the
        // same click counts once myRoomAvailable is true.
        QCOMPARE(joined.count(), 0);
        QTest::mouseClick(m_Window.get(), Qt::RightButton, Qt::NoModifier, centre);
        QCOMPARE(menu.count(), 1);
        pane->setProperty("myRoomAvailable", true);
        QTest::mouseClick(m_Window.get(), Qt::LeftButton, Qt::NoModifier, centre);
        QCOMPARE(joined.count(), 1);
    }

private:
    static bool isShown(QQuickItem* parent, const char* name)
    {
        QQuickItem* item = TestSupport::findItem(parent, QString::fromLatin1(name));
        // An item that does not exist counts as not shown, and so does one whose parent is hidden,
        // since isVisible() gives the effective visibility.
        return item && item->isVisible();
    }
    QQuickItem* button(int type) const
    {
        // Buttons are found by object name, built from the enum value of the type: a type of 3
        // would give "leftPaneButton3_0".
        return TestSupport::findItem(m_Window.get(), QStringLiteral("leftPaneButton%1_0").arg(type));
    }
    // The text of the button's badge, empty while it hides.
    QString badgeText(int type) const
    {
        QQuickItem* badge = TestSupport::findItem(button(type), QStringLiteral("leftPaneBadge"));
        return badge && badge->isVisible() ? badge->property("text").toString() : QString();
    }

    // Members are destroyed from the last to the first, so this order keeps the engine scope alive
    // longest and lets the window go first, even when cleanup() did not run to its end.
    std::unique_ptr<TestSupport::SharedQmlEngineScope> m_Engine;
    std::unique_ptr<TestSupport::QmlWarningGuard> m_Guard;
    std::unique_ptr<Fixture::ConfiguredSession> m_Session;
    std::unique_ptr<LeftPaneButtonsModel> m_Buttons;
    std::unique_ptr<TestSupport::QmlTestWindow> m_Window;
};

// The Q_OBJECT classes are declared in this source file itself, so their moc output has to be
// included after them.
QTEST_MAIN(TestLeftPaneView)
#include "tst_left_pane_view.moc"
