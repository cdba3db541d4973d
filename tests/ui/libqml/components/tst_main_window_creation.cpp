// The main window's "New..." entries over the demo account: each opens the "New..." tab in its
// mode, New Chat only where chats with several people are offered.

#include "qml_test_window.h"
#include "session_fixture.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "libqml/components/main_window.h"
#include "notificationmanager.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/sessions/session_manager_base.h"

#include <QtTest>

#include <memory>

using Models::CreationUiModes;
namespace Ids = Zelcor::Configuration::Ids;

// Checks that triggering a "New..." entry adds one tab and that this tab shows the expected
// creation mode. One signed-in session, factory, communications manager and main window are built
// up front and shared by the data rows. A row writes its two settings, invokes the slot by name,
// then reads the result from the manager's tab model, not from the window. Tabs stay open between
// rows, so the checks are relative to the state before the call.
class TestMainWindowCreation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
        m_Manager = std::make_unique<Utils::CommunicationsWindowManager>(
            &m_Notifications, session()->contactsManager(), nullptr);
        QVERIFY(m_Manager->Initialize(session(), m_Factory.get()));
        m_Window = std::make_unique<QML::MainWindow>(
            nullptr, m_Factory.get(), nullptr, m_Manager.get(), nullptr, false, nullptr);
    }

    // Tears down in reverse order of creation: the window was given raw pointers to the manager
    // and the factory, and both of those use the session that stop() ends.
    void cleanupTestCase()
    {
        m_Window.reset();
        m_Manager.reset();
        m_Factory.reset();
        m_Fixture.stop();
    }

    void entriesOpenTheirMode_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<bool>("chat");
        QTest::addColumn<bool>("groupMessaging");
        QTest::addColumn<CreationUiModes::Mode>("mode");
        QTest::newRow("new tab with group messaging")
            << QByteArray("openNewTab") << true << true << CreationUiModes::NewChat;
        QTest::newRow("new tab without group messaging")
            << QByteArray("openNewTab") << true << false << CreationUiModes::NewContact;
        // Group messaging alone is not enough: with chat off and groups on, the entry still falls
        // back to NewContact. NewChat needs both settings.
        QTest::newRow("new tab without chat")
            << QByteArray("openNewTab") << false << true << CreationUiModes::NewContact;
        QTest::newRow("new contact") << QByteArray("onNewContactTriggered") << true << true
                                     << CreationUiModes::NewContact;
        QTest::newRow("new group") << QByteArray("onNewGroupTriggered") << true << true << CreationUiModes::NewGroup;
        QTest::newRow("new invitation") << QByteArray("onNewMyRoomInvitationTriggered") << true << true
                                        << CreationUiModes::NewMyRoomInvitation;
    }

    void entriesOpenTheirMode()
    {
        QFETCH(QByteArray, slot);
        QFETCH(bool, chat);
        QFETCH(bool, groupMessaging);
        QFETCH(CreationUiModes::Mode, mode);
        // Both settings are written for each row, so no value from the previous row carries over.
        session()->config()->setValue(Ids::ChatEnabled, chat);
        session()->config()->setValue(Ids::GroupMessagingEnabled, groupMessaging);
        Models::TabbedCommunicationsModel* tabs = m_Manager->getTabbedCommunicationsModel();
        const int before = tabs->rowCount();

        // The entries are slots: menus and QML reach them by name.
        QVERIFY(QMetaObject::invokeMethod(m_Window.get(), slot.constData()));
        // The window lives in this thread, so the slot has already run when invokeMethod returns
        // and the count needs no waiting.
        QCOMPARE(tabs->rowCount(), before + 1);
        // The new tab must also be the current one; a tab of another class gives null here and
        // stops the test before it is used.
        auto* tab = qobject_cast<Utils::CreationUiData*>(tabs->currentTab());
        QVERIFY(tab);
        QCOMPARE(tab->getCreationUiModes()->getSelectedMode(), mode);
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }

    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
    // Declared before m_Manager, which is given its address, so it is destroyed after it.
    NotificationManager m_Notifications;
    std::unique_ptr<Utils::CommunicationsWindowManager> m_Manager;
    std::unique_ptr<QML::MainWindow> m_Window;
};

QTEST_MAIN(TestMainWindowCreation)
#include "tst_main_window_creation.moc"
