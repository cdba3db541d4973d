// The popup stack over the demo account: popups stand in the available area's bottom-right corner
// 2 pixels apart, the ones above a closed popup slide down into its gap, a popup whose session
// goes in the middle of a slide leaves a sound stack, guest popups go one contact at a time, and
// showing popups leaves the keyboard focus where it was.

#include "log_tail.h"
#include "notificationmanager.h"
#include "qml_test_window.h"
#include "qml_warning_guard.h"
#include "session_fixture.h"

#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsSession/communication_session_ui_helper.h"
#include "Utils/windowmanager.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/media_engine/call_base_ptr.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/simulation/driver.h"

#include <QPointer>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <vector>

using QML::CommunicationNotification;
using Zelcor::Controllers::CommunicationSession;

class TestNotificationManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_Fixture.start());
        m_Helper = std::make_unique<Utils::CommunicationSessionUiHelper>(m_Fixture.session(), nullptr);
    }

    void init()
    {
        m_Fixture.beginTest();
        m_Manager = std::make_unique<NotificationManager>();
        m_Manager->setCommunicationSessionUiHelper(m_Helper.get());
    }

    void cleanup()
    {
        m_Manager.reset();
        for (CommunicationSession* session : controller()->commsList())
            session->close();
        QTRY_VERIFY(controller()->commsList().isEmpty());
        m_UiDatas.clear();
        m_Fixture.endTest();
    }

    void cleanupTestCase()
    {
        m_Helper.reset();
        m_Fixture.stop();
    }

    // Chat popups stack upwards in arrival order; a call popup takes the corner and lifts them.
    void stackFromTheCorner()
    {
        CommunicationNotification* first = chatPopup(QStringLiteral("alice.martin"));
        CommunicationNotification* second = chatPopup(QStringLiteral("bruno.keller"));
        QVERIFY(first && second);
        const QRect area = Utils::WindowManager::mainWindowAvailableGeometry();
        QCOMPARE(area.bottom() - first->geometry().bottom(), 8);
        QCOMPARE(area.right() - first->geometry().right(), 6);
        QCOMPARE(first->geometry().top() - second->geometry().bottom(), 3);
        const int firstTop = first->y();
        const int secondTop = second->y();

        CommunicationNotification* call
            = popup(QStringLiteral("chloe.dubois"), CommunicationNotification::CallNotification);
        QVERIFY(call);
        QCOMPARE(m_Manager->notifications(), (QList<CommunicationNotification*> { call, first, second }));
        QCOMPARE(area.bottom() - call->geometry().bottom(), 8);
        QCOMPARE(first->y(), firstTop - call->height() - 2);
        QCOMPARE(second->y(), secondTop - call->height() - 2);
    }

    // Closing the middle of three popups slides only the top one, down by the closed one's height.
    void theGapClosesFromAbove()
    {
        CommunicationNotification* bottom = chatPopup(QStringLiteral("alice.martin"));
        QPointer<CommunicationNotification> middle = chatPopup(QStringLiteral("bruno.keller"));
        CommunicationNotification* top = chatPopup(QStringLiteral("chloe.dubois"));
        QVERIFY(bottom && middle && top);
        const QRect bottomPlace = bottom->geometry();
        const int middleTop = middle->y();

        QVector<int> topPositions;
        connect(top, &QWindow::yChanged, this, [&topPositions](int y) { topPositions.append(y); });
        middle->close();
        QTRY_VERIFY(middle.isNull());
        QTRY_COMPARE(top->y(), middleTop);
        QCOMPARE(bottom->geometry(), bottomPlace);
        QVERIFY2(topPositions.size() > 1, "the top popup slides rather than jumps");
        QCOMPARE(m_Manager->notifications(), (QList<CommunicationNotification*> { bottom, top }));
    }

    // A session that goes while the popups above it slide takes its popup along; the stack ends
    // laid out from the corner again.
    void sessionGoneDuringASlide()
    {
        QPointer<CommunicationNotification> bottom = chatPopup(QStringLiteral("alice.martin"));
        CommunicationNotification* middle = chatPopup(QStringLiteral("bruno.keller"));
        QPointer<CommunicationNotification> top = chatPopup(QStringLiteral("chloe.dubois"));
        QVERIFY(bottom && middle && top);
        const int bottomTop = bottom->y();
        CommunicationSession* topSession = qobject_cast<CommunicationSession*>(top->session());

        bottom->close();
        QTRY_VERIFY(bottom.isNull());
        QTest::qWait(NotificationManager::SlideMilliseconds / 3);
        topSession->getCall()->decline();
        QTRY_VERIFY(top.isNull());
        QTRY_COMPARE(middle->y(), bottomTop);
        QCOMPARE(m_Manager->notifications(), QList<CommunicationNotification*> { middle });
    }

    // A second popup of a session and type is refused; guests may ask one popup per contact, and
    // hiding one contact's popup leaves the other.
    void onePopupPerSessionAndTypeButGuests()
    {
        CommunicationNotification* chat = chatPopup(QStringLiteral("alice.martin"));
        QVERIFY(chat);
        TestSupport::LogTail log;
        QVERIFY(!m_Manager->showNotification(m_UiDatas.back().get(), CommunicationNotification::ChatNotification));
        QCOMPARE(m_Manager->notifications().size(), 1);
        QCOMPARE(log.records().filter(QStringLiteral("is open for the session already")).size(), 1);

        Utils::CommunicationSessionUiData* uiData = m_UiDatas.back().get();
        QPointer<CommunicationNotification> ginaPopup
            = m_Manager->showNotification(uiData, CommunicationNotification::GuestNotification);
        QPointer<CommunicationNotification> hugoPopup
            = m_Manager->showNotification(uiData, CommunicationNotification::GuestNotification);
        QVERIFY(ginaPopup && hugoPopup);
        const Zelcor::Contacts::ContactPtr gina = guest(QStringLiteral("Gina Gast"));
        const Zelcor::Contacts::ContactPtr hugo = guest(QStringLiteral("Hugo Host"));
        ginaPopup->setGuestContact(gina, true);
        hugoPopup->setGuestContact(hugo, true);

        m_Manager->hideGuestNotification(uiData->getSession(), gina);
        QCOMPARE(m_Manager->notifications().size(), 2);
        QVERIFY(!m_Manager->notifications().contains(ginaPopup.data()));
        QTRY_VERIFY(ginaPopup.isNull());
        QVERIFY(hugoPopup);
        QTRY_COMPARE(hugoPopup->geometry().bottom(), chat->geometry().top() - 3);

        m_Manager->removeNotifications();
        QTRY_VERIFY(m_Manager->notifications().isEmpty());
    }

    void popupsLeaveTheFocusAlone()
    {
        QWindow focused;
        focused.setGeometry(10, 10, 100, 100);
        focused.show();
        focused.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&focused));
        QVERIFY(chatPopup(QStringLiteral("alice.martin")));
        QVERIFY(popup(QStringLiteral("bruno.keller"), CommunicationNotification::CallNotification));
        QCoreApplication::processEvents();
        QCOMPARE(QGuiApplication::focusWindow(), &focused);
    }

private:
    Zelcor::Controllers::CommsSessionController* controller() const
    {
        return m_Fixture.session()->commsSessionController();
    }

    Zelcor::Contacts::ContactPtr guest(const QString& name) const
    {
        Zelcor::Contacts::ContactPtr contact = m_Fixture.session()->contactsManager()->createContact();
        contact->setDisplayName(name);
        return contact;
    }

    // A popup of that type for a new incoming call's session; null when either fails.
    CommunicationNotification* popup(const QString& from, CommunicationNotification::NotificationType type)
    {
        CommunicationSession* session = m_Fixture.simulated()->offerIncomingCall(from);
        if (!session)
            return nullptr;
        m_UiDatas.push_back(std::make_unique<Utils::CommunicationSessionUiData>(session));
        return m_Manager->showNotification(m_UiDatas.back().get(), type);
    }

    CommunicationNotification* chatPopup(const QString& from)
    {
        return popup(from, CommunicationNotification::ChatNotification);
    }

    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Utils::CommunicationSessionUiHelper> m_Helper;
    std::unique_ptr<NotificationManager> m_Manager;
    std::vector<std::unique_ptr<Utils::CommunicationSessionUiData>> m_UiDatas;
};

QTEST_MAIN(TestNotificationManager)
#include "tst_notification_manager.moc"
