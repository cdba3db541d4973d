// The communications window manager's "New..." tab over the demo account: it opens as the current
// tab, leaves the area when it goes, and its chat reaches the picked contact with the first message.

#include "log_file.h"
#include "message_boxes.h"
#include "qml_test_window.h"
#include "session_fixture.h"

#include "Models/tabbed_communications_model.h"
#include "Providers/provider_factory.h"
#include "Utils/CommsSession/communication_session_ui_data.h"
#include "Utils/CommsWindow/communications_window_manager.h"
#include "Utils/CommsWindow/creation_ui_data.h"
#include "notificationmanager.h"
#include "zelcor/contacts/icontact.h"
#include "zelcor/controllers/comms_session_controller.h"
#include "zelcor/controllers/communication_session.h"
#include "zelcor/models/contact_selection_model.h"
#include "zelcor/services/xmpp/chat_roster.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/xmpp_session.h"
#include "zelcor/simulation/recorder.h"
#include "zelcor/simulation/server.h"

#include <QPointer>
#include <QtTest>

#include <memory>

using Models::CreationUiModes;
using Utils::CreationUiData;
using Zelcor::Simulation::RecordedRequest;

namespace {
const QString Alice = QStringLiteral("alice.martin@velmora.test");
const QString Bruno = QStringLiteral("bruno.keller@velmora.test");
} // namespace

// One connected session serves all tests, while each test gets its own notification and window
// manager. A test opens a creation tab through the manager, picks contacts in the tab's selection
// model and starts the chat from there. The outcome is then read from the tab model, the session's
// list of communications, the recorder and the log.
class TestWindowManagerCreation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Opened before the session starts and released after it has stopped, so that it covers
        // the session's whole life.
        m_Log = std::make_unique<TestSupport::LogFile>();
        QVERIFY(m_Fixture.start(TestSupport::SessionFixture::SignIn::Connected));
        // Being connected does not mean that the contacts have arrived. The tests look Alice up by
        // address at once, so both the contact list and the chat roster are waited for.
        QTRY_VERIFY(session()->contactsManager()->isRosterReceived());
        QTRY_VERIFY(session()->getXmppSession()->getChatRoster()->isRosterReceived());
        m_Factory = std::make_unique<Providers::Factory>(session(), session()->contactsManager(), nullptr);
    }

    void init()
    {
        m_Notifications = std::make_unique<NotificationManager>();
        m_Manager = std::make_unique<Utils::CommunicationsWindowManager>(
            m_Notifications.get(), session()->contactsManager(), nullptr);
        QVERIFY(m_Manager->Initialize(session(), m_Factory.get()));
        recorder()->clear();
        m_Log->mark();
    }

    void cleanup()
    {
        // The communications belong to the shared session and would outlive the manager. Two tests
        // ask for the session with Alice, and the second must not find the chat of the first.
        for (Zelcor::Controllers::CommunicationSession* open : session()->commsSessionController()->commsList())
            open->close();
        // The window manager was given the notification manager as a raw pointer, so it has to go
        // first.
        m_Manager.reset();
        m_Notifications.reset();
        // Objects released with deleteLater() wait for an event loop. Sending the deferred deletes
        // by hand finishes them here, before the next test begins.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase()
    {
        m_Factory.reset();
        m_Fixture.stop();
        m_Log.reset();
    }

    void tabOpensFirstAndCurrentAndLeavesWhenItGoes()
    {
        Models::TabbedCommunicationsModel* tabs = m_Manager->getTabbedCommunicationsModel();
        CreationUiData* first = m_Manager->createUiDataForCreationUi(CreationUiModes::NewGroup);
        // Held by a guarded pointer because this tab is deleted below and the test then checks
        // that it is really gone.
        QPointer<CreationUiData> second = m_Manager->createUiDataForCreationUi(CreationUiModes::NewContact);
        QCOMPARE(first->parent(), m_Manager.get());
        QCOMPARE(second->getCreationUiModes()->getSelectedMode(), CreationUiModes::NewContact);
        QCOMPARE(tabs->rowCount(), 2);
        QCOMPARE(tabs->currentTab(), second.data());
        // The new tab is the first row.
        QCOMPARE(tabs->data(tabs->index(0), 366).value<QObject*>(), second.data());
        QVERIFY(second->isActiveTab());
        QVERIFY(!first->isActiveTab());

        second->deleteLater();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
        QCOMPARE(tabs->rowCount(), 1);
        // With the current tab gone, the choice falls back to the one that is left, so the area is
        // never without a current tab here.
        QCOMPARE(tabs->currentTab(), first);
    }

    void startChatReachesThePickedContact()
    {
        QPointer<CreationUiData> tab = m_Manager->createUiDataForCreationUi(CreationUiModes::NewChat);
        // The contact has to be picked before the chat is started, as the tab takes its people
        // from this model.
        QVERIFY(tab->contactSelectionModel()->appendContact(contact(Alice)));
        tab->startChatAndCloseUi(QStringLiteral("Are you in today?"));

        // The session is there as soon as the call returns, so it is fetched without waiting. Only
        // the message needs time to reach the server.
        Zelcor::Controllers::CommunicationSession* chat = session()->commsSessionController()->getSession(Alice);
        QVERIFY(chat);
        QVERIFY(chat->getChat());
        QTRY_COMPARE(recorder()->requests(QStringLiteral("message sent")).size(), 1);
        const RecordedRequest sent = recorder()->requests(QStringLiteral("message sent")).first();
        QCOMPARE(sent.details.value(QStringLiteral("to")).toString(), Alice);
        QCOMPARE(sent.details.value(QStringLiteral("text")).toString(), QStringLiteral("Are you in today?"));
        QVERIFY(m_Manager->getCommsUiDataForSession(chat));
        // The tab closes itself through a deferred delete, so the guarded pointer turns null only
        // after these events are sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!tab);
    }

    // "Invite to My Room" from a chat starts the user's room with the chat's people.
    void invitingAChatToMyRoomReachesTheService()
    {
        QPointer<CreationUiData> tab = m_Manager->createUiDataForCreationUi(CreationUiModes::NewChat);
        QVERIFY(tab->contactSelectionModel()->appendContact(contact(Alice)));
        tab->startChatAndCloseUi(QStringLiteral("Shall we meet?"));
        Zelcor::Controllers::CommunicationSession* chat = session()->commsSessionController()->getSession(Alice);
        QVERIFY(chat);
        Utils::CommunicationSessionUiData* uiData = m_Manager->getCommsUiDataForSession(chat);
        QVERIFY(uiData);
        // Leaves out what starting the chat has recorded, so that only the invitation is looked
        // at.
        recorder()->clear();
        uiData->inviteParticipantsToMyRoom();
        const QList<RecordedRequest> started = recorder()->requests(QStringLiteral("my room started"));
        QCOMPARE(started.size(), 1);
        const auto* alice = qobject_cast<Zelcor::Contacts::IContact*>(contact(Alice));
        QVERIFY(alice);
        // The room request names people by their numeric contact id, written as text, and not by
        // their address.
        QCOMPARE(started.first().details.value(QStringLiteral("with")).toString(), QString::number(alice->id()));
    }

    // People the service could not add to a session are named in the chat helper's box.
    void peopleThatCannotBeAddedAreNamed()
    {
        // Emitted on the service's controller and not on the helper, which shows that the window
        // manager has connected the two.
        emit session()->commsSessionController()->failedToAddContacts({ QStringLiteral("Ann"), QStringLiteral("Ben") });
        QTRY_VERIFY(TestSupport::messageWindow(QStringLiteral("Error adding people")));
        QCOMPARE(TestSupport::messageText(TestSupport::messageWindow(QStringLiteral("Error adding people"))),
            QStringLiteral(
                "Unable to add the following people to the session because they have no IM address:\nAnn\nBen"));
        // cleanup() closes no message boxes in this class, so the test has to close its own.
        TestSupport::closeMessageWindows();
    }

    // People the service does not know get no room to chat in.
    void chatThatCannotStartIsLogged()
    {
        const QString ann = QStringLiteral("ann@elsewhere.test");
        const QString ben = QStringLiteral("ben@elsewhere.test");
        CreationUiData* tab = m_Manager->createUiDataForCreationUi(CreationUiModes::NewChat);
        // These addresses are outside the demo domain and have no contact to look up, so they are
        // added by address and name.
        QVERIFY(tab->contactSelectionModel()->appendContactWithName(ann, QStringLiteral("Ann")));
        QVERIFY(tab->contactSelectionModel()->appendContactWithName(ben, QStringLiteral("Ben")));
        tab->startChatAndCloseUi(QStringLiteral("Hello both"));
        // The log line lists the addresses in the order they were picked, separated by a comma and
        // a space, and not the names given with them.
        QVERIFY(m_Log->contains(
            QStringLiteral("Failed to create chat with contacts: ") + ann + QStringLiteral(", ") + ben));
        QVERIFY(recorder()->requests(QStringLiteral("message sent")).isEmpty());
    }

private:
    Zelcor::Sessions::SessionManagerBase* session() const { return m_Fixture.session(); }
    Zelcor::Simulation::Recorder* recorder() const { return m_Fixture.recorder(); }
    // The raw pointer holds no reference of its own, so it is valid only while the contacts
    // manager keeps the contact.
    QObject* contact(const QString& jid) const { return session()->contactsManager()->getContactByJid(jid).data(); }

    std::unique_ptr<TestSupport::LogFile> m_Log;
    TestSupport::SessionFixture m_Fixture;
    std::unique_ptr<Providers::Factory> m_Factory;
    std::unique_ptr<NotificationManager> m_Notifications;
    // Declared last and so destroyed first, before the notification manager, the factory and the
    // session it was given.
    std::unique_ptr<Utils::CommunicationsWindowManager> m_Manager;
};

QTEST_MAIN(TestWindowManagerCreation)
#include "tst_window_manager_creation.moc"
