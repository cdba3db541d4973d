// The main window's chat state: nothing without a session, no roster to wait for without chat, a
// dropped connection shown as an error and its return, each announced once, the roster awaited
// only while chat is connected, and the group headers following the roster's groups.

#include "configured_session.h"
#include "settle.h"
#include "simulated_session.h"

#include "libqml/components/MainWindow/chat_state.h"
#include "zelcor/configuration/config.h"
#include "zelcor/configuration/config_ids.h"
#include "zelcor/contacts/contacts.h"
#include "zelcor/contacts/igroup.h"
#include "zelcor/sessions/session_manager_base.h"
#include "zelcor/sessions/sub_session.h"
#include "zelcor/sessions/xmpp_session.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using QML::ChatState;
using TestSupport::SimulatedSession;
using Zelcor::Sessions::SubSession;
namespace Ids = Zelcor::Configuration::Ids;

class TestChatState : public QObject
{
    Q_OBJECT

private slots:
    void withoutSessionNothingIsShown()
    {
        Fixture::ConfiguredSession configured({ { Ids::XmppEnabled, true } });
        ChatState state(nullptr, configured.config(), nullptr);
        QVERIFY(!state.isEnabled());
        QVERIFY(!state.isConnected());
        QVERIFY(!state.hasError());
        QVERIFY(!state.isRosterReceived());
        QVERIFY(!state.hasGroups());
    }

    // Whether chat is offered or the session has no chat at all, there is no chat roster to wait
    // for and no error to show.
    void withoutChatTheRosterIsNotAwaited_data()
    {
        QTest::addColumn<bool>("offered");
        QTest::newRow("offered, no chat session") << true;
        QTest::newRow("not offered") << false;
    }
    void withoutChatTheRosterIsNotAwaited()
    {
        QFETCH(bool, offered);
        Fixture::ConfiguredSession configured({ { Ids::XmppEnabled, offered } });
        ChatState state(&configured, configured.config(), nullptr);
        QVERIFY(!state.isEnabled());
        QVERIFY(!state.isConnected());
        QVERIFY(!state.hasError());
        QVERIFY(state.isRosterReceived());
    }

    void aDroppedConnectionIsAnErrorUntilItComesBack()
    {
        const std::unique_ptr<SimulatedSession> simulated = SimulatedSession::demo();
        QVERIFY(simulated->startWithRosters());
        Zelcor::Sessions::SessionManagerBase* session = simulated->session();
        ChatState state(session, session->config(), nullptr);
        // As the window wires it; the server's word on the state is given here directly.
        SubSession* chat = session->getXmppSession();
        connect(chat, &SubSession::stateChanged, &state, &ChatState::update);
        QVERIFY(state.isEnabled());
        QVERIFY(state.isConnected());
        QVERIFY(!state.hasError());
        QVERIFY(!state.isOfflineMode());
        QVERIFY(state.isRosterReceived());
        QSignalSpy changes(&state, &ChatState::connectStateChanged);

        chat->setState(SubSession::Connecting);
        chat->setState(SubSession::Reconnecting);
        QVERIFY(TestSupport::settle());
        QCOMPARE(changes.count(), 1);
        QVERIFY(!state.isConnected());
        QVERIFY(state.hasError());
        QVERIFY(!state.isRosterReceived());

        chat->setState(SubSession::Connected);
        QVERIFY(TestSupport::settle());
        QCOMPARE(changes.count(), 2);
        QVERIFY(state.isConnected());
        QVERIFY(!state.hasError());
    }

    // A connection the configuration does not offer is not read.
    void aChatNotOfferedIsNotRead()
    {
        const std::unique_ptr<SimulatedSession> simulated = SimulatedSession::demo();
        QVERIFY(simulated->start());
        Fixture::ConfiguredSession configured({ { Ids::XmppEnabled, false } });
        ChatState state(simulated->session(), configured.config(), nullptr);
        SubSession* chat = simulated->session()->getXmppSession();
        QVERIFY(!state.isEnabled());
        QVERIFY(!state.isConnected());
        QVERIFY(state.isRosterReceived());
        chat->setState(SubSession::Reconnecting);
        QVERIFY(TestSupport::settle());
        QVERIFY(!state.hasError());
    }

    void groupHeadersFollowTheRostersGroups()
    {
        const std::unique_ptr<SimulatedSession> simulated = SimulatedSession::demo();
        QVERIFY(simulated->startWithRosters());
        Zelcor::Sessions::SessionManagerBase* session = simulated->session();
        ChatState state(session, session->config(), nullptr);
        const auto contacts = session->contactsManager();
        for (Zelcor::Contacts::IGroup* group : contacts->groupList(false))
            QVERIFY(contacts->removeGroup(group->getId()));
        QVERIFY(TestSupport::settle());
        QVERIFY(!state.hasGroups());

        QVERIFY(contacts->addGroup(QStringLiteral("Suppliers")));
        QVERIFY(TestSupport::settle());
        QVERIFY(state.hasGroups());

        const int id = contacts->groupList(false).constFirst()->getId();
        QVERIFY(contacts->removeGroup(id));
        QVERIFY(TestSupport::settle());
        QVERIFY(!state.hasGroups());
    }
};

QTEST_MAIN(TestChatState)
#include "tst_chat_state.moc"
